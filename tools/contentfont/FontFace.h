// One font file opened with FreeType at a pixel size: its line metrics, hinted glyph coverage
// and kerning. Errors name the font file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace kel {

// A rendered glyph's coverage, placed relative to the pen on the baseline: its top-left pixel
// lies left pixels right of the pen and top pixels above the baseline.
struct GlyphBitmap {
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
    int advance = 0;
    std::vector<uint8_t> coverage;
};

// In pixels; the descender counts downwards.
struct LineMetrics {
    int ascender = 0;
    int descender = 0;
    double lineSpacing = 0.0;
    int capitalHeight = 0;
};

class FontFace {
public:
    FontFace(const std::string& path, int pixelSize);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool hasCharacter(char32_t character) const;
    // The character must be in the face.
    GlyphBitmap render(char32_t character) const;
    // The hinted pen advance of a character, in whole pixels.
    int advance(char32_t character) const;
    // The extra distance of second after first in whole pixels, 0 without a pair.
    int kerning(char32_t first, char32_t second) const;
    bool hasKerning() const;
    LineMetrics lineMetrics() const;
    const std::string& path() const { return path_; }

private:
    void loadGlyph(char32_t character) const;
    [[noreturn]] void fail(const std::string& what, int error) const;

    std::string path_;
    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
};

} // namespace kel
