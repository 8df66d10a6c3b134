// Re-ranking during play: a rise is announced by a self-timed notice over the game, unless a
// dialog is on screen or another announcement stands there.
#include "kelApplication.h"

#include "app/kelDialogIds.h"
#include "app/kelRanks.h"
#include "game/kelLeaveDialog.h"
#include "game/kelMap.h"
#include "game/kelPlayerProfile.h"
#include "game/kelScore.h"
#include "xui/xuiLabel.h"
#include "xui/xuiNodeSearch.h"

namespace kel {

void kelApplication::checkRankUp()
{
    kelPlayerProfile* profile = currentProfile();
    const kelScore* score = scoreKeeper();
    // Nothing is re-ranked while unlimited play runs, so its points neither raise nor lower the
    // stored rank.
    if (!profile || !score || unlimitedRunning())
        return;
    // The kel:: qualifier reaches the free function that this member's name hides. It stores the
    // new rank in the profile even when the rank falls; only a rise leads to the notice.
    if (kel::checkRankUp(*profile, score->score()).rose)
        showRankUp();
}

void kelApplication::showRankUp()
{
    kelLeaveDialog* notice = kelLeaveDialog::cast(dialog(kRankUpDlg));
    const kelPlayerProfile* profile = currentProfile();
    const kelScore* score = scoreKeeper();
    // The notice is shown only with no dialog state set. A rise found at any other moment is not
    // shown later, although the profile already holds the new rank.
    if (!notice || !profile || !score || dialogState != kDialogNone)
        return;
    // If any of these dialogs is open, the notice is not shown either, so it never stands over
    // those results.
    for (std::string_view id : {kPerfectSearchBonusDlg, kAllHiddenItemsFoundDlg, kFinalPuzzleTryAgainDlg,
                                kFinalPuzzleOutOfTimeTryAgainDlg, kFinalPuzzleCorrectDlg, kFinalPuzzleCompleteStage1Dlg}) {
        if (dialogOpen(id))
            return;
    }
    if (auto* line = xuiLabel::cast(findNodeById(notice->getOverlay(), "lblrank1", XUI_TYPE_LABEL))) {
        // Without a map the list of titles is empty, and the caption is the score alone.
        const std::vector<std::string> titles = environment.map ? environment.map->rankTitles() : std::vector<std::string>();
        // The score shown is the profile's stored score plus the points the score keeper holds,
        // the same sum that checkRankUp ranks by.
        line->setCaption(rankCaption(formatNumber(profile->score + score->score()), profile->rank, titles));
    }
    notice->popUp();
}

} // namespace kel
