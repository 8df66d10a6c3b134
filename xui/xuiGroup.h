// A node that owns an ordered list of child nodes of any kind. A group has no rectangle and does
// not move its children; it only gathers them (resources, fonts, whole screens).
#pragma once

#include "xuiChildList.h"
#include "xuiNode.h"

#include <vector>

namespace kel {

class xuiGroup : public xuiNode {
public:
    explicit xuiGroup(int32_t typeId = XUI_TYPE_GROUP);

    // The node as a group when it counts as one (documents do), else null.
    static xuiGroup* cast(xuiNode* node);

    // The group takes ownership. A node still in another list leaves it first; null, a retired
    // node, the group itself or one of its ancestors is refused (false).
    bool addChild(xuiNode* child);
    // Before index when it is inside the list, else at the end.
    bool insertChild(xuiNode* child, int index);
    // Only detaches: the caller owns the node afterwards. False when it was not a child.
    bool removeChild(xuiNode* child);
    // Detaches every child; the caller owns the returned nodes.
    std::vector<xuiNode*> removeAllChildren();

    int indexOfChild(const xuiNode* child) const { return children_.indexOf(child); }
    xuiNode* childAt(int index) const { return children_.at(index); }
    int childCount() const { return children_.count(); }
    void swapChildren(int i, int j) { children_.swap(i, j); }
    // Exchanges the child with the first one (a swap, not a shift).
    void sendToBack(const xuiNode* child) { children_.swap(indexOfChild(child), 0); }

private:
    friend class xuiNode;

    xuiChildList children_;
};

} // namespace kel
