/*
 * Builds the strip in a fixed order. The pen shift comes first, because each cell's width and x
 * adjustment depend on it. Next come the cells, each offset by the widths before it, then the
 * height and baseline row. Only then is the image allocated, since it needs both its width and its
 * height before any glyph is pasted.
 */
#include "GlyphStrip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kel {

GlyphStrip::GlyphStrip(const std::vector<StripGlyph>& glyphs, const LineMetrics& line)
    : penShift_(findPenShift(glyphs))
{
    int width = 0;
    for (const StripGlyph& glyph : glyphs) {
        cells_.push_back(cellOf(glyph, width));
        width += cells_.back().width;
    }
    chooseHeight(glyphs, line);
    // chooseHeight only set image_.height; the pixels are allocated here. A width of at least 1
    // keeps the picture from being empty when no cell has width.
    image_ = RgbaImage(std::max(width, 1), image_.height);
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        paste(glyphs[i], cells_[i]);
}

int GlyphStrip::findPenShift(const std::vector<StripGlyph>& glyphs)
{
    int shift = 0;
    for (const StripGlyph& glyph : glyphs)
        if (!glyph.image.image.empty())
            shift = std::max(shift, glyph.image.right() - glyph.advance);
    return shift;
}

void GlyphStrip::chooseHeight(const std::vector<StripGlyph>& glyphs, const LineMetrics& line)
{
    int above = line.ascender;
    int below = line.descender;
    for (const StripGlyph& glyph : glyphs) {
        if (glyph.image.image.empty())
            continue;
        above = std::max(above, glyph.image.top);
        below = std::max(below, glyph.image.bottom());
    }
    // The engine steps lines by three quarters of the strip height, so a line spacing of 18.7
    // needs ceil(24.93) = 25 rows.
    const int stepped = static_cast<int>(std::ceil(line.lineSpacing * 4.0 / 3.0));
    const int height = std::max(above + below, stepped);
    // The face's ascender-to-descender box is centred, so a line placed by its middle looks
    // centred; the glyphs' effects may push it off centre.
    const int centred = (height - line.ascender - line.descender) / 2 + line.ascender;
    // Clamped so every glyph's rows above and below the baseline fit inside the strip.
    baselineRow_ = std::clamp(centred, above, height - below);
    image_.height = height;
}

GlyphCell GlyphStrip::cellOf(const StripGlyph& glyph, int offset) const
{
    const int end = glyph.advance + penShift_;
    // With left -1, advance 9 and shift 3, the cell runs from -1 to 12: width 13, x adjustment -4,
    // and the pen moves -4+13 = 9. A blank glyph with advance 5 gets width 5 and x adjustment 0.
    const int start = glyph.image.image.empty() ? std::min(penShift_, end) : glyph.image.left;
    return {glyph.character, offset, end - start, start - penShift_};
}

void GlyphStrip::paste(const StripGlyph& glyph, const GlyphCell& cell)
{
    const RgbaImage& source = glyph.image.image;
    // The pen sits at penShift columns into a cell that starts at xAdjust from the pen.
    const int column = cell.offset + glyph.image.left - (cell.xAdjust + penShift_);
    const int row = baselineRow_ - glyph.image.top;
    for (int y = 0; y < source.height; ++y)
        std::copy_n(source.at(0, y), source.width * 4, image_.at(column, row + y));
}

} // namespace kel
