// The screen behind a dialog: while the dialog is up, the current mode's screen neither updates
// nor takes input, and comes back when the dialog goes.
#include "kelApplication.h"

#include "app/kelDialogIds.h"
#include "xui/xuiDialog.h"

namespace kel {

void kelApplication::setScreenControls(int32_t mask, bool enabled)
{
    if (xuiControl* screen = modeScreen(mode)) {
        const int32_t flags = screen->flags();
        screen->setFlags(enabled ? (flags | mask) : (flags & ~mask));
    }
    setHudLive(enabled);
}

void kelApplication::openDialog(std::string_view id, int32_t dimKind, float seconds)
{
    xuiDialog* shown = dialog(id);
    if (!shown)
        return;
    setScreenControls(XUI_FLAGS_LIVE, false);
    showDialog(shown, dimKind, seconds);
}

void kelApplication::closeDialog(std::string_view id, float seconds)
{
    xuiDialog* shown = dialog(id);
    if (!shown)
        return;
    hideDialog(shown, seconds);
    setScreenControls(XUI_FLAGS_LIVE, true);
}

void kelApplication::freezeGame(bool frozen)
{
    // Match three hides its board; the map, the scene and word search will stop theirs here.
    pauseMatchThree(frozen);
}

void kelApplication::hideBonusDialogs()
{
    for (std::string_view id : {kPerfectSearchBonusDlg, kRankUpDlg}) {
        if (dialogOpen(id))
            hideDialog(dialog(id), 0.0f);
    }
}

} // namespace kel
