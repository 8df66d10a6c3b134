// The one blend of the rasteriser. Straight alpha, integers only, rounding to nearest, so every
// picture is the same on every run and can be checked pixel by pixel. Every draw goes through
// blendPixel or, over a destination known to be opaque, blendOverOpaque, which blendPixel itself
// uses for opaque pixels. The vector row loop (gfBlendRow.cpp) computes blendOverOpaque lane by
// lane; its tests hold it to these functions bit for bit.
//
// Channel order does not matter here: source and destination are in the same layout, alpha in
// the top byte.
#pragma once

#include "platform/gf/gfPixel.h"

#include <cstdint>

namespace kel::gf {

// round(x / 255) for 0 <= x <= 65535 (x / 255 is never exactly half way).
constexpr uint32_t div255(uint32_t x)
{
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// The weight of a source pixel: its alpha scaled by the draw's vertex alpha.
constexpr uint32_t effectiveAlpha(uint32_t sourceAlpha, uint32_t vertexAlpha)
{
    return div255(sourceAlpha * vertexAlpha);
}

constexpr uint32_t mixChannel(uint32_t source, uint32_t destination, uint32_t a, uint32_t shift)
{
    const uint32_t s = (source >> shift) & 0xFFu;
    const uint32_t d = (destination >> shift) & 0xFFu;
    return div255(s * a + d * (255 - a)) << shift;
}

// (s * a + d * (255 - a) + 127) / 255 per colour channel; the result stays opaque. a = 0 gives the
// destination and a = 255 the source exactly, so callers may skip or copy those pixels.
constexpr uint32_t blendOverOpaque(uint32_t source, uint32_t destination, uint32_t a)
{
    return 0xFF000000u | mixChannel(source, destination, a, 16) | mixChannel(source, destination, a, 8)
        | mixChannel(source, destination, a, 0);
}

// Porter-Duff "over" in straight alpha: the colour is the average of source and destination
// weighted by a * 255 and dA * (255 - a), rounded; the alpha is a + dA * (255 - a) / 255, rounded.
// Over dA = 255 this equals blendOverOpaque, over dA = 0 it is the source with alpha a.
constexpr uint32_t blendOverTranslucent(uint32_t source, uint32_t destination, uint32_t a)
{
    const uint32_t da = alphaOf(destination);
    const uint32_t sw = a * 255;
    const uint32_t dw = da * (255 - a);
    const uint32_t total = sw + dw;
    uint32_t out = (a + div255(dw)) << 24;
    for (uint32_t shift = 0; shift < 24; shift += 8) {
        const uint32_t s = (source >> shift) & 0xFFu;
        const uint32_t d = (destination >> shift) & 0xFFu;
        out |= ((s * sw + d * dw + total / 2) / total) << shift;
    }
    return out;
}

// Draws one source pixel over one destination pixel with the draw's vertex alpha (0..255).
constexpr uint32_t blendPixel(uint32_t source, uint32_t destination, uint32_t vertexAlpha)
{
    const uint32_t a = effectiveAlpha(alphaOf(source), vertexAlpha);
    if (a == 0)
        return destination;
    const uint32_t da = alphaOf(destination);
    if (da == 255)
        return blendOverOpaque(source, destination, a);
    if (da == 0 || a == 255)
        return (source & 0x00FFFFFFu) | (a << 24);
    return blendOverTranslucent(source, destination, a);
}

} // namespace kel::gf
