/*
 * Implements the parent links, the kind test and deferred destruction. Child lists live in
 * containers and groups; childListOf finds a parent's list through the kind casts, and detach and
 * the destructor use it to keep list and link in step. Retired nodes wait in a static list until
 * releaseRetiredNodes deletes them.
 */
#include "xuiNode.h"

#include "xuiContainer.h"
#include "xuiGroup.h"

#include <utility>
#include <vector>

namespace kel {

namespace {

std::vector<xuiNode*>& retiredNodes()
{
    static std::vector<xuiNode*> nodes;
    return nodes;
}

} // namespace

xuiChildList* xuiNode::childListOf(xuiNode* parent)
{
    if (xuiContainer* container = xuiContainer::cast(parent)) {
        return &container->children_;
    }
    if (xuiGroup* group = xuiGroup::cast(parent)) {
        return &group->children_;
    }
    return nullptr;
}

xuiNode::xuiNode(int32_t typeId) : typeId_(typeId) {}

xuiNode::~xuiNode()
{
    if (parent_ == nullptr) {
        return;
    }
    if (xuiChildList* siblings = childListOf(parent_)) {
        siblings->forget(this);
    }
}

bool xuiNode::isKindOf(int32_t typeId) const
{
    switch (typeId) {
    // Asking for the dialog kind is always false, so dialogs are found through the container kind,
    // and never through the control kind.
    case 0:
    case XUI_TYPE_DIALOG:
        return false;
    case XUI_TYPE_CONTROL:
        return (typeId_ >= XUI_TYPE_CONTROL && typeId_ <= XUI_TYPE_CURSOR) && typeId_ != XUI_TYPE_DIALOG;
    case XUI_TYPE_CONTAINER:
        return typeId_ == XUI_TYPE_CONTAINER || typeId_ == XUI_TYPE_DIALOG;
    case XUI_TYPE_GROUP:
        return typeId_ == XUI_TYPE_GROUP || typeId_ == XUI_TYPE_DOCUMENT;
    case XUI_TYPE_RESOURCE:
        return typeId_ >= XUI_TYPE_RESOURCE && typeId_ <= XUI_TYPE_TEXTURE;
    default:
        return typeId_ == typeId;
    }
}

void xuiNode::onParentChanged(xuiNode*) {}

void xuiNode::onFlagsChanged(int32_t) {}

void xuiNode::setParent(xuiNode* parent)
{
    parent_ = parent;
    onParentChanged(parent);
}

void xuiNode::setFlags(int32_t flags)
{
    flags_ = flags;
    onFlagsChanged(flags);
}

void xuiNode::detach()
{
    xuiNode* parent = parent_;
    if (parent == nullptr) {
        return;
    }
    if (xuiContainer* container = xuiContainer::cast(parent)) {
        container->removeChild(this);
    } else if (xuiGroup* group = xuiGroup::cast(parent)) {
        group->removeChild(this);
    }
    // A parent link without a list entry (or a parent of no list kind) is cleared all the same.
    if (parent_ == parent) {
        setParent(nullptr);
    }
}

bool xuiNode::isSelfOrAncestor(const xuiNode* node) const
{
    // Follows parent links up to the root; prepareChild relies on this to turn down links that
    // would form a cycle.
    for (const xuiNode* n = this; n != nullptr; n = n->parent_) {
        if (n == node) {
            return true;
        }
    }
    return false;
}

bool xuiNode::prepareChild(xuiNode* child)
{
    if (child == nullptr || child->retired_ || isSelfOrAncestor(child)) {
        return false;
    }
    // Only a real entry in the old parent's list leads to a detach; a bare parent link is left as
    // it is here.
    xuiChildList* siblings = childListOf(child->parent_);
    if (siblings != nullptr && siblings->indexOf(child) >= 0) {
        child->detach();
    }
    return true;
}

void retireNode(xuiNode* node)
{
    if (node == nullptr || node->retired_) {
        return;
    }
    // Detaching first takes the node out of its parent's list at once, so it is out of the tree
    // even before it is deleted.
    node->detach();
    // The flag makes a second retire do nothing and keeps prepareChild from listing the node
    // again.
    node->retired_ = true;
    retiredNodes().push_back(node);
}

std::size_t releaseRetiredNodes()
{
    std::size_t released = 0;
    // A destructor may retire further nodes; they are released in the same call.
    while (!retiredNodes().empty()) {
        // Swapping the list out before deleting lets destructors call retireNode without changing
        // the vector being iterated.
        std::vector<xuiNode*> batch = std::exchange(retiredNodes(), {});
        for (xuiNode* node : batch) {
            delete node;
            ++released;
        }
    }
    return released;
}

std::size_t retiredNodeCount()
{
    // Zero right after releaseRetiredNodes returns.
    return retiredNodes().size();
}

} // namespace kel
