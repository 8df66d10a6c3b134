/*
 * Moves a scene item between its home parent and the area above the scene. leave must come first,
 * because it records the parent and the index that returnHome and putAway use later.
 */
#include "kelItemHome.h"

#include "kelEyeSpyObjects.h"

#include "xui/xuiContainer.h"

namespace kel {

bool kelItemHome::leave(xuiControl& item, xuiContainer& destination)
{
    xuiContainer* parent = xuiContainer::cast(item.parent());
    if (!parent)
        return false;
    parent_ = parent;
    // The index is read before detaching, while the item is still in the list.
    index_ = parent->indexOfChild(&item);
    item.detach();
    destination.addChild(&item);
    return true;
}

void kelItemHome::returnHome(xuiControl& item)
{
    // Does nothing when no home was recorded or the item is already back.
    if (!parent_ || item.parent() == parent_)
        return;
    if (keeper_) {
        // An item handed to the objects container is taken back from it before it is listed again.
        keeper_->release(&item);
        keeper_ = nullptr;
    }
    item.detach();
    parent_->insertChild(&item, index_);
}

void kelItemHome::putAway(xuiControl& item)
{
    // The keeper is found from the home parent, so putAway needs an earlier leave.
    kelEyeSpyObjects* keeper = kelEyeSpyObjects::holding(parent_);
    if (!keeper) {
        returnHome(item);
        return;
    }
    item.detach();
    keeper->adopt(&item);
    // Remembered so that a later returnHome takes the item back from this keeper.
    keeper_ = keeper;
}

} // namespace kel
