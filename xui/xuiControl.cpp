/*
 * Implements control rectangles and the repaint bookkeeping tied to them. Every rectangle change
 * invalidates the old area, stores the new one, optionally tells the parent container and then the
 * control, and invalidates again. Invalidation is clipped to the control's own rectangle and moved
 * to screen space by adding up the positions of container ancestors only. It is then handed to the
 * document found at the root of the tree, and is dropped when the root is not a document.
 */
#include "xuiControl.h"

#include "xuiContainer.h"
#include "xuiDocument.h"

namespace kel {

xuiControl::xuiControl(int32_t typeId) : xuiNode(typeId) {}

xuiControl* xuiControl::cast(xuiNode* node)
{
    const bool control = node != nullptr && (node->isKindOf(XUI_TYPE_CONTROL) || node->isKindOf(XUI_TYPE_CONTAINER));
    return control ? static_cast<xuiControl*>(node) : nullptr;
}

void xuiControl::onFlagsChanged(int32_t)
{
    invalidate();
}

xuiRect xuiControl::getRect(bool absolute)
{
    if (!absolute) {
        return rect_;
    }
    const xuiPoint origin = parentOrigin();
    // Cached so that lastAbsoluteRect can return it later without walking the ancestors again.
    absoluteRect_ = rect_.translated(origin.x, origin.y);
    return absoluteRect_;
}

void xuiControl::setRect(int32_t x, int32_t y, int32_t w, int32_t h, bool notify)
{
    changeRect({x, y, w, h}, notify);
}

void xuiControl::update(float) {}

void xuiControl::render(xuiRenderContext&) {}

bool xuiControl::handleEvent(const xuiEvent&)
{
    return false;
}

void xuiControl::onRectChanged(int32_t, int32_t, int32_t, int32_t) {}

void xuiControl::setPosition(int32_t x, int32_t y)
{
    changeRect({x, y, rect_.w, rect_.h}, true);
}

void xuiControl::setSize(int32_t w, int32_t h)
{
    changeRect({rect_.x, rect_.y, w, h}, true);
}

void xuiControl::changeRect(const xuiRect& r, bool notify)
{
    // The first call marks the old area because rect_ still holds it, and the second marks the new
    // one. Moving from (0,0,10,10) to (20,0,10,10) therefore dirties both squares.
    invalidate();
    rect_ = r;
    if (notify) {
        notifyRectChanged();
    }
    invalidate();
}

void xuiControl::notifyRectChanged()
{
    // Copied first: the parent's hook may move this control again.
    const xuiRect r = rect_;
    if (xuiContainer* container = xuiContainer::cast(parent())) {
        container->onChildRectChanged(this, r.x, r.y, r.w, r.h);
    }
    onRectChanged(r.x, r.y, r.w, r.h);
}

xuiPoint xuiControl::parentOrigin()
{
    // The sums are kept in 64 bits and saturated at the end, so deep nesting near the 32-bit
    // limits clamps instead of wrapping.
    int64_t x = 0;
    int64_t y = 0;
    for (xuiNode* ancestor = parent(); ancestor != nullptr; ancestor = ancestor->parent()) {
        if (xuiContainer* container = xuiContainer::cast(ancestor)) {
            // A container's getRect runs its auto-layout first, so the offsets are laid-out
            // positions.
            const xuiRect r = container->getRect(false);
            x += r.x;
            y += r.y;
        }
    }
    return {xuiRect::saturate(x), xuiRect::saturate(y)};
}

void xuiControl::invalidate()
{
    invalidateRect(rect_);
}

void xuiControl::invalidateRect(const xuiRect& r)
{
    if (!tracksChanges_) {
        return;
    }
    // r and rect_ are both in parent-container coordinates. An area that is empty after the
    // intersection, or a control that does not track changes, marks nothing.
    const xuiRect area = r.intersect(rect_);
    if (area.isEmpty()) {
        return;
    }
    if (xuiDocument* document = findDocument()) {
        const xuiPoint origin = parentOrigin();
        document->invalidate(area.translated(origin.x, origin.y));
    }
}

xuiDocument* xuiControl::findDocument()
{
    xuiNode* top = this;
    // The walk reaches the root whatever its type, and the cast yields null when the root is not a
    // document.
    while (top->parent() != nullptr) {
        top = top->parent();
    }
    return xuiDocument::cast(top);
}

void xuiControl::addPaintRects(const xuiRectList& list)
{
    // Through getRect: a use paints where its target lies, not at its own unused rectangle.
    const xuiRect bounds = getRect(false);
    for (const xuiRect& r : list) {
        paintRects_.add(r.intersect(bounds));
    }
}

} // namespace kel
