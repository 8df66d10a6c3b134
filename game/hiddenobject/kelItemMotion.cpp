/*
 * Holds the scale helpers and the two-pulse scale animation. start must run before advance. Each
 * advance then either grows the scale toward the peak or shrinks it back to 1, and after two
 * returns to 1 it leaves the scale alone.
 */
#include "kelItemMotion.h"

#include "xui/xuiImage.h"

#include <algorithm>

namespace kel {

void applyScale(xuiImage& image, float scaleX, float scaleY)
{
    // Returns early when the scale is unchanged, so nothing is rebuilt then.
    if (image.scaleX() == scaleX && image.scaleY() == scaleY)
        return;
    image.setScale(scaleX, scaleY);
    // The current angle is applied again after the new scale.
    image.setAngle(image.angle());
}

xuiRect scaledAround(int32_t x, int32_t y, int32_t w, int32_t h, float scaleX, float scaleY)
{
    const int32_t scaledW = static_cast<int32_t>(static_cast<float>(w) * scaleX);
    const int32_t scaledH = static_cast<int32_t>(static_cast<float>(h) * scaleY);
    // For example, w = 100 at a scale of 1.2 gives 120 and a left edge of x - 10, so the centre
    // stays put.
    return {x + (w - scaledW) / 2, y + (h - scaledH) / 2, scaledW, scaledH};
}

void kelItemPulse::start(float firstStep)
{
    scale_ = 1.0f;
    target_ = peak_;
    step_ = firstStep;
    pulses_ = 0;
    growing_ = true;
}

bool kelItemPulse::advance(float& elapsed, float duration)
{
    if (done())
        return true;
    if (growing_)
        grow(elapsed, duration);
    else
        shrink(duration);
    return done();
}

void kelItemPulse::grow(float& elapsed, float duration)
{
    // The scale is capped at the peak, so the last growing step may be shorter.
    scale_ = std::min(scale_ + step_, target_);
    step_ += stepGrowth_;
    if (scale_ < target_)
        return;
    growing_ = false;
    elapsed = 0.0f;
    target_ = 1.0f;
    // For example, at a scale of 1.3 with a duration of 0.3 and stepSeconds of 0.03, there are 10
    // steps, so the step is -0.03.
    step_ = (1.0f - scale_) / (duration / stepSeconds_);
}

void kelItemPulse::shrink(float duration)
{
    scale_ = std::max(scale_ + step_, target_);
    step_ -= stepGrowth_;
    if (scale_ > target_)
        return;
    ++pulses_;
    // After the second return the pulse count is 2 and done() stays true, so advance does nothing
    // more.
    if (pulses_ < 2) {
        growing_ = true;
        target_ = peak_;
        step_ = (peak_ - scale_) / (duration / stepSeconds_);
    }
}

} // namespace kel
