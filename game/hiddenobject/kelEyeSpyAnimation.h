// The one-shot animation of the scene's feedback (a find, a miss, a hint, the list's tick, a
// pick-up). The document holds one template of each; the area plays a copy of a template where it
// is needed and throws the copy away once it has finished.
#pragma once

#include "xui/game/kelTypeIds.h"
#include "xui/xuiImage.h"

#include <memory>

namespace kel {

class kelEyeSpyAnimation : public xuiImage {
public:
    // The pace the games play the templates at: the hint slower than the other feedback.
    static constexpr float kHintFrameSeconds = 0.1075f;
    static constexpr float kFeedbackFrameSeconds = 0.0675f;

    kelEyeSpyAnimation();

    // The node as an eye-spy animation when it is one, else null.
    static kelEyeSpyAnimation* cast(xuiNode* node);

    bool isKindOf(int32_t kind) const override;
    // Hides the animation and marks it finished.
    void onAnimationEnd() override;

    // Every image property of this one (picture, frames, timing, alpha, transform, place, id,
    // flags) and its finished flag.
    std::unique_ptr<kelEyeSpyAnimation> clone() const;

    bool finished() const { return finished_; }
    void setFinished(bool finished) { finished_ = finished; }

private:
    bool finished_ = false;
};

} // namespace kel
