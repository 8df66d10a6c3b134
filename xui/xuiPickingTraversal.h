// Finds the control under a point: the topmost control (last in its list) whose rectangle holds
// the point, searching through containers (never the answer themselves) and groups, and through a
// use to its target. Only nodes with "traverse" and "render" can be hit. A maximum depth limits how
// far below the root the search goes: 1 finds only the root's direct children, -1 is unlimited.
#pragma once

#include <cstdint>

namespace kel {

class xuiContainer;
class xuiControl;
class xuiGroup;
class xuiNode;

class xuiPickingTraversal {
public:
    virtual ~xuiPickingTraversal() = default;

    // x and y in the coordinate space of root (its parent container's); null when nothing is hit.
    xuiControl* pick(xuiNode* root, int32_t maximumDepth, int32_t x, int32_t y);

protected:
    virtual xuiControl* visitContainer(xuiContainer& container, int32_t x, int32_t y, int32_t depth);
    virtual xuiControl* visitControl(xuiControl& control, int32_t x, int32_t y);
    virtual xuiControl* visitGroup(xuiGroup& group, int32_t x, int32_t y, int32_t depth);
    virtual xuiControl* visitNode(xuiNode* node, int32_t x, int32_t y, int32_t depth);

    int32_t maximumDepth() const { return maximumDepth_; }

private:
    // A use's target, visited as if it stood in the use's place.
    xuiControl* visitUse(xuiNode& use, int32_t x, int32_t y, int32_t depth);
    xuiControl* visitKind(xuiNode& node, int32_t x, int32_t y, int32_t depth);

    int32_t maximumDepth_ = -1;
};

// The control under (x, y), as xuiPickingTraversal finds it.
xuiControl* pick(xuiNode* root, int32_t maximumDepth, int32_t x, int32_t y);

} // namespace kel
