// The task fixtures: see ArtFixtures.h.
//
// Sections: glass | lamp | candlestick | lantern | vase | flame | lashing
#include "ArtFixtures.h"

#include "ArtPalette.h"

#include <cmath>

namespace kel::art::fixtures {

namespace {

// Dark outline colour used for the glass rim line, the candle outline and the wick.
const Rgba kInk = Rgba::hex(0x24170c);
const Rgba kWax = Rgba::hex(0xf6efe0);

// ---- Glass -------------------------------------------------------------------------------------

// Thin clear glass: barely tinted, bright along the edge the light falls on, with a streak of
// reflection; what stands behind it shows through.
void glass(cairo_t* cr, const PathFn& shape, const Rect& box)
{
    // The outline is rebuilt before each of the four layers, so every fill or stroke starts from a
    // fresh copy of the shape.
    shape(cr);
    // The tint runs left to right: pale and faint at the lit edge, almost clear at 40%, then
    // darker and greyer at the far edge.
    fill(cr, linearGradient(box.x, 0, box.right(), 0, {{0, Rgba{0.9, 0.96, 1, 0.3}}, {0.4, Rgba{0.85, 0.93, 0.98, 0.08}},
                                                       {1, Rgba{0.3, 0.4, 0.45, 0.3}}}));
    cairo_save(cr);
    // Clipping to the outline keeps the reflection streak inside the glass. The streak is a band
    // 10% of the box wide that starts 18% in, so a 40-wide box gets a 4-wide band at x + 7.2.
    shape(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, box.x + box.w * 0.18, box.y, box.w * 0.1, box.h);
    fill(cr, Rgba{1, 1, 1, 0.45});
    cairo_restore(cr);
    shape(cr);
    // A wide pale rim is drawn under a thin ink line, and the max floors keep both visible on
    // small boxes. At w = 20 the widths are 1.0 (not 0.6) and 0.6 (not 0.24).
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    stroke(cr, std::max(1.0, box.w * 0.03), Rgba{0.95, 0.98, 1, 0.7});
    shape(cr);
    stroke(cr, std::max(0.6, box.w * 0.012), kInk.withAlpha(0.45));
}

void brass(cairo_t* cr, const PathFn& shape, const Rect& box)
{
    // The brass gradient spans the given box, and the dark outline grows with its width but never
    // goes below 0.8.
    shape(cr);
    fill(cr, brassGradient(box));
    shape(cr);
    stroke(cr, std::max(0.8, box.w * 0.02), palette::brassDark.darker(0.3).withAlpha(0.8));
}

void standShadow(cairo_t* cr, double cx, double y, double half)
{
    // The shadow is pushed right by 45% of half and flattened. The + 2 on its height keeps very
    // small stands from casting a sliver.
    glow(cr, cx + half * 0.45, y, half * 1.3, half * 0.28 + 2, palette::shadow.withAlpha(0.5));
}

} // namespace

// ---- Lamp --------------------------------------------------------------------------------------

Openings oilLamp(cairo_t* cr, double cx, double y, double size)
{
    // Every fixture is laid out in a 100-unit design space. y is the line it stands on and parts
    // rise by subtracting from it, so at size 50, s = 0.5 and the chimney top lands 50 px above y.
    // Parts are painted back to front: shadow, foot, stem, glass font, collar, chimney.
    const double s = size / 100;
    standShadow(cr, cx, y, 22 * s);
    brass(cr, [&](cairo_t* c) { ellipse(c, cx, y - 4 * s, 22 * s, 5 * s); }, {cx - 22 * s, y - 9 * s, 44 * s, 10 * s});
    brass(cr, [&](cairo_t* c) { polygon(c, {cx - 9 * s, y - 6 * s, cx + 9 * s, y - 6 * s, cx + 4 * s, y - 26 * s, cx - 4 * s, y - 26 * s}); },
          {cx - 9 * s, y - 26 * s, 18 * s, 20 * s});
    const Rect font{cx - 20 * s, y - 55 * s, 40 * s, 30 * s};
    glass(cr, [&](cairo_t* c) { ellipse(c, font.centreX(), font.centreY(), font.w / 2, font.h / 2); }, font);
    brass(cr, [&](cairo_t* c) { roundedRect(c, {cx - 11 * s, y - 61 * s, 22 * s, 7 * s}, 2 * s); }, {cx - 11 * s, y - 61 * s, 22 * s, 7 * s});
    const Rect chimney{cx - 10 * s, y - 100 * s, 20 * s, 40 * s};
    glass(cr, [&](cairo_t* c) {
        cairo_move_to(c, cx - 7 * s, y - 60 * s);
        cairo_curve_to(c, cx - 13 * s, y - 68 * s, cx - 11 * s, y - 80 * s, cx - 5 * s, y - 88 * s);
        cairo_line_to(c, cx - 5 * s, y - 100 * s);
        cairo_line_to(c, cx + 5 * s, y - 100 * s);
        cairo_line_to(c, cx + 5 * s, y - 88 * s);
        cairo_curve_to(c, cx + 11 * s, y - 80 * s, cx + 13 * s, y - 68 * s, cx + 7 * s, y - 60 * s);
        cairo_close_path(c);
    }, chimney);
    // The first rect is the glass font, which lampOil expects. The second is a 76-by-80 region
    // centred on cx that reaches from 118 to 38 units above the base, around the chimney.
    return {font, {cx - 38 * s, y - 118 * s, 76 * s, 80 * s}};
}

void lampOil(cairo_t* cr, const Rect& font)
{
    cairo_save(cr);
    // The clip is inset 1.5 px inside the font so the oil stays off the glass rim.
    ellipse(cr, font.centreX(), font.centreY(), font.w / 2 - 1.5, font.h / 2 - 1.5);
    cairo_clip(cr);
    // The oil surface sits 34% of the way down the font, so about two thirds of it is filled. A
    // pale ellipse marks the top of the oil.
    const double level = font.y + font.h * 0.34;
    cairo_rectangle(cr, font.x, level, font.w, font.bottom() - level);
    fill(cr, linearGradient(font.x, 0, font.right(), 0, {{0, Rgba::hex(0xf8d070)}, {0.45, Rgba::hex(0xd89a30)}, {1, Rgba::hex(0x8a5a18)}}));
    ellipse(cr, font.centreX(), level, font.w / 2, font.h * 0.08);
    fill(cr, Rgba::hex(0xffe8a0, 0.9));
    cairo_restore(cr);
    // The wick hangs down into the oil from the burner.
    line(cr, font.centreX(), font.y - 1, font.centreX() + font.w * 0.04, font.y + font.h * 0.55, std::max(1.0, font.w * 0.05), Rgba::hex(0xe8dcc0));
}

// ---- Candlestick -------------------------------------------------------------------------------

Openings candlestick(cairo_t* cr, double cx, double y, double size, bool withCandle)
{
    const double s = size / 100;
    standShadow(cr, cx, y, 24 * s);
    // The candle spans from 92 to 34 units above the base and is painted before the dish, so the
    // socket at 42 units covers its foot.
    const Rect candleBox{cx - 6 * s, y - 92 * s, 12 * s, 58 * s};
    if (withCandle)
        standingCandle(cr, candleBox);
    brass(cr, [&](cairo_t* c) { ellipse(c, cx, y - 5 * s, 24 * s, 6 * s); }, {cx - 24 * s, y - 11 * s, 48 * s, 12 * s});
    // A thin brass-dark ring inset on top of the dish.
    ellipse(cr, cx, y - 6 * s, 16 * s, 3 * s);
    stroke(cr, 1, palette::brassDark.withAlpha(0.6));
    brass(cr, [&](cairo_t* c) {
        cairo_move_to(c, cx - 5 * s, y - 8 * s);
        cairo_curve_to(c, cx - 3 * s, y - 16 * s, cx - 6 * s, y - 24 * s, cx - 3 * s, y - 32 * s);
        cairo_line_to(c, cx + 3 * s, y - 32 * s);
        cairo_curve_to(c, cx + 6 * s, y - 24 * s, cx + 3 * s, y - 16 * s, cx + 5 * s, y - 8 * s);
        cairo_close_path(c);
    }, {cx - 6 * s, y - 32 * s, 12 * s, 24 * s});
    brass(cr, [&](cairo_t* c) { polygon(c, {cx - 10 * s, y - 42 * s, cx + 10 * s, y - 42 * s, cx + 7 * s, y - 31 * s, cx - 7 * s, y - 31 * s}); },
          {cx - 10 * s, y - 42 * s, 20 * s, 11 * s});
    brass(cr, [&](cairo_t* c) { ellipse(c, cx, y - 42 * s, 11 * s, 2.6 * s); }, {cx - 11 * s, y - 45 * s, 22 * s, 5 * s});
    // The handle ring on the dish's rim.
    cairo_new_sub_path(cr);
    // The arc runs from -π/2 to π/2, so only the right half of the circle is drawn. It forms a
    // loop that juts out from the rim at cx + 24s.
    cairo_arc(cr, cx + 24 * s, y - 9 * s, 5 * s, -M_PI / 2, M_PI / 2);
    stroke(cr, 2.2 * s, palette::brassDark);
    return {candleBox, {cx - 26 * s, y - 136 * s, 52 * s, 64 * s}};
}

void standingCandle(cairo_t* cr, const Rect& box)
{
    // The top 30% of the box width is kept free for the wick. A 12-by-58 box gets a 3.6-unit wick
    // above a 54.4-tall stick.
    const Rect stick{box.x, box.y + box.w * 0.3, box.w, box.h - box.w * 0.3};
    cairo_rectangle(cr, stick.x, stick.y, stick.w, stick.h);
    fill(cr, linearGradient(stick.x, 0, stick.right(), 0, {{0, kWax.lighter(0.4)}, {0.35, kWax}, {1, kWax.darker(0.3)}}));
    ellipse(cr, box.centreX(), stick.y, box.w / 2, box.w * 0.18);
    fill(cr, kWax.darker(0.1));
    // A small pale highlight sits near the stick's left side, a fifth of the way down.
    ellipse(cr, stick.x + box.w * 0.2, stick.y + box.h * 0.2, box.w * 0.12, box.h * 0.1);
    fill(cr, kWax.lighter(0.5));
    line(cr, box.centreX(), stick.y, box.centreX(), box.y, std::max(1.0, box.w * 0.1), kInk);
    cairo_rectangle(cr, stick.x, stick.y, stick.w, stick.h);
    stroke(cr, std::max(0.6, box.w * 0.06), kInk.withAlpha(0.4));
}

// ---- Lantern -----------------------------------------------------------------------------------

Openings lantern(cairo_t* cr, double cx, double y, double size)
{
    const double s = size / 100;
    const Rgba iron = Rgba::hex(0x2e2c2a);
    standShadow(cr, cx, y, 22 * s);
    cairo_new_sub_path(cr);
    // From π to 2π in cairo's downward y is the upper half of the circle, which makes an arched
    // handle above the cap.
    cairo_arc(cr, cx, y - 88 * s, 10 * s, M_PI, 2 * M_PI);
    stroke(cr, 3 * s, iron);
    const Rect cap{cx - 20 * s, y - 88 * s, 40 * s, 14 * s};
    // The cap is a trapezoid, 16s wide at the top and widening to the full 40s over the pane.
    polygon(cr, {cx - 8 * s, cap.y, cx + 8 * s, cap.y, cap.right(), cap.bottom(), cap.x, cap.bottom()});
    fill(cr, litGradient(cap, iron, 0.4));
    const Rect pane{cx - 18 * s, y - 74 * s, 36 * s, 56 * s};
    glass(cr, [&](cairo_t* c) { cairo_rectangle(c, pane.x, pane.y, pane.w, pane.h); }, pane);
    // Three iron bars, at the left edge, the centre and the right edge, are drawn over the glass.
    for (const double bx : {pane.x, cx, pane.right()})
        line(cr, bx, pane.y, bx, pane.bottom(), 2.4 * s, iron);
    const Rect base{cx - 22 * s, y - 18 * s, 44 * s, 18 * s};
    roundedRect(cr, base, 3 * s);
    fill(cr, litGradient(base, iron, 0.4));
    // A small brass block stands on the base, inside the bottom of the pane.
    cairo_rectangle(cr, cx - 6 * s, y - 30 * s, 12 * s, 12 * s);
    fill(cr, brassGradient({cx - 6 * s, y - 30 * s, 12 * s, 12 * s}));
    return {pane, {cx - 48 * s, y - 96 * s, 96 * s, 96 * s}};
}

void soot(cairo_t* cr, const Rect& glassBox)
{
    // The soot is clipped to the glass box. It is heaviest at the top (alpha 0.92) and thins to
    // 0.6 at the bottom before it is mottled.
    cairo_save(cr);
    cairo_rectangle(cr, glassBox.x, glassBox.y, glassBox.w, glassBox.h);
    cairo_clip(cr);
    cairo_rectangle(cr, glassBox.x, glassBox.y, glassBox.w, glassBox.h);
    fill(cr, linearGradient(0, glassBox.y, 0, glassBox.bottom(), {{0, Rgba::hex(0x1a1410, 0.92)}, {0.6, Rgba::hex(0x2a2218, 0.8)},
                                                                  {1, Rgba::hex(0x3a3024, 0.6)}}));
    mottle(cr, glassBox, 0x5007, std::max(4.0, glassBox.w / 3), 0.25);
    cairo_restore(cr);
}

// ---- Vase --------------------------------------------------------------------------------------

namespace {

// The vase is 62 units tall: its neck is 16 wide at the top, its belly is 40 wide at 20 units up,
// and it closes in a rounded foot at y.
void vaseShape(cairo_t* cr, double cx, double y, double s)
{
    cairo_move_to(cr, cx - 8 * s, y - 62 * s);
    cairo_curve_to(cr, cx - 8 * s, y - 50 * s, cx - 20 * s, y - 40 * s, cx - 20 * s, y - 20 * s);
    cairo_curve_to(cr, cx - 20 * s, y - 4 * s, cx - 12 * s, y, cx, y);
    cairo_curve_to(cr, cx + 12 * s, y, cx + 20 * s, y - 4 * s, cx + 20 * s, y - 20 * s);
    cairo_curve_to(cr, cx + 20 * s, y - 40 * s, cx + 8 * s, y - 50 * s, cx + 8 * s, y - 62 * s);
    cairo_close_path(cr);
}

} // namespace

Openings vase(cairo_t* cr, double cx, double y, double size, bool withWater)
{
    // Dividing by 62 makes size the vase's height in pixels.
    const double s = size / 62;
    standShadow(cr, cx, y, 20 * s);
    // The inside rect is 38 wide and 43 tall and ends 1 unit above the base. vaseWater relies on
    // exactly this layout to recover s and y.
    const Rect inside{cx - 19 * s, y - 44 * s, 38 * s, 43 * s};
    if (withWater)
        vaseWater(cr, inside);
    const Rect box{cx - 20 * s, y - 62 * s, 40 * s, 62 * s};
    glass(cr, [&](cairo_t* c) { vaseShape(c, cx, y, s); }, box);
    ellipse(cr, cx, y - 62 * s, 8.5 * s, 2.2 * s);
    stroke(cr, std::max(1.0, 1.6 * s), Rgba{0.95, 0.98, 1, 0.8});
    return {inside, {cx - 30 * s, y - 120 * s, 60 * s, 84 * s}};
}

void vaseWater(cairo_t* cr, const Rect& inside)
{
    // This undoes vase's layout: s comes back as width / 38 and the base as bottom + s, so the
    // water can be drawn from the rect alone.
    const double s = inside.w / 38;
    const double cx = inside.centreX(), y = inside.bottom() + s;
    cairo_save(cr);
    // The clip is the vase outline shrunk to 92% and raised 1.5 units, which keeps the water off
    // the glass walls. The outline reaches above inside.y, so the water's top edge is the rect's
    // top.
    vaseShape(cr, cx, y - 1.5 * s, s * 0.92);
    cairo_clip(cr);
    cairo_rectangle(cr, inside.x, inside.y, inside.w, inside.h);
    fill(cr, linearGradient(inside.x, 0, inside.right(), 0, {{0, Rgba::hex(0x9ac8d8, 0.75)}, {0.5, Rgba::hex(0x5a98b0, 0.7)},
                                                             {1, Rgba::hex(0x2a5a70, 0.8)}}));
    cairo_restore(cr);
    // A pale ellipse, 30 units wide, marks the water's surface near the rect's top.
    ellipse(cr, cx, inside.y + 1.5 * s, 15 * s, 2.5 * s);
    fill(cr, Rgba::hex(0xd8f0f8, 0.85));
}

void flowers(cairo_t* cr, const Rect& box, const Rgba& petals)
{
    // Flowers use a 60-wide design space. Each head row holds its x offset from the centre, its
    // depth below the box top and its radius.
    const double s = box.w / 60;
    const double cx = box.centreX(), foot = box.bottom();
    const Rgba stem = palette::ivy;
    const double heads[][3] = {{-16, 30, 9}, {2, 18, 10}, {18, 30, 9}, {-6, 42, 8}, {12, 46, 7}};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const auto& h : heads) {
        // Each stem starts close to the centre, at 20% of its head's offset, and curves out to its
        // head. That keeps the bunch gathered at the neck.
        cairo_move_to(cr, cx + h[0] * 0.2 * s, foot - 2 * s);
        cairo_curve_to(cr, cx + h[0] * 0.3 * s, foot - 40 * s, cx + h[0] * s, box.y + h[1] * s + 20 * s, cx + h[0] * s, box.y + h[1] * s);
        stroke(cr, std::max(1.2, 2 * s), stem.darker(0.1));
    }
    // Two leaves are mirrored 46 units above the foot and tilted by ±0.8 radians.
    for (const double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, cx + side * 8 * s, foot - 46 * s);
        cairo_rotate(cr, side * 0.8);
        ellipse(cr, 0, -8 * s, 4 * s, 10 * s);
        cairo_restore(cr);
        fill(cr, litGradient({cx - 12 * s, foot - 60 * s, 24 * s, 24 * s}, stem.lighter(0.15), 0.3));
    }
    int k = 0;
    for (const auto& h : heads) {
        const double x = cx + h[0] * s, y = box.y + h[1] * s, r = h[2] * s;
        // k is tested before it is incremented, so heads one, three and five use the given petals
        // and heads two and four a lighter shade. The incremented k also turns each head's petals
        // by one more radian, so they don't line up.
        const Rgba colour = k++ % 2 ? petals.lighter(0.25) : petals;
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * M_PI / 5 + k;
            const double px = x + std::cos(a) * r * 0.55, py = y + std::sin(a) * r * 0.55;
            ellipse(cr, px, py, r * 0.5, r * 0.5);
            fill(cr, radialGradient(px - r * 0.2, py - r * 0.2, r * 0.8, {{0, colour.lighter(0.4)}, {1, colour.darker(0.3)}}));
        }
        ellipse(cr, x, y, r * 0.28, r * 0.28);
        fill(cr, Rgba::hex(0xe8b830));
    }
}

// ---- Flame -------------------------------------------------------------------------------------

void flame(cairo_t* cr, const Rect& box)
{
    const double cx = box.centreX(), cy = box.centreY();
    // The tongue of flame keeps its size; the box is the reach of its light.
    const double s = std::min(box.w, box.h) / 64;
    glow(cr, cx, cy, box.w / 2, box.h / 2, palette::amber.withAlpha(0.45));
    glow(cr, cx, cy + 2 * s, 11 * s, 12 * s, palette::amberLight.withAlpha(0.85));
    // The teardrop is drawn 4 units below the centre: a point at the top and a round base. It
    // shades from orange at the tip through cream to white, with a bluish core near the base.
    const double fy = cy + 4 * s;
    cairo_move_to(cr, cx, fy - 14 * s);
    cairo_curve_to(cr, cx + 4.5 * s, fy - 6 * s, cx + 6 * s, fy + 1.5 * s, cx + 3.8 * s, fy + 5 * s);
    cairo_curve_to(cr, cx + 1.5 * s, fy + 7.5 * s, cx - 1.5 * s, fy + 7.5 * s, cx - 3.8 * s, fy + 5 * s);
    cairo_curve_to(cr, cx - 6 * s, fy + 1.5 * s, cx - 4.5 * s, fy - 6 * s, cx, fy - 14 * s);
    fill(cr, linearGradient(0, fy - 14 * s, 0, fy + 7 * s, {{0, Rgba::hex(0xffa030)}, {0.45, palette::cream}, {1, Rgba{1, 1, 1, 1}}}));
    ellipse(cr, cx, fy + 4 * s, 1.6 * s, 2.4 * s);
    fill(cr, Rgba::hex(0x6a8ad8, 0.7));
}

// ---- Lashing -----------------------------------------------------------------------------------

void lashing(cairo_t* cr, const Rect& front)
{
    const Rgba hemp = Rgba::hex(0xc8a870);
    // Rope thickness is 8% of the shorter side, never below 3.
    const double thick = std::max(3.0, std::min(front.w, front.h) * 0.08);
    const auto rope = [&](double x0, double y0, double x1, double y1) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // Each rope is drawn as an offset shadow, then a dark line at full width, then a lighter
        // core at 70% width.
        line(cr, x0 + 1, y0 + 2, x1 + 1, y1 + 2, thick, palette::shadow.withAlpha(0.4));
        line(cr, x0, y0, x1, y1, thick, hemp.darker(0.35));
        line(cr, x0, y0, x1, y1, thick * 0.7, hemp);
        const double len = std::hypot(x1 - x0, y1 - y0);
        const double ux = (x1 - x0) / len, uy = (y1 - y0) / len;
        // Twist marks are short slanted strokes every 0.9 thick along the rope. With thick = 4 and
        // len = 40 they fall at 2, 5.6, 9.2 and so on to 38.0, which makes 11 marks.
        for (double t = thick * 0.5; t < len; t += thick * 0.9) {
            const double px = x0 + ux * t, py = y0 + uy * t;
            line(cr, px - uy * thick * 0.35 - ux * thick * 0.2, py + ux * thick * 0.35 - uy * thick * 0.2, px + uy * thick * 0.35 + ux * thick * 0.2,
                 py - ux * thick * 0.35 + uy * thick * 0.2, std::max(0.6, thick * 0.16), hemp.darker(0.45));
        }
    };
    const double midY = front.centreY();
    // One turn runs across the middle and two run down at 30% and 70% of the width. The knot sits
    // where the middle turn meets the 70% one.
    rope(front.x, midY, front.right(), midY);
    for (const double t : {0.3, 0.7})
        rope(front.x + front.w * t, front.y, front.x + front.w * t, front.bottom());
    // The knot where the turns cross, and its two loose ends.
    const double kx = front.x + front.w * 0.7;
    // Both loose ends hang down from the knot, one to each side, and the knot's ellipse is painted
    // last so it covers where they start.
    rope(kx, midY, kx - thick * 2.5, midY + thick * 4);
    rope(kx, midY, kx + thick * 2, midY + thick * 4.5);
    ellipse(cr, kx, midY, thick * 1.2, thick);
    fill(cr, radialGradient(kx - thick * 0.4, midY - thick * 0.4, thick * 1.6, {{0, hemp.lighter(0.3)}, {1, hemp.darker(0.4)}}));
}

} // namespace kel::art::fixtures
