/*
 * A button that asks its owner to quit when clicked and does nothing without an owner. It shows
 * the hand cursor in every state.
 */
#include "kelQuitButton.h"

#include "kelKinds.h"

#include "xui/xuiCursor.h"

namespace kel {

kelQuitButton::kelQuitButton() : xuiButton(KEL_TYPE_QUITBUTTON)
{
}

kelQuitButton* kelQuitButton::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_QUITBUTTON) ? static_cast<kelQuitButton*>(node) : nullptr;
}

bool kelQuitButton::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL, XUI_TYPE_BUTTON});
}

bool kelQuitButton::applyCursor(xuiCursor* cursor)
{
    if (cursor)
        cursor->setHardwareCursor("hand");
    return true;
}

void kelQuitButton::onClick()
{
    if (owner_)
        owner_->requestQuit();
}

} // namespace kel
