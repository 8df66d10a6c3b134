#pragma once

#include <cstdint>

namespace kel {

// Turns the library's millisecond ticks into frame durations: the time since the previous frame,
// never below 0 (a tick count that went backwards) nor above a tenth of a second, so a stall
// never makes animations jump.
class kelFrameClock {
public:
    static constexpr float kLongestFrame = 0.1f;

    float advance(uint32_t nowTicks)
    {
        if (!started_) {
            started_ = true;
            lastTicks_ = nowTicks;
        }
        const int64_t elapsed = static_cast<int64_t>(nowTicks) - static_cast<int64_t>(lastTicks_);
        lastTicks_ = nowTicks;
        const float seconds = static_cast<float>(elapsed) / 1000.0f;
        return seconds < 0.0f ? 0.0f : (seconds > kLongestFrame ? kLongestFrame : seconds);
    }

private:
    bool started_ = false;
    uint32_t lastTicks_ = 0;
};

} // namespace kel
