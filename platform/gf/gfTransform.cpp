// Rotation and scaling into new textures. Quarter turns move pixels exactly; everything else
// samples bilinearly in fixed point, weighting colours by alpha so that transparent neighbours
// do not darken the edges.
#include "platform/gf/gfRaster.h"

#include "platform/gf/gfPixel.h"
#include "platform/gf/gfTextureRecord.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kel::gf {

namespace {

// Angles this close to a multiple of 90 degrees count as one: the difference moves no pixel
// by a visible amount even at the largest texture size.
constexpr double kQuarterTurnTolerance = 1e-4;
constexpr int32_t kFractionBits = 16;
constexpr int32_t kOne = 1 << kFractionBits;

GfTexture* createLike(const GfTexture& source, int64_t width, int64_t height)
{
    if (width <= 0 || height <= 0 || width > kMaxTextureSide || height > kMaxTextureSide)
        return nullptr;
    GfTexture* result = createTexture(static_cast<int>(width), static_cast<int>(height), source.format);
    if (result)
        result->alpha = source.alpha;
    return result;
}

// ---- Bilinear sampling ------------------------------------------------------------------------------

// Blends the texels around a sample point: top-left, top-right, bottom-left, bottom-right, with
// 8-bit fractions fx, fy towards the right and the bottom (weights sum to 65536). Colours are
// weighted by alpha as well, so a transparent neighbour lowers the alpha but not the colour.
uint32_t bilinear(const uint32_t (&texel)[4], uint32_t fx, uint32_t fy)
{
    const uint32_t weight[4] = {(256 - fx) * (256 - fy), fx * (256 - fy), (256 - fx) * fy, fx * fy};
    if ((texel[0] & texel[1] & texel[2] & texel[3]) >= 0xFF000000u) {
        // All opaque: the alpha weights cancel, leaving a rounding shift.
        uint32_t out = 0xFF000000u;
        for (uint32_t shift = 0; shift < 24; shift += 8) {
            uint32_t sum = 0;
            for (int i = 0; i < 4; ++i)
                sum += weight[i] * ((texel[i] >> shift) & 0xFFu);
            out |= ((sum + 32768) >> 16) << shift;
        }
        return out;
    }
    // Sums stay below 255 * 255 * 65536 < 2^32.
    uint32_t alphaWeight[4];
    uint32_t alphaSum = 0;
    for (int i = 0; i < 4; ++i) {
        alphaWeight[i] = alphaOf(texel[i]) * weight[i];
        alphaSum += alphaWeight[i];
    }
    if (alphaSum == 0)
        return 0;
    uint32_t out = ((alphaSum + 32768) >> 16) << 24;
    for (uint32_t shift = 0; shift < 24; shift += 8) {
        uint32_t sum = 0;
        for (int i = 0; i < 4; ++i)
            sum += alphaWeight[i] * ((texel[i] >> shift) & 0xFFu);
        out |= static_cast<uint32_t>((uint64_t{sum} + alphaSum / 2) / alphaSum) << shift;
    }
    return out;
}

// A 16.16 texel coordinate (texel centres at whole numbers) split into the texel at or before it
// and the 8-bit fraction towards the next one.
struct Tap {
    int64_t first = 0;
    uint32_t fraction = 0;
};

Tap tapOf(int64_t fixed)
{
    return {fixed >> kFractionBits, static_cast<uint32_t>((fixed & (kOne - 1)) >> 8)};
}

// Rotation: texels outside the texture are transparent.
uint32_t sampleOrTransparent(const TextureRecord& t, int64_t fixedX, int64_t fixedY)
{
    const Tap x = tapOf(fixedX);
    const Tap y = tapOf(fixedY);
    if (x.first < -1 || y.first < -1 || x.first >= t.width || y.first >= t.height)
        return 0;
    uint32_t texel[4];
    if (x.first >= 0 && y.first >= 0 && x.first + 1 < t.width && y.first + 1 < t.height) {
        const uint32_t* top = t.row(static_cast<int32_t>(y.first)) + x.first;
        const uint32_t* bottom = top + t.width;
        texel[0] = top[0];
        texel[1] = top[1];
        texel[2] = bottom[0];
        texel[3] = bottom[1];
    } else {
        for (int i = 0; i < 4; ++i) {
            const int64_t tx = x.first + (i & 1);
            const int64_t ty = y.first + (i >> 1);
            const bool inside = tx >= 0 && ty >= 0 && tx < t.width && ty < t.height;
            texel[i] = inside ? t.row(static_cast<int32_t>(ty))[tx] : 0;
        }
    }
    return bilinear(texel, x.fraction, y.fraction);
}

// ---- Quarter turns -------------------------------------------------------------------------------------

// quarters counter-clockwise on screen, 0..3.
GfTexture* rotateQuarters(const TextureRecord& source, int quarters)
{
    const bool swapSides = quarters % 2 == 1;
    const int32_t w = source.width;
    const int32_t h = source.height;
    GfTexture* result = createLike(source, swapSides ? h : w, swapSides ? w : h);
    if (!result)
        return nullptr;
    // Where source pixel (x, y) lands, as the index of row y's first pixel plus a step per x.
    struct Walk {
        int64_t start;
        int64_t rowStep;
        int64_t step;
    };
    const Walk walks[4] = {
        {0, w, 1},                                     // to (x, y)
        {int64_t{w - 1} * h, 1, -int64_t{h}},          // to (y, w - 1 - x)
        {int64_t{h - 1} * w + w - 1, -int64_t{w}, -1}, // to (w - 1 - x, h - 1 - y)
        {h - 1, -1, h},                                // to (h - 1 - y, x)
    };
    const Walk& walk = walks[quarters];
    TextureRecord& out = recordOf(result);
    uint32_t* pixels = out.pixels;
    // In tiles, so that the column-wise writes of odd quarter turns stay in the cache.
    constexpr int32_t kTile = 32;
    for (int32_t tileY = 0; tileY < h; tileY += kTile) {
        for (int32_t tileX = 0; tileX < w; tileX += kTile) {
            const int32_t endX = std::min(w, tileX + kTile);
            for (int32_t y = tileY; y < std::min(h, tileY + kTile); ++y) {
                const uint32_t* from = source.row(y);
                int64_t to = walk.start + y * walk.rowStep + tileX * walk.step;
                for (int32_t x = tileX; x < endX; ++x, to += walk.step)
                    pixels[to] = from[x];
            }
        }
    }
    out.opaque = source.opaque;
    return result;
}

// ---- Free rotation ------------------------------------------------------------------------------------------

int64_t toFixed(double value)
{
    return std::llround(value * kOne);
}

GfTexture* rotateFree(const TextureRecord& source, double radians)
{
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    // Shave a little off so that sizes that are whole numbers up to rounding error stay whole.
    const double exactW = source.width * std::abs(c) + source.height * std::abs(s);
    const double exactH = source.width * std::abs(s) + source.height * std::abs(c);
    const auto width = static_cast<int64_t>(std::ceil(exactW - 1e-6));
    const auto height = static_cast<int64_t>(std::ceil(exactH - 1e-6));
    GfTexture* result = createLike(source, width, height);
    if (!result)
        return nullptr;
    TextureRecord& out = recordOf(result);
    // With y pointing down the screen, turning counter-clockwise by t maps a source offset (x, y)
    // from the centre to (x cos t + y sin t, -x sin t + y cos t); invert that for each output
    // pixel centre, then move to texel coordinates where texel centres lie on whole numbers.
    const double outCentreX = width / 2.0;
    const double outCentreY = height / 2.0;
    const double inCentreX = source.width / 2.0 - 0.5;
    const double inCentreY = source.height / 2.0 - 0.5;
    const int64_t stepX = toFixed(c); // per output column
    const int64_t stepY = toFixed(s);
    for (int64_t y = 0; y < height; ++y) {
        const double dy = y + 0.5 - outCentreY;
        const double dx = 0.5 - outCentreX;
        int64_t fx = toFixed(inCentreX + dx * c - dy * s);
        int64_t fy = toFixed(inCentreY + dx * s + dy * c);
        uint32_t* row = out.row(static_cast<int32_t>(y));
        for (int64_t x = 0; x < width; ++x) {
            row[x] = sampleOrTransparent(source, fx, fy);
            fx += stepX;
            fy += stepY;
        }
    }
    return result;
}

// ---- Scaling ------------------------------------------------------------------------------------------------

bool scaledSize(int32_t size, float factor, int64_t& result)
{
    if (!std::isfinite(factor))
        return false;
    const double exact = std::round(static_cast<double>(size) * std::abs(static_cast<double>(factor)));
    if (exact < 1 || exact > kMaxTextureSide)
        return false;
    result = static_cast<int64_t>(exact);
    return true;
}

// Scaling repeats the edge texels: the two texels and the fraction for each output pixel of an
// axis, the texel coordinate of output pixel i's centre taken from the far end when mirrored.
struct EdgeTap {
    int32_t first = 0;
    int32_t second = 0;
    uint32_t fraction = 0;
};

std::vector<EdgeTap> edgeTaps(int64_t outSize, int32_t inSize, bool mirror)
{
    std::vector<EdgeTap> taps(static_cast<std::size_t>(outSize));
    for (int64_t i = 0; i < outSize; ++i) {
        const int64_t j = mirror ? outSize - 1 - i : i;
        const Tap tap = tapOf((2 * j + 1) * inSize * kOne / (2 * outSize) - kOne / 2);
        taps[static_cast<std::size_t>(i)] = {static_cast<int32_t>(std::clamp<int64_t>(tap.first, 0, inSize - 1)),
            static_cast<int32_t>(std::clamp<int64_t>(tap.first + 1, 0, inSize - 1)), tap.fraction};
    }
    return taps;
}

} // namespace

GfTexture* rotateTexture(const GfTexture* texture, float degrees)
{
    if (!texture || !std::isfinite(degrees))
        return nullptr;
    const TextureRecord& source = recordOf(texture);
    const double turn = std::fmod(static_cast<double>(degrees), 360.0);
    const double quarters = std::round(turn / 90.0);
    if (std::abs(turn - quarters * 90.0) < kQuarterTurnTolerance)
        return rotateQuarters(source, static_cast<int>(quarters + 4) % 4);
    return rotateFree(source, turn * std::numbers::pi / 180.0);
}

GfTexture* scaleTexture(const GfTexture* texture, float sx, float sy)
{
    int64_t width = 0;
    int64_t height = 0;
    if (!texture || !scaledSize(texture->width, sx, width) || !scaledSize(texture->height, sy, height))
        return nullptr;
    const TextureRecord& source = recordOf(texture);
    GfTexture* result = createLike(source, width, height);
    if (!result)
        return nullptr;
    TextureRecord& out = recordOf(result);
    const std::vector<EdgeTap> columns = edgeTaps(width, source.width, sx < 0);
    const std::vector<EdgeTap> rows = edgeTaps(height, source.height, sy < 0);
    for (int64_t y = 0; y < height; ++y) {
        const EdgeTap& r = rows[static_cast<std::size_t>(y)];
        const uint32_t* top = source.row(r.first);
        const uint32_t* bottom = source.row(r.second);
        uint32_t* row = out.row(static_cast<int32_t>(y));
        for (int64_t x = 0; x < width; ++x) {
            const EdgeTap& c = columns[static_cast<std::size_t>(x)];
            const uint32_t texel[4] = {top[c.first], top[c.second], bottom[c.first], bottom[c.second]};
            row[x] = bilinear(texel, c.fraction, r.fraction);
        }
    }
    out.opaque = source.opaque;
    return result;
}

GfTexture* transformTexture(const GfTexture* texture, float degrees, float sx, float sy)
{
    if (!std::isfinite(degrees))
        return nullptr;
    GfTexture* scaled = scaleTexture(texture, sx, sy);
    if (!scaled)
        return nullptr;
    GfTexture* result = rotateTexture(scaled, degrees);
    freeTexture(scaled);
    return result;
}

} // namespace kel::gf
