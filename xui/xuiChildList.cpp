/*
 * Keeps a container's children as an ordered vector of node pointers that the list owns and
 * deletes when it is destroyed. Removals by index hand the pointer back to the caller, while
 * forget drops an entry without touching the node.
 */
#include "xuiChildList.h"

#include "xuiNode.h"

#include <algorithm>
#include <utility>

namespace kel {

xuiChildList::~xuiChildList()
{
    // Taken out first so that a child's destructor sees neither its parent nor a half-emptied list.
    for (xuiNode* node : takeAll()) {
        node->parent_ = nullptr;
        delete node;
    }
}

int xuiChildList::indexOf(const xuiNode* node) const
{
    const auto found = std::find(nodes_.begin(), nodes_.end(), node);
    return found == nodes_.end() ? -1 : static_cast<int>(found - nodes_.begin());
}

void xuiChildList::insert(int index, xuiNode* node)
{
    // A negative index, or one equal to the count, also appends.
    if (inRange(index)) {
        nodes_.insert(nodes_.begin() + index, node);
    } else {
        nodes_.push_back(node);
    }
}

void xuiChildList::replace(int index, xuiNode* node)
{
    if (inRange(index)) {
        // The replaced pointer is neither deleted nor unlinked, so it stays the caller's to
        // handle.
        nodes_[index] = node;
    }
}

xuiNode* xuiChildList::takeAt(int index)
{
    if (!inRange(index)) {
        return nullptr;
    }
    xuiNode* node = nodes_[index];
    nodes_.erase(nodes_.begin() + index);
    return node;
}

std::vector<xuiNode*> xuiChildList::takeAll()
{
    return std::exchange(nodes_, {});
}

void xuiChildList::forget(const xuiNode* node)
{
    // Removes every entry equal to node, not only the first.
    std::erase(nodes_, node);
}

bool xuiChildList::swap(int i, int j)
{
    if (!inRange(i) || !inRange(j)) {
        return false;
    }
    std::swap(nodes_[i], nodes_[j]);
    return true;
}

bool xuiChildList::moveToEnd(int index)
{
    if (!inRange(index)) {
        return false;
    }
    // For [a, b, c, d] and index 1 the result is [a, c, d, b].
    std::rotate(nodes_.begin() + index, nodes_.begin() + index + 1, nodes_.end());
    return true;
}

bool xuiChildList::moveToStart(int index)
{
    if (!inRange(index)) {
        return false;
    }
    // For [a, b, c, d] and index 2 the result is [c, a, b, d].
    std::rotate(nodes_.begin(), nodes_.begin() + index, nodes_.begin() + index + 1);
    return true;
}

} // namespace kel
