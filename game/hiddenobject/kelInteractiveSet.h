// A set of multi-step items (element "interactiveset"): it lists start items, each of which the
// player carries to its target. An ordered set ("ismultistep") of two items shows its second item
// only once the first has been used. While the player carries one of its items the set's caption
// blinks between full and half alpha (fade state 7).
//
// It answers its own type id, not the plain set's: every rule that speaks of a plain set leaves
// it out.
#pragma once

#include "kelEyeSpySet.h"

namespace kel {

class kelInteractiveSet : public kelEyeSpySet {
public:
    static constexpr float kPulseSeconds = 0.5f;
    static constexpr float kPulseLow = 0.5f;

    kelInteractiveSet();

    // The node as a multi-step set when it is one, else null.
    static kelInteractiveSet* cast(xuiNode* node);

    // The set's own fades, then the blinking caption.
    void update(float dt) override;
    // For an ordered set of two items: the second item stays hidden until the first is finished.
    void showItems(bool onlyOpen) override;

    // "ismultistep", then the lists as for a plain set, start items only. An unordered set of
    // several items repeats its first caption for every item after the first.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    // True for a negative index, false past the items, else whether that item is found.
    bool isItemFound(int index) const;
    // One of the set's items was picked up: the caption starts blinking (only from state 0).
    void startPulse();
    // A drop failed: the caption stops blinking.
    void stopPulse();
    // The set was completed on an earlier visit and leaves the scene: its items are hidden and
    // their targets left as they would stand after every use.
    void retire();

    bool ordered() const { return ordered_; }
    void setOrdered(bool ordered) { ordered_ = ordered; }
    float pulseFrom() const { return pulseFrom_; }
    float pulseTo() const { return pulseTo_; }

protected:
    int32_t itemKind() const override;

private:
    void pulse();

    bool ordered_ = false;
    float pulseFrom_ = 1.0f;
    float pulseTo_ = 1.0f;
};

} // namespace kel
