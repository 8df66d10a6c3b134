/*
 * Holds the three cursor pictures as X PixMap line arrays and turns one of them into the data and
 * mask bitmaps the graphics library takes. hardwareCursorPicture picks the array for a shape.
 * convertCursorPicture checks the header, reads the colour lines into a key table, walks each row
 * setting bits, then reads and checks the hot spot; any failed check yields no bitmap.
 * createHardwareCursor chains the two and hands the bitmaps to gfSDLCreateCursor, converting the
 * picture anew on every call.
 */
#include "xuiHardwareCursors.h"

#include "platform/gfLibrary.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace kel {

namespace {

// ---- The pictures -----------------------------------------------------------------------------

// The arrow: black outline, white body, pointing up and left from the hot spot.
constexpr const char* kArrowPicture[] = {
    "32 32 3 1",
    "X c #000000",
    ". c #ffffff",
    "  c None",
    "X                               ",
    "XX                              ",
    "X.X                             ",
    "X..X                            ",
    "X...X                           ",
    "X....X                          ",
    "X.....X                         ",
    "X......X                        ",
    "X.......X                       ",
    "X........X                      ",
    "X.........X                     ",
    "X......XXXXX                    ",
    "X...X..X                        ",
    "X..XX..X                        ",
    "X.X  X..X                       ",
    "XX   X..X                       ",
    "X     X..X                      ",
    "      X..X                      ",
    "       XX                       ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "0,0",
};

// The pointing hand: the tip of the raised finger is the hot spot.
constexpr const char* kHandPicture[] = {
    "32 32 3 1",
    "X c #000000",
    ". c #ffffff",
    "  c None",
    "     XX                         ",
    "    X..X                        ",
    "    X..X                        ",
    "    X..X                        ",
    "    X..X                        ",
    "    X..XXX                      ",
    "    X..X..XXX                   ",
    "    X..X..X..XX                 ",
    " XX X..X..X..X.X                ",
    "X..XX........X..X               ",
    "X...X...........X               ",
    " X..X...........X               ",
    "  X.X...........X               ",
    "  X.............X               ",
    "   X............X               ",
    "   X...........X                ",
    "    X..........X                ",
    "    X.........X                 ",
    "     X........X                 ",
    "     X........X                 ",
    "     XXXXXXXXXX                 ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "6,0",
};

// The I-beam: black, outlined in white so it shows on dark text boxes; the hot spot is its middle.
constexpr const char* kIBeamPicture[] = {
    "32 32 3 1",
    "X c #000000",
    ". c #ffffff",
    "  c None",
    "                                ",
    "                                ",
    "                                ",
    "  .........                     ",
    "  .XXXXXXX.                     ",
    "  ....X....                     ",
    "     .X.                        ",
    "     .X.                        ",
    "     .X.                        ",
    "     .X.                        ",
    "     .X.                        ",
    "     .X.                        ",
    "     .X.                        ",
    "     .X.                        ",
    "     .X.                        ",
    "     .X.                        ",
    "     .X.                        ",
    "     .X.                        ",
    "     .X.                        ",
    "     .X.                        ",
    "     .X.                        ",
    "     .X.                        ",
    "     .X.                        ",
    "  ....X....                     ",
    "  .XXXXXXX.                     ",
    "  .........                     ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "6,14",
};

// ---- Conversion -------------------------------------------------------------------------------

constexpr int32_t kMaxSide = 256;

enum class Colour { BLACK, WHITE, NONE };

// One colour line reduced to its single key character and the colour that key maps to.
struct ColourKey {
    char key = 0;
    Colour colour = Colour::NONE;
};

// "K c VALUE": black for #000000, transparent for None, white for any other colour.
std::optional<ColourKey> readColourLine(std::string_view line)
{
    // The key must be exactly one character followed by " c ": for ". c #ffffff" the key is '.',
    // the value "#ffffff" and the colour white.
    if (line.size() < 4 || line.substr(1, 3) != " c ")
        return std::nullopt;
    // The value is compared whole, so "none" in lower case or "None" with a trailing space counts
    // as white.
    const std::string_view value = line.substr(4);
    ColourKey key{line[0], Colour::WHITE};
    if (value == "#000000")
        key.colour = Colour::BLACK;
    else if (value == "None")
        key.colour = Colour::NONE;
    return key;
}

// Linear search; when a key is repeated, the first colour line that names it wins.
const ColourKey* findKey(const std::vector<ColourKey>& keys, char key)
{
    for (const ColourKey& entry : keys) {
        if (entry.key == key)
            return &entry;
    }
    return nullptr;
}

// Row y starts at y * rowBytes and pixel x lands in byte x / 8 at bit 7 - x % 8; for x = 10, y =
// 2, rowBytes = 4 that is byte 9 with mask 0x20.
void setBit(std::vector<uint8_t>& bits, int32_t rowBytes, int32_t x, int32_t y)
{
    bits[static_cast<std::size_t>(y) * rowBytes + x / 8] |= static_cast<uint8_t>(0x80u >> (x % 8));
}

} // namespace

std::span<const char* const> hardwareCursorPicture(xuiHardwareCursor shape)
{
    // Any value outside the three shapes falls through to the arrow.
    switch (shape) {
    case xuiHardwareCursor::HAND:
        return kHandPicture;
    case xuiHardwareCursor::IBEAM:
        return kIBeamPicture;
    case xuiHardwareCursor::ARROW:
    default:
        return kArrowPicture;
    }
}

std::optional<xuiCursorBitmap> convertCursorPicture(std::span<const char* const> lines)
{
    xuiCursorBitmap bitmap;
    int colours = 0;
    int charsPerPixel = 0;
    // The header must yield four integers; "32 32 3 1" gives width 32, height 32, three colours
    // and one character per pixel.
    if (lines.empty() || !lines[0]
        || std::sscanf(lines[0], "%d %d %d %d", &bitmap.width, &bitmap.height, &colours, &charsPerPixel) != 4)
        return std::nullopt;
    // Only one character per pixel is accepted, because keys and rows are both read one character
    // at a time.
    if (bitmap.width < 1 || bitmap.width > kMaxSide || bitmap.height < 1 || bitmap.height > kMaxSide || colours < 1
        || charsPerPixel != 1)
        return std::nullopt;
    // Entry 0 is the header, then come the colour lines, then the rows, and the hot spot follows
    // the last row; for the built-in pictures firstRow is 4 and hotSpotLine 36, so 37 entries are
    // needed.
    const std::size_t firstRow = 1 + static_cast<std::size_t>(colours);
    const std::size_t hotSpotLine = firstRow + static_cast<std::size_t>(bitmap.height);
    if (lines.size() <= hotSpotLine)
        return std::nullopt;

    std::vector<ColourKey> keys;
    for (std::size_t i = 1; i < firstRow; ++i) {
        // A null entry, or a line that is not in "K c VALUE" form, ends the conversion.
        const std::optional<ColourKey> key = lines[i] ? readColourLine(lines[i]) : std::nullopt;
        if (!key)
            return std::nullopt;
        keys.push_back(*key);
    }

    // Rows are padded to whole bytes: width 32 gives 4 bytes a row and 128 bytes per bitmap, while
    // width 10 would give 2 bytes a row.
    const int32_t rowBytes = (bitmap.width + 7) / 8;
    // Both bitmaps start all clear, so transparent pixels need no work.
    bitmap.data.assign(static_cast<std::size_t>(rowBytes) * bitmap.height, 0);
    bitmap.mask.assign(bitmap.data.size(), 0);
    for (int32_t y = 0; y < bitmap.height; ++y) {
        const char* row = lines[firstRow + y];
        // A row may be longer than the width; the characters past it are ignored.
        if (!row || std::strlen(row) < static_cast<std::size_t>(bitmap.width))
            return std::nullopt;
        for (int32_t x = 0; x < bitmap.width; ++x) {
            const ColourKey* key = findKey(keys, row[x]);
            // A character with no colour line rejects the whole picture.
            if (!key)
                return std::nullopt;
            if (key->colour == Colour::BLACK)
                setBit(bitmap.data, rowBytes, x, y);
            if (key->colour != Colour::NONE)
                setBit(bitmap.mask, rowBytes, x, y);
        }
    }

    const char* hotSpot = lines[hotSpotLine];
    // The hot spot must parse as two integers joined by a comma and lie inside the picture, for
    // example "6,14" in the 32 by 32 I-beam.
    if (!hotSpot || std::sscanf(hotSpot, "%d,%d", &bitmap.hotX, &bitmap.hotY) != 2)
        return std::nullopt;
    if (bitmap.hotX < 0 || bitmap.hotX >= bitmap.width || bitmap.hotY < 0 || bitmap.hotY >= bitmap.height)
        return std::nullopt;
    return bitmap;
}

GfCursor* createHardwareCursor(xuiHardwareCursor shape)
{
    const std::optional<xuiCursorBitmap> bitmap = convertCursorPicture(hardwareCursorPicture(shape));
    if (!bitmap)
        return nullptr;
    // The bitmap is local, so its buffers are freed once this returns; the library call gets them
    // only for its own duration.
    return gfSDLCreateCursor(bitmap->data.data(), bitmap->mask.data(), bitmap->width, bitmap->height, bitmap->hotX,
                             bitmap->hotY);
}

} // namespace kel
