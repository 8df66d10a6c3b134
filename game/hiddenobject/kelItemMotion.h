// The small geometry and timing the scene's items share while they pulse and fly.
#pragma once

#include "xui/xuiRect.h"

#include <cstdint>

namespace kel {

class xuiImage;

inline float lerp(float from, float to, float t)
{
    return from + t * (to - from);
}

// Draws image at (scaleX, scaleY) of its picture; the transformed picture is rebuilt only when
// the scale changes.
void applyScale(xuiImage& image, float scaleX, float scaleY);

// The rectangle of w x h scaled by (scaleX, scaleY), its centre kept where the centre of
// (x, y, w, h) is.
xuiRect scaledAround(int32_t x, int32_t y, int32_t w, int32_t h, float scaleX, float scaleY);

// Two pulses of a found or collected item: the scale grows from 1 to a peak and shrinks back to
// 1, twice. Each frame moves the scale by a step that itself grows (while growing) or falls
// (while shrinking); at each turn the step is worked out anew so that the way back takes about
// the pulse's duration at one step per stepSeconds.
class kelItemPulse {
public:
    kelItemPulse(float peak, float stepGrowth, float stepSeconds)
        : peak_(peak), stepGrowth_(stepGrowth), stepSeconds_(stepSeconds)
    {
    }

    void start(float firstStep);
    // One frame of pulses duration seconds long; elapsed goes back to 0 when the scale turns at
    // its peak. True once the second pulse is back at 1 (and from then on).
    bool advance(float& elapsed, float duration);

    bool growing() const { return growing_; }
    bool done() const { return pulses_ >= 2; }
    int32_t pulses() const { return pulses_; }
    float scale() const { return scale_; }

private:
    void grow(float& elapsed, float duration);
    void shrink(float duration);

    float peak_;
    float stepGrowth_;
    float stepSeconds_;
    float scale_ = 1.0f;
    float target_ = 1.0f;
    float step_ = 0.0f;
    int32_t pulses_ = 0;
    bool growing_ = true;
};

} // namespace kel
