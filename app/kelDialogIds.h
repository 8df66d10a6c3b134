// The ids of the game's dialogs in the environment document, by group, and the list of all of
// them that the game looks up once the environment is loaded.
#pragma once

#include <cstdint>
#include <string_view>

namespace kel {

// Instructions and help pages. Every page is looked up, so paging never lands on a page
// that was left out.
inline constexpr std::string_view kMainOverlayDlg1 = "mainOverlayDlg1";
// These ids match their constant's name without the k and with the first letter lowered. As inline
// constexpr string_views over literals, there is one of each for the whole program; they own
// nothing and compare with a std::string by content.
inline constexpr std::string_view kMainOverlayDlg2 = "mainOverlayDlg2";
inline constexpr std::string_view kMainOverlayDlg3 = "mainOverlayDlg3";
inline constexpr std::string_view kMainOverlayDlg4 = "mainOverlayDlg4";
// Help pages run from helpDlg1 to helpDlg19 with no gap, and each is also what kHelpDlgPrefix
// joined with its number gives.
inline constexpr std::string_view kHelpDlg1 = "helpDlg1";
inline constexpr std::string_view kHelpDlg2 = "helpDlg2";
inline constexpr std::string_view kHelpDlg3 = "helpDlg3";
inline constexpr std::string_view kHelpDlg4 = "helpDlg4";
inline constexpr std::string_view kHelpDlg5 = "helpDlg5";
inline constexpr std::string_view kHelpDlg6 = "helpDlg6";
inline constexpr std::string_view kHelpDlg7 = "helpDlg7";
inline constexpr std::string_view kHelpDlg8 = "helpDlg8";
inline constexpr std::string_view kHelpDlg9 = "helpDlg9";
// From page 10 the number has two digits, so a test that only checks whether an id starts with
// "helpDlg1" also matches helpDlg10 to helpDlg19.
inline constexpr std::string_view kHelpDlg10 = "helpDlg10";
inline constexpr std::string_view kHelpDlg11 = "helpDlg11";
inline constexpr std::string_view kHelpDlg12 = "helpDlg12";
inline constexpr std::string_view kHelpDlg13 = "helpDlg13";
inline constexpr std::string_view kHelpDlg14 = "helpDlg14";
inline constexpr std::string_view kHelpDlg15 = "helpDlg15";
inline constexpr std::string_view kHelpDlg16 = "helpDlg16";
inline constexpr std::string_view kHelpDlg17 = "helpDlg17";
inline constexpr std::string_view kHelpDlg18 = "helpDlg18";
// A page added after helpDlg19 needs its own constant and an entry in kDialogIds to be looked up
// with the rest.
inline constexpr std::string_view kHelpDlg19 = "helpDlg19";

// How to play.
inline constexpr std::string_view kHowToPlayGameDlg = "howToPlayGameDlg";
// This id is spelled ISpy while kEyeSpyHintDlg below says EyeSpy; ids are used exactly as spelled.
inline constexpr std::string_view kHowToPlayISpyDlg = "howToPlayISpyDlg";
inline constexpr std::string_view kHowToPlayTileGameDlg = "howToPlayTileGameDlg";
inline constexpr std::string_view kHowToPlayTileRotGameDlg = "howToPlayTileRotGameDlg";
inline constexpr std::string_view kHowToPlaySTDGameDlg = "howToPlaySTDGameDlg";
// Also listed, spelled out, among kHowToPlayPuzzleDlgs below, so a rename has to change both
// places.
inline constexpr std::string_view kHowToPlayPlaceGameDlg = "howToPlayPlaceGameDlg";
inline constexpr std::string_view kHowToPlayFinalSTDGameDlg = "howToPlayFinalSTDGameDlg";
inline constexpr std::string_view kHowToPlayJigSawDlg = "howToPlayJigSawDlg";
inline constexpr std::string_view kHowToPlayMatchTwoGameDlg = "howToPlayMatchTwoGameDlg";
inline constexpr std::string_view kHowToPlayWordSearchGameDlg = "howToPlayWordSearchGameDlg";
inline constexpr std::string_view kHowToPlayBlockPuzzleGameDlg = "howToPlayBlockPuzzleGameDlg";
inline constexpr std::string_view kHowToPlaySimonSaysGameDlg = "howToPlaySimonSaysGameDlg";
// The final puzzle's instructions come in two pages, numbered in the id itself rather than through
// a prefix.
inline constexpr std::string_view kHowToPlayFinalPuzzleDlg1 = "howToPlayFinalPuzzleDlg1";
inline constexpr std::string_view kHowToPlayFinalPuzzleDlg2 = "howToPlayFinalPuzzleDlg2";
inline constexpr std::string_view kHowToPlayFinalJigSawDlg = "howToPlayFinalJigSawDlg";
inline constexpr std::string_view kHowToPlayFinalSlideGameDlg = "howToPlayFinalSlideGameDlg";

// Missions and levels.
inline constexpr std::string_view kContinueMissionDlg = "continueMissionDlg";
inline constexpr std::string_view kBeginLevelDlg = "beginLevelDlg";
inline constexpr std::string_view kStartMissionDlg = "startMissionDlg";
inline constexpr std::string_view kEndMissionDlg = "endMissionDlg";
inline constexpr std::string_view kLevelSummaryDlg = "levelSummaryDlg";
inline constexpr std::string_view kClueFoundDlg = "clueFoundDlg";
inline constexpr std::string_view kNextLocationDlg = "nextLocationDlg";
inline constexpr std::string_view kRankUpDlg = "rankUpDlg";
inline constexpr std::string_view kPerfectSearchBonusDlg = "perfectSearchBonusDlg";

// Players and options.
inline constexpr std::string_view kNewPlayerDlg = "newPlayerDlg";
inline constexpr std::string_view kSelectPlayerDlg = "selectPlayerDlg";
inline constexpr std::string_view kDeleteDlg = "deleteDlg";
inline constexpr std::string_view kMainOptionsDlg = "mainOptionsDlg";
inline constexpr std::string_view kInGameOptionsDlg = "inGameOptionsDlg";
inline constexpr std::string_view kHighScoreDlg = "highScoreDlg";
// The only id in this file without Dlg in it, so matching ids by that part misses it.
inline constexpr std::string_view kMenuDialog = "menuDialog";
inline constexpr std::string_view kLeaveGameDlg = "leaveGameDlg";

// Restarts and the unlimited games.
inline constexpr std::string_view kFirstTimeRestartGameDlg = "firstTimeRestartGameDlg";
inline constexpr std::string_view kRestartGameDlg = "restartGameDlg";
inline constexpr std::string_view kRestartUnlimitedDlg = "restartUnlimitedDlg";
inline constexpr std::string_view kRestartUnlimitedBonusGameDlg = "restartUnlimitedBonusGameDlg";
inline constexpr std::string_view kFinishUnlimitedDlg = "finishUnlimitedDlg";
inline constexpr std::string_view kFinishBonusGameDlg = "finishBonusGameDlg";
inline constexpr std::string_view kNextBonusGameLevelDlg = "nextBonusGameLevelDlg";

// The hidden-object scene.
inline constexpr std::string_view kEyeSpyHintDlg = "eyeSpyHintDlg";
inline constexpr std::string_view kAllObjectsPickedDlg = "allObjectsPickedDlg";
// The unlimited mode has its own picked and found dialogs beside the ordinary
// kAllObjectsPickedDlg, and each is a separate entry in kDialogIds.
inline constexpr std::string_view kAllObjectsPickedUnlimitedDlg = "allObjectsPickedUnlimitedDlg";
inline constexpr std::string_view kAllObjectsFoundUnlimitedDlg = "allObjectsFoundUnlimitedDlg";
inline constexpr std::string_view kFindHiddenSpecialItemsDlg = "findHiddenSpecialItemsDlg";
inline constexpr std::string_view kSpecialItem1FoundDlg = "specialItem1FoundDlg";
inline constexpr std::string_view kAllSpecialItemsFoundDlg = "allSpecialItemsFoundDlg";
// Declared after kAllSpecialItemsFoundDlg rather than beside item 1, and kDialogIds keeps the same
// order.
inline constexpr std::string_view kSpecialItem2FoundDlg = "specialItem2FoundDlg";
inline constexpr std::string_view kHiddenItemFoundDlg = "hiddenItemFoundDlg";
inline constexpr std::string_view kAllHiddenItemsFoundDlg = "allHiddenItemsFoundDlg";
inline constexpr std::string_view kUnlimitedModesUnlockedDlg = "unlimitedModesUnlockedDlg";
inline constexpr std::string_view kItemsPickedSolvePuzzleDlg = "itemsPickedSolvePuzzleDlg";
inline constexpr std::string_view kPerfectInvestigationDlg = "perfectInvestigationDlg";
inline constexpr std::string_view kRandomClickingDlg = "randomClickingDlg";

// The puzzle games.
inline constexpr std::string_view kSpotDiffGameDoneDlg = "spotDiffGameDoneDlg";
inline constexpr std::string_view kTileGameWonDlg = "tileGameWonDlg";
inline constexpr std::string_view kMatchThreeGameNoMoreMovesDlg = "matchThreeGameNoMoreMovesDlg";
inline constexpr std::string_view kGameLostDlg = "gameLostDlg";
inline constexpr std::string_view kFinalPuzzleLostDlg = "finalPuzzleLostDlg";
inline constexpr std::string_view kTimeWarningDlg = "timeWarningDlg";
inline constexpr std::string_view kSkipPuzzleDlg = "skipPuzzleDlg";

// A dialog some screen or mode (the key) opens on its arrival: only while the profile's flag is set,
// or always without one.
struct kelFlaggedDialog {
    // Holds a screen or a mode number as an int32_t; the struct itself does not record which kind
    // of key it holds.
    int32_t key;
    // Not owned: the pointer must reach text that lives as long as the entry, as a string literal
    // does.
    const char* flag;
    // A view, so like flag it owns nothing; the constants above view literals and are fit for it.
    std::string_view dialog;
};
// The first-time dialogs of the puzzle games that close with their game's one OK button.
inline constexpr std::string_view kHowToPlayPuzzleDlgs[] = {
    "howToPlayTileGameDlg",     "howToPlayTileRotGameDlg",        "howToPlayJigSawDlg",
    "howToPlayMatchTwoGameDlg", "howToPlayWordSearchGameDlg",     "howToPlayBlockPuzzleGameDlg",
    "howToPlaySimonSaysGameDlg", "howToPlayPlaceGameDlg",
};
// The final puzzle's and the SimonSays results follow the puzzle list without a group comment, and
// kDialogIds still holds them all.
inline constexpr std::string_view kFinalSlideGameCompleteDlg = "finalSlideGameCompleteDlg";
inline constexpr std::string_view kFinalJigSawGameCompleteDlg = "finalJigSawGameCompleteDlg";
// The two stages are separate dialogs, numbered in the id rather than through a prefix.
inline constexpr std::string_view kFinalPuzzleCompleteStage1Dlg = "finalPuzzleCompleteStage1Dlg";
inline constexpr std::string_view kFinalPuzzleCompleteStage2Dlg = "finalPuzzleCompleteStage2Dlg";
inline constexpr std::string_view kFinalPuzzleTryAgainDlg = "finalPuzzleTryAgainDlg";
inline constexpr std::string_view kFinalPuzzleOutOfTimeTryAgainDlg = "finalPuzzleOutOfTimeTryAgainDlg";
inline constexpr std::string_view kFinalPuzzleCorrectDlg = "finalPuzzleCorrectDlg";
inline constexpr std::string_view kFinalPuzzleLockDlg = "finalPuzzleLockDlg";
// The SimonSays results mirror the final puzzle's try-again, out-of-time and correct dialogs, with
// ids of their own.
inline constexpr std::string_view kSimonSaysTryAgainDlg = "simonSaysTryAgainDlg";
inline constexpr std::string_view kSimonSaysOutOfTimeTryAgainDlg = "simonSaysOutOfTimeTryAgainDlg";
inline constexpr std::string_view kSimonSaysCorrectDlg = "simonSaysCorrectDlg";

// Holds every single-dialog constant of this file in the order declared. kHowToPlayPuzzleDlgs and
// the prefixes are not entries, though each id in that list already appears here through its
// constant. The size follows the initializer, so a new constant is looked up only once it is added
// here too.
inline constexpr std::string_view kDialogIds[] = {
    kMainOverlayDlg1, kMainOverlayDlg2, kMainOverlayDlg3, kMainOverlayDlg4, kHelpDlg1, kHelpDlg2, kHelpDlg3,
    kHelpDlg4, kHelpDlg5, kHelpDlg6, kHelpDlg7, kHelpDlg8, kHelpDlg9, kHelpDlg10, kHelpDlg11, kHelpDlg12,
    kHelpDlg13, kHelpDlg14, kHelpDlg15, kHelpDlg16, kHelpDlg17, kHelpDlg18, kHelpDlg19,
    kHowToPlayGameDlg, kHowToPlayISpyDlg, kHowToPlayTileGameDlg, kHowToPlayTileRotGameDlg, kHowToPlaySTDGameDlg,
    kHowToPlayPlaceGameDlg, kHowToPlayFinalSTDGameDlg, kHowToPlayJigSawDlg, kHowToPlayMatchTwoGameDlg,
    kHowToPlayWordSearchGameDlg, kHowToPlayBlockPuzzleGameDlg, kHowToPlaySimonSaysGameDlg,
    kHowToPlayFinalPuzzleDlg1, kHowToPlayFinalPuzzleDlg2, kHowToPlayFinalJigSawDlg, kHowToPlayFinalSlideGameDlg,
    kContinueMissionDlg, kBeginLevelDlg, kStartMissionDlg, kEndMissionDlg, kLevelSummaryDlg, kClueFoundDlg,
    kNextLocationDlg, kRankUpDlg, kPerfectSearchBonusDlg,
    kNewPlayerDlg, kSelectPlayerDlg, kDeleteDlg, kMainOptionsDlg, kInGameOptionsDlg, kHighScoreDlg, kMenuDialog,
    kLeaveGameDlg,
    kFirstTimeRestartGameDlg, kRestartGameDlg, kRestartUnlimitedDlg, kRestartUnlimitedBonusGameDlg,
    kFinishUnlimitedDlg, kFinishBonusGameDlg, kNextBonusGameLevelDlg,
    kEyeSpyHintDlg, kAllObjectsPickedDlg, kAllObjectsPickedUnlimitedDlg, kAllObjectsFoundUnlimitedDlg,
    kFindHiddenSpecialItemsDlg, kSpecialItem1FoundDlg, kAllSpecialItemsFoundDlg, kSpecialItem2FoundDlg,
    kHiddenItemFoundDlg, kAllHiddenItemsFoundDlg, kUnlimitedModesUnlockedDlg, kItemsPickedSolvePuzzleDlg,
    kPerfectInvestigationDlg, kRandomClickingDlg,
    kSpotDiffGameDoneDlg, kTileGameWonDlg, kMatchThreeGameNoMoreMovesDlg, kGameLostDlg, kFinalPuzzleLostDlg,
    kTimeWarningDlg, kSkipPuzzleDlg, kFinalSlideGameCompleteDlg, kFinalJigSawGameCompleteDlg,
    kFinalPuzzleCompleteStage1Dlg, kFinalPuzzleCompleteStage2Dlg, kFinalPuzzleTryAgainDlg,
    kFinalPuzzleOutOfTimeTryAgainDlg, kFinalPuzzleCorrectDlg, kFinalPuzzleLockDlg, kSimonSaysTryAgainDlg,
    kSimonSaysOutOfTimeTryAgainDlg, kSimonSaysCorrectDlg,
};

// The numbered pages: prefix + the page's number ("helpDlg3").
inline constexpr std::string_view kMainOverlayDlgPrefix = "mainOverlayDlg";
// Joining kHelpDlgPrefix with 12 gives helpDlg12; the main overlay pages join their prefix with 1
// to 4.
inline constexpr std::string_view kHelpDlgPrefix = "helpDlg";

} // namespace kel
