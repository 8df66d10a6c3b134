// The three built-in pointer shapes (arrow, pointing hand, I-beam) as small X PixMap pictures,
// and their conversion into the 1-bit data and mask bitmaps that the graphics library makes
// cursors from. In a picture a black pixel sets its bit in both bitmaps, a white one only in the
// mask, a transparent one in neither; rows run top to bottom, 8 pixels a byte with the leftmost
// in the highest bit, each row padded to whole bytes.
#pragma once

#include "platform/gf/gfTypes.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kel {

enum class xuiHardwareCursor : int32_t { ARROW = 0, HAND = 1, IBEAM = 2 };

struct xuiCursorBitmap {
    int32_t width = 0;
    int32_t height = 0;
    int32_t hotX = 0;
    int32_t hotY = 0;
    std::vector<uint8_t> data;
    std::vector<uint8_t> mask;
};

// The picture's lines: "w h colours 1", the colour lines ("X c #000000", ". c #ffffff",
// "  c None"), h rows of w characters, and the hot spot "x,y".
std::span<const char* const> hardwareCursorPicture(xuiHardwareCursor shape);

// Empty for a picture that breaks the format: a bad header, a row too short, a character
// without a colour, a size beyond 256 pixels, a hot spot outside the picture.
std::optional<xuiCursorBitmap> convertCursorPicture(std::span<const char* const> lines);

// The library's cursor for a built-in shape; null while the library is not loaded.
GfCursor* createHardwareCursor(xuiHardwareCursor shape);

} // namespace kel
