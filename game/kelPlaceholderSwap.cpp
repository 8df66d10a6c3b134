/*
 * Swaps a level's node with the placeholder that holds its place, and back again, through the
 * parent container; giveBackPlace also retires the node.
 */
#include "kelPlaceholderSwap.h"

#include "xui/xuiContainer.h"
#include "xui/xuiNode.h"

namespace kel {

bool standInFor(xuiNode* placeholder, xuiNode* node)
{
    xuiContainer* parent = placeholder ? xuiContainer::cast(placeholder->parent()) : nullptr;
    if (!parent || !node)
        return false;
    node->detach();
    parent->replaceChild(placeholder, node);
    return true;
}

void giveBackPlace(xuiNode* node, xuiNode* placeholder)
{
    if (!node)
        return;
    if (xuiContainer* parent = xuiContainer::cast(node->parent()); parent && placeholder)
        parent->replaceChild(node, placeholder);
    // The node is retired even when it stood in no container or no placeholder was given, so a
    // node that never took a place is still let go.
    retireNode(node);
}

} // namespace kel
