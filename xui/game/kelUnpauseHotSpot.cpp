/*
 * A control that ends a pause on a left press inside its stored rectangle. It resumes its layers
 * first, then asks the owner, if set, to resume, and consumes the press.
 */
#include "kelUnpauseHotSpot.h"

#include "kelKinds.h"

#include "xui/xuiEvent.h"

namespace kel {

namespace {

constexpr uint8_t kLeftButton = 1;

} // namespace

kelUnpauseHotSpot::kelUnpauseHotSpot() : xuiControl(KEL_TYPE_UNPAUSEHOTSPOT)
{
}

kelUnpauseHotSpot* kelUnpauseHotSpot::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_UNPAUSEHOTSPOT) ? static_cast<kelUnpauseHotSpot*>(node)
                                                                       : nullptr;
}

bool kelUnpauseHotSpot::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL});
}

bool kelUnpauseHotSpot::handleEvent(const xuiEvent& event)
{
    // Any other event, including releases and other buttons, passes on unconsumed.
    if (event.type != XUI_EVENT_MOUSEBUTTONDOWN || event.button != kLeftButton)
        return false;
    const xuiRect& r = storedRect();
    // The right and bottom edges lie outside the spot.
    if (event.x < r.x || event.x >= r.right() || event.y < r.y || event.y >= r.bottom())
        return false;
    layers_.resume();
    if (owner_)
        owner_->resume();
    return true;
}

void kelUnpauseHotSpot::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    layers_.read(attributes, cache);
}

} // namespace kel
