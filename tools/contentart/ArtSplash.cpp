// The splash screens: the publisher's lantern, the distributor's wave and the maker's emblem.
#include "ArtPictures.h"

#include "ArtPalette.h"

#include <cmath>

namespace kel::art {

namespace {

// The one dark colour of the lantern's ironwork: ironPiece fills with it, and lanternGlass and
// lantern stroke the frame bars and the hanging ring in it.
const Rgba kIron = Rgba::hex(0x2b241e);

// Gives all three logo titles one look. Only the gradient stops and the outline colour vary; the
// 2-pixel outline and the 65% black shadow stay the same. That shadow is offset 2 right and 4 down
// with a blur of 8.
TextLook logoLook(const std::vector<Stop>& fill, const Rgba& outline)
{
    TextLook look;
    look.fill = fill;
    look.outline = outline;
    look.outlineWidth = 2;
    look.shadow = Rgba{0, 0, 0, 0.65};
    look.shadowDx = 2;
    look.shadowDy = 4;
    look.shadowBlur = 8;
    return look;
}

// ---- Lantern Lane ------------------------------------------------------------------------------

void ironPiece(cairo_t* cr, const std::vector<double>& xy, const Rect& box)
{
    // The gradient is laid over box rather than over the piece's own bounds. lantern passes its
    // whole body box for every piece, so the cap, canopy and base shade as one lit body instead of
    // each getting its own highlight.
    polygon(cr, xy);
    fill(cr, litGradient(box, kIron, 0.35));
}

void lanternGlass(cairo_t* cr, double cx, double top, double flameY)
{
    // The glass is a trapezoid 54 wide at top+50, narrowing to 46 at top+128. Its radial gradient
    // is centred on the flame with radius 62. The farthest corner is only about 50 away (27
    // across, 42 up), so the outer stop is never reached and the panes stay warm to their edges.
    polygon(cr, {cx - 27, top + 50, cx + 27, top + 50, cx + 23, top + 128, cx - 23, top + 128});
    fill(cr, radialGradient(cx, flameY, 62, {{0, palette::cream}, {0.25, palette::amberLight}, {0.6, palette::amber},
                                             {1, Rgba::hex(0xb8601c)}}));
    // The flame, and the glare it throws on the panes.
    cairo_move_to(cr, cx, flameY - 28);
    // Three curves make a teardrop with its tip 28 above flameY and its round base 14 below it.
    // The third curve ends exactly where the move began, so the outline closes without a seam.
    cairo_curve_to(cr, cx + 4, flameY - 14, cx + 11, flameY - 2, cx + 8, flameY + 8);
    cairo_curve_to(cr, cx + 5, flameY + 14, cx - 5, flameY + 14, cx - 8, flameY + 8);
    cairo_curve_to(cr, cx - 11, flameY - 2, cx - 4, flameY - 14, cx, flameY - 28);
    // The vertical gradient spans the flame's own 42-unit height: orange at the tip, cream in the
    // middle and white at the base.
    fill(cr, linearGradient(0, flameY - 28, 0, flameY + 14, {{0, Rgba::hex(0xffb04a)}, {0.5, palette::cream}, {1, Rgba{1, 1, 1, 1}}}));
    // Painted after the flame so the halo lies over it and softens its edge.
    glow(cr, cx, flameY, 30, 40, Rgba{1, 1, 0.9, 0.55});
    // A 7-wide strip on the left pane is the reflection. Its gradient runs across the strip's own
    // width, from 35% white to clear.
    cairo_rectangle(cr, cx - 21, top + 56, 7, 64);
    fill(cr, linearGradient(cx - 21, 0, cx - 14, 0, {{0, Rgba{1, 1, 1, 0.35}}, {1, Rgba{1, 1, 1, 0}}}));
    // Frame bars over the glass.
    cairo_set_line_width(cr, 3);
    // Each side bar starts at half-width 25 and moves 2 inward by the bottom, following the
    // glass's taper from 27 to 23. Both bars go into one path and take a single stroke.
    for (const double x : {cx - 25.0, cx + 25.0}) {
        cairo_move_to(cr, x, top + 50);
        cairo_line_to(cr, x + (x < cx ? 2 : -2), top + 128);
    }
    setColour(cr, kIron);
    cairo_stroke(cr);
    // The thinner crossbar at top+89 runs across the flame, which spans flameY-28 to flameY+14. It
    // is drawn at 75% alpha so the flame still shows through.
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, cx - 26, top + 89);
    cairo_line_to(cr, cx + 26, top + 89);
    setColour(cr, kIron.withAlpha(0.75));
    cairo_stroke(cr);
}

// A hanging lantern, `top` at its ring, about 150 pixels tall.
void lantern(cairo_t* cr, double cx, double top)
{
    // flameY lies inside the glass, which spans top+50 to top+128, a little below the glass's
    // middle at top+89.
    const double flameY = top + 92;
    // Both glows are painted before any part of the lantern, so the body covers their centres and
    // only the halo shows around it.
    glow(cr, cx, flameY, 150, 130, palette::amber.withAlpha(0.55));
    glow(cr, cx, flameY, 70, 70, palette::amberLight.withAlpha(0.5));

    // body is never drawn. It is the gradient box that every ironPiece call shares.
    const Rect body{cx - 32, top, 64, 150};
    // The shadow comes from a plain 60×122 rectangle that roughly matches the lantern, not from
    // its separate pieces.
    softShadow(cr, [&](cairo_t* c) { cairo_rectangle(c, cx - 30, top + 24, 60, 122); }, 3, 5, 8, Rgba{0, 0, 0, 0.45});
    // cairo_new_sub_path keeps the arc from joining any current point. In cairo's downward y, the
    // arc from π to 2π passes over the top of its centre, so the ring is an open half-circle
    // peaking at top+4.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, top + 16, 12, M_PI, 2 * M_PI);
    cairo_set_line_width(cr, 4);
    setColour(cr, kIron);
    cairo_stroke(cr);
    // Pieces are stacked top to bottom, each overpainting the one before. The brass band at top+41
    // covers the canopy's foot at top+42 and meets the glass at top+50. The lower band, from
    // top+127, covers the glass's foot at top+128.
    ironPiece(cr, {cx - 7, top + 14, cx + 7, top + 14, cx + 7, top + 24, cx - 7, top + 24}, body);
    ironPiece(cr, {cx - 17, top + 24, cx + 17, top + 24, cx + 30, top + 42, cx - 30, top + 42}, body);
    brassPiece(cr, [&](cairo_t* c) { roundedRect(c, {cx - 32, top + 41, 64, 9}, 2); }, {cx - 32, top + 41, 64, 9});
    lanternGlass(cr, cx, top, flameY);
    brassPiece(cr, [&](cairo_t* c) { roundedRect(c, {cx - 30, top + 127, 60, 9}, 2); }, {cx - 30, top + 127, 60, 9});
    ironPiece(cr, {cx - 24, top + 136, cx + 24, top + 136, cx + 18, top + 146, cx - 18, top + 146}, body);
}

// ---- Tidewater ---------------------------------------------------------------------------------

// A wave that rises from the left, curls its crest over to the right and breaks.
void wavePath(cairo_t* cr, double dx, double dy, double s)
{
    // p maps the wave's own coordinates to the canvas: x runs from -100 to 100 and y from about
    // -80 to 100. Points are scaled by s about the origin, then moved to (dx, dy). With s =
    // radius/100, the wave is exactly as wide as the disc.
    const auto p = [&](double x, double y) { return std::pair{dx + x * s, dy + y * s}; };
    const auto move = [&](double x, double y) { const auto [px, py] = p(x, y); cairo_move_to(cr, px, py); };
    const auto curve = [&](double x1, double y1, double x2, double y2, double x3, double y3) {
        const auto [ax, ay] = p(x1, y1);
        const auto [bx, by] = p(x2, y2);
        const auto [cx, cy] = p(x3, y3);
        cairo_curve_to(cr, ax, ay, bx, by, cx, cy);
    };
    const auto line = [&](double x, double y) { const auto [px, py] = p(x, y); cairo_line_to(cr, px, py); };
    // The outline rises from (-100, 28) to the crest at (0, -58) and runs over to (72, -40). It
    // curls back under itself through (44, -24) and (52, -38), drops down the front face to (38,
    // -4) and flattens out to (100, 30). The two lines down to y = 100 close it into solid water.
    move(-100, 28);
    curve(-60, 22, -30, -30, 0, -58);
    curve(25, -80, 68, -72, 72, -40);
    curve(74, -22, 56, -12, 44, -24);
    curve(36, -32, 44, -44, 52, -38);
    curve(40, -40, 30, -20, 38, -4);
    curve(48, 18, 75, 30, 100, 30);
    line(100, 100);
    line(-100, 100);
    cairo_close_path(cr);
}

void waveEmblem(cairo_t* cr, double cx, double cy, double radius)
{
    // disc supplies the outline for the shadow, the fill and the clip alike.
    const auto disc = [&](cairo_t* c) { ellipse(c, cx, cy, radius, radius); };
    softShadow(cr, disc, 3, 6, 10, Rgba{0, 0, 0, 0.5});
    disc(cr);
    fill(cr, linearGradient(0, cy - radius, 0, cy + radius, {{0, Rgba::hex(0xf4e4c4)}, {0.5, Rgba::hex(0xd8e6ee)}, {1, palette::seaLight}}));
    // Everything up to the restore is clipped to the disc. That trims the bands, whose paths reach
    // 100 units below the centre, and the spray to the circle. The restore drops the clip before
    // the rim is drawn.
    cairo_save(cr);
    disc(cr);
    cairo_clip(cr);
    glow(cr, cx - radius * 0.35, cy - radius * 0.45, radius * 0.4, radius * 0.4, Rgba{1, 0.95, 0.8, 0.8});
    // Three bands of the same wave, each a little lower and darker, read as depth.
    const Rgba bands[] = {palette::seaLight, palette::sea, palette::seaDeep};
    for (int i = 0; i < 3; ++i) {
        // Band i is scaled by 1 + 0.05i and moved 4i left and 8 + 16i down. With radius 100, band
        // 2 has s = 1.1 and sits at (cx - 8, cy + 40). Each band is painted over the one before,
        // with a gradient from cy - 0.6r to cy + r.
        const double s = radius / 100 * (1.0 + i * 0.05);
        wavePath(cr, cx - i * 4, cy + 8 + i * 16, s);
        fill(cr, linearGradient(0, cy - radius * 0.6, 0, cy + radius, {{0, bands[i].lighter(0.25)}, {1, bands[i].darker(0.2)}}));
    }
    // Foam: a white edge along the front band and spray off the crest.
    wavePath(cr, cx, cy + 8, radius / 100);
    // The foam reuses band 0's exact offset and scale, so it retraces that band's outline. The
    // round joins keep the tight curl of the crest from spiking.
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, Rgba{1, 1, 1, 0.9});
    cairo_stroke(cr);
    // The generator is seeded with a constant, so the spray's draws start from the same seed every
    // time the emblem is painted.
    Random random(0x71de);
    for (int i = 0; i < 9; ++i) {
        // Each drop lies at an angle between -1.2 and 0.4 radians, mostly up and to the right,
        // from a point at (cx + 0.7r, cy - 0.45r) near the crest. With radius 100 a drop is 8 to
        // 22 pixels out and 1.2 to 3.2 in radius.
        const double angle = random.range(-1.2, 0.4);
        const double distance = random.range(8, 22) * radius / 100;
        const double r = random.range(1.2, 3.2) * radius / 100;
        ellipse(cr, cx + 0.7 * radius + std::cos(angle) * distance, cy - 0.45 * radius + std::sin(angle) * distance, r, r);
        fill(cr, Rgba{1, 1, 1, random.range(0.6, 0.95)});
    }
    cairo_restore(cr);
    // The 6-wide stroke centred on radius - 3 covers the band from radius - 6 to radius. The bevel
    // below shades that same annulus.
    ellipse(cr, cx, cy, radius - 3, radius - 3);
    cairo_set_line_width(cr, 6);
    cairo_set_source(cr, brassGradient({cx - radius, cy - radius, 2 * radius, 2 * radius}).get());
    cairo_stroke(cr);
    // The bevel path is two circles, with the even-odd rule set inside the lambda, so only the
    // 6-wide ring between them is shaded.
    bevel(cr, [&](cairo_t* c) {
        ellipse(c, cx, cy, radius, radius);
        ellipse(c, cx, cy, radius - 6, radius - 6);
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
    }, {cx - radius, cy - radius, 2 * radius, 2 * radius}, 1.5, 0.5);
}

// ---- Kelworks ----------------------------------------------------------------------------------

void gearPath(cairo_t* cr, double cx, double cy, double outer, double root, int teeth)
{
    gearTeeth(cr, cx, cy, outer, root, teeth);
    // The hub and the lightening holes, cut out by the even-odd rule.
    ellipse(cr, cx, cy, root * 0.36, root * 0.36);
    // The hub and six holes are added as separate circles after the teeth. They cut out only
    // because the caller set the even-odd rule first, as gear's shape lambda does. The holes sit
    // 60° apart starting at 30°, at 0.66 of root, with radius 0.14 of root.
    for (int k = 0; k < 6; ++k) {
        const double a = k * M_PI / 3 + M_PI / 6;
        ellipse(cr, cx + root * 0.66 * std::cos(a), cy + root * 0.66 * std::sin(a), root * 0.14, root * 0.14);
    }
}

void gear(cairo_t* cr, double cx, double cy, double outer)
{
    const Rect box{cx - outer, cy - outer, 2 * outer, 2 * outer};
    // root is 0.84 of outer, with 14 teeth. The save and restore around the drawing keep the
    // even-odd rule that shape sets from staying on the context afterwards.
    const auto shape = [&](cairo_t* c) {
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        gearPath(c, cx, cy, outer, outer * 0.84, 14);
    };
    cairo_save(cr);
    softShadow(cr, shape, 4, 8, 12, Rgba{0, 0, 0, 0.7});
    shape(cr);
    fill(cr, brassGradient(box));
    bevel(cr, shape, box, 3, 0.55);
    // This thin circle at 0.55 of outer passes almost exactly through the six hole centres, which
    // lie at 0.66 × 0.84 ≈ 0.554 of outer.
    ellipse(cr, cx, cy, outer * 0.55, outer * 0.55);
    cairo_set_line_width(cr, 2);
    setColour(cr, palette::brassDark.withAlpha(0.55));
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A quill along the x axis in local coordinates, nib at the left, the feather's tip at the right.
void quillVane(cairo_t* cr)
{
    // The vane runs from -70 at the nib end to about 176 at the tip, with the shaft's axis on y =
    // 0. Callers place it with the transform.
    cairo_move_to(cr, -70, 0);
    cairo_curve_to(cr, -20, -34, 90, -46, 172, -6);
    cairo_curve_to(cr, 176, -3, 176, 1, 170, 2);
    cairo_curve_to(cr, 100, 24, 0, 26, -70, 0);
    cairo_close_path(cr);
}

void quill(cairo_t* cr)
{
    // quillVane itself is passed as the shape function, so the shadow and the fill trace the same
    // outline.
    softShadow(cr, quillVane, 6, 10, 10, Rgba{0, 0, 0, 0.6});
    quillVane(cr);
    fill(cr, linearGradient(0, -40, 0, 24, {{0, Rgba::hex(0xfffaf0)}, {0.55, palette::cream}, {1, Rgba::hex(0xc9b48f)}}));
    // Barbs, swept back from the shaft.
    cairo_save(cr);
    // A barb pair starts every 5 units from -60 to 170, 47 pairs in all. Each pair is one line up
    // and back to y = -40 and one down and back to y = 26. The clip trims them to the vane, and a
    // single stroke draws all of them.
    quillVane(cr);
    cairo_clip(cr);
    cairo_set_line_width(cr, 0.8);
    for (double x = -60; x < 175; x += 5) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + 22, -40);
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + 16, 26);
    }
    setColour(cr, Rgba::hex(0x8a6a4f, 0.3));
    cairo_stroke(cr);
    cairo_restore(cr);
    // The shaft, thinning to the tip, and the metal nib.
    polygon(cr, {-150, -2.2, 168, -0.5, 168, 0.5, -150, 2.2});
    // The shaft just built runs from -150, beyond the vane's nib end at -70, to 168 just short of
    // the tip. It tapers from 4.4 to 1 unit thick.
    fill(cr, linearGradient(0, -2, 0, 2, {{0, Rgba::hex(0xfff8e8)}, {1, Rgba::hex(0xa08560)}}));
    // nib is only brassPiece's gradient box; the nib polygon's point at -186 lies just outside it.
    // The dark line from -184 to -163 is the nib's slit.
    const Rect nib{-185, -6, 40, 12};
    brassPiece(cr, [](cairo_t* c) { polygon(c, {-186, 0, -160, -5.5, -146, -5.5, -146, 5.5, -160, 5.5}); }, nib);
    cairo_move_to(cr, -184, 0);
    cairo_line_to(cr, -163, 0);
    cairo_set_line_width(cr, 1);
    setColour(cr, palette::brassDark.darker(0.4));
    cairo_stroke(cr);
}

} // namespace

void paintLanternLaneLogo(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    // The logo is centred on x = 280. The lantern runs from y = 14 to about 164, the title sits at
    // y = 250 and the rule at 292.
    lantern(cr, 280, 14);
    const Font font = fitted(cr, {kSerif, 60}, "Lantern Lane", 420, 54);
    drawText(cr, font, "Lantern Lane", 280, 250,
             logoLook({{0, palette::amberLight.lighter(0.4)}, {0.5, palette::amberLight}, {1, palette::amber.darker(0.1)}},
                      Rgba::hex(0x2a1a0c)));
    brassRule(cr, 280, 292, 150);
}

void paintTidewaterLogo(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    // The emblem at (280, 118) with radius 100 covers y 18 to 218, leaving clear space above the
    // title at y = 270.
    waveEmblem(cr, 280, 118, 100);
    const Font font = fitted(cr, {kSans, 60}, "Tidewater", 380, 52);
    drawText(cr, font, "Tidewater", 280, 270,
             logoLook({{0, Rgba{1, 1, 1, 1}}, {0.55, Rgba::hex(0xd8ecf7)}, {1, palette::seaLight.lighter(0.2)}}, palette::seaDeep.darker(0.3)));
}

void paintKelworksSplash(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const Rect all = canvas.bounds();
    cairo_rectangle(cr, 0, 0, all.w, all.h);
    // The background radial gradient is centred a little below the gear, at (512, 330), and
    // darkens outward over 700 pixels. Mottle and a faint amber glow behind the gear are laid over
    // it.
    fill(cr, radialGradient(512, 330, 700, {{0, Rgba::hex(0x3b2a1c)}, {0.45, Rgba::hex(0x1b130c)}, {1, Rgba::hex(0x060403)}}));
    mottle(cr, all, 0x6e1c, 140, 0.05);
    glow(cr, 512, 310, 320, 260, palette::amber.withAlpha(0.16));

    // The gear goes down first; the quill is then drawn across it about the same centre.
    gear(cr, 512, 300, 150);
    cairo_save(cr);
    // The quill's local origin is moved to the gear's centre. The turn of -π/4 points the nib
    // down-left and the tip up-right, and the scale of 1.15 makes it about 214 long on the nib
    // side. The restore drops all three before the title.
    cairo_translate(cr, 512, 300);
    cairo_rotate(cr, -M_PI / 4);
    cairo_scale(cr, 1.15, 1.15);
    quill(cr);
    cairo_restore(cr);

    const Font font = fitted(cr, {kSerif, 60}, "Kelworks Games", 560, 62);
    drawText(cr, font, "Kelworks Games", 512, 548,
             logoLook({{0, palette::gold}, {0.55, palette::brassLight}, {1, palette::goldDeep}}, Rgba::hex(0x1a0f06)));
    brassRule(cr, 512, 604, 220);
}

} // namespace kel::art
