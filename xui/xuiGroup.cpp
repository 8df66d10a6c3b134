/*
 * Keeps a group's children in one ordered list and keeps each child's parent link in step with
 * that list: inserting sets the parent to this group, removing clears it.
 */
#include "xuiGroup.h"

namespace kel {

xuiGroup::xuiGroup(int32_t typeId) : xuiNode(typeId) {}

xuiGroup* xuiGroup::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(XUI_TYPE_GROUP) ? static_cast<xuiGroup*>(node) : nullptr;
}

bool xuiGroup::addChild(xuiNode* child)
{
    return insertChild(child, childCount());
}

bool xuiGroup::insertChild(xuiNode* child, int index)
{
    // prepareChild decides whether the node is accepted; a refused node is not inserted and gets
    // no parent from this group.
    if (!prepareChild(child)) {
        return false;
    }
    children_.insert(index, child);
    child->setParent(this);
    return true;
}

bool xuiGroup::removeChild(xuiNode* child)
{
    const int index = indexOfChild(child);
    if (index < 0) {
        return false;
    }
    children_.takeAt(index);
    child->setParent(nullptr);
    return true;
}

std::vector<xuiNode*> xuiGroup::removeAllChildren()
{
    std::vector<xuiNode*> removed = children_.takeAll();
    for (xuiNode* child : removed) {
        // The list is emptied before the parent links are cleared, so no child is left pointing at
        // a group that still lists it.
        child->setParent(nullptr);
    }
    return removed;
}

} // namespace kel
