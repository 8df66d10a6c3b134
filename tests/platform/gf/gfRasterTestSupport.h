// Small fixtures for the rasteriser tests: textures made from pixel lists, geometry records.
#pragma once

#include "platform/gf/gfRaster.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace kel::gf::test {

struct TextureDeleter {
    void operator()(GfTexture* texture) const
    {
        if (texture) {
            texture->refCount = 0;
            freeTexture(texture);
        }
    }
};
using TexturePtr = std::unique_ptr<GfTexture, TextureDeleter>;

// A texture holding the given pixels row by row (or transparent when none are given).
inline TexturePtr makeTexture(
    int width, int height, const std::vector<uint32_t>& pixels = {}, GfPixelFormat format = kGfFormatARGB8888)
{
    TexturePtr texture(createTexture(width, height, format));
    if (texture && !pixels.empty()) {
        std::memcpy(lockTexture(texture.get()), pixels.data(), pixels.size() * sizeof(uint32_t));
        unlockTexture(texture.get());
        takeChangedAreas(texture.get());
    }
    return texture;
}

inline std::vector<uint32_t> pixelsOf(const GfTexture* texture)
{
    const auto count = static_cast<std::size_t>(texture->width) * static_cast<std::size_t>(texture->height);
    return {texture->pixels, texture->pixels + count};
}

// A w x h rectangle at (x, y) showing the w x h texels at (u, v).
inline GfGeometry texturedRect(int x, int y, int w, int h, int u, int v, uint32_t vertexAlpha = 255)
{
    GfGeometry g;
    g.corner[0].x = x;
    g.corner[0].y = y;
    g.corner[0].u = u;
    g.corner[0].v = v;
    g.corner[0].extra = vertexAlpha;
    g.corner[1].x = x + w - 1;
    g.corner[1].y = y + h - 1;
    g.corner[1].u = u + w - 1;
    g.corner[1].v = v + h - 1;
    return g;
}

// The texels (u0, v0)..(u1, v1) stretched over the pixels (x0, y0)..(x1, y1), corners inclusive.
inline GfGeometry scaledRect(int x0, int y0, int x1, int y1, int u0, int v0, int u1, int v1)
{
    GfGeometry g = texturedRect(x0, y0, 1, 1, u0, v0);
    g.corner[1].x = x1;
    g.corner[1].y = y1;
    g.corner[1].u = u1;
    g.corner[1].v = v1;
    return g;
}

inline GfGeometry fillRect(int x, int y, int w, int h, uint32_t rgba)
{
    return texturedRect(x, y, w, h, 0, 0, rgba);
}

// Deterministic pixels with every alpha and colour value showing up.
inline std::vector<uint32_t> noisePixels(std::size_t count, uint32_t seed)
{
    std::vector<uint32_t> pixels(count);
    for (uint32_t& p : pixels) {
        seed = seed * 1664525u + 1013904223u;
        p = seed ^ (seed >> 15);
    }
    return pixels;
}

} // namespace kel::gf::test
