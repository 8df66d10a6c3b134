/*
 * Cuts one tile out of a picture into a new 32-bit ARGB texture. Each tile pixel copies its colour
 * from the matching source pixel. Its alpha comes from the mask's red channel when there is a
 * mask, else from the source's alpha, else it is opaque. Pixels off the source, pixels with zero
 * alpha and mask values below kMaskHole are written as 0.
 */
#include "kelTileCutting.h"

#include "platform/gfLibrary.h"
#include "xui/xuiTexture.h"

#include <bit>

namespace kel {

namespace {

uint32_t pixelAt(const GfTexture& texture, int32_t x, int32_t y)
{
    // Rows are stepped by pitch in bytes, since a row may be padded; each pixel is then read as a
    // 32-bit word.
    const auto* row = reinterpret_cast<const uint8_t*>(texture.pixels) + static_cast<std::ptrdiff_t>(y) * texture.pitch;
    return reinterpret_cast<const uint32_t*>(row)[x];
}

uint8_t channel(uint32_t pixel, uint32_t mask)
{
    // Shifts the channel's bits down to bit 0: mask 0x00FF0000 on pixel 0x12345678 gives 0x34. An
    // absent channel (mask 0) gives 0.
    return mask == 0 ? 0 : static_cast<uint8_t>((pixel & mask) >> std::countr_zero(mask));
}

bool inside(const GfTexture& texture, int32_t x, int32_t y)
{
    return x >= 0 && y >= 0 && x < texture.width && y < texture.height;
}

// The mask's first colour byte at (x, y); a hole off the mask.
uint8_t maskValue(const GfTexture& mask, int32_t x, int32_t y)
{
    return inside(mask, x, y) ? channel(pixelAt(mask, x, y), mask.format.rmask) : 0;
}

} // namespace

std::unique_ptr<xuiTexture> cutTile(const xuiTexture& picture, const xuiRect& region, const xuiTexture* mask,
                                    xuiPoint maskAt)
{
    if (!picture.hasPixels() || region.w <= 0 || region.h <= 0)
        return nullptr;
    const GfTexture& source = *picture.handle();
    // A mask without pixels counts as no mask.
    const GfTexture* shape = mask && mask->hasPixels() ? mask->handle() : nullptr;
    const GfPixelFormat format = kGfFormatARGB8888;
    GfTexture* tile =
        gfSDLCreateTexture(region.w, region.h, 32, format.rmask, format.gmask, format.bmask, format.amask);
    if (!tile || !tile->pixels)
        return nullptr;
    tile->alpha = 255;
    gfSDLLockTexture(tile);
    for (int32_t y = 0; y < region.h; ++y) {
        auto* out = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(tile->pixels)
                                                + static_cast<std::ptrdiff_t>(y) * tile->pitch);
        for (int32_t x = 0; x < region.w; ++x) {
            const int32_t sx = region.x + x;
            const int32_t sy = region.y + y;
            uint32_t alpha = 0;
            uint32_t colour = 0;
            if (inside(source, sx, sy)) {
                const uint32_t p = pixelAt(source, sx, sy);
                alpha = shape                    ? maskValue(*shape, maskAt.x + x, maskAt.y + y)
                        : source.format.amask != 0 ? channel(p, source.format.amask)
                                                   : 255;
                // With a mask, values below kMaskHole cut away completely rather than leaving a
                // faint edge.
                if (shape && alpha < kMaskHole)
                    alpha = 0;
                colour = (uint32_t{channel(p, source.format.rmask)} << 16)
                         | (uint32_t{channel(p, source.format.gmask)} << 8) | channel(p, source.format.bmask);
            }
            // A zero alpha writes 0, so fully transparent pixels carry no colour.
            out[x] = alpha == 0 ? 0u : (alpha << 24) | colour;
        }
    }
    gfSDLUnlockTexture(tile);
    return std::make_unique<xuiTexture>(tile);
}

} // namespace kel
