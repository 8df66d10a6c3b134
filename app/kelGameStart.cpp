/*
 * Decides where the current profile's game starts and starts it through the application:
 * startAdventure for the story, startUnlimited for the endless search and startBonusGame for the
 * match-three game. Each entry point reads the profile's flags first, and a pending restart opens
 * a dialog instead. restartUnlimited and restartBonusGame close those dialogs and start afresh.
 * Each start sets unlimitedRunning, and unlimitedMode where it applies, before the application
 * prepares the level and shows its screen.
 */
#include "kelGameStart.h"

#include "app/kelApplication.h"
#include "app/kelDialogIds.h"
#include "game/kelPlayerProfile.h"

namespace kel {

bool kelGameStart::reachable(int32_t screen) const
{
    // A screen counts only if it is not kScreenNone and the application has its container.
    return screen != kScreenNone && app_.screenContainer(screen) != nullptr;
}

int32_t kelGameStart::adventureScreen(const kelPlayerProfile& profile)
{
    // A game left between its puzzle and its summary shows the summary on the map.
    if (profile.flagValue("islevelsummary"))
        return kScreenMap;
    // Either final flag sends the player to the final jigsaw.
    if (profile.flagValue("isfinaljigsaw") || profile.flagValue("isfinalpuzzle"))
        return kScreenFinalJigsaw;
    // A game left in its puzzle starts the puzzle again.
    if (profile.flagValue("isminigame"))
        return kScreenNone;
    // A profile with none of these flags starts on the map.
    return kScreenMap;
}

void kelGameStart::beginAgain(kelPlayerProfile& profile)
{
    // Clears the story's progress, score and time, and sets isfirsttimemap so the map acts as on a
    // first visit.
    profile.clearSceneLists();
    profile.time = 0.0f;
    profile.levelTime = 0.0f;
    profile.pickedObjectsLevels = 0;
    profile.clues = 0;
    *profile.flag("isfirsttimemap") = true;
    *profile.flag("isgamerestarted") = false;
    profile.score = 0;
    profile.levelScore = 0;
}

void kelGameStart::startAdventure()
{
    kelPlayerProfile* profile = app_.currentProfile();
    if (!profile)
        return;
    // The first time after a finished case the player is asked; the answer Yes comes back here.
    if (profile->flagValue("isfirsttimerestartgame") && profile->flagValue("isgamerestarted")) {
        *profile->flag("isfirsttimerestartgame") = false;
        app_.openDialog(kRestartGameDlg);
        return;
    }
    const int32_t screen = adventureScreen(*profile);
    // adventureScreen gives kScreenNone only for isminigame, so this is the resumed puzzle, which
    // skips the reachable check that kScreenNone would fail.
    const bool inPuzzle = screen == kScreenNone && profile->flagValue("isminigame");
    if (!inPuzzle && !reachable(screen))
        return;
    // The progress is reset before the mission levels are prepared, so they start from the cleared
    // profile.
    if (profile->flagValue("isgamerestarted"))
        beginAgain(*profile);
    // The story is not an unlimited mode, so the flag is cleared before the level starts.
    profile->unlimitedRunning = false;
    app_.prepareMissionLevels();
    app_.onLevelStart(true);
    if (inPuzzle) {
        app_.startLevelGame();
        return;
    }
    app_.gotoScreen(screen);
}

void kelGameStart::startUnlimited()
{
    kelPlayerProfile* profile = app_.currentProfile();
    // A locked mode does nothing.
    if (!profile || !profile->flagValue("isunlimitedsafunlocked"))
        return;
    // A restarted endless search asks first; otherwise it resumes from the profile.
    if (profile->flagValue("isunlimitedsafrestarted"))
        app_.openDialog(kRestartUnlimitedDlg);
    else
        beginSeekAndFind(*profile);
}

void kelGameStart::startBonusGame()
{
    kelPlayerProfile* profile = app_.currentProfile();
    if (!profile || !profile->flagValue("isunlimitedbonusunlocked"))
        return;
    if (profile->flagValue("isunlimitedbonusrestarted"))
        app_.openDialog(kRestartUnlimitedBonusGameDlg);
    else
        beginBonusGame(*profile);
}

// The endless search is played on the map, like its first start; the match-three screen is the
// bonus game's.
void kelGameStart::restartUnlimited()
{
    // The dialog closes with a zero-length fade before anything else, even when the start is then
    // rejected.
    app_.closeDialog(kRestartUnlimitedDlg, 0.0f);
    kelPlayerProfile* profile = app_.currentProfile();
    if (!profile || !reachable(kScreenMap))
        return;
    *profile->flag("isunlimitedsafrestarted") = false;
    if (!reachable(kScreenMap))
        return;
    profile->unlimitedRunning = true;
    profile->unlimitedMode = kUnlimitedSeekAndFind;
    // app_.startUnlimited refills every location's sets, unlike the resumeUnlimited call in
    // beginSeekAndFind.
    app_.startUnlimited();
    app_.onLevelStart(true);
    app_.gotoScreen(kScreenMap);
}

void kelGameStart::restartBonusGame()
{
    app_.closeDialog(kRestartUnlimitedBonusGameDlg, 0.0f);
    kelPlayerProfile* profile = app_.currentProfile();
    if (!profile || !reachable(kScreenMatchThree))
        return;
    *profile->flag("isunlimitedbonusrestarted") = false;
    // The bonus game restarts at its first level.
    profile->bonusGameLevel = 1;
    beginBonusGame(*profile);
}

void kelGameStart::beginSeekAndFind(kelPlayerProfile& profile)
{
    if (!reachable(kScreenMap))
        return;
    profile.unlimitedRunning = true;
    profile.unlimitedMode = kUnlimitedSeekAndFind;
    app_.resumeUnlimited();
    app_.onLevelStart(true);
    app_.gotoScreen(kScreenMap);
}

void kelGameStart::beginBonusGame(kelPlayerProfile& profile)
{
    if (!reachable(kScreenMatchThree))
        return;
    profile.unlimitedRunning = true;
    profile.unlimitedMode = kUnlimitedBonusGame;
    // If the bonus level fails to load, unlimitedRunning is cleared again and the screen does not
    // change.
    if (!app_.loadBonusLevel()) {
        profile.unlimitedRunning = false;
        return;
    }
    app_.gotoScreen(kScreenMatchThree);
}

} // namespace kel
