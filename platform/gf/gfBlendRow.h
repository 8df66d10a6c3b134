// The row loops every draw ends in. Each gives, pixel for pixel, what blendPixel gives; the
// faster ones apply only where the caller knows the shortcut holds.
#pragma once

#include <cstdint>

namespace kel::gf {

enum class RowMode {
    Copy,            // opaque source at vertex alpha 255
    BlendOverOpaque, // target known to be opaque
    Blend,           // anything
};

// Draws count source pixels over destination. swapRedBlue converts the source between the two
// layouts first. Source and destination must not overlap.
void drawRow(
    RowMode mode, bool swapRedBlue, uint32_t* destination, const uint32_t* source, int32_t count, uint32_t vertexAlpha);

} // namespace kel::gf
