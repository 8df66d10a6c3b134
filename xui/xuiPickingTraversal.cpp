/*
 * Hit-tests a point by visiting each list's children from last to first, so the topmost control
 * that holds the point wins and the walk stops there. pick stores the depth limit, which visitNode
 * checks on every node. A use is resolved to its target before the kind dispatch; containers move
 * the point into their children's coordinates, while groups pass it on unchanged.
 */
#include "xuiPickingTraversal.h"

#include "xuiTraversal.h"
#include "xuiUse.h"

namespace kel {

xuiControl* xuiPickingTraversal::pick(xuiNode* root, int32_t maximumDepth, int32_t x, int32_t y)
{
    maximumDepth_ = maximumDepth;
    return visitNode(root, x, y, -1);
}

xuiControl* xuiPickingTraversal::visitNode(xuiNode* node, int32_t x, int32_t y, int32_t depth)
{
    if (node == nullptr || !node->hasFlags(XUI_FLAG_TRAVERSE | XUI_FLAG_RENDER)) {
        return nullptr;
    }
    // The root sits at depth -1 and its children at 0, so a limit of 1 admits the root and its
    // children but stops grandchildren at depth 1.
    if (maximumDepth_ != -1 && depth >= maximumDepth_) {
        return nullptr;
    }
    if (node->isKindOf(XUI_TYPE_USE)) {
        return visitUse(*node, x, y, depth);
    }
    return visitKind(*node, x, y, depth);
}

xuiControl* xuiPickingTraversal::visitUse(xuiNode& node, int32_t x, int32_t y, int32_t depth)
{
    xuiUse& use = static_cast<xuiUse&>(node);
    // A use met again while passing through it (it sits below its own target) ends there.
    xuiUse::Passage passage(use);
    if (!passage.entered() || use.target() == nullptr) {
        return nullptr;
    }
    return visitKind(*use.target(), x, y, depth);
}

xuiControl* xuiPickingTraversal::visitKind(xuiNode& node, int32_t x, int32_t y, int32_t depth)
{
    // Tested before the control kind, so a node that casts to a container is only searched
    // through, never answered.
    if (xuiContainer* container = xuiContainer::cast(&node)) {
        return visitContainer(*container, x, y, depth);
    }
    if (node.isKindOf(XUI_TYPE_CONTROL)) {
        return visitControl(static_cast<xuiControl&>(node), x, y);
    }
    if (xuiGroup* group = xuiGroup::cast(&node)) {
        return visitGroup(*group, x, y, depth);
    }
    return nullptr;
}

xuiControl* xuiPickingTraversal::visitContainer(xuiContainer& container, int32_t x, int32_t y, int32_t depth)
{
    const xuiRect r = container.getRect(false);
    // Subtracted in 64 bits and saturated: a point at x = 100 in a container at x = 40 becomes 60
    // for the children.
    const int32_t innerX = xuiRect::saturate(int64_t{x} - r.x);
    const int32_t innerY = xuiRect::saturate(int64_t{y} - r.y);
    xuiControl* hit = nullptr;
    forEachChildReversed(container, [&](xuiNode* child) {
        hit = visitNode(child, innerX, innerY, depth + 1);
        return hit == nullptr;
    });
    return hit;
}

xuiControl* xuiPickingTraversal::visitControl(xuiControl& control, int32_t x, int32_t y)
{
    const xuiRect r = control.getRect(false);
    // right() and bottom() are 64-bit, so the edge sums cannot overflow; with r.x = 10 and r.w =
    // 5, x = 14 hits and x = 15 misses.
    const bool inside = x >= r.x && x < r.right() && y >= r.y && y < r.bottom();
    return inside ? &control : nullptr;
}

xuiControl* xuiPickingTraversal::visitGroup(xuiGroup& group, int32_t x, int32_t y, int32_t depth)
{
    xuiControl* hit = nullptr;
    forEachChildReversed(group, [&](xuiNode* child) {
        hit = visitNode(child, x, y, depth + 1);
        return hit == nullptr;
    });
    return hit;
}

xuiControl* pick(xuiNode* root, int32_t maximumDepth, int32_t x, int32_t y)
{
    return xuiPickingTraversal().pick(root, maximumDepth, x, y);
}

} // namespace kel
