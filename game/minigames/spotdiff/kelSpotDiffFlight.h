// The flight of a found difference: straight up, ever faster, out over the top of the screen.
// With y0 its starting y and h its height, the distance to cover is D = y0 + h; after t seconds
// the object has risen 15 D t + D t^2 / 4, so it leaves the picture in a few frames.
#pragma once

#include <cstdint>

namespace kel {

class kelSpotDiffFlight {
public:
    static constexpr float kSpeedFactor = 15.0f;
    static constexpr float kAccelerationFactor = 0.5f;

    kelSpotDiffFlight() = default;
    kelSpotDiffFlight(int32_t startY, int32_t height)
        : startY_(static_cast<float>(startY)),
          speed_(-kSpeedFactor * static_cast<float>(startY + height)),
          acceleration_(-kAccelerationFactor * static_cast<float>(startY + height))
    {
    }

    // The object's y after t seconds of flight.
    float yAt(float t) const { return startY_ + speed_ * t + 0.5f * acceleration_ * t * t; }

private:
    float startY_ = 0.0f;
    float speed_ = 0.0f;
    float acceleration_ = 0.0f;
};

} // namespace kel
