// The metric document of a generated font, in the engine's font format: a "font" element with
// the baseline, spacing and space width, one "charinfo" per glyph and one "kerninfo" per pair.
#pragma once

#include "GlyphStrip.h"

#include <string>
#include <vector>

namespace kel {

struct KerningPair {
    char32_t first = 0;
    char32_t second = 0;
    int spacing = 0;
};

struct FontDocument {
    std::string name;
    int baseline = 0;
    int spaceWidth = 0;
    std::vector<GlyphCell> cells;
    std::vector<KerningPair> kerning;

    std::string text() const;
};

} // namespace kel
