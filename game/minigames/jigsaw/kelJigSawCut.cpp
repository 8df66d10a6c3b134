/*
 * Cuts one piece as a new ARGB texture by walking the piece's rectangle pixel by pixel. Each pixel
 * takes its alpha from the mask and its colour from the picture. The optional relief is blended
 * over that colour in proportion to the relief's own alpha. Every read goes through argbAt, which
 * brings ABGR sources to ARGB and returns transparent outside a texture, so the caller's rectangle
 * and offset need no clipping.
 */
#include "kelJigSawCut.h"

#include "platform/gf/gfPixel.h"
#include "platform/gfLibrary.h"

#include <cstddef>

namespace kel::jigsaw {

namespace {

constexpr uint32_t kTransparent = 0;

bool isAbgr(const GfTexture& texture)
{
    return texture.format.rmask == kGfFormatABGR8888.rmask;
}

// The pixel at (x, y) as ARGB, or transparent outside the texture.
uint32_t argbAt(const GfTexture& texture, int64_t x, int64_t y)
{
    if (!texture.pixels || x < 0 || y < 0 || x >= texture.width || y >= texture.height)
        return kTransparent;
    // pitch is in bytes; dividing by 4 gives the row length in 32-bit pixels, which can be longer
    // than the width.
    const uint32_t* row = texture.pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(texture.pitch / 4);
    const uint32_t pixel = row[x];
    return isAbgr(texture) ? gf::swapRedBlue(pixel) : pixel;
}

uint32_t channel(uint32_t argb, int shift)
{
    return (argb >> shift) & 0xFFu;
}

// The relief laid over the picture's colour by its own alpha; the piece keeps the mask's alpha.
uint32_t lit(uint32_t colour, uint32_t relief, uint32_t alpha)
{
    const uint32_t weight = gf::alphaOf(relief);
    uint32_t result = alpha << 24;
    for (int shift : {16, 8, 0}) {
        // A per-channel blend, rounded to nearest by adding 127 before dividing. With colour 200,
        // relief 100 and weight 128 it gives (25400 + 12800 + 127) / 255 = 150; with weight 0 it
        // keeps the colour unchanged.
        const uint32_t mixed = (channel(colour, shift) * (255 - weight) + channel(relief, shift) * weight + 127) / 255;
        result |= mixed << shift;
    }
    return result;
}

} // namespace

GfTexture* cutPiece(const GfTexture& picture, const GfTexture& mask, const GfTexture* relief, const kelCut& cut)
{
    if (cut.rect.isEmpty())
        return nullptr;
    GfTexture* piece = gfSDLCreateTexture(cut.rect.w, cut.rect.h, 32, kGfFormatARGB8888.rmask, kGfFormatARGB8888.gmask,
                                          kGfFormatARGB8888.bmask, kGfFormatARGB8888.amask);
    if (!piece)
        return nullptr;
    auto* pixels = static_cast<uint32_t*>(gfSDLLockTexture(piece));
    // When locking yields nothing, the texture's own pixel pointer is written instead.
    if (!pixels)
        pixels = piece->pixels;
    const std::size_t stride = static_cast<std::size_t>(piece->pitch / 4);
    for (int32_t row = 0; row < cut.rect.h; ++row) {
        for (int32_t column = 0; column < cut.rect.w; ++column) {
            // Mask coordinates are shifted by the offset and kept as int64. With maskOffset.x =
            // 10, column 3 reads mask x = -7, which argbAt turns into a transparent, empty pixel.
            const int64_t maskX = int64_t{column} - cut.maskOffset.x;
            const int64_t maskY = int64_t{row} - cut.maskOffset.y;
            const uint32_t alpha = gf::alphaOf(argbAt(mask, maskX, maskY));
            const uint32_t colour = argbAt(picture, int64_t{cut.rect.x} + column, int64_t{cut.rect.y} + row);
            uint32_t& out = pixels[static_cast<std::size_t>(row) * stride + static_cast<std::size_t>(column)];
            if (alpha == 0 || gf::alphaOf(colour) == 0) {
                out = kTransparent;
                continue;
            }
            // Without a relief the overlay has alpha 0, so lit returns the picture's colour under
            // the mask's alpha.
            const uint32_t overlay = relief ? argbAt(*relief, maskX, maskY) : kTransparent;
            out = lit(colour, overlay, alpha);
        }
    }
    gfSDLUnlockTexture(piece);
    return piece;
}

} // namespace kel::jigsaw
