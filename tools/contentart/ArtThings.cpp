// The things hidden in the rooms: see ArtThings.h. Each painter draws in its kind's own units
// (the box of the catalogue below, its longer side 100), with the light from the upper left.
//
// Sections: shared | the lists' things | the keeper's trail | task things | collectibles |
//           catalogue | finished pictures
#include "ArtThings.h"

#include "ArtPalette.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace kel::art {

namespace {

// ---- Shared ------------------------------------------------------------------------------------

const Rgba kInk = Rgba::hex(0x24170c);
// kWood paints handles and stalks whatever the colouring. kIron is the accent of several iron and
// dark colourings in the catalogue, and kFlesh colours the candle inside the lantern.
const Rgba kWood = Rgba::hex(0x8a5a34);
const Rgba kIron = Rgba::hex(0x4a4846);
const Rgba kFlesh = Rgba::hex(0xf4ead4);

// The dark edge every thing is drawn with, so that it stays a shape when it is small.
void rim(cairo_t* cr, double width = 2.2, double alpha = 0.7)
{
    // rim strokes a path the caller has already built. lantern and hourglass build the outline
    // themselves, then call rim with a thinner 1.6 to edge glass that was filled without one.
    inkRim(cr, kInk, width, alpha);
}

void body(cairo_t* cr, const PathFn& shape, const Pattern& paint, double rimWidth = 2.2)
{
    // body is the usual way to draw a part: it passes shape, paint and the shared ink colour to
    // inkedShape with alpha 0.7, the same as rim's default. Small parts pass a thinner rimWidth,
    // from 0.8 to 1.8, so the edge does not swamp them.
    inkedShape(cr, shape, paint, kInk, rimWidth, 0.7);
}

// A round thing's shading: its light high on the left.
Pattern ball(double cx, double cy, double r, const Rgba& base)
{
    // The highlight centre sits 0.35r left and 0.4r above the centre, and the gradient ends at
    // 1.45r. The far lower-right edge lies about 1.53r from the highlight, so the darkest stop
    // comes just short of it. For r = 10 at (50, 50), the gradient is centred at (46.5, 46) with
    // radius 14.5.
    return radialGradient(cx - r * 0.35, cy - r * 0.4, r * 1.45, {{0, base.lighter(0.55)}, {0.4, base}, {1, base.darker(0.5)}});
}

void ring(cairo_t* cr, double cx, double cy, double outer, double inner)
{
    // The outer circle runs in cairo_arc's direction and the inner one the opposite way, with
    // cairo_arc_negative. Under cairo's default winding rule the inner circle is therefore a hole,
    // with no change of fill rule. Each circle is its own closed sub-path, so no line joins them.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, outer, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, inner, 2 * M_PI, 0);
    cairo_close_path(cr);
}

void strokeRound(cairo_t* cr, double width, const Rgba& colour)
{
    // The round cap and join are set on the context and remain set after this returns, for every
    // later stroke until something changes them.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    stroke(cr, width, colour);
}

// A stroke drawn twice, dark and then in its colour, so that a thin rod or wire reads as round.
void rod(cairo_t* cr, const PathFn& path, double width, const Rgba& colour)
{
    // The path is built three times because each stroke consumes it. The passes are an edge 2
    // wider in translucent ink, then the colour, then a highlight at 0.35 of the width. For width
    // 3 the three strokes are 5, 3 and 1.05 wide.
    path(cr);
    strokeRound(cr, width + 2, kInk.withAlpha(0.7));
    path(cr);
    strokeRound(cr, width, colour);
    cairo_save(cr);
    // The highlight's path is built under a shift of (-0.18, -0.22) times the width, up and to the
    // left. Cairo fixes path points as they are added, so the shift survives the restore.
    cairo_translate(cr, -width * 0.18, -width * 0.22);
    path(cr);
    cairo_restore(cr);
    strokeRound(cr, width * 0.35, colour.lighter(0.5).withAlpha(0.8));
}

// ---- The lists' things -------------------------------------------------------------------------

void key(cairo_t* cr, const Colouring& c)
{
    // The key lies in its 100×44 box. The bow is a ring at (20, 22) with a 7.5 hole, the shaft
    // runs from x = 34 to 94 and a short collar crosses it at x = 33. The bit hangs below the tip,
    // with one notch between x = 85 and 90 cut up from its lower edge.
    const auto shape = [](cairo_t* p) {
        ring(p, 20, 22, 17, 7.5);
        cairo_rectangle(p, 34, 18.5, 60, 7);
        cairo_rectangle(p, 33, 15.5, 7, 13);
        polygon(p, {76, 24, 94, 24, 94, 40, 90, 40, 90, 34, 85, 34, 85, 40, 76, 40});
    };
    // One metal gradient covers every part of the key, so the bow, shaft and bit share the same
    // lighting.
    body(cr, shape, metalGradient({0, 4, 100, 40}, c.main));
    // A white glint on the upper left of the bow, then a light line along the top of the shaft.
    ellipse(cr, 14, 15, 5, 3);
    fill(cr, Rgba{1, 1, 1, 0.45});
    line(cr, 42, 20, 72, 20, 1.5, c.main.lighter(0.6).withAlpha(0.8));
}

void quill(cairo_t* cr, const Colouring& c)
{
    // The feather is drawn about (50, 21) and tilted -0.27 radians, rising to the right across the
    // 100×42 box. The outer save and restore undo both. The vane spans -34 to 46 and the shaft -48
    // to 46; the dark triangle at -50 is the cut nib.
    cairo_save(cr);
    cairo_translate(cr, 50, 21);
    cairo_rotate(cr, -0.27);
    const auto vane = [](cairo_t* p) {
        cairo_move_to(p, -34, 1);
        cairo_curve_to(p, -20, -16, 20, -17, 46, -2);
        cairo_curve_to(p, 22, 8, -14, 12, -34, 1);
        cairo_close_path(p);
    };
    body(cr, vane, linearGradient(0, -16, 0, 10, {{0, c.main.lighter(0.35)}, {0.6, c.main}, {1, c.main.darker(0.35)}}), 1.6);
    cairo_save(cr);
    vane(cr);
    cairo_clip(cr);
    // Barbs start every 4.5 units and are clipped to the vane. The inner restore drops the clip so
    // the shaft can run past the vane.
    for (double x = -30; x < 46; x += 4.5) {
        line(cr, x, 0, x + 9, -16, 0.9, c.accent.withAlpha(0.55));
        line(cr, x, 0, x + 7, 10, 0.9, c.accent.withAlpha(0.45));
    }
    cairo_restore(cr);
    line(cr, -48, 3, 46, -1.5, 2.4, Rgba::hex(0xf0e8d8));
    polygon(cr, {-50, 3.5, -42, 1.5, -42, 4.5});
    fill(cr, Rgba::hex(0x3a2a1a));
    cairo_restore(cr);
}

void lantern(cairo_t* cr, const Colouring& c)
{
    // glassBox is filled as the pane and later re-traced for the rim. The candle, an 8×16 block at
    // (26, 56) with its wick, is painted before the three bars at x = 15, 30 and 45, so the bars
    // cross it.
    const Rect glassBox{15, 30, 30, 46};
    // The handle arc over (30, 11) and the canopy come first; the canopy's foot at y = 30 meets
    // the top of the glass.
    rod(cr, [](cairo_t* p) { cairo_new_sub_path(p); cairo_arc(p, 30, 11, 8, M_PI, 2 * M_PI); }, 3, c.main);
    body(cr, [](cairo_t* p) { polygon(p, {22, 18, 38, 18, 47, 30, 13, 30}); }, metalGradient({13, 18, 34, 12}, c.main));
    cairo_rectangle(cr, glassBox.x, glassBox.y, glassBox.w, glassBox.h);
    fill(cr, linearGradient(glassBox.x, 0, glassBox.right(), 0, {{0, Rgba::hex(0xfff6dc)}, {0.5, Rgba::hex(0xe8d8b0)}, {1, Rgba::hex(0x9a8a70)}}));
    cairo_rectangle(cr, 26, 56, 8, 16);
    fill(cr, linearGradient(26, 0, 34, 0, {{0, kFlesh}, {1, Rgba::hex(0xb8ac90)}}));
    line(cr, 30, 56, 30, 52, 1.4, kInk);
    for (const double x : {15.0, 30.0, 45.0})
        line(cr, x, 30, x, 76, 3, c.main.darker(0.2));
    // The glass outline is rebuilt here only to edge it, after the bars, so the rim lies over
    // their ends.
    cairo_rectangle(cr, glassBox.x, glassBox.y, glassBox.w, glassBox.h);
    rim(cr, 1.6);
    line(cr, 19, 34, 19, 70, 2, Rgba{1, 1, 1, 0.6});
    // The base and foot are painted last and cover the glass's lower edge at y = 76.
    body(cr, [](cairo_t* p) { polygon(p, {11, 76, 49, 76, 47, 88, 13, 88}); }, metalGradient({11, 76, 38, 12}, c.main));
    body(cr, [](cairo_t* p) { roundedRect(p, {8, 88, 44, 10}, 2); }, metalGradient({8, 88, 44, 10}, c.main.darker(0.1)));
}

void anchor(cairo_t* cr, const Colouring& c)
{
    // metal is made once over the anchor's whole 80×100 box and shared by the ring, shank and
    // stock, so they shade as one piece. The arms get their own gradient over the lower half, y 50
    // to 100.
    const Pattern metal = metalGradient({0, 0, 80, 100}, c.main);
    // The ring at (40, 9) has a 4-unit hole. The shank runs down to y = 87, under the arms drawn
    // next. The stock is a 52×7 bar at y = 22 with a ball at each end.
    const auto pieces = [](cairo_t* p) {
        ring(p, 40, 9, 8, 4);
        cairo_rectangle(p, 36, 15, 8, 72);
        roundedRect(p, {14, 22, 52, 7}, 3.5);
        ellipse(p, 14, 25.5, 5, 5);
        ellipse(p, 66, 25.5, 5, 5);
    };
    body(cr, pieces, metal);
    const auto arms = [](cairo_t* p) {
        // The arms are a crescent: the outer edge curves from (6, 62) down to (40, 95) and up to
        // (74, 62), and the inner edge comes back 8 units higher. The two triangles added after
        // are the flukes at its tips.
        cairo_move_to(p, 6, 62);
        cairo_curve_to(p, 8, 86, 30, 95, 40, 95);
        cairo_curve_to(p, 50, 95, 72, 86, 74, 62);
        cairo_line_to(p, 66, 64);
        cairo_curve_to(p, 63, 80, 50, 87, 40, 87);
        cairo_curve_to(p, 30, 87, 17, 80, 14, 64);
        cairo_close_path(p);
        polygon(p, {1, 68, 6, 50, 17, 66});
        polygon(p, {79, 68, 74, 50, 63, 66});
    };
    body(cr, arms, metalGradient({0, 50, 80, 50}, c.main));
    line(cr, 38.5, 20, 38.5, 82, 1.5, c.main.lighter(0.55).withAlpha(0.8));
}

void shell(cairo_t* cr, const Colouring& c)
{
    // The hinge at (50, 78) is the point from which the fan's edge, ribs and growth lines are all
    // measured.
    const double cx = 50, cy = 78;
    const auto fan = [&](cairo_t* p) {
        cairo_move_to(p, cx, cy);
        const int ribs = 9;
        // The edge has 37 points over angles from 1.08π to 1.92π, the upper part of a circle in
        // cairo's downward y. Its radius is 68 + 3.5·cos(9·2πt). Points where i is a multiple of 4
        // sit out at 71.5, and the points two steps on dip to 64.5, which gives 9 scallops.
        for (int i = 0; i <= ribs * 4; ++i) {
            const double t = double(i) / (ribs * 4);
            const double a = M_PI * (1.08 + 0.84 * t);
            const double r = 68 + 3.5 * std::cos(t * ribs * 2 * M_PI);
            cairo_line_to(p, cx + std::cos(a) * r, cy + std::sin(a) * r);
        }
        cairo_close_path(p);
    };
    // The hinge block is painted first so the fan covers its upper part.
    body(cr, [](cairo_t* p) { polygon(p, {34, 86, 40, 70, 60, 70, 66, 86}); }, litGradient({34, 70, 32, 16}, c.main.darker(0.1), 0.3));
    body(cr, fan, radialGradient(cx - 18, cy - 50, 80, {{0, c.main.lighter(0.6)}, {0.55, c.main}, {1, c.main.darker(0.35)}}));
    cairo_save(cr);
    fan(cr);
    cairo_clip(cr);
    for (int i = 0; i < 9; ++i) {
        const double a = M_PI * (1.08 + 0.84 * (i + 0.5) / 9);
        line(cr, cx, cy, cx + std::cos(a) * 72, cy + std::sin(a) * 72, 2.2, c.accent.withAlpha(0.55));
        line(cr, cx - 1.5, cy, cx + std::cos(a + 0.05) * 72, cy + std::sin(a + 0.05) * 72, 1.2, Rgba{1, 1, 1, 0.35});
    }
    // Growth lines are arcs over the fan's own angle range at radii 30, 46 and 60, trimmed by the
    // same clip.
    for (const double r : {30.0, 46.0, 60.0}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r, M_PI * 1.08, M_PI * 1.92);
        stroke(cr, 1, c.accent.withAlpha(0.3));
    }
    cairo_restore(cr);
}

void pocketWatch(cairo_t* cr, const Colouring& c)
{
    const double cx = 40, cy = 60, r = 36;
    // The bow ring and crown are drawn before the case, so the case overlaps the crown's foot at y
    // = 24.
    rod(cr, [](cairo_t* p) { cairo_new_sub_path(p); cairo_arc(p, 40, 10, 7, 0, 2 * M_PI); }, 3, c.main);
    body(cr, [](cairo_t* p) { roundedRect(p, {35, 14, 10, 10}, 2); }, metalGradient({35, 14, 10, 10}, c.main));
    body(cr, [&](cairo_t* p) { ellipse(p, cx, cy, r, r); }, metalGradient({cx - r, cy - r, 2 * r, 2 * r}, c.main));
    // The face at 0.8 of the case radius is 28.8, leaving a 7.2-wide metal bezel.
    const double face = r * 0.8;
    ellipse(cr, cx, cy, face, face);
    fill(cr, radialGradient(cx - 8, cy - 10, face * 1.4, {{0, Rgba::hex(0xfffcf2)}, {0.7, Rgba::hex(0xf0e6cc)}, {1, Rgba::hex(0xc8b890)}}));
    // There are twelve ticks, 30° apart, from 0.78 to 0.92 of the face. i % 3 is 0 at i = 0, 3, 6
    // and 9, the four quarter positions, and those take the thicker 2.4 stroke.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        line(cr, cx + std::cos(a) * face * 0.78, cy + std::sin(a) * face * 0.78, cx + std::cos(a) * face * 0.92,
             cy + std::sin(a) * face * 0.92, i % 3 ? 1.2 : 2.4, kInk);
    }
    // Round caps are set on the context here and not reset. The hour hand runs to (+9, -12), 15
    // long, and the minute hand to (-4, -22), about 22 long.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    line(cr, cx, cy, cx + 9, cy - 12, 3, kInk);
    line(cr, cx, cy, cx - 4, cy - 22, 2, kInk);
    ellipse(cr, cx, cy, 2.5, 2.5);
    fill(cr, c.main.darker(0.3));
    // The face is filled again with a white glaze, 35% at the face's top and clear at its centre.
    // Only the upper half gets a sheen over the hands.
    ellipse(cr, cx, cy, face, face);
    fill(cr, linearGradient(cx, cy - face, cx, cy, {{0, Rgba{1, 1, 1, 0.35}}, {1, Rgba{1, 1, 1, 0}}}));
}

void spectacles(cairo_t* cr, const Colouring& c)
{
    // Each lens is tinted and given a glint before rod frames it along the same ellipse, so the
    // frame covers the lens's edge.
    for (const double x : {25.0, 75.0}) {
        ellipse(cr, x, 22, 19, 16);
        fill(cr, radialGradient(x - 6, 16, 24, {{0, Rgba{0.95, 0.98, 1, 0.75}}, {1, Rgba{0.7, 0.82, 0.9, 0.6}}}));
        ellipse(cr, x - 6, 16, 6, 3.5);
        fill(cr, Rgba{1, 1, 1, 0.8});
        rod(cr, [x](cairo_t* p) { ellipse(p, x, 22, 19, 16); }, 3, c.main);
    }
    // The bridge joins the lenses' inner sides at x = 44 and 56; the two short temples hang from
    // their outer edges.
    rod(cr, [](cairo_t* p) { cairo_move_to(p, 44, 20); cairo_curve_to(p, 46, 12, 54, 12, 56, 20); }, 2.6, c.main);
    rod(cr, [](cairo_t* p) { cairo_move_to(p, 6, 16); cairo_line_to(p, 2, 30); }, 2.4, c.main);
    rod(cr, [](cairo_t* p) { cairo_move_to(p, 94, 16); cairo_line_to(p, 98, 30); }, 2.4, c.main);
}

void teacup(cairo_t* cr, const Colouring& c)
{
    // The saucer is painted first. The handle's arc runs from -0.55π to 0.55π about (82, 28),
    // round the right-hand side, and the cup drawn next hides its inner ends.
    body(cr, [](cairo_t* p) { ellipse(p, 50, 52, 48, 9); }, litGradient({2, 43, 96, 18}, c.main, 0.25));
    ellipse(cr, 50, 51, 30, 5);
    fill(cr, c.main.darker(0.12));
    rod(cr, [](cairo_t* p) { cairo_new_sub_path(p); cairo_arc(p, 82, 28, 10, -M_PI * 0.55, M_PI * 0.55); }, 5, c.main.darker(0.05));
    const auto cup = [](cairo_t* p) {
        cairo_move_to(p, 16, 14);
        cairo_curve_to(p, 16, 40, 28, 50, 50, 50);
        cairo_curve_to(p, 72, 50, 84, 40, 84, 14);
        cairo_close_path(p);
    };
    body(cr, cup, linearGradient(16, 0, 84, 0, {{0, c.main.lighter(0.4)}, {0.35, c.main}, {1, c.main.darker(0.35)}}));
    // The band and the six dots at x = 22, 34, … 82 are clipped to the cup. The 80-wide band
    // rectangle is thus trimmed to the cup's curved sides.
    cairo_save(cr);
    cup(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, 10, 20, 80, 5);
    fill(cr, c.accent);
    for (double x = 22; x < 84; x += 12) {
        ellipse(cr, x, 34, 3, 3);
        fill(cr, c.accent.withAlpha(0.8));
    }
    cairo_restore(cr);
    // The rim ellipse goes over the cup's top edge, and the tea is filled inside it.
    body(cr, [](cairo_t* p) { ellipse(p, 50, 14, 34, 7); }, linearGradient(0, 7, 0, 21, {{0, c.main.darker(0.2)}, {1, c.main}}));
    ellipse(cr, 50, 15, 29, 5);
    fill(cr, linearGradient(0, 10, 0, 20, {{0, Rgba::hex(0x5a2a10)}, {1, Rgba::hex(0x9a5a2a)}}));
}

void candle(cairo_t* cr, const Colouring& c)
{
    // The stick is 20 wide, from x = 5 to 25, with a rounded bottom. The top ellipse drawn next
    // covers its square upper end.
    const auto stick = [](cairo_t* p) {
        cairo_move_to(p, 5, 16);
        cairo_line_to(p, 5, 96);
        cairo_curve_to(p, 5, 101, 25, 101, 25, 96);
        cairo_line_to(p, 25, 16);
        cairo_close_path(p);
    };
    body(cr, stick, linearGradient(5, 0, 25, 0, {{0, c.main.lighter(0.5)}, {0.35, c.main}, {1, c.main.darker(0.35)}}));
    body(cr, [](cairo_t* p) { ellipse(p, 15, 16, 10, 3.5); }, linearGradient(0, 12, 0, 20, {{0, c.main.darker(0.2)}, {1, c.main.lighter(0.3)}}), 1.4);
    // Wax that ran down the side and set.
    const auto drip = [](cairo_t* p) {
        // The drip is filled without a rim, only lighter than the wax, so it reads as wax lying on
        // the surface rather than a separate part.
        cairo_move_to(p, 7, 17);
        cairo_curve_to(p, 6, 26, 11, 30, 9, 40);
        cairo_curve_to(p, 8, 44, 12, 44, 12, 40);
        cairo_curve_to(p, 13, 30, 12, 24, 14, 19);
        cairo_close_path(p);
    };
    drip(cr);
    fill(cr, c.main.lighter(0.45));
    // The wick rises from the top at y = 15 to y = 6.
    line(cr, 15, 15, 15.5, 6, 1.8, kInk);
}

void compass(cairo_t* cr, const Colouring& c)
{
    // A single centre and radius place the case, the face, the rose, the needle and the glare.
    const double cx = 50, cy = 54, r = 44;
    body(cr, [](cairo_t* p) { roundedRect(p, {43, 2, 14, 10}, 3); }, metalGradient({43, 2, 14, 10}, c.main));
    body(cr, [&](cairo_t* p) { ellipse(p, cx, cy, r, r); }, metalGradient({cx - r, cy - r, 2 * r, 2 * r}, c.main));
    const double face = r * 0.8;
    ellipse(cr, cx, cy, face, face);
    fill(cr, radialGradient(cx - 10, cy - 12, face * 1.4, {{0, Rgba::hex(0xfffaee)}, {1, Rgba::hex(0xd8c8a0)}}));
    // a starts at -π/2, straight up in cairo's downward y, and steps by 45°. Even i, the four main
    // directions, reach 0.82 of the face in darker ink; odd i reach only 0.45. Each point is a
    // kite from its tip through two side points 6 from the centre, ±0.5 radians off, and the
    // centre itself.
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4 - M_PI / 2, len = i % 2 ? face * 0.45 : face * 0.82;
        polygon(cr, {cx + std::cos(a) * len, cy + std::sin(a) * len, cx + std::cos(a + 0.5) * 6, cy + std::sin(a + 0.5) * 6, cx, cy,
                     cx + std::cos(a - 0.5) * 6, cy + std::sin(a - 0.5) * 6});
        fill(cr, i % 2 ? kInk.withAlpha(0.35) : kInk.withAlpha(0.6));
    }
    // The needle is built about the centre and turned 0.5 radians; its red half starts pointing up
    // and the dark half down. The restore keeps the turn from reaching the hub and glare.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, 0.5);
    polygon(cr, {0, -face * 0.8, 5, 0, -5, 0});
    fill(cr, palette::waxRed);
    polygon(cr, {0, face * 0.8, 5, 0, -5, 0});
    fill(cr, Rgba::hex(0x2a3a4a));
    cairo_restore(cr);
    ellipse(cr, cx, cy, 3.5, 3.5);
    fill(cr, c.main);
    ellipse(cr, cx, cy, face, face);
    // The glaze runs diagonally from the upper-left of the face's box to the centre, fading out
    // there.
    fill(cr, linearGradient(cx - face, cy - face, cx, cy, {{0, Rgba{1, 1, 1, 0.45}}, {1, Rgba{1, 1, 1, 0}}}));
}

void coin(cairo_t* cr, const Colouring& c)
{
    // Lying on its face, seen from the side a little: the rim shows below.
    body(cr, [](cairo_t* p) { ellipse(p, 50, 38, 48, 30); }, linearGradient(0, 30, 0, 70, {{0, c.main.darker(0.2)}, {1, c.main.darker(0.55)}}));
    // The face is the rim's ellipse moved 6 up and painted over it. The rim's darker gradient
    // shows only as a 6-unit crescent below.
    body(cr, [](cairo_t* p) { ellipse(p, 50, 32, 48, 30); }, metalGradient({2, 2, 96, 60}, c.main));
    ellipse(cr, 50, 32, 40, 24);
    stroke(cr, 2, c.main.darker(0.35).withAlpha(0.7));
    // A ship under sail struck on the face.
    polygon(cr, {30, 38, 70, 38, 64, 46, 36, 46});
    // Hull first, then two sails either side of a mast gap between x = 48 and 52, and last a glint
    // ellipse on the upper left.
    fill(cr, c.main.darker(0.3));
    polygon(cr, {48, 16, 48, 36, 34, 36});
    fill(cr, c.main.darker(0.25));
    polygon(cr, {52, 20, 52, 36, 64, 36});
    fill(cr, c.main.darker(0.25));
    ellipse(cr, 34, 20, 10, 5);
    fill(cr, Rgba{1, 1, 1, 0.45});
}

void feather(cairo_t* cr, const Colouring& c)
{
    // This is the same scheme as quill: drawn about (50, 18), but turned 0.16 radians the other
    // way, down to the right. One save and restore undoes both.
    cairo_save(cr);
    cairo_translate(cr, 50, 18);
    cairo_rotate(cr, 0.16);
    const auto vane = [](cairo_t* p) {
        cairo_move_to(p, -46, 2);
        cairo_curve_to(p, -30, -16, 24, -16, 47, -2);
        cairo_curve_to(p, 24, 12, -26, 16, -46, 2);
        cairo_close_path(p);
    };
    body(cr, vane, linearGradient(0, -14, 0, 12, {{0, c.main.lighter(0.35)}, {0.55, c.main}, {1, c.main.darker(0.3)}}), 1.6);
    cairo_save(cr);
    vane(cr);
    cairo_clip(cr);
    for (double x = -40; x < 46; x += 5) {
        line(cr, x, 0, x + 8, -15, 1, c.accent.withAlpha(0.5));
        line(cr, x, 0, x + 6, 14, 1, c.accent.withAlpha(0.4));
    }
    // The glow is drawn inside the vane's clip, so the eye-spot at (30, 0) is cut to the feather's
    // outline.
    glow(cr, 30, 0, 14, 8, c.accent.withAlpha(0.5));
    cairo_restore(cr);
    line(cr, -49, 2.5, 46, -1, 2, c.main.lighter(0.6));
    cairo_restore(cr);
}

void handBell(cairo_t* cr, const Colouring& c)
{
    // The knob and handle use kWood whatever the colouring; only the bell takes c.main.
    body(cr, [](cairo_t* p) { ellipse(p, 40, 9, 8, 8); }, ball(40, 9, 8, kWood));
    body(cr, [](cairo_t* p) { roundedRect(p, {35, 14, 10, 26}, 3); }, litGradient({35, 14, 10, 26}, kWood, 0.3));
    const auto shape = [](cairo_t* p) {
        cairo_move_to(p, 30, 44);
        cairo_curve_to(p, 18, 46, 18, 62, 16, 76);
        cairo_curve_to(p, 14, 84, 4, 88, 4, 92);
        cairo_line_to(p, 76, 92);
        cairo_curve_to(p, 76, 88, 66, 84, 64, 76);
        cairo_curve_to(p, 62, 62, 62, 46, 50, 44);
        cairo_close_path(p);
    };
    // The bright stop at a quarter of the way across gives the bell a highlight on its left flank.
    body(cr, shape, linearGradient(4, 0, 76, 0, {{0, c.main.darker(0.3)}, {0.25, c.main.lighter(0.55)}, {0.5, c.main}, {1, c.main.darker(0.55)}}));
    // The dark ellipse is the bell's mouth. The clapper at (44, 96) is painted after it so it
    // hangs below the rim; the line at y = 78 is a moulding.
    ellipse(cr, 40, 92, 36, 6);
    fill(cr, c.main.darker(0.6));
    body(cr, [](cairo_t* p) { ellipse(p, 44, 96, 5, 4); }, ball(44, 96, 5, c.main.darker(0.2)), 1.2);
    line(cr, 12, 78, 68, 78, 1.4, c.main.darker(0.4).withAlpha(0.6));
}

void scissors(cairo_t* cr, const Colouring& c)
{
    // metal covers the whole box but only the upper blade uses it. The lower blade gets its own
    // slightly darker gradient.
    const Pattern metal = metalGradient({0, 0, 100, 54}, c.main);
    body(cr, [](cairo_t* p) { polygon(p, {38, 30, 48, 24, 100, 12, 98, 16}); }, metal, 1.8);
    body(cr, [](cairo_t* p) { polygon(p, {38, 24, 48, 30, 99, 40, 97, 43}); }, metalGradient({38, 24, 62, 20}, c.main.darker(0.08)), 1.8);
    // Both handles come from one loop: the ring at y = 14 with tilt 1 and the one at y = 42 with
    // tilt -1. The members are copied into y and lean because a structured binding cannot be
    // captured by a lambda before C++20. Each arm runs from its ring to the pivot at (44, 27).
    for (const auto& [cy, tilt] : {std::pair{14.0, 1.0}, {42.0, -1.0}}) {
        const double y = cy, lean = tilt;
        body(cr, [y](cairo_t* p) {
            ring(p, 18, y, 13, 7.5);
        }, metalGradient({5, y - 13, 26, 26}, c.accent));
        rod(cr, [y, lean](cairo_t* p) { cairo_move_to(p, 29, y + lean * 5); cairo_line_to(p, 44, 27 + lean * 1); }, 4, c.accent);
    }
    // The pivot screw is painted last, over both blades and both arms.
    body(cr, [](cairo_t* p) { ellipse(p, 44, 27, 4, 4); }, ball(44, 27, 4, c.main), 1.2);
}

void ring_(cairo_t* cr, const Colouring& c)
{
    // The band is the area between an outer ellipse and an inner one 3 higher and smaller, under
    // the even-odd rule. It is 5 deep at the top and 11 at the bottom. The save and restore around
    // body keep the even-odd rule from staying on the context.
    const auto band = [](cairo_t* p) {
        cairo_set_fill_rule(p, CAIRO_FILL_RULE_EVEN_ODD);
        ellipse(p, 50, 58, 40, 24);
        ellipse(p, 50, 55, 31, 16);
    };
    cairo_save(cr);
    body(cr, band, metalGradient({10, 34, 80, 48}, c.main));
    cairo_restore(cr);
    // The claws and the stone set in them.
    body(cr, [](cairo_t* p) { polygon(p, {36, 38, 64, 38, 58, 30, 42, 30}); }, metalGradient({36, 30, 28, 8}, c.main));
    // The stone at (50, 20) sits on the claws just drawn. It is radius 15, squashed to 0.9
    // vertically, with six facet lines from its centre and a sparkle up-left.
    const double gx = 50, gy = 20, gr = 15;
    body(cr, [&](cairo_t* p) { ellipse(p, gx, gy, gr, gr * 0.9); }, ball(gx, gy, gr, c.accent));
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        line(cr, gx, gy, gx + std::cos(a) * gr * 0.9, gy + std::sin(a) * gr * 0.8, 1, Rgba{1, 1, 1, 0.3});
    }
    sparkle(cr, gx - 5, gy - 5, 7, 0.9);
}

void bottle(cairo_t* cr, const Colouring& c)
{
    // The outline runs up the left side, through the neck between x = 14 and 28, down the right
    // side and round a curved base.
    const auto shape = [](cairo_t* p) {
        cairo_move_to(p, 4, 94);
        cairo_line_to(p, 4, 52);
        cairo_curve_to(p, 4, 40, 14, 36, 14, 28);
        cairo_line_to(p, 14, 14);
        cairo_line_to(p, 28, 14);
        cairo_line_to(p, 28, 28);
        cairo_curve_to(p, 28, 36, 38, 40, 38, 52);
        cairo_line_to(p, 38, 94);
        cairo_curve_to(p, 38, 100, 4, 100, 4, 94);
        cairo_close_path(p);
    };
    body(cr, shape, linearGradient(4, 0, 38, 0, {{0, c.main.lighter(0.35)}, {0.3, c.main}, {1, c.main.darker(0.55)}}));
    // The label rectangle is as wide as the whole body, x 4 to 38, so the clip trims it to the
    // bottle's curved sides. The restore then drops the clip for the highlight.
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    const Rect label{4, 58, 34, 22};
    cairo_rectangle(cr, label.x, label.y, label.w, label.h);
    fill(cr, litGradient(label, c.accent, 0.2));
    line(cr, 10, 66, 32, 66, 1.4, kInk.withAlpha(0.6));
    line(cr, 12, 72, 28, 72, 1.4, kInk.withAlpha(0.6));
    cairo_restore(cr);
    // The highlight strip lies outside the clip but inside the body's outline, from y = 42 to 88.
    cairo_rectangle(cr, 9, 42, 5, 46);
    fill(cr, Rgba{1, 1, 1, 0.45});
    // The cork is painted last, 18 wide from y = 2 to 17, covering the open top of the 14-wide
    // neck.
    body(cr, [](cairo_t* p) { roundedRect(p, {12, 2, 18, 15}, 2); }, litGradient({12, 2, 18, 15}, Rgba::hex(0xc09a6a), 0.3), 1.6);
}

void map(cairo_t* cr, const Colouring& c)
{
    // A chart folded in three, one panel lifted.
    const std::vector<std::vector<double>> panels = {{2, 10, 36, 4, 36, 56, 2, 60}, {36, 4, 66, 10, 66, 60, 36, 56}, {66, 10, 98, 2, 98, 54, 66, 60}};
    // The three panels zigzag at x = 36 and 66, so the middle panel tilts against its neighbours.
    // shades darkens that middle panel most, 0.14, so it looks turned from the light.
    const double shades[] = {0, 0.14, 0.04};
    // Each panel's gradient box runs from its own first x to its second x, so every panel is lit
    // across its own width.
    for (size_t i = 0; i < panels.size(); ++i) {
        const auto& q = panels[i];
        body(cr, [&q](cairo_t* p) { polygon(p, q); }, litGradient({q[0], 2, q[2] - q[0], 58}, c.main.darker(shades[i]), 0.12), 1.6);
    }
    // The route, the five dots and the red cross at (76, 28) are clipped to the map's 100×62 box.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 100, 62);
    cairo_clip(cr);
    cairo_move_to(cr, 10, 50);
    cairo_curve_to(cr, 24, 30, 30, 46, 46, 26);
    cairo_curve_to(cr, 56, 14, 70, 40, 90, 18);
    stroke(cr, 1.8, c.accent.withAlpha(0.75));
    for (const auto& [x, y] : {std::pair{20.0, 22.0}, {28, 30}, {52, 44}, {80, 40}, {14, 36}}) {
        ellipse(cr, x, y, 1.2, 1.2);
        fill(cr, kInk.withAlpha(0.6));
    }
    line(cr, 72, 24, 80, 32, 2.4, palette::waxRed);
    line(cr, 80, 24, 72, 32, 2.4, palette::waxRed);
    cairo_restore(cr);
}

void hat(cairo_t* cr, const Colouring& c)
{
    // The colouring's name picks the shape. "cap" and "straw" each return after drawing; any other
    // name, the catalogue's "bowler" among them, falls through to the bowler.
    const std::string style = c.name;
    if (style == "cap") {
        // A skipper's cap: a flat crown, a gold band and a shiny peak.
        body(cr, [](cairo_t* p) { ellipse(p, 52, 22, 46, 16); }, litGradient({6, 6, 92, 32}, c.main, 0.3));
        // After the crown ellipse come the cap's side, the band in the accent, the dark peak
        // curving below and a badge button in the middle.
        body(cr, [](cairo_t* p) { polygon(p, {14, 26, 90, 26, 86, 46, 18, 46}); }, litGradient({14, 26, 76, 20}, c.main.darker(0.1), 0.3));
        cairo_rectangle(cr, 16, 36, 72, 6);
        fill(cr, metalGradient({16, 36, 72, 6}, c.accent));
        body(cr, [](cairo_t* p) {
            cairo_move_to(p, 16, 44);
            cairo_curve_to(p, 30, 62, 74, 62, 88, 44);
            cairo_curve_to(p, 70, 52, 34, 52, 16, 44);
            cairo_close_path(p);
        }, linearGradient(0, 44, 0, 58, {{0, Rgba::hex(0x3a3a40)}, {1, Rgba::hex(0x0e0e12)}}));
        body(cr, [](cairo_t* p) { ellipse(p, 52, 32, 6, 5); }, metalGradient({46, 27, 12, 10}, c.accent), 1.2);
        return;
    }
    if (style == "straw") {
        // The brim goes first and the crown over it. The accent band wraps the crown's foot, with
        // weave lines at y = 16, 21, 26 and 31 above it.
        body(cr, [](cairo_t* p) { ellipse(p, 50, 46, 48, 14); }, litGradient({2, 32, 96, 28}, c.main, 0.25));
        body(cr, [](cairo_t* p) {
            cairo_move_to(p, 22, 44);
            cairo_line_to(p, 24, 14);
            cairo_curve_to(p, 34, 6, 66, 6, 76, 14);
            cairo_line_to(p, 78, 44);
            cairo_close_path(p);
        }, litGradient({22, 8, 56, 36}, c.main.darker(0.05), 0.3));
        cairo_rectangle(cr, 23, 34, 54, 8);
        fill(cr, c.accent);
        for (double y = 16; y < 32; y += 5)
            line(cr, 25, y, 75, y, 0.8, c.main.darker(0.35).withAlpha(0.5));
        return;
    }
    // A bowler: the round crown and the curled brim.
    body(cr, [](cairo_t* p) {
        cairo_move_to(p, 6, 48);
        cairo_curve_to(p, 20, 40, 80, 40, 94, 48);
        cairo_curve_to(p, 90, 60, 10, 60, 6, 48);
        cairo_close_path(p);
    }, litGradient({6, 40, 88, 20}, c.main, 0.35));
    // The brim was painted first; this crown covers its middle, and the accent stroke after it is
    // the band at the crown's foot.
    body(cr, [](cairo_t* p) {
        cairo_move_to(p, 20, 48);
        cairo_curve_to(p, 16, 6, 84, 6, 80, 48);
        cairo_curve_to(p, 60, 54, 40, 54, 20, 48);
        cairo_close_path(p);
    }, radialGradient(38, 18, 60, {{0, c.main.lighter(0.4)}, {0.5, c.main}, {1, c.main.darker(0.5)}}));
    cairo_move_to(cr, 21, 40);
    cairo_curve_to(cr, 40, 46, 60, 46, 79, 40);
    stroke(cr, 5, c.accent);
}

void pipe(cairo_t* cr, const Colouring& c)
{
    // The stem is stroked twice by hand, 8 wide in translucent ink and then 6 in the accent. It is
    // drawn before the bowl, so the bowl covers its end.
    const auto stem = [](cairo_t* p) {
        cairo_move_to(p, 30, 36);
        cairo_curve_to(p, 50, 34, 70, 20, 98, 12);
    };
    stem(cr);
    strokeRound(cr, 8, kInk.withAlpha(0.7));
    stem(cr);
    strokeRound(cr, 6, c.accent);
    const auto bowl = [](cairo_t* p) {
        cairo_move_to(p, 4, 8);
        cairo_line_to(p, 34, 8);
        cairo_curve_to(p, 36, 30, 32, 46, 19, 46);
        cairo_curve_to(p, 6, 46, 2, 30, 4, 8);
        cairo_close_path(p);
    };
    body(cr, bowl, linearGradient(2, 0, 36, 0, {{0, c.main.lighter(0.3)}, {0.4, c.main}, {1, c.main.darker(0.5)}}));
    // The rim ellipse sits on the bowl's top edge, with the dark opening filled inside it and a
    // highlight strip down the bowl's left.
    body(cr, [](cairo_t* p) { ellipse(p, 19, 8, 15, 4.5); }, linearGradient(0, 4, 0, 12, {{0, c.main.darker(0.2)}, {1, c.main.lighter(0.1)}}), 1.6);
    ellipse(cr, 19, 8.5, 11, 3);
    fill(cr, Rgba::hex(0x1a100a));
    cairo_rectangle(cr, 8, 14, 3, 24);
    fill(cr, Rgba{1, 1, 1, 0.3});
}

void die(cairo_t* cr, const Colouring& c)
{
    // These are the three faces of a cube seen from a corner, sharing the vertex (50, 48). The top
    // is lightest, the left slightly darker (0.08) and the right darkest (0.32).
    const std::vector<double> top = {50, 4, 96, 26, 50, 48, 4, 26};
    const std::vector<double> left = {4, 26, 50, 48, 50, 96, 4, 74};
    const std::vector<double> right = {50, 48, 96, 26, 96, 74, 50, 96};
    body(cr, [&](cairo_t* p) { polygon(p, left); }, litGradient({4, 26, 46, 70}, c.main.darker(0.08), 0.1));
    body(cr, [&](cairo_t* p) { polygon(p, right); }, litGradient({50, 26, 46, 70}, c.main.darker(0.32), 0.1));
    body(cr, [&](cairo_t* p) { polygon(p, top); }, litGradient({4, 4, 92, 44}, c.main.lighter(0.15), 0.1));
    // pip builds its ellipse under a move and turn, then restores before filling. The path keeps
    // the turned shape, while the fill is made in the restored state.
    const auto pip = [&](double x, double y, double rx, double ry, double tilt) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, tilt);
        ellipse(cr, 0, 0, rx, ry);
        cairo_restore(cr);
        fill(cr, c.accent);
    };
    // The single pip on the top face is flattened to 6×3.4 so it lies in the face's plane.
    pip(50, 26, 6, 3.4, 0);
    // Left-face pips use the face's own axes: u runs along its top edge from (4, 26) to (50, 48),
    // and v runs 48 straight down. (0.25, 0.25) lands at (15.5, 43.5). With u = v the three pips
    // form a diagonal, tilted 0.45 to lean with the face.
    for (const auto& [u, v] : {std::pair{0.25, 0.25}, {0.75, 0.75}, {0.5, 0.5}})
        pip(4 + 46 * u, 26 + 22 * u + 48 * v, 3.6, 5.2, 0.45);
    // The right face's top edge climbs from (50, 48) to (96, 26), hence the -22u and the opposite
    // tilt. Four pips at the quarter points make this face a four.
    for (const auto& [u, v] : {std::pair{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}})
        pip(50 + 46 * u, 48 - 22 * u + 48 * v, 3.6, 5.2, -0.45);
}

void suit(cairo_t* cr, bool hearts, double cx, double cy, double s)
{
    // Hearts start at the bottom point (cy + s) and spades at the top point (cy - s). The heart's
    // two curves meet in its dip at cy - 0.5s. The spade's curves end at the stem's joints at cy +
    // 0.45s, and the lines between them make a stem 0.7s wide at its foot, cy + 1.1s.
    cairo_move_to(cr, cx, cy + (hearts ? s : -s));
    if (hearts) {
        cairo_curve_to(cr, cx - s * 1.4, cy, cx - s * 0.9, cy - s * 1.2, cx, cy - s * 0.5);
        cairo_curve_to(cr, cx + s * 0.9, cy - s * 1.2, cx + s * 1.4, cy, cx, cy + s);
    } else {
        cairo_curve_to(cr, cx - s * 1.4, cy, cx - s * 0.9, cy + s * 1.1, cx - s * 0.1, cy + s * 0.45);
        cairo_line_to(cr, cx - s * 0.35, cy + s * 1.1);
        cairo_line_to(cr, cx + s * 0.35, cy + s * 1.1);
        cairo_line_to(cr, cx + s * 0.1, cy + s * 0.45);
        cairo_curve_to(cr, cx + s * 0.9, cy + s * 1.1, cx + s * 1.4, cy, cx, cy - s);
    }
    cairo_close_path(cr);
}

void playingCard(cairo_t* cr, const Colouring& c)
{
    // Any colouring name other than "hearts" draws spades.
    const bool hearts = std::string(c.name) == "hearts";
    // The card is 66×94, inset 3 in the 72×100 box. The border stroked next sits 5 further in.
    const Rect card{3, 3, 66, 94};
    body(cr, [&](cairo_t* p) { roundedRect(p, card, 6); }, litGradient(card, c.main, 0.08));
    roundedRect(cr, card.inset(5), 3);
    stroke(cr, 1, c.accent.withAlpha(0.35));
    suit(cr, hearts, 36, 50, 14);
    fill(cr, c.accent);
    // The top-left index is drawn as is at (12, 16). The one at (60, 84) is scaled by -1 on both
    // axes, a half turn. textPath and suit only build paths; after the restore a single fill
    // paints the letter and pip together.
    for (const auto& [x, y, flip] : {std::tuple{12.0, 16.0, 1.0}, {60.0, 84.0, -1.0}}) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, flip, flip);
        textPath(cr, {kSerif, 14, true}, "A", 0, -2);
        suit(cr, hearts, 0, 11, 4);
        cairo_restore(cr);
        fill(cr, c.accent);
    }
}

void envelope(cairo_t* cr, const Colouring& c)
{
    const Rect e{2, 6, 96, 56};
    body(cr, [&](cairo_t* p) { cairo_rectangle(p, e.x, e.y, e.w, e.h); }, litGradient(e, c.main, 0.1));
    // The flap runs from the two top corners to a point at the centre, (50, 38).
    polygon(cr, {e.x, e.y, e.centreX(), e.y + 32, e.right(), e.y});
    fill(cr, c.main.darker(0.08));
    // The flap's edges are stroked, then two diagonals from the lower corners; they stop short of
    // the middle, at 38 in from each side and 26 down.
    cairo_move_to(cr, e.x, e.y);
    cairo_line_to(cr, e.centreX(), e.y + 32);
    cairo_line_to(cr, e.right(), e.y);
    cairo_move_to(cr, e.x, e.bottom());
    cairo_line_to(cr, e.x + 38, e.y + 26);
    cairo_move_to(cr, e.right(), e.bottom());
    cairo_line_to(cr, e.right() - 38, e.y + 26);
    stroke(cr, 1.2, c.main.darker(0.35));
    // The seal sits on the flap's tip, radius 9, with an inner ring at radius 5.
    const double sx = e.centreX(), sy = e.y + 32;
    body(cr, [&](cairo_t* p) { sealPath(p, sx, sy, 9); }, ball(sx, sy, 9, c.accent), 1.2);
    ellipse(cr, sx, sy, 5, 5);
    stroke(cr, 1.2, c.accent.darker(0.4));
}

void spoon(cairo_t* cr, const Colouring& c)
{
    // The outline goes round the bowl on the left, from (36, 12) to (36, 18), then out along the
    // handle to its rounded end near x = 100 and back. The bowl's hollow and glint are painted
    // over it.
    const auto shape = [](cairo_t* p) {
        cairo_move_to(p, 36, 12);
        cairo_curve_to(p, 30, 0, 2, 2, 2, 15);
        cairo_curve_to(p, 2, 28, 30, 30, 36, 18);
        cairo_curve_to(p, 60, 17, 80, 19, 92, 21);
        cairo_curve_to(p, 100, 22, 100, 12, 92, 12);
        cairo_curve_to(p, 80, 13, 60, 14, 36, 12);
        cairo_close_path(p);
    };
    body(cr, shape, metalGradient({0, 0, 100, 30}, c.main));
    ellipse(cr, 17, 15, 11, 7);
    fill(cr, radialGradient(14, 12, 14, {{0, c.main.lighter(0.2)}, {1, c.main.darker(0.35)}}));
    ellipse(cr, 12, 11, 4, 2);
    fill(cr, Rgba{1, 1, 1, 0.6});
}

void thimble(cairo_t* cr, const Colouring& c)
{
    const auto shape = [](cairo_t* p) {
        cairo_move_to(p, 8, 80);
        cairo_line_to(p, 16, 18);
        cairo_curve_to(p, 20, 2, 60, 2, 64, 18);
        cairo_line_to(p, 72, 80);
        cairo_curve_to(p, 62, 90, 18, 90, 8, 80);
        cairo_close_path(p);
    };
    body(cr, shape, linearGradient(8, 0, 72, 0, {{0, c.main.lighter(0.5)}, {0.3, c.main}, {1, c.main.darker(0.5)}}));
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    // Dimple rows run every 7 from y = 14 to 63. A row's half-width grows 0.14 per unit down, from
    // 24 at the top to about 30.9 at the bottom, following the flare. Rows with odd y shift 3
    // right so the dimples stagger; the clip hides any past the edge.
    for (double y = 14; y < 70; y += 7) {
        const double half = 24 + (y - 14) * 0.14;
        for (double x = 40 - half; x <= 40 + half; x += 7) {
            ellipse(cr, x + (int(y) % 2) * 3, y, 1.6, 1.4);
            fill(cr, c.main.darker(0.45).withAlpha(0.7));
        }
    }
    cairo_restore(cr);
    // The rolled rim is a light stroke along the base, drawn after the restore so it is not
    // clipped.
    cairo_move_to(cr, 9, 74);
    cairo_curve_to(cr, 18, 84, 62, 84, 71, 74);
    stroke(cr, 4, c.main.lighter(0.25));
}

void starfish(cairo_t* cr, const Colouring& c)
{
    // Arm tips lie 47 out horizontally and 45 vertically. The first points up, turned 0.12
    // radians, and the rest follow at 72°. The valleys between arms lie at radius 16, π/5 round
    // from each tip.
    const double cx = 50, cy = 52;
    const auto shape = [&](cairo_t* p) {
        for (int i = 0; i < 5; ++i) {
            const double a = -M_PI / 2 + i * 2 * M_PI / 5 + 0.12;
            const double b = a + M_PI / 5;
            const double tx = cx + std::cos(a) * 47, ty = cy + std::sin(a) * 45;
            const double vx = cx + std::cos(b) * 16, vy = cy + std::sin(b) * 16;
            // Each pass draws tip to valley and valley to the next tip, so only the first tip
            // needs a move. On the fifth pass a2 is a full turn on, so the next tip is the first
            // one again and the outline ends where it began.
            if (i == 0)
                cairo_move_to(p, tx, ty);
            cairo_curve_to(p, tx + std::cos(a + 1.3) * 6, ty + std::sin(a + 1.3) * 6, vx + std::cos(b - 1.2) * 8, vy + std::sin(b - 1.2) * 8, vx, vy);
            const double a2 = a + 2 * M_PI / 5;
            const double nx = cx + std::cos(a2) * 47, ny = cy + std::sin(a2) * 45;
            cairo_curve_to(p, vx + std::cos(b + 1.2) * 8, vy + std::sin(b + 1.2) * 8, nx + std::cos(a2 - 1.3) * 6, ny + std::sin(a2 - 1.3) * 6, nx, ny);
        }
        cairo_close_path(p);
    };
    body(cr, shape, ball(cx, cy, 46, c.main));
    // Bumps run along each arm's centre line from 0.15 of the way out, in steps of 0.14, to just
    // under 0.85. Each is nudged by up to 1 unit in x and y by a generator seeded with a constant.
    Random random(0x57a6);
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 5 + 0.12;
        for (double t = 0.15; t < 0.85; t += 0.14) {
            const double x = cx + std::cos(a) * 47 * t, y = cy + std::sin(a) * 45 * t;
            ellipse(cr, x + random.range(-1, 1), y + random.range(-1, 1), 2.2, 2.2);
            fill(cr, c.accent.withAlpha(0.8));
        }
    }
}

void pear(cairo_t* cr, const Colouring& c)
{
    // The outline is narrow at the top, x 24 to 48 around y = 16, and swells to its widest near y
    // = 80 before closing at y = 98.
    const auto shape = [](cairo_t* p) {
        cairo_move_to(p, 36, 16);
        cairo_curve_to(p, 24, 16, 24, 38, 18, 50);
        cairo_curve_to(p, 2, 70, 8, 98, 36, 98);
        cairo_curve_to(p, 64, 98, 70, 70, 54, 50);
        cairo_curve_to(p, 48, 38, 48, 16, 36, 16);
        cairo_close_path(p);
    };
    body(cr, shape, radialGradient(26, 58, 60, {{0, c.main.lighter(0.45)}, {0.5, c.main}, {1, c.main.darker(0.45)}}));
    // A blush glow at the lower right, then the stalk in kWood and an ivy leaf over its top.
    glow(cr, 50, 74, 12, 16, c.accent.withAlpha(0.45));
    rod(cr, [](cairo_t* p) { cairo_move_to(p, 36, 18); cairo_curve_to(p, 36, 10, 40, 6, 44, 2); }, 3, kWood);
    body(cr, [](cairo_t* p) {
        cairo_move_to(p, 40, 8);
        cairo_curve_to(p, 48, 0, 62, 2, 68, 8);
        cairo_curve_to(p, 60, 14, 48, 14, 40, 8);
        cairo_close_path(p);
    }, litGradient({40, 0, 28, 14}, palette::ivy.lighter(0.2), 0.3), 1.4);
}

void mushroom(cairo_t* cr, const Colouring& c)
{
    // The stem goes first; the gill ellipse and then the cap are painted over its top. The gills
    // show only below the cap's curved underside.
    body(cr, [](cairo_t* p) {
        cairo_move_to(p, 32, 50);
        cairo_curve_to(p, 30, 70, 26, 90, 30, 98);
        cairo_line_to(p, 60, 98);
        cairo_curve_to(p, 64, 90, 60, 70, 58, 50);
        cairo_close_path(p);
    }, linearGradient(26, 0, 64, 0, {{0, Rgba::hex(0xfffaee)}, {1, Rgba::hex(0xc8bca0)}}));
    body(cr, [](cairo_t* p) { ellipse(p, 45, 52, 38, 8); }, linearGradient(0, 44, 0, 60, {{0, c.main.darker(0.5)}, {1, Rgba::hex(0xd8c8a8)}}), 1.6);
    const auto cap = [](cairo_t* p) {
        cairo_move_to(p, 4, 52);
        cairo_curve_to(p, 4, 12, 86, 12, 86, 52);
        cairo_curve_to(p, 60, 46, 30, 46, 4, 52);
        cairo_close_path(p);
    };
    body(cr, cap, radialGradient(32, 22, 60, {{0, c.main.lighter(0.45)}, {0.5, c.main}, {1, c.main.darker(0.45)}}));
    // Five spots, each (x, y, r), squashed to 0.8 high.
    for (const auto& [x, y, r] : {std::tuple{28.0, 26.0, 5.0}, {50.0, 20.0, 4.0}, {66.0, 32.0, 5.0}, {18.0, 40.0, 3.5}, {44.0, 36.0, 3.0}}) {
        ellipse(cr, x, y, r, r * 0.8);
        fill(cr, c.accent);
    }
}

void leaf(cairo_t* cr, const Colouring& c)
{
    // The leaf is drawn about (52, 34) and turned -0.35 radians, rising to the right. The restore
    // at the end undoes both.
    cairo_save(cr);
    cairo_translate(cr, 52, 34);
    cairo_rotate(cr, -0.35);
    const auto shape = [](cairo_t* p) {
        cairo_move_to(p, -40, 0);
        cairo_curve_to(p, -20, -26, 24, -24, 46, 0);
        cairo_curve_to(p, 24, 24, -20, 26, -40, 0);
        cairo_close_path(p);
    };
    body(cr, shape, litGradient({-40, -24, 86, 48}, c.main, 0.3), 1.8);
    // The midrib starts at -52, past the leaf's tip at -40, so its loose end is the stalk.
    line(cr, -52, 2, 44, 0, 2, c.accent);
    // Vein pairs start every 11 from -30 to 25, six in all. Each reaches 14 minus a tenth of |x|
    // above and below, so veins shorten away from the middle: at x = -30 they end at ±11.
    for (double x = -30; x < 36; x += 11) {
        line(cr, x, 0.5, x + 12, -14 + std::abs(x) * 0.1, 1.1, c.accent.withAlpha(0.8));
        line(cr, x, 0.5, x + 12, 14 - std::abs(x) * 0.1, 1.1, c.accent.withAlpha(0.8));
    }
    cairo_restore(cr);
}

void gear_(cairo_t* cr, const Colouring& c)
{
    // The toothed outline, the hub hole and five windows form one path. No even-odd rule is set;
    // the hub and each window's outer edge are traced with cairo_arc_negative, the direction ring
    // uses for its hole.
    const auto shape = [](cairo_t* p) {
        gearTeeth(p, 50, 50, 48, 40, 14);
        cairo_new_sub_path(p);
        cairo_arc_negative(p, 50, 50, 10, 2 * M_PI, 0);
        cairo_close_path(p);
        // Each window fills one 72° sector. The outer edge at radius 31 is trimmed 0.3 radians
        // from each side of the sector and the inner edge at 17 by 0.42. That leaves five spokes
        // between the windows.
        for (int k = 0; k < 5; ++k) {
            const double a0 = k * 2 * M_PI / 5 + 0.3, a1 = (k + 1) * 2 * M_PI / 5 - 0.3;
            cairo_new_sub_path(p);
            cairo_arc_negative(p, 50, 50, 31, a1, a0);
            cairo_arc(p, 50, 50, 17, a0 + 0.12, a1 - 0.12);
            cairo_close_path(p);
        }
    };
    body(cr, shape, metalGradient({2, 2, 96, 96}, c.main));
    // The circle at radius 36 marks the inner edge of the toothed rim.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 50, 50, 36, 0, 2 * M_PI);
    stroke(cr, 1.2, c.main.darker(0.4).withAlpha(0.6));
}

void hourglass(cairo_t* cr, const Colouring& c)
{
    const auto glass = [](cairo_t* p) {
        cairo_move_to(p, 14, 12);
        cairo_curve_to(p, 14, 40, 30, 44, 30, 50);
        cairo_curve_to(p, 30, 56, 14, 60, 14, 88);
        cairo_line_to(p, 50, 88);
        cairo_curve_to(p, 50, 60, 34, 56, 34, 50);
        cairo_curve_to(p, 34, 44, 50, 40, 50, 12);
        cairo_close_path(p);
    };
    // The glass is filled translucent, without a rim. The sand is then painted inside a clip to
    // the glass, so it can never spill outside it.
    glass(cr);
    fill(cr, Rgba{0.9, 0.95, 1, 0.55});
    cairo_save(cr);
    glass(cr);
    cairo_clip(cr);
    // The bottom heap peaks at (32, 66) and the top sand narrows to the neck at y = 46. The line
    // from 48 to 70 is the falling stream.
    polygon(cr, {14, 88, 50, 88, 50, 76, 32, 66, 14, 76});
    fill(cr, litGradient({14, 66, 36, 22}, c.accent, 0.25));
    polygon(cr, {20, 30, 44, 30, 32, 46});
    fill(cr, litGradient({20, 30, 24, 16}, c.accent, 0.25));
    line(cr, 32, 48, 32, 70, 1, c.accent);
    cairo_restore(cr);
    // The outline is rebuilt after the clip is dropped, so rim edges the glass over the sand.
    glass(cr);
    rim(cr, 1.6);
    line(cr, 19, 16, 22, 36, 2.5, Rgba{1, 1, 1, 0.7});
    // Posts at x = 6 and 58 stand outside the glass. The plates at y = 2 and 88 are painted last
    // and cover the ends of the posts and of the glass.
    for (const double x : {6.0, 58.0})
        body(cr, [x](cairo_t* p) { cairo_rectangle(p, x - 2.5, 10, 5, 80); }, litGradient({x - 2.5, 10, 5, 80}, c.main, 0.3), 1.4);
    for (const double y : {2.0, 88.0})
        body(cr, [y](cairo_t* p) { roundedRect(p, {1, y, 62, 10}, 3); }, litGradient({1, y, 62, 10}, c.main, 0.35));
}

void crab(cairo_t* cr, const Colouring& c)
{
    // shell is only a copy of c.main, though it shares the shell painter's name.
    const Rgba shell = c.main;
    // Everything in this loop mirrors about x = 50 by multiplying each offset by side. The legs
    // start 16, 22 and 28 from the middle and 4 lower each time, and arch 24 further out. The claw
    // arm comes next, then the pincer at (50 ± 38, 14).
    for (const double side : {-1.0, 1.0}) {
        for (int i = 0; i < 3; ++i) {
            const double x0 = 50 + side * (16 + i * 6), y0 = 50 + i * 4;
            rod(cr, [=](cairo_t* p) {
                cairo_move_to(p, x0, y0);
                cairo_curve_to(p, x0 + side * 14, y0 - 4, x0 + side * 22, y0 + 6, x0 + side * 24, y0 + 16);
            }, 3.2, shell.darker(0.1));
        }
        rod(cr, [=](cairo_t* p) {
            cairo_move_to(p, 50 + side * 22, 38);
            cairo_curve_to(p, 50 + side * 32, 30, 50 + side * 36, 28, 50 + side * 38, 22);
        }, 5, shell);
        const double px = 50 + side * 38, py = 14;
        body(cr, [=](cairo_t* p) {
            cairo_move_to(p, px - side * 4, py + 10);
            cairo_curve_to(p, px - side * 12, py, px - side * 6, py - 12, px + side * 4, py - 12);
            cairo_line_to(p, px + side * 1, py - 3);
            cairo_line_to(p, px + side * 10, py - 8);
            cairo_curve_to(p, px + side * 12, py + 2, px + side * 6, py + 10, px - side * 4, py + 10);
            cairo_close_path(p);
        }, ball(px, py, 12, shell), 1.6);
    }
    // The eye stalks and eyes come next. The body is painted after the legs and arms so it hides
    // their roots, and the three pale spots go on top.
    for (const double side : {-1.0, 1.0}) {
        line(cr, 50 + side * 6, 34, 50 + side * 8, 24, 2.2, shell.darker(0.3));
        ellipse(cr, 50 + side * 8, 23, 3, 3);
        fill(cr, kInk);
    }
    body(cr, [](cairo_t* p) {
        cairo_move_to(p, 20, 44);
        cairo_curve_to(p, 22, 26, 78, 26, 80, 44);
        cairo_curve_to(p, 78, 60, 22, 60, 20, 44);
        cairo_close_path(p);
    }, ball(50, 44, 32, shell));
    for (const double x : {36.0, 50.0, 64.0}) {
        ellipse(cr, x, 40, 3, 2);
        fill(cr, shell.lighter(0.4).withAlpha(0.7));
    }
}

void fishHook(cairo_t* cr, const Colouring& c)
{
    // The eye ring at (28, 9) is a separate rod. The shank and bend are one rod path that ends
    // with a short turn back up to the point at (48, 62).
    rod(cr, [](cairo_t* p) { cairo_new_sub_path(p); cairo_arc(p, 28, 9, 5.5, 0, 2 * M_PI); }, 3, c.main);
    rod(cr, [](cairo_t* p) {
        cairo_move_to(p, 28, 15);
        cairo_line_to(p, 28, 72);
        cairo_curve_to(p, 28, 96, 50, 96, 50, 72);
        cairo_line_to(p, 48, 62);
    }, 4.5, c.main);
    // The barb triangle sits on the point. The stroke after it is a turn of line tied to the eye.
    body(cr, [](cairo_t* p) { polygon(p, {44, 66, 49, 54, 53, 68}); }, metalGradient({44, 54, 9, 14}, c.main), 1.2);
    // A turn of line still tied to the eye.
    cairo_move_to(cr, 28, 4);
    cairo_curve_to(cr, 20, 0, 8, 4, 4, 20);
    cairo_curve_to(cr, 2, 30, 10, 36, 14, 44);
    stroke(cr, 1.4, c.accent.withAlpha(0.85));
}

void horseshoe(cairo_t* cr, const Colouring& c)
{
    // One closed outline: the inner edge dips from (24, 8) to (45, 76) and back up to (66, 8), and
    // the outer edge runs from (84, 8) round to (45, 96) and up to (6, 8).
    const auto shape = [](cairo_t* p) {
        cairo_move_to(p, 6, 8);
        cairo_line_to(p, 24, 8);
        cairo_curve_to(p, 22, 40, 24, 76, 45, 76);
        cairo_curve_to(p, 66, 76, 68, 40, 66, 8);
        cairo_line_to(p, 84, 8);
        cairo_curve_to(p, 92, 50, 84, 96, 45, 96);
        cairo_curve_to(p, 6, 96, -2, 50, 6, 8);
        cairo_close_path(p);
    };
    body(cr, shape, metalGradient({0, 8, 90, 88}, c.main));
    // Three nail holes on each side, roughly following the arms' curve.
    for (const auto& [x, y] : {std::pair{14.0, 30.0}, {13.0, 50.0}, {17.0, 70.0}, {76.0, 30.0}, {77.0, 50.0}, {73.0, 70.0}}) {
        roundedRect(cr, {x - 2, y - 3.5, 4, 7}, 1.5);
        fill(cr, kInk.withAlpha(0.75));
    }
    cairo_move_to(cr, 16, 14);
    cairo_curve_to(cr, 12, 50, 18, 86, 44, 90);
    stroke(cr, 2, c.main.lighter(0.5).withAlpha(0.7));
}

void bosunsCall(cairo_t* cr, const Colouring& c)
{
    // metal is used by the pipe; the keel plate under it gets a darker gradient of its own.
    const Pattern metal = metalGradient({0, 0, 100, 50}, c.main);
    body(cr, [](cairo_t* p) {
        cairo_move_to(p, 4, 30);
        cairo_curve_to(p, 30, 24, 56, 20, 72, 18);
        cairo_line_to(p, 74, 28);
        cairo_curve_to(p, 56, 30, 30, 34, 6, 38);
        cairo_close_path(p);
    }, metal);
    body(cr, [](cairo_t* p) { polygon(p, {30, 34, 64, 28, 60, 44, 34, 46}); }, metalGradient({30, 28, 34, 18}, c.main.darker(0.1)), 1.6);
    // The buoy ball at (82, 22) gets a dark hole, then a small ring at (48, 43) for the lanyard.
    body(cr, [](cairo_t* p) { ellipse(p, 82, 22, 15, 15); }, ball(82, 22, 15, c.main));
    ellipse(cr, 84, 18, 5, 4);
    fill(cr, kInk);
    rod(cr, [](cairo_t* p) { cairo_new_sub_path(p); cairo_arc(p, 48, 43, 5, 0, 2 * M_PI); }, 2, c.main);
}

void apple(cairo_t* cr, const Colouring& c)
{
    // The two halves meet in the dip at (45, 26) at the top and again at (45, 92) at the bottom.
    const auto shape = [](cairo_t* p) {
        cairo_move_to(p, 45, 26);
        cairo_curve_to(p, 30, 14, 2, 20, 4, 54);
        cairo_curve_to(p, 6, 84, 26, 98, 45, 92);
        cairo_curve_to(p, 64, 98, 84, 84, 86, 54);
        cairo_curve_to(p, 88, 20, 60, 14, 45, 26);
        cairo_close_path(p);
    };
    body(cr, shape, radialGradient(30, 42, 62, {{0, c.main.lighter(0.5)}, {0.45, c.main}, {1, c.main.darker(0.5)}}));
    // A blush glow at the lower right and a white highlight at the upper left, then the stalk and
    // leaf.
    glow(cr, 64, 62, 16, 22, c.accent.withAlpha(0.4));
    ellipse(cr, 26, 40, 7, 10);
    fill(cr, Rgba{1, 1, 1, 0.35});
    rod(cr, [](cairo_t* p) { cairo_move_to(p, 45, 28); cairo_curve_to(p, 44, 18, 46, 10, 50, 4); }, 3, kWood);
    body(cr, [](cairo_t* p) {
        cairo_move_to(p, 48, 12);
        cairo_curve_to(p, 56, 0, 72, 2, 80, 8);
        cairo_curve_to(p, 70, 18, 56, 18, 48, 12);
        cairo_close_path(p);
    }, litGradient({48, 2, 32, 16}, palette::ivy.lighter(0.2), 0.3), 1.4);
}

void magnifier(cairo_t* cr, const Colouring& c)
{
    // The handle is drawn first, out from the lens's lower right. The ferrule is a small square
    // turned 45° at (62, 62).
    rod(cr, [](cairo_t* p) { cairo_move_to(p, 62, 62); cairo_line_to(p, 92, 92); }, 11, kWood);
    body(cr, [](cairo_t* p) {
        cairo_save(p);
        cairo_translate(p, 62, 62);
        cairo_rotate(p, M_PI / 4);
        roundedRect(p, {-2, -6, 12, 12}, 2);
        cairo_restore(p);
    }, metalGradient({56, 56, 14, 14}, c.main), 1.4);
    // The lens glass and glint come next; the frame ring, painted last, covers the lens edge.
    // ring's oppositely wound inner circle leaves the glass visible through it.
    ellipse(cr, 38, 38, 30, 30);
    fill(cr, radialGradient(30, 28, 40, {{0, Rgba{0.96, 0.99, 1, 0.8}}, {1, Rgba{0.7, 0.82, 0.88, 0.7}}}));
    ellipse(cr, 28, 26, 12, 7);
    fill(cr, Rgba{1, 1, 1, 0.7});
    body(cr, [](cairo_t* p) { ring(p, 38, 38, 36, 30); }, metalGradient({2, 2, 72, 72}, c.main));
}

void bow(cairo_t* cr, const Colouring& c)
{
    // A single vertical satin gradient over y 0 to 70 serves the loops, the tails and the knot's
    // neighbours.
    const Pattern satin = linearGradient(0, 0, 0, 70, {{0, c.main.lighter(0.35)}, {0.5, c.main}, {1, c.main.darker(0.4)}});
    // Each side mirrors about x = 50 by side. The tail is painted first so the loop covers its top
    // end. The loop runs from the knot at (50, 30) out to about 46 on that side.
    for (const double side : {-1.0, 1.0}) {
        body(cr, [side](cairo_t* p) {
            cairo_move_to(p, 50 - side * 4, 34);
            cairo_curve_to(p, 50 + side * 14, 52, 50 + side * 20, 66, 50 + side * 26, 68);
            cairo_line_to(p, 50 + side * 20, 60);
            cairo_line_to(p, 50 + side * 32, 62);
            cairo_curve_to(p, 50 + side * 22, 52, 50 + side * 12, 44, 50 + side * 6, 34);
            cairo_close_path(p);
        }, satin, 1.6);
        body(cr, [side](cairo_t* p) {
            cairo_move_to(p, 50, 30);
            cairo_curve_to(p, 50 + side * 20, 4, 50 + side * 48, 8, 50 + side * 46, 26);
            cairo_curve_to(p, 50 + side * 44, 44, 50 + side * 22, 40, 50, 30);
            cairo_close_path(p);
        }, satin);
        // A fold line inside the loop.
        cairo_move_to(cr, 50 + side * 8, 28);
        cairo_curve_to(cr, 50 + side * 22, 16, 50 + side * 36, 18, 50 + side * 40, 24);
        stroke(cr, 1.6, c.main.darker(0.35).withAlpha(0.6));
    }
    // The knot is painted last over the inner ends of both loops and tails.
    body(cr, [](cairo_t* p) { roundedRect(p, {42, 22, 16, 16}, 5); }, litGradient({42, 22, 16, 16}, c.main.darker(0.1), 0.35));
}

void hammer(cairo_t* cr, const Colouring& c)
{
    // Lying on its side: the handle along the bottom, the head across its end, face up, claw down.
    rod(cr, [](cairo_t* p) { cairo_move_to(p, 28, 30); cairo_line_to(p, 97, 36); }, 8, c.accent);
    // The handle runs from x = 28 to 97. This darker 8-wide band from 86 to 96 is its butt end.
    line(cr, 86, 35, 96, 36, 8, c.accent.darker(0.35));
    // The head is one combined path: a 22×13 face block, a 14×26 neck and the claw curving down to
    // (32, 55). All three share this single gradient.
    const Pattern metal = metalGradient({6, 2, 30, 54}, c.main);
    body(cr, [](cairo_t* p) {
        roundedRect(p, {8, 3, 22, 13}, 3);
        cairo_rectangle(p, 12, 15, 14, 26);
        cairo_move_to(p, 12, 40);
        cairo_curve_to(p, 12, 48, 20, 54, 32, 55);
        cairo_curve_to(p, 26, 50, 24, 44, 26, 40);
        cairo_close_path(p);
    }, metal);
    // A highlight down the face block and a dark line along the claw's split.
    line(cr, 10, 5, 10, 14, 1.5, c.main.lighter(0.6));
    line(cr, 19, 44, 24, 50, 1.2, kInk.withAlpha(0.6));
}

void acorn(cairo_t* cr, const Colouring& c)
{
    body(cr, [](cairo_t* p) {
        cairo_move_to(p, 10, 44);
        cairo_curve_to(p, 8, 80, 26, 98, 35, 98);
        cairo_curve_to(p, 44, 98, 62, 80, 60, 44);
        cairo_close_path(p);
    }, radialGradient(26, 58, 46, {{0, c.main.lighter(0.5)}, {0.5, c.main}, {1, c.main.darker(0.45)}}));
    // The cup is painted over the nut's top. Its scale outlines, rows every 6 from y = 22 and
    // columns every 8, are clipped to it.
    const auto cup = [](cairo_t* p) {
        cairo_move_to(p, 4, 46);
        cairo_curve_to(p, 2, 14, 68, 14, 66, 46);
        cairo_curve_to(p, 50, 52, 20, 52, 4, 46);
        cairo_close_path(p);
    };
    body(cr, cup, litGradient({2, 18, 66, 34}, c.accent, 0.3));
    cairo_save(cr);
    cup(cr);
    cairo_clip(cr);
    for (double y = 22; y < 52; y += 6) {
        for (double x = 4 + (int(y) % 12 ? 4 : 0); x < 68; x += 8) {
            ellipse(cr, x, y, 3.5, 2.5);
            stroke(cr, 1, c.accent.darker(0.45).withAlpha(0.7));
        }
    }
    cairo_restore(cr);
    // The stalk rises from the top of the cup, in a darker accent.
    rod(cr, [](cairo_t* p) { cairo_move_to(p, 35, 22); cairo_curve_to(p, 35, 12, 38, 6, 44, 2); }, 3.5, c.accent.darker(0.2));
}

void button(cairo_t* cr, const Colouring& c)
{
    body(cr, [](cairo_t* p) { ellipse(p, 50, 50, 46, 46); }, metalGradient({4, 4, 92, 92}, c.main));
    ellipse(cr, 50, 50, 38, 38);
    stroke(cr, 2.5, c.main.darker(0.35).withAlpha(0.7));
    // An anchor raised on its face, lit on its upper left.
    for (const auto& [d, colour] : {std::pair{1.5, c.main.darker(0.45)}, {0.0, c.main.lighter(0.3)}}) {
        // The anchor is stroked twice: first moved 1.5 right and down in a dark shade, then in
        // place in a light one, so it reads as raised. The path is built under the shift and
        // stroked after the restore, which keeps the shifted points.
        cairo_save(cr);
        cairo_translate(cr, d, d);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 50, 26, 5, 0, 2 * M_PI);
        cairo_move_to(cr, 50, 31);
        cairo_line_to(cr, 50, 74);
        cairo_move_to(cr, 38, 38);
        cairo_line_to(cr, 62, 38);
        cairo_move_to(cr, 30, 60);
        cairo_curve_to(cr, 32, 74, 44, 76, 50, 76);
        cairo_curve_to(cr, 56, 76, 68, 74, 70, 60);
        cairo_restore(cr);
        strokeRound(cr, 4, colour);
    }
}

// ---- The keeper's trail ------------------------------------------------------------------------

void ticket(cairo_t* cr, const Colouring& c)
{
    // The torn edge uses SoftNoise seeded with a constant plus a zigzag. There are 17 points from
    // y = 4 to 54 near x = 88, odd i moving 3 right and even i 3 left.
    const SoftNoise torn(0x71c4);
    const auto shape = [&](cairo_t* p) {
        cairo_move_to(p, 2, 4);
        cairo_line_to(p, 84, 4);
        for (int i = 0; i <= 16; ++i) {
            const double t = i / 16.0;
            cairo_line_to(p, 88 + 8 * torn.value(t * 9, 0.5) + (i % 2 ? 3 : -3), 4 + 50 * t);
        }
        cairo_line_to(p, 2, 54);
        cairo_close_path(p);
    };
    body(cr, shape, litGradient({2, 4, 96, 50}, c.main, 0.12));
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    // A 10-high accent strip runs along the top and a 4-high one at y = 44. Both are 100 wide and
    // trimmed by the clip.
    cairo_rectangle(cr, 2, 4, 100, 10);
    fill(cr, c.accent);
    cairo_rectangle(cr, 2, 44, 100, 4);
    fill(cr, c.accent);
    // Print lines at y = 22, 29 and 36: the two above 30 are 60 long, the last 40.
    for (double y = 22; y < 40; y += 7)
        line(cr, 10, y, 10 + (y < 30 ? 60 : 40), y, 2, kInk.withAlpha(0.55));
    mottle(cr, {0, 0, 100, 58}, 0x71c5, 20, 0.12, Rgba::hex(0x8a5a28));
    cairo_restore(cr);
    // The punched hole is filled after the restore.
    ellipse(cr, 74, 30, 4, 4);
    fill(cr, kInk.withAlpha(0.8));
}

void capBadge(cairo_t* cr, const Colouring& c)
{
    // Oak leaves round an oval with the lighthouse on it: the keepers' badge.
    for (const double side : {-1.0, 1.0}) {
        // Leaves sit on an ellipse 38 by 44 about (45, 52). The angle starts at π/2, straight down
        // in cairo's y, and moves 0.5 + 0.42i to each side: i = 0 is 0.5 from the bottom, i = 3 is
        // 1.76, just past level with the centre. Each leaf is turned a + π/2 so its long axis
        // follows the wreath.
        for (int i = 0; i < 4; ++i) {
            const double a = M_PI / 2 + side * (0.5 + i * 0.42);
            const double x = 45 + std::cos(a) * 38, y = 52 + std::sin(a) * 44;
            body(cr, [=](cairo_t* p) {
                cairo_save(p);
                cairo_translate(p, x, y);
                cairo_rotate(p, a + M_PI / 2);
                ellipse(p, 0, 0, 5, 11);
                cairo_restore(p);
            }, metalGradient({x - 10, y - 10, 20, 20}, c.main), 1.2);
        }
    }
    // The oval plate goes first with the accent field inside it. The lighthouse is drawn on the
    // field: a white tower, two red bands at y = 44 and 58, a red roof and a lamp glow at its top.
    body(cr, [](cairo_t* p) { ellipse(p, 45, 50, 30, 38); }, metalGradient({15, 12, 60, 76}, c.main));
    ellipse(cr, 45, 50, 23, 31);
    fill(cr, radialGradient(38, 40, 40, {{0, c.accent.lighter(0.2)}, {1, c.accent.darker(0.4)}}));
    polygon(cr, {39, 74, 41, 34, 49, 34, 51, 74});
    fill(cr, linearGradient(39, 0, 51, 0, {{0, Rgba::hex(0xfffaf0)}, {1, Rgba::hex(0xb8ac9c)}}));
    for (const double y : {44.0, 58.0}) {
        cairo_rectangle(cr, 40, y, 10, 5);
        fill(cr, palette::waxRed);
    }
    polygon(cr, {38, 34, 45, 24, 52, 34});
    fill(cr, palette::waxRed.darker(0.2));
    glow(cr, 45, 30, 14, 6, palette::amberLight.withAlpha(0.9));
}

void glove(cairo_t* cr, const Colouring& c)
{
    // The outline climbs the cuff's left side and swings out over the thumb. It then rounds four
    // fingertips centred near x = 25, 37, 49 and 61 and comes down the right side.
    const auto shape = [](cairo_t* p) {
        cairo_move_to(p, 16, 96);
        cairo_line_to(p, 14, 58);
        cairo_curve_to(p, 6, 52, 2, 40, 4, 34);
        cairo_curve_to(p, 8, 28, 16, 38, 20, 44);
        cairo_line_to(p, 20, 14);
        cairo_curve_to(p, 20, 6, 30, 6, 30, 14);
        cairo_line_to(p, 32, 8);
        cairo_curve_to(p, 32, 0, 42, 0, 42, 8);
        cairo_line_to(p, 44, 10);
        cairo_curve_to(p, 44, 2, 54, 2, 54, 10);
        cairo_line_to(p, 56, 18);
        cairo_curve_to(p, 56, 10, 66, 10, 66, 18);
        cairo_line_to(p, 64, 60);
        cairo_curve_to(p, 64, 70, 62, 76, 62, 96);
        cairo_close_path(p);
    };
    body(cr, shape, litGradient({2, 0, 66, 96}, c.main, 0.3));
    // Seams at x = 31, 43 and 55 fall between the fingers. The cuff band is painted over the
    // bottom.
    for (const double x : {31.0, 43.0, 55.0})
        line(cr, x, 20, x, 44, 1.2, c.main.darker(0.45).withAlpha(0.7));
    body(cr, [](cairo_t* p) { roundedRect(p, {12, 80, 54, 18}, 3); }, litGradient({12, 80, 54, 18}, c.accent, 0.3), 1.6);
}

void tobaccoTin(cairo_t* cr, const Colouring& c)
{
    // The tin's side is painted first and the lid ellipse over its top. The accent label ellipse
    // comes next, then a white mark; the label's outline is stroked again last.
    body(cr, [](cairo_t* p) {
        cairo_move_to(p, 4, 24);
        cairo_line_to(p, 4, 40);
        cairo_curve_to(p, 4, 62, 96, 62, 96, 40);
        cairo_line_to(p, 96, 24);
        cairo_close_path(p);
    }, linearGradient(4, 0, 96, 0, {{0, c.main.lighter(0.35)}, {0.3, c.main}, {1, c.main.darker(0.5)}}));
    body(cr, [](cairo_t* p) { ellipse(p, 50, 24, 46, 18); }, metalGradient({4, 6, 92, 36}, c.main));
    ellipse(cr, 50, 24, 34, 12);
    fill(cr, c.accent);
    polygon(cr, {46, 30, 48, 14, 52, 14, 54, 30});
    fill(cr, Rgba::hex(0xfff4e0));
    ellipse(cr, 50, 24, 34, 12);
    stroke(cr, 1.4, c.main.darker(0.4));
}

// ---- Task things -------------------------------------------------------------------------------

void oilCan(cairo_t* cr, const Colouring& c)
{
    // The brass spout is drawn first so the body covers its root. The handle loop is on the left.
    rod(cr, [](cairo_t* p) { cairo_move_to(p, 40, 50); cairo_curve_to(p, 50, 36, 64, 16, 76, 4); }, 3.5, palette::brass);
    rod(cr, [](cairo_t* p) { cairo_move_to(p, 12, 66); cairo_curve_to(p, 0, 60, 0, 84, 10, 84); }, 4, c.main.darker(0.1));
    body(cr, [](cairo_t* p) {
        cairo_move_to(p, 30, 50);
        cairo_line_to(p, 50, 50);
        cairo_line_to(p, 72, 94);
        cairo_curve_to(p, 72, 100, 8, 100, 8, 94);
        cairo_close_path(p);
    }, linearGradient(8, 0, 72, 0, {{0, c.main.lighter(0.4)}, {0.35, c.main}, {1, c.main.darker(0.5)}}));
    body(cr, [](cairo_t* p) { roundedRect(p, {30, 44, 20, 8}, 2); }, metalGradient({30, 44, 20, 8}, palette::brass), 1.4);
    // The stroke along the lower body is the base seam.
    cairo_move_to(cr, 14, 84);
    cairo_curve_to(cr, 30, 88, 50, 88, 66, 84);
    stroke(cr, 2, c.main.darker(0.35));
}

void matchbox(cairo_t* cr, const Colouring& c)
{
    // The drawer pushed half out of its sleeve, a few matches in it.
    body(cr, [](cairo_t* p) { polygon(p, {4, 34, 44, 18, 60, 26, 20, 42}); }, litGradient({4, 18, 56, 24}, Rgba::hex(0xd8c8a0), 0.2));
    // The drawer's tray and four matches are painted before the sleeve, so the sleeve's three
    // faces cover the drawer's inner end. Match i starts at (10 + 7i, 34 - 2.8i) and runs 26 right
    // and 10 up to a red head.
    for (int i = 0; i < 4; ++i) {
        const double x0 = 10 + i * 7, y0 = 34 - i * 2.8;
        line(cr, x0, y0, x0 + 26, y0 - 10, 2.4, Rgba::hex(0xe8d4a8));
        ellipse(cr, x0 + 27, y0 - 10.5, 3, 2.4);
        fill(cr, palette::waxRed);
    }
    body(cr, [](cairo_t* p) { polygon(p, {34, 38, 74, 22, 96, 34, 56, 50}); }, litGradient({34, 22, 62, 28}, c.main, 0.2));
    body(cr, [](cairo_t* p) { polygon(p, {34, 38, 56, 50, 56, 62, 34, 50}); }, litGradient({34, 38, 22, 24}, c.accent.darker(0.2), 0.2), 1.6);
    body(cr, [](cairo_t* p) { polygon(p, {56, 50, 96, 34, 96, 46, 56, 62}); }, litGradient({56, 34, 40, 28}, c.main.darker(0.3), 0.2), 1.6);
    // A label strip in the accent across the sleeve's top face.
    polygon(cr, {50, 40, 80, 28, 84, 30, 54, 42});
    fill(cr, c.accent);
}

void knife(cairo_t* cr, const Colouring& c)
{
    // The blade's steel colour is fixed; only the handle takes c.main.
    body(cr, [](cairo_t* p) {
        cairo_move_to(p, 50, 12);
        cairo_line_to(p, 98, 8);
        cairo_curve_to(p, 90, 18, 72, 22, 50, 22);
        cairo_close_path(p);
    }, metalGradient({50, 6, 48, 18}, Rgba::hex(0xb8bcc4)));
    line(cr, 54, 13, 94, 9.5, 1.2, Rgba{1, 1, 1, 0.7});
    // The handle's corner radius of 7 is half its 14 height, so both ends are fully round. Two
    // brass rivets sit at x = 8 and 46.
    body(cr, [](cairo_t* p) { roundedRect(p, {2, 10, 52, 14}, 7); }, litGradient({2, 10, 52, 14}, c.main, 0.35));
    for (const double x : {8.0, 46.0})
        body(cr, [x](cairo_t* p) { ellipse(p, x, 17, 3, 3); }, ball(x, 17, 3, palette::brass), 1);
}

void jug(cairo_t* cr, const Colouring& c)
{
    // The handle is drawn first on the right so the body covers its ends. The body's outline
    // starts at the spout tip at (6, 10).
    rod(cr, [](cairo_t* p) { cairo_move_to(p, 60, 24); cairo_curve_to(p, 84, 22, 84, 62, 60, 70); }, 6, c.main.darker(0.08));
    const auto shape = [](cairo_t* p) {
        cairo_move_to(p, 6, 10);
        cairo_line_to(p, 20, 16);
        cairo_line_to(p, 56, 16);
        cairo_curve_to(p, 58, 36, 70, 56, 66, 80);
        cairo_curve_to(p, 64, 98, 16, 98, 14, 80);
        cairo_curve_to(p, 10, 56, 22, 36, 22, 24);
        cairo_close_path(p);
    };
    body(cr, shape, linearGradient(10, 0, 70, 0, {{0, c.main.lighter(0.45)}, {0.35, c.main}, {1, c.main.darker(0.4)}}));
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    // The top and bottom bands are full-width rectangles trimmed to the body by the clip.
    cairo_rectangle(cr, 0, 12, 80, 7);
    fill(cr, c.accent);
    cairo_rectangle(cr, 0, 84, 80, 5);
    fill(cr, c.accent);
    cairo_restore(cr);
    // The water surface is an ellipse in the mouth, drawn after the restore.
    ellipse(cr, 38, 17, 17, 3.5);
    fill(cr, Rgba::hex(0x5a86a8));
}

void posy(cairo_t* cr, const Colouring& c)
{
    // Each stem starts at the bottom, between x = 32.5 and 36.5 as (foot + 35)/2, and curves up to
    // x = head at y = 30. The head values match the flower positions in heads, so each stem ends
    // under its own flower.
    for (const auto& [foot, head] : {std::pair{30.0, 14.0}, {34.0, 34.0}, {38.0, 56.0}, {32.0, 24.0}, {36.0, 46.0}}) {
        const double x0 = foot, x1 = head;
        rod(cr, [=](cairo_t* p) { cairo_move_to(p, (x0 + 35) / 2, 96); cairo_curve_to(p, x0, 70, x1, 50, x1, 30); }, 2.2, palette::ivy);
    }
    // The wrapper is painted over the gathered stems.
    body(cr, [](cairo_t* p) { polygon(p, {26, 66, 46, 66, 42, 78, 30, 78}); }, litGradient({26, 66, 20, 12}, c.accent, 0.3), 1.4);
    const Rgba petals[] = {c.main, c.main.lighter(0.3), Rgba::hex(0xf4e8f0), c.main.darker(0.1), Rgba::hex(0xf8d860)};
    const double heads[][3] = {{14, 28, 12}, {34, 20, 13}, {56, 28, 12}, {24, 44, 10}, {46, 42, 11}};
    // Each flower is six petals at half its radius, each 0.45r, turned by i radians so neighbours
    // do not line their petals up. A yellow centre of 0.3r goes on top. petals[i] gives flower i
    // its colour.
    for (int i = 0; i < 5; ++i) {
        const double x = heads[i][0], y = heads[i][1], r = heads[i][2];
        for (int k = 0; k < 6; ++k) {
            const double a = k * M_PI / 3 + i;
            body(cr, [=](cairo_t* p) { ellipse(p, x + std::cos(a) * r * 0.5, y + std::sin(a) * r * 0.5, r * 0.45, r * 0.45); },
                 ball(x + std::cos(a) * r * 0.5, y + std::sin(a) * r * 0.5, r * 0.45, petals[i]), 1);
        }
        body(cr, [=](cairo_t* p) { ellipse(p, x, y, r * 0.3, r * 0.3); }, ball(x, y, r * 0.3, Rgba::hex(0xe8b830)), 0.8);
    }
}

void rag(cairo_t* cr, const Colouring& c)
{
    // A cloth folded in four, one corner turned back.
    const std::vector<double> cloth = {6, 22, 76, 8, 94, 52, 22, 66};
    // The cloth's four corners also fix the check lines and the turned-back corner below.
    const auto checked = [&](cairo_t* p) { polygon(p, cloth); };
    body(cr, checked, litGradient({6, 8, 88, 58}, c.main, 0.2));
    cairo_save(cr);
    checked(cr);
    cairo_clip(cr);
    // One set of lines runs parallel to the left side, from (6, 22) to (22, 66), stepped along the
    // top edge by t. The other runs parallel to the top edge, stepped down the left side. t goes
    // from 0.12 in steps of 0.22, and the clip trims every line to the cloth.
    for (double t = 0.12; t < 1; t += 0.22) {
        line(cr, 6 + 70 * t, 22 - 14 * t, 22 + 72 * t, 66 - 14 * t, 3, c.accent.withAlpha(0.7));
        line(cr, 6 + 16 * t, 22 + 44 * t, 76 + 18 * t, 8 + 44 * t, 3, c.accent.withAlpha(0.55));
    }
    cairo_restore(cr);
    // The turned-back corner shows the cloth's paler back and throws a little shade.
    const std::vector<double> corner = {76, 8, 94, 52, 64, 34};
    // The shade is the turned corner moved slightly down and inward, painted first so a thin
    // shadow shows along the fold. The paler triangle over it is the corner itself.
    polygon(cr, {76, 10, 92, 50, 60, 38});
    fill(cr, Rgba{0, 0, 0, 0.18});
    body(cr, [&](cairo_t* p) { polygon(p, corner); }, litGradient({64, 8, 30, 44}, c.main.lighter(0.3), 0.15), 1.6);
    line(cr, 70, 22, 88, 46, 1, c.accent.withAlpha(0.35));
}

void duster(cairo_t* cr, const Colouring& c)
{
    // The handle runs from y = 98 up to 46, where every feather starts.
    rod(cr, [](cairo_t* p) { cairo_move_to(p, 20, 98); cairo_line_to(p, 20, 46); }, 5, kWood);
    Random random(0xd057);
    // Each of the 24 feathers points within 1.05 radians of straight up and is 28 to 44 long. Its
    // sideways reach is cut to 0.55 of the length, keeping the bunch narrow.
    for (int i = 0; i < 24; ++i) {
        const double a = -M_PI / 2 + random.range(-1.05, 1.05);
        const double len = random.range(28, 44);
        const double x0 = 20, y0 = 46;
        // The ellipse is centred halfway between the base and (x1, y1) and turned along that line.
        // A further random draw sets how dark its gradient ends.
        const double x1 = x0 + std::cos(a) * len * 0.55, y1 = y0 + std::sin(a) * len;
        body(cr, [=](cairo_t* p) {
            cairo_save(p);
            cairo_translate(p, (x0 + x1) / 2, (y0 + y1) / 2);
            cairo_rotate(p, std::atan2(y1 - y0, x1 - x0));
            ellipse(p, 0, 0, len * 0.55, 7);
            cairo_restore(p);
        }, linearGradient(x0 - 20, 0, x0 + 20, 0, {{0, c.main.lighter(0.45)}, {1, c.main.darker(random.range(0.2, 0.45))}}), 0.8);
    }
    // The ferrule is painted last, over the feathers' roots.
    body(cr, [](cairo_t* p) { roundedRect(p, {15, 44, 10, 8}, 2); }, metalGradient({15, 44, 10, 8}, palette::brass), 1.2);
}

void padlock(cairo_t* cr, const Colouring& c)
{
    // The shackle is an arc of radius 19 about (35, 28) over the top, with legs down to y = 50. It
    // is drawn before the case so the case hides its feet.
    rod(cr, [](cairo_t* p) {
        cairo_move_to(p, 16, 50);
        cairo_line_to(p, 16, 28);
        cairo_arc(p, 35, 28, 19, M_PI, 2 * M_PI);
        cairo_line_to(p, 54, 50);
    }, 7, Rgba::hex(0x8a8a90));
    const Rect box{4, 46, 62, 50};
    body(cr, [&](cairo_t* p) { roundedRect(p, box, 8); }, metalGradient(box, c.main));
    // The keyhole is a circle plus a slot that tapers from 6 wide to 4.
    ellipse(cr, 35, 64, 5, 5);
    fill(cr, kInk);
    polygon(cr, {32, 66, 38, 66, 37, 80, 33, 80});
    fill(cr, kInk);
    roundedRect(cr, box.inset(4), 6);
    stroke(cr, 1.2, c.main.lighter(0.4).withAlpha(0.6));
}

void cobweb(cairo_t* cr, const Colouring& c)
{
    // Spun across a corner: its threads run from the corner at the top left.
    const double ox = 2, oy = 2;
    // Round caps are set on the context here and not reset.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Spokes fan from the corner (2, 2) over 90°, so seven spokes are 15° apart, each 98 long.
    constexpr int kSpokes = 7;
    for (int i = 0; i < kSpokes; ++i) {
        const double a = i * (M_PI / 2) / (kSpokes - 1);
        line(cr, ox, oy, ox + std::cos(a) * 98, oy + std::sin(a) * 98, 1.6, c.main.withAlpha(0.85));
    }
    // Threads at r = 16, 29, … 94, seven in all. Between two spokes, both control points sit at
    // 0.86r on the bisector, so each thread sags toward the corner midway.
    for (double r = 16; r < 96; r += 13) {
        cairo_move_to(cr, ox + r, oy);
        for (int i = 1; i < kSpokes; ++i) {
            const double a0 = (i - 1) * (M_PI / 2) / (kSpokes - 1), a1 = i * (M_PI / 2) / (kSpokes - 1);
            const double am = (a0 + a1) / 2, sag = r * 0.86;
            cairo_curve_to(cr, ox + std::cos(am) * sag, oy + std::sin(am) * sag, ox + std::cos(am) * sag, oy + std::sin(am) * sag,
                           ox + std::cos(a1) * r, oy + std::sin(a1) * r);
        }
        stroke(cr, 1.2, c.main.withAlpha(0.75));
    }
    // Dust caught in it makes it a shape one can see and point at.
    cairo_move_to(cr, ox, oy);
    cairo_line_to(cr, ox + 70, oy);
    cairo_curve_to(cr, ox + 50, oy + 20, ox + 20, oy + 50, ox, oy + 70);
    cairo_close_path(cr);
    fill(cr, c.accent.withAlpha(0.35));
}

// ---- Collectibles ------------------------------------------------------------------------------

// A shard of the great lens: ribbed glass, bright along its ridges, sea-blue in its grooves.
void lensShard(cairo_t* cr, const Colouring& c)
{
    // The rings are centred at (-60, 150), outside the box to the lower left. Only gentle arcs of
    // radius 90 to 200 cross the shard.
    constexpr double cx = -60, cy = 150, inner = 90, outer = 200;
    const auto shard = [](cairo_t* p) { polygon(p, {8, 76, 22, 24, 54, 4, 92, 26, 84, 70, 60, 84, 44, 96}); };
    cairo_save(cr);
    shard(cr);
    cairo_clip(cr);
    // There are five bands, each 22 wide; k = 0 spans 90 to 112. Stops are given as fractions of
    // r1 so the colour ramp lies inside the band. For k = 0: dark at 0.80, light at about 0.91,
    // near-white at about 0.97, and c.main at the outer edge.
    constexpr int kRings = 5;
    for (int k = 0; k < kRings; ++k) {
        const double r0 = inner + (outer - inner) * k / kRings, r1 = inner + (outer - inner) * (k + 1) / kRings;
        cairo_save(cr);
        // The even-odd rule turns the two circles into one annulus. The inner save and restore
        // keep the rule from lasting past this band.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        ellipse(cr, cx, cy, r1, r1);
        ellipse(cr, cx, cy, r0, r0);
        fill(cr, radialGradient(cx, cy, r1, {{r0 / r1, c.main.darker(0.3)}, {(r0 + (r1 - r0) * 0.55) / r1, c.main.lighter(0.4)},
                                             {(r0 + (r1 - r0) * 0.85) / r1, Rgba::hex(0xf4fcff)}, {1, c.main}}));
        cairo_restore(cr);
    }
    // A rainbow arc at radius 149.4 runs from -1.2 to -0.4 radians, still inside the clip. It is
    // stroked through a linear gradient laid diagonally across the box.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, inner + (outer - inner) * 0.54, -1.2, -0.4);
    cairo_set_line_width(cr, 4);
    cairo_set_source(cr, linearGradient(10, 20, 90, 80, {{0, Rgba::hex(0xff7a7a, 0.8)}, {0.25, Rgba::hex(0xffe07a, 0.8)}, {0.5, Rgba::hex(0x8aff9a, 0.8)},
                                                         {0.75, Rgba::hex(0x7ac8ff, 0.8)}, {1, Rgba::hex(0xc08aff, 0.8)}}).get());
    cairo_stroke(cr);
    // The outer restore drops the shard clip. The outline is then rebuilt for the rim, and two
    // sparkles go on top.
    cairo_restore(cr);
    shard(cr);
    rim(cr, 2.6, 0.85);
    sparkle(cr, 40, 24, 12, 0.95);
    sparkle(cr, 80, 58, 8, 0.8);
}

void journalPage(cairo_t* cr, const Colouring& c)
{
    const SoftNoise torn(0x7a9e);
    const auto page = [&](cairo_t* p) {
        cairo_move_to(p, 10, 16);
        cairo_line_to(p, 74, 6);
        // The torn edge has 15 points from y = 6 to 92. It drifts right from x = 74 to 86, with
        // noise scaled by 6 and a ±2 zigzag.
        for (int i = 0; i <= 14; ++i) {
            const double t = i / 14.0;
            cairo_line_to(p, 74 + 12 * t + torn.value(t * 7, 1) * 6 + (i % 2 ? 2 : -2), 6 + 86 * t);
        }
        cairo_line_to(p, 16, 96);
        cairo_close_path(p);
    };
    body(cr, page, litGradient({10, 6, 80, 90}, c.main, 0.12));
    cairo_save(cr);
    page(cr);
    cairo_clip(cr);
    mottle(cr, {0, 0, 100, 100}, 0x7a9f, 30, 0.14, Rgba::hex(0x8a5a28));
    Random random(0x7aa0);
    // Lines at y = 26, 35, … 80, seven in all, each starting 0.08 further right per unit down (x0
    // = 18.48 at y = 26). random.range sits in the loop's condition, so a new limit between 36 and
    // 54 is drawn before every 3-unit step. A line stops at the first step past the limit drawn
    // for it.
    for (double y = 26; y < 84; y += 9) {
        const double x0 = 18 + (y - 20) * 0.08;
        cairo_move_to(cr, x0, y);
        for (double x = x0; x < x0 + random.range(36, 54); x += 3)
            cairo_line_to(cr, x, y - 1.2 * std::sin(x * 0.6 + y));
        stroke(cr, 1.8, c.accent.withAlpha(0.75));
    }
    cairo_restore(cr);
    // The wax seal is painted after the restore, so it is not trimmed by the page's clip.
    body(cr, [](cairo_t* p) { sealPath(p, 68, 82, 12); }, ball(68, 82, 12, palette::waxRed), 1.4);
}

void gullToken(cairo_t* cr, const Colouring& c)
{
    // The coin, an inner ring at 38, then the gull. The gull is two arches meeting at (50, 50),
    // stroked twice like button's anchor but with a 2.5 shift.
    body(cr, [](cairo_t* p) { ellipse(p, 50, 50, 47, 47); }, metalGradient({3, 3, 94, 94}, c.main));
    ellipse(cr, 50, 50, 38, 38);
    stroke(cr, 3, c.main.darker(0.35).withAlpha(0.7));
    for (const auto& [d, colour] : {std::pair{2.5, c.main.darker(0.5)}, {0.0, c.main.lighter(0.45)}}) {
        cairo_save(cr);
        cairo_translate(cr, d, d);
        cairo_move_to(cr, 18, 44);
        cairo_curve_to(cr, 30, 30, 42, 34, 50, 50);
        cairo_curve_to(cr, 58, 34, 70, 30, 82, 44);
        cairo_restore(cr);
        strokeRound(cr, 6, colour);
    }
}

// ---- Catalogue ---------------------------------------------------------------------------------

using Painter = void (*)(cairo_t*, const Colouring&);

// Ties a Thing to its ThingKind and to the painter that draws it. The kind holds the name, the box
// width and height the painter works in, and the colourings.
struct Entry {
    Thing thing;
    ThingKind kind;
    Painter paint;
};

// Metal colourings usually pass the same colour as both main and accent; these constants let many
// rows share them.
const Rgba kBrass = palette::brass;
const Rgba kSteel = Rgba::hex(0x9aa0a8);
const Rgba kSilver = Rgba::hex(0xc4c8cc);
const Rgba kGold = Rgba::hex(0xd0a040);
const Rgba kCopper = Rgba::hex(0xb8683a);

const std::vector<Entry>& entries()
{
    // Built once, on the first call, as a function-local static and returned by reference. The
    // ThingKind and Colouring references that thingKind and colouringOf hand out therefore stay
    // valid for the rest of the program. Each colouring is its name, main colour and accent.
    static const std::vector<Entry> table = {
        {Thing::Key, {"key", 100, 44, {{"brass", kBrass, kBrass}, {"iron", Rgba::hex(0x6a6662), kIron}, {"silver", kSilver, kSilver}}}, key},
        {Thing::Quill, {"quill", 100, 42, {{"white", Rgba::hex(0xf4f0e8), Rgba::hex(0xa8a090)}, {"grey", Rgba::hex(0xa8a8a4), Rgba::hex(0x5a5a58)},
                                           {"brown", Rgba::hex(0xa07040), Rgba::hex(0x4a2a14)}}}, quill},
        {Thing::Lantern, {"lantern", 60, 100, {{"brass", kBrass, kBrass}, {"iron", Rgba::hex(0x3a3a3c), kIron}, {"red", Rgba::hex(0xa83228), kIron}}}, lantern},
        {Thing::Anchor, {"anchor", 80, 100, {{"iron", Rgba::hex(0x5a5e66), kIron}, {"brass", kBrass, kBrass}}}, anchor},
        {Thing::Shell, {"shell", 100, 88, {{"pink", Rgba::hex(0xf0a890), Rgba::hex(0xa8503a)}, {"cream", Rgba::hex(0xf0dcb8), Rgba::hex(0x9a7a50)},
                                           {"orange", Rgba::hex(0xe8904a), Rgba::hex(0x8a3a14)}}}, shell},
        {Thing::PocketWatch, {"pocketwatch", 80, 100, {{"gold", kGold, kGold}, {"silver", kSilver, kSilver}}}, pocketWatch},
        {Thing::Spectacles, {"spectacles", 100, 40, {{"gold", kGold, kGold}, {"dark", Rgba::hex(0x3a3026), kIron}}}, spectacles},
        {Thing::Teacup, {"teacup", 100, 62, {{"blue", Rgba::hex(0xf4f0e8), Rgba::hex(0x2a5a9a)}, {"rose", Rgba::hex(0xf0c8c4), Rgba::hex(0xb84a5a)},
                                             {"green", Rgba::hex(0xc8dcc0), Rgba::hex(0x3a6a3a)}}}, teacup},
        {Thing::Candle, {"candle", 30, 100, {{"white", Rgba::hex(0xf8f2e4), kInk}, {"red", Rgba::hex(0xb83a30), kInk}, {"honey", Rgba::hex(0xe8b860), kInk}}}, candle},
        {Thing::Compass, {"compass", 100, 100, {{"brass", kBrass, kBrass}, {"silver", kSilver, kSilver}}}, compass},
        {Thing::Coin, {"coin", 100, 70, {{"gold", kGold, kGold}, {"silver", kSilver, kSilver}, {"copper", kCopper, kCopper}}}, coin},
        {Thing::Feather, {"feather", 100, 36, {{"grey", Rgba::hex(0xc8ccd0), Rgba::hex(0x6a7078)}, {"brown", Rgba::hex(0xa87a4a), Rgba::hex(0x3a2410)},
                                               {"blue", Rgba::hex(0x4a7ab8), Rgba::hex(0x1a2a5a)}}}, feather},
        {Thing::HandBell, {"handbell", 80, 100, {{"brass", kBrass, kBrass}, {"silver", kSilver, kSilver}}}, handBell},
        {Thing::Scissors, {"scissors", 100, 56, {{"steel", kSteel, kIron}, {"brass", kSteel, kBrass}}}, scissors},
        {Thing::Ring, {"ring", 100, 84, {{"ruby", kGold, Rgba::hex(0xc0202a)}, {"sapphire", kSilver, Rgba::hex(0x2a4ab8)},
                                         {"emerald", kGold, Rgba::hex(0x1a9a4a)}}}, ring_},
        {Thing::Bottle, {"bottle", 42, 100, {{"green", Rgba::hex(0x2e6a3a), palette::parchment}, {"brown", Rgba::hex(0x7a4a1e), palette::parchment},
                                             {"blue", Rgba::hex(0x2a4a8a), palette::parchment}}}, bottle},
        {Thing::Map, {"map", 100, 62, {{"chart", palette::parchment, Rgba::hex(0x2a4a6a)}}}, map},
        {Thing::Hat, {"hat", 100, 62, {{"cap", Rgba::hex(0x23304a), kGold}, {"bowler", Rgba::hex(0x2a2624), Rgba::hex(0x5a3a2a)},
                                       {"straw", Rgba::hex(0xe0c478), Rgba::hex(0xa8322a)}}}, hat},
        {Thing::Pipe, {"pipe", 100, 50, {{"briar", Rgba::hex(0x7a4220), Rgba::hex(0x2a201a)}, {"clay", Rgba::hex(0xece4d4), Rgba::hex(0xd8d0c0)}}}, pipe},
        {Thing::Die, {"die", 100, 100, {{"ivory", Rgba::hex(0xf4ecd8), kInk}, {"red", Rgba::hex(0xb8282a), Rgba::hex(0xfaf4e8)}}}, die},
        {Thing::PlayingCard, {"card", 72, 100, {{"hearts", Rgba::hex(0xfbf8f0), Rgba::hex(0xc0202a)}, {"spades", Rgba::hex(0xfbf8f0), Rgba::hex(0x1a1a20)}}}, playingCard},
        {Thing::Envelope, {"envelope", 100, 66, {{"cream", Rgba::hex(0xf0e6cc), palette::waxRed}, {"blue", Rgba::hex(0xb8c8d8), palette::waxRed}}}, envelope},
        {Thing::Spoon, {"spoon", 100, 30, {{"silver", kSilver, kSilver}, {"wood", Rgba::hex(0xb88a58), kWood}}}, spoon},
        {Thing::Thimble, {"thimble", 80, 90, {{"brass", kBrass, kBrass}, {"silver", kSilver, kSilver}}}, thimble},
        {Thing::Starfish, {"starfish", 100, 100, {{"orange", Rgba::hex(0xe8783a), Rgba::hex(0xf8c890)}, {"red", Rgba::hex(0xc03a30), Rgba::hex(0xf0a890)},
                                                  {"sand", Rgba::hex(0xd8b07a), Rgba::hex(0x8a6a40)}}}, starfish},
        {Thing::Pear, {"pear", 72, 100, {{"green", Rgba::hex(0x9ab83a), Rgba::hex(0xc85a2a)}, {"yellow", Rgba::hex(0xe0c040), Rgba::hex(0xc86a2a)}}}, pear},
        {Thing::Mushroom, {"mushroom", 90, 100, {{"red", Rgba::hex(0xc8282a), Rgba::hex(0xfaf4ea)}, {"brown", Rgba::hex(0x8a5a30), Rgba::hex(0xd8c0a0)}}}, mushroom},
        {Thing::Leaf, {"leaf", 100, 70, {{"green", Rgba::hex(0x4a8a3a), Rgba::hex(0x2a5a1a)}, {"orange", Rgba::hex(0xe0842a), Rgba::hex(0x8a3a10)},
                                         {"red", Rgba::hex(0xb8302a), Rgba::hex(0x6a1410)}}}, leaf},
        {Thing::Gear, {"gear", 100, 100, {{"brass", kBrass, kBrass}, {"steel", kSteel, kSteel}, {"copper", kCopper, kCopper}}}, gear_},
        {Thing::Hourglass, {"hourglass", 64, 100, {{"wood", Rgba::hex(0x7a4a28), Rgba::hex(0xe0c080)}, {"brass", kBrass, Rgba::hex(0xd8d0c0)}}}, hourglass},
        {Thing::Crab, {"crab", 100, 70, {{"red", Rgba::hex(0xc8402a), kInk}, {"brown", Rgba::hex(0x9a5a3a), kInk}}}, crab},
        {Thing::FishHook, {"fishhook", 56, 100, {{"steel", kSteel, Rgba::hex(0x6a5a40)}, {"brass", kBrass, Rgba::hex(0x6a5a40)}}}, fishHook},
        {Thing::Horseshoe, {"horseshoe", 90, 100, {{"iron", Rgba::hex(0x6a6a6e), kIron}, {"gold", kGold, kGold}}}, horseshoe},
        {Thing::BosunsCall, {"bosunscall", 100, 50, {{"brass", kBrass, kBrass}, {"silver", kSilver, kSilver}}}, bosunsCall},
        {Thing::Apple, {"apple", 90, 100, {{"red", Rgba::hex(0xc02a24), Rgba::hex(0xe8c040)}, {"green", Rgba::hex(0x7ab83a), Rgba::hex(0xd8d040)}}}, apple},
        {Thing::Magnifier, {"magnifier", 100, 100, {{"brass", kBrass, kBrass}, {"silver", kSilver, kSilver}}}, magnifier},
        {Thing::Bow, {"bow", 100, 70, {{"red", Rgba::hex(0xc0282a), kInk}, {"blue", Rgba::hex(0x2a5ab0), kInk}, {"green", Rgba::hex(0x2a8a4a), kInk}}}, bow},
        {Thing::Hammer, {"hammer", 100, 56, {{"iron", Rgba::hex(0x6a6a70), Rgba::hex(0xa8784a)}}}, hammer},
        {Thing::Acorn, {"acorn", 70, 100, {{"brown", Rgba::hex(0xb07a3a), Rgba::hex(0x8a6a3a)}, {"green", Rgba::hex(0x9aa84a), Rgba::hex(0x7a6a3a)}}}, acorn},
        {Thing::Button, {"button", 100, 100, {{"brass", kBrass, kBrass}, {"silver", kSilver, kSilver}}}, button},
        {Thing::Ticket, {"ticket", 100, 58, {{"buff", Rgba::hex(0xe8d8a8), Rgba::hex(0x9a3a2a)}, {"green", Rgba::hex(0xc8dcb0), Rgba::hex(0x2a5a3a)}}}, ticket},
        {Thing::CapBadge, {"capbadge", 90, 100, {{"brass", kBrass, Rgba::hex(0x2a4a7a)}}}, capBadge},
        {Thing::Glove, {"glove", 70, 100, {{"leather", Rgba::hex(0x8a5a34), Rgba::hex(0x5a3a20)}, {"black", Rgba::hex(0x34302c), Rgba::hex(0x54504a)}}}, glove},
        {Thing::TobaccoTin, {"tobaccotin", 100, 62, {{"red", Rgba::hex(0xa8322a), Rgba::hex(0x2a3a5a)}, {"green", Rgba::hex(0x2a6a4a), Rgba::hex(0xd8a840)}}}, tobaccoTin},
        {Thing::OilCan, {"oilcan", 80, 100, {{"red", Rgba::hex(0xa8322a), kInk}, {"green", Rgba::hex(0x2e6a3a), kInk}}}, oilCan},
        {Thing::Matchbox, {"matchbox", 100, 64, {{"blue", Rgba::hex(0x3a5a9a), Rgba::hex(0xc8a060)}, {"yellow", Rgba::hex(0xd8a838), Rgba::hex(0x6a3a20)}}}, matchbox},
        {Thing::Knife, {"knife", 100, 30, {{"bone", Rgba::hex(0xe8dcc0), kInk}, {"wood", Rgba::hex(0x8a5a34), kInk}}}, knife},
        {Thing::Jug, {"jug", 84, 100, {{"enamel", Rgba::hex(0xf0f0ea), Rgba::hex(0x2a4a8a)}}}, jug},
        {Thing::Posy, {"posy", 70, 100, {{"pink", Rgba::hex(0xe87a9a), palette::waxRed}, {"blue", Rgba::hex(0x6a8ad8), Rgba::hex(0xd8b040)}}}, posy},
        {Thing::Rag, {"rag", 100, 70, {{"check", Rgba::hex(0xd8ccb0), Rgba::hex(0xa83a2a)}}}, rag},
        {Thing::Duster, {"duster", 40, 100, {{"grey", Rgba::hex(0xb8b0a8), kInk}, {"brown", Rgba::hex(0xa0704a), kInk}}}, duster},
        {Thing::Padlock, {"padlock", 70, 100, {{"iron", Rgba::hex(0x5a5e66), kIron}, {"brass", kBrass, kBrass}}}, padlock},
        {Thing::Cobweb, {"cobweb", 100, 100, {{"grey", Rgba::hex(0xf0f0f0), Rgba::hex(0xd8d4cc)}}}, cobweb},
        {Thing::LensShard, {"lensshard", 100, 100, {{"glass", Rgba::hex(0x5ea8d6), kInk}}}, lensShard},
        {Thing::JournalPage, {"journalpage", 96, 100, {{"page", palette::parchment, palette::ink}}}, journalPage},
        {Thing::GullToken, {"gulltoken", 100, 100, {{"brass", kBrass, kBrass}}}, gullToken},
    };
    return table;
}

const Entry& entryOf(Thing thing)
{
    // A linear search in table order; if two rows named the same Thing, the first would win.
    for (const Entry& entry : entries()) {
        if (entry.thing == thing)
            return entry;
    }
    // A Thing with no row here fails at its first lookup, so every value passed to thingKind,
    // paintThing or thingPicture must appear in the table.
    throw std::runtime_error("a thing without a painter");
}

} // namespace

const ThingKind& thingKind(Thing thing)
{
    return entryOf(thing).kind;
}

const Colouring& colouringOf(Thing thing, const char* colouring)
{
    // Matching is an exact std::string comparison of names, and the first match wins. A miss
    // throws with both the kind's name and the name asked for. The returned reference points into
    // the static table.
    const ThingKind& kind = thingKind(thing);
    for (const Colouring& c : kind.colourings) {
        if (std::string(c.name) == colouring)
            return c;
    }
    throw std::runtime_error(std::string(kind.name) + " has no colouring \"" + colouring + "\"");
}

void paintThing(cairo_t* cr, Thing thing, const Colouring& colouring, const Rect& box)
{
    const Entry& entry = entryOf(thing);
    // Fits the kind's box into box with one uniform scale, the smaller of the two ratios, and
    // centres it. A 100×44 key in a 200×200 box gets min(2, 4.55) = 2, so it is 200×88 and moved
    // 56 down. The save and restore confine the move and scale to the painter.
    const double scale = std::min(box.w / entry.kind.width, box.h / entry.kind.height);
    cairo_save(cr);
    cairo_translate(cr, box.centreX() - entry.kind.width * scale / 2, box.centreY() - entry.kind.height * scale / 2);
    cairo_scale(cr, scale, scale);
    entry.paint(cr, colouring);
    cairo_restore(cr);
}

// ---- Finished pictures -------------------------------------------------------------------------

int ThingPicture::width() const
{
    // Both sizes are read from the image surface, so they are only meaningful once image holds
    // one.
    return cairo_image_surface_get_width(image.get());
}

int ThingPicture::height() const
{
    return cairo_image_surface_get_height(image.get());
}

ThingPicture thingPicture(Thing thing, const Colouring& colouring, double size)
{
    const ThingKind& kind = thingKind(thing);
    // The scale sets the longer side to size: a 60×100 lantern at size 100 gets scale 1, w 60 and
    // h 100.
    const double scale = size / std::max(kind.width, kind.height);
    const double w = kind.width * scale, h = kind.height * scale;
    // The shadow falls down and to the right; the margins leave it room to fade out.
    const double dx = std::max(1.0, size * 0.03), dy = std::max(1.5, size * 0.05), blurRadius = std::max(1.5, size * 0.06);
    // Offset and blur grow with size but have floors for small pictures; size 100 gives dx 3, dy 5
    // and blur 6.
    const double margin = 2;
    // The left and top margins are 2. The right and bottom add the offset and the blur, giving 11
    // and 13, so the lantern's canvas is 73×115.
    const double right = margin + dx + blurRadius, bottom = margin + dy + blurRadius;
    const int width = int(std::ceil(w + margin + right)), height = int(std::ceil(h + margin + bottom));
    Canvas canvas(width, height);
    // This box is exactly w×h, in the kind's proportions, so paintThing's own scale comes out
    // equal to scale with no centring offset.
    paintThing(canvas.cr(), thing, colouring, {margin, margin, w, h});
    castShadow(canvas, dx, dy, blurRadius, 0.5);
    // The blur leaves a faint haze far round the thing; it would take clicks that look like misses.
    clearFaint(canvas.surface(), 14);
    // The canvas is checked before its surface is taken, and a failure is reported under the
    // kind's name.
    if (const std::string failure = canvas.failure(); !failure.empty())
        throw std::runtime_error(std::string(kind.name) + ": " + failure);
    ThingPicture picture;
    // The foot is the bottom centre of the thing's box in picture pixels, (32, 102) for the
    // lantern, and ignores the shadow's extra margin.
    picture.footX = margin + w / 2;
    picture.footY = margin + h;
    // The picture takes its own reference to the surface, separate from the one canvas holds.
    picture.image.reset(cairo_surface_reference(canvas.surface()));
    return picture;
}

} // namespace kel::art
