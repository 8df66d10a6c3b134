// The main menu: the lighthouse at dusk, its title and animated sheets (the title's glint, the
// lamp's halo, a gull, glitter on the water), the menu planks and the pictures of the player area.
//
// Sections: background | title and sheets | planks and small pieces | portraits | seal, ribbon, note
#include "ArtPictures.h"

#include "ArtPalette.h"

#include <cmath>

namespace kel::art {

namespace {

// ---- Background --------------------------------------------------------------------------------

constexpr double kHorizon = 520;
// The sun's x position. The sky's two horizon glows and the sea's warm glint streaks are all
// placed around it.
constexpr double kSunX = 330;
// The lamp's centre. The beams fan out from it, and the lantern's glass gradient, glows and dome
// top are placed on it, so changing it moves them together.
constexpr double kLampX = 800, kLampY = 190;

// Fills the 1024 px wide sky down to kHorizon. Stars, two vapour bands, the sun's glows and a far
// island are then laid over the gradient, in that order.
void duskSky(cairo_t* cr)
{
    cairo_rectangle(cr, 0, 0, 1024, kHorizon);
    fill(cr, linearGradient(0, 0, 0, kHorizon, {{0, Rgba::hex(0x221b44)}, {0.3, Rgba::hex(0x472e63)}, {0.55, Rgba::hex(0x8a4a6c)},
                                                {0.8, Rgba::hex(0xd9705a)}, {1, Rgba::hex(0xf6b368)}}));
    // The constant seed puts the 40 stars in the same places each time. Their alpha is scaled by 1
    // - y/160, so a star at y = 0 keeps its full random alpha and one at y = 150 keeps only 1/16
    // of it.
    Random random(0xd05c);
    for (int i = 0; i < 40; ++i) {
        const double y = random.range(0, 150);
        ellipse(cr, random.range(0, 1024), y, 0.9, 0.9);
        fill(cr, Rgba{1, 0.95, 0.9, random.range(0.2, 0.6) * (1 - y / 160)});
    }
    vapour(cr, {0, 150, 1024, 110}, 0xc1d1, Rgba::hex(0xf2a08a), 0.35, false);
    vapour(cr, {0, 300, 1024, 90}, 0xc1d2, Rgba::hex(0xffc18a), 0.4, false);
    // A wide, faint glow is painted first, then a small, brighter one over it; the bright core
    // sits 5 px higher, right on the horizon.
    glow(cr, kSunX, kHorizon + 5, 460, 230, palette::amber.withAlpha(0.55));
    glow(cr, kSunX, kHorizon, 140, 50, palette::amberLight.withAlpha(0.7));
    // A low island far out on the left, in the haze of the horizon.
    cairo_move_to(cr, 40, kHorizon);
    cairo_curve_to(cr, 80, kHorizon - 14, 150, kHorizon - 16, 200, kHorizon - 8);
    cairo_curve_to(cr, 230, kHorizon - 5, 250, kHorizon - 3, 270, kHorizon);
    cairo_close_path(cr);
    fill(cr, Rgba::hex(0x7a4a62, 0.8));
}

void duskSea(cairo_t* cr)
{
    // The water runs from the horizon to the bottom of the 768 px tall picture.
    const Rect water{0, kHorizon, 1024, 768 - kHorizon};
    cairo_rectangle(cr, water.x, water.y, water.w, water.h);
    fill(cr, linearGradient(0, water.y, 0, water.bottom(), {{0, Rgba::hex(0xd08a6e)}, {0.12, Rgba::hex(0x7d4f70)},
                                                          {0.5, Rgba::hex(0x34406a)}, {1, Rgba::hex(0x141f3d)}}));
    glow(cr, kSunX, kHorizon + 70, 110, 160, palette::amber.withAlpha(0.35));
    Random random(0x5e4d);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 900; ++i) {
        // Raising a uniform value to the power 1.4 pulls most strokes toward the horizon, where
        // they are also thinner and shorter (width 0.8 + 2·depth, length 4 plus up to 60·depth).
        const double depth = std::pow(random.uniform(), 1.4);
        const double y = kHorizon + 3 + depth * water.h;
        const double x = random.range(-40, 1024);
        // nearSun is a Gaussian falloff from the sun's column, and its width grows from 60 px at
        // the horizon to 220 px at the bottom. At depth 0, a stroke 60 px from kSunX gets exp(-1)
        // ≈ 0.37.
        const double nearSun = std::exp(-std::pow((x - kSunX) / (60 + depth * 160), 2));
        const double length = 4 + depth * random.range(15, 60);
        cairo_set_line_width(cr, 0.8 + depth * 2);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + length, y);
        // A stroke directly under the sun is warm with chance 0.8; one far from it only 0.2. Warm
        // strokes also turn pinker and fainter as nearSun falls.
        if (random.uniform() < 0.2 + 0.6 * nearSun)
            setColour(cr, palette::amberLight.mixed(Rgba::hex(0xf0a0a0), 1 - nearSun).withAlpha(random.range(0.15, 0.6) * (0.25 + nearSun)));
        else
            setColour(cr, Rgba::hex(0x1a1636, random.range(0.15, 0.4)));
        cairo_stroke(cr);
    }
}

// The headland's skyline from the sea on the left to the picture's edge; the lighthouse stands on
// its flat top. Its foot meets the sea at kCliffFoot, so the water runs the whole width in front.
constexpr double kCliffFoot = 568;
// Flat (x, y) pairs from the seaward foot at (628, kCliffFoot) to the right edge. Even indices are
// x and odd indices are y.
const std::vector<double> kSkyline = {628, kCliffFoot, 646, 552, 668, 534, 690, 512, 712, 492, 736, 480,
                                      760, 476, 880, 471, 960, 479, 1024, 473};
// kSkyline[8] is the x of the point (712, 492). The value has to be even so that it indexes an x.
constexpr size_t kPlateau = 8; // index in kSkyline where the grassy top begins

// Traces the pairs from index first up to, but not including, index last. Both must be even, and
// first + 1 must be in range.
void skyline(cairo_t* cr, size_t first, size_t last)
{
    cairo_move_to(cr, kSkyline[first], kSkyline[first + 1]);
    for (size_t i = first + 2; i < last; i += 2)
        cairo_line_to(cr, kSkyline[i], kSkyline[i + 1]);
}

void cliffPath(cairo_t* cr)
{
    skyline(cr, 0, kSkyline.size());
    // After the last skyline point at x = 1024, the path drops to the foot. Closing it then runs
    // along y = kCliffFoot back to x = 628.
    cairo_line_to(cr, 1024, kCliffFoot);
    cairo_close_path(cr);
}

void cliffReflection(cairo_t* cr)
{
    cairo_save(cr);
    // Translating by 2·kCliffFoot and flipping y mirrors the cliff about the waterline, y' = 1136
    // - y, so the top at 471 lands at 665.
    cairo_translate(cr, 0, 2 * kCliffFoot);
    cairo_scale(cr, 1, -1);
    cliffPath(cr);
    cairo_restore(cr);
    // cairo stores a path in device space, so the mirrored shape survives the restore. The fill's
    // gradient is laid out in the unflipped coordinates, fading from 0.7 to 0.15 alpha over 100
    // px.
    fill(cr, linearGradient(0, kCliffFoot, 0, kCliffFoot + 100, {{0, Rgba::hex(0x1a1226, 0.7)}, {1, Rgba::hex(0x1a1226, 0.15)}}));
    glow(cr, 800, kCliffFoot + 60, 18, 70, palette::amberLight.withAlpha(0.35));
    Random random(0x4ef1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // 90 ripple strokes break up the reflection; the stroke width grows with distance below the
    // foot, reaching 2 px at 60 px down.
    for (int i = 0; i < 90; ++i) {
        const double y = kCliffFoot + random.range(3, 110);
        const double x = random.range(630, 1024);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + random.range(10, 40), y);
        cairo_set_line_width(cr, 1 + (y - kCliffFoot) / 60);
        setColour(cr, Rgba::hex(0xb07088, random.range(0.1, 0.3)));
        cairo_stroke(cr);
    }
}

void rockFacets(cairo_t* cr, const Rect& box, Random& random)
{
    // 45 rough hexagons. Their corners are 60° apart, each jittered by up to ±0.3 rad. The
    // vertical reach is scaled by 0.5 to 0.8 against 0.7 to 1.1 horizontally, so the facets come
    // out wider than tall.
    for (int i = 0; i < 45; ++i) {
        const double cx = random.range(box.x, box.right()), cy = random.range(box.y, box.bottom());
        const double r = random.range(12, 30);
        std::vector<double> corners;
        for (int k = 0; k < 6; ++k) {
            const double a = k * M_PI / 3 + random.range(-0.3, 0.3);
            corners.push_back(cx + std::cos(a) * r * random.range(0.7, 1.1));
            corners.push_back(cy + std::sin(a) * r * random.range(0.5, 0.8));
        }
        polygon(cr, corners);
        const Rgba rock = Rgba::hex(0x4a3344).mixed(Rgba::hex(0x241a26), random.uniform()).withAlpha(0.55);
        fill(cr, litGradient({cx - r, cy - r, 2 * r, 2 * r}, rock, 0.25));
    }
}

void cliff(cairo_t* cr)
{
    // The cliff's bounding box, from the seaward foot at x = 628 to the right edge and from y =
    // 470 down to the foot.
    const Rect box{628, 470, 396, kCliffFoot - 470};
    // The reflection is painted first, so the cliff painted next covers any of it that reaches
    // above the foot.
    cliffReflection(cr);
    cliffPath(cr);
    fill(cr, linearGradient(628, 470, 760, kCliffFoot, {{0, Rgba::hex(0x4c3340)}, {0.5, Rgba::hex(0x2e2230)}, {1, Rgba::hex(0x1c1420)}}));
    // Broken rock: overlapping facets, each lit from the upper left, then fine grit.
    Random random(0xc120);
    // Clipping to the cliff keeps facets and grit inside its outline; the restore below removes
    // the clip before the rim and grass are stroked.
    cairo_save(cr);
    cliffPath(cr);
    cairo_clip(cr);
    // The same random stream is used later for the surf. Changing the number of facets, or the
    // draws they make, shifts every surf mark.
    rockFacets(cr, box, random);
    mottle(cr, box, 0xc11f, 24, 0.08);
    cairo_restore(cr);
    // The sunlit rim of the seaward face and the grass on top.
    skyline(cr, 0, kPlateau + 2);
    cairo_set_line_width(cr, 4);
    setColour(cr, Rgba::hex(0xe8966a, 0.45));
    cairo_stroke(cr);
    skyline(cr, kPlateau - 2, kSkyline.size());
    cairo_set_line_width(cr, 8);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source(cr, linearGradient(700, 0, 1024, 0, {{0, Rgba::hex(0x8a8f4a)}, {0.3, palette::ivy}, {1, palette::ivy.darker(0.5)}}).get());
    cairo_stroke(cr);
    // Surf where the sea meets the foot of the cliff.
    for (int i = 0; i < 50; ++i) {
        // The surf marks straddle the foot line, from 3 px above it to 2 px below.
        ellipse(cr, random.range(630, 1024), kCliffFoot + random.range(-3, 2), random.range(4, 14), random.range(1, 2.2));
        fill(cr, Rgba{1, 0.92, 0.88, random.range(0.2, 0.55)});
    }
}

// Two wedges fanning out from the lamp: a wider one reaching left to x = 220 and a narrower,
// fainter one reaching the right edge. They are painted before the cliff and tower, which then
// cover them.
void beams(cairo_t* cr)
{
    polygon(cr, {kLampX, kLampY - 6, 220, kLampY - 90, 220, kLampY + 40, kLampX, kLampY + 6});
    fill(cr, linearGradient(kLampX, 0, 220, 0, {{0, palette::amberLight.withAlpha(0.35)}, {1, palette::amberLight.withAlpha(0)}}));
    polygon(cr, {kLampX, kLampY - 5, 1024, kLampY - 40, 1024, kLampY + 30, kLampX, kLampY + 5});
    fill(cr, linearGradient(kLampX, 0, 1024, 0, {{0, palette::amberLight.withAlpha(0.25)}, {1, palette::amberLight.withAlpha(0.02)}}));
}

void tower(cairo_t* cr)
{
    // A trapezoid 80 px wide at its base (y = 478), narrowing to 52 px at the top (y = 232).
    const auto shape = [](cairo_t* c) { polygon(c, {760, 478, 840, 478, 826, 232, 774, 232}); };
    const Pattern lit = linearGradient(760, 0, 840, 0, {{0, Rgba::hex(0xfff0dc)}, {0.35, Rgba::hex(0xe9d3c4)}, {1, Rgba::hex(0x6f5a72)}});
    shape(cr);
    fill(cr, lit);
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    // The bands are wider than the tower, and the clip set above trims them to its tapering sides.
    for (const double y : {262.0, 342.0, 422.0}) {
        cairo_rectangle(cr, 740, y, 120, 34);
        fill(cr, linearGradient(760, 0, 840, 0, {{0, palette::brick.lighter(0.25)}, {0.4, palette::brick}, {1, palette::brick.darker(0.5)}}));
    }
    cairo_restore(cr);
    // Two dark, rounded windows on the tower's centre line.
    for (const double y : {310.0, 392.0}) {
        roundedRect(cr, {794, y, 12, 20}, 6);
        fill(cr, Rgba::hex(0x2a2030));
    }
}

void lampRoom(cairo_t* cr)
{
    // Gallery and railing.
    cairo_rectangle(cr, 760, 224, 80, 8);
    // The gallery sits on the tower's top, spanning y 224 to 232.
    fill(cr, litGradient({760, 224, 80, 8}, Rgba::hex(0x3a3040), 0.4));
    cairo_set_line_width(cr, 1.5);
    // Railing posts every 8 px from 764 to 836 (ten posts). They are stroked in one go with the
    // top rail.
    for (double x = 764; x <= 836; x += 8) {
        cairo_move_to(cr, x, 224);
        cairo_line_to(cr, x, 208);
    }
    cairo_move_to(cr, 762, 208);
    cairo_line_to(cr, 838, 208);
    setColour(cr, Rgba::hex(0x2a2030));
    cairo_stroke(cr);
    // The lantern glass with the lamp behind it, and the dome.
    glow(cr, kLampX, kLampY, 150, 130, palette::amberLight.withAlpha(0.5));
    cairo_rectangle(cr, 778, 166, 44, 42);
    // The glass gradient is centred on the lamp: near white at the middle, deepening to amber 30
    // px out.
    fill(cr, radialGradient(kLampX, kLampY, 30, {{0, Rgba{1, 1, 0.95, 1}}, {0.4, palette::amberLight}, {1, palette::amber}}));
    cairo_set_line_width(cr, 2);
    for (const double x : {779.0, 793.0, 807.0, 821.0}) {
        cairo_move_to(cr, x, 166);
        cairo_line_to(cr, x, 208);
    }
    setColour(cr, Rgba::hex(0x2a2030, 0.85));
    cairo_stroke(cr);
    cairo_rectangle(cr, 774, 206, 52, 5);
    fill(cr, Rgba::hex(0x2a2030));
    // The dome rises from the glass top at y = 168 to a peak at y = 137, with a brass finial above
    // it.
    cairo_move_to(cr, 772, 168);
    cairo_curve_to(cr, 774, 146, 790, 138, kLampX, 137);
    cairo_curve_to(cr, 810, 138, 826, 146, 828, 168);
    cairo_close_path(cr);
    fill(cr, linearGradient(772, 0, 828, 0, {{0, Rgba::hex(0xb0584a)}, {0.4, palette::brick.darker(0.2)}, {1, Rgba::hex(0x2e1820)}}));
    ellipse(cr, kLampX, 132, 4.5, 4.5);
    fill(cr, palette::brassLight);
    // A last small glow over the glass brightens it again after the dark mullions were stroked
    // across it.
    glow(cr, kLampX, kLampY, 36, 32, Rgba{1, 1, 0.9, 0.6});
}

void keepersCottage(cairo_t* cr)
{
    // The wall's bottom at y = 478 matches the tower's base.
    const Rect wall{842, 438, 96, 40};
    cairo_rectangle(cr, wall.x, wall.y, wall.w, wall.h);
    fill(cr, linearGradient(wall.x, 0, wall.right(), 0, {{0, Rgba::hex(0xf2dcc8)}, {1, Rgba::hex(0x7a6478)}}));
    polygon(cr, {836, 440, 890, 410, 944, 440});
    fill(cr, linearGradient(836, 0, 944, 0, {{0, Rgba::hex(0xa0504a)}, {1, Rgba::hex(0x3a1e28)}}));
    glow(cr, 868, 455, 26, 20, palette::amber.withAlpha(0.5));
    cairo_rectangle(cr, 861, 448, 14, 14);
    fill(cr, palette::amberLight);
    cairo_rectangle(cr, 905, 452, 14, 26);
    fill(cr, Rgba::hex(0x3a2630));
}

// ---- Title and sheets --------------------------------------------------------------------------

void glintFrame(cairo_t* cr, int frame)
{
    // The +0.5 offset keeps the strength off zero. With 8 frames it runs from sin(π/16) ≈ 0.2 at
    // frames 0 and 7 up to about 0.98 at frames 3 and 4.
    const double strength = std::sin(M_PI * (frame + 0.5) / 8);
    // The band is drawn into a group so it can be masked as a whole. Popping the group also undoes
    // the translate and rotate, because push_group saves the state.
    cairo_push_group(cr);
    cairo_translate(cr, 60, 75);
    cairo_rotate(cr, 0.35);
    cairo_rectangle(cr, -30, -100, 60, 200);
    fill(cr, linearGradient(-30, 0, 30, 0, {{0, Rgba{1, 1, 1, 0}}, {0.35, Rgba{1, 1, 1, 0.35 * strength}}, {0.5, Rgba{1, 1, 1, 0.85 * strength}},
                                           {0.65, Rgba{1, 1, 1, 0.35 * strength}}, {1, Rgba{1, 1, 1, 0}}}));
    cairo_identity_matrix(cr);
    cairo_pop_group_to_source(cr);
    // The band shows at full strength between y = 45 and y = 105, fading to nothing at y = 0 and y
    // = 150.
    const Pattern fade = linearGradient(0, 0, 0, 150, {{0, Rgba{0, 0, 0, 0}}, {0.3, Rgba{0, 0, 0, 1}}, {0.7, Rgba{0, 0, 0, 1}}, {1, Rgba{0, 0, 0, 0}}});
    cairo_mask(cr, fade.get());
    sparkle(cr, 60, 70, 16 * strength, strength);
}

void lampFrame(cairo_t* cr, int frame)
{
    // Frame 0 is the brightest (pulse 1) and frame 4 the dimmest (pulse 0); one cosine period over
    // 8 frames makes the strip loop.
    const double pulse = 0.5 + 0.5 * std::cos(2 * M_PI * frame / 8);
    glow(cr, 80, 80, 62 + 16 * pulse, 62 + 16 * pulse, palette::amber.withAlpha(0.4 + 0.3 * pulse));
    glow(cr, 80, 80, 78, 9, palette::amberLight.withAlpha(0.25 + 0.25 * pulse));
    glow(cr, 80, 80, 30 + 6 * pulse, 30 + 6 * pulse, palette::amberLight.withAlpha(0.55 + 0.35 * pulse));
    glow(cr, 80, 80, 12, 12, palette::cream.withAlpha(0.85));
}

// One wing from the shoulder through the elbow to the tip; side -1 is the left wing.
void wing(cairo_t* cr, double side, double elbowY, double tipY)
{
    // Every x is 48 + side·offset, so side -1 mirrors the wing about x = 48. A negative tipY or
    // elbowY raises the wing.
    const double sx = 48 + side * 4;
    cairo_move_to(cr, sx, 32);
    cairo_curve_to(cr, 48 + side * 12, 28 + elbowY * 0.5, 48 + side * 18, 30 + elbowY, 48 + side * 24, 31 + elbowY);
    cairo_curve_to(cr, 48 + side * 32, 30 + elbowY + (tipY - elbowY) * 0.4, 48 + side * 40, 33 + tipY - 2, 48 + side * 45, 33 + tipY);
    cairo_curve_to(cr, 48 + side * 36, 35 + tipY * 0.8, 48 + side * 28, 37 + elbowY * 0.7, 48 + side * 20, 38 + elbowY * 0.6);
    cairo_curve_to(cr, 48 + side * 12, 39, 48 + side * 6, 38, sx, 37);
    cairo_close_path(cr);
}

void gullFrame(cairo_t* cr, int frame)
{
    const double phase = 2 * M_PI * frame / 6;
    // The tip swings from 17 px up at frame 0 to 17 px down at frame 3. The elbow follows 0.5 rad
    // behind with half the swing, which bends the wing as it beats.
    const double tipY = -17 * std::cos(phase);
    const double elbowY = -8 * std::cos(phase - 0.5);
    for (const double side : {-1.0, 1.0}) {
        const auto shape = [&](cairo_t* c) { wing(c, side, elbowY, tipY); };
        shape(cr);
        fill(cr, linearGradient(0, 20, 0, 50, {{0, Rgba::hex(0xf4f1ec)}, {1, Rgba::hex(0x9a9ca3)}}));
        // Dark tips.
        cairo_save(cr);
        // The dark tip is an ellipse at the wing tip, clipped to the wing so that it never spills
        // past its outline.
        shape(cr);
        cairo_clip(cr);
        ellipse(cr, 48 + side * 44, 33 + tipY, 9, 7);
        fill(cr, Rgba::hex(0x2a2a30));
        cairo_restore(cr);
        shape(cr);
        cairo_set_line_width(cr, 0.8);
        setColour(cr, Rgba::hex(0x4a4a52, 0.7));
        cairo_stroke(cr);
    }
    // The body, head and beak are drawn after both wings, so they cover the wing roots at the
    // shoulder.
    ellipse(cr, 48, 36, 6, 5);
    fill(cr, radialGradient(46, 34, 7, {{0, Rgba{1, 1, 1, 1}}, {1, Rgba::hex(0xb8b8bc)}}));
    ellipse(cr, 48, 30, 3.6, 3.4);
    fill(cr, Rgba::hex(0xf8f6f2));
    polygon(cr, {46.5, 32, 49.5, 32, 48, 35.5});
    fill(cr, Rgba::hex(0xe8b030));
}

void wavesFrame(cairo_t* cr, int frame)
{
    // The same seed every frame puts the 150 glints in the same places, with the same phases, in
    // every frame; only their brightness changes.
    Random random(0x9a7e);
    for (int i = 0; i < 150; ++i) {
        const double x = random.range(0, 512);
        const double y = 96 * std::pow(random.uniform(), 0.8);
        const double phase = random.uniform();
        const double size = random.range(0.6, 1.2);
        // Each glint is lit for half of its 4-frame cycle and dark for the rest. The phase
        // staggers the glints, and the period matches the strip's 4 frames.
        const double wave = std::max(0.0, std::sin(2 * M_PI * (frame / 4.0 + phase)));
        // The glints fade out within 50 px of the left and right ends and 14 px of the top and
        // bottom of the 512 by 96 strip.
        const double edge = smoothstep(0, 50, x) * smoothstep(512, 462, x) * smoothstep(0, 14, y) * smoothstep(96, 82, y);
        const double alpha = wave * wave * edge;
        if (alpha <= 0.01)
            continue;
        // Glints grow lower down: rx is 3·size at y = 0 and about 14.5·size at y = 96. Raising u
        // to 0.8 also leans their positions slightly toward the bottom.
        const double rx = (3 + y * 0.12) * size, ry = (0.7 + y * 0.012) * size;
        glow(cr, x, y, rx * 2.2, ry * 2.5, palette::amberLight.withAlpha(0.35 * alpha));
        glow(cr, x, y, rx, ry, palette::cream.withAlpha(0.95 * alpha));
    }
}

// ---- Planks and small pieces -------------------------------------------------------------------

void brassCorner(cairo_t* cr, double x, double y, double sx, double sy)
{
    // An L-shaped cap bent round the plank's corner, its arms pointing away from it.
    const auto shape = [&](cairo_t* c) {
        // sx and sy of ±1 pick which way the arms run from the corner: a 26 px arm along x and a
        // 22 px arm along y, each 8 px thick.
        polygon(c, {x, y, x + sx * 26, y, x + sx * 26, y + sy * 8, x + sx * 8, y + sy * 8, x + sx * 8, y + sy * 22, x, y + sy * 22});
    };
    // Taking the min of both ends gives a box with positive width and height whatever the signs of
    // sx and sy.
    const Rect box{std::min(x, x + sx * 26), std::min(y, y + sy * 22), 26, 22};
    brassPiece(cr, shape, box);
    ellipse(cr, x + sx * 4.5, y + sy * 4.5, 2, 2);
    fill(cr, radialGradient(x + sx * 4.5 - 0.6, y + sy * 4.5 - 0.6, 2.4, {{0, palette::gold}, {1, palette::brassDark}}));
}

void menuPlank(cairo_t* cr)
{
    // The plank starts 6 px in from the left and 4 px down, leaving room for its shadow.
    const Rect plank{6, 4, 288, 44};
    const auto shape = [&](cairo_t* c) { roundedRect(c, plank, 6); };
    softShadow(cr, shape, 1, 4, 6, palette::shadow.withAlpha(0.6));
    woodPlank(cr, shape, plank, 0x91a7, palette::wood);
    bevel(cr, shape, plank, 3, 0.4);
    shape(cr);
    cairo_set_line_width(cr, 1.2);
    setColour(cr, palette::woodDark.darker(0.5));
    cairo_stroke(cr);
    // Each call passes signs that point the arms inward from that corner.
    brassCorner(cr, plank.x, plank.y, 1, 1);
    brassCorner(cr, plank.right(), plank.y, -1, 1);
    brassCorner(cr, plank.x, plank.bottom(), 1, -1);
    brassCorner(cr, plank.right(), plank.bottom(), -1, -1);
}

void padlock(cairo_t* cr)
{
    // The steel shackle, then the brass body over its ends.
    cairo_move_to(cr, 14, 28);
    // The shackle ends at y = 28 and the body starts at y = 25, so the body painted next hides the
    // shackle's ends.
    cairo_line_to(cr, 14, 18);
    cairo_arc(cr, 24, 18, 10, M_PI, 2 * M_PI);
    cairo_line_to(cr, 34, 28);
    cairo_set_line_width(cr, 5);
    cairo_set_source(cr, linearGradient(12, 8, 36, 28, {{0, Rgba::hex(0xe6e8ea)}, {0.5, Rgba::hex(0x8a9096)}, {1, Rgba::hex(0x3e4348)}}).get());
    cairo_stroke(cr);
    const Rect body{7, 25, 34, 27};
    brassPiece(cr, [&](cairo_t* c) { roundedRect(c, body, 5); }, body);
    // The round hole and the tapered slot are added to one path and filled together as the
    // keyhole.
    ellipse(cr, 24, 35, 3.6, 3.6);
    polygon(cr, {22, 36, 26, 36, 27, 45, 21, 45});
    fill(cr, Rgba::hex(0x24180c));
}

// ---- Portraits ---------------------------------------------------------------------------------

constexpr double kFaceX = 60, kFaceY = 70;
const Rgba kSkin = Rgba::hex(0xeac29b);

void coat(cairo_t* cr, const Rgba& colour)
{
    // A box covering the coat's shape, used to place its lit gradient.
    const Rect box{8, 100, 104, 40};
    const auto shape = [](cairo_t* c) {
        cairo_move_to(c, 8, 142);
        cairo_curve_to(c, 12, 118, 30, 108, 48, 104);
        cairo_line_to(c, 72, 104);
        cairo_curve_to(c, 90, 108, 108, 118, 112, 142);
        cairo_close_path(c);
    };
    shape(cr);
    fill(cr, litGradient(box, colour, 0.3));
    // Lapels and a glimpse of shirt.
    polygon(cr, {50, 104, 70, 104, 60, 124});
    // The shirt triangle goes first; the two lapels are then filled over its sides.
    fill(cr, Rgba::hex(0xf2ead8));
    polygon(cr, {48, 104, 60, 124, 52, 142, 40, 112});
    polygon(cr, {72, 104, 60, 124, 68, 142, 80, 112});
    fill(cr, colour.darker(0.2));
}

void head(cairo_t* cr, bool features)
{
    // The neck and ears are painted before the face oval, which covers their inner edges.
    cairo_rectangle(cr, 53, 88, 14, 18);
    fill(cr, kSkin.darker(0.2));
    for (const double ex : {41.0, 79.0}) {
        ellipse(cr, ex, kFaceY + 4, 4, 6);
        fill(cr, kSkin.darker(0.1));
    }
    const Rect face{kFaceX - 19, kFaceY - 23, 38, 46};
    ellipse(cr, kFaceX, kFaceY, 19, 23);
    fill(cr, litGradient(face, kSkin, 0.25));
    // With features false, only the neck, ears and plain face oval are painted.
    if (!features)
        return;
    for (const double ex : {53.0, 67.0}) {
        ellipse(cr, ex, kFaceY + 1, 2, 2.3);
        fill(cr, palette::ink);
    }
    for (const double ex : {53.0, 67.0}) {
        cairo_move_to(cr, ex - 4, kFaceY - 5);
        cairo_line_to(cr, ex + 4, kFaceY - 6);
    }
    cairo_set_line_width(cr, 1.4);
    setColour(cr, palette::ink.withAlpha(0.8));
    cairo_stroke(cr);
    // In cairo's y-down space, angles from 0.35π to 0.65π lie below the centre, so the arc curves
    // down into a smile.
    cairo_arc(cr, kFaceX, kFaceY + 8, 6, 0.35 * M_PI, 0.65 * M_PI);
    cairo_set_line_width(cr, 1.5);
    setColour(cr, Rgba::hex(0x9a4a3a));
    cairo_stroke(cr);
    for (const double cx : {49.0, 71.0})
        glow(cr, cx, kFaceY + 8, 6, 4, Rgba::hex(0xe07a6a, 0.35));
}

void deerstalker(cairo_t* cr)
{
    const auto crown = [](cairo_t* c) {
        cairo_move_to(c, 38, 62);
        cairo_curve_to(c, 36, 38, 84, 38, 82, 62);
        cairo_close_path(c);
    };
    const Rgba tweed = Rgba::hex(0x8a6a4f);
    // The front and back peaks first; the crown sits over their roots.
    polygon(cr, {70, 58, 96, 60, 80, 65});
    polygon(cr, {50, 58, 24, 60, 40, 65});
    fill(cr, tweed.darker(0.25));
    // The crown is filled after the two peaks, so it covers their roots.
    crown(cr);
    fill(cr, litGradient({36, 40, 48, 24}, tweed, 0.3));
    cairo_save(cr);
    crown(cr);
    cairo_clip(cr);
    cairo_set_line_width(cr, 1);
    // Vertical lines at x = 30 to 85 and horizontal lines at y = 20 to 75, every 5 px, are stroked
    // together as the check, clipped to the crown.
    for (double v = 30; v < 90; v += 5) {
        cairo_move_to(cr, v, 36);
        cairo_line_to(cr, v, 66);
        cairo_move_to(cr, 30, v - 10);
        cairo_line_to(cr, 90, v - 10);
    }
    setColour(cr, Rgba::hex(0x4a3424, 0.35));
    cairo_stroke(cr);
    cairo_restore(cr);
    // The ear flaps tied up with a bow on top.
    ellipse(cr, kFaceX, 42, 5, 2.5);
    fill(cr, tweed.darker(0.35));
}

void bobbedHair(cairo_t* cr)
{
    const Rgba hair = Rgba::hex(0x6e3522);
    // The hair is a single shape; the female portrait paints it before the head, so the face
    // covers its middle.
    cairo_move_to(cr, 38, 62);
    cairo_curve_to(cr, 34, 80, 36, 92, 44, 96);
    cairo_line_to(cr, 48, 80);
    cairo_line_to(cr, 72, 80);
    cairo_line_to(cr, 76, 96);
    cairo_curve_to(cr, 84, 92, 86, 80, 82, 62);
    cairo_close_path(cr);
    fill(cr, litGradient({34, 60, 52, 36}, hair, 0.25));
}

void cloche(cairo_t* cr)
{
    const Rgba felt = Rgba::hex(0x2e5a7a);
    const auto hat = [](cairo_t* c) {
        cairo_move_to(c, 32, 70);
        cairo_curve_to(c, 30, 34, 90, 34, 88, 70);
        cairo_curve_to(c, 80, 64, 40, 64, 32, 70);
        cairo_close_path(c);
    };
    // The shadow is painted under the hat before the felt is filled.
    softShadow(cr, hat, 1, 3, 4, Rgba{0, 0, 0, 0.45});
    hat(cr);
    fill(cr, litGradient({30, 40, 60, 30}, felt, 0.3));
    cairo_move_to(cr, 33, 62);
    cairo_curve_to(cr, 44, 56, 76, 56, 87, 62);
    cairo_set_line_width(cr, 5);
    setColour(cr, palette::amber.darker(0.15));
    cairo_stroke(cr);
    // Five cream petals, 72° apart on a 3 px circle round (78, 58), make the flower; its amber
    // centre is added last.
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5;
        ellipse(cr, 78 + 3 * std::cos(a), 58 + 3 * std::sin(a), 2.6, 2.6);
        fill(cr, palette::cream);
    }
    ellipse(cr, 78, 58, 1.6, 1.6);
    fill(cr, palette::amber);
}

void magnifier(cairo_t* cr)
{
    const double cx = 76, cy = 96, r = 16;
    // The handle is stroked first, from the lens's lower-right rim, so the lens and ring are drawn
    // over its end.
    cairo_move_to(cr, cx + r * 0.7, cy + r * 0.7);
    cairo_line_to(cr, 106, 128);
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, palette::woodDark.darker(0.2));
    cairo_stroke(cr);
    ellipse(cr, cx, cy, r, r);
    fill(cr, radialGradient(cx - 5, cy - 5, r * 1.3, {{0, Rgba{0.9, 0.96, 1, 0.65}}, {1, Rgba{0.5, 0.65, 0.8, 0.45}}}));
    cairo_arc(cr, cx, cy, r * 0.7, 1.1 * M_PI, 1.45 * M_PI);
    cairo_set_line_width(cr, 2.5);
    setColour(cr, Rgba{1, 1, 1, 0.8});
    cairo_stroke(cr);
    const Rect ring{cx - r - 3, cy - r - 3, 2 * r + 6, 2 * r + 6};
    // With the even-odd rule, the two ellipses leave a 3 px ring between radius r and r + 3.
    brassPiece(cr, [&](cairo_t* c) {
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        ellipse(c, cx, cy, r + 3, r + 3);
        ellipse(c, cx, cy, r, r);
    }, ring);
}

void portrait(cairo_t* cr, Detective detective)
{
    const Rect box{13, 13, 94, 114};
    // The array is indexed by the enum's underlying value, so its order has to follow the order of
    // Detective's values.
    const Rgba backdrop[] = {Rgba::hex(0x9a8462), palette::seaLight, Rgba::hex(0x6f9a62)};
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    fill(cr, radialGradient(45, 40, 100, {{0, backdrop[int(detective)].lighter(0.3)}, {0.6, backdrop[int(detective)]},
                                         {1, backdrop[int(detective)].darker(0.55)}}));
    switch (detective) {
    // The body and head go into one path and are filled once as a single silhouette.
    case Detective::Generic: {
        const Rgba silhouette = Rgba::hex(0x2b2f38);
        cairo_move_to(cr, 8, 142);
        cairo_curve_to(cr, 12, 114, 34, 104, 60, 104);
        cairo_curve_to(cr, 86, 104, 108, 114, 112, 142);
        cairo_close_path(cr);
        ellipse(cr, kFaceX, kFaceY, 21, 25);
        fill(cr, silhouette);
        magnifier(cr);
        break;
    }
    case Detective::Male:
        coat(cr, palette::woodDark);
        head(cr, true);
        deerstalker(cr);
        break;
    case Detective::Female:
        // The hair is painted before the head and the cloche after it, so the hair shows only
        // round the face.
        coat(cr, palette::brick);
        bobbedHair(cr);
        head(cr, true);
        cloche(cr);
        break;
    }
}

void ovalFrame(cairo_t* cr)
{
    const Rect outer{4, 4, 112, 132};
    const auto ring = [](cairo_t* c) {
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        // The even-odd rule leaves only the band between the two ellipses, 9 px wide on each axis.
        ellipse(c, 60, 70, 56, 66);
        ellipse(c, 60, 70, 47, 57);
    };
    brassPiece(cr, ring, outer);
    // A line of beads round the middle of the ring.
    for (int i = 0; i < 36; ++i) {
        const double a = i * 2 * M_PI / 36;
        // The beads sit at radii 51.5 and 61.5, the midpoints of the ring's inner and outer radii
        // (47 and 56, 57 and 66); 36 beads place one every 10°.
        const double bx = 60 + 51.5 * std::cos(a), by = 70 + 61.5 * std::sin(a);
        ellipse(cr, bx, by, 1.6, 1.6);
        fill(cr, radialGradient(bx - 0.5, by - 0.5, 2, {{0, palette::gold.lighter(0.4)}, {1, palette::brassDark}}));
    }
}

// ---- Seal, ribbon, note ------------------------------------------------------------------------

void notePath(cairo_t* cr)
{
    // A sheet with a slightly uneven, hand-torn edge.
    const SoftNoise torn(0x7e41);
    // The same rectangle is passed to parchment in paintPlayerPanel.
    const Rect sheet{14, 22, 292, 184};
    const auto edge = [&](double x0, double y0, double x1, double y1, int steps, double seed) {
        for (int i = 0; i <= steps; ++i) {
            const double t = double(i) / steps;
            const double n = torn.value(t * 6, seed) * 2.2;
            // The noise offsets each point across its edge only: y for the top and bottom edges, x
            // for the left and right. Each edge has its own seed, so no two edges tear alike.
            const double nx = (y1 - y0) != 0 ? n : 0, ny = (x1 - x0) != 0 ? n : 0;
            cairo_line_to(cr, x0 + (x1 - x0) * t + nx, y0 + (y1 - y0) * t + ny);
        }
    };
    cairo_move_to(cr, sheet.x, sheet.y);
    edge(sheet.x, sheet.y, sheet.right(), sheet.y, 40, 1);
    edge(sheet.right(), sheet.y, sheet.right(), sheet.bottom(), 30, 2);
    edge(sheet.right(), sheet.bottom(), sheet.x, sheet.bottom(), 40, 3);
    edge(sheet.x, sheet.bottom(), sheet.x, sheet.y, 30, 4);
    cairo_close_path(cr);
}

void pin(cairo_t* cr, double cx, double cy)
{
    // The shadow is offset 4 px right and 6 px down, to look as if the pin stands off the sheet.
    softShadow(cr, [&](cairo_t* c) { ellipse(c, cx, cy, 8, 8); }, 4, 6, 5, Rgba{0, 0, 0, 0.55});
    ellipse(cr, cx, cy, 8, 8);
    fill(cr, radialGradient(cx - 3, cy - 3, 11, {{0, Rgba::hex(0xf08a70)}, {0.5, palette::brick.lighter(0.1)}, {1, palette::brick.darker(0.5)}}));
    ellipse(cr, cx - 2.5, cy - 2.5, 2.4, 1.8);
    fill(cr, Rgba{1, 1, 1, 0.75});
}

} // namespace

void paintMenuBackground(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    // The order of the calls is the layering: sky, sea, beams, then the cliff, tower and cottage
    // over the beams' roots, the lamp room on top, and a vignette over everything.
    duskSky(cr);
    duskSea(cr);
    beams(cr);
    cliff(cr);
    tower(cr);
    keepersCottage(cr);
    lampRoom(cr);
    vignette(cr, canvas.bounds(), 0.35);
}

void paintMenuTitle(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    // The font starts at 96 and is fitted to a 550 by 104 box before the title is drawn.
    const Font font = fitted(cr, {kSerif, 96}, "Quillmoor", 550, 104);
    drawText(cr, font, "Quillmoor", 298, 68, goldLook(3, 5));
}

void paintGlintSheet(Canvas& canvas)
{
    // Each strip's frame count has to match the divisor in its frame painter (8 here and for the
    // lamp, 6 for the gull, 4 for the waves), or the loop jumps.
    spriteSheet(canvas, 8, glintFrame);
}

void paintLampSheet(Canvas& canvas)
{
    spriteSheet(canvas, 8, lampFrame);
}

void paintGullSheet(Canvas& canvas)
{
    spriteSheet(canvas, 6, gullFrame);
}

void paintWavesSheet(Canvas& canvas)
{
    spriteSheet(canvas, 4, wavesFrame);
}

void paintMenuButton(Canvas& canvas, ButtonState state)
{
    paintInState(canvas, state, menuPlank);
}

void paintEntryGlow(Canvas& canvas)
{
    glow(canvas.cr(), 170, 45, 168, 44, palette::amberLight.withAlpha(0.85));
}

void paintPadlock(Canvas& canvas)
{
    padlock(canvas.cr());
}

void paintAvatar(Canvas& canvas, Detective detective)
{
    cairo_t* cr = canvas.cr();
    // The opening (radius 48 by 58) is 1 px larger than the frame's inner edge (47 by 57), so the
    // frame covers the clipped rim of the portrait.
    const auto opening = [](cairo_t* c) { ellipse(c, 60, 70, 48, 58); };
    cairo_save(cr);
    opening(cr);
    cairo_clip(cr);
    portrait(cr, detective);
    cairo_restore(cr);
    // The inner shadow is applied after the clip is restored, then the frame is painted over it.
    innerShadow(cr, opening, 2, 3, 8, Rgba{0, 0, 0, 0.6});
    ovalFrame(cr);
}

void paintWaxSeal(Canvas& canvas)
{
    waxSeal(canvas.cr(), 47, 46, 40);
}

void paintRibbon(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const Rgba red = palette::brick;
    // The two tails behind, each folded under the band.
    for (const double side : {-1.0, 1.0}) {
        // For side -1, the tail spans x 4 to 46 and its notch points in to x 16; for side +1 it
        // mirrors to x 214 to 256, with the notch at 244.
        const double edge = side < 0 ? 4 : 256, inner = side < 0 ? 46 : 214, bandEnd = side < 0 ? 30 : 230;
        const auto tail = [&](cairo_t* c) { polygon(c, {inner, 18, edge, 18, edge - side * 12, 34, edge, 50, inner, 50}); };
        softShadow(cr, tail, 1, 3, 4, Rgba{0, 0, 0, 0.5});
        tail(cr);
        fill(cr, linearGradient(0, 18, 0, 50, {{0, red.darker(0.1)}, {1, red.darker(0.45)}}));
        // A dark triangle just under the band's end shades where the tail folds behind it.
        polygon(cr, {bandEnd, 44, inner, 44, inner, 50});
        fill(cr, red.darker(0.65));
    }
    const Rect band{30, 8, 200, 36};
    const auto shape = [&](cairo_t* c) {
        cairo_move_to(c, band.x, band.y);
        // The control points sit 5 px below the ends, so the top edge sags by 3.75 px at the
        // middle (Bezier midpoint (8 + 3·13 + 3·13 + 8)/8 = 11.75). The bottom edge sags the same
        // way.
        cairo_curve_to(c, 90, 13, 170, 13, band.right(), band.y);
        cairo_line_to(c, band.right(), band.bottom());
        cairo_curve_to(c, 170, band.bottom() + 5, 90, band.bottom() + 5, band.x, band.bottom());
        cairo_close_path(c);
    };
    softShadow(cr, shape, 1, 4, 5, Rgba{0, 0, 0, 0.5});
    shape(cr);
    fill(cr, linearGradient(0, band.y, 0, band.bottom() + 5, {{0, red.lighter(0.3)}, {0.45, red}, {1, red.darker(0.35)}}));
    // Gold stitching along both edges.
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    cairo_set_line_width(cr, 1.4);
    const double dash[] = {5, 3};
    cairo_set_dash(cr, dash, 2, 0);
    // Two dashed runs (5 on, 3 off) follow the top curve shifted down by 4 and 32 px; the clip
    // keeps them inside the band.
    for (const double inset : {4.0, band.h - 4}) {
        cairo_move_to(cr, band.x, band.y + inset);
        cairo_curve_to(cr, 90, 13 + inset, 170, 13 + inset, band.right(), band.y + inset);
    }
    setColour(cr, palette::brassLight.withAlpha(0.85));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void paintPlayerPanel(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    // Rotating about (160, 114), the sheet's own centre (14 + 292/2, 22 + 184/2), tilts the note
    // in place without shifting it.
    cairo_translate(cr, 160, 114);
    cairo_rotate(cr, -0.012);
    cairo_translate(cr, -160, -114);
    softShadow(cr, notePath, 3, 6, 9, Rgba{0, 0, 0, 0.55});
    parchment(cr, notePath, {14, 22, 292, 184}, 0x9a9e);
    cairo_restore(cr);
    // The pin is placed after the restore, so it stays upright and sits at the middle of the
    // sheet's top edge.
    pin(cr, 160, 26);
}

} // namespace kel::art
