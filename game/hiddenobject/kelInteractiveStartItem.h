// The start item of a multi-step task (element "interactivestart"). The area's click rule picks
// it up: it leaves its place and follows the pointer above the scene. A press on its target (a
// rectangle twice the target's size, centred on it) uses it: it fades away, the target appears or
// vanishes, and the area books the use. A press inside its own place keeps it carried; a press
// anywhere else sends it flying back to its place over 0.25 s.
//
// Use states: 0 in place, 2 carried, 3 being used, 4 used, 5 flying back.
#pragma once

#include "kelInteractiveItem.h"

namespace kel {

class kelInteractiveEndItem;

class kelInteractiveStartItem : public kelInteractiveItem {
public:
    static constexpr float kFadeSeconds = 0.1f;
    static constexpr float kFlyBackSeconds = 0.25f;

    kelInteractiveStartItem();

    // The node as a start item when it is one, else null.
    static kelInteractiveStartItem* cast(xuiNode* node);

    // Only while carried: motion moves it, a press of button 1 drops it. Never consumes.
    bool handleEvent(const xuiEvent& event) override;
    // The item's own update, then the use's fade and the flight back.
    void update(float dt) override;

    // "refers" (kept only when it names an end item) and "onactivedisplayon"; read after the
    // whole document, so the target may stand anywhere.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    // The pick-up, instead of the found animation.
    void onFound(kelEyeSpyArea& area) override;
    // A use remembered from before: used at once, its target as the use leaves it.
    void setFinished(bool finished) override;
    // Whether a press at (x, y) lands on the target: within twice the target's size around it.
    bool isOnTarget(int32_t x, int32_t y) const;

    kelInteractiveEndItem* target() const { return target_; }
    void setTarget(kelInteractiveEndItem* target) { target_ = target; }
    kelEyeSpyArea* area() const { return area_; }
    bool taken() const { return taken_; }
    bool carried() const { return useState() == USE_CARRIED; }
    // Where the item stood when it was picked up, relative to its home parent.
    const xuiRect& homeRect() const { return homeRect_; }

private:
    void followPointer(int32_t x, int32_t y);
    void drop(int32_t x, int32_t y);
    void use();
    void flyBack(float dt);
    bool insideHome(int32_t x, int32_t y) const;

    kelInteractiveEndItem* target_ = nullptr;
    kelEyeSpyArea* area_ = nullptr;
    bool taken_ = false;
    xuiRect homeRect_;
    xuiPoint returnStart_;
};

} // namespace kel
