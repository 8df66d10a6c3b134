// The illustrations some dialogs carry: the hourglass of the time warnings and the sealed letter
// that opens a case.
#include "ArtPictures.h"

#include "ArtPalette.h"

#include <cmath>

namespace kel::art {

namespace {

// ---- Hourglass ---------------------------------------------------------------------------------

constexpr double kNeckX = 36, kNeckY = 52;

void bulbsPath(cairo_t* cr)
{
    cairo_move_to(cr, 19, 15);
    cairo_curve_to(cr, 7, 22, 9, 41, kNeckX - 1.6, kNeckY);
    cairo_curve_to(cr, 9, 63, 7, 82, 19, 89);
    cairo_line_to(cr, 53, 89);
    cairo_curve_to(cr, 65, 82, 63, 63, kNeckX + 1.6, kNeckY);
    cairo_curve_to(cr, 63, 41, 65, 22, 53, 15);
    cairo_close_path(cr);
}

// A turned post: a slim rod with beads near its ends and a swelling at its middle.
void post(cairo_t* cr, double x, bool behind)
{
    // The brass gradient is laid over an 8-wide box rather than the 4-wide rod so that it also
    // spans the beads, whose half-width is 3.6.
    const Rect box{x - 4, 14, 8, 76};
    // The rod, the two end beads and the middle swelling are separate overlapping subpaths; the
    // lambda lets the outline be rebuilt, because each fill consumes the path.
    const auto shape = [&](cairo_t* c) {
        roundedRect(c, {x - 2, 14, 4, 76}, 2);
        ellipse(c, x, 20, 3.6, 2.6);
        ellipse(c, x, 84, 3.6, 2.6);
        ellipse(c, x, kNeckY, 3.4, 6);
    };
    cairo_save(cr);
    shape(cr);
    // Winding fill makes the overlapping rod and beads fill as one solid; under even-odd, the
    // overlaps would be cut out as holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_set_source(cr, brassGradient(box).get());
    cairo_fill(cr);
    // A post behind the glass is rebuilt in the same shape and washed with a translucent dark
    // brown, so it reads as dimmed through the glass.
    if (behind) {
        shape(cr);
        fill(cr, Rgba::hex(0x2a1a0c, 0.45));
    }
    // Restoring also undoes the fill-rule change, so later drawing is unaffected.
    cairo_restore(cr);
}

// A cap of the frame: a turned wooden disc seen a little from above.
void cap(cairo_t* cr, double y)
{
    // The box is 64 wide, from x 4 to 68, and runs from 5 above y to 7 below it. The grain seed is
    // derived from y, so the caps at 11 and 93 get different grain.
    const Rect box{4, y - 5, 64, 12};
    const auto side = [&](cairo_t* c) { roundedRect(c, box, 4); };
    softShadow(cr, side, 1, 2, 3, Rgba{0, 0, 0, 0.45});
    woodPlank(cr, side, box, uint64_t(y) + 0x4a11, palette::woodDark);
    bevel(cr, side, box, 1.5, 0.45);
    // A thin brass band, 1.6 tall and inset 2 on each side, sits 4.5 below the cap's top edge.
    cairo_rectangle(cr, box.x + 2, box.y + 4.5, box.w - 4, 1.6);
    fill(cr, palette::brassLight.withAlpha(0.9));
}

void sand(cairo_t* cr)
{
    // One vertical gradient from y 30 to 90 is shared by both heaps, so the upper sand is paler
    // than the heap below.
    const Pattern grain = linearGradient(0, 30, 0, 90, {{0, Rgba::hex(0xf3d38e)}, {0.5, Rgba::hex(0xdcae5e)}, {1, Rgba::hex(0xb3813c)}});
    cairo_save(cr);
    bulbsPath(cr);
    // Clipping to the bulbs lets the sand shapes overshoot freely across x 0 to 72 and still be
    // trimmed to the glass.
    cairo_clip(cr);
    // What is left above: its surface sinks into a funnel over the neck.
    cairo_move_to(cr, 0, 34);
    // The surface stays level at 34 near the walls and dips to 44 at the neck's centre, forming
    // the funnel.
    cairo_curve_to(cr, 24, 34, 30, 38, kNeckX, 44);
    cairo_curve_to(cr, 42, 38, 48, 34, 72, 34);
    cairo_line_to(cr, 72, kNeckY);
    cairo_line_to(cr, 0, kNeckY);
    cairo_close_path(cr);
    fill(cr, grain);
    // The heap below.
    cairo_move_to(cr, 0, 90);
    cairo_line_to(cr, 0, 84);
    cairo_curve_to(cr, 16, 82, 28, 70, kNeckX, 68);
    cairo_curve_to(cr, 44, 70, 56, 82, 72, 84);
    cairo_line_to(cr, 72, 90);
    cairo_close_path(cr);
    fill(cr, grain);
    // A pale stroke along the heap's left slope, from (16, 84) up to the peak, catches the light.
    cairo_move_to(cr, 16, 84);
    cairo_curve_to(cr, 26, 78, 30, 71, kNeckX, 69);
    cairo_set_line_width(cr, 1.2);
    setColour(cr, Rgba::hex(0xfff0c0, 0.7));
    cairo_stroke(cr);
    // The clip is dropped here, so the thread and grains can cross the neck, where the bulb
    // outline is only 3.2 wide.
    cairo_restore(cr);
    // The running thread and a few grains in it.
    cairo_move_to(cr, kNeckX, kNeckY - 2);
    cairo_line_to(cr, kNeckX, 68);
    cairo_set_line_width(cr, 1.3);
    setColour(cr, Rgba::hex(0xe8c27a));
    cairo_stroke(cr);
    for (const double y : {56.0, 60.5, 64.0})
        glow(cr, kNeckX, y, 1.6, 1.6, Rgba::hex(0xfff3d0, 0.9));
}

void glassOver(cairo_t* cr)
{
    bulbsPath(cr);
    fill(cr, linearGradient(8, 0, 64, 0, {{0, Rgba{0.85, 0.95, 1, 0.35}}, {0.4, Rgba{0.85, 0.95, 1, 0.1}}, {1, Rgba{0.6, 0.75, 0.85, 0.3}}}));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // One highlight streak per bulb, with tops at 18 and 57. Each curve runs from top + 4 to top +
    // 28 along the left wall.
    for (const double top : {18.0, 57.0}) {
        cairo_move_to(cr, 16, top + 4);
        cairo_curve_to(cr, 12, top + 12, 14, top + 22, 20, top + 28);
        cairo_set_line_width(cr, 2.4);
        setColour(cr, Rgba{1, 1, 1, 0.7});
        cairo_stroke(cr);
    }
    // The outline is rebuilt because the fill above consumed it; this pass strokes the glass rim.
    bulbsPath(cr);
    cairo_set_line_width(cr, 1.2);
    setColour(cr, Rgba::hex(0x5f7c8c, 0.8));
    cairo_stroke(cr);
}

// Order is depth: halo, the dimmed back post, sand, glass, then the two front posts at x 10 and
// 62, and the caps last so they cover the ends of the posts and bulbs.
void hourglass(cairo_t* cr)
{
    glow(cr, 36, 56, 36, 46, palette::amberLight.withAlpha(0.25));
    post(cr, 36, true);
    sand(cr);
    glassOver(cr);
    post(cr, 10, false);
    post(cr, 62, false);
    cap(cr, 11);
    cap(cr, 93);
}

// ---- Letter ------------------------------------------------------------------------------------

// A line of handwriting: a run of small loops along a wavy baseline, broken into words.
void handwriting(cairo_t* cr, double x, double y, double length, Random& random)
{
    // Each word is 10 to 26 units long, cut down to what remains of the line, and words are
    // separated by gaps of 3 to 5. The loop ends once the pen passes x + length. Every word is a
    // new subpath, and the whole line is stroked once at the end.
    double at = x;
    while (at < x + length) {
        const double word = std::min(random.range(10, 26), x + length - at);
        cairo_move_to(cr, at, y);
        for (double u = 0; u <= word; u += 0.6) {
            // The first sine makes the loops; the second, whose phase includes the word's start,
            // bends the baseline differently for each word.
            const double loop = std::sin(u * 1.6) * 1.1 + std::sin(u * 0.5 + at) * 0.7;
            cairo_line_to(cr, at + u + 0.6 * std::cos(u * 1.6), y - 1.2 - loop);
        }
        at += word + random.range(3, 5);
    }
    cairo_set_line_width(cr, 0.9);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, palette::ink.withAlpha(0.85));
    cairo_stroke(cr);
}

void letter(cairo_t* cr)
{
    const Rect sheet{22, 16, 156, 118};
    cairo_save(cr);
    // Rotating by -0.06 radians about (100, 75) tilts the sheets and their writing together. The
    // restore before the ribbon keeps the ribbon and seal upright.
    cairo_translate(cr, 100, 75);
    cairo_rotate(cr, -0.06);
    cairo_translate(cr, -100, -75);

    // A second sheet beneath, its edge showing.
    const auto under = [&](cairo_t* c) { roundedRect(c, sheet.moved(8, 6), 2); };
    // The lower sheet, offset by (8, 6), is drawn first so that the top sheet covers all of it but
    // its edge.
    softShadow(cr, under, 2, 4, 6, Rgba{0, 0, 0, 0.5});
    parchment(cr, under, sheet.moved(8, 6), 0x1e71);
    const auto paper = [&](cairo_t* c) { roundedRect(c, sheet, 2); };
    softShadow(cr, paper, 1, 2, 3, Rgba{0, 0, 0, 0.35});
    parchment(cr, paper, sheet, 0x1e72);

    // Creases where it was folded in three: a shaded fall and a lit ridge.
    for (const double y : {sheet.y + sheet.h / 3, sheet.y + 2 * sheet.h / 3}) {
        cairo_rectangle(cr, sheet.x, y - 7, sheet.w, 7);
        fill(cr, linearGradient(0, y - 7, 0, y, {{0, Rgba::hex(0x8a5a28, 0)}, {1, Rgba::hex(0x8a5a28, 0.16)}}));
        cairo_move_to(cr, sheet.x, y + 0.5);
        cairo_line_to(cr, sheet.right(), y + 0.5);
        cairo_set_line_width(cr, 1);
        setColour(cr, Rgba{1, 1, 1, 0.5});
        cairo_stroke(cr);
    }

    // The fixed seed makes the letter identical on every render; the one generator, shared by all
    // lines, gives each line different words.
    Random random(0x1e73);
    handwriting(cr, sheet.x + 14, sheet.y + 20, 58, random);
    for (int line = 0; line < 5; ++line) {
        const double indent = line == 0 ? 22 : 14;
        // The five lines fall at y 54 to 102, 12 apart. The first is indented 22, and the last is
        // a fixed short 60. The others run 126 minus up to 14, for example 156 − 14 − 16 − 5 =
        // 121.
        const double length = line == 4 ? 60 : sheet.w - indent - 16 - random.range(0, 14);
        handwriting(cr, sheet.x + indent, sheet.y + 38 + line * 12, length, random);
    }
    // The signature's flourish.
    cairo_move_to(cr, sheet.x + 40, sheet.y + 112);
    cairo_curve_to(cr, sheet.x + 48, sheet.y + 100, sheet.x + 54, sheet.y + 116, sheet.x + 62, sheet.y + 106);
    cairo_curve_to(cr, sheet.x + 68, sheet.y + 100, sheet.x + 72, sheet.y + 114, sheet.x + 96, sheet.y + 108);
    cairo_set_line_width(cr, 1.2);
    setColour(cr, palette::ink.withAlpha(0.85));
    cairo_stroke(cr);
    cairo_restore(cr);

    // A ribbon under the seal.
    for (const auto& [x1, y1] : {std::pair{146.0, 146.0}, {170.0, 138.0}}) {
        cairo_move_to(cr, 150, 112);
        cairo_line_to(cr, x1, y1);
        cairo_set_line_width(cr, 6);
        setColour(cr, palette::brick.darker(0.2));
        cairo_stroke(cr);
    }
    waxSeal(cr, 150, 110, 20);
}

} // namespace

void paintHourglass(Canvas& canvas)
{
    hourglass(canvas.cr());
}

void paintLetter(Canvas& canvas)
{
    letter(canvas.cr());
}

} // namespace kel::art
