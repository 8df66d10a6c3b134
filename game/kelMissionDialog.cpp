/*
 * Closes a mission start or end panel on a left click. A press inside the stored rect sets the
 * live flag on the underlay, hides the overlay and calls the host's continue handler. Each of
 * these steps is skipped when its node or the host is not set.
 */
#include "kelMissionDialog.h"

#include "kelGameHost.h"

#include "xui/game/kelKinds.h"
#include "xui/xuiEvent.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

namespace kel {

namespace {

constexpr uint8_t kLeftButton = 1;

} // namespace

kelMissionDialog::kelMissionDialog() : xuiControl(KEL_TYPE_MISSIONDIALOG)
{
}

kelMissionDialog* kelMissionDialog::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_MISSIONDIALOG) ? static_cast<kelMissionDialog*>(node) : nullptr;
}

bool kelMissionDialog::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL});
}

bool kelMissionDialog::handleEvent(const xuiEvent& event)
{
    // Any other event type or button, and a press outside the rect, answers false so the event
    // passes on.
    if (event.type != XUI_EVENT_MOUSEBUTTONDOWN || event.button != kLeftButton || !storedRect().containsPoint(event.x, event.y))
        return false;
    // ORs the flag in, so the underlay keeps its other flags.
    if (underlay_)
        underlay_->setFlags(underlay_->flags() | XUI_FLAGS_LIVE);
    if (overlay_)
        overlay_->hide();
    if (host_)
        host_->onMissionDialogContinue();
    return true;
}

void kelMissionDialog::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    underlay_ = cache.lookup(attributes.getAttribute("underlay"));
    overlay_ = cache.lookup(attributes.getAttribute("overlay"));
}

} // namespace kel
