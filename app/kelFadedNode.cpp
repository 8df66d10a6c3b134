/*
 * Lifts a node into a private document for a fade and restores it afterwards. take records the
 * node's parent, index, flags and rect; putBack reverses them; drawInto renders only the held node
 * into a texture. The destructor calls putBack, so the node goes back to its parent when the
 * holder is destroyed.
 */
#include "kelFadedNode.h"

#include "platform/gfLibrary.h"
#include "xui/xuiContainer.h"
#include "xui/xuiGroup.h"
#include "xui/xuiRenderContext.h"
#include "xui/xuiRenderingTraversal.h"
#include "xui/xuiTexture.h"

#include <algorithm>

namespace kel {

namespace {

// Only containers and groups report an index; any other parent gives -1.
int indexInParent(const xuiNode* node)
{
    if (const xuiContainer* container = xuiContainer::cast(node->parent()))
        return container->indexOfChild(node);
    if (const xuiGroup* group = xuiGroup::cast(node->parent()))
        return group->indexOfChild(node);
    return -1;
}

void insertInto(xuiNode* parent, xuiNode* node, int index)
{
    if (xuiContainer* container = xuiContainer::cast(parent)) {
        // The index is capped at the child count, so if the parent lost children meanwhile the
        // node is appended.
        container->insertChild(node, std::min(index, container->childCount()));
    } else if (xuiGroup* group = xuiGroup::cast(parent)) {
        group->insertChild(node, std::min(index, group->childCount()));
    }
}

} // namespace

kelFadedNode::kelFadedNode() = default;

kelFadedNode::~kelFadedNode()
{
    putBack();
}

void kelFadedNode::take(xuiNode* node)
{
    putBack();
    if (!node)
        return;
    node_ = node;
    parent_ = node->parent();
    index_ = parent_ ? indexInParent(node) : 0;
    savedFlags_ = node->flags();
    xuiControl* control = xuiControl::cast(node);
    if (control) {
        savedRect_ = control->getRect(false);
        // The absolute rect is read before addChild, because the move changes the parent and with
        // it the on-screen position.
        const xuiRect onScreen = control->getRect(true);
        document_.addChild(node);
        control->setRect(onScreen.x, onScreen.y, onScreen.w, onScreen.h, false);
    } else {
        document_.addChild(node);
    }
}

void kelFadedNode::putBack()
{
    if (!node_)
        return;
    xuiNode* node = node_;
    // node_ is cleared first, so a second putBack does nothing.
    node_ = nullptr;
    document_.removeChild(node);
    if (xuiControl* control = xuiControl::cast(node))
        control->setRect(savedRect_.x, savedRect_.y, savedRect_.w, savedRect_.h, false);
    if (parent_)
        insertInto(parent_, node, index_);
    // Flags are restored after reinsertion, undoing whatever the fade changed on the node.
    node->setFlags(savedFlags_);
    parent_ = nullptr;
}

void kelFadedNode::drawInto(xuiTexture& target)
{
    if (!target.handle())
        return;
    // The target is cleared to zero and the previous render target is restored before the
    // traversal draws into the target.
    GfTexture* previous = gfSDLSetRenderTarget(target.handle());
    gfSDLSetClipRect(0, 0, target.width(), target.height());
    gfSDLClearColor(0);
    gfSDLClear();
    gfSDLSetRenderTarget(previous);

    document_.invalidateAll();
    xuiRenderContext context(target);
    xuiRenderingTraversal(context).traverse(&document_);
}

} // namespace kel
