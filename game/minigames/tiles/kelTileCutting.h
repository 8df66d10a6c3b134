// Cutting a picture into tiles: each tile gets a texture of its own holding one region of the
// picture, either copied as it is or shaped by a mask whose first colour byte is the tile's alpha
// (below kMaskHole a hole).
#pragma once

#include "xui/xuiRect.h"

#include <cstdint>
#include <memory>

namespace kel {

class xuiTexture;

inline constexpr uint8_t kMaskHole = 11;

// A copy of region of picture (parts of the region outside the picture stay transparent).
// With a mask, every pixel takes its alpha from the mask at maskAt plus its place in the tile;
// pixels beyond the mask's edge are holes. Null when the picture has no pixels.
std::unique_ptr<xuiTexture> cutTile(const xuiTexture& picture, const xuiRect& region, const xuiTexture* mask,
                                    xuiPoint maskAt);

} // namespace kel
