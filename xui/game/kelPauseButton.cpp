#include "kelPauseButton.h"

#include "kelKinds.h"

#include "xui/xuiCursor.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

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
    if (state() == STATE_DISABLED)
        return false;
    if (cursor)
        cursor->setHardwareCursor("hand");
    return true;
}

void kelPauseButton::onClick()
{
    if (underlay_)
        underlay_->freeze();
    if (overlay_)
        overlay_->show();
    // The pointer is over the overlay now; the button must not stay lit beneath it.
    setState(STATE_NORMAL);
    if (owner_)
        owner_->pause();
}

void kelPauseButton::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    underlay_ = cache.lookup(attributes.getAttribute("underlay"));
    overlay_ = cache.lookup(attributes.getAttribute("overlay"));
}

} // namespace kel
