#include "kelApplication.h"

#include "app/formatNumber.h"
#include "app/kelMenuButtons.h"
#include "app/kelPlayButtons.h"
#include "app/kelPlayers.h"
#include "game/kelClock.h"
#include "game/kelFloatingPoints.h"
#include "game/kelPda.h"
#include "game/kelPlayerProfile.h"
#include "game/kelScore.h"
#include "game/minigames/jigsaw/kelJigSawGamePiece.h"
#include "app/kelTrace.h"
#include "platform/Exception.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/gfLibrary.h"
#include "platform/utf8.h"
#include "xui/game/kelEditBox.h"
#include "xui/game/kelPickingTraversal.h"
#include "xui/game/kelTypeIds.h"
#include "xui/xuiButton.h"
#include "xui/xuiContainer.h"
#include "xui/xuiCursor.h"
#include "xui/xuiEventTraversal.h"
#include "xui/xuiFont.h"
#include "xui/xuiInvalidateTraversal.h"
#include "xui/xuiMusicPlayer.h"
#include "xui/xuiNodeSearch.h"
#include "xui/xuiRenderContext.h"
#include "xui/xuiRenderingTraversal.h"
#include "xui/xuiUpdateTraversal.h"

#include <cstdio>
#include <cstring>

namespace kel {

kelApplication* kelApplication::instance = nullptr;

namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kWindowIconResource = 102;
constexpr int kDrainBatch = 10;
constexpr int kPollRemove = 2;

void fillWindowClass(GfWindowClass* windowClass, void*)
{
    windowClass->iconResource = kWindowIconResource;
    windowClass->reserved = 0;
}

void fillDisplayDescription(GfDisplayDescription* description, void* application)
{
    const kelOptions& options = static_cast<kelApplication*>(application)->options;
    *description = GfDisplayDescription{};
    description->width = kScreenWidth;
    description->height = kScreenHeight;
    description->bitsPerPixel = 32;
    description->mode = kGfDisplayWindow;
    std::strncpy(description->title, options.windowTitle.c_str(), sizeof description->title - 1);
}

// Draws the whole of one screen-sized texture onto another.
void copyScreen(GfTexture* from, GfTexture* to)
{
    GfGeometry geometry;
    geometry.corner[0].extra = 255;
    geometry.corner[1].x = geometry.corner[1].u = kScreenWidth - 1;
    geometry.corner[1].y = geometry.corner[1].v = kScreenHeight - 1;
    GfTexture* previous = gfSDLSetRenderTarget(to);
    gfSDLSetClipRect(0, 0, kScreenWidth, kScreenHeight);
    gfSDLBindTexture(from);
    gfSDLDrawGeometry(&geometry);
    gfSDLBindTexture(nullptr);
    gfSDLSetRenderTarget(previous);
}

} // namespace

kelApplication::kelApplication()
    : menuButtons_(std::make_unique<kelMenuButtons>(*this)), playButtons_(std::make_unique<kelPlayButtons>(*this))
{
    instance = this;
}

kelApplication::~kelApplication()
{
    if (instance == this)
        instance = nullptr;
}

void kelApplication::shutdown()
{
    // What would follow a fade (the next screen, another fade) has no place in shutting down.
    abandonRunningFades();
    fadeScreenEvent_.release();
    fadeDialogEvent_.release();
    splashScreens.release();
    // The scene's nodes stand in the environment's tree: they go back before the tree goes.
    sceneLoader.release();
    sceneLoader.setPlaceholders(nullptr, nullptr);
    puzzles.releaseAll();
    puzzles.take(nullptr, nullptr, nullptr);
    for (xuiNode* node : rootDocument.removeAllChildren())
        delete node;
    releaseRetiredNodes();
    screens.clear();
    environment = kelEnvironment{};
    // The cursor's shapes belong to the graphics library, which goes after this.
    ownedCursor_.reset();
    screenTexture.setHandle(nullptr);
}

void kelApplication::openDisplay()
{
    gfSDLWINSetWindowClassCallback(fillWindowClass, nullptr);
    if (!SDLInitialize(""))
        KEL_THROW(Exception, "unable to initialize display driver");
    gfSDLEnable(132);
    gfSDLShowCursor(1);
    gfSDLWINSetOpenDisplayCallback(fillDisplayDescription, this);

    display = gfSDLOpenDisplay(0, 0, 32, 0);
    if (!display)
        KEL_THROW(Exception, "unable to initialize display");
    takeScreenTexture();
    gfSDLSetRenderTarget(nullptr);
    gfSDLShowDisplay(display, 1);
    gfSDLSetRenderTarget(nullptr);
    setFullScreen(options.fullScreen);
}

void kelApplication::start()
{
    nextSaveNumber = kelPlayers::findNextSaveNumber(options.getUserFolder());
    splashScreens.load(!randomSeedGiven);
    prepareFades();
    beginStartSequence();
}

void kelApplication::prepareFades()
{
    for (xuiTexture* texture : {&fadeScreenEvent_.picture, &fadeScreenEvent_.background, &fadeDialogEvent_.picture,
                                &fadeDialogEvent_.background})
        makeScreenSizedTexture(*texture);
    rootDocument.invalidateAll();
}

// The players, the current player's saved game and the high scores, all from the per-user folder.
void kelApplication::loadPlayersAndScores()
{
    const std::string& folder = options.getUserFolder();
    ownedPlayers_ = std::make_unique<kelPlayers>(folder, versionText, options.productVersionText, nextSaveNumber);
    players = ownedPlayers_.get();
    players->loadPlayerList();
    highScores.load(folder, "highscore.mse", versionText);
    players->onPlayerDeleted = [this, folder](const std::string& name) {
        if (highScores.removePlayer(name) > 0)
            highScores.save(folder, versionText);
    };
    players->liveValues = [this](kelLiveValues& live) { return takeLiveValues(live); };
}

// The score and the clock of the level being played, which a save takes into the profile: on the
// map between scenes they still hold the level's.
bool kelApplication::takeLiveValues(kelLiveValues& live) const
{
    const kelScore* score = scoreKeeper();
    const kelClock* clock = environment.pda ? environment.pda->clock() : nullptr;
    if (!score || !clock || mode < kModeMap || mode == kModeMissionSummary)
        return false;
    live.inPuzzleGame = mode > kModeScene;
    live.score = score->score();
    live.clock = clock->elapsed();
    return true;
}

std::string kelApplication::currentPlayerName() const
{
    return players && players->profile() ? players->profile()->userName : std::string();
}

kelPlayerProfile* kelApplication::currentProfile() const
{
    return players ? players->profile() : nullptr;
}

xuiDialog* kelApplication::dialog(std::string_view) const
{
    return nullptr;
}

void kelApplication::makeScreenSizedTexture(xuiTexture& texture)
{
    GfTexture* handle = gfSDLCreateTexture(kScreenWidth, kScreenHeight, 32, kGfFormatARGB8888.rmask,
                                           kGfFormatARGB8888.gmask, kGfFormatARGB8888.bmask, kGfFormatARGB8888.amask);
    if (handle)
        handle->alpha = 255;
    texture.setHandle(handle);
}

void kelApplication::takeScreenTexture()
{
    screenTexture.setHandle(gfSDLGetRenderTarget());
}

void kelApplication::run()
{
    GfEvent event{};
    GfEvent ticks[kDrainBatch];
    while (!quitRequested && gfSDLWaitEvent(&event)) {
        if (event.type != kGfUserEvent) {
            const xuiEvent input = translateGfEvent(event);
            if (input.type != XUI_EVENT_NONE)
                dispatchEvent(input);
        }
        // Ticks never pile up: a slow frame skips the ticks that came meanwhile.
        while (gfSDLPollEvents(ticks, kDrainBatch, kPollRemove, kGfUserEvent) > 0) {
        }
        switch (event.type) {
        case kGfQuit:
            requestQuit();
            break;
        case kGfWindowMessage:
            handleWindowMessage(event.window);
            break;
        case kGfUserEvent:
            renderFrame();
            break;
        default:
            break;
        }
    }
}

void kelApplication::handleWindowMessage(const GfWindowEvent& message)
{
    if (message.message == kGfMessageActivate) {
        if (message.parameter)
            resume();
        else
            pause();
    } else if (message.message == kGfMessageSysCommand && (message.parameter & 0xFFF0) == kGfSysCommandMaximize) {
        setFullScreen(true);
    }
}

void kelApplication::requestQuit()
{
    quitRequested = true;
    // The title and the main menu show no running game whose score or clock could be taken.
    if (players)
        players->saveOnQuit(mode != kModeTitle && mode != kModeMainMenu);
}

void kelApplication::onButton(std::string_view value)
{
    trace("button " + std::string(value));
    if (!menuButtons_->press(value) && !pressMatchThreeButton(value))
        playButtons_->press(value);
}

void kelApplication::onNewPlayer()
{
    menuButtons_->openNewPlayerFromList();
}

void kelApplication::renderFrame()
{
    const uint32_t now = gfSDLGetTicks();
    frameElapsed = frameClock_.advance(now);
    // A silent device mixes in step with the clock; sound completions run here, on this thread.
    if (audioDevice)
        audioDevice->advanceTo(now);
    audioMixer().deliverCompletions();
    updateCursor();
    update();
    xuiUpdateTraversal(frameElapsed).traverse(&rootDocument);
    if (updateHook)
        updateHook(hookContext, updateArgument, frameElapsed);

    xuiInvalidateTraversal().traverse(&rootDocument);
    if (screenTexture.handle()) {
        xuiRenderContext drawing(screenTexture);
        if (!renderHook || renderHook(&drawing, hookContext, renderArgument, frameElapsed))
            drawRootDocument(drawing);
    }

    gfSDLFlip(display);
    ++framesDrawn_;
    // Nodes taken out during this frame's walks are destroyed only now that no walk holds them.
    releaseRetiredNodes();
    if (deactivatePending) {
        deactivatePending = false;
        pause();
    }
    if (pendingFullScreen_) {
        const bool full = *pendingFullScreen_;
        pendingFullScreen_.reset();
        setFullScreen(full);
    }
}

void kelApplication::updateCursor()
{
    if (!environment.cursor || !pointerActive || fadeInProgress)
        return;
    const xuiPoint mouse = xuiCursor::getMousePosition();
    xuiControl* hit = kelPickingTraversal().pick(&rootDocument, -1, mouse.x, mouse.y);
    // Controls that choose their own shape: fully enabled buttons and the name entry box.
    if (hit && hit->isKindOf(XUI_TYPE_BUTTON) && hit->flags() == XUI_FLAGS_DEFAULT &&
        static_cast<xuiButton*>(hit)->applyCursor(environment.cursor))
        return;
    if (hit && hit->isKindOf(KEL_TYPE_EDITBOX) && static_cast<kelEditBox*>(hit)->applyCursor(environment.cursor))
        return;
    // A jigsaw piece not yet home can be taken (or is in hand).
    const kelJigSawGamePiece* piece = kelJigSawGamePiece::cast(hit);
    const bool hand = (hit && hit == environment.minimizeImage)
                      || (piece && piece->state() != kelJigSawGamePiece::STATE_PLACED);
    environment.cursor->setHardwareCursor(hand ? "hand" : "arrow");
}

void kelApplication::drawRootDocument(xuiRenderContext& drawing)
{
    if (!rootDocument.isDirty())
        return;
    // The version text is drawn over the tree: where the tree is repainted under it, the whole
    // text is repainted, so it is never blended twice over the same pixels.
    const xuiRect versionRect = versionTextRect();
    const bool redrawVersion = !versionRect.isEmpty() && !rootDocument.dirtyRectsIn(versionRect).empty();
    if (redrawVersion)
        rootDocument.invalidate(versionRect);
    xuiRenderingTraversal(drawing).traverse(&rootDocument);
    if (redrawVersion)
        drawVersionText(drawing);
}

xuiRect kelApplication::versionTextRect()
{
    if (!showVersion || !environment.debugFont || !screenTexture.handle())
        return {};
    xuiRenderContext measuring(screenTexture);
    measuring.setFont(environment.debugFont);
    const int32_t width = measuring.textWidth(decodeUtf8(versionText));
    const int32_t height = environment.debugFont->lineHeight();
    return xuiRect{kScreenWidth - width, kScreenHeight - height, width, height};
}

void kelApplication::drawVersionText(xuiRenderContext& drawing)
{
    const xuiRect rect = versionTextRect();
    drawing.setClip(kScreenRect);
    drawing.setFont(environment.debugFont);
    drawing.setTextAlign(XUI_ALIGN_LEFT);
    drawing.setTextPlacement(XUI_PLACE_TOP);
    drawing.setTextAlpha(255);
    drawing.drawTextLine(decodeUtf8(versionText), rect.x, rect.y);
}

void kelApplication::dispatchEvent(const xuiEvent& event)
{
    // Only a press counts: other events carry no position, or not one the player aimed.
    if (options.fullScreen && environment.minimizeImage && event.type == XUI_EVENT_MOUSEBUTTONDOWN &&
        environment.minimizeImage->getRect(true).contains(xuiRect{event.x, event.y, 1, 1})) {
        setFullScreen(false);
        return;
    }
    if (fadeInProgress)
        return;
    xuiEventTraversal(event).traverse(&rootDocument);
}

void kelApplication::pause()
{
    inactive = true;
    if (xuiMusicPlayer* music = environment.musicPlayer; music && music->currentTrack())
        music->pauseCurrent();
    if (fadeInProgress || deactivatePending) {
        // The pause happens at the end of the frame in which the fade finishes.
        deactivatePending = true;
        if (mode == kModeTitle)
            pauseAtTitle = true;
        return;
    }
    if (dialogState != kDialogNone)
        return;
    if (mode == kModeTitle) {
        pauseAtTitle = true;
        return;
    }
    if (mode == kModeMainMenu) {
        paused = true;
        return;
    }
    xuiControl* screen = pausableScreen();
    if (!screen || paused)
        return;
    pauseFloatingPoints(true);
    setHudLive(false);
    if (environment.pauseOverlay)
        environment.pauseOverlay->show();
    paused = true;
    // The game stands still: its screen no longer updates or takes input.
    screen->setFlags(screen->flags() & ~XUI_FLAGS_LIVE);
    freezeGame(true);
    if (mode == kModeScene)
        stopSoundEffects();
}

// The current screen's container in the modes whose screen stands still while paused; the title,
// the main menu and the modes without a screen of their own have none.
xuiControl* kelApplication::pausableScreen() const
{
    static constexpr int32_t kModesWithoutScreen[] = {kModeTitle, kModeMainMenu, 11, 12, 16};
    for (int32_t modeWithout : kModesWithoutScreen) {
        if (mode == modeWithout)
            return nullptr;
    }
    return screenContainer(currentScreen);
}

void kelApplication::resume()
{
    // Coming back always ends the inactive state and brings the music back, even when the game
    // itself was never paused, so nothing stays silent after the window regains activation.
    if (inactive || pauseAtTitle || paused) {
        if (xuiMusicPlayer* music = environment.musicPlayer; music && music->currentTrack())
            music->resumeCurrent();
    }
    inactive = false;
    pauseAtTitle = false;
    if (!paused)
        return;
    paused = false;
    pauseFloatingPoints(false);
    if (environment.pauseOverlay)
        environment.pauseOverlay->hide();
    if (xuiControl* screen = pausableScreen())
        screen->setFlags(screen->flags() | XUI_FLAGS_LIVE);
    freezeGame(false);
    setHudLive(true);
    refreshHud();
}

// The score's pop-ups stand still with the game: they are the copies beside their template.
void kelApplication::pauseFloatingPoints(bool paused)
{
    if (!environment.document)
        return;
    for (xuiNode* node : findAllNodes(environment.document, KEL_TYPE_FLOATINGPOINTS)) {
        if (auto* points = kelFloatingPoints::cast(node))
            points->setPaused(paused);
    }
}

void kelApplication::setFullScreen(bool full)
{
    xuiTexture saved;
    makeScreenSizedTexture(saved);
    if (saved.handle() && screenTexture.handle())
        copyScreen(screenTexture.handle(), saved.handle());

    GfTexture* previous = gfSDLSetRenderTarget(nullptr);
    gfSDLDisplayMode(display, full ? kGfDisplayFullScreen : kGfDisplayWindow);
    takeScreenTexture();
    gfSDLSetRenderTarget(previous);
    if (saved.handle() && screenTexture.handle())
        copyScreen(saved.handle(), screenTexture.handle());

    if (full)
        gfSDLMoveMouse(kScreenWidth / 2, kScreenHeight / 2);
    options.fullScreen = full;
    showMinimizeForDisplayMode();
    storeOptions();
    renderFrame();
}

void kelApplication::showMinimizeForDisplayMode()
{
    xuiControl* minimize = environment.minimizeImage;
    if (!minimize)
        return;
    const int32_t flags = minimize->flags();
    minimize->setFlags(options.fullScreen ? (flags | XUI_FLAG_RENDER) : (flags & ~XUI_FLAG_RENDER));
}

// A choice that cannot be stored is reported, and the game goes on with it.
void kelApplication::storeOptions()
{
    try {
        options.saveOptions();
    } catch (const Exception& error) {
        std::fprintf(stderr, "%s\n", error.text().c_str());
    }
}

std::string kelApplication::formatNumber(int32_t value) const
{
    return kel::formatNumber(value, numberSeparator);
}

} // namespace kel
