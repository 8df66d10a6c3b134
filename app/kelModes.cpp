// The modes: leaving one and entering the next (what is saved, what plays, what is shown), the
// music themes, and the main menu's refresh.
#include "kelApplication.h"

#include "app/kelPlayers.h"
#include "app/kelTrace.h"
#include "game/kelMainMenu.h"
#include "game/kelMainMenuRefresh.h"
#include "game/kelPlayerProfile.h"
#include "game/minigames/doors/kelMiniGameDoors.h"
#include "platform/Exception.h"
#include "platform/crtRand.h"
#include "xui/xuiImage.h"
#include "xui/xuiMusicPlayer.h"
#include "xui/xuiNodeSearch.h"
#include "xui/xuiSFX.h"

#include <cstdio>
#include <string>

namespace kel {

namespace {

// The track of a theme; null for a number that is no theme.
const char* themeTrack(int32_t theme)
{
    switch (theme) {
    case kThemeMainMenu:
        return "mainmenu";
    case kThemeScene:
        return static_cast<float>(crtRand()) / static_cast<float>(kCrtRandMax) > 0.5f ? "eyespy1" : "eyespy2";
    case kThemeMiniGame:
        return "minigametheme";
    case kThemeBonusGame:
        return "bonusgame";
    case kThemeFinalJigsaw:
        return "eyespy1";
    case kThemeFinalPuzzles:
        return "eyespy2";
    default:
        return nullptr;
    }
}

// The map's fade waits a moment after the screen before it went dark.
constexpr float kMapArrivalDelay = 0.9f;

bool isPuzzleMode(int32_t mode)
{
    return mode >= kModeSpotDifference && mode <= kModeFinalPuzzle;
}

} // namespace

void kelApplication::setMode(int32_t newMode)
{
    if (newMode == mode)
        return;
    const int32_t oldMode = mode;
    rootDocument.invalidateAll();
    leaveMode(oldMode, newMode);
    enterMode(oldMode, newMode);
    if (xuiControl* screen = modeScreen(newMode))
        screen->show();
    rootDocument.invalidateAll();
    mode = newMode;
    applyHudLayout();
    trace("mode " + std::to_string(newMode));
}

void kelApplication::leaveMode(int32_t oldMode, int32_t newMode)
{
    if (oldMode == kModeMainMenu && environment.mainMenu) {
        if (xuiImage* link = environment.mainMenu->linkImage())
            link->hide();
        environment.mainMenu->stopSweep();
    }
    if (oldMode == kModeScene) {
        stopSoundEffects();
        leaveScene();
    }
    if (isPuzzleMode(oldMode) && !isPuzzleMode(newMode)) {
        if (environment.doors)
            environment.doors->close();
        if (newMode != kModeMainMenu && newMode != kModeScene)
            releaseGames();
    }
    if (xuiControl* screen = modeScreen(oldMode))
        screen->hide();
}

void kelApplication::enterMode(int32_t oldMode, int32_t newMode)
{
    const kelPlayerProfile* profile = currentProfile();
    const bool unlimitedRunning = profile && profile->unlimitedRunning;
    if (newMode == kModeMainMenu) {
        if (oldMode != kModeTitle)
            saveProfile(true);
        playTheme(kThemeMainMenu);
        releaseGames();
        refreshMainMenu();
    } else if (newMode == kModeMap) {
        if (oldMode != kModeMainMenu) {
            holdMusic();
            playTheme(kThemeMainMenu);
        }
        // The map's own card shows who plays; the version text would sit on the HUD.
        showVersion = false;
        fadeDelay = kMapArrivalDelay;
        prepareMap();
        onEnterMap();
    } else if (newMode == kModeScene) {
        saveProfile(unlimitedRunning);
        releaseGames();
        onEnterScene();
    } else if (isPuzzleMode(newMode)) {
        saveProfile(unlimitedRunning && (newMode == kModeSpotDifference || newMode == kModePlaceGame));
        releaseGames(newMode);
        startPuzzle(newMode);
    }
}

xuiControl* kelApplication::modeScreen(int32_t someMode) const
{
    const int32_t screen = screenOfMode(someMode);
    return screen == kScreenNone ? nullptr : screenContainer(screen);
}

// A saved game that cannot be written is reported; the game goes on with the player's progress
// still in memory, to be saved at the next occasion.
void kelApplication::saveProfile(bool withLiveValues)
{
    if (!players || !players->profile())
        return;
    kelLiveValues live;
    const bool haveLive = withLiveValues && players->liveValues && players->liveValues(live);
    try {
        players->saveCurrentProfile(haveLive ? &live : nullptr);
    } catch (const Exception& error) {
        std::fprintf(stderr, "%s\n", error.text().c_str());
    }
}

void kelApplication::stopSoundEffects()
{
    for (xuiNode* node : findAllNodes(&rootDocument, XUI_TYPE_SFX))
        static_cast<xuiSFX*>(node)->stop();
}

void kelApplication::releaseGames(int32_t except)
{
    puzzles.releaseAll(except);
}

// ---- Music ----

void kelApplication::playTheme(int32_t theme)
{
    if (theme == currentTheme)
        return;
    const char* track = themeTrack(theme);
    if (!track)
        return;
    currentTheme = theme;
    if (environment.musicPlayer)
        environment.musicPlayer->playTrack(track);
}

void kelApplication::holdMusic()
{
    xuiMusicPlayer* music = environment.musicPlayer;
    if (!music)
        return;
    heldTrack = music->currentTrack();
    music->fadeOutTrack(heldTrack);
}

// ---- The main menu ----

void kelApplication::refreshMainMenu()
{
    if (environment.mainMenu)
        kel::refreshMainMenu(*environment.mainMenu, players && !players->entries().empty(), currentProfile());
}

void kelApplication::refreshMainMenuPlayer()
{
    if (environment.mainMenu)
        kel::refreshMainMenuPlayer(*environment.mainMenu, currentProfile());
}

} // namespace kel
