/*
 * A button that, when clicked, freezes its underlay, shows its overlay, drops its own lit look and
 * then asks its owner, if one is set, to pause. The two layers come from its attributes or from
 * the setters.
 */
#include "kelPauseButton.h"

#include "kelKinds.h"

#include "xui/xuiCursor.h"

namespace kel {

kelPauseButton::kelPauseButton() : xuiButton(KEL_TYPE_PAUSEBUTTON)
{
}

kelPauseButton* kelPauseButton::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_PAUSEBUTTON) ? static_cast<kelPauseButton*>(node) : nullptr;
}

bool kelPauseButton::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL, XUI_TYPE_BUTTON});
}

bool kelPauseButton::applyCursor(xuiCursor* cursor)
{
    // A disabled button reports no cursor of its own, so the hand is never shown over it.
    if (state() == STATE_DISABLED)
        return false;
    if (cursor)
        cursor->setHardwareCursor("hand");
    return true;
}

void kelPauseButton::onClick()
{
    layers_.pause();
    // The pointer is over the overlay now; the button must not stay lit beneath it.
    setState(STATE_NORMAL);
    if (owner_)
        owner_->pause();
}

void kelPauseButton::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    layers_.read(attributes, cache);
}

} // namespace kel
