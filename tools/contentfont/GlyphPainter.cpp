/*
 * Paints one glyph. Its grey coverage is copied into a mask enlarged by margins sized for the
 * outline and shadow, and the outline is that mask dilated. The shadow is the outline, or the fill
 * when there is no outline, shifted, blurred, trimmed of its faint tail and scaled by opacity.
 * compose stacks shadow, outline and fill with the "over" operator, colouring the fill per row
 * with a vertical gradient. paint then crops the result to its visible pixels while keeping its
 * place relative to the pen and baseline; the margins depend only on the style and are computed
 * once.
 */
#include "GlyphPainter.h"

#include "AlphaMask.h"

#include <algorithm>
#include <cmath>

namespace kel {

namespace {

// The outermost reach of a shadow's Gaussian cannot be seen on any background, yet it would widen
// every cell and with them the distance glyphs sit left of the pen.
constexpr float kFaintestShadow = 0.03f;

// Holds a reference, so a Layer must not outlive the masks given to compose.
struct Layer {
    const AlphaMask& mask;
    FontColour colour;
};

uint8_t toByte(float value)
{
    // Clamps to 0..1, then rounds to the nearest of 256 levels: 0.5 gives 127.5, which rounds to
    // 128.
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// The smallest rectangle holding every pixel that is not fully transparent.
struct VisibleBox {
    int left;
    int top;
    int right;
    int bottom;

    // Starts inverted, with left at the width and right at 0, so the first pixel that is not
    // transparent sets all four edges; with no such pixel, right stays at or below left.
    explicit VisibleBox(const RgbaImage& image)
        : left(image.width), top(image.height), right(0), bottom(0)
    {
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                if (image.at(x, y)[3] == 0)
                    continue;
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
        }
    }
    // Only the horizontal extent is tested, since any visible pixel sets both extents at once.
    bool empty() const { return right <= left; }
};

RgbaImage cropped(const RgbaImage& image, const VisibleBox& box)
{
    RgbaImage result(box.right - box.left, box.bottom - box.top);
    for (int y = 0; y < result.height; ++y)
        std::copy_n(image.at(box.left, box.top + y), result.width * 4, result.at(0, y));
    return result;
}

} // namespace

GlyphPainter::GlyphPainter(const FontStyle& style, int capitalHeight)
    : style_(style), margins_(effectMargins(style)), capitalHeight_(std::max(capitalHeight, 1))
{
}

GlyphPainter::Margins GlyphPainter::effectMargins(const FontStyle& style)
{
    const int outline = style.outline.width;
    const ShadowStyle& shadow = style.shadow;
    // A shadow without opacity adds no margin, whatever its offset or blur. With outline 2, blur
    // 1.2 (reach 4) and dx = dy = 3, the margins are left 2+max(0,4-3) = 3, right 2+7 = 9, top 3
    // and bottom 9.
    const int blur = shadow.opacity > 0.0f ? blurReach(shadow.blur) : 0;
    const int dx = shadow.opacity > 0.0f ? shadow.dx : 0;
    const int dy = shadow.opacity > 0.0f ? shadow.dy : 0;
    return {outline + std::max(0, blur - dx), outline + std::max(0, blur + dx), outline + std::max(0, blur - dy),
            outline + std::max(0, blur + dy)};
}

FontColour GlyphPainter::fillColour(int above) const
{
    // From 0 at the capital height to 1 at the baseline, taken at the pixel's centre.
    const float t = std::clamp((capitalHeight_ - above + 0.5f) / capitalHeight_, 0.0f, 1.0f);
    const FontColour& top = style_.fillTop;
    const FontColour& bottom = style_.fillBottom;
    return {top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t};
}

AlphaMask GlyphPainter::coverageMask(const GlyphBitmap& glyph) const
{
    // The coverage sits at (margins left, margins top) inside the mask, so the effects grow into
    // the margins instead of being cut at the bitmap's edge.
    AlphaMask fill(glyph.width + margins_.left + margins_.right, glyph.rows + margins_.top + margins_.bottom);
    for (int y = 0; y < glyph.rows; ++y)
        for (int x = 0; x < glyph.width; ++x)
            fill.at(x + margins_.left, y + margins_.top) =
                glyph.coverage[static_cast<std::size_t>(y) * glyph.width + x] / 255.0f;
    return fill;
}

AlphaMask GlyphPainter::shadowOf(const AlphaMask& silhouette) const
{
    const ShadowStyle& shadow = style_.shadow;
    // A zero mask of the same size keeps compose's reads of each pixel valid.
    if (shadow.opacity <= 0.0f)
        return AlphaMask(silhouette.width(), silhouette.height());
    // The shift comes before the blur so the blur spreads into the margin on the shifted side. The
    // tail is trimmed before scaling, so the threshold applies to the blurred coverage rather than
    // to the faded shadow.
    return silhouette.shifted(shadow.dx, shadow.dy)
        .blurred(shadow.blur)
        .withoutTail(kFaintestShadow)
        .scaled(shadow.opacity);
}

GlyphImage GlyphPainter::paint(const GlyphBitmap& glyph) const
{
    const AlphaMask fill = coverageMask(glyph);
    const bool outlined = style_.outline.width > 0;
    // Without an outline this is a zero mask, so compose always gets three layers of equal size.
    const AlphaMask outline = outlined ? fill.dilated(style_.outline.width) : AlphaMask(fill.width(), fill.height());
    // Cast by the outlined shape, so the stroke throws a shadow too.
    const AlphaMask shadow = shadowOf(outlined ? outline : fill);

    // The mask's top row lies margins.top rows higher than the top of the glyph bitmap.
    const int topAbove = glyph.top + margins_.top;
    const RgbaImage canvas = compose(fill, outline, shadow, topAbove);
    const VisibleBox box(canvas);
    if (box.empty())
        return {};
    // Cropping moves the image's top-left corner by box.left and box.top. The offsets are adjusted
    // by the same amounts, so the glyph keeps its place relative to the pen and baseline.
    return {cropped(canvas, box), glyph.left - margins_.left + box.left, topAbove - box.top};
}

RgbaImage GlyphPainter::compose(const AlphaMask& fill, const AlphaMask& outline, const AlphaMask& shadow,
                                int topAbove) const
{
    RgbaImage canvas(fill.width(), fill.height());
    for (int y = 0; y < canvas.height; ++y) {
        const Layer layers[] = {{shadow, style_.shadow.colour}, {outline, style_.outline.colour},
                                {fill, fillColour(topAbove - y)}};
        for (int x = 0; x < canvas.width; ++x) {
            // "Over", bottom layer first, in premultiplied form; stored straight.
            float alpha = 0.0f;
            float r = 0.0f;
            float g = 0.0f;
            float b = 0.0f;
            for (const Layer& layer : layers) {
                const float a = layer.mask.at(x, y);
                // Premultiplied over. An outline at 0.5 over an opaque shadow gives alpha 0.5 +
                // 1·0.5 = 1 and the mean of the two colours; fill coverage of 1 hides everything
                // below it.
                r = layer.colour.r * a + r * (1.0f - a);
                g = layer.colour.g * a + g * (1.0f - a);
                b = layer.colour.b * a + b * (1.0f - a);
                alpha = a + alpha * (1.0f - a);
            }
            uint8_t* pixel = canvas.at(x, y);
            pixel[3] = toByte(alpha);
            // Pixels whose alpha rounds to 0 keep colour 0, which also avoids dividing by an alpha
            // of 0.
            if (pixel[3] == 0)
                continue;
            // Dividing by alpha turns the premultiplied sums back into the straight colour that
            // RgbaImage stores.
            pixel[0] = toByte(r / alpha);
            pixel[1] = toByte(g / alpha);
            pixel[2] = toByte(b / alpha);
        }
    }
    return canvas;
}

} // namespace kel
