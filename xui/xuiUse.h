// A control that stands for another control (its target) elsewhere in the tree: it answers the
// target's rectangle, and the walks draw, update and feed the target through it. It does not own
// the target.
#pragma once

#include "xuiControl.h"

namespace kel {

class xuiUse : public xuiControl {
public:
    explicit xuiUse(int32_t typeId = XUI_TYPE_USE);

    // The target's rectangle (relative or absolute as asked); all zero without a target.
    xuiRect getRect(bool absolute) override;

    xuiControl* target() const { return target_; }
    // Refused (false) when it would make a loop: the use itself, an ancestor of it, or a use
    // whose chain of targets leads back here. Null clears the target.
    bool setTarget(xuiControl* target);

private:
    xuiControl* target_ = nullptr;
};

} // namespace kel
