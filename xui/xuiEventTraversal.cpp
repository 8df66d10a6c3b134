/*
 * Delivers one event by a depth-first walk in which every visit returns true to go on and false
 * once a handler consumed the event. traverse stores the negation of the root's answer. The offset
 * holds the negated sum of the positions of the containers entered so far. It is saved before each
 * container's children are visited and restored afterwards.
 */
#include "xuiEventTraversal.h"

namespace kel {

void xuiEventTraversal::traverse(xuiNode* root)
{
    if (root == nullptr || event_.type == XUI_EVENT_NONE) {
        return;
    }
    consumed_ = !visitNode(root);
}

bool xuiEventTraversal::visitNode(xuiNode* node)
{
    // A node failing the flag test is skipped with its whole subtree, and the walk goes on to its
    // siblings.
    if (!node->hasFlags(XUI_FLAG_TRAVERSE | XUI_FLAG_EVENTS)) {
        return true;
    }
    // Containers are tested first, so they get the offset handling instead of the plain control
    // path.
    if (xuiContainer* container = xuiContainer::cast(node)) {
        return visitContainer(*container);
    }
    if (node->isKindOf(XUI_TYPE_CONTROL)) {
        return visitControl(static_cast<xuiControl&>(*node));
    }
    if (xuiGroup* group = xuiGroup::cast(node)) {
        return visitGroup(*group);
    }
    return true;
}

bool xuiEventTraversal::visitControl(xuiControl& control)
{
    xuiEvent event = event_;
    if (event.hasPosition()) {
        // An event at screen x 30 inside a container at x 50 reaches the container's children at x
        // -20.
        event.x = xuiRect::saturate(int64_t{event.x} + offset_.x);
        event.y = xuiRect::saturate(int64_t{event.y} + offset_.y);
    }
    return !control.handleEvent(event);
}

bool xuiEventTraversal::visitContainer(xuiContainer& container)
{
    // The container handles the event before its children. If the container consumes it, the
    // children are never visited.
    if (!visitControl(container)) {
        return false;
    }
    const xuiRect r = container.getRect(false);
    offsetStack_.push_back(offset_);
    offset_ = {xuiRect::saturate(int64_t{offset_.x} - r.x), xuiRect::saturate(int64_t{offset_.y} - r.y)};
    const bool goOn = forEachChildReversed(container, [this](xuiNode* child) { return visitNode(child); });
    // The offset is restored whether or not a child consumed the event.
    offset_ = offsetStack_.back();
    offsetStack_.pop_back();
    return goOn;
}

bool xuiEventTraversal::visitGroup(xuiGroup& group)
{
    return forEachChildReversed(group, [this](xuiNode* child) { return visitNode(child); });
}

} // namespace kel
