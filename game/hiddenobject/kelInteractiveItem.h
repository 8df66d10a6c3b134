// The items of a multi-step task: the start item (kelInteractiveStartItem.h), which the player
// carries to its target, and the end item (element "interactiveend"), the target: a plain
// picture of the scene that appears (or vanishes) when a start item is used on it. No set lists
// an end item and it takes no clicks. kelInteractiveItem is their common base; no element makes
// one.
#pragma once

#include "kelEyeSpyImage.h"

namespace kel {

class kelInteractiveItem : public kelEyeSpyImage {
public:
    // Where a start item is: in place, carried, being used, used, flying back (1 is not used).
    enum UseState : int32_t { USE_IN_PLACE = 0, USE_CARRIED = 2, USE_USING = 3, USE_USED = 4, USE_FLYING_BACK = 5 };

    kelInteractiveItem();

    // The node as a multi-step item (start or end) when it is one, else null.
    static kelInteractiveItem* cast(xuiNode* node);

    // "onactivedisplayon": whether a use shows this item (true) or hides it (false); read after
    // the whole document.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    bool showOnUse() const { return showOnUse_; }
    void setShowOnUse(bool show) { showOnUse_ = show; }
    int32_t useState() const { return useState_; }

protected:
    explicit kelInteractiveItem(int32_t typeId);

    void setUseState(int32_t state) { useState_ = state; }

private:
    bool showOnUse_ = true;
    int32_t useState_ = USE_IN_PLACE;
};

class kelInteractiveEndItem : public kelInteractiveItem {
public:
    kelInteractiveEndItem();

    // The node as an end item when it is one, else null.
    static kelInteractiveEndItem* cast(xuiNode* node);

    // A start item was used on it: it fades in, or is hidden, as its "onactivedisplayon" says.
    void onUsed();
};

} // namespace kel
