/*
 * Builds a map from each id in kDialogIds to the dialog found in the environment document,
 * centring the panel of each dialog marked centred as it is found. Lookups by string_view use the
 * map's transparent comparator.
 */
#include "kelVantor.h"

#include "app/kelDialogIds.h"
#include "xui/game/kelTypeIds.h"
#include "xui/xuiDocument.h"
#include "xui/xuiNodeSearch.h"

namespace kel {

kelLeaveDialog* kelVantor::dialog(std::string_view id) const
{
    const auto found = dialogs_.find(id);
    return found == dialogs_.end() ? nullptr : found->second;
}

void kelVantor::onEnvironmentLoaded()
{
    // Emptied first, so nothing remains from an earlier environment.
    dialogs_.clear();
    for (std::string_view id : kDialogIds) {
        if (kelLeaveDialog* found = findDialog(std::string(id)))
            dialogs_.emplace(id, found);
    }
}

kelLeaveDialog* kelVantor::findDialog(const std::string& id) const
{
    kelLeaveDialog* found = kelLeaveDialog::cast(findNodeById(environment.document, id, KEL_TYPE_LEAVEDIALOG));
    if (!found || !found->centered())
        return found;
    if (xuiControl* panel = xuiControl::cast(found->getOverlay())) {
        const xuiRect rect = panel->getRect(false);
        const xuiPoint at = centredPanelPosition(rect, found->centringWidth(), found->centringHeight());
        panel->setPosition(at.x, at.y);
    }
    return found;
}

xuiPoint kelVantor::centredPanelPosition(const xuiRect& overlay, int32_t width, int32_t height)
{
    // For a screen 800 wide, width 300, height 200 and an overlay of 100 by 50: x is 800 - 300 +
    // (150 - 50) = 600, and y is 100 - 25 = 75.
    return xuiPoint{kScreenRect.w - width + (width / 2 - overlay.w / 2), height / 2 - overlay.h / 2};
}

} // namespace kel
