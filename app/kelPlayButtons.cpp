/*
 * Handles the buttons pressed during play (the HUD, the map, the scene's dialogs, the puzzles and
 * the summaries between levels) by the name each button reports. press looks the name up in a
 * static table and calls the matching member through a member-function pointer; an unknown name
 * returns false and does nothing. Most dialog handlers first check that their dialog is open, so a
 * stray or repeated press does nothing, then close or hide it and move the game on through the
 * application: to the map, the next level, a restart or the main menu. Several names share one
 * handler that works out which of its dialogs is open.
 */
#include "kelPlayButtons.h"

#include "app/kelApplication.h"
#include "app/kelDialogIds.h"
#include "game/kelMap.h"
#include "game/kelPlayerProfile.h"
#include "game/minigames/jigsaw/kelJigSawGame.h"
#include "xui/game/kelButtonNames.h"

namespace kel {

namespace {

// Passed to animateMap once the begin-level or continue-mission dialog has closed.
constexpr float kMapAnimation = 0.5f;

} // namespace

const kelPlayButtons::Entry* kelPlayButtons::find(std::string_view name)
{
    using B = kelPlayButtons;
    // Built once; the scan stops at the first matching name, so a name listed twice only reaches
    // its first handler. Many names share sceneTipOk, solvePuzzle or howToPlayPuzzleOk.
    static constexpr Entry kTable[] = {
        {kPdaMenuBtn, &B::menu},
        {kPdaMapBtn, &B::map},
        {kPdaSolveBtn, &B::solve},
        {kUnlimitedMapArrowLeft, &B::pageLeft},
        {kUnlimitedMapArrowRight, &B::pageRight},
        {kEndMissionMainMenuBtn, &B::beginCase},
        {kHowToPlayMapOkBtn, &B::mapHowToPlayOk},
        {kBeginLevelOkBtn, &B::beginLevelOk},
        {kBeginMissionOkBtn, &B::beginMissionOk},
        {kTimeWarningOkBtn, &B::timeWarningOk},
        {kGameLostOkBtn, &B::gameLostOk},
        {kRandomClickingOkBtn, &B::randomClickingOk},
        {kEyeSpyHintOkBtn, &B::sceneTipOk},
        {kFindHiddenSpecialItemsOkBtn, &B::sceneTipOk},
        {kFoundSpecialItem1OkBtn, &B::sceneTipOk},
        {kFoundSpecialItem2OkBtn, &B::sceneTipOk},
        {kFoundHiddentItemOkBtn, &B::sceneTipOk},
        {kUnlimitedModesUnlockedOkBtn, &B::sceneTipOk},
        {kAllSpecialItemsFoundOkBtn, &B::sceneTipOk},
        {kHowToPlayISpyOkBtn, &B::howToPlaySceneOk},
        {kAllObjectsPickedOkBtn, &B::allObjectsPickedOk},
        {kItemsPickedSolvePuzzleBtn, &B::solvePuzzle},
        {kAllObjectsPickedUnlimitedOkBtn, &B::solvePuzzle},
        {kPerfectInvestigationSolveBtn, &B::solvePuzzle},
        {kItemsPickedSolveContinueBtn, &B::keepSearching},
        {kAllObjectsFoundUnlimitedOkBtn, &B::allObjectsFoundUnlimitedOk},
        {kFinishUnlimitedMainMenuBtn, &B::finishUnlimitedMainMenu},
        {kPdaSkipBtn, &B::skip},
        {kSkipPuzzleYesBtn, &B::skipYes},
        {kSkipPuzzleNoBtn, &B::skipNo},
        {kHowToPlaySTDGameOkBtn, &B::howToPlaySpotDifferenceOk},
        {kHowToPlayPogGameOkBtn, &B::howToPlayPuzzleOk},
        {kHowToPlayTileGameOkBtn, &B::howToPlayPuzzleOk},
        {kHowToPlayTileRotGameOkBtn, &B::howToPlayPuzzleOk},
        {kHowToPlayJigSawGameOkBtn, &B::howToPlayPuzzleOk},
        {kHowToPlayMatchTwoGameOkBtn, &B::howToPlayPuzzleOk},
        {kHowToPlayWordSearchGameOkBtn, &B::howToPlayPuzzleOk},
        {kHowToPlaySimonSaysGameOkBtn, &B::howToPlayPuzzleOk},
        {kHowToPlayBlockPuzzleGameOkBtn, &B::howToPlayPuzzleOk},
        {kSpotDiffGameDoneOkBtn, &B::spotDifferenceDoneOk},
        {kJigsawArrowUp, &B::jigsawScrollUp},
        {kJigsawArrowDown, &B::jigsawScrollDown},
        {kClueFoundBtnOk, &B::clueOk},
        {kLevelSummaryBtnOk, &B::levelSummaryOk},
        {kMissionSummaryBtnOk, &B::missionSummaryOk},
    };
    for (const Entry& entry : kTable) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

bool kelPlayButtons::press(std::string_view name)
{
    const Entry* entry = find(name);
    // Not a button of this table: the caller learns it was not handled here.
    if (!entry)
        return false;
    (this->*entry->handler)();
    return true;
}

// ---- The HUD ----

void kelPlayButtons::menu()
{
    // The game is frozen and the bonus dialogs hidden before the menu opens over the half-dimmed
    // screen.
    app_.freezeGame(true);
    app_.hideBonusDialogs();
    app_.openDialog(kMenuDialog, kDimHalfFading);
}

// Collectibles on their way to the HUD are booked before the scene is left.
void kelPlayButtons::map()
{
    // The map button only leaves a scene; in any other mode the press is taken and ignored.
    if (app_.mode != kModeScene)
        return;
    app_.collectFlyingItems();
    app_.gotoScreen(kScreenMap, true);
}

void kelPlayButtons::solve()
{
    // Same ending of the level as solvePuzzle, but no dialog is hidden first.
    app_.onLevelDone();
}

// ---- The map ----

void kelPlayButtons::pageLeft()
{
    // Without a map in the environment the arrows do nothing.
    if (app_.environment.map)
        app_.environment.map->previousPage();
}

void kelPlayButtons::pageRight()
{
    if (app_.environment.map)
        app_.environment.map->nextPage();
}

// The button of the case's opening letter; in the finale the same name leads back to the menu.
void kelPlayButtons::beginCase()
{
    if (app_.mode == kModeMap)
        app_.onMissionDialogContinue();
}

void kelPlayButtons::mapHowToPlayOk()
{
    // A press with the dialog already gone is ignored, so the map is not refreshed twice.
    if (!app_.dialogOpen(kHowToPlayGameDlg))
        return;
    // Controls go live before the 0.15 fade, and the map is refreshed from the callback handed to
    // hideDialog.
    app_.setScreenControls(XUI_FLAGS_LIVE, true);
    app_.hideDialog(app_.dialog(kHowToPlayGameDlg), 0.15f, [this] { app_.refreshMap(); });
}

void kelPlayButtons::beginLevelOk()
{
    closeThenAnimateMap(kBeginLevelDlg);
}

void kelPlayButtons::beginMissionOk()
{
    closeThenAnimateMap(kContinueMissionDlg);
}

void kelPlayButtons::closeThenAnimateMap(std::string_view dialog)
{
    // Shared by the two map dialogs: only the one open is closed, and only then does the map
    // animate.
    if (!app_.dialogOpen(dialog))
        return;
    app_.closeDialog(dialog);
    app_.animateMap(kMapAnimation);
}

// ---- The scene's dialogs ----

// The tips and announcements of the scene: the one open closes and the scene goes on.
void kelPlayButtons::sceneTipOk()
{
    // Checked in this order and only the first open dialog closes; if two were open, the other
    // waits for the next press.
    for (std::string_view id : {kEyeSpyHintDlg, kFindHiddenSpecialItemsDlg, kSpecialItem1FoundDlg, kSpecialItem2FoundDlg,
                                kHiddenItemFoundDlg, kUnlimitedModesUnlockedDlg, kAllSpecialItemsFoundDlg}) {
        if (app_.dialogOpen(id)) {
            app_.closeDialog(id);
            return;
        }
    }
}

void kelPlayButtons::howToPlaySceneOk()
{
    // No open check: closeDialog is called whatever is shown.
    app_.closeDialog(kHowToPlayISpyDlg);
}

void kelPlayButtons::allObjectsPickedOk()
{
    if (!app_.dialogOpen(kAllObjectsPickedDlg))
        return;
    // The HUD is refreshed before the scene is left for the map.
    app_.refreshHud();
    app_.hideDialog(app_.dialog(kAllObjectsPickedDlg), 0.0f);
    app_.gotoScreen(kScreenMap, true);
}

// The scene is left for its puzzle (or, in the endless search, for the map).
void kelPlayButtons::solvePuzzle()
{
    // Unlike sceneTipOk, every open dialog of the three is hidden; onLevelDone runs even when none
    // was open.
    for (std::string_view id : {kItemsPickedSolvePuzzleDlg, kAllObjectsPickedUnlimitedDlg, kPerfectInvestigationDlg}) {
        if (app_.dialogOpen(id))
            app_.hideDialog(app_.dialog(id), 0.0f);
    }
    app_.onLevelDone();
}

void kelPlayButtons::keepSearching()
{
    if (!app_.dialogOpen(kItemsPickedSolvePuzzleDlg))
        return;
    // Hidden at once, then controls go live so the search goes on in the same scene.
    app_.hideDialog(app_.dialog(kItemsPickedSolvePuzzleDlg), 0.0f);
    app_.setScreenControls(XUI_FLAGS_LIVE, true);
    app_.continueSearching();
}

void kelPlayButtons::allObjectsFoundUnlimitedOk()
{
    if (!app_.dialogOpen(kAllObjectsFoundUnlimitedDlg))
        return;
    app_.hideDialog(app_.dialog(kAllObjectsFoundUnlimitedDlg), 0.0f);
    app_.onLevelDone();
}

void kelPlayButtons::finishUnlimitedMainMenu()
{
    if (!app_.dialogOpen(kFinishUnlimitedDlg))
        return;
    app_.hideDialog(app_.dialog(kFinishUnlimitedDlg), 0.0f);
    // Controls go live again before the main menu is shown.
    app_.setScreenControls(XUI_FLAGS_LIVE, true);
    app_.gotoScreen(kScreenMainMenu);
}

// ---- The clock and the score ----

void kelPlayButtons::timeWarningOk()
{
    app_.closeDialog(kTimeWarningDlg);
}

void kelPlayButtons::gameLostOk()
{
    if (!app_.dialogOpen(kGameLostDlg))
        return;
    // The restart runs from the hide callback, after the 0.15 fade.
    app_.hideDialog(app_.dialog(kGameLostDlg), 0.15f, [this] { app_.restartAfterTimeUp(); });
}

void kelPlayButtons::randomClickingOk()
{
    app_.closeDialog(kRandomClickingDlg);
}

// ---- The puzzles ----

void kelPlayButtons::skip()
{
    app_.askToSkipPuzzle();
}

void kelPlayButtons::skipYes()
{
    if (!app_.dialogOpen(kSkipPuzzleDlg))
        return;
    // Either answer clears this profile flag; with no profile only the dialog closes.
    if (kelPlayerProfile* profile = app_.currentProfile())
        *profile->flag("isfirsttimeskippuzzle") = false;
    app_.closeDialog(kSkipPuzzleDlg, 0.0f);
    // The dialog closes with no fade before the puzzle is skipped.
    app_.skipPuzzle();
}

void kelPlayButtons::skipNo()
{
    // Unlike skipYes, no open check: the flag is cleared and the close is asked for on any press.
    if (kelPlayerProfile* profile = app_.currentProfile())
        *profile->flag("isfirsttimeskippuzzle") = false;
    app_.closeDialog(kSkipPuzzleDlg, 0.0f);
}

// The game's first-time dialog: whichever of them is open closes, and the game's clock runs.
void kelPlayButtons::howToPlayPuzzleOk()
{
    // The loop does not stop at the first match: every open how-to-play dialog of the puzzles
    // closes.
    for (std::string_view id : kHowToPlayPuzzleDlgs) {
        if (app_.dialogOpen(id))
            app_.closeDialog(id);
    }
}

void kelPlayButtons::howToPlaySpotDifferenceOk()
{
    if (!app_.dialogOpen(kHowToPlaySTDGameDlg))
        return;
    // The first-time flag is cleared before the game starts, so this dialog is not shown on its
    // first-time path again.
    if (kelPlayerProfile* profile = app_.currentProfile())
        *profile->flag("isfirsttimestdgame") = false;
    app_.closeDialog(kHowToPlaySTDGameDlg);
    app_.startSpotDifference();
}

// The level's puzzle goes on to its clue; a puzzle played from the menu's variants goes back to
// the map.
void kelPlayButtons::spotDifferenceDoneOk()
{
    if (!app_.dialogOpen(kSpotDiffGameDoneDlg))
        return;
    app_.hideDialog(app_.dialog(kSpotDiffGameDoneDlg), 0.0f);
    const kelPlayerProfile* profile = app_.currentProfile();
    // With no profile the map branch is taken.
    if (profile && profile->flagValue("isminigame")) {
        app_.nextLevel();
        return;
    }
    app_.setScreenControls(XUI_FLAGS_LIVE, true);
    app_.gotoScreen(kScreenMap, true);
}

void kelPlayButtons::jigsawScrollUp()
{
    // Scrolls only when the game held for kModeJigsaw is a kelJigSawGame.
    if (kelJigSawGame* game = kelJigSawGame::cast(app_.puzzles.game(kModeJigsaw)))
        game->scrollUp();
}

void kelPlayButtons::jigsawScrollDown()
{
    if (kelJigSawGame* game = kelJigSawGame::cast(app_.puzzles.game(kModeJigsaw)))
        game->scrollDown();
}

// ---- The road to the next level ----

void kelPlayButtons::clueOk()
{
    app_.onClueDismissed();
}

void kelPlayButtons::levelSummaryOk()
{
    // Only while the level summary is open, so a repeated press does not move on twice.
    if (app_.dialogOpen(kLevelSummaryDlg))
        app_.onLevelSummaryDismissed();
}

void kelPlayButtons::missionSummaryOk()
{
    // Checked by mode rather than by an open dialog: the mission summary is a mode of its own.
    if (app_.mode == kModeMissionSummary)
        app_.onMissionSummaryDismissed();
}

} // namespace kel
