// Pixel words of the two texture formats. Both keep alpha in the top byte and differ only in where
// red and blue sit, so converting between them is one swap.
#pragma once

#include <cstdint>

namespace kel::gf {

constexpr uint32_t alphaOf(uint32_t pixel)
{
    return pixel >> 24;
}

constexpr uint32_t swapRedBlue(uint32_t pixel)
{
    return (pixel & 0xFF00FF00u) | ((pixel >> 16) & 0xFFu) | ((pixel & 0xFFu) << 16);
}

// A colour packed 0xRRGGBBAA as a pixel of the given layout.
constexpr uint32_t pixelFromRgba(uint32_t rgba, bool abgr)
{
    const uint32_t argb = (rgba >> 8) | (rgba << 24);
    return abgr ? swapRedBlue(argb) : argb;
}

} // namespace kel::gf
