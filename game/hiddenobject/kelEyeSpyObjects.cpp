/*
 * Keeps ownership of scene items that have left the tree. adopt stores an unparented node in a
 * list of owning pointers, and release hands it back without destroying it. Whatever is still kept
 * is destroyed with the container. holding walks up the parents to find the container above a
 * node.
 */
#include "kelEyeSpyObjects.h"

#include "xui/game/kelKinds.h"

#include <algorithm>

namespace kel {

kelEyeSpyObjects::kelEyeSpyObjects() : xuiContainer(KEL_TYPE_EYESPYOBJECTS)
{
}

kelEyeSpyObjects::~kelEyeSpyObjects() = default;

kelEyeSpyObjects* kelEyeSpyObjects::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_EYESPYOBJECTS) ? static_cast<kelEyeSpyObjects*>(node) : nullptr;
}

kelEyeSpyObjects* kelEyeSpyObjects::holding(xuiNode* node)
{
    for (; node != nullptr; node = node->parent()) {
        if (kelEyeSpyObjects* objects = cast(node))
            return objects;
    }
    return nullptr;
}

bool kelEyeSpyObjects::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL, XUI_TYPE_CONTAINER});
}

void kelEyeSpyObjects::adopt(xuiNode* item)
{
    // Null, still-parented, retired and already kept nodes are skipped, so an item is never kept
    // twice or while the tree owns it.
    if (item == nullptr || item->parent() != nullptr || item->isRetired() || keeps(item))
        return;
    kept_.emplace_back(item);
}

bool kelEyeSpyObjects::release(xuiNode* item)
{
    const auto found = std::find_if(kept_.begin(), kept_.end(), [item](const auto& kept) { return kept.get() == item; });
    if (found == kept_.end())
        return false;
    // Ownership is given up before erasing, so erasing the entry does not destroy the item.
    found->release();
    kept_.erase(found);
    return true;
}

bool kelEyeSpyObjects::keeps(const xuiNode* item) const
{
    return std::any_of(kept_.begin(), kept_.end(), [item](const auto& kept) { return kept.get() == item; });
}

std::vector<xuiNode*> kelEyeSpyObjects::keptItems() const
{
    std::vector<xuiNode*> items;
    for (const auto& kept : kept_)
        items.push_back(kept.get());
    return items;
}

} // namespace kel
