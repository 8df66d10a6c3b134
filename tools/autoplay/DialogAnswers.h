// The button a person picks in a dialog where the first button the dialog lists is not the way
// on, or where the player must answer before the game can tell it the buttons. Any other
// dialog is answered with its first button.
#pragma once

#include "app/kelDialogIds.h"
#include "xui/game/kelButtonNames.h"

#include <optional>
#include <string_view>

namespace kel::autoplay {

struct DialogAnswer {
    std::string_view dialog;
    std::string_view button;
};

inline constexpr DialogAnswer kDialogAnswers[] = {
    // A finished adventure or endless game starts again.
    {kFirstTimeRestartGameDlg, kFirstTimeRestartGameOkBtn},
    {kRestartGameDlg, kRestartGameYesBtn},
    {kRestartUnlimitedDlg, kRestartUnlimitedYesBtn},
    {kRestartUnlimitedBonusGameDlg, kRestartBonusGameYesBtn},
    {kNextBonusGameLevelDlg, kNextBonusGameYesBtn},
    // Match three with no swap left is shuffled.
    {kMatchThreeGameNoMoreMovesDlg, kMatch3NoMoreMovesOkBtn},
    // A puzzle the player asked to skip is skipped; the game is neither left nor a player deleted.
    {kSkipPuzzleDlg, kSkipPuzzleYesBtn},
    {kLeaveGameDlg, kLeaveGameNoBtn},
    {kDeleteDlg, kDeletePlayerNoBtn},
    {kMenuDialog, kMenuResumeGameBtn},
    // A scene that is over goes on to its puzzle.
    {kItemsPickedSolvePuzzleDlg, kItemsPickedSolvePuzzleBtn},
    {kPerfectInvestigationDlg, kPerfectInvestigationSolveBtn},
    {kAllObjectsPickedDlg, kAllObjectsPickedOkBtn},
};

// The dialogs that close a whole game: the adventure's end, and the end of an endless game.
inline constexpr std::string_view kEndingDialogs[] = {kEndMissionDlg, kFinishUnlimitedDlg, kFinishBonusGameDlg};

inline bool isEndingDialog(std::string_view dialog)
{
    for (std::string_view ending : kEndingDialogs) {
        if (ending == dialog)
            return true;
    }
    return false;
}

inline std::optional<std::string_view> knownAnswer(std::string_view dialog)
{
    for (const DialogAnswer& answer : kDialogAnswers) {
        if (answer.dialog == dialog)
            return answer.button;
    }
    return std::nullopt;
}

} // namespace kel::autoplay
