// Where a scene item stands in the scene while it is away: its parent and its place among the
// parent's children. Found items, picked-up multi-step items and collected special items leave
// the scene for the area above it, so that they are drawn over the scene and not clipped by it;
// some come back (a multi-step item dropped in the wrong place, an item put back unfound).
//
// The place is only a wish: other children may have left the parent meanwhile, so an item comes
// back at its old index when that is still inside the list and at the end otherwise.
#pragma once

#include <cstdint>

namespace kel {

class kelEyeSpyObjects;
class xuiContainer;
class xuiControl;

class kelItemHome {
public:
    // Remembers where item stands and moves it to the end of destination's children. False, and
    // nothing moves, when item's parent is no container.
    bool leave(xuiControl& item, xuiContainer& destination);
    // Lists item in its home parent again, at its old place as far as the list allows. Nothing
    // without a home parent.
    void returnHome(xuiControl& item);
    // Takes item out of the tree for good (it stays hidden): the scene's objects container keeps
    // it. Where no objects container holds the home parent, item goes back home instead, so that
    // it is never left without an owner.
    void putAway(xuiControl& item);

    xuiContainer* parent() const { return parent_; }
    // -1 when the item was not in its parent's list.
    int index() const { return index_; }

private:
    xuiContainer* parent_ = nullptr;
    int index_ = -1;
    kelEyeSpyObjects* keeper_ = nullptr;
};

} // namespace kel
