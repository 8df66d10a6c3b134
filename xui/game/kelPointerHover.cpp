/*
 * Sets each button's look from where the pointer is right now. The pointer is read once per call,
 * so every button is judged against the same point.
 */
#include "kelPointerHover.h"

#include "platform/gfLibrary.h"
#include "xui/xuiButton.h"
#include "xui/xuiContainer.h"
#include "xui/xuiNodeSearch.h"

namespace kel {

namespace {

struct Pointer {
    int x = 0;
    int y = 0;
};

Pointer pointerNow()
{
    Pointer pointer;
    gfSDLGetMouseState(&pointer.x, &pointer.y);
    return pointer;
}

void hover(xuiButton& button, const xuiRect& r, const Pointer& pointer)
{
    if (button.state() == xuiButton::STATE_DISABLED)
        return;
    // Edges count: with r.x of 10 and r.w of 20, pointer x values of 10 and 30 are both inside.
    // The sums are taken in 64 bits so they cannot overflow.
    const bool inside = pointer.x >= r.x && int64_t{pointer.x} <= int64_t{r.x} + r.w && pointer.y >= r.y &&
                        int64_t{pointer.y} <= int64_t{r.y} + r.h;
    button.setState(inside ? xuiButton::STATE_HOVER : xuiButton::STATE_NORMAL);
}

} // namespace

void hoverPanelButtons(xuiContainer& panel)
{
    const Pointer pointer = pointerNow();
    const xuiRect& origin = panel.storedRect();
    for (int i = 0; i < panel.childCount(); ++i) {
        if (xuiButton* button = xuiButton::cast(panel.childAt(i)))
            hover(*button, button->storedRect().translated(origin.x, origin.y), pointer);
    }
}

void hoverButtonsBelow(xuiContainer& root)
{
    const Pointer pointer = pointerNow();
    for (xuiNode* node : findAllNodes(&root, XUI_TYPE_BUTTON)) {
        xuiButton* button = xuiButton::cast(node);
        hover(*button, button->getRect(true), pointer);
    }
}

} // namespace kel
