// A tile of match two turning over: which side it shows and which side it is turning to. A turn
// names the side it ends on, so that turning a tile face down always ends face down, whatever
// the tile was doing when asked; a turn asked for the side a tile already rests on ends at once.
#pragma once

#include <algorithm>

namespace kel {

class kelMatchTwoTurn {
public:
    static constexpr float kSeconds = 0.2f;

    // Starts turning towards faceUp, or carries on if already turning that way.
    void turnTo(bool faceUp)
    {
        if (turning_ && target_ == faceUp)
            return;
        target_ = faceUp;
        turning_ = faceUp != faceUp_;
        elapsed_ = 0.0f;
    }
    // Advances by dt seconds; true when the turn ended in this step.
    bool advance(float dt)
    {
        if (!turning_)
            return false;
        elapsed_ += std::max(dt, 0.0f);
        if (elapsed_ < kSeconds)
            return false;
        finish();
        return true;
    }
    // Ends a running turn at once on its side.
    void finish()
    {
        faceUp_ = target_;
        turning_ = false;
        elapsed_ = 0.0f;
    }
    // Face down and still.
    void reset() { *this = kelMatchTwoTurn{}; }

    bool faceUp() const { return faceUp_; }
    bool turning() const { return turning_; }
    bool target() const { return target_; }
    // 0 at the start of a turn, 1 at its end; 0 when still.
    float progress() const { return turning_ ? std::clamp(elapsed_ / kSeconds, 0.0f, 1.0f) : 0.0f; }
    // The side drawn now: the old side for the first half of a turn, the new one for the second.
    bool showsFace() const { return turning_ && progress() >= 0.5f ? target_ : faceUp_; }

private:
    bool faceUp_ = false;
    bool target_ = false;
    bool turning_ = false;
    float elapsed_ = 0.0f;
};

} // namespace kel
