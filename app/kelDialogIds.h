// The ids of the game's dialogs in the environment document, by group.
#pragma once

#include <string_view>

namespace kel {

inline constexpr std::string_view kDialogIds[] = {
    // Instructions and help pages. Every page is looked up, so paging never lands on a page
    // that was left out.
    "mainOverlayDlg1", "mainOverlayDlg2", "mainOverlayDlg3", "mainOverlayDlg4",
    "helpDlg1", "helpDlg2", "helpDlg3", "helpDlg4", "helpDlg5", "helpDlg6", "helpDlg7", "helpDlg8", "helpDlg9",
    "helpDlg10", "helpDlg11", "helpDlg12", "helpDlg13", "helpDlg14", "helpDlg15", "helpDlg16", "helpDlg17",
    "helpDlg18", "helpDlg19",
    // How to play.
    "howToPlayGameDlg", "howToPlayISpyDlg", "howToPlayTileGameDlg", "howToPlayTileRotGameDlg",
    "howToPlaySTDGameDlg", "howToPlayPlaceGameDlg", "howToPlayFinalSTDGameDlg", "howToPlayJigSawDlg",
    "howToPlayMatchTwoGameDlg", "howToPlayWordSearchGameDlg", "howToPlayBlockPuzzleGameDlg",
    "howToPlaySimonSaysGameDlg", "howToPlayFinalPuzzleDlg1", "howToPlayFinalPuzzleDlg2", "howToPlayFinalJigSawDlg",
    "howToPlayFinalSlideGameDlg",
    // Missions and levels.
    "continueMissionDlg", "beginLevelDlg", "startMissionDlg", "endMissionDlg", "levelSummaryDlg", "clueFoundDlg",
    "nextLocationDlg", "rankUpDlg", "perfectSearchBonusDlg",
    // Players and options.
    "newPlayerDlg", "selectPlayerDlg", "deleteDlg", "mainOptionsDlg", "inGameOptionsDlg", "highScoreDlg",
    "menuDialog", "leaveGameDlg",
    // Restarts and the unlimited games.
    "firstTimeRestartGameDlg", "restartGameDlg", "restartUnlimitedDlg", "restartUnlimitedBonusGameDlg",
    "finishUnlimitedDlg", "finishBonusGameDlg", "nextBonusGameLevelDlg",
    // The hidden-object scene.
    "eyeSpyHintDlg", "allObjectsPickedDlg", "allObjectsPickedUnlimitedDlg", "allObjectsFoundUnlimitedDlg",
    "findHiddenSpecialItemsDlg", "specialItem1FoundDlg", "allSpecialItemsFoundDlg", "specialItem2FoundDlg",
    "hiddenItemFoundDlg", "allHiddenItemsFoundDlg", "unlimitedModesUnlockedDlg", "itemsPickedSolvePuzzleDlg",
    "perfectInvestigationDlg", "randomClickingDlg",
    // The puzzle games.
    "spotDiffGameDoneDlg", "tileGameWonDlg", "matchThreeGameNoMoreMovesDlg", "gameLostDlg", "finalPuzzleLostDlg",
    "timeWarningDlg", "skipPuzzleDlg", "finalSlideGameCompleteDlg", "finalJigSawGameCompleteDlg",
    "finalPuzzleCompleteStage1Dlg", "finalPuzzleCompleteStage2Dlg", "finalPuzzleTryAgainDlg",
    "finalPuzzleOutOfTimeTryAgainDlg", "finalPuzzleCorrectDlg", "finalPuzzleLockDlg", "simonSaysTryAgainDlg",
    "simonSaysOutOfTimeTryAgainDlg", "simonSaysCorrectDlg",
};

} // namespace kel
