// A grey mask of coverage values 0..1 and the operations the glyph effects are made of. The
// operations keep the mask's size: the caller leaves room around the glyph for what they add.
#pragma once

#include <cstddef>
#include <vector>

namespace kel {

class AlphaMask {
public:
    AlphaMask() = default;
    AlphaMask(int width, int height) : width_(width), height_(height), values_(index(width, height), 0.0f) {}

    int width() const { return width_; }
    int height() const { return height_; }
    float at(int x, int y) const { return values_[index(x, y)]; }
    float& at(int x, int y) { return values_[index(x, y)]; }
    // 0 outside the mask.
    float sample(int x, int y) const
    {
        return x < 0 || y < 0 || x >= width_ || y >= height_ ? 0.0f : at(x, y);
    }

    // Grows the shape by radius pixels with an anti-aliased edge: each pixel takes the strongest
    // coverage within reach, faded over the last half pixel.
    AlphaMask dilated(int radius) const;
    // A Gaussian blur of standard deviation sigma.
    AlphaMask blurred(float sigma) const;
    AlphaMask shifted(int dx, int dy) const;
    AlphaMask scaled(float factor) const;
    // Values at or below threshold become 0 and the rest are stretched back over 0..1, so the
    // faint tail goes without leaving a step.
    AlphaMask withoutTail(float threshold) const;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<float> values_;
};

// How far a blur of standard deviation sigma reaches, in whole pixels.
int blurReach(float sigma);

} // namespace kel
