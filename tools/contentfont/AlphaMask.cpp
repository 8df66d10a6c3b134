/*
 * Implements the mask operations, each returning a new mask of the same size and reading pixels
 * outside the mask through sample as 0, so effects near the border fade as if the surroundings
 * were empty. The blur is a Gaussian applied as two one-dimensional passes with a normalised
 * kernel whose half-width comes from blurReach. Dilation takes a per-pixel maximum under a
 * disc-shaped weight. Shift, scale and tail removal are single passes over the values.
 */
#include "AlphaMask.h"

#include <algorithm>
#include <cmath>

namespace kel {

namespace {

// Builds 2*reach+1 weights of exp(-i²/2σ²) for i from -reach to reach and divides them by their
// sum, so a flat area keeps its value after blurring; sigma 1 gives reach 3 and seven weights.
std::vector<float> gaussianKernel(float sigma)
{
    const int reach = blurReach(sigma);
    std::vector<float> kernel(static_cast<std::size_t>(reach) * 2 + 1);
    float sum = 0.0f;
    for (int i = -reach; i <= reach; ++i) {
        const float weight = std::exp(-(i * i) / (2.0f * sigma * sigma));
        kernel[static_cast<std::size_t>(i + reach)] = weight;
        sum += weight;
    }
    for (float& weight : kernel)
        weight /= sum;
    return kernel;
}

// One pass of a separable filter along x (horizontal) or y.
AlphaMask convolved(const AlphaMask& mask, const std::vector<float>& kernel, bool horizontal)
{
    // The kernel always has an odd length, so size/2 is its reach: 7 weights give reach 3.
    const int reach = static_cast<int>(kernel.size() / 2);
    AlphaMask result(mask.width(), mask.height());
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            float sum = 0.0f;
            for (int i = -reach; i <= reach; ++i)
                sum += kernel[static_cast<std::size_t>(i + reach)] *
                       (horizontal ? mask.sample(x + i, y) : mask.sample(x, y + i));
            result.at(x, y) = sum;
        }
    }
    return result;
}

} // namespace

int blurReach(float sigma)
{
    // Three standard deviations rounded up, so sigma 1.2 gives ceil(3.6) = 4. Zero or negative
    // sigma reaches nothing.
    return sigma > 0.0f ? static_cast<int>(std::ceil(sigma * 3.0f)) : 0;
}

AlphaMask AlphaMask::dilated(int radius) const
{
    // The disc weight falls from 1 to 0 over the half pixel around distance radius. For radius 2,
    // the pixel at (2,1) is about 2.24 away and gets 2.5 - 2.24 ≈ 0.26, while the corner (2,2) at
    // 2.83 gets 0.
    const int side = radius * 2 + 1;
    AlphaMask reach(side, side);
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            reach.at(dx + radius, dy + radius) =
                std::clamp(radius + 0.5f - std::hypot(float(dx), float(dy)), 0.0f, 1.0f);
    AlphaMask result(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Takes the maximum rather than a sum, so overlapping reach never lifts a pixel above
            // the strongest coverage near it.
            float strongest = 0.0f;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx)
                    strongest = std::max(strongest, reach.at(dx + radius, dy + radius) * sample(x + dx, y + dy));
            result.at(x, y) = strongest;
        }
    }
    return result;
}

AlphaMask AlphaMask::blurred(float sigma) const
{
    if (sigma <= 0.0f)
        return *this;
    const std::vector<float> kernel = gaussianKernel(sigma);
    // Runs the horizontal pass, then the vertical pass over its result. A separable Gaussian costs
    // 2(2·reach+1) samples per pixel instead of (2·reach+1)².
    return convolved(convolved(*this, kernel, true), kernel, false);
}

AlphaMask AlphaMask::shifted(int dx, int dy) const
{
    AlphaMask result(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            result.at(x, y) = sample(x - dx, y - dy);
    return result;
}

AlphaMask AlphaMask::scaled(float factor) const
{
    AlphaMask result = *this;
    for (float& value : result.values_)
        value *= factor;
    return result;
}

AlphaMask AlphaMask::withoutTail(float threshold) const
{
    AlphaMask result = *this;
    for (float& value : result.values_)
        value = std::max(0.0f, (value - threshold) / (1.0f - threshold));
    return result;
}

} // namespace kel
