// Small icons (the high-score table's badges) and the mouse cursors. Cursors are hard-edged:
// every pixel is either transparent or opaque, because the pointer is drawn over anything.
#include "ArtPictures.h"

#include "ArtPalette.h"

#include <cmath>

namespace kel::art {

namespace {

// ---- Badges ------------------------------------------------------------------------------------

void badge(cairo_t* cr, const Rgba& colour)
{
    // The disc is centred at (12, 11.5) with radius 10.5, so it spans about 1.5 to 22.5 each way;
    // the gradient's bright centre sits up and left at (9, 8), so the badge reads as lit from the
    // upper left.
    const auto disc = [](cairo_t* c) { ellipse(c, 12, 11.5, 10.5, 10.5); };
    softShadow(cr, disc, 0.5, 1, 1.5, Rgba{0, 0, 0, 0.55});
    disc(cr);
    fill(cr, radialGradient(9, 8, 14, {{0, colour.lighter(0.35)}, {0.55, colour}, {1, colour.darker(0.4)}}));
    disc(cr);
    cairo_set_line_width(cr, 1);
    setColour(cr, colour.darker(0.55));
    cairo_stroke(cr);
}

// Strokes whatever path the caller has built, so each symbol lays out all its parts first and
// calls this once.
void symbolStroke(cairo_t* cr)
{
    cairo_set_line_width(cr, 1.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, palette::cream);
    cairo_stroke(cr);
}

void maleSymbol(cairo_t* cr)
{
    ellipse(cr, 10.5, 13, 3.8, 3.8);
    // The shaft starts on the ring: (13.3, 10.2) is 2.8 right and up from the centre, about 3.96
    // away at 45°, near the 3.8 radius.
    cairo_move_to(cr, 13.3, 10.2);
    cairo_line_to(cr, 17, 6.5);
    cairo_move_to(cr, 13.5, 6.5);
    cairo_line_to(cr, 17, 6.5);
    cairo_line_to(cr, 17, 10);
    symbolStroke(cr);
}

void femaleSymbol(cairo_t* cr)
{
    ellipse(cr, 12, 9.5, 3.8, 3.8);
    // The stem starts at 9.5 + 3.8 = 13.3, the bottom of the ring.
    cairo_move_to(cr, 12, 13.3);
    cairo_line_to(cr, 12, 18.5);
    cairo_move_to(cr, 9.5, 16);
    cairo_line_to(cr, 14.5, 16);
    symbolStroke(cr);
}

void personSymbol(cairo_t* cr)
{
    ellipse(cr, 12, 8.5, 3.2, 3.2);
    cairo_move_to(cr, 6.5, 18);
    cairo_curve_to(cr, 6.5, 13.5, 17.5, 13.5, 17.5, 18);
    cairo_close_path(cr);
    // Unlike the other two symbols, this one is filled in cream rather than stroked.
    fill(cr, palette::cream);
}

// ---- Cursors -----------------------------------------------------------------------------------

constexpr uint32_t kBlack = 0xFF000000u;
// Both are whole 32-bit pixel words written directly into the canvas, with alpha in the top byte
// as in cairo's ARGB32 layout.
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// Paints a cursor: the silhouette's pixels white, those on its rim black, then the black detail
// lines. Everything is drawn without anti-aliasing.
void hardCursor(Canvas& canvas, const std::function<void(cairo_t*)>& silhouette, const std::function<void(cairo_t*)>& details)
{
    const int width = canvas.width(), height = canvas.height();
    Surface mask(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
    Context mc(cairo_create(mask.get()));
    // With anti-aliasing off, each mask byte is either empty or full, and the 128 test below sorts
    // them.
    cairo_set_antialias(mc.get(), CAIRO_ANTIALIAS_NONE);
    setColour(mc.get(), Rgba{1, 1, 1, 1});
    silhouette(mc.get());
    // The mask's context is released and the surface flushed before its bytes are read.
    mc.reset();
    cairo_surface_flush(mask.get());
    const unsigned char* inside = cairo_image_surface_get_data(mask.get());
    const int maskStride = cairo_image_surface_get_stride(mask.get());
    const auto covered = [&](int x, int y) {
        // Anything off the canvas counts as uncovered, so silhouette pixels on the canvas edge
        // become rim.
        return x >= 0 && y >= 0 && x < width && y < height && inside[y * maskStride + x] >= 128;
    };

    cairo_surface_flush(canvas.surface());
    unsigned char* data = cairo_image_surface_get_data(canvas.surface());
    const int stride = cairo_image_surface_get_stride(canvas.surface());
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            if (!covered(x, y)) {
                // Pixels outside the silhouette are cleared to fully transparent, whatever the
                // canvas held before.
                row[x] = 0;
                continue;
            }
            // A pixel is rim if any of its eight neighbours is uncovered; for the I-beam's stem,
            // columns 14 to 17, columns 14 and 17 turn black and 15 and 16 stay white.
            bool rim = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    rim = rim || !covered(x + dx, y + dy);
            row[x] = rim ? kBlack : kWhite;
        }
    }
    // Needed after writing the pixels directly, before cairo draws the details over them.
    cairo_surface_mark_dirty(canvas.surface());

    cairo_t* cr = canvas.cr();
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(cr, 1);
    setColour(cr, Rgba{0, 0, 0, 1});
    details(cr);
}

// A one-pixel line through pixel centres, from (x0, y0) to (x1, y1) inclusive.
void pixelLine(cairo_t* cr, double x0, double y0, double x1, double y1)
{
    // Handles only vertical or horizontal lines; a horizontal one uses y0 alone. For example, (11,
    // 25) to (22, 25) fills 12 pixels.
    if (x0 == x1) {
        cairo_rectangle(cr, x0, y0, 1, y1 - y0 + 1);
    } else {
        cairo_rectangle(cr, x0, y0, x1 - x0 + 1, 1);
    }
    cairo_fill(cr);
}

void arrowSilhouette(cairo_t* cr)
{
    // The tip sits on pixel (0, 0), the hot spot.
    polygon(cr, {0, 0, 0, 22, 5.5, 16.5, 9.5, 25.5, 13, 24, 9.2, 15.5, 16, 15.5});
    cairo_fill(cr);
}

void handSilhouette(cairo_t* cr)
{
    // The index finger's tip is at (10, 2), the hot spot; the other fingers are folded.
    roundedRect(cr, {8, 1, 5, 16}, 2.5);
    roundedRect(cr, {13, 9, 4.5, 10}, 2.2);
    roundedRect(cr, {17.5, 10, 4.5, 9}, 2.2);
    roundedRect(cr, {22, 11.5, 4, 8}, 2);
    roundedRect(cr, {8, 14, 18, 12}, 3);
    roundedRect(cr, {10, 25, 14, 6}, 1);
    cairo_fill(cr);
    // The thumb, laid along the side of the palm.
    cairo_move_to(cr, 4.5, 15);
    cairo_line_to(cr, 9, 21);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void handDetails(cairo_t* cr)
{
    // These black lines fall on the seams between the fingers at x 13, 17 and 21, and along the
    // top of the cuff at y 25.
    pixelLine(cr, 13, 10, 13, 16);
    pixelLine(cr, 17, 11, 17, 16);
    pixelLine(cr, 21, 12, 21, 16);
    pixelLine(cr, 11, 25, 22, 25);
}

void ibeamSilhouette(cairo_t* cr)
{
    // Two 14×4 bars across the top and bottom, joined by a 4-pixel stem that runs from y 2 to y
    // 30.
    cairo_rectangle(cr, 9, 2, 14, 4);
    cairo_rectangle(cr, 14, 2, 4, 28);
    cairo_rectangle(cr, 9, 26, 14, 4);
    cairo_fill(cr);
}

} // namespace

void paintGenderIcon(Canvas& canvas, Detective detective)
{
    cairo_t* cr = canvas.cr();
    // A detective value with no case here leaves the canvas untouched.
    switch (detective) {
    case Detective::Male:
        badge(cr, palette::seaLight);
        maleSymbol(cr);
        break;
    case Detective::Female:
        badge(cr, Rgba::hex(0xb5483a));
        femaleSymbol(cr);
        break;
    case Detective::Generic:
        badge(cr, palette::brass);
        personSymbol(cr);
        break;
    }
}

void paintArrowCursor(Canvas& canvas)
{
    // The arrow has no detail lines; its black rim alone outlines it.
    hardCursor(canvas, arrowSilhouette, [](cairo_t*) {});
}

void paintHandCursor(Canvas& canvas)
{
    hardCursor(canvas, handSilhouette, handDetails);
}

void paintIBeamCursor(Canvas& canvas)
{
    hardCursor(canvas, ibeamSilhouette, [](cairo_t*) {});
}

} // namespace kel::art
