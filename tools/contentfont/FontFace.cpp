/*
 * Wraps a FreeType library and a face opened at one pixel size, both owned for the object's
 * lifetime and released by the destructor, face first. Each query finds the glyph through
 * FT_Get_Char_Index. Loading fills the face's single glyph slot, so each render or advance call
 * replaces what the previous call loaded, and results are copied out before returning. FreeType's
 * 26.6 fixed-point values are rounded to whole pixels, and each failure throws a runtime_error
 * that starts with the font path.
 */
#include "FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace kel {

namespace {

int wholePixels(FT_Pos value)
{
    // FreeType positions are 26.6 fixed point, 64 units per pixel, rounded to the nearest pixel:
    // 576 gives 9, and 608 (9.5) gives 10.
    return static_cast<int>(std::lround(value / 64.0));
}

std::string characterName(char32_t character)
{
    char name[16];
    // Prints at least four hex digits, so 'A' becomes U+0041.
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(character));
    return name;
}

} // namespace

FontFace::FontFace(const std::string& path, int pixelSize) : path_(path)
{
    std::error_code error;
    // Checked before FreeType is started, so a missing file gives a plain message instead of a
    // FreeType error code.
    if (!std::filesystem::is_regular_file(path, error))
        throw std::runtime_error(path + ": font file not found (the fonts come from fonts-dejavu-core)");
    if (const int code = FT_Init_FreeType(&library_))
        fail("cannot start FreeType", code);
    if (const int code = FT_New_Face(library_, path.c_str(), 0, &face_))
        fail("not a font FreeType can read", code);
    // A width of 0 tells FreeType to take the same value as the height.
    if (const int code = FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize)))
        fail("cannot be set to " + std::to_string(pixelSize) + " px", code);
}

FontFace::~FontFace()
{
    if (face_)
        FT_Done_Face(face_);
    if (library_)
        FT_Done_FreeType(library_);
}

void FontFace::fail(const std::string& what, int error) const
{
    // The detail is added only when FreeType returns a text for the code.
    const char* detail = FT_Error_String(error);
    throw std::runtime_error(path_ + ": " + what + " (FreeType error " + std::to_string(error) +
                             (detail ? std::string(", ") + detail : std::string()) + ")");
}

bool FontFace::hasCharacter(char32_t character) const
{
    return FT_Get_Char_Index(face_, character) != 0;
}

void FontFace::loadGlyph(char32_t character) const
{
    const FT_UInt index = FT_Get_Char_Index(face_, character);
    // Index 0 is the face's missing-glyph slot, so it counts as the character being absent.
    if (index == 0)
        throw std::runtime_error(path_ + ": has no glyph for " + characterName(character));
    if (const int code = FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT))
        fail("cannot load the glyph of " + characterName(character), code);
}

int FontFace::advance(char32_t character) const
{
    loadGlyph(character);
    return wholePixels(face_->glyph->advance.x);
}

GlyphBitmap FontFace::render(char32_t character) const
{
    loadGlyph(character);
    FT_GlyphSlot slot = face_->glyph;
    if (const int code = FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL))
        fail("cannot render the glyph of " + characterName(character), code);
    const FT_Bitmap& bitmap = slot->bitmap;
    // A blank glyph's empty bitmap is accepted whatever its pixel mode. Only visible bitmaps must
    // hold one byte of coverage per pixel.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && bitmap.rows > 0 && bitmap.width > 0)
        throw std::runtime_error(path_ + ": the glyph of " + characterName(character) + " is not a grey bitmap");
    GlyphBitmap glyph;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.rows = static_cast<int>(bitmap.rows);
    glyph.advance = wholePixels(slot->advance.x);
    glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.rows);
    for (int y = 0; y < glyph.rows; ++y) {
        // pitch is the byte distance between rows and may differ from the width, so each row is
        // copied on its own.
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        std::copy(row, row + glyph.width, glyph.coverage.begin() + static_cast<std::ptrdiff_t>(y) * glyph.width);
    }
    return glyph;
}

bool FontFace::hasKerning() const
{
    return FT_HAS_KERNING(face_);
}

int FontFace::kerning(char32_t first, char32_t second) const
{
    FT_Vector delta{0, 0};
    const FT_UInt left = FT_Get_Char_Index(face_, first);
    const FT_UInt right = FT_Get_Char_Index(face_, second);
    // Returns 0 for a face without kerning, or when either character is missing, without calling
    // FT_Get_Kerning.
    if (!hasKerning() || left == 0 || right == 0)
        return 0;
    if (const int code = FT_Get_Kerning(face_, left, right, FT_KERNING_DEFAULT, &delta))
        fail("cannot read the kerning of " + characterName(first) + " " + characterName(second), code);
    return wholePixels(delta.x);
}

LineMetrics FontFace::lineMetrics() const
{
    const FT_Size_Metrics& size = face_->size->metrics;
    LineMetrics metrics;
    metrics.ascender = wholePixels(size.ascender);
    // FreeType gives the descender as a negative value; it is negated so that LineMetrics counts
    // it downwards.
    metrics.descender = wholePixels(-size.descender);
    // Kept fractional: 1197 units give about 18.7 pixels.
    metrics.lineSpacing = size.height / 64.0;
    // The capital height is how far the rendered H rises above the baseline; without an H it falls
    // back to the ascender. This render replaces whatever the glyph slot held.
    metrics.capitalHeight = hasCharacter(U'H') ? render(U'H').top : metrics.ascender;
    return metrics;
}

} // namespace kel
