// A control that stands for another control (its target) elsewhere in the tree: it answers the
// target's rectangle, and the walks draw, update and feed the target through it. It does not own
// the target.
#pragma once

#include "xuiControl.h"

namespace kel {

class xuiContainer;

class xuiXMLAttributes;
class xuiXMLNodeCache;

class xuiUse : public xuiControl {
public:
    explicit xuiUse(int32_t typeId = XUI_TYPE_USE);

    // The target's rectangle (relative or absolute as asked); all zero without a target.
    xuiRect getRect(bool absolute) override;
    // A container target gets an update walk of its own, any other target update(dt).
    void update(float dt) override;
    // A container target gets an event walk of its own with the event as received, and the use
    // answers false; any other target answers for itself.
    bool handleEvent(const xuiEvent& event) override;
    // Draws the target where it overlaps its own rectangle: a container target with its direct
    // children (deeper descendants are not drawn), any other target by itself.
    void render(xuiRenderContext& context) override;

    xuiControl* target() const { return target_; }
    // Refused (false) when it would make a loop: the use itself, an ancestor of it, or a use
    // whose chain of targets leads back here. Null clears the target.
    bool setTarget(xuiControl* target);
    // "control": the id of the target, read in the second attribute pass so it may name a
    // control defined later; an unknown id, a node that is no control or a loop leaves no target.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    // Marks the use as passed through for its lifetime. A walk that comes back to a use it is
    // already passing through (the use was moved below its own target after the target was set)
    // finds it not entered and stops there instead of recursing without end.
    class Passage {
    public:
        explicit Passage(xuiUse& use) : use_(use), entered_(!use.passing_) { use_.passing_ = true; }
        ~Passage()
        {
            if (entered_) {
                use_.passing_ = false;
            }
        }
        Passage(const Passage&) = delete;
        Passage& operator=(const Passage&) = delete;

        bool entered() const { return entered_; }

    private:
        xuiUse& use_;
        bool entered_;
    };

private:
    void renderContainer(xuiContainer& target, xuiRenderContext& context);

    xuiControl* target_ = nullptr;
    bool passing_ = false;
};

} // namespace kel
