// Lays painted glyphs side by side in one row and works out the metrics the engine draws them
// with. The engine moves its pen by x adjustment plus cell width for every character, so each
// cell ends exactly one advance after the pen it started from; the cell starts at the glyph's
// first visible column, shifting it by a negative or positive x adjustment. Glyphs whose effects
// reach past their advance would lose those columns, so all glyphs sit a fixed distance (the pen
// shift) to the left of the engine's pen instead, and every cell gets that much room on its right.
// The strip's height is the engine's line height, and it steps lines by three quarters of it; the
// strip is made tall enough for that step to be the face's own line spacing.
#pragma once

#include "FontFace.h"
#include "GlyphPainter.h"
#include "RgbaImage.h"

#include <vector>

namespace kel {

struct StripGlyph {
    char32_t character = 0;
    int advance = 0;
    GlyphImage image;
};

struct GlyphCell {
    char32_t character = 0;
    int offset = 0;
    int width = 0;
    int xAdjust = 0;
};

class GlyphStrip {
public:
    GlyphStrip(const std::vector<StripGlyph>& glyphs, const LineMetrics& line);

    const RgbaImage& image() const { return image_; }
    const std::vector<GlyphCell>& cells() const { return cells_; }
    // The rows of the strip below the baseline, as the engine's font counts its baseline.
    int baselineFromBottom() const { return image_.height - baselineRow_; }
    int penShift() const { return penShift_; }

private:
    static int findPenShift(const std::vector<StripGlyph>& glyphs);
    void chooseHeight(const std::vector<StripGlyph>& glyphs, const LineMetrics& line);
    GlyphCell cellOf(const StripGlyph& glyph, int offset) const;
    void paste(const StripGlyph& glyph, const GlyphCell& cell);

    RgbaImage image_;
    std::vector<GlyphCell> cells_;
    int baselineRow_ = 0;
    int penShift_ = 0;
};

} // namespace kel
