// Moving between screens: the transitions by the screen table, the continuations after each
// screen fade, and the start sequence from the first splash picture to the main menu.
//
// Start sequence: every splash picture that exists is shown from black, stays half a second and
// darkens again; the environment loads while the maker's splash is on screen, and in any case
// before the splash stage is left, so a missing picture never leaves the game without its
// screens. Then the title's background, the title with its moving pictures, and the main menu,
// on whose arrival the splash document goes (once).
#include "kelApplication.h"

#include "app/kelDialogIds.h"
#include "app/kelTrace.h"
#include "game/kelPlayerProfile.h"
#include "xui/game/kelImage.h"
#include "xui/xuiDialog.h"
#include "xui/xuiMusicPlayer.h"
#include "xui/xuiTexture.h"
#include "xui/xuiUpdateTraversal.h"

#include <string>

namespace kel {

namespace {

constexpr float kSplashShowing = 0.5f;
constexpr float kSplashFading = 1.25f;
constexpr float kTitleArriving = 1.0f;
constexpr float kTitleShowing = 5.75f;
constexpr float kTitleLeaving = 0.6f;
constexpr float kTitleMoveSeconds = 7.0f;
constexpr xuiPoint kTitleMoveTargets[] = {{0, 250}, {-400, 250}};
constexpr float kMainMenuArriving = 1.25f;
constexpr float kMenuFromScene = 1.0f;
constexpr float kMusicFadesAfterTitle = 0.25f;
constexpr float kSceneLeaving = 0.5f;
constexpr float kSceneArriving = 0.5f;

// The dialogs some screens open on arrival.
constexpr kelFlaggedDialog kArrivalDialogs[] = {
    {kScreenMainMenu, "isfirsttimerestartgame", kFirstTimeRestartGameDlg},
    {kScreenFinalJigsaw, nullptr, kHowToPlayFinalJigSawDlg},
    {kScreenFinalSilhouette, nullptr, kHowToPlayFinalPuzzleDlg1},
};

} // namespace

// ---- Screens ----

void kelApplication::setCurrentScreen(int32_t screen)
{
    previousScreen = currentScreen;
    currentScreen = screen;
    trace("screen " + std::to_string(screen));
}

// A splash screen counts only with a picture loaded to show; any other screen when it has a node.
bool kelApplication::screenExists(int32_t screen) const
{
    xuiControl* node = screenContainer(screen);
    if (!isSplashScreen(screen))
        return node != nullptr;
    const xuiImage* picture = xuiImage::cast(node);
    return picture && picture->texture() && picture->texture()->handle();
}

int32_t kelApplication::firstScreen() const
{
    if (currentScreen == kScreenMainMenu)
        return screenExists(kScreenMaker) ? kScreenMaker : kScreenNone;
    if (currentScreen < kScreenNone || currentScreen > kScreenTitle)
        return kScreenNone;
    for (int32_t next = currentScreen + 1; next <= kScreenMainMenu; ++next) {
        if (screenExists(next))
            return next;
    }
    return kScreenNone;
}

void kelApplication::gotoScreen(int32_t screen, bool crossfade)
{
    const kelScreenEntry* entry = findScreenEntry(screen);
    if (!entry || entry->arrival == kelArrival::Nothing)
        return;
    requestedScreen = screen;
    if (screen <= kScreenTitle)
        showSplashScreen(screen, entry->seconds, entry->arrival == kelArrival::Crossfade);
    else if (screen == kScreenMainMenu)
        gotoMainMenuScreen();
    else if (screen == kScreenScene)
        gotoSceneScreen();
    else if (screen == kScreenFinalSilhouette && currentScreen == kScreenFinalJigsaw && screenContainer(currentScreen))
        fadeOutScreen(kScreenFinalJigsaw, kSceneLeaving);
    else
        gotoModeScreen(*entry, crossfade);
}

void kelApplication::updateOnce()
{
    xuiUpdateTraversal(frameElapsed).traverse(&rootDocument);
}

// A screen that arrives before its mode shows it must be visible to be faded in.
void kelApplication::revealScreen(int32_t screen)
{
    if (xuiControl* node = screenContainer(screen))
        node->show();
}

void kelApplication::showSplashScreen(int32_t screen, float seconds, bool crossfade)
{
    xuiControl* node = screenContainer(screen);
    if (!node)
        return;
    splashScreens.stage(node, rootDocument);
    node->show();
    showScreen(screen, seconds, crossfade);
}

void kelApplication::gotoMainMenuScreen()
{
    const bool fromScene = currentScreen == kScreenScene;
    revealScreen(kScreenMainMenu);
    showScreen(kScreenMainMenu, fromScene ? kMenuFromScene : findScreenEntry(kScreenMainMenu)->seconds, fromScene);
}

// The scene's music starts while the map darkens; the map's continuation opens the scene.
void kelApplication::gotoSceneScreen()
{
    holdMusic();
    const auto track = sceneMusic.find(nextSceneName);
    if (!nextSceneName.empty() && track != sceneMusic.end()) {
        if (environment.musicPlayer)
            environment.musicPlayer->playTrack(track->second);
        currentTheme = kThemeScene;
    } else {
        playTheme(kThemeScene);
    }
    fadeOutScreen(currentScreen, kSceneLeaving);
}

void kelApplication::gotoModeScreen(const kelScreenEntry& entry, bool crossfade)
{
    setMode(entry.mode);
    updateOnce();
    if (!screenContainer(entry.screen)) {
        setCurrentScreen(entry.screen);
        return;
    }
    const bool fades = entry.arrival == kelArrival::AsRequested ? crossfade : entry.arrival == kelArrival::Crossfade;
    showScreen(entry.screen, entry.seconds, fades);
}

void kelApplication::onScreenFadeDone(bool fadedIn)
{
    if (fadedIn)
        revealHud();
    switch (currentScreen) {
    case kScreenPublisher:
    case kScreenDistributor:
        onSplashFadeDone(fadedIn);
        break;
    case kScreenMaker:
        onMakerSplashFadeDone(fadedIn);
        break;
    case kScreenTitleBackground:
        onTitleBackgroundFadeDone(fadedIn);
        break;
    case kScreenTitle:
        onTitleFadeDone(fadedIn);
        break;
    case kScreenMainMenu:
        onMainMenuFadeDone(fadedIn);
        break;
    case kScreenMap:
        onMapFadeDone(fadedIn);
        break;
    default:
        if (fadedIn && currentPuzzle())
            onPuzzleScreenFadedIn();
        else if (fadedIn)
            showArrivalDialog(currentScreen);
        break;
    }
}

// Faded in, the map shows what comes next; faded out on the way to a location, the location's
// scene is loaded while the screen is black.
void kelApplication::onMapFadeDone(bool fadedIn)
{
    if (fadedIn) {
        onMapFadedIn();
        return;
    }
    if (requestedScreen != kScreenScene || nextSceneName.empty())
        return;
    openScene(nextSceneName);
    setMode(kModeScene);
    revealScreen(kScreenScene);
    showScreen(kScreenScene, kSceneArriving, false);
}

void kelApplication::showArrivalDialog(int32_t screen)
{
    for (const kelFlaggedDialog& arrival : kArrivalDialogs) {
        if (arrival.key != screen)
            continue;
        const kelPlayerProfile* profile = currentProfile();
        if (arrival.flag && !(profile && profile->flagValue(arrival.flag)))
            return;
        showDialog(dialog(arrival.dialog), 1, 0.2f);
        return;
    }
}

// ---- The start sequence ----

void kelApplication::beginStartSequence()
{
    for (int32_t screen = kScreenPublisher; screen <= kScreenTitle; ++screen) {
        if (xuiControl* node = splashScreens.screen(screen))
            screens[screen] = node;
    }
    showStartScreen(chooseNextStartScreen());
}

// The next splash picture, or, when none is left, the first title screen or the main menu; the
// environment is loaded before the splash stage is left, so the main menu can be found.
int32_t kelApplication::chooseNextStartScreen()
{
    int32_t next = firstScreen();
    if (!isSplashScreen(next)) {
        leaveSplashStage();
        next = firstScreen();
    }
    return next;
}

void kelApplication::leaveSplashStage()
{
    ensureEnvironmentLoaded();
    fadeDelay = 0.0f;
    playTheme(kThemeMainMenu);
}

void kelApplication::showStartScreen(int32_t screen)
{
    if (screen == kScreenMainMenu)
        finishTitle();
    else if (screen != kScreenNone)
        gotoScreen(screen);
}

void kelApplication::continueStartSequence(int32_t leaving)
{
    splashScreens.unstage(screenContainer(leaving));
    showStartScreen(chooseNextStartScreen());
}

void kelApplication::onSplashFadeDone(bool fadedIn)
{
    if (!fadedIn) {
        continueStartSequence(currentScreen);
        return;
    }
    fadeDelay = kSplashShowing;
    fadeOutScreen(currentScreen, kSplashFading);
}

void kelApplication::onMakerSplashFadeDone(bool fadedIn)
{
    if (!fadedIn) {
        continueStartSequence(kScreenMaker);
        return;
    }
    ensureEnvironmentLoaded();
    fadeOutScreen(kScreenMaker, kSplashFading);
}

void kelApplication::onTitleBackgroundFadeDone(bool fadedIn)
{
    if (!fadedIn)
        return;
    if (xuiImage* overlay = splashScreens.titleOverlay()) {
        splashScreens.stage(overlay, rootDocument);
        overlay->show();
    }
    const int32_t next = firstScreen();
    if (next == kScreenTitle)
        showSplashScreen(kScreenTitle, kTitleArriving, true);
    else
        showStartScreen(next);
}

void kelApplication::onTitleFadeDone(bool fadedIn)
{
    if (!fadedIn) {
        showStartScreen(firstScreen());
        return;
    }
    for (int n = 1; n <= 2; ++n) {
        kelImage* picture = splashScreens.titleMove(n);
        if (!picture)
            continue;
        splashScreens.stage(picture, rootDocument);
        const xuiPoint target = kTitleMoveTargets[n - 1];
        picture->moveTo(target.x, target.y, kTitleMoveSeconds);
    }
    fadeDelay = kTitleShowing;
    fadeOutScreen(kScreenTitle, kTitleLeaving);
}

void kelApplication::finishTitle()
{
    if (xuiMusicPlayer* music = environment.musicPlayer) {
        music->setFadeInInterval(kMusicFadesAfterTitle);
        music->setFadeOutInterval(kMusicFadesAfterTitle);
    }
    showMinimizeForDisplayMode();
    showVersion = false;
    refreshMainMenu();
    revealScreen(kScreenMainMenu);
    showScreen(kScreenMainMenu, kMainMenuArriving, false);
}

void kelApplication::onMainMenuFadeDone(bool fadedIn)
{
    if (fadedIn)
        releaseSplashScreens();
    setMode(kModeMainMenu);
    if (fadedIn)
        showArrivalDialog(kScreenMainMenu);
}

// The menu is reached again and again; the splash document goes the first time only, and no
// screen refers to it afterwards.
void kelApplication::releaseSplashScreens()
{
    if (!splashScreens.loaded())
        return;
    splashScreens.release();
    for (int32_t screen = kScreenPublisher; screen <= kScreenTitle; ++screen)
        screens.erase(screen);
}

} // namespace kel
