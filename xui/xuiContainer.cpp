#include "xuiContainer.h"

#include <algorithm>

namespace kel {

xuiContainer::xuiContainer(int32_t typeId) : xuiControl(typeId) {}

xuiContainer* xuiContainer::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(XUI_TYPE_CONTAINER) ? static_cast<xuiContainer*>(node) : nullptr;
}

xuiRect xuiContainer::getRect(bool absolute)
{
    runLayout();
    return xuiControl::getRect(absolute);
}

void xuiContainer::setRect(int32_t x, int32_t y, int32_t w, int32_t h, bool notify)
{
    const bool moved = x != storedRect().x || y != storedRect().y;
    storeRect({x, y, w, h});
    if (notify) {
        notifyRectChanged();
    }
    if (moved) {
        invalidate();
    }
}

void xuiContainer::onChildRectChanged(xuiControl*, int32_t, int32_t, int32_t, int32_t)
{
    markLayoutDirty();
}

void xuiContainer::renderOverlay(xuiRenderContext&) {}

void xuiContainer::onChildInserted(xuiNode*, int) {}

void xuiContainer::onChildAdded(xuiNode*) {}

void xuiContainer::onChildRemoved(xuiNode*) {}

void xuiContainer::onChildrenCleared() {}

bool xuiContainer::addChild(xuiNode* child)
{
    if (!prepareChild(child)) {
        return false;
    }
    children_.append(child);
    child->setParent(this);
    markLayoutDirty();
    onChildAdded(child);
    return true;
}

bool xuiContainer::insertChild(xuiNode* child, int index)
{
    if (!prepareChild(child)) {
        return false;
    }
    children_.insert(index, child);
    child->setParent(this);
    markLayoutDirty();
    onChildInserted(child, index);
    return true;
}

void xuiContainer::removeChild(xuiNode* child)
{
    if (xuiNode* removed = detachAt(indexOfChild(child))) {
        onChildRemoved(removed);
    }
}

xuiNode* xuiContainer::removeChildAt(int index)
{
    return detachAt(index);
}

// Invalidated while still linked, so the child's area is found on the screen.
xuiNode* xuiContainer::detachAt(int index)
{
    xuiNode* child = childAt(index);
    if (child == nullptr) {
        return nullptr;
    }
    if (xuiControl* control = xuiControl::cast(child)) {
        control->invalidate();
    }
    // Looked up again: invalidation may have run layout hooks that reorder the list.
    children_.takeAt(indexOfChild(child));
    child->setParent(nullptr);
    markLayoutDirty();
    return child;
}

std::vector<xuiNode*> xuiContainer::removeAllChildren()
{
    std::vector<xuiNode*> removed;
    for (int i = 0; xuiNode* child = childAt(i); ++i) {
        if (xuiControl* control = xuiControl::cast(child)) {
            control->invalidate();
        }
        removed.push_back(child);
    }
    for (xuiNode* child : removed) {
        children_.forget(child);
        child->setParent(nullptr);
    }
    markLayoutDirty();
    onChildrenCleared();
    return removed;
}

void xuiContainer::replaceChild(xuiNode* oldChild, xuiNode* newChild)
{
    if (indexOfChild(oldChild) < 0 || newChild == oldChild || !prepareChild(newChild)) {
        return;
    }
    if (xuiControl* control = xuiControl::cast(oldChild)) {
        control->invalidate();
    }
    // Looked up after newChild left its old list, which may have been this one.
    children_.replace(indexOfChild(oldChild), newChild);
    oldChild->setParent(nullptr);
    onChildRemoved(oldChild);
    newChild->setParent(this);
    markLayoutDirty();
    onChildAdded(newChild);
}

void xuiContainer::setAutoLayout(int index, int32_t value)
{
    if (index >= AUTO_X && index <= AUTO_H) {
        autoLayout_[index] = value;
    }
}

int32_t xuiContainer::autoLayout(int index) const
{
    return index >= AUTO_X && index <= AUTO_H ? autoLayout_[index] : 0;
}

bool xuiContainer::anyAutoLayout() const
{
    return std::any_of(std::begin(autoLayout_), std::end(autoLayout_), [](int32_t s) { return s == 1; });
}

// Also on changes of the child list: a bounding box that ignored an added or removed child would
// stay stale until some child happened to move. And upwards through auto-sized ancestors: their
// size follows this one's, and they would otherwise answer from a layout made before the change.
void xuiContainer::markLayoutDirty()
{
    for (xuiContainer* c = this; c != nullptr && c->anyAutoLayout(); c = xuiContainer::cast(c->parent())) {
        c->layoutDirty_ = true;
    }
}

void xuiContainer::runLayout()
{
    if (!layoutDirty_ || !anyAutoLayout()) {
        return;
    }
    // Only the far edges count: the container grows from its own origin to cover its children.
    int64_t right = 0;
    int64_t bottom = 0;
    bool any = false;
    for (int i = 0; xuiNode* child = childAt(i); ++i) {
        xuiControl* control = xuiControl::cast(child);
        const xuiRect r = control != nullptr ? control->getRect(false) : xuiRect{};
        if (r.isEmpty()) {
            continue;
        }
        right = any ? std::max(right, r.right()) : r.right();
        bottom = any ? std::max(bottom, r.bottom()) : r.bottom();
        any = true;
    }
    // Cleared after the children answered: a nested container's own layout reports its new
    // rectangle here and would otherwise mark this one dirty again at once.
    layoutDirty_ = false;
    const xuiRect now = storedRect();
    setRect(autoLayout_[AUTO_X] == 1 ? 0 : now.x, autoLayout_[AUTO_Y] == 1 ? 0 : now.y,
            autoLayout_[AUTO_W] == 1 ? xuiRect::saturate(right) : now.w,
            autoLayout_[AUTO_H] == 1 ? xuiRect::saturate(bottom) : now.h, true);
}

} // namespace kel
