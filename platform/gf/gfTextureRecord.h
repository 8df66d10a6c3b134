// The library's own record behind every GfTexture it hands out: the pixel storage and the state
// that belongs to a texture when it is a render target.
#pragma once

#include "platform/gf/gfChangedAreas.h"
#include "platform/gf/gfTypes.h"

#include <cstdint>
#include <memory>

namespace kel::gf {

struct TextureRecord : GfTexture {
    std::unique_ptr<uint32_t[]> storage;
    GfRect clip;         // clamped to the texture
    bool opaque = false; // true only when every pixel is known to have alpha 255
    ChangedAreas changed;

    std::size_t pixelCount() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height); }
    uint32_t* row(int32_t y) { return pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width); }
    const uint32_t* row(int32_t y) const
    {
        return pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    }
};

inline TextureRecord& recordOf(GfTexture* texture)
{
    return *static_cast<TextureRecord*>(texture);
}

inline const TextureRecord& recordOf(const GfTexture* texture)
{
    return *static_cast<const TextureRecord*>(texture);
}

// Whether every pixel has alpha 255.
bool allOpaque(const uint32_t* pixels, std::size_t count);

} // namespace kel::gf
