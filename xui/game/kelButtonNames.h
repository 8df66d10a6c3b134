// The names the game's buttons report (their "value"), which the application's button handlers
// answer to. Documents give each button one of these; the numbered page buttons of the
// instructions and help pages are made from the prefixes at the end.
#pragma once

#include <string_view>

namespace kel {

// Each text is its constant's name without the leading k and with the first letter made small, so
// kAdventureBtn is "adventureBtn". Values are compared as exact, case-sensitive text, as
// freezesUnderlay in kelAllButton.cpp does, so a document must spell a value exactly as given
// here.
inline constexpr std::string_view kAdventureBtn = "adventureBtn";
inline constexpr std::string_view kAllObjectsFoundUnlimitedOkBtn = "allObjectsFoundUnlimitedOkBtn";
inline constexpr std::string_view kAllObjectsPickedOkBtn = "allObjectsPickedOkBtn";
inline constexpr std::string_view kAllObjectsPickedUnlimitedOkBtn = "allObjectsPickedUnlimitedOkBtn";
inline constexpr std::string_view kAllSpecialItemsFoundOkBtn = "allSpecialItemsFoundOkBtn";
inline constexpr std::string_view kBeginLevelOkBtn = "beginLevelOkBtn";
inline constexpr std::string_view kBeginMissionOkBtn = "beginMissionOkBtn";
// Not every value ends in "Btn". This one ends in "BtnOk", and the arrow values such as
// finalPuzzleArrowLeft and listBoxDownArrow have no such ending at all, so picking buttons out by
// their suffix would miss some.
inline constexpr std::string_view kClueFoundBtnOk = "clueFoundBtnOk";
inline constexpr std::string_view kCreatePlayerBtn = "createPlayerBtn";
// The No and Yes answers to one question are two separate values, differing only in their last
// word.
inline constexpr std::string_view kDeletePlayerNoBtn = "deletePlayerNoBtn";
inline constexpr std::string_view kDeletePlayerYesBtn = "deletePlayerYesBtn";
inline constexpr std::string_view kEndMissionMainMenuBtn = "endMissionMainMenuBtn";
inline constexpr std::string_view kEyeSpyHintOkBtn = "eyeSpyHintOkBtn";
inline constexpr std::string_view kFinalJigSawGameCompleteBtn = "finalJigSawGameCompleteBtn";
inline constexpr std::string_view kFinalPuzzleArrowLeft = "finalPuzzleArrowLeft";
inline constexpr std::string_view kFinalPuzzleArrowRight = "finalPuzzleArrowRight";
// Digits inside a value are part of its name. Stage1 here, and the 1 and 2 of the special-item
// buttons, are fixed names, not page numbers built from the prefixes at the end.
inline constexpr std::string_view kFinalPuzzleCompleteStage1Btn = "finalPuzzleCompleteStage1Btn";
inline constexpr std::string_view kFinalPuzzleLostOkBtn = "finalPuzzleLostOkBtn";
inline constexpr std::string_view kFinalSlideGameBackBtn = "finalSlideGameBackBtn";
inline constexpr std::string_view kFinalSlideGameDoneBtn = "finalSlideGameDoneBtn";
inline constexpr std::string_view kFinalSlideGameHowToPlayOkBtn = "finalSlideGameHowToPlayOkBtn";
inline constexpr std::string_view kFinaleDropBtn = "finaleDropBtn";
inline constexpr std::string_view kFindHiddenSpecialItemsOkBtn = "findHiddenSpecialItemsOkBtn";
inline constexpr std::string_view kFinishBonusGameMainMenuBtn = "finishBonusGameMainMenuBtn";
inline constexpr std::string_view kFinishUnlimitedMainMenuBtn = "finishUnlimitedMainMenuBtn";
inline constexpr std::string_view kFirstTimeRestartGameOkBtn = "firstTimeRestartGameOkBtn";
// The text matches its constant letter for letter. Changing the spelling of one without the other,
// and without the documents that use it, breaks the match.
inline constexpr std::string_view kFoundHiddentItemOkBtn = "foundHiddentItemOkBtn";
inline constexpr std::string_view kFoundSpecialItem1OkBtn = "foundSpecialItem1OkBtn";
inline constexpr std::string_view kFoundSpecialItem2OkBtn = "foundSpecialItem2OkBtn";
inline constexpr std::string_view kGameLostOkBtn = "gameLostOkBtn";
inline constexpr std::string_view kHighScoreArrowDownBtn = "highScoreArrowDownBtn";
inline constexpr std::string_view kHighScoreArrowUpBtn = "highScoreArrowUpBtn";
inline constexpr std::string_view kHighScoreCloseBtn = "highScoreCloseBtn";
inline constexpr std::string_view kHowToPlayBlockPuzzleGameOkBtn = "howToPlayBlockPuzzleGameOkBtn";
inline constexpr std::string_view kHowToPlayFinalJigSawOkBtn = "howToPlayFinalJigSawOkBtn";
inline constexpr std::string_view kHowToPlayFinalPuzzle2OkBtn = "howToPlayFinalPuzzle2OkBtn";
inline constexpr std::string_view kHowToPlayFinalPuzzle3OkBtn = "howToPlayFinalPuzzle3OkBtn";
inline constexpr std::string_view kHowToPlayISpyOkBtn = "howToPlayISpyOkBtn";
inline constexpr std::string_view kHowToPlayJigSawGameOkBtn = "howToPlayJigSawGameOkBtn";
inline constexpr std::string_view kHowToPlayMapOkBtn = "howToPlayMapOkBtn";
inline constexpr std::string_view kHowToPlayMatchTwoGameOkBtn = "howToPlayMatchTwoGameOkBtn";
inline constexpr std::string_view kHowToPlayPogGameOkBtn = "howToPlayPogGameOkBtn";
inline constexpr std::string_view kHowToPlaySTDGameOkBtn = "howToPlaySTDGameOkBtn";
inline constexpr std::string_view kHowToPlaySimonSaysGameOkBtn = "howToPlaySimonSaysGameOkBtn";
inline constexpr std::string_view kHowToPlayTileGameOkBtn = "howToPlayTileGameOkBtn";
inline constexpr std::string_view kHowToPlayTileRotGameOkBtn = "howToPlayTileRotGameOkBtn";
inline constexpr std::string_view kHowToPlayWordSearchGameOkBtn = "howToPlayWordSearchGameOkBtn";
inline constexpr std::string_view kInGameOptionsCancelBtn = "inGameOptionsCancelBtn";
inline constexpr std::string_view kInGameOptionsOkBtn = "inGameOptionsOkBtn";
// The text ends in 1, and freezesUnderlay matches "instructionsBtn" exactly, so a button with this
// value hides its underlay rather than freezing it.
inline constexpr std::string_view kInstructionsBtn1 = "instructionsBtn1";
inline constexpr std::string_view kItemsPickedSolveContinueBtn = "itemsPickedSolveContinueBtn";
inline constexpr std::string_view kItemsPickedSolvePuzzleBtn = "itemsPickedSolvePuzzleBtn";
inline constexpr std::string_view kJigSawGameWonOkBtn = "jigSawGameWonOkBtn";
inline constexpr std::string_view kJigsawArrowDown = "jigsawArrowDown";
inline constexpr std::string_view kJigsawArrowUp = "jigsawArrowUp";
inline constexpr std::string_view kLeaveGameNoBtn = "leaveGameNoBtn";
inline constexpr std::string_view kLeaveGameYesBtn = "leaveGameYesBtn";
inline constexpr std::string_view kLevelSummaryBtnOk = "levelSummaryBtnOk";
inline constexpr std::string_view kListBoxDownArrow = "listBoxDownArrow";
inline constexpr std::string_view kListBoxUpArrow = "listBoxUpArrow";
inline constexpr std::string_view kMatch3Help2OkBtn = "match3Help2OkBtn";
inline constexpr std::string_view kMatch3NoMoreMovesOkBtn = "match3NoMoreMovesOkBtn";
// Used exactly as spelled, like every name here. Documents and handlers have to give the same
// letters.
inline constexpr std::string_view kMenuIntructionsBtn = "menuIntructionsBtn";
inline constexpr std::string_view kMenuMainMenuBtn = "menuMainMenuBtn";
inline constexpr std::string_view kMenuNormalModeBtn = "menuNormalModeBtn";
inline constexpr std::string_view kMenuOptionsBtn = "menuOptionsBtn";
inline constexpr std::string_view kMenuPlaceModeBtn = "menuPlaceModeBtn";
inline constexpr std::string_view kMenuResumeGameBtn = "menuResumeGameBtn";
inline constexpr std::string_view kMenuSpotDifferenceModeBtn = "menuSpotDifferenceModeBtn";
inline constexpr std::string_view kMissionSummaryBtnOk = "missionSummaryBtnOk";
inline constexpr std::string_view kNewPlayerCancelBtn = "newPlayerCancelBtn";
inline constexpr std::string_view kNewPlayerOkBtn = "newPlayerOkBtn";
inline constexpr std::string_view kNextBonusGameNoBtn = "nextBonusGameNoBtn";
inline constexpr std::string_view kNextBonusGameYesBtn = "nextBonusGameYesBtn";
inline constexpr std::string_view kNextLocationOkBtn = "nextLocationOkBtn";
// One of the values in kFreezingValues in kelAllButton.cpp, so a button with it freezes its
// underlay instead of hiding it. optionsCancelBtn and optionsOkBtn are not in that list and hide
// as any other value does.
inline constexpr std::string_view kOptionsBtn = "optionsBtn";
inline constexpr std::string_view kOptionsCancelBtn = "optionsCancelBtn";
inline constexpr std::string_view kOptionsOkBtn = "optionsOkBtn";
inline constexpr std::string_view kPdaMapBtn = "pdaMapBtn";
inline constexpr std::string_view kPdaMenuBtn = "pdaMenuBtn";
inline constexpr std::string_view kPdaShuffleBtn = "pdaShuffleBtn";
inline constexpr std::string_view kPdaSkipBtn = "pdaSkipBtn";
inline constexpr std::string_view kPdaSolveBtn = "pdaSolveBtn";
inline constexpr std::string_view kPerfectInvestigationSolveBtn = "perfectInvestigationSolveBtn";
inline constexpr std::string_view kPlaceObjectsFoundOkBtn = "placeObjectsFoundOkBtn";
inline constexpr std::string_view kRandomClickingOkBtn = "randomClickingOkBtn";
inline constexpr std::string_view kRestartBonusGameNoBtn = "restartBonusGameNoBtn";
inline constexpr std::string_view kRestartBonusGameYesBtn = "restartBonusGameYesBtn";
inline constexpr std::string_view kRestartGameNoBtn = "restartGameNoBtn";
inline constexpr std::string_view kRestartGameYesBtn = "restartGameYesBtn";
inline constexpr std::string_view kRestartUnlimitedNoBtn = "restartUnlimitedNoBtn";
inline constexpr std::string_view kRestartUnlimitedYesBtn = "restartUnlimitedYesBtn";
inline constexpr std::string_view kSelectPlayerBtn = "selectPlayerBtn";
inline constexpr std::string_view kSelectPlayerCancelBtn = "selectPlayerCancelBtn";
inline constexpr std::string_view kSelectPlayerDeleteBtn = "selectPlayerDeleteBtn";
inline constexpr std::string_view kSelectPlayerOkBtn = "selectPlayerOkBtn";
inline constexpr std::string_view kSkipPuzzleNoBtn = "skipPuzzleNoBtn";
inline constexpr std::string_view kSkipPuzzleYesBtn = "skipPuzzleYesBtn";
inline constexpr std::string_view kSpotDiffGameDoneOkBtn = "spotDiffGameDoneOkBtn";
inline constexpr std::string_view kTileGameWonOkBtn = "tileGameWonOkBtn";
inline constexpr std::string_view kTimeWarningOkBtn = "timeWarningOkBtn";
inline constexpr std::string_view kUnlimitedBonusBtn = "unlimitedBonusBtn";
inline constexpr std::string_view kUnlimitedBtn = "unlimitedBtn";
inline constexpr std::string_view kUnlimitedMapArrowLeft = "unlimitedMapArrowLeft";
inline constexpr std::string_view kUnlimitedMapArrowRight = "unlimitedMapArrowRight";
inline constexpr std::string_view kUnlimitedModesUnlockedOkBtn = "unlimitedModesUnlockedOkBtn";
// Also one of the freezing values. The constants run sorted by their text, capitals before small
// letters. A new one belongs in its place here, and also in kButtonNames below, which lists only
// what is written into it.
inline constexpr std::string_view kViewHighScoresBtn = "viewHighScoresBtn";

// Every name above, for checks over all of them.
inline constexpr std::string_view kButtonNames[] = {
    kAdventureBtn, kAllObjectsFoundUnlimitedOkBtn, kAllObjectsPickedOkBtn, kAllObjectsPickedUnlimitedOkBtn,
    kAllSpecialItemsFoundOkBtn, kBeginLevelOkBtn, kBeginMissionOkBtn, kClueFoundBtnOk, kCreatePlayerBtn,
    kDeletePlayerNoBtn, kDeletePlayerYesBtn, kEndMissionMainMenuBtn, kEyeSpyHintOkBtn,
    kFinalJigSawGameCompleteBtn, kFinalPuzzleArrowLeft, kFinalPuzzleArrowRight, kFinalPuzzleCompleteStage1Btn,
    kFinalPuzzleLostOkBtn, kFinalSlideGameBackBtn, kFinalSlideGameDoneBtn, kFinalSlideGameHowToPlayOkBtn,
    kFinaleDropBtn, kFindHiddenSpecialItemsOkBtn, kFinishBonusGameMainMenuBtn, kFinishUnlimitedMainMenuBtn,
    kFirstTimeRestartGameOkBtn, kFoundHiddentItemOkBtn, kFoundSpecialItem1OkBtn, kFoundSpecialItem2OkBtn,
    kGameLostOkBtn, kHighScoreArrowDownBtn, kHighScoreArrowUpBtn, kHighScoreCloseBtn,
    kHowToPlayBlockPuzzleGameOkBtn, kHowToPlayFinalJigSawOkBtn, kHowToPlayFinalPuzzle2OkBtn,
    kHowToPlayFinalPuzzle3OkBtn, kHowToPlayISpyOkBtn, kHowToPlayJigSawGameOkBtn, kHowToPlayMapOkBtn,
    kHowToPlayMatchTwoGameOkBtn, kHowToPlayPogGameOkBtn, kHowToPlaySTDGameOkBtn, kHowToPlaySimonSaysGameOkBtn,
    kHowToPlayTileGameOkBtn, kHowToPlayTileRotGameOkBtn, kHowToPlayWordSearchGameOkBtn, kInGameOptionsCancelBtn,
    kInGameOptionsOkBtn, kInstructionsBtn1, kItemsPickedSolveContinueBtn, kItemsPickedSolvePuzzleBtn,
    kJigSawGameWonOkBtn, kJigsawArrowDown, kJigsawArrowUp, kLeaveGameNoBtn, kLeaveGameYesBtn,
    kLevelSummaryBtnOk, kListBoxDownArrow, kListBoxUpArrow, kMatch3Help2OkBtn, kMatch3NoMoreMovesOkBtn,
    kMenuIntructionsBtn, kMenuMainMenuBtn, kMenuNormalModeBtn, kMenuOptionsBtn, kMenuPlaceModeBtn,
    kMenuResumeGameBtn, kMenuSpotDifferenceModeBtn, kMissionSummaryBtnOk, kNewPlayerCancelBtn, kNewPlayerOkBtn,
    kNextBonusGameNoBtn, kNextBonusGameYesBtn, kNextLocationOkBtn, kOptionsBtn, kOptionsCancelBtn,
    kOptionsOkBtn, kPdaMapBtn, kPdaMenuBtn, kPdaShuffleBtn, kPdaSkipBtn, kPdaSolveBtn,
    kPerfectInvestigationSolveBtn, kPlaceObjectsFoundOkBtn, kRandomClickingOkBtn, kRestartBonusGameNoBtn,
    kRestartBonusGameYesBtn, kRestartGameNoBtn, kRestartGameYesBtn, kRestartUnlimitedNoBtn,
    kRestartUnlimitedYesBtn, kSelectPlayerBtn, kSelectPlayerCancelBtn, kSelectPlayerDeleteBtn,
    kSelectPlayerOkBtn, kSkipPuzzleNoBtn, kSkipPuzzleYesBtn, kSpotDiffGameDoneOkBtn, kTileGameWonOkBtn,
    kTimeWarningOkBtn, kUnlimitedBonusBtn, kUnlimitedBtn, kUnlimitedMapArrowLeft, kUnlimitedMapArrowRight,
    kUnlimitedModesUnlockedOkBtn, kViewHighScoresBtn,
};

// The page buttons: prefix + the page's number ("nextHelpBtn3").
inline constexpr std::string_view kNextInstructionsBtnPrefix = "nextInstructionsBtn";
// The prefixes are not in kButtonNames, since no button has a bare prefix as its value. A page
// button's value is the prefix followed by the page number written in decimal: the previous-page
// button of instructions page 2 is "prevInstructionsBtn2".
inline constexpr std::string_view kPrevInstructionsBtnPrefix = "prevInstructionsBtn";
// Followed by a page number like the other prefixes, for example "mainOverlayDoneBtn1".
inline constexpr std::string_view kMainOverlayDoneBtnPrefix = "mainOverlayDoneBtn";
// Together with kPrevHelpBtnPrefix and kHelpDoneBtnPrefix, this builds the help pages' buttons in
// the same way as the instructions pages' buttons, as in "nextHelpBtn3".
inline constexpr std::string_view kNextHelpBtnPrefix = "nextHelpBtn";
inline constexpr std::string_view kPrevHelpBtnPrefix = "prevHelpBtn";
// Closes a help page, with the page's number appended, for example "helpDoneBtn2".
inline constexpr std::string_view kHelpDoneBtnPrefix = "helpDoneBtn";

} // namespace kel
