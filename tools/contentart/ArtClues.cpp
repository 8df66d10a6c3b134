// The clues of the keeper's trail, one picture for each level in the order they are found, from
// the harbourmaster's note to the great lens itself. Each is one thing drawn in the middle of a
// square picture, lit from the upper left, with its soft shadow under it on transparency; what
// gives light (the lens's glow, a beam through the prism, a wisp of smoke) is laid on after the
// shadow, so it casts none.
//
// Sections: shared | harbour | lighthouse stairs and old town | the lamp's parts | table
#include "ArtPuzzlePictures.h"

#include "ArtPalette.h"
#include "ArtProps.h"

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace kel::art {

namespace {

// ---- Shared ------------------------------------------------------------------------------------

const Rgba kInk = Rgba::hex(0x24170c);
// Named inks and metals shared by several clues, so that one ink looks the same in every picture;
// kInk also serves as the rim colour for outline, shaped and cord.
const Rgba kNavyInk = Rgba::hex(0x1f3a5a);
const Rgba kVioletInk = Rgba::hex(0x5a3a8a);
const Rgba kPencil = Rgba::hex(0x4a4a52);
const Rgba kIron = Rgba::hex(0x4a4c52);
const Rgba kTwine = Rgba::hex(0xc8a46a);
const Rgba kCopper = Rgba::hex(0xc0703a);
const Rgba kLead = Rgba::hex(0x7c838c);

// The dark edge every clue is drawn with, so that it stays a shape at its small size.
void outline(cairo_t* cr, double width = 1.8, double alpha = 0.75)
{
    // Strokes the current path through inkRim in kInk; the defaults match the rim that shaped
    // gives, so hand-drawn rims and shaped ones look alike.
    inkRim(cr, kInk, width, alpha);
}

void shaped(cairo_t* cr, const PathFn& shape, const Pattern& paint, double rimWidth = 1.8)
{
    // Fills the shape with paint and rims it in kInk at alpha 0.75 through inkedShape in one call;
    // for a shape built from overlapping pieces, solid is used instead.
    inkedShape(cr, shape, paint, kInk, rimWidth, 0.75);
}

// A shape made of overlapping pieces: its rim is stroked first and the fill laid over it, so that
// only the outer edge of the whole shows and not the pieces' edges inside it.
void solid(cairo_t* cr, const PathFn& shape, const Pattern& paint, double rimWidth = 1.8)
{
    // Clears any path left over from earlier drawing, because shape only adds to the current path
    // and a stray sub-path would be rimmed along with it.
    cairo_new_path(cr);
    shape(cr);
    // The rim is stroked at twice rimWidth because the fill that follows covers the inner half of
    // the stroke; stairKey passes 1.1, so a 2.2 stroke leaves 1.1 showing outside the key. The
    // shape is then traced again for the fill.
    outline(cr, 2 * rimWidth);
    shape(cr);
    fill(cr, paint);
}

void turned(cairo_t* cr, double cx, double cy, double angle, const std::function<void()>& art)
{
    // Art draws in a frame whose origin is (cx, cy), turned by angle radians; with cairo's y axis
    // pointing down, a positive angle turns clockwise. cairo_restore undoes the transform but
    // keeps any path art leaves unfinished, since cairo holds the path in device space and not in
    // the saved state.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    art();
    cairo_restore(cr);
}

void label(cairo_t* cr, const std::string& text, double cx, double cy, double size, const Rgba& colour, const char* family = kSerif,
           bool bold = true)
{
    textPath(cr, {family, size, bold}, text, cx, cy);
    fill(cr, colour);
}

// Letters stamped round a circle, reading clockwise from `start` (radians, 0 to the right).
void ringText(cairo_t* cr, const std::string& text, double cx, double cy, double r, double start, double step, double size,
              const Rgba& colour)
{
    // Each byte of text becomes one glyph. The i-th glyph sits at angle start + i·step on the
    // circle and is turned by a + π/2, so its baseline lies along the tangent and its top faces
    // outwards. For CUSTOMS on the seal, seven letters at step 0.32 span 1.92 radians from −π/2 −
    // 0.95, which leaves them nearly centred on the top. A negative step lays the letters the
    // other way round.
    for (size_t i = 0; i < text.size(); ++i) {
        const double a = start + i * step;
        cairo_save(cr);
        cairo_translate(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
        cairo_rotate(cr, a + M_PI / 2);
        textPath(cr, {kSerif, size, true}, text.substr(i, 1), 0, 0);
        // The glyph's path is laid down while the translate and rotate are in force. After
        // cairo_restore it keeps that placement, because cairo stores paths in device space, and
        // fill then paints it under the restored state.
        cairo_restore(cr);
        fill(cr, colour);
    }
}

// A line of handwriting: small loops along a wavy baseline, broken into words.
void writing(cairo_t* cr, double x, double y, double length, Random& random, double width, const Rgba& colour, double height = 1)
{
    // Words are laid from x to the right. Each is random.range(7, 18) long, cut short so that it
    // ends at x + length, and is followed by a gap of 2.5 to 4.5. The loop stops once fewer than 2
    // units remain. Every word joins one path, which is stroked once at the end. A caller sharing
    // one Random across several lines gets the same picture on every run, but adding or removing a
    // call shifts every later line.
    double at = x;
    while (at < x + length - 2) {
        const double word = std::min(random.range(7, 18), x + length - at);
        cairo_move_to(cr, at, y);
        for (double u = 0; u <= word; u += 0.5) {
            // Two sines set the loop's height, one in u and one shifted by the word's start, so
            // words differ in shape; height scales both this wobble and the 1.1 lift above the
            // baseline.
            const double loop = (std::sin(u * 1.9) * 1.1 + std::sin(u * 0.6 + at) * 0.6) * height;
            // The small cos(u·1.9) swing in x makes the pen run back on itself, which turns the
            // wave into loops.
            cairo_line_to(cr, at + u + 0.5 * std::cos(u * 1.9), y - 1.1 * height - loop);
        }
        at += word + random.range(2.5, 4.5);
    }
    // These caps and joins are set on cr outside any save, so they stay in force for every later
    // stroke in the same clue until something changes them.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    stroke(cr, width, colour);
}

// A sheet of old paper with a thin rim.
void sheet(cairo_t* cr, const PathFn& shape, const Rect& box, uint64_t seed)
{
    // parchment paints the sheet inside shape over box with a grain chosen by seed; the shape is
    // then traced again for the thin, half-faded rim.
    parchment(cr, shape, box, seed);
    shape(cr);
    outline(cr, 1.2, 0.55);
}

void rectSheet(cairo_t* cr, const Rect& box, uint64_t seed)
{
    // The corners are rounded by 1.5; the lambda captures box by reference, and sheet calls it
    // only before returning.
    sheet(cr, [&](cairo_t* c) { roundedRect(c, box, 1.5); }, box, seed);
}

// A sheet of plain paper in the given colour, lit from the upper left, aged a little.
void paperSheet(cairo_t* cr, const PathFn& shape, const Rect& box, const Rgba& colour, uint64_t seed)
{
    // Four layers in order, each tracing shape anew: the lit gradient fill, a mottle clipped to
    // the sheet, an inner shadow along its edge, and the rim last so nothing covers it.
    shape(cr);
    fill(cr, litGradient(box, colour, 0.12));
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    // The mottle's size argument is a quarter of the longer side, so a 104 by 132 sheet gets 33;
    // the save and restore keep the clip from outlasting the mottle.
    mottle(cr, box, seed, std::max(box.w, box.h) / 4, 0.1, Rgba::hex(0x8a5a28));
    cairo_restore(cr);
    innerShadow(cr, shape, 0, 0, 5, Rgba::hex(0x8a5a28, 0.4));
    shape(cr);
    outline(cr, 1.2, 0.55);
}

// A fold across a sheet: a shaded fall and a lit ridge.
void crease(cairo_t* cr, double x0, double x1, double y)
{
    // The shaded band is 6 units tall and ends at the fold line y, going from clear above to alpha
    // 0.2 at the fold; the white ridge is drawn half a unit below it, so light follows shade
    // across the fold.
    cairo_rectangle(cr, x0, y - 6, x1 - x0, 6);
    fill(cr, linearGradient(0, y - 6, 0, y, {{0, Rgba::hex(0x8a5a28, 0)}, {1, Rgba::hex(0x8a5a28, 0.2)}}));
    line(cr, x0, y + 0.5, x1, y + 0.5, 1, Rgba{1, 1, 1, 0.55});
}

// The harbour's anchor, as a stamp or a mark: s is its height.
void anchorMark(cairo_t* cr, double cx, double cy, double s, double width, const Rgba& colour)
{
    // All sizes are fractions of s: a ring of radius 0.09s at 0.42s above centre, the shank from
    // the ring's foot at 0.33s down to 0.48s, the stock at 0.22s above, and the arms as an arc of
    // radius 0.38s. For s = 18 on the harbourmaster's note, the ring has radius 1.62 and sits 7.56
    // above cy. The round cap set here stays on cr.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    ellipse(cr, cx, cy - s * 0.42, s * 0.09, s * 0.09);
    cairo_move_to(cr, cx, cy - s * 0.33);
    cairo_line_to(cr, cx, cy + s * 0.48);
    cairo_move_to(cr, cx - s * 0.2, cy - s * 0.22);
    cairo_line_to(cr, cx + s * 0.2, cy - s * 0.22);
    // A new sub-path keeps cairo from joining the stock's end to the arc's start with a straight
    // line. The angles 0.12π to 0.88π pass through π/2, which points down, so the arms bow below
    // the centre.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy + s * 0.1, s * 0.38, M_PI * 0.12, M_PI * 0.88);
    stroke(cr, width, colour);
    // side mirrors each fluke, a small filled triangle at the tip of each arm.
    for (const double side : {-1.0, 1.0}) {
        const double x = cx + side * s * 0.37, y = cy + s * 0.2;
        polygon(cr, {x - side * s * 0.02, y - s * 0.14, x + side * s * 0.07, y + s * 0.04, x - side * s * 0.09, y + s * 0.02});
        fill(cr, colour);
    }
}

// A thing pressed up from metal: its shade on the lower right, its lit edge on the upper left.
void embossed(const std::function<void(double dx, double dy, const Rgba& colour)>& mark, const Rgba& metal)
{
    // mark is called three times with an offset and a colour: a dark copy shifted down and right,
    // a light copy shifted up and left, then the metal itself at no offset. The last copy covers
    // most of the first two, leaving a thin shade and a thin glint at opposite edges, so the order
    // has to stay as it is.
    mark(1, 1.1, metal.darker(0.55).withAlpha(0.85));
    mark(-0.8, -0.9, metal.lighter(0.6).withAlpha(0.85));
    mark(0, 0, metal);
}

// A small pin with a round brass head, seen from above.
void pinHead(cairo_t* cr, double cx, double cy, double r)
{
    // The shadow is a slightly larger circle offset down and right by 0.4r and 0.6r. It is drawn
    // first, so the head covers all but its lower right. The gradient's centre sits up and to the
    // left to match the light.
    ellipse(cr, cx + r * 0.4, cy + r * 0.6, r * 1.05, r * 1.05);
    fill(cr, Rgba{0, 0, 0, 0.35});
    ellipse(cr, cx, cy, r, r);
    fill(cr, radialGradient(cx - r * 0.35, cy - r * 0.4, r * 1.4, {{0, palette::gold.lighter(0.5)}, {0.5, palette::brassLight}, {1, palette::brassDark}}));
    ellipse(cr, cx, cy, r, r);
    outline(cr, 1, 0.6);
}

// Points along a cubic curve, with the curve's direction at each.
struct CurvePoint {
    // angle is the tangent's direction in radians, taken from atan2 of the curve's derivative;
    // (−sin, cos) of it is the normal that cord, bellRope and lanternWick offset along.
    double x, y, angle;
};

// p holds eight numbers: x and y of the start, the two control points and the end. The result has
// steps + 1 points, with t = 0 and t = 1 included; steps must be above zero, because t divides by
// it.
std::vector<CurvePoint> alongCurve(const std::vector<double>& p, int steps)
{
    const auto at = [](double t, double a, double b, double c, double d) {
        const double u = 1 - t;
        return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
    };
    const auto slope = [](double t, double a, double b, double c, double d) {
        const double u = 1 - t;
        return 3 * u * u * (b - a) + 6 * u * t * (c - b) + 3 * t * t * (d - c);
    };
    std::vector<CurvePoint> points;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        // x uses p[0], p[2], p[4] and p[6] and y uses the odd entries, so the pairs must stay in
        // that interleaved order.
        points.push_back({at(t, p[0], p[2], p[4], p[6]), at(t, p[1], p[3], p[5], p[7]),
                          std::atan2(slope(t, p[1], p[3], p[5], p[7]), slope(t, p[0], p[2], p[4], p[6]))});
    }
    return points;
}

void curvePath(cairo_t* cr, const std::vector<double>& p)
{
    cairo_move_to(cr, p[0], p[1]);
    cairo_curve_to(cr, p[2], p[3], p[4], p[5], p[6], p[7]);
}

// A twisted cord or rope along a curve: its rim, its body and the slanting lay of its strands.
void cord(cairo_t* cr, const std::vector<double>& curve, double width, const Rgba& colour)
{
    // Four layers, each tracing the curve again: an ink rim 2.4 wider than the cord, the body, a
    // thin lighter line shifted up and left by a fraction of width, and short strand marks across
    // it.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    curvePath(cr, curve);
    stroke(cr, width + 2.4, kInk.withAlpha(0.75));
    curvePath(cr, curve);
    stroke(cr, width, colour);
    cairo_save(cr);
    // The shift is in force only while the path is built. cairo keeps the shifted path after the
    // restore, and the stroke that follows uses the unshifted state for its line width.
    cairo_translate(cr, -width * 0.15, -width * 0.2);
    curvePath(cr, curve);
    cairo_restore(cr);
    stroke(cr, width * 0.35, colour.lighter(0.35).withAlpha(0.6));
    // The 240 samples set the strand spacing. walked adds up the distance between samples, a mark
    // is drawn each time it reaches 0.55 of the width, and the count then starts again from zero.
    // For the net's twine of width 3, that is one mark every 1.65 units along the curve.
    const std::vector<CurvePoint> points = alongCurve(curve, 240);
    double walked = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        walked += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
        if (walked < width * 0.55)
            continue;
        walked = 0;
        const CurvePoint& p = points[i];
        const double nx = -std::sin(p.angle), ny = std::cos(p.angle);
        const double tx = std::cos(p.angle), ty = std::sin(p.angle);
        // Each mark crosses the cord from h on one side of the normal to h on the other, with h =
        // 0.45·width, and is tilted by 0.6h along the tangent so it slants like a strand's lay.
        const double h = width * 0.45;
        cairo_move_to(cr, p.x + nx * h - tx * h * 0.6, p.y + ny * h - ty * h * 0.6);
        cairo_line_to(cr, p.x - nx * h + tx * h * 0.6, p.y - ny * h + ty * h * 0.6);
        // The mark's width never drops below 0.8, so thin cords still show their lay.
        stroke(cr, std::max(0.8, width * 0.14), colour.darker(0.45).withAlpha(0.75));
    }
}

// ---- Harbour -----------------------------------------------------------------------------------

// 1: the note the harbourmaster left pinned on his door.
void harbourmastersNote(cairo_t* cr)
{
    // The note is drawn in its own frame centred on the origin and turned slightly anticlockwise
    // about (90, 94); every coordinate inside the lambda is in that frame.
    turned(cr, 90, 94, -0.12, [&] {
        const Rect box{-52, -66, 104, 132};
        rectSheet(cr, box, 0xc101);
        crease(cr, box.x, box.right(), 4);
        anchorMark(cr, 0, -48, 18, 1.6, kNavyInk);
        line(cr, -34, -34, 34, -34, 0.9, kNavyInk.withAlpha(0.7));
        // A fixed seed makes the handwriting the same on every run. This one Random feeds both the
        // line lengths below and the word lengths inside writing, interleaved.
        Random random(0xc102);
        for (int i = 0; i < 6; ++i)
            writing(cr, box.x + 12, -20 + i * 11, i == 5 ? 44 : box.w - 24 - random.range(0, 16), random, 1, kInk.withAlpha(0.85));
        // Two joined curves at the foot of the note, right of centre, stroked a little heavier
        // than the writing.
        cairo_move_to(cr, 4, 54);
        cairo_curve_to(cr, 12, 44, 18, 58, 26, 50);
        cairo_curve_to(cr, 32, 44, 36, 56, 44, 50);
        stroke(cr, 1.2, kInk.withAlpha(0.85));
    });
    // The pin is drawn after the turned block, in picture coordinates, so its shadow falls down
    // and to the right whatever the sheet's angle; (84, 33) lands near the sheet's top edge.
    pinHead(cr, 84, 33, 5.5);
}

// 2: the tide table off the fish market's wall, stained by the morning's catch.
void tideTable(cairo_t* cr)
{
    // The table is turned slightly clockwise about (90, 92) and drawn in a frame centred on the
    // origin.
    turned(cr, 90, 92, 0.08, [&] {
        const Rect box{-56, -66, 112, 132};
        paperSheet(cr, [&](cairo_t* c) { cairo_rectangle(c, box.x, box.y, box.w, box.h); }, box, Rgba::hex(0xe9e7da), 0xc201);
        cairo_rectangle(cr, box.x + 1, box.y + 1, box.w - 2, 22);
        // The header band, 22 tall and inset by 1 from the sheet's edge, is filled with a downward
        // sea gradient and carries the title at its middle.
        fill(cr, linearGradient(0, box.y, 0, box.y + 22, {{0, palette::seaLight}, {1, palette::sea}}));
        label(cr, "TIDES", 0, box.y + 12, 12, palette::cream, kSans);
        // The day's curve of high and low water.
        for (double x = -48; x <= 48; x += 1) {
            // x starts at −48 and steps by whole units, so it equals −48 exactly on the first
            // pass, which the move_to test relies on. Over the 96 units from −48 to 48, x/96·4π
            // sweeps 4π, so the curve makes two full tides, 8 units above and below y = −30.
            const double y = -30 + 8 * std::sin(x / 96 * 4 * M_PI + 0.6);
            if (x == -48)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        stroke(cr, 1.6, palette::sea);
        line(cr, -48, -30, 48, -30, 0.6, palette::sea.withAlpha(0.5));
        // The table: rows of times and heights.
        Random random(0xc202);
        // Six rows 11 apart from y = −12; each has a rule under it, a time, a height in metres and
        // a tide letter, H on even rows and L on odd ones.
        for (int row = 0; row < 6; ++row) {
            const double y = -12 + row * 11;
            line(cr, -50, y + 4.5, 50, y + 4.5, 0.6, palette::seaLight.withAlpha(0.55));
            // The hour climbs by two per row from 1, plus random.below(2). It gets a leading zero
            // below 10, while the minute is 10 plus random.below(49) and is printed unpadded.
            const int hour = 1 + row * 2 + random.below(2);
            label(cr, (hour < 10 ? "0" : "") + std::to_string(hour) + ":" + std::to_string(10 + random.below(49)), -30, y, 7, kInk.withAlpha(0.8), kSans, false);
            label(cr, std::to_string(1 + random.below(4)) + "." + std::to_string(random.below(10)) + " m", 10, y, 7, kInk.withAlpha(0.8), kSans, false);
            label(cr, row % 2 ? "L" : "H", 38, y, 7, palette::sea, kSans);
        }
        line(cr, -12, -18, -12, 58, 0.6, palette::seaLight.withAlpha(0.55));
        line(cr, 28, -18, 28, 58, 0.6, palette::seaLight.withAlpha(0.55));
        // The stain and the scales stuck in it.
        glow(cr, 30, 40, 36, 28, Rgba::hex(0x8a8a70, 0.3));
        glow(cr, -40, 50, 18, 12, Rgba::hex(0x8a8a70, 0.2));
        // The scales have their own seed, so changing the table's rows does not move them; each is
        // scattered around the stain near (30, 40).
        Random scales(0xc203);
        for (int i = 0; i < 11; ++i) {
            const double x = 30 + scales.range(-28, 22), y = 40 + scales.range(-20, 20);
            const double r = scales.range(4.5, 6.5);
            // Each scale is drawn at the origin of a frame turned by a random angle, so its
            // ellipse, 0.8 as tall as it is wide, and its growth arc face different ways.
            turned(cr, x, y, scales.range(0, M_PI), [&] {
                ellipse(cr, 0, 0, r, r * 0.8);
                fill(cr, radialGradient(-r * 0.3, -r * 0.3, r * 1.3, {{0, Rgba{1, 1, 1, 0.95}}, {0.45, Rgba::hex(0xbfe0e8, 0.9)},
                                                                        {0.8, Rgba::hex(0xe0c0d8, 0.85)}, {1, Rgba::hex(0x8aa0b0, 0.9)}}));
                ellipse(cr, 0, 0, r, r * 0.8);
                stroke(cr, 0.5, Rgba::hex(0x5a6a78, 0.7));
                cairo_new_sub_path(cr);
                cairo_arc(cr, 0, -r * 0.9, r * 0.8, M_PI * 0.25, M_PI * 0.75);
                stroke(cr, 0.4, Rgba::hex(0x5a6a78, 0.5));
            });
        }
    });
}

// 3: a wooden tag knotted into a torn piece of net, branded with the loft's mark.
void netTag(cairo_t* cr)
{
    // The scrap of net: twine on the diagonals, a knot where they cross.
    const std::vector<double> scrap{14, 40, 44, 14, 92, 22, 96, 58, 70, 86, 30, 84};
    // The twine is clipped to the scrap's outline. Each a gives a line of slope 1 (y = x + a) and
    // one of slope −1 (y = −x + a + 120) across the whole 180-unit square; a runs from −120 to 120
    // in steps of 20, which makes 13 values.
    cairo_save(cr);
    polygon(cr, scrap);
    cairo_clip(cr);
    // Two passes over the same lines: a wide dark stroke, then a narrower twine stroke on top, so
    // every strand has a rim.
    for (int pass = 0; pass < 2; ++pass) {
        for (double a = -120; a <= 120; a += 20) {
            cairo_move_to(cr, 0, a);
            cairo_line_to(cr, 180, a + 180);
            cairo_move_to(cr, 0, a + 120);
            cairo_line_to(cr, 180, a - 60);
        }
        stroke(cr, pass == 0 ? 3.2 : 1.8, pass == 0 ? kInk.withAlpha(0.7) : kTwine);
    }
    cairo_restore(cr);
    cairo_save(cr);
    // The scrap polygon is traced again without clipping, so that cairo_in_fill can test knot
    // points against it.
    polygon(cr, scrap);
    for (double a = -120; a <= 120; a += 20) {
        for (double b = -60; b <= 300; b += 20) {
            // Where y = x + a meets y = -x + b.
            const double x = (b - a) / 2, y = (a + b) / 2;
            // A knot goes at each crossing of y = x + a and y = −x + b that lies inside the scrap;
            // for a = 0 and b = 100 the crossing is (50, 50). b runs from −60 to 300, wider than
            // the intercepts 0 to 240 that the strands use, so every crossing is tried.
            if (!cairo_in_fill(cr, x, y))
                continue;
            cairo_save(cr);
            // Drawing a knot needs an empty path, which throws away the scrap outline. The save
            // here keeps only the drawing state and not the path, so the outline is traced again
            // after each knot.
            cairo_new_path(cr);
            ellipse(cr, x, y, 2.6, 2.2);
            fill(cr, ellipticGradient(x - 0.8, y - 0.8, 3, 3, {{0, kTwine.lighter(0.4)}, {1, kTwine.darker(0.35)}}));
            ellipse(cr, x, y, 2.6, 2.2);
            outline(cr, 0.8, 0.6);
            cairo_restore(cr);
            cairo_new_path(cr);
            polygon(cr, scrap);
        }
    }
    // The final new_path drops the scrap outline left from the last test, so it is not drawn along
    // with the tag.
    cairo_new_path(cr);
    cairo_restore(cr);

    // The tag, with its brass eyelet and the loft's mark burnt into it.
    turned(cr, 108, 106, 0.32, [&] {
        // The tag's outline is a rectangle 60 wide with its top corners cut at 45 degrees, from
        // (−30, −36) up to (−16, −50) and likewise on the right.
        const auto shape = [](cairo_t* c) { polygon(c, {-16, -50, 16, -50, 30, -36, 30, 48, -30, 48, -30, -36}); };
        woodPlank(cr, shape, {-30, -50, 60, 98}, 0xc301, Rgba::hex(0xb48a58));
        bevel(cr, shape, {-30, -50, 60, 98}, 2, 0.4);
        shape(cr);
        outline(cr);
        // The eyelet is a brass disc at (0, −34) with a dark hole of radius 4; the twine below is
        // aimed at this point.
        ellipse(cr, 0, -34, 8, 8);
        fill(cr, metalGradient({-8, -42, 16, 16}, palette::brass));
        ellipse(cr, 0, -34, 4, 4);
        fill(cr, Rgba::hex(0x2a1a0c));
        const Rgba burnt = Rgba::hex(0x3a1e0c, 0.85);
        ellipse(cr, 0, 10, 19, 19);
        stroke(cr, 2.2, burnt);
        // The burnt mark is a ring of radius 19 around a cross-hatch clipped to radius 17, so the
        // hatching stops short of the ring's stroke.
        cairo_save(cr);
        ellipse(cr, 0, 10, 17, 17);
        cairo_clip(cr);
        for (double d = -36; d <= 36; d += 8) {
            cairo_move_to(cr, d - 20, -10);
            cairo_line_to(cr, d + 20, 30);
            cairo_move_to(cr, d + 20, -10);
            cairo_line_to(cr, d - 20, 30);
        }
        stroke(cr, 1.1, burnt);
        cairo_restore(cr);
        label(cr, "LOFT", 0, 38, 8, burnt);
    });
    // The twine from the net through the eyelet, and its knot.
    const double hx = 108 + 34 * std::sin(0.32), hy = 106 - 34 * std::cos(0.32);
    // hx and hy are the eyelet's centre, (0, −34) in the tag's frame, turned by 0.32 and moved to
    // (108, 106): x = 108 + 34·sin 0.32 ≈ 118.7 and y = 106 − 34·cos 0.32 ≈ 73.7. The cord, 3
    // wide, runs from the net at (86, 66) to that point, so it must change whenever the tag's turn
    // or centre does.
    cord(cr, {86, 66, 100, 70, hx - 8, hy - 10, hx, hy}, 3, kTwine);
    // The knot at (92, 68) is drawn over the cord's first stretch, near where it leaves the net.
    ellipse(cr, 92, 68, 5, 4);
    fill(cr, ellipticGradient(90, 66, 6, 5, {{0, kTwine.lighter(0.3)}, {1, kTwine.darker(0.4)}}));
    ellipse(cr, 92, 68, 5, 4);
    outline(cr, 1);
}

// 4: the ship's galley menu, a scrawl across it in pencil.
void galleyMenu(cairo_t* cr)
{
    // The menu is turned slightly anticlockwise about (90, 92); the two brick frames, inset by 5
    // and 8, make a double border.
    turned(cr, 90, 92, -0.07, [&] {
        const Rect box{-50, -68, 100, 136};
        paperSheet(cr, [&](cairo_t* c) { roundedRect(c, box, 3); }, box, Rgba::hex(0xf6eedb), 0xc401);
        roundedRect(cr, box.inset(5), 2);
        stroke(cr, 1.4, palette::brick.withAlpha(0.8));
        roundedRect(cr, box.inset(8), 1.5);
        stroke(cr, 0.6, palette::brick.withAlpha(0.7));
        label(cr, "MENU", 0, -48, 14, palette::brick);
        brassRule(cr, 0, -36, 28);
        Random random(0xc402);
        // Six rows 13 apart. Each has a dish written 28 to 40 units long, a leader of six dots
        // from x = 8 to 23, and a price in d at x = 34.
        for (int i = 0; i < 6; ++i) {
            const double y = -22 + i * 13;
            writing(cr, -38, y, random.range(28, 40), random, 0.9, kInk.withAlpha(0.8));
            for (double x = 8; x < 26; x += 3)
                line(cr, x, y - 0.5, x + 0.8, y - 0.5, 0.8, kInk.withAlpha(0.5));
            label(cr, std::to_string(2 + random.below(7)) + "d", 34, y - 2, 7, kInk.withAlpha(0.8), kSerif, false);
        }
        // A ring left by a mug of cocoa.
        cairo_save(cr);
        // The ring of radius 20 at (38, 52) reaches x = 58, past the sheet's right edge at 50, so
        // it is clipped to the sheet and stops at the paper's edge.
        roundedRect(cr, box, 3);
        cairo_clip(cr);
        ellipse(cr, 38, 52, 20, 19);
        stroke(cr, 2.6, Rgba::hex(0x7a4a20, 0.28));
        cairo_restore(cr);
        // The scrawl: one dish ringed twice in a hurry, an arrow and a hasty word.
        cairo_move_to(cr, -42, 13);
        // The ring is one open path of three curves ending at (−12, 4) without closing, so its end
        // is not joined back to its start.
        cairo_curve_to(cr, -40, 1, 30, 0, 44, 11);
        cairo_curve_to(cr, 50, 20, -32, 26, -44, 14);
        cairo_curve_to(cr, -46, 8, -30, 4, -12, 4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        stroke(cr, 1.6, kPencil);
        cairo_move_to(cr, 20, 22);
        cairo_curve_to(cr, 26, 34, 18, 44, 4, 50);
        stroke(cr, 1.6, kPencil);
        // The arrowhead is a small triangle at the arrow's end near (4, 50), filled in the same
        // pencil grey.
        polygon(cr, {0, 52, 8, 45, 9, 53});
        fill(cr, kPencil);
        Random scrawl(0xc403);
        // The hasty word is written 1.6 high with a 1.4 stroke and turned a little about (−22,
        // 54). It has its own seed, so the menu rows above do not change it.
        turned(cr, -22, 54, -0.18, [&] { writing(cr, -18, 0, 34, scrawl, 1.4, kPencil, 1.6); });
    });
}

// 5: the lead seal off a customs crate, still on its red cord.
void customsSeal(cairo_t* cr)
{
    // Two cord lengths, one from the left and one to the right, meet at about (92, 96) and (92,
    // 100). The seal of radius 42 at (92, 98), drawn next, covers the join.
    cord(cr, {22, 66, 46, 60, 62, 94, 92, 96}, 5, Rgba::hex(0xa8322a));
    cord(cr, {92, 100, 122, 104, 136, 130, 158, 126}, 5, Rgba::hex(0xa8322a));
    // Its frayed ends.
    for (const auto& [x, y, a] : {std::tuple{22.0, 66.0, M_PI + 0.1}, {158.0, 126.0, -0.1}}) {
        // Each cord end, given with its outward angle, gets five strands fanned 0.22 apart, from
        // 0.44 radians on one side to 0.44 on the other.
        for (int i = -2; i <= 2; ++i) {
            const double s = a + i * 0.22;
            cairo_move_to(cr, x, y);
            // Each strand is a curve about 11 long whose middle control point is turned 0.2
            // further, so it bends a little to one side.
            cairo_curve_to(cr, x + std::cos(s) * 5, y + std::sin(s) * 5, x + std::cos(s + 0.2) * 8, y + std::sin(s + 0.2) * 8,
                           x + std::cos(s) * 11, y + std::sin(s) * 11);
            stroke(cr, 1, Rgba::hex(0xc8524a));
        }
    }
    const double cx = 92, cy = 98, r = 42;
    // blob traces sealPath at the shared centre and radius; it is called again for each layer
    // because every fill or stroke needs the outline.
    const auto blob = [&](cairo_t* c) { sealPath(c, cx, cy, r); };
    blob(cr);
    // The gradient's bright centre is set 0.35r left of and 0.4r above the middle, with a radius
    // of 1.6r, so the lead is lit from the upper left and darkens towards the lower right.
    fill(cr, radialGradient(cx - r * 0.35, cy - r * 0.4, r * 1.6, {{0, kLead.lighter(0.45)}, {0.45, kLead}, {1, kLead.darker(0.5)}}));
    bevel(cr, blob, {cx - r, cy - r, 2 * r, 2 * r}, 3, 0.45);
    blob(cr);
    outline(cr);
    cairo_save(cr);
    blob(cr);
    cairo_clip(cr);
    mottle(cr, {cx - r, cy - r, 2 * r, 2 * r}, 0xc501, 12, 0.18);
    cairo_restore(cr);
    // What the press left in it: a ring, the anchor and the house's name round the rim.
    embossed([&](double dx, double dy, const Rgba& colour) {
        // Everything the press left is drawn inside one mark, so embossed repeats all of it at
        // each offset: a ring at 0.62r, the anchor 34 tall, CUSTOMS round the top and * Q * round
        // the bottom.
        ellipse(cr, cx + dx, cy + dy, r * 0.62, r * 0.62);
        stroke(cr, 1.4, colour);
        anchorMark(cr, cx + dx, cy + 2 + dy, 34, 2.6, colour);
        ringText(cr, "CUSTOMS", cx + dx, cy + dy, r * 0.8, -M_PI / 2 - 0.95, 0.32, 8, colour);
        // The negative step lays the bottom text from left to right: it starts at π/2 + 0.42, left
        // of straight down, and its five glyphs end at π/2 − 0.42.
        ringText(cr, "* Q *", cx + dx, cy + dy, r * 0.8, M_PI / 2 + 0.42, -0.21, 7, colour);
    }, kLead.lighter(0.1));
}

// ---- Lighthouse stairs and old town ------------------------------------------------------------

// 6: the long iron key of the lighthouse stair, with its label.
void stairKey(cairo_t* cr)
{
    // The key is turned 0.72 anticlockwise about (90, 86); in its frame the bow sits at (−58, 0)
    // and the bit at the right end.
    turned(cr, 90, 86, -0.72, [&] {
        const auto shape = [](cairo_t* c) {
            // The bow, three lobes, shank, two collars and bit overlap; under the nonzero winding
            // rule, pieces traced in the same direction fill as one where they overlap. The rule
            // is set on cr and stays in force after shape returns.
            cairo_set_fill_rule(c, CAIRO_FILL_RULE_WINDING);
            ellipse(c, -58, 0, 19, 19);
            for (const double a : {M_PI, M_PI * 0.7, M_PI * 1.3})
                ellipse(c, -58 + std::cos(a) * 19, std::sin(a) * 19, 7, 7);
            roundedRect(c, {-44, -5, 96, 10}, 5);
            roundedRect(c, {-40, -8, 6, 16}, 2);
            roundedRect(c, {-31, -7, 4, 14}, 2);
            polygon(c, {34, 3, 56, 3, 56, 28, 50, 28, 50, 20, 45, 20, 45, 28, 38, 28, 38, 16, 34, 16});
        };
        const Rect box{-84, -26, 140, 54};
        // solid is used instead of shaped because of the overlaps; its rim width of 1.1 gives a
        // 2.2 stroke, half of it covered by the fill.
        solid(cr, shape, metalGradient(box, Rgba::hex(0x6a6660)), 1.1);
        cairo_save(cr);
        shape(cr);
        cairo_clip(cr);
        mottle(cr, box, 0xc601, 8, 0.35, Rgba::hex(0x6a2a0a));
        cairo_restore(cr);
        bevel(cr, shape, box, 1.5, 0.35);
        // The bow's open eye and a glint along the shank.
        cairo_save(cr);
        // The CLEAR operator erases everything painted so far inside the eye's circle of radius 9,
        // cutting a real hole through the bow; the restore puts the operator back before anything
        // else is drawn.
        ellipse(cr, -58, 0, 9, 9);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill(cr);
        cairo_restore(cr);
        ellipse(cr, -58, 0, 9, 9);
        outline(cr, 1.6);
        ellipse(cr, -58, 0, 13.5, 13.5);
        stroke(cr, 1, Rgba{0, 0, 0, 0.35});
        line(cr, -26, -2, 30, -2, 1.4, Rgba{1, 1, 1, 0.45});
    });
    // Its label on a string: the lighthouse in red and white.
    // The string passes through the bow's eye, at (-58, 8) along the key.
    const double bx = 90 - 58 * std::cos(-0.72) - 8 * std::sin(-0.72), by = 86 - 58 * std::sin(-0.72) + 8 * std::cos(-0.72);
    // bx and by are the point (−58, 8) of the key's frame, turned by −0.72 and moved to (90, 86):
    // bx = 90 − 58·cos(−0.72) − 8·sin(−0.72) ≈ 51.7 and by = 86 − 58·sin(−0.72) + 8·cos(−0.72) ≈
    // 130.3, just inside the eye's edge. If the key's turn or centre changes, this must change
    // with it.
    cairo_move_to(cr, bx, by);
    cairo_curve_to(cr, bx + 10, by + 14, 100, 150, 110, 142);
    stroke(cr, 1.2, kInk.withAlpha(0.8));
    // The tag is turned 0.35 anticlockwise about (128, 140); the string ends at (110, 142), near
    // the tag's punched hole at (−16, 0) in its frame.
    turned(cr, 128, 140, -0.35, [&] {
        const auto tag = [](cairo_t* c) { polygon(c, {-24, -6, -16, -15, 28, -15, 28, 15, -16, 15, -24, 6}); };
        paperSheet(cr, tag, {-24, -15, 52, 30}, Rgba::hex(0xe2c88e), 0xc602);
        ellipse(cr, -16, 0, 3, 3);
        fill(cr, Rgba::hex(0x2a1a0c));
        // The tower is a trapezoid 12 wide at its foot (y = 11) and 6 wide at its top (y = −7), so
        // each side moves in by 3 over 18, about 0.17 per unit.
        polygon(cr, {4, 11, 16, 11, 13, -7, 7, -7});
        fill(cr, palette::cream);
        for (const double y : {6.0, -2.0}) {
            // Each band's corners are pulled in by (11 − y)·0.17 at its lower edge and by three
            // more units of taper at its upper edge, following the tower, so the red stays inside
            // the white.
            polygon(cr, {4 + (11 - y) * 0.17, y + 2.5, 16 - (11 - y) * 0.17, y + 2.5, 16 - (11 - y + 3) * 0.17, y - 0.5,
                         4 + (11 - y + 3) * 0.17, y - 0.5});
            fill(cr, palette::brick);
        }
        polygon(cr, {4, 11, 16, 11, 13, -7, 7, -7});
        outline(cr, 0.9);
        roundedRect(cr, {6.5, -11, 7, 4}, 1);
        fill(cr, palette::amber);
        line(cr, 5.5, -11.5, 14.5, -11.5, 1.4, kInk);
    });
}

// 7: a brass wheel from the clockmaker's bench, its steel pinion on the arbor.
void clockGear(cairo_t* cr)
{
    const double cx = 90, cy = 90, r = 62;
    // The wheel is one path under the even-odd rule: 32 teeth round radius r, five spoke windows
    // and the arbor hole. When the path is filled, the windows and the hole stay empty.
    const auto wheel = [&](cairo_t* c) {
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        gearTeeth(c, cx, cy, r, r * 0.88, 32);
        for (int k = 0; k < 5; ++k) {
            // Each window is a ring segment between 0.3r and 0.72r. Its outer arc stays 0.2
            // radians from each spoke's centre line and its inner arc 0.36, so the spokes widen
            // towards the hub. For k = 0 the outer arc runs from 0.2 to about 1.06 radians.
            const double a0 = k * 2 * M_PI / 5 + 0.2, a1 = (k + 1) * 2 * M_PI / 5 - 0.2;
            cairo_new_sub_path(c);
            cairo_arc(c, cx, cy, r * 0.72, a0, a1);
            cairo_arc_negative(c, cx, cy, r * 0.3, a1 - 0.16, a0 + 0.16);
            cairo_close_path(c);
        }
        ellipse(c, cx, cy, 6, 6);
    };
    const Rect box{cx - r, cy - r, 2 * r, 2 * r};
    // The save and restore keep the even-odd rule that wheel sets from lasting beyond the wheel's
    // fill, bevel and rim.
    cairo_save(cr);
    wheel(cr);
    fill(cr, brassGradient(box));
    bevel(cr, wheel, box, 2, 0.45);
    wheel(cr);
    outline(cr, 1.6);
    cairo_restore(cr);
    // Turned rings on the rim and the hub.
    for (const double k : {0.8, 0.26}) {
        ellipse(cr, cx, cy, r * k, r * k);
        stroke(cr, 1, palette::brassDark.withAlpha(0.7));
        ellipse(cr, cx - 0.6, cy - 0.6, r * k - 1.5, r * k - 1.5);
        stroke(cr, 0.8, palette::gold.withAlpha(0.6));
    }
    // The pinion.
    const auto pinion = [&](cairo_t* c) {
        // The pinion has 8 teeth between radii 10 and 13 and a hole of 3.5. It is also even-odd,
        // inside its own save, and gets a soft shadow on the wheel.
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        gearTeeth(c, cx, cy, 13, 10, 8);
        ellipse(c, cx, cy, 3.5, 3.5);
    };
    cairo_save(cr);
    softShadow(cr, pinion, 1, 2, 2, Rgba{0, 0, 0, 0.5});
    pinion(cr);
    fill(cr, metalGradient({cx - 13, cy - 13, 26, 26}, Rgba::hex(0xa8b0b8)));
    pinion(cr);
    outline(cr, 1.2);
    cairo_restore(cr);
    sparkle(cr, cx - r * 0.5, cy - r * 0.62, 10, 0.8);
}

// 8: the lending library's card, in its pocket, its dates stamped in violet.
void libraryCard(cairo_t* cr)
{
    // The card is turned slightly clockwise about (90, 90) and is drawn before the pocket, which
    // covers its lower part.
    turned(cr, 90, 90, 0.06, [&] {
        const Rect card{-44, -72, 88, 122};
        paperSheet(cr, [&](cairo_t* c) { cairo_rectangle(c, card.x, card.y, card.w, card.h); }, card, Rgba::hex(0xf3e8c8), 0xc801);
        cairo_rectangle(cr, card.x + 1, card.y + 1, card.w - 2, 16);
        fill(cr, linearGradient(0, card.y, 0, card.y + 16, {{0, palette::ivy.lighter(0.15)}, {1, palette::ivy}}));
        label(cr, "LENDING LIBRARY", 0, card.y + 9, 7.5, palette::cream, kSans);
        // One Random drives the name lines, each date's tilt and each row's writing in turn, so
        // adding a call anywhere changes every later one.
        Random random(0xc802);
        writing(cr, card.x + 8, card.y + 30, 60, random, 0.9, kInk.withAlpha(0.8));
        writing(cr, card.x + 8, card.y + 42, 48, random, 0.9, kInk.withAlpha(0.8));
        line(cr, card.x + 4, card.y + 50, card.right() - 4, card.y + 50, 1, palette::brick.withAlpha(0.7));
        label(cr, "DUE", card.x + 18, card.y + 57, 7, palette::brick, kSans);
        line(cr, card.x + 34, card.y + 50, card.x + 34, card.bottom() - 4, 0.8, palette::brick.withAlpha(0.6));
        const char* dates[] = {"12 MAR", "3 APR", "28 APR", "19 MAY"};
        // Four rows 11 apart from card.y + 68, each with a rule, a date stamp tilted by up to 0.08
        // radians and some writing beside it.
        for (int i = 0; i < 4; ++i) {
            const double y = card.y + 68 + i * 11;
            line(cr, card.x + 4, y + 5, card.right() - 4, y + 5, 0.5, palette::seaLight.withAlpha(0.5));
            turned(cr, card.x + 18, y, random.range(-0.08, 0.08), [&] { label(cr, dates[i], 0, 0, 6.5, kVioletInk.withAlpha(0.85), kSans); });
            writing(cr, card.x + 40, y + 2, random.range(24, 40), random, 0.8, kInk.withAlpha(0.75));
        }
    });
    // The pocket it stands in, pasted inside the book's cover.
    turned(cr, 90, 128, -0.03, [&] {
        // The pocket's top edge dips in a curve between x = −12 and 12, so the card shows through
        // the gap. In picture terms the pocket spans y from 110 to 154, while the card ends near
        // 140.
        const auto pocket = [](cairo_t* c) {
            cairo_move_to(c, -56, -18);
            cairo_line_to(c, -12, -18);
            cairo_curve_to(c, -8, -8, 8, -8, 12, -18);
            cairo_line_to(c, 56, -18);
            cairo_line_to(c, 56, 26);
            cairo_line_to(c, -56, 26);
            cairo_close_path(c);
        };
        // The shadow is cast 2 upwards onto the card, which the pocket sits in front of.
        softShadow(cr, pocket, 0, -2, 4, Rgba{0, 0, 0, 0.3});
        paperSheet(cr, pocket, {-56, -18, 112, 44}, Rgba::hex(0xd4b27a), 0xc803);
        label(cr, "QUILLMOOR", 0, 6, 9, palette::brick);
        line(cr, -30, 15, 30, 15, 0.8, palette::brick.withAlpha(0.7));
    });
}

// 9: the baker's recipe, floury fingers all over it and a map sketched on its foot.
void flouryRecipe(cairo_t* cr)
{
    // The recipe is turned 0.1 clockwise about (90, 90); its title line is written larger, with a
    // stroke and a height of 1.5.
    turned(cr, 90, 90, 0.1, [&] {
        const Rect box{-54, -68, 108, 136};
        rectSheet(cr, box, 0xc901);
        Random random(0xc902);
        writing(cr, -30, -52, 60, random, 1.5, kInk.withAlpha(0.85), 1.5);
        for (int i = 0; i < 4; ++i)
            writing(cr, box.x + 10, -36 + i * 10, box.w - 20 - random.range(0, 26), random, 0.9, kInk.withAlpha(0.8));
        line(cr, -40, 6, 40, 6, 0.8, kInk.withAlpha(0.4));
        // The sketch: two streets, the houses along them, the way walked and the cross.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // The two streets are the same curve 7 apart; together with the cross street's two lines
        // they form one path, stroked once in pencil.
        for (const double d : {0.0, 7.0}) {
            cairo_move_to(cr, -46, 26 + d);
            cairo_curve_to(cr, -20, 20 + d, 10, 32 + d, 46, 24 + d);
        }
        cairo_move_to(cr, 6, 12);
        cairo_line_to(cr, 10, 62);
        cairo_move_to(cr, 13, 12);
        cairo_line_to(cr, 17, 62);
        stroke(cr, 0.9, kPencil);
        // The houses are 8 by 6 outlines with their corners at the listed points, each stroked on
        // its own.
        for (const auto& [x, y] : {std::pair{-40.0, 40.0}, {-26.0, 42.0}, {-12.0, 40.0}, {24.0, 38.0}, {34.0, 40.0}, {-34.0, 12.0}, {28.0, 12.0}}) {
            cairo_rectangle(cr, x, y, 8, 6);
            stroke(cr, 0.8, kPencil);
        }
        // The way walked follows the street, then turns down the cross street to end at (14, 54),
        // where the cross is drawn.
        cairo_move_to(cr, -40, 30);
        cairo_curve_to(cr, -20, 28, 0, 32, 11, 36);
        cairo_curve_to(cr, 14, 44, 14, 50, 14, 54);
        const double dash[] = {2.5, 2.5};
        // The dash of 2.5 on and 2.5 off stays on cr until it is reset, so it is cleared straight
        // after this stroke.
        cairo_set_dash(cr, dash, 2, 0);
        stroke(cr, 1, palette::brick);
        cairo_set_dash(cr, nullptr, 0, 0);
        // Two heavy strokes form the cross, centred on (14, 55).
        line(cr, 9, 51, 19, 59, 2, palette::brick);
        line(cr, 19, 51, 9, 59, 2, palette::brick);
        label(cr, "N", 40, 50, 7, kPencil);
        line(cr, 40, 54, 40, 62, 0.9, kPencil);
        // Flour: a dusting, a thumb's print and a smear along the edge, each with a trace of
        // shade at its foot so that white reads on the pale sheet.
        cairo_save(cr);
        // All the flour is clipped to the sheet, so patches near the edge, like the smear at x =
        // −48, stop at the paper.
        cairo_rectangle(cr, box.x, box.y, box.w, box.h);
        cairo_clip(cr);
        glow(cr, 20, -10, 18, 12, Rgba::hex(0xd8a850, 0.25));
        // Each patch draws its shade first, 1.5 right and 2.5 down, then the white over it, so a
        // rim of shade shows at its lower right.
        for (const auto& [x, y, rx, ry] : {std::tuple{36.0, -52.0, 30.0, 20.0}, {-48.0, 18.0, 14.0, 36.0}}) {
            glow(cr, x + 1.5, y + 2.5, rx, ry, Rgba::hex(0x7a6040, 0.22));
            glow(cr, x, y, rx, ry, Rgba{1, 1, 1, 0.85});
        }
        Random dust(0xc903);
        // 120 specks around (34, −48), each a shaded dot followed by a white one of random
        // strength.
        for (int i = 0; i < 120; ++i) {
            const double x = 34 + dust.range(-36, 22), y = -48 + dust.range(-20, 40);
            const double r = dust.range(0.5, 1.2);
            ellipse(cr, x + 0.4, y + 0.5, r, r);
            fill(cr, Rgba::hex(0x7a6040, 0.25));
            ellipse(cr, x, y, r, r);
            fill(cr, Rgba{1, 1, 1, dust.range(0.6, 1)});
        }
        // The thumbprint is six nested ellipses at (36, 48). Each is 2.2 wider, 2.8 taller and 0.1
        // fainter than the last, fading from 0.9 to 0.4.
        for (int ring = 0; ring < 6; ++ring) {
            ellipse(cr, 36, 48, 3 + ring * 2.2, 4 + ring * 2.8);
            stroke(cr, 1.3, Rgba{1, 1, 1, 0.9 - ring * 0.1});
        }
        cairo_restore(cr);
    });
}

// 10: the deed from the town hall's archive, rolled at both ends, its seal on a ribbon.
void archiveDeed(cairo_t* cr)
{
    // The deed is turned slightly anticlockwise about (90, 84); after rectSheet, a faint brown
    // wash darkens the whole sheet.
    turned(cr, 90, 84, -0.05, [&] {
        const Rect box{-50, -54, 100, 108};
        rectSheet(cr, box, 0xca01);
        cairo_rectangle(cr, box.x, box.y, box.w, box.h);
        fill(cr, Rgba::hex(0x8a5a28, 0.1));
        // The great initial and the engrossed lines beside and under it.
        roundedRect(cr, {box.x + 8, box.y + 14, 20, 22}, 2);
        // The initial's box spans box.x + 8 to box.x + 28 and y offsets 14 to 36. The first two
        // lines, at offsets 22 and 31, are indented by 24, so they start at box.x + 34, clear of
        // it.
        fill(cr, palette::brick.withAlpha(0.15));
        label(cr, "D", box.x + 18, box.y + 25, 18, palette::brick);
        Random random(0xca02);
        for (int i = 0; i < 8; ++i) {
            const double indent = i < 2 ? 24 : 0;
            writing(cr, box.x + 10 + indent, box.y + 22 + i * 9, box.w - 22 - indent - random.range(0, 10), random, 0.8, kInk.withAlpha(0.8));
        }
        // Two signature lines at x = −38 and 8, each with a larger hand written just above it.
        for (const double x : {-38.0, 8.0}) {
            line(cr, x, 42, x + 28, 42, 0.7, kInk.withAlpha(0.6));
            writing(cr, x + 2, 40, 22, random, 0.8, kInk.withAlpha(0.8), 1.3);
        }
        // The rolled ends.
        for (const double y : {box.y, box.bottom()}) {
            // Each roll is 14 tall, centred on the top or bottom edge, and 4 wider than the sheet
            // on each side, with a small spiral at each end.
            const Rect roll{box.x - 4, y - 7, box.w + 8, 14};
            const auto shape = [&](cairo_t* c) { roundedRect(c, roll, 7); };
            shape(cr);
            fill(cr, linearGradient(0, roll.y, 0, roll.bottom(), {{0, palette::parchmentDark.darker(0.1)}, {0.35, palette::cream},
                                                                  {1, palette::parchmentDark.darker(0.35)}}));
            shape(cr);
            outline(cr, 1.2);
            for (const double x : {roll.x + 4, roll.right() - 4}) {
                ellipse(cr, x, y, 2.8, 6);
                fill(cr, palette::parchmentDark.darker(0.25));
                ellipse(cr, x, y, 1.2, 3);
                stroke(cr, 0.7, palette::parchmentDark.darker(0.5));
            }
        }
    });
    // The ribbon's two tails and the seal on them.
    for (const auto& [x1, y1] : {std::pair{110.0, 162.0}, {132.0, 158.0}}) {
        // The ribbon is drawn in picture coordinates after the deed. It has two tails from (120,
        // 134), each an ink stroke 8 wide under a brick one 6 wide, with butt caps so their ends
        // are square. The seal at (120, 136) then covers where they meet.
        cairo_move_to(cr, 120, 134);
        cairo_line_to(cr, x1, y1);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        stroke(cr, 8, kInk.withAlpha(0.6));
        cairo_move_to(cr, 120, 134);
        cairo_line_to(cr, x1, y1);
        stroke(cr, 6, palette::brick.darker(0.1));
    }
    waxSeal(cr, 120, 136, 18);
}

// 11: a stoppered vial of lamp oil from the apothecary, labelled in his hand.
void lampOilVial(cairo_t* cr)
{
    // The vial is turned 0.2 anticlockwise about (90, 96). glass traces the neck from y = −52, the
    // shoulders, the straight body down to y = 44 and a rounded foot as one closed outline.
    turned(cr, 90, 96, -0.2, [&] {
        const auto glass = [](cairo_t* c) {
            cairo_move_to(c, -9, -52);
            cairo_line_to(c, -9, -40);
            cairo_curve_to(c, -9, -32, -24, -34, -24, -20);
            cairo_line_to(c, -24, 44);
            cairo_curve_to(c, -24, 62, 24, 62, 24, 44);
            cairo_line_to(c, 24, -20);
            cairo_curve_to(c, 24, -34, 9, -32, 9, -40);
            cairo_line_to(c, 9, -52);
            cairo_close_path(c);
        };
        // The oil, its surface a little below the shoulder.
        cairo_save(cr);
        // The oil is a rectangle from y = −10 downwards, clipped to the glass so it takes the
        // vial's shape; its surface is a pale ellipse at the same height.
        glass(cr);
        cairo_clip(cr);
        cairo_rectangle(cr, -30, -10, 60, 80);
        fill(cr, linearGradient(-24, 0, 24, 0, {{0, Rgba::hex(0xf8c860)}, {0.45, Rgba::hex(0xe0962a)}, {1, Rgba::hex(0x8a4a10)}}));
        ellipse(cr, 0, -10, 24, 3.5);
        fill(cr, Rgba::hex(0xffe0a0, 0.9));
        cairo_restore(cr);
        // The glass is laid over the oil as a faint tint and then rimmed, so the oil sits inside
        // it.
        glass(cr);
        fill(cr, Rgba::hex(0xd8ecec, 0.22));
        glass(cr);
        outline(cr, 1.8);
        // The glass's glints.
        cairo_move_to(cr, -17, -14);
        // A broad soft glint on the left of the body and a thin one on the right, both upright.
        cairo_line_to(cr, -17, 40);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        stroke(cr, 4, Rgba{1, 1, 1, 0.55});
        line(cr, 17, -8, 17, 20, 1.6, Rgba{1, 1, 1, 0.35});
        // The lip, the cork and the twine round the neck.
        roundedRect(cr, {-11.5, -55, 23, 6}, 3);
        fill(cr, Rgba::hex(0xc8dcd8, 0.7));
        roundedRect(cr, {-11.5, -55, 23, 6}, 3);
        outline(cr, 1.2);
        // The cork is a trapezoid that widens upwards from the lip at −53 to −72, with 14 dark
        // specks scattered over it.
        const auto cork = [](cairo_t* c) { polygon(c, {-8, -53, 8, -53, 9.5, -72, -9.5, -72}); };
        shaped(cr, cork, litGradient({-10, -72, 20, 20}, Rgba::hex(0xb88a58), 0.3), 1.4);
        Random speck(0xcb01);
        for (int i = 0; i < 14; ++i) {
            ellipse(cr, speck.range(-7, 7), speck.range(-70, -55), 0.8, 0.6);
            fill(cr, Rgba::hex(0x5a3a1a, 0.7));
        }
        // Two slightly sloping lines round the neck for the twine.
        for (const double y : {-44.0, -41.0})
            line(cr, -10, y, 10, y + 1, 1.5, kTwine.darker(0.2));
        // The label, a small flame drawn on it.
        const Rect tag{-17, 6, 34, 30};
        // The label is a small paper sheet on the body; its flame is a drop of two curves between
        // y = 10 and 23, shaded from amber to red.
        paperSheet(cr, [&](cairo_t* c) { cairo_rectangle(c, tag.x, tag.y, tag.w, tag.h); }, tag, palette::parchment, 0xcb02);
        cairo_move_to(cr, 0, 10);
        cairo_curve_to(cr, 6, 16, 6, 22, 0, 23);
        cairo_curve_to(cr, -6, 22, -6, 16, 0, 10);
        fill(cr, linearGradient(0, 10, 0, 23, {{0, palette::amber}, {1, palette::waxRed}}));
        label(cr, "OIL", 0, 30, 6.5, kInk);
    });
}

// 12: a length of the chapel's bell rope, its striped woollen grip still on it.
void bellRope(cairo_t* cr)
{
    // The rope follows one cubic from (28, 156) to (150, 30), drawn as a hemp cord 11 wide.
    const std::vector<double> curve{28, 156, 14, 96, 166, 106, 150, 30};
    const Rgba hemp = Rgba::hex(0xc9a86e);
    cord(cr, curve, 11, hemp);
    // The sally: a fat band of wool in stripes, fuzzy at its edges.
    const std::vector<CurvePoint> points = alongCurve(curve, 400);
    // Four stripe colours, cycled in order down the sally.
    const Rgba stripes[] = {Rgba::hex(0xa8322a), palette::cream, Rgba::hex(0x2a4a7a), palette::cream};
    // The sally covers samples 150 to 261 of the 401, 112 points in the middle of the rope.
    std::vector<CurvePoint> sally(points.begin() + 150, points.begin() + 262);
    const double half = 11.5;
    // band traces a closed ribbon: out along one side of the curve at half + widen from the
    // centre, then back along the other side from to down to from.
    const auto band = [&](size_t from, size_t to, double widen) {
        for (size_t i = from; i <= to; ++i) {
            const CurvePoint& p = sally[i];
            const double nx = -std::sin(p.angle) * (half + widen), ny = std::cos(p.angle) * (half + widen);
            if (i == from)
                cairo_move_to(cr, p.x + nx, p.y + ny);
            else
                cairo_line_to(cr, p.x + nx, p.y + ny);
        }
        // Counting down with i-- > from visits to, then to − 1, and so on down to from, and stops
        // without wrapping the unsigned index when from is 0.
        for (size_t i = to + 1; i-- > from;) {
            const CurvePoint& p = sally[i];
            cairo_line_to(cr, p.x + std::sin(p.angle) * (half + widen), p.y - std::cos(p.angle) * (half + widen));
        }
        cairo_close_path(cr);
    };
    // The whole sally is drawn first, widened by 1.2, in dark ink as its rim, and the stripes go
    // over it. Each stripe spans 8 steps and shares its end point with the next, so no gap opens
    // between them. With 112 points that gives 14 stripes starting at 0 through 104, the last
    // running to 111.
    band(0, sally.size() - 1, 1.2);
    fill(cr, kInk.withAlpha(0.7));
    const size_t stripe = 8;
    for (size_t from = 0, k = 0; from + 1 < sally.size(); from += stripe, ++k) {
        band(from, std::min(sally.size() - 1, from + stripe), 0);
        fill(cr, stripes[k % 4]);
    }
    // Its roundness and its wool.
    for (size_t i = 0; i < sally.size(); i += 2) {
        // Every second point gets a faint light stroke on one side of the centre and a faint dark
        // one on the other, which rounds the band.
        const CurvePoint& p = sally[i];
        const double nx = -std::sin(p.angle), ny = std::cos(p.angle);
        line(cr, p.x - nx * half * 0.9, p.y - ny * half * 0.9, p.x - nx * half * 0.2, p.y - ny * half * 0.2, 2, Rgba{1, 1, 1, 0.12});
        line(cr, p.x + nx * half * 0.4, p.y + ny * half * 0.4, p.x + nx * half, p.y + ny * half, 2, Rgba{0, 0, 0, 0.1});
    }
    // Fibres stick out on both sides at every third point, each in a darker shade of the stripe
    // that point lies in; i / stripe is that stripe's number.
    Random fuzz(0xcc01);
    for (size_t i = 0; i < sally.size(); i += 3) {
        const CurvePoint& p = sally[i];
        for (const double side : {-1.0, 1.0}) {
            const double nx = -std::sin(p.angle) * side, ny = std::cos(p.angle) * side;
            const double a = fuzz.range(-0.6, 0.6);
            cairo_move_to(cr, p.x + nx * half, p.y + ny * half);
            cairo_line_to(cr, p.x + nx * (half + 2.5) + a * 2, p.y + ny * (half + 2.5) + a * 2);
            stroke(cr, 0.8, stripes[(i / stripe) % 4].darker(0.15));
        }
    }
    // The frayed ends.
    for (const CurvePoint& end : {points.front(), points.back()}) {
        const double out = &end == &points.front() ? end.angle + M_PI : end.angle;
        // Seven strands fan from each end, 0.2 radians and 1.2 units apart; the odd ones are 13
        // long and darker, the even ones 10.
        for (int i = -3; i <= 3; ++i) {
            const double a = out + i * 0.2;
            const double l = 10 + (i % 2 ? 3 : 0);
            cairo_move_to(cr, end.x + std::cos(out + M_PI / 2) * i * 1.2, end.y + std::sin(out + M_PI / 2) * i * 1.2);
            cairo_rel_curve_to(cr, std::cos(a) * l * 0.4, std::sin(a) * l * 0.4, std::cos(a + 0.3) * l * 0.7, std::sin(a + 0.3) * l * 0.7,
                               std::cos(a) * l, std::sin(a) * l);
            stroke(cr, 1.3, hemp.darker(i % 2 ? 0.2 : 0));
        }
    }
}

// 13: a corner torn from the harbour chart, the light on the headland marked on it.
void tornChart(cairo_t* cr)
{
    turned(cr, 90, 90, 0.1, [&] {
        // Straight edges above and left, torn below and right.
        std::vector<double> edge{-60, -54, 56, -54};
        // The torn outline is built as a point list. The top runs straight from x = −60 to 56. The
        // right side runs down from y = −48 in steps of 6, moved by up to 4 and leaning inwards by
        // 0.06 per unit. The bottom runs leftwards from x = 50 in steps of 6, sloping by 0.05 per
        // unit. At y = 42, for example, the right side sits near 54 − 5.76 = 48.24, give or take
        // 4.
        Random torn(0xcd01);
        for (double y = -48; y < 50; y += 6)
            edge.insert(edge.end(), {54 + torn.range(-4, 4) - (y + 54) * 0.06, y});
        for (double x = 50; x > -60; x -= 6)
            edge.insert(edge.end(), {x, 52 + torn.range(-4, 4) - (x + 60) * 0.05});
        // The last point ends the list at the lower left; polygon joins it back to the start,
        // which makes the straight left edge.
        edge.insert(edge.end(), {-60, 52});
        const auto shape = [&](cairo_t* c) { polygon(c, edge); };
        const Rect box{-60, -54, 118, 112};
        paperSheet(cr, shape, box, Rgba::hex(0xf0e8d0), 0xcd02);
        cairo_save(cr);
        // Everything up to the restore after the soundings is clipped to the torn outline.
        shape(cr);
        cairo_clip(cr);
        // The sea's shallows along the coast, and the land.
        const auto coast = [](cairo_t* c) {
            // coast traces the land as a closed shape whose outline runs past the sheet's top
            // left, where the clip cuts it off.
            cairo_move_to(c, -70, 10);
            cairo_curve_to(c, -40, 14, -36, -4, -20, -10);
            cairo_curve_to(c, -8, -14, -4, -30, 10, -34);
            cairo_curve_to(c, 22, -38, 30, -50, 40, -64);
            cairo_line_to(c, -70, -64);
            cairo_close_path(c);
        };
        cairo_save(cr);
        // The coast is traced shifted by (6, 8) and filled pale blue first, so a band of shallows
        // shows along the shore once the land is filled over it.
        cairo_translate(cr, 6, 8);
        coast(cr);
        cairo_restore(cr);
        fill(cr, Rgba::hex(0x9ac4d8, 0.45));
        coast(cr);
        fill(cr, Rgba::hex(0xe4cf98));
        coast(cr);
        stroke(cr, 1.2, kInk.withAlpha(0.8));
        cairo_save(cr);
        // A second copy, shifted by (12, 16), becomes the dotted line further out; the dash of 1
        // on and 2.5 off is cleared after it.
        cairo_translate(cr, 12, 16);
        coast(cr);
        cairo_restore(cr);
        const double dots[] = {1, 2.5};
        cairo_set_dash(cr, dots, 2, 0);
        stroke(cr, 0.8, kNavyInk.withAlpha(0.7));
        cairo_set_dash(cr, nullptr, 0, 0);
        // The compass rose and its rhumb lines.
        const double rx = 22, ry = 26;
        // Sixteen rhumb lines π/8 apart, each 120 long from the rose's centre at (22, 26), which
        // the clip cuts at the sheet's edge.
        for (int i = 0; i < 16; ++i) {
            const double a = i * M_PI / 8;
            line(cr, rx, ry, rx + std::cos(a) * 120, ry + std::sin(a) * 120, 0.5, Rgba::hex(0x8a3a5a, 0.35));
        }
        ellipse(cr, rx, ry, 20, 20);
        stroke(cr, 0.9, kInk.withAlpha(0.7));
        ellipse(cr, rx, ry, 17, 17);
        stroke(cr, 0.6, kInk.withAlpha(0.7));
        for (int i = 0; i < 8; ++i) {
            // Eight points, the odd ones short (10) and the even ones long (17), starting at −π/2,
            // straight up. Each point is two half-triangles sharing the tip and the centre, one
            // dark and one light; the light half of the north point, i = 0, is brick.
            const double a = i * M_PI / 4 - M_PI / 2, l = i % 2 ? 10 : 17;
            polygon(cr, {rx, ry, rx + std::cos(a - 0.3) * 4, ry + std::sin(a - 0.3) * 4, rx + std::cos(a) * l, ry + std::sin(a) * l});
            fill(cr, kInk.withAlpha(0.85));
            polygon(cr, {rx, ry, rx + std::cos(a + 0.3) * 4, ry + std::sin(a + 0.3) * 4, rx + std::cos(a) * l, ry + std::sin(a) * l});
            fill(cr, i == 0 ? palette::brick : palette::cream);
        }
        // Soundings.
        Random depth(0xcd03);
        // Depth figures of 2 + depth.below(18) at fixed places, with their own seed.
        for (const auto& [x, y] : {std::pair{-40.0, 30.0}, {-22.0, 40.0}, {-8.0, 16.0}, {36.0, -16.0}, {48.0, 4.0}, {-30.0, 2.0}, {0.0, 44.0}})
            label(cr, std::to_string(2 + depth.below(18)), x, y, 6, kNavyInk.withAlpha(0.8), kSerif, false);
        cairo_restore(cr);
        // The light on the headland: its tower and the magenta flare of a lit light.
        cairo_move_to(cr, -12, -22);
        // The flare is a thin crescent from the light's dot near (−12, −22) up to (22, −42),
        // closed by a second curve back.
        cairo_curve_to(cr, -2, -34, 10, -40, 22, -42);
        cairo_curve_to(cr, 10, -30, 0, -24, -12, -22);
        fill(cr, Rgba::hex(0xc03a8a, 0.75));
        ellipse(cr, -13, -20, 3, 3);
        fill(cr, kInk);
        label(cr, "Fl.", -28, -30, 6.5, kInk);
        // Fibres along the torn edge.
        shape(cr);
        stroke(cr, 0.8, Rgba{1, 1, 1, 0.6});
    });
}

// 14: a brass token from the fish market, its fish struck in relief.
void fishToken(cairo_t* cr)
{
    const double cx = 90, cy = 92, r = 56;
    // octagon starts at π/8 and steps by π/4, so its sides, not its corners, face up, down, left
    // and right; radius is the distance to a corner.
    const auto octagon = [&](cairo_t* c, double radius) {
        std::vector<double> p;
        for (int k = 0; k < 8; ++k) {
            const double a = M_PI / 8 + k * M_PI / 4;
            p.insert(p.end(), {cx + std::cos(a) * radius, cy + std::sin(a) * radius});
        }
        polygon(c, p);
    };
    const Rect box{cx - r, cy - r, 2 * r, 2 * r};
    // The body gets a brass fill, a bevel and a rim, then the field inset by 8 gets its own lit
    // gradient.
    octagon(cr, r);
    fill(cr, brassGradient(box));
    bevel(cr, [&](cairo_t* c) { octagon(c, r); }, box, 3, 0.5);
    octagon(cr, r);
    outline(cr, 1.8);
    // The raised rim and the field inside it.
    octagon(cr, r - 8);
    fill(cr, litGradient(box.inset(8), palette::brass.darker(0.08), 0.2));
    // The rim line inside the border moves by −dx, −dy instead of dx, dy, so its dark copy falls
    // up and left and its light copy down and right, the reverse of the fish below.
    embossed([&](double dx, double dy, const Rgba& colour) {
        cairo_save(cr);
        cairo_translate(cr, -dx, -dy);
        octagon(cr, r - 8);
        cairo_restore(cr);
        stroke(cr, 1.2, colour);
    }, palette::brass);
    embossed([&](double dx, double dy, const Rgba& colour) {
        // The fish's body is two curves from nose to tail root and back, with a tail triangle
        // beyond. MARKET goes under it and FISH goes round the top, in three steps of 0.24 from
        // −π/2 − 0.36, so it is centred on the top.
        const double fx = cx + dx, fy = cy - 4 + dy;
        cairo_move_to(cr, fx - 30, fy);
        cairo_curve_to(cr, fx - 18, fy - 16, fx + 10, fy - 16, fx + 20, fy);
        cairo_curve_to(cr, fx + 10, fy + 16, fx - 18, fy + 16, fx - 30, fy);
        cairo_close_path(cr);
        polygon(cr, {fx + 18, fy, fx + 32, fy - 12, fx + 30, fy, fx + 32, fy + 12});
        fill(cr, colour);
        label(cr, "MARKET", cx + dx, cy + 28 + dy, 8.5, colour);
        ringText(cr, "FISH", cx + dx, cy + dy, r - 18, -M_PI / 2 - 0.36, 0.24, 8, colour);
    }, palette::brassLight);
    // The eye, the gill arc and the scale arcs are drawn after the emboss, plain, in dark brass
    // over the raised fish.
    ellipse(cr, cx - 18, cy - 6, 2.4, 2.4);
    fill(cr, palette::brassDark.darker(0.3));
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx - 10, cy - 4, 9, -0.9, 0.9);
    stroke(cr, 1, palette::brassDark.withAlpha(0.8));
    for (int row = 0; row < 2; ++row) {
        for (int k = 0; k < 3; ++k) {
            // Six scale arcs in two rows of three, 7 apart, each its own sub-path so one stroke
            // draws them all without joining lines.
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx - 2 + k * 7, cy - 8 + row * 8, 4, -1.2, 1.2);
        }
    }
    stroke(cr, 0.8, palette::brassDark.withAlpha(0.6));
    sparkle(cr, cx - r * 0.55, cy - r * 0.5, 9, 0.8);
}

// 15: fuse wire wound on its bobbin, the loose end sprung out.
void fuseWire(cairo_t* cr)
{
    // cx, top and bottom place the bobbin; rx and ry are the flanges' ellipse radii, and core is
    // half the width of the wound part.
    const double cx = 82, top = 46, bottom = 136, rx = 40, ry = 13, core = 28;
    const Rgba bobbin = Rgba::hex(0xb07a48);
    // A flange's rim: the front half of its edge, seen a little from above.
    const auto flangeRim = [&](double y) {
        // flangeRim runs down the flange's left side by 8, round the front half of the lower
        // ellipse and up the right side; arc_negative from π to 0 passes π/2, which points down.
        // The scale is in force only while the arc is laid down, and cairo keeps the scaled path
        // after the restore.
        cairo_move_to(cr, cx - rx, y);
        cairo_line_to(cr, cx - rx, y + 8);
        cairo_save(cr);
        cairo_translate(cr, cx, y + 8);
        cairo_scale(cr, rx, ry);
        cairo_arc_negative(cr, 0, 0, 1, M_PI, 0);
        cairo_restore(cr);
        cairo_line_to(cr, cx + rx, y);
    };
    const auto flange = [&](double y) {
        // A flange is its side band, filled with a gradient lit from the left and rimmed, then its
        // top face as a lit ellipse, rimmed too.
        flangeRim(y);
        cairo_close_path(cr);
        fill(cr, linearGradient(cx - rx, 0, cx + rx, 0, {{0, bobbin.lighter(0.2)}, {0.4, bobbin}, {1, bobbin.darker(0.45)}}));
        flangeRim(y);
        outline(cr, 1.5);
        ellipse(cr, cx, y, rx, ry);
        fill(cr, litGradient({cx - rx, y - ry, 2 * rx, 2 * ry}, bobbin.lighter(0.12), 0.25));
        ellipse(cr, cx, y, rx, ry);
        outline(cr, 1.5);
    };
    // Drawn back to front: the lower flange, then the wire over it, then the upper flange over the
    // wire's top.
    flange(bottom);
    // The wound wire: turn after turn of copper round the core.
    cairo_rectangle(cr, cx - core, top + 6, 2 * core, bottom - top - 6);
    // The wire body runs from 6 below the top flange's centre down to the bottom flange's centre,
    // filled copper and lit from the left.
    fill(cr, linearGradient(cx - core, 0, cx + core, 0, {{0, kCopper.lighter(0.25)}, {0.35, kCopper}, {1, kCopper.darker(0.55)}}));
    // Turn lines every 2.6 from top + 8. Each is the front half of an ellipse core wide and
    // ry·core/rx tall, 9.1 here, so it keeps the flanges' proportions; each arc stops 0.05 radians
    // short of the sides.
    for (double y = top + 8; y < bottom; y += 2.6) {
        cairo_save(cr);
        cairo_translate(cr, cx, y);
        cairo_scale(cr, core, ry * core / rx);
        cairo_arc(cr, 0, 0, 1, 0.05, M_PI - 0.05);
        cairo_restore(cr);
        stroke(cr, 0.7, kCopper.darker(0.5).withAlpha(0.6));
    }
    line(cr, cx - core * 0.55, top + 10, cx - core * 0.55, bottom - 2, 2.2, Rgba::hex(0xffd0a0, 0.45));
    line(cr, cx - core, top + 6, cx - core, bottom, 1.4, kInk.withAlpha(0.6));
    line(cr, cx + core, top + 6, cx + core, bottom, 1.4, kInk.withAlpha(0.6));
    flange(top);
    // The hole through the bobbin and its paper label.
    ellipse(cr, cx, top, 20, 6.5);
    fill(cr, palette::parchment);
    ellipse(cr, cx, top, 20, 6.5);
    outline(cr, 0.8, 0.5);
    label(cr, "5 AMP", cx + 1, top - 0.5, 6, palette::brick, kSans);
    // The loose end, sprung into loose curls.
    const PathFn tail = [&](cairo_t* c) {
        // The loose end leaves the wire's right side at y = 92 and curls up to (158, 22). It is
        // stroked three times: ink, copper, then a thin highlight shifted 0.5 up and left.
        cairo_move_to(c, cx + core, 92);
        cairo_curve_to(c, 140, 88, 150, 60, 134, 56);
        cairo_curve_to(c, 120, 52, 122, 78, 140, 76);
        cairo_curve_to(c, 160, 74, 166, 40, 158, 22);
    };
    tail(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, 3.4, kInk.withAlpha(0.7));
    tail(cr);
    stroke(cr, 1.8, kCopper.lighter(0.1));
    cairo_save(cr);
    cairo_translate(cr, -0.5, -0.5);
    tail(cr);
    cairo_restore(cr);
    stroke(cr, 0.6, Rgba::hex(0xffd8b0, 0.8));
}

// 16: a page of the customs ledger, torn from its binding, stamped by the house.
void ledgerPage(cairo_t* cr)
{
    turned(cr, 92, 90, 0.05, [&] {
        // The outline list is the rectangle's four corners, then points up the left side from y =
        // 64 in steps of 5, each moved up to 2.5 sideways, so only the left edge is torn.
        std::vector<double> edge{-52, -70, 52, -70, 52, 70, -52, 70};
        Random torn(0xce01);
        for (double y = 64; y > -70; y -= 5)
            edge.insert(edge.end(), {-52 + torn.range(-2.5, 2.5), y});
        const auto shape = [&](cairo_t* c) { polygon(c, edge); };
        const Rect box{-54, -70, 106, 140};
        paperSheet(cr, shape, box, Rgba::hex(0xf3efe0), 0xce02);
        cairo_save(cr);
        // The rules, columns and entries are clipped to the page, so nothing crosses the torn
        // edge.
        shape(cr);
        cairo_clip(cr);
        label(cr, "CUSTOMS HOUSE LEDGER", 4, -60, 6.5, kNavyInk, kSans);
        // Ruled lines every 9 from y = −50; a margin at x = −30 and a double rule at 22 and 25
        // before the amounts.
        for (double y = -50; y < 66; y += 9)
            line(cr, -52, y, 52, y, 0.5, palette::seaLight.withAlpha(0.55));
        for (const double x : {-30.0, 22.0, 25.0})
            line(cr, x, -54, x, 70, 0.7, palette::brick.withAlpha(0.7));
        Random random(0xce03);
        // Twelve rows 9 apart from y = −46, each with an entry number that grows by about 2 a row,
        // a written line and an amount with one decimal.
        for (int row = 0; row < 12; ++row) {
            const double y = -46 + row * 9;
            label(cr, std::to_string(1 + row * 2 + random.below(2)), -38, y, 5.5, kInk.withAlpha(0.75), kSans, false);
            writing(cr, -26, y + 2, random.range(22, 44), random, 0.7, kInk.withAlpha(0.75), 0.8);
            label(cr, std::to_string(random.below(90) + 10) + "." + std::to_string(random.below(9)), 38, y, 5.5, kInk.withAlpha(0.75), kSans, false);
        }
        // One entry ruled off in red.
        line(cr, -28, 0.5, 50, 0.5, 1, palette::waxRed.withAlpha(0.8));
        // The double red line runs through the row at y = −1, the sixth from the top.
        line(cr, -28, 2.5, 50, 2.5, 0.6, palette::waxRed.withAlpha(0.8));
        cairo_restore(cr);
        // The binding's holes.
        for (const double y : {-44.0, 0.0, 44.0}) {
            // Each binding hole is cleared with the CLEAR operator inside a save, cutting through
            // the paper to transparency, and is then given a thin brown rim.
            cairo_save(cr);
            ellipse(cr, -44, y, 2.6, 2.6);
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            cairo_fill(cr);
            cairo_restore(cr);
            ellipse(cr, -44, y, 2.6, 2.6);
            stroke(cr, 0.7, Rgba::hex(0x8a5a28, 0.6));
        }
        // The house's stamp, inked unevenly.
        turned(cr, 18, 38, -0.3, [&] {
            // The stamp is drawn into a group and painted with alpha 0.8 as a whole, so where its
            // rings and letters overlap the ink does not build up darker.
            cairo_push_group(cr);
            ellipse(cr, 0, 0, 28, 15);
            stroke(cr, 2, kNavyInk);
            ellipse(cr, 0, 0, 24, 11.5);
            stroke(cr, 0.8, kNavyInk);
            label(cr, "CUSTOMS", 0, -3, 8, kNavyInk);
            label(cr, "PASSED", 0, 6, 5.5, kNavyInk, kSans);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, 0.8);
        });
    });
}

// ---- The lamp's parts --------------------------------------------------------------------------

// 17: the wick of the galley's lantern, in its brass burner, its tip burnt black.
void lanternWick(cairo_t* cr)
{
    const Rgba cotton = Rgba::hex(0xf0e8d6);
    // The tail of the wick, a flat ribbon hanging from under the burner.
    const std::vector<double> tail{84, 96, 84, 130, 120, 124, 150, 160};
    // 81 samples along the tail. Its half-width at point i is 9·(0.45 + 0.55·|cos(0.06i)|),
    // swinging between 4.05 and 9 and back, like a ribbon twisting.
    const std::vector<CurvePoint> points = alongCurve(tail, 80);
    // Pass 0 is 1.2 wider, in ink, and pass 1 lays the cotton over it, so the ink shows as a rim.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < points.size(); ++i) {
            const CurvePoint& p = points[i];
            const double w = 9 * (0.45 + 0.55 * std::abs(std::cos(i * 0.06))) + (pass == 0 ? 1.2 : 0);
            const double nx = -std::sin(p.angle) * w, ny = std::cos(p.angle) * w;
            if (i == 0)
                cairo_move_to(cr, p.x + nx, p.y + ny);
            else
                cairo_line_to(cr, p.x + nx, p.y + ny);
        }
        // The return side counts down from the last point; i-- > 0 stops after 0 without wrapping
        // the unsigned index.
        for (size_t i = points.size(); i-- > 0;) {
            const CurvePoint& p = points[i];
            const double w = 9 * (0.45 + 0.55 * std::abs(std::cos(i * 0.06))) + (pass == 0 ? 1.2 : 0);
            cairo_line_to(cr, p.x + std::sin(p.angle) * w, p.y - std::cos(p.angle) * w);
        }
        cairo_close_path(cr);
        fill(cr, pass == 0 ? kInk.withAlpha(0.7) : cotton.darker(0.05));
    }
    // Every third point gets a faint line across the ribbon, at 8 times the same factor and so a
    // little inside the edge, for the weave.
    for (size_t i = 0; i < points.size(); i += 3) {
        const CurvePoint& p = points[i];
        const double w = 8 * (0.45 + 0.55 * std::abs(std::cos(i * 0.06)));
        line(cr, p.x - std::sin(p.angle) * w, p.y + std::cos(p.angle) * w, p.x + std::sin(p.angle) * w, p.y - std::cos(p.angle) * w, 0.5,
             Rgba::hex(0x8a7a60, 0.4));
    }
    // The burner: its collar, the slot the wick stands in and the thumb-wheel that raises it.
    const double cx = 84, top = 70, bottom = 96, r = 28;
    // collar is the burner's side: down the left, round the front half of an ellipse r wide and 8
    // high at the bottom, then up the right. The wick's tail was drawn earlier, so the collar
    // hides where it leaves the burner.
    const auto collar = [&](cairo_t* c) {
        cairo_move_to(c, cx - r, top);
        cairo_line_to(c, cx - r, bottom);
        cairo_save(c);
        cairo_translate(c, cx, bottom);
        cairo_scale(c, r, 8);
        cairo_arc_negative(c, 0, 0, 1, M_PI, 0);
        cairo_restore(c);
        cairo_line_to(c, cx + r, top);
        cairo_close_path(c);
    };
    shaped(cr, collar, metalGradient({cx - r, top, 2 * r, bottom - top}, palette::brass), 1.5);
    // Nine vent holes 5.6 apart. Their height follows 86 + (1 − cos 0.35k)·2.5, so the outer ones,
    // k = ±4, sit about 2.1 lower, following the collar's curve.
    for (int k = -4; k <= 4; ++k) {
        const double x = cx + k * 5.6;
        ellipse(cr, x, 86 + (1 - std::cos(k * 0.35)) * 2.5, 1.4, 2.2);
        fill(cr, Rgba::hex(0x2a1a0a, 0.8));
    }
    // The top face, lit from the upper left, then the slot's brass plate on it.
    ellipse(cr, cx, top, r, 8);
    fill(cr, radialGradient(cx - 8, top - 3, r, {{0, palette::gold}, {0.6, palette::brassLight}, {1, palette::brassDark}}));
    ellipse(cr, cx, top, r, 8);
    outline(cr, 1.5);
    roundedRect(cr, {cx - 14, top - 8, 28, 8}, 1.5);
    fill(cr, metalGradient({cx - 14, top - 8, 28, 8}, palette::brass));
    roundedRect(cr, {cx - 14, top - 8, 28, 8}, 1.5);
    outline(cr, 1.2);
    // The wick standing out of the slot, charred at its tip.
    const auto wick = [&](cairo_t* c) {
        // The wick's top edge zigzags over nine points 2.75 apart from cx − 11 to cx + 11; every
        // odd point is 3 higher, with a gentle sine added on top.
        cairo_move_to(c, cx - 11, top - 6);
        cairo_line_to(c, cx - 11, top - 30);
        for (int k = 0; k <= 8; ++k)
            cairo_line_to(c, cx - 11 + k * 2.75, top - 32 - (k % 2 ? 3 : 0) - std::sin(k * 0.4) * 2);
        cairo_line_to(c, cx + 11, top - 6);
        cairo_close_path(c);
    };
    shaped(cr, wick, linearGradient(cx - 11, 0, cx + 11, 0, {{0, cotton}, {1, cotton.darker(0.2)}}), 1.4);
    // Clipped to the wick: upright weave lines, then a band from 40 to 24 above the top that fades
    // from near black to clear, charring the tip.
    cairo_save(cr);
    wick(cr);
    cairo_clip(cr);
    for (double x = cx - 9; x < cx + 11; x += 3)
        line(cr, x, top - 36, x, top - 6, 0.5, Rgba::hex(0x8a7a60, 0.45));
    cairo_rectangle(cr, cx - 12, top - 40, 24, 16);
    fill(cr, linearGradient(0, top - 40, 0, top - 24, {{0, Rgba::hex(0x141010)}, {0.6, Rgba::hex(0x2a2220)}, {1, Rgba::hex(0x5a4a3a, 0)}}));
    cairo_restore(cr);
    // The thumb-wheel on its spindle.
    line(cr, cx + r, 84, cx + r + 16, 84, 3, palette::brassDark);
    // The spindle runs right from the collar at y = 84 to the thumb-wheel, an upright ellipse 8 by
    // 24 with knurl lines every 3.
    const Rect wheel{cx + r + 14, 72, 8, 24};
    shaped(cr, [&](cairo_t* c) { ellipse(c, wheel.centreX(), wheel.centreY(), 4, 12); }, metalGradient(wheel, palette::brass), 1.3);
    for (double y = 74; y < 95; y += 3)
        line(cr, wheel.x + 1.5, y, wheel.right() - 1.5, y, 0.6, palette::brassDark);
}

// 18: a mainspring from the clock in the tower, its blued steel coiled tight.
void clockSpring(cairo_t* cr)
{
    // The radius grows evenly from inner to outer over 5.2 turns. The angle is offset by −π/2, so
    // the spiral starts straight above the centre and winds clockwise.
    const double cx = 88, cy = 94, turns = 5.2, inner = 8, outer = 60;
    const PathFn spiral = [&](cairo_t* c) {
        const double total = turns * 2 * M_PI;
        // Steps are 0.04 radians; a starts at exactly 0, so the first point takes the move_to.
        for (double a = 0; a <= total; a += 0.04) {
            const double r = inner + (outer - inner) * a / total;
            const double x = cx + std::cos(a - M_PI / 2) * r, y = cy + std::sin(a - M_PI / 2) * r;
            if (a == 0)
                cairo_move_to(c, x, y);
            else
                cairo_line_to(c, x, y);
        }
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    spiral(cr);
    // Three strokes of the same spiral: an ink rim 6.4 wide, the blued steel 4.4 wide through a
    // diagonal gradient set directly on cr, and a thin pale highlight shifted up and left.
    stroke(cr, 6.4, kInk.withAlpha(0.8));
    spiral(cr);
    cairo_set_line_width(cr, 4.4);
    cairo_set_source(cr, linearGradient(cx - outer, cy - outer, cx + outer, cy + outer,
                                        {{0, Rgba::hex(0x8ab0e0)}, {0.4, Rgba::hex(0x3a5a9a)}, {0.7, Rgba::hex(0x2a3a6a)}, {1, Rgba::hex(0x5a3a7a)}}).get());
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, -0.8, -0.9);
    spiral(cr);
    cairo_restore(cr);
    stroke(cr, 1.1, Rgba{0.9, 0.95, 1, 0.55});
    // The eye at its heart and the hook at its outer end.
    ellipse(cr, cx, cy, 5, 5);
    fill(cr, metalGradient({cx - 5, cy - 5, 10, 10}, Rgba::hex(0x3a5a9a)));
    ellipse(cr, cx, cy, 2, 2);
    fill(cr, kInk);
    const double total = turns * 2 * M_PI;
    // The outer end is where the spiral stops, 0.2 of a turn past the top, at about (145.1, 75.5);
    // the hook's ellipse is centred 5 to the right of it.
    const double ex = cx + std::cos(total - M_PI / 2) * outer, ey = cy + std::sin(total - M_PI / 2) * outer;
    ellipse(cr, ex + 5, ey, 7, 5);
    stroke(cr, 6, kInk.withAlpha(0.8));
    ellipse(cr, ex + 5, ey, 7, 5);
    stroke(cr, 4, Rgba::hex(0x4a6aaa));
    sparkle(cr, cx - 30, cy - 34, 8, 0.75);
}

// 19: the bakery's numbered ticket, a loaf printed on it.
void bakeryTicket(cairo_t* cr)
{
    // The ticket is turned 0.18 anticlockwise about (90, 94).
    turned(cr, 90, 94, -0.18, [&] {
        // The outline is a 128 by 72 rectangle with a half-circle notch of radius 8 in the middle
        // of each short side. arc_negative carries each arc round through the inside, to x = 56 on
        // the right and −56 on the left.
        const auto shape = [](cairo_t* c) {
            cairo_move_to(c, -64, -36);
            cairo_line_to(c, 64, -36);
            cairo_line_to(c, 64, -8);
            cairo_arc_negative(c, 64, 0, 8, -M_PI / 2, M_PI / 2);
            cairo_line_to(c, 64, 36);
            cairo_line_to(c, -64, 36);
            cairo_line_to(c, -64, 8);
            cairo_arc_negative(c, -64, 0, 8, M_PI / 2, -M_PI / 2);
            cairo_close_path(c);
        };
        const Rect box{-64, -36, 128, 72};
        paperSheet(cr, shape, box, Rgba::hex(0xf2d28a), 0xcf01);
        roundedRect(cr, {-54, -28, 80, 56}, 3);
        stroke(cr, 1, palette::brick.withAlpha(0.75));
        // The perforation to the stub.
        for (double y = -32; y <= 32; y += 5) {
            // Thirteen dots at x = 34, 5 apart from y = −32 to 32, part the stub on the right from
            // the ticket.
            ellipse(cr, 34, y, 1.2, 1.2);
            fill(cr, Rgba::hex(0x8a5a28, 0.7));
        }
        label(cr, "BAKERY", -14, -18, 11, palette::brick);
        props::loaf(cr, -14, 10, 46, 28, 0, Rgba::hex(0xb8702a));
        // The stub's words are turned a quarter turn anticlockwise about (49, 0), so they read
        // from bottom to top.
        turned(cr, 49, 0, -M_PI / 2, [&] {
            label(cr, "No.", 0, -7, 6.5, palette::brick, kSans);
            label(cr, "19", 0, 5, 12, kInk);
        });
    });
}

// 20: the soft cloth the keeper polished his lens with, a corner turned back, his mark stitched in it.
void polishingCloth(cairo_t* cr)
{
    const Rgba chamois = Rgba::hex(0xe6c47e);
    const auto cloth = [](cairo_t* c) {
        cairo_move_to(c, 24, 60);
        cairo_curve_to(c, 50, 44, 70, 56, 96, 44);
        cairo_curve_to(c, 118, 34, 136, 40, 152, 32);
        cairo_curve_to(c, 150, 64, 162, 92, 154, 118);
        cairo_curve_to(c, 150, 134, 162, 142, 158, 152);
        cairo_curve_to(c, 124, 146, 100, 158, 70, 152);
        cairo_curve_to(c, 50, 148, 40, 160, 28, 154);
        cairo_curve_to(c, 36, 126, 20, 96, 24, 60);
        cairo_close_path(c);
    };
    const Rect box{20, 30, 144, 132};
    // The cloth is drawn in picture coordinates, not turned; after shaped fills and rims it,
    // everything up to the matching restore is clipped to it.
    shaped(cr, cloth, litGradient(box, chamois, 0.22), 1.6);
    cairo_save(cr);
    cloth(cr);
    cairo_clip(cr);
    mottle(cr, box, 0xd001, 4, 0.07, Rgba::hex(0x6a4a1a));
    mottle(cr, box, 0xd002, 40, 0.08, Rgba::hex(0x6a4a1a));
    // Soft folds across it: a shaded valley beside a lit ridge.
    for (const auto& [x, y, a, l] : {std::tuple{92.0, 100.0, -0.55, 70.0}, {124.0, 124.0, -1.0, 40.0}, {62.0, 128.0, 0.35, 44.0},
                                     {70.0, 70.0, -0.2, 36.0}}) {
        // Each fold is given as a centre, an angle and a length. In its turned frame, a dark glow
        // sits 4 below the line and a paler, shorter light glow 4 above.
        turned(cr, x, y, a, [&] {
            glow(cr, 0, 4, l, 7, Rgba::hex(0x6a4210, 0.45));
            glow(cr, 0, -4, l * 0.9, 4.5, Rgba{1, 1, 0.9, 0.5});
        });
    }
    // The hem stitched round its edge.
    cairo_save(cr);
    // The hem is the cloth's own outline shrunk to 0.9 by 0.88 about (90, 96), so it runs just
    // inside the edge. The scale ends before the stroke, so the dashes and line width are not
    // shrunk.
    cairo_translate(cr, 90, 96);
    cairo_scale(cr, 0.9, 0.88);
    cairo_translate(cr, -90, -96);
    cloth(cr);
    cairo_restore(cr);
    const double hem[] = {3, 2.5};
    cairo_set_dash(cr, hem, 2, 0);
    stroke(cr, 0.9, chamois.darker(0.4));
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_restore(cr);
    // The corner turned back, its underside paler.
    const auto flap = [](cairo_t* c) {
        // The flap runs from the cloth's corner at (152, 32) down the right edge and back along
        // the top. It is drawn after the clip ends, so its rim is not cut, and its shadow falls 2
        // left and 4 down onto the cloth.
        cairo_move_to(c, 152, 32);
        cairo_curve_to(c, 152, 54, 150, 70, 156, 86);
        cairo_curve_to(c, 138, 74, 120, 58, 104, 40);
        cairo_close_path(c);
    };
    softShadow(cr, flap, -2, 4, 5, Rgba{0, 0, 0, 0.4});
    shaped(cr, flap, linearGradient(152, 32, 120, 72, {{0, chamois.lighter(0.35)}, {1, chamois.lighter(0.1)}}), 1.4);
    // The lighthouse stitched in red thread in one corner, its beams in gold.
    const double sx = 58, sy = 122;
    // The dash of 2.4 on and 1.4 off holds for every line from here to the reset at the end: the
    // tower's outline, two bands and the roof in red, then two beams on each side in gold.
    const double stitch[] = {2.4, 1.4};
    cairo_set_dash(cr, stitch, 2, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    polygon(cr, {sx - 9, sy + 16, sx + 9, sy + 16, sx + 5, sy - 12, sx - 5, sy - 12});
    cairo_move_to(cr, sx - 7.5, sy + 5);
    cairo_line_to(cr, sx + 7.5, sy + 5);
    cairo_move_to(cr, sx - 6.5, sy - 3);
    cairo_line_to(cr, sx + 6.5, sy - 3);
    cairo_move_to(cr, sx - 6, sy - 14);
    cairo_line_to(cr, sx, sy - 21);
    cairo_line_to(cr, sx + 6, sy - 14);
    stroke(cr, 1.6, palette::waxRed);
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, sx + side * 10, sy - 16);
        cairo_line_to(cr, sx + side * 22, sy - 22);
        cairo_move_to(cr, sx + side * 10, sy - 13);
        cairo_line_to(cr, sx + side * 22, sy - 12);
    }
    stroke(cr, 1.4, palette::goldDeep);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// 21: the archive's blueprint of the lamp, a corner curled.
void lampBlueprint(cairo_t* cr)
{
    turned(cr, 90, 92, -0.07, [&] {
        // The sheet is a rectangle with its top right corner cut from (44, −54) to (64, −34); the
        // curl drawn last fills the triangle beside that cut.
        const auto shape = [](cairo_t* c) { polygon(c, {-64, -54, 44, -54, 64, -34, 64, 54, -64, 54}); };
        const Rect box{-64, -54, 128, 108};
        shape(cr);
        fill(cr, linearGradient(-64, -54, 64, 54, {{0, Rgba::hex(0x2f64a8)}, {1, Rgba::hex(0x1a3a72)}}));
        cairo_save(cr);
        shape(cr);
        cairo_clip(cr);
        mottle(cr, box, 0xd101, 30, 0.08);
        for (double x = -64; x < 64; x += 8)
            line(cr, x, -54, x, 54, 0.4, Rgba{1, 1, 1, 0.12});
        for (double y = -54; y < 54; y += 8)
            line(cr, -64, y, 64, y, 0.4, Rgba{1, 1, 1, 0.12});
        cairo_restore(cr);
        innerShadow(cr, shape, 0, 0, 5, Rgba::hex(0x0a1a3a, 0.5));
        shape(cr);
        outline(cr, 1.2);
        const Rgba chalk{0.92, 0.96, 1, 0.9};
        cairo_rectangle(cr, -58, -48, 116, 96);
        stroke(cr, 0.7, chalk.withAlpha(0.5));
        // The lantern: its roof, the lens in its panels, the pedestal.
        cairo_move_to(cr, -36, -26);
        // The roof is an arc closed back to its start, drawn with the walls and the open pedestal
        // path from (−30, 20) to (−2, 20) in one stroke.
        cairo_curve_to(cr, -30, -44, -2, -44, 4, -26);
        cairo_close_path(cr);
        line(cr, -16, -40, -16, -46, 1, chalk);
        cairo_rectangle(cr, -38, -26, 44, 46);
        cairo_move_to(cr, -30, 20);
        cairo_line_to(cr, -34, 36);
        cairo_line_to(cr, 2, 36);
        cairo_line_to(cr, -2, 20);
        stroke(cr, 1.1, chalk);
        for (double y = -20; y <= 14; y += 5) {
            cairo_move_to(cr, -34, y);
            cairo_curve_to(cr, -24, y + 3, -8, y + 3, 2, y);
        }
        stroke(cr, 0.6, chalk.withAlpha(0.75));
        ellipse(cr, -16, -3, 7, 7);
        stroke(cr, 1, chalk);
        // Dimension lines with their arrowheads.
        const auto arrowLine = [&](double x0, double y0, double x1, double y1) {
            // arrowLine draws a thin line and a head at each end. Each tip sits on its end point,
            // with two barbs reaching 4 back along the line, 0.35 radians either side of it.
            line(cr, x0, y0, x1, y1, 0.6, chalk);
            const double a = std::atan2(y1 - y0, x1 - x0);
            for (const auto& [x, y, d] : {std::tuple{x0, y0, a}, {x1, y1, a + M_PI}}) {
                polygon(cr, {x, y, x + std::cos(d + 0.35) * 4, y + std::sin(d + 0.35) * 4, x + std::cos(d - 0.35) * 4, y + std::sin(d - 0.35) * 4});
                fill(cr, chalk);
            }
        };
        // A vertical dimension at x = 14 from −40 to 36 and a horizontal one under the lantern,
        // with the figure beside the first.
        arrowLine(14, -40, 14, 36);
        arrowLine(-38, 44, 6, 44);
        label(cr, "8 ft", 24, -2, 6, chalk, kSans);
        // The title block.
        cairo_rectangle(cr, 22, 22, 32, 22);
        // The title block is 32 by 22, divided at y = 31 into a name row and a number row.
        line(cr, 22, 31, 54, 31, 0.5, chalk);
        stroke(cr, 0.7, chalk);
        label(cr, "LAMP", 38, 27, 6, chalk, kSans);
        label(cr, "No. 1", 38, 37.5, 5, chalk, kSans, false);
        // The curled corner, its back paler.
        polygon(cr, {44, -54, 64, -34, 50, -40});
        fill(cr, linearGradient(44, -54, 58, -38, {{0, Rgba::hex(0xa8c4e8)}, {1, Rgba::hex(0x6a8ab8)}}));
        polygon(cr, {44, -54, 64, -34, 50, -40});
        outline(cr, 1);
    });
}

// 22: the library's book on optics, a lens tooled in gold on its green cover.
void opticsBook(cairo_t* cr)
{
    // The book is turned 0.1 anticlockwise about (86, 84).
    turned(cr, 86, 84, -0.1, [&] {
        const Rgba leather = Rgba::hex(0x2f5a3a);
        const Rgba gilt = palette::brassLight;
        // The page block seen past the cover's edge, and the bookmark ribbon.
        polygon(cr, {46, -60, 54, -54, 54, 70, -46, 70, -52, 64, 46, 64});
        // The page block is drawn first and shows only as strips past the cover, 8 to the right
        // and 6 below; the fine slanting lines along its foot are page edges.
        fill(cr, linearGradient(46, 0, 54, 0, {{0, palette::cream}, {1, palette::parchmentDark.darker(0.2)}}));
        for (double x = -44; x < 52; x += 2.2)
            line(cr, x, 64.5, x + 1.5, 69.5, 0.3, palette::parchmentDark.darker(0.35));
        polygon(cr, {46, -60, 54, -54, 54, 70, -46, 70, -52, 64, 46, 64});
        outline(cr, 1.2);
        // The bookmark ribbon hangs below the pages, its end notched by the point at (14, 75).
        polygon(cr, {10, 66, 18, 66, 18, 80, 14, 75, 10, 80});
        fill(cr, palette::waxRed);
        polygon(cr, {10, 66, 18, 66, 18, 80, 14, 75, 10, 80});
        outline(cr, 1);
        // The cover.
        const Rect cover{-52, -66, 98, 130};
        // The cover spans x from −52 to 46 and y from −66 to 64; its spine strip, 14 wide, with
        // three raised bands, is clipped to the cover.
        const auto shape = [&](cairo_t* c) { roundedRect(c, cover, 4); };
        shape(cr);
        fill(cr, litGradient(cover, leather, 0.25));
        cairo_save(cr);
        shape(cr);
        cairo_clip(cr);
        mottle(cr, cover, 0xd201, 14, 0.1);
        // The spine's edge with its raised bands.
        cairo_rectangle(cr, cover.x, cover.y, 14, cover.h);
        fill(cr, linearGradient(cover.x, 0, cover.x + 14, 0, {{0, leather.darker(0.4)}, {0.6, leather.darker(0.1)}, {1, leather.darker(0.3)}}));
        for (const double y : {-44.0, -8.0, 28.0}) {
            roundedRect(cr, {cover.x, y, 14, 5}, 2);
            fill(cr, linearGradient(0, y, 0, y + 5, {{0, leather.lighter(0.25)}, {1, leather.darker(0.4)}}));
        }
        cairo_restore(cr);
        bevel(cr, shape, cover, 2, 0.4);
        shape(cr);
        outline(cr, 1.6);
        // The tooling: a double border, the title and the lens bending light to its focus.
        roundedRect(cr, {-34, -58, 72, 114}, 2);
        // The gilt tooling: a double border, the title, then the lens as an ellipse 7 by 20 at (2,
        // 8). Five rays run level to the lens's centre line and then meet at its focus, (26, 8).
        stroke(cr, 1.2, gilt);
        roundedRect(cr, {-30, -54, 64, 106}, 1.5);
        stroke(cr, 0.6, gilt);
        label(cr, "OPTICS", 2, -38, 11, gilt);
        line(cr, -16, -28, 20, -28, 0.8, gilt);
        ellipse(cr, 2, 8, 7, 20);
        fill(cr, gilt.withAlpha(0.25));
        ellipse(cr, 2, 8, 7, 20);
        stroke(cr, 1.2, gilt);
        for (const double y : {-8.0, 0.0, 8.0, 16.0, 24.0}) {
            cairo_move_to(cr, -24, y);
            cairo_line_to(cr, 2, y);
            cairo_line_to(cr, 26, 8);
        }
        stroke(cr, 0.7, gilt);
        ellipse(cr, 26, 8, 1.8, 1.8);
        fill(cr, palette::gold);
        label(cr, "VOL. II", 2, 42, 6.5, gilt);
    });
}

// 23: the stub of a chapel candle in its brass chamberstick, just put out.
void candleStub(cairo_t* cr)
{
    // Drawn back to front: the handle, the dish's side and top, the socket, the stub with its
    // drips and top, the puddle and the wick.
    const double cx = 86, cy = 130;
    // The dish and its ring handle.
    const auto handle = [&](cairo_t* c) {
        // The handle ring's hole comes from the even-odd rule; the save and restore round the call
        // keep that rule from reaching the dish.
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        ellipse(c, 150, 124, 14, 11);
        ellipse(c, 150, 124, 8, 6);
    };
    cairo_save(cr);
    shaped(cr, handle, metalGradient({136, 113, 28, 22}, palette::brass), 1.4);
    cairo_restore(cr);
    const auto dishSide = [&](cairo_t* c) {
        // dishSide is the dish's rim band: the front half of an ellipse 60 by 20 at cy + 6, up to
        // cy, then back along the front half of the same ellipse at cy, so the band is 6 deep.
        cairo_save(c);
        cairo_translate(c, cx, cy + 6);
        cairo_scale(c, 60, 20);
        cairo_arc(c, 0, 0, 1, 0, M_PI);
        cairo_restore(c);
        cairo_line_to(c, cx - 60, cy);
        cairo_save(c);
        cairo_translate(c, cx, cy);
        cairo_scale(c, 60, 20);
        cairo_arc_negative(c, 0, 0, 1, M_PI, 0);
        cairo_restore(c);
        cairo_close_path(c);
    };
    shaped(cr, dishSide, metalGradient({cx - 60, cy, 120, 26}, palette::brass), 1.5);
    ellipse(cr, cx, cy, 60, 20);
    fill(cr, radialGradient(cx - 20, cy - 8, 70, {{0, palette::gold}, {0.5, palette::brassLight}, {1, palette::brassDark}}));
    ellipse(cr, cx, cy, 60, 20);
    outline(cr, 1.5);
    ellipse(cr, cx, cy + 1, 46, 14);
    stroke(cr, 1.2, palette::brassDark.withAlpha(0.6));
    // The socket.
    const auto socket = [&](cairo_t* c) {
        // The socket is built the same way: its side is 16 tall, from cy − 18 to cy − 2, with a
        // front curve 6 high.
        cairo_move_to(c, cx - 18, cy - 18);
        cairo_line_to(c, cx - 18, cy - 2);
        cairo_save(c);
        cairo_translate(c, cx, cy - 2);
        cairo_scale(c, 18, 6);
        cairo_arc_negative(c, 0, 0, 1, M_PI, 0);
        cairo_restore(c);
        cairo_line_to(c, cx + 18, cy - 18);
        cairo_close_path(c);
    };
    shaped(cr, socket, metalGradient({cx - 18, cy - 18, 36, 22}, palette::brass), 1.4);
    ellipse(cr, cx, cy - 18, 18, 6);
    fill(cr, palette::brassLight);
    ellipse(cr, cx, cy - 18, 18, 6);
    outline(cr, 1.2);
    // The stub: short, its top dished by the flame, wax run down its side.
    const Rgba wax = Rgba::hex(0xf4ecd6);
    // The stub stands 34 tall, from cy − 52 to the socket's top at cy − 18.
    const double top = cy - 52;
    const auto stub = [&](cairo_t* c) {
        cairo_move_to(c, cx - 13, top);
        cairo_line_to(c, cx - 13, cy - 18);
        cairo_save(c);
        cairo_translate(c, cx, cy - 18);
        cairo_scale(c, 13, 4.5);
        cairo_arc_negative(c, 0, 0, 1, M_PI, 0);
        cairo_restore(c);
        cairo_line_to(c, cx + 13, top);
        cairo_close_path(c);
    };
    shaped(cr, stub, linearGradient(cx - 13, 0, cx + 13, 0, {{0, wax.lighter(0.5)}, {0.4, wax}, {1, wax.darker(0.25)}}), 1.4);
    // Three drips at offsets −8, 3 and 10 from the centre, 16, 24 and 10 long, each a strip with a
    // rounded end hanging from the top.
    for (const auto& [x, length] : {std::pair{-8.0, 16.0}, {3.0, 24.0}, {10.0, 10.0}}) {
        const auto drip = [&](cairo_t* c) {
            cairo_move_to(c, cx + x - 3, top);
            cairo_line_to(c, cx + x - 2.5, top + length);
            cairo_arc_negative(c, cx + x, top + length, 2.5, M_PI, 0);
            cairo_line_to(c, cx + x + 3, top);
            cairo_close_path(c);
        };
        shaped(cr, drip, linearGradient(cx + x - 3, 0, cx + x + 3, 0, {{0, wax.lighter(0.6)}, {1, wax.darker(0.15)}}), 0.9);
    }
    ellipse(cr, cx, top, 13, 4.5);
    // The top face shades from dark at the back to light at the front, so it looks dished.
    fill(cr, linearGradient(0, top - 4.5, 0, top + 4.5, {{0, wax.darker(0.2)}, {1, wax.lighter(0.3)}}));
    ellipse(cr, cx, top, 13, 4.5);
    outline(cr, 1.2);
    // A puddle of wax on the dish.
    ellipse(cr, cx + 26, cy + 4, 9, 3.5);
    fill(cr, wax.darker(0.05));
    ellipse(cr, cx + 26, cy + 4, 9, 3.5);
    outline(cr, 0.8, 0.5);
    // The wick, bent and black.
    cairo_move_to(cr, cx, top + 1);
    // The wick bends up and to the right, from the top to (cx + 5, top − 10), which is (91, 68);
    // candleSmoke starts just above it at (91, 66).
    cairo_curve_to(cr, cx, top - 6, cx + 2, top - 9, cx + 5, top - 10);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, 2, Rgba::hex(0x141010));
}

void candleSmoke(cairo_t* cr)
{
    // A wide, faint stroke covers the whole rise, and only its first curve gets a narrower, darker
    // stroke on top.
    const double x = 91, y = 66;
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + 8, y - 14, x - 10, y - 24, x - 2, y - 38);
    cairo_curve_to(cr, x + 6, y - 46, x - 6, y - 50, x + 2, y - 56);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, 3, Rgba::hex(0x8a8a90, 0.25));
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + 8, y - 14, x - 10, y - 24, x - 2, y - 38);
    stroke(cr, 1.2, Rgba::hex(0x6a6a70, 0.45));
}

// 24: the apothecary's glass prism.
constexpr double kPrismAx = 62, kPrismAy = 34, kPrismBx = 26, kPrismBy = 142, kPrismCx = 100, kPrismCy = 142;
// The near face is the triangle A, B, C; D is the offset from a near corner to its far one, so A +
// D, B + D and C + D give the back edges.
constexpr double kPrismDx = 44, kPrismDy = -14;

void prism(cairo_t* cr)
{
    // The fills are translucent, so the side face shows through the near face drawn over it.
    const Rgba glass = Rgba::hex(0x8ccbe0);
    // The side face, then the near face over it.
    polygon(cr, {kPrismAx, kPrismAy, kPrismAx + kPrismDx, kPrismAy + kPrismDy, kPrismCx + kPrismDx, kPrismCy + kPrismDy, kPrismCx, kPrismCy});
    // The side face runs from the A–C edge back to its far copy.
    fill(cr, linearGradient(kPrismAx, kPrismAy, kPrismCx + kPrismDx, kPrismCy,
                            {{0, glass.lighter(0.3).withAlpha(0.8)}, {0.6, glass.darker(0.2).withAlpha(0.8)}, {1, glass.darker(0.45).withAlpha(0.85)}}));
    polygon(cr, {kPrismAx, kPrismAy, kPrismBx, kPrismBy, kPrismCx, kPrismCy});
    fill(cr, linearGradient(kPrismBx, kPrismAy, kPrismCx, kPrismCy, {{0, glass.lighter(0.75).withAlpha(0.85)}, {0.45, glass.lighter(0.3).withAlpha(0.7)},
                                                                     {1, glass.withAlpha(0.8)}}));
    // The far edges seen through the glass.
    line(cr, kPrismBx + kPrismDx, kPrismBy + kPrismDy, kPrismCx + kPrismDx, kPrismCy + kPrismDy, 1, Rgba{1, 1, 1, 0.35});
    // The back edges seen through the glass: B + D to C + D, A + D to B + D, and the depth edge
    // from B.
    line(cr, kPrismAx + kPrismDx, kPrismAy + kPrismDy, kPrismBx + kPrismDx, kPrismBy + kPrismDy, 1, Rgba{1, 1, 1, 0.35});
    line(cr, kPrismBx, kPrismBy, kPrismBx + kPrismDx, kPrismBy + kPrismDy, 1, Rgba{1, 1, 1, 0.3});
    // The edges: dark rims, and the glints along the lit ones.
    polygon(cr, {kPrismAx, kPrismAy, kPrismBx, kPrismBy, kPrismCx, kPrismCy});
    outline(cr, 1.6);
    polygon(cr, {kPrismAx, kPrismAy, kPrismAx + kPrismDx, kPrismAy + kPrismDy, kPrismCx + kPrismDx, kPrismCy + kPrismDy, kPrismCx, kPrismCy});
    outline(cr, 1.6);
    // Glints just inside the A–B edge and along the top edge from A to A + D, with a sparkle at
    // the apex.
    line(cr, kPrismAx - 1.5, kPrismAy + 5, kPrismBx + 3.5, kPrismBy - 4, 1.6, Rgba{1, 1, 1, 0.85});
    line(cr, kPrismAx + 2, kPrismAy - 1, kPrismAx + kPrismDx - 2, kPrismAy + kPrismDy + 1, 1.4, Rgba{1, 1, 1, 0.8});
    sparkle(cr, kPrismAx, kPrismAy + 2, 9, 0.9);
}

void prismLight(cairo_t* cr)
{
    // White light in through the near face, bent and spread into its colours out of the far one.
    const double inX = 44, inY = 88, outX = 108, outY = 100;
    // The point where the light enters, (44, 88), lies on the A–B edge: halfway down that edge
    // from (62, 34) to (26, 142), at y = 88, x is 44. Moving the prism means moving this point
    // too. The beam fades in from the picture's left edge.
    polygon(cr, {0, 112, 0, 120, inX, inY + 4, inX, inY - 2});
    fill(cr, linearGradient(0, 0, inX, 0, {{0, Rgba{1, 1, 0.95, 0}}, {1, Rgba{1, 1, 0.95, 0.9}}}));
    // Inside the glass, a faint white band runs from the entry to the exit at (108, 100), widening
    // from 6 to 8.
    polygon(cr, {inX, inY - 2, outX, outY - 4, outX, outY + 4, inX, inY + 4});
    fill(cr, Rgba{1, 1, 1, 0.35});
    const Rgba bands[] = {Rgba::hex(0xe03a30), Rgba::hex(0xf08a2a), Rgba::hex(0xf0d040), Rgba::hex(0x5ab04a), Rgba::hex(0x3a7ad0),
                          Rgba::hex(0x6a4ab8)};
    const double spread0 = 70, spread1 = 150, farX = 180;
    // Six bands split both the 8-unit exit and the span from 70 to 150 at x = 180 into sixths.
    // Band 0 runs from 96 to about 97.3 at the exit and from 70 to about 83.3 at the edge. Each
    // fades from alpha 0.9 to clear along its length.
    for (int i = 0; i < 6; ++i) {
        const double y0 = spread0 + (spread1 - spread0) * i / 6, y1 = spread0 + (spread1 - spread0) * (i + 1) / 6;
        polygon(cr, {outX, outY - 4 + 8.0 * i / 6, farX, y0, farX, y1, outX, outY - 4 + 8.0 * (i + 1) / 6});
        fill(cr, linearGradient(outX, 0, farX, 0, {{0, bands[i].withAlpha(0.9)}, {0.6, bands[i].withAlpha(0.55)}, {1, bands[i].withAlpha(0)}}));
    }
}

// 25: the great lens of the lighthouse: rings of crystal round its bullseye, alight.
constexpr double kLensX = 90, kLensY = 90;

void greatLens(cairo_t* cr)
{
    // frame and glassR are the brass ring's outer and inner radii; the twelve rivets sit midway
    // between them, at 61.5, offset by π/12.
    const double frame = 66, glassR = 57;
    const auto ring = [&](cairo_t* c) {
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        ellipse(c, kLensX, kLensY, frame, frame);
        ellipse(c, kLensX, kLensY, glassR, glassR);
    };
    cairo_save(cr);
    ring(cr);
    fill(cr, brassGradient({kLensX - frame, kLensY - frame, 2 * frame, 2 * frame}));
    bevel(cr, ring, {kLensX - frame, kLensY - frame, 2 * frame, 2 * frame}, 2.5, 0.5);
    ring(cr);
    outline(cr, 1.8);
    cairo_restore(cr);
    for (int k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6 + M_PI / 12;
        rivet(cr, kLensX + std::cos(a) * (frame + glassR) / 2, kLensY + std::sin(a) * (frame + glassR) / 2, 2.4);
    }
    // The prism rings: each bright at its inner edge where it bends the light, darker outwards.
    for (double r = glassR; r > 18; r -= 7.8) {
        // The rings go from glassR inwards, 7.8 apart, while r is above 18. Each is filled as a
        // full disc and the next, smaller one covers its middle, so only a band 7.8 wide shows.
        // Its gradient puts the bright stop at (r − 7.8)/r, the band's inner edge, and a middle
        // stop 3 in; for r = 57 these are about 0.863 and 0.947. max keeps the first stop from
        // falling below 0.
        ellipse(cr, kLensX, kLensY, r, r);
        fill(cr, radialGradient(kLensX, kLensY, r, {{std::max(0.0, (r - 7.8) / r), Rgba::hex(0xfffbe8)}, {(r - 3) / r, Rgba::hex(0xe8d8a8)},
                                                    {1, Rgba::hex(0xb89a58)}}));
        ellipse(cr, kLensX, kLensY, r, r);
        stroke(cr, 0.8, Rgba::hex(0x8a6a30, 0.7));
    }
    ellipse(cr, kLensX, kLensY, 18, 18);
    fill(cr, radialGradient(kLensX - 5, kLensY - 6, 22, {{0, Rgba{1, 1, 1, 1}}, {0.5, palette::gold}, {1, palette::amber}}));
    ellipse(cr, kLensX, kLensY, 18, 18);
    stroke(cr, 0.8, Rgba::hex(0x8a6a30, 0.7));
    // The glass's sheen, towards the light.
    cairo_new_sub_path(cr);
    // The sheen arc runs from 1.05π to 1.45π, the upper left of the glass.
    cairo_arc(cr, kLensX, kLensY, glassR - 6, M_PI * 1.05, M_PI * 1.45);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, 3, Rgba{1, 1, 1, 0.7});
}

void lensGlow(cairo_t* cr)
{
    // The halo behind it, then the light at its heart and the glints on the crystal.
    cairo_save(cr);
    // DEST_OVER paints the halo beneath what is already there, the lens and its shadow, so it
    // shows around the lens and not over it.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OVER);
    glow(cr, kLensX, kLensY, 90, 90, palette::amberLight.withAlpha(0.75));
    cairo_restore(cr);
    cairo_save(cr);
    // ADD sums the inner glow onto the lens's colours, brightening its centre without covering the
    // rings.
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    glow(cr, kLensX, kLensY, 44, 44, Rgba::hex(0x806020, 0.8));
    cairo_restore(cr);
    sparkle(cr, kLensX, kLensY, 22, 1);
    sparkle(cr, kLensX - 30, kLensY - 28, 10, 0.85);
    sparkle(cr, kLensX + 34, kLensY + 20, 7, 0.7);
}

// ---- Table -------------------------------------------------------------------------------------

struct Clue {
    // The painter for the clue, drawing in the 180-unit frame that paintClue sets up.
    void (*paint)(cairo_t*);
    void (*light)(cairo_t*); // laid on after the shadow, or null
};

// Entry n − 1 is clue n, so this order must match the numbers in the comments above; only the last
// three entries have a light layer.
const Clue kClues[kClueCount] = {
    {harbourmastersNote, nullptr}, {tideTable, nullptr},      {netTag, nullptr},         {galleyMenu, nullptr},
    {customsSeal, nullptr},        {stairKey, nullptr},       {clockGear, nullptr},      {libraryCard, nullptr},
    {flouryRecipe, nullptr},       {archiveDeed, nullptr},    {lampOilVial, nullptr},    {bellRope, nullptr},
    {tornChart, nullptr},          {fishToken, nullptr},      {fuseWire, nullptr},       {ledgerPage, nullptr},
    {lanternWick, nullptr},        {clockSpring, nullptr},    {bakeryTicket, nullptr},   {polishingCloth, nullptr},
    {lampBlueprint, nullptr},      {opticsBook, nullptr},     {candleStub, candleSmoke}, {prism, prismLight},
    {greatLens, lensGlow},
};

} // namespace

void paintClue(Canvas& canvas, int number)
{
    // Numbers run from 1 to kClueCount; anything else, 0 included, throws out_of_range naming the
    // number before anything is drawn.
    if (number < 1 || number > kClueCount)
        throw std::out_of_range("no clue number " + std::to_string(number));
    const Clue& clue = kClues[number - 1];
    cairo_t* cr = canvas.cr();
    // Every clue is drawn in a square 180 pixels across; a larger or smaller picture scales it.
    cairo_save(cr);
    // Both layers get the same scale, width/180 by height/180, so a 90 by 90 canvas draws
    // everything at half size and a canvas that is not square stretches the clue.
    cairo_scale(cr, canvas.width() / 180.0, canvas.height() / 180.0);
    clue.paint(cr);
    cairo_restore(cr);
    // The scale is undone first, and castShadow is then applied once, to the canvas as the paint
    // layer left it.
    castShadow(canvas, 3, 5, 6, 0.5);
    // A null light skips the second pass; when there is one, it is drawn under the same scale as
    // the paint layer.
    if (clue.light) {
        cairo_save(cr);
        cairo_scale(cr, canvas.width() / 180.0, canvas.height() / 180.0);
        clue.light(cr);
        cairo_restore(cr);
    }
}

} // namespace kel::art
