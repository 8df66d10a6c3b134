// Turns a glyph's coverage into its coloured picture: the fill (plain or a gradient), the
// outline and the soft shadow of a font style, composed in straight alpha with room for the
// effects and then cropped to what is visible.
#pragma once

#include "AlphaMask.h"
#include "FontFace.h"
#include "FontStyle.h"
#include "RgbaImage.h"

namespace kel {

// A painted glyph, placed like a GlyphBitmap: its top-left pixel lies left pixels right of the
// pen and top pixels above the baseline. Empty for a glyph with nothing visible.
struct GlyphImage {
    RgbaImage image;
    int left = 0;
    int top = 0;

    int right() const { return left + image.width; }
    int bottom() const { return image.height - top; } // how far it reaches below the baseline
};

class GlyphPainter {
public:
    GlyphPainter(const FontStyle& style, int capitalHeight);

    GlyphImage paint(const GlyphBitmap& glyph) const;

private:
    struct Margins {
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
    };

    static Margins effectMargins(const FontStyle& style);
    // The glyph's coverage with room for the effects around it.
    AlphaMask coverageMask(const GlyphBitmap& glyph) const;
    // The style's shadow cast by silhouette, or nothing.
    AlphaMask shadowOf(const AlphaMask& silhouette) const;
    // The fill colour on the row that lies above pixels above the baseline.
    FontColour fillColour(int above) const;
    RgbaImage compose(const AlphaMask& fill, const AlphaMask& outline, const AlphaMask& shadow, int topAbove) const;

    FontStyle style_;
    Margins margins_;
    int capitalHeight_ = 0;
};

} // namespace kel
