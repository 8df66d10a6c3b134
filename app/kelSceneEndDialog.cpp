/*
 * Picks the end-of-search dialog and the level's perfect mark from a snapshot of counts; an
 * endless search always gets its own dialog and never counts as perfect.
 */
#include "kelSceneEndDialog.h"

#include "app/kelDialogIds.h"

namespace kel {

kelSceneEnd chooseSceneEnd(const kelSceneEndFacts& facts)
{
    if (facts.unlimited)
        return {kAllObjectsPickedUnlimitedDlg, false};
    // With three rooms, 30 sets minus 27 booked equals 3 listed sets still fading, so the level is
    // perfect.
    const bool perfect = facts.setsOfLevel - facts.pickedObjectsLevels == facts.setsFoundNotDone;
    if (facts.objectsLeft != 0) {
        if (facts.anyListedSetFound)
            return {{}, perfect};
        return {facts.anyListedSetOpen ? kItemsPickedSolvePuzzleDlg : kAllObjectsPickedDlg, perfect};
    }
    if (perfect)
        return {kPerfectInvestigationDlg, perfect};
    if (facts.anyListedSetOpen)
        return {facts.solveReady ? std::string_view() : kItemsPickedSolvePuzzleDlg, perfect};
    return {kAllObjectsPickedDlg, perfect};
}

} // namespace kel
