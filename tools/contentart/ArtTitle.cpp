// The title screen: the night harbour and the foggy old town behind the title, the title itself,
// and the bands of mist and fog that drift across them.
//
// Sections: shared | night harbour | foggy old town
#include "ArtPictures.h"

#include "ArtPalette.h"

#include <cmath>

namespace kel::art {

namespace {

// ---- Shared ------------------------------------------------------------------------------------

void sky(cairo_t* cr, double width, double horizon, const std::vector<Stop>& stops)
{
    // The gradient runs straight down from y 0 to the horizon, so each stop's position is a
    // fraction of the horizon's height. In the starry sky, for example, the stop at 0.5 lands at y
    // 220.
    cairo_rectangle(cr, 0, 0, width, horizon);
    fill(cr, linearGradient(0, 0, 0, horizon, stops));
}

// A window pane: lit windows glow amber, dark ones reflect the sky.
void windowPane(cairo_t* cr, const Rect& pane, bool lit, const Rgba& frame)
{
    // The glow goes down first and is wider than the pane, so the frame and glass cover its middle
    // and only a halo shows round the window.
    if (lit)
        glow(cr, pane.centreX(), pane.centreY(), pane.w * 1.6, pane.h * 1.2, palette::amber.withAlpha(0.35));
    // The frame is filled as a rectangle 2 pixels larger on every side before the glass goes on
    // top, which leaves a 2-pixel border.
    cairo_rectangle(cr, pane.x - 2, pane.y - 2, pane.w + 4, pane.h + 4);
    fill(cr, frame);
    cairo_rectangle(cr, pane.x, pane.y, pane.w, pane.h);
    // A lit pane's radial gradient is centred on its bottom edge with a radius of 1.1 times its
    // height, so the top of the pane reaches the darkest stop. A dark pane gets a diagonal
    // gradient from its top left to its bottom right instead.
    if (lit)
        fill(cr, radialGradient(pane.centreX(), pane.bottom(), pane.h * 1.1, {{0, palette::amberLight}, {0.6, palette::amber}, {1, Rgba::hex(0xa8601f)}}));
    else
        fill(cr, linearGradient(pane.x, pane.y, pane.right(), pane.bottom(), {{0, Rgba::hex(0x5d6670)}, {1, Rgba::hex(0x23282e)}}));
    // The glazing bars are one vertical line at the centre and one horizontal line at 45% of the
    // height, stroked together in the frame colour.
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, pane.centreX(), pane.y);
    cairo_line_to(cr, pane.centreX(), pane.bottom());
    cairo_move_to(cr, pane.x, pane.y + pane.h * 0.45);
    cairo_line_to(cr, pane.right(), pane.y + pane.h * 0.45);
    setColour(cr, frame);
    cairo_stroke(cr);
}

// ---- Night harbour -----------------------------------------------------------------------------

constexpr double kMoonX = 150, kMoonY = 118, kMoonR = 34;
// Sky, clouds and stars lie above this line and the sea below it, down to the 768-pixel bottom
// that the sea and quay assume.
constexpr double kHarbourHorizon = 440;

void starrySky(cairo_t* cr)
{
    sky(cr, 1024, kHarbourHorizon, {{0, Rgba::hex(0x040915)}, {0.5, Rgba::hex(0x0b2140)}, {0.85, Rgba::hex(0x1a4068)}, {1, Rgba::hex(0x2f5d88)}});
    glow(cr, kMoonX, kMoonY, 330, 280, Rgba{0.7, 0.82, 1, 0.3});
    Random random(0x57a5);
    for (int i = 0; i < 190; ++i) {
        const double x = random.range(0, 1024);
        // Raising the uniform draw to the power 1.4 crowds the stars towards the top. A draw of
        // 0.5 gives 0.5^1.4 ≈ 0.38, so y ≈ 148 rather than 195. No star falls below y 390.
        const double y = std::pow(random.uniform(), 1.4) * 390;
        const double r = random.range(0.5, 1.5);
        // Brightness falls linearly to zero at the horizon. A star at y 220 keeps half its drawn
        // alpha.
        const double alpha = random.range(0.35, 1) * (1 - y / kHarbourHorizon);
        // Stars within 90 pixels of the moon's centre are skipped. All four random values have
        // already been drawn, so skipping one never shifts the positions of the stars after it.
        if (std::hypot(x - kMoonX, y - kMoonY) < 90)
            continue;
        // Only the largest stars, with a radius over 1.3, get a halo under their dot.
        if (r > 1.3)
            glow(cr, x, y, 5, 5, Rgba{0.85, 0.9, 1, alpha * 0.5});
        ellipse(cr, x, y, r, r);
        fill(cr, Rgba{0.92, 0.95, 1, alpha});
    }
}

// The moon is built in three layers: an outer glow 2.2 radii wide, then the disc with a gradient
// whose centre sits 10 pixels up and to the left, then mottling.
void moon(cairo_t* cr)
{
    glow(cr, kMoonX, kMoonY, kMoonR * 2.2, kMoonR * 2.2, Rgba{0.95, 0.97, 1, 0.45});
    const auto disc = [](cairo_t* c) { ellipse(c, kMoonX, kMoonY, kMoonR, kMoonR); };
    disc(cr);
    fill(cr, radialGradient(kMoonX - 10, kMoonY - 10, kMoonR * 1.5, {{0, Rgba::hex(0xfffcee)}, {0.6, Rgba::hex(0xeae4cc)}, {1, Rgba::hex(0xc9c1a2)}}));
    cairo_save(cr);
    disc(cr);
    cairo_clip(cr);
    // The mottle is asked to cover the disc's whole bounding square. The clip set just above keeps
    // it round, and the restore lifts that clip again.
    mottle(cr, {kMoonX - kMoonR, kMoonY - kMoonR, 2 * kMoonR, 2 * kMoonR}, 0x3007, 22, 0.16);
    cairo_restore(cr);
}

void nightClouds(cairo_t* cr)
{
    // Two cloud bands, one at y 150–300 and one at y 290–410, overlapping by 10 pixels.
    vapour(cr, {0, 150, 1024, 150}, 0xc10d, Rgba::hex(0x8fa6c4), 0.22, false);
    vapour(cr, {0, 290, 1024, 120}, 0xc10e, Rgba::hex(0x6f86a6), 0.2, false);
}

void distantLighthouse(cairo_t* cr)
{
    // A headland silhouette rises from the horizon at x 590 to its highest point, y 392, near x
    // 860, then runs off the right edge. Its path is closed along the horizon.
    polygon(cr, {590, kHarbourHorizon, 650, 428, 720, 410, 790, 398, 860, 392, 930, 395, 1024, 402, 1024, kHarbourHorizon});
    fill(cr, linearGradient(0, 392, 0, kHarbourHorizon, {{0, Rgba::hex(0x14263c)}, {1, Rgba::hex(0x0a1524)}}));
    // A long faint beam out over the sea, and the lamp it comes from.
    polygon(cr, {880, 336, 330, 300, 330, 380});
    // The beam's gradient runs horizontally from the lamp at x 880 to x 330 and fades to zero
    // alpha there, so the beam dies out at its far tip.
    fill(cr, linearGradient(880, 0, 330, 0, {{0, palette::amberLight.withAlpha(0.35)}, {1, palette::amberLight.withAlpha(0)}}));
    // The tower tapers from 12 pixels wide at its base, y 394, to 6 pixels at y 340, just below
    // the lamp.
    polygon(cr, {874, 394, 877, 340, 883, 340, 886, 394});
    fill(cr, linearGradient(874, 0, 886, 0, {{0, Rgba::hex(0xa7b2c0)}, {1, Rgba::hex(0x4b5766)}}));
    // Two dark bands cross the tower, at y 352 and y 370.
    for (const double y : {352.0, 370.0}) {
        cairo_rectangle(cr, 875, y, 10, 6);
        fill(cr, palette::brick.darker(0.35));
    }
    // The lamp glows at the same point, 880, 336, where the beam polygon has its apex.
    glow(cr, 880, 336, 70, 50, palette::amber.withAlpha(0.6));
    glow(cr, 880, 336, 14, 12, palette::cream);
    Random random(0x7011);
    // Nine small lights are scattered along the shore between x 650 and 1000, just above the
    // horizon.
    for (int i = 0; i < 9; ++i) {
        const double x = random.range(650, 1000);
        glow(cr, x, random.range(410, 432), 4, 3, palette::amberLight.withAlpha(0.9));
    }
}

void nightSea(cairo_t* cr)
{
    // The water fills everything from the horizon down to y 768, a height of 328 pixels.
    const Rect water{0, kHarbourHorizon, 1024, 768 - kHarbourHorizon};
    cairo_rectangle(cr, water.x, water.y, water.w, water.h);
    fill(cr, linearGradient(0, water.y, 0, water.bottom(), {{0, Rgba::hex(0x21466b)}, {0.08, Rgba::hex(0x143152)}, {1, Rgba::hex(0x06121f)}}));
    // A tall soft glow sits directly under the moon's x, where its light meets the water.
    glow(cr, kMoonX, 520, 90, 170, Rgba{0.9, 0.92, 0.85, 0.18});
    ripples(cr, water, 0x5ea5, 700, Rgba::hex(0x5d8fba, 0.28), Rgba::hex(0x030b15, 0.35));
    // The moon's path: bright dashes, scattered wider towards the viewer.
    Random random(0x3a7b);
    // Round caps make each dash's ends soft.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 170; ++i) {
        // Depth runs from 0 at the horizon to 1 nearest the viewer. It places the dash between y
        // 444 and 704 and sets how far it may stray sideways, from 8 up to 78 pixels.
        const double depth = random.uniform();
        const double y = kHarbourHorizon + 4 + depth * 260;
        const double spread = 8 + depth * 70;
        // Adding two uniform draws and subtracting 1 gives a triangular spread over −1 to 1, so
        // the dashes cluster under the moon. At depth 0.5, for example, y is 574 and the offset
        // lies within ±43.
        const double offset = (random.uniform() + random.uniform() - 1) * spread;
        const double length = 4 + depth * random.range(8, 30);
        cairo_set_line_width(cr, 1 + depth * 1.5);
        cairo_move_to(cr, kMoonX + offset - length / 2, y);
        cairo_line_to(cr, kMoonX + offset + length / 2, y);
        // Alpha drops with the distance from the moon's line, measured against 1.2 times the
        // spread. A dash at the full spread keeps only a sixth of its drawn alpha.
        setColour(cr, Rgba::hex(0xfff4d6, random.range(0.3, 0.85) * (1 - std::abs(offset) / (spread * 1.2))));
        cairo_stroke(cr);
    }
    // A faint streak on the water below the lighthouse lamp's x.
    glow(cr, 880, 470, 14, 40, palette::amber.withAlpha(0.25));
}

// Every measure of the boat is scaled from its length. The cabin flag decides whether its window
// is lit.
struct Boat {
    double x;         // stern at the waterline
    double waterline;
    double length;
    bool cabinLit;
};

void hullPath(cairo_t* cr, const Boat& boat)
{
    // h is the hull's height, 0.16 of the length. For a length of 210, h is 33.6. The stern top
    // sits 0.85h above the waterline and the bow rises to 1.25h, 42 pixels. The bottom runs flat
    // along the waterline from 6% to 72% of the length.
    const double h = boat.length * 0.16, x0 = boat.x, x1 = boat.x + boat.length, wl = boat.waterline;
    cairo_move_to(cr, x0, wl - h * 0.85);
    cairo_curve_to(cr, x0 + boat.length * 0.4, wl - h * 0.8, x1 - boat.length * 0.2, wl - h * 0.95, x1, wl - h * 1.25);
    cairo_curve_to(cr, x1 - boat.length * 0.05, wl - h * 0.5, x1 - boat.length * 0.15, wl, x1 - boat.length * 0.28, wl);
    cairo_line_to(cr, x0 + boat.length * 0.06, wl);
    cairo_curve_to(cr, x0 + boat.length * 0.01, wl, x0 - boat.length * 0.02, wl - h * 0.4, x0, wl - h * 0.85);
    cairo_close_path(cr);
}

// Everything of the boat above the water, drawn the same for the boat and its reflection.
void boatBody(cairo_t* cr, const Boat& boat)
{
    // The deck height matches the stern top in hullPath. For a length of 110, h is 17.6, the deck
    // is 14.96 above the waterline and the mast is 104.5 tall.
    const double h = boat.length * 0.16, deck = boat.waterline - h * 0.85;
    const double mastX = boat.x + boat.length * 0.55, mastTop = deck - boat.length * 0.95;
    // Stay thickness grows with the boat but never drops below 1 pixel. A length of 210 gives 3
    // pixels.
    cairo_set_line_width(cr, std::max(1.0, boat.length / 70));
    // The forestay to the bow and the backstay to the stern are two subpaths drawn in one stroke.
    cairo_move_to(cr, mastX, mastTop);
    cairo_line_to(cr, boat.x + boat.length, deck - h * 0.4);
    cairo_move_to(cr, mastX, mastTop);
    cairo_line_to(cr, boat.x + 2, deck);
    setColour(cr, Rgba::hex(0x8596a8, 0.45));
    cairo_stroke(cr);
    // The mast is length/40 wide, centred on mastX, and runs from its top down to the deck.
    cairo_rectangle(cr, mastX - boat.length / 80, mastTop, boat.length / 40, deck - mastTop);
    fill(cr, linearGradient(mastX - 2, 0, mastX + 2, 0, {{0, Rgba::hex(0x6b5a4a)}, {1, Rgba::hex(0x1d1611)}}));
    // The furled sail along the boom.
    roundedRect(cr, {boat.x + boat.length * 0.12, deck - h * 1.9, mastX - boat.x - boat.length * 0.12, h * 0.45}, h * 0.2);
    // The sail's gradient spans exactly its own 0.45h height, from deck − 1.9h to deck − 1.45h.
    fill(cr, linearGradient(0, deck - h * 1.9, 0, deck - h * 1.45, {{0, Rgba::hex(0xb7b2a2)}, {1, Rgba::hex(0x5f5a50)}}));
    const Rect cabin{boat.x + boat.length * 0.16, deck - h * 0.75, boat.length * 0.24, h * 0.75};
    cairo_rectangle(cr, cabin.x, cabin.y, cabin.w, cabin.h);
    fill(cr, litGradient(cabin, Rgba::hex(0x3a3129), 0.3));
    windowPane(cr, {cabin.x + cabin.w * 0.3, cabin.y + cabin.h * 0.25, cabin.w * 0.4, cabin.h * 0.45}, boat.cabinLit, Rgba::hex(0x1b1510));
    // The hull is filled after the mast, stays and cabin, so it covers any of them that reach
    // below the deck.
    hullPath(cr, boat);
    fill(cr, linearGradient(0, deck, 0, boat.waterline, {{0, Rgba::hex(0x4a3a2e)}, {1, Rgba::hex(0x17110d)}}));
    // The stripe is clipped to the hull. The save/restore pair lifts that clip again before the
    // outline is drawn.
    cairo_save(cr);
    hullPath(cr, boat);
    cairo_clip(cr);
    cairo_move_to(cr, boat.x - 5, deck + h * 0.22);
    cairo_curve_to(cr, boat.x + boat.length * 0.4, deck + h * 0.27, boat.x + boat.length * 0.8, deck + h * 0.1, boat.x + boat.length, deck - h * 0.2);
    cairo_set_line_width(cr, h * 0.16);
    setColour(cr, palette::brick.darker(0.35));
    cairo_stroke(cr);
    cairo_restore(cr);
    // The fill consumed the path, so the hull is traced a third time for its outline.
    hullPath(cr, boat);
    cairo_set_line_width(cr, 1.2);
    setColour(cr, Rgba::hex(0x9fb3c8, 0.35));
    cairo_stroke(cr);
}

void boat(cairo_t* cr, const Boat& boat)
{
    // The reflection: the boat mirrored about its waterline, fading with depth.
    cairo_save(cr);
    // The mirrored boat is drawn into a group. Translating by twice the waterline and scaling y by
    // −1 maps y to 2·waterline − y. With a waterline of 612, a point 30 above the water lands 30
    // below it.
    cairo_push_group(cr);
    cairo_translate(cr, 0, 2 * boat.waterline);
    cairo_scale(cr, 1, -1);
    boatBody(cr, boat);
    cairo_pop_group_to_source(cr);
    // The mask fades from 0.4 alpha at the waterline to nothing half a boat-length below it, so
    // the reflection never shows at more than 40%.
    const Pattern fade = linearGradient(0, boat.waterline, 0, boat.waterline + boat.length * 0.5, {{0, Rgba{0, 0, 0, 0.4}}, {1, Rgba{0, 0, 0, 0}}});
    cairo_mask(cr, fade.get());
    cairo_restore(cr);
    // The ripples are seeded from the boat's x, and their count is a third of its length: 70 for
    // the 210-long boat, 36 for the 110-long one.
    ripples(cr, {boat.x, boat.waterline + 2, boat.length, boat.length * 0.4}, uint64_t(boat.x), int(boat.length / 3),
            Rgba::hex(0x4f7ba3, 0.3), Rgba::hex(0x030b15, 0.4));
    // The real boat goes last so it sits over its reflection and ripples.
    boatBody(cr, boat);
}

void bollard(cairo_t* cr, double x, double base)
{
    const Rect body{x - 11, base - 30, 22, 30};
    // The contact shadow is shifted 6 pixels right of the post, away from the upper-left light.
    softShadow(cr, [&](cairo_t* c) { ellipse(c, x + 6, base, 18, 5); }, 0, 0, 4, Rgba{0, 0, 0, 0.6});
    roundedRect(cr, body, 4);
    fill(cr, linearGradient(body.x, 0, body.right(), 0, {{0, Rgba::hex(0x5d6670)}, {0.35, Rgba::hex(0x2e343b)}, {1, Rgba::hex(0x0f1216)}}));
    ellipse(cr, x, base - 31, 14, 5);
    fill(cr, linearGradient(x - 14, 0, x + 14, 0, {{0, Rgba::hex(0x7d8896)}, {1, Rgba::hex(0x1b2026)}}));
}

void rope(cairo_t* cr, double x0, double y0, double x1, double y1, double sag)
{
    cairo_move_to(cr, x0, y0);
    // Both control points are pushed down by the sag, since y grows downward. A larger sag gives a
    // deeper droop, and a sag of 0 gives a curve through the straight line.
    cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, y0 + sag, x0 + (x1 - x0) * 0.7, y1 + sag, x1, y1);
    cairo_set_line_width(cr, 2.5);
    setColour(cr, Rgba::hex(0x5b4a36));
    cairo_stroke(cr);
}

void quayLamp(cairo_t* cr, double x, double base)
{
    // This wide, flat glow is the pool of light on the planks at the lamp's foot.
    glow(cr, x, base - 4, 220, 60, palette::amber.withAlpha(0.35));
    // The post is 250 pixels tall. The lantern sits from 252 to 290 above the base, and its cap
    // rises to 306.
    cairo_rectangle(cr, x - 4, base - 250, 8, 250);
    fill(cr, linearGradient(x - 4, 0, x + 4, 0, {{0, Rgba::hex(0x55504a)}, {1, Rgba::hex(0x121110)}}));
    glow(cr, x, base - 270, 190, 170, palette::amber.withAlpha(0.4));
    polygon(cr, {x - 14, base - 252, x + 14, base - 252, x + 18, base - 290, x - 18, base - 290});
    fill(cr, radialGradient(x, base - 270, 24, {{0, palette::cream}, {0.5, palette::amberLight}, {1, palette::amber}}));
    polygon(cr, {x - 22, base - 290, x + 22, base - 290, x, base - 306});
    fill(cr, Rgba::hex(0x1d1a17));
    glow(cr, x, base - 270, 40, 40, Rgba{1, 0.95, 0.8, 0.5});
}

void quay(cairo_t* cr)
{
    // The quay's water edge. Planks fill from here down to 768.
    constexpr double kEdge = 652;
    // Planks running along the quay, wider towards the viewer, in night light.
    double y = kEdge;
    for (int row = 0; y < 768; ++row) {
        // Each plank is taller the nearer it lies. The first is 11 pixels, and the next, at y 663,
        // is about 13.4. The loop stops once y reaches 768, so the last plank may run past the
        // bottom.
        const double h = 11 + (y - kEdge) * 0.22;
        const Rect plank{0, y, 1024, h};
        // The plank shape is drawn 1.5 pixels short of its row, which leaves a dark gap before the
        // next plank.
        woodPlank(cr, [&](cairo_t* c) { cairo_rectangle(c, plank.x, plank.y, plank.w, plank.h - 1.5); }, plank, 0x9a00 + row, palette::wood);
        // Each row has its own seeded generator, so the joints are spaced differently row by row,
        // 260 to 420 pixels apart.
        Random seams(0x5ea0 + row);
        for (double x = seams.range(0, 300); x < 1024; x += seams.range(260, 420)) {
            cairo_rectangle(cr, x, y, 1.5, h);
            fill(cr, Rgba::hex(0x1a120c, 0.8));
        }
        y += h;
    }
    cairo_rectangle(cr, 0, kEdge, 1024, 768 - kEdge);
    // A translucent blue wash over all the planks, thicker near the edge (0.72) than at the bottom
    // (0.55).
    fill(cr, linearGradient(0, kEdge, 0, 768, {{0, Rgba::hex(0x0b1a2e, 0.72)}, {1, Rgba::hex(0x0b1a2e, 0.55)}}));
    // The warm pool at x 930 lies under the quay lamp placed at the same x.
    glow(cr, 930, 740, 330, 110, palette::amber.withAlpha(0.4));
    // The stone kerb along the edge, moonlit on top.
    cairo_rectangle(cr, 0, kEdge - 12, 1024, 14);
    // The kerb spans y 640 to 654, overlapping the top planks by 2 pixels.
    fill(cr, linearGradient(0, kEdge - 12, 0, kEdge + 2, {{0, Rgba::hex(0x7c8793)}, {0.3, Rgba::hex(0x4a525c)}, {1, Rgba::hex(0x1c2128)}}));
    bollard(cr, 150, 700);
    bollard(cr, 610, 690);
    // Each rope starts near a bollard's top and ends on the larger boat (x 400, length 210): the
    // first near its stern, the second near its bow.
    rope(cr, 150, 672, 404, 586, 34);
    rope(cr, 610, 662, 604, 576, 14);
    // The lamp is drawn last so its post and glow overlay the planks and kerb.
    quayLamp(cr, 930, 735);
}

// ---- Foggy old town ----------------------------------------------------------------------------

constexpr double kStreet = 560;

// top is the height where the side walls end. The gable rises a further 0.45 of the width above
// it.
struct House {
    double x, width, top; // facade left, width, top of its wall below the gable
    Rgba wall;
    bool stepped;
};

void facadePath(cairo_t* cr, const House& house)
{
    // A stepped gable climbs in three steps each side, each width/8 across and gable/3 high. For a
    // width of 200, the steps sit at x0 + 12.5, 37.5 and 62.5, rising 30 each, and a flat top runs
    // to x1 − 62.5 at top − 90.
    const double gable = house.width * 0.45, x0 = house.x, x1 = house.x + house.width;
    cairo_move_to(cr, x0, kStreet);
    cairo_line_to(cr, x0, house.top);
    if (house.stepped) {
        const double step = house.width / 8;
        for (int i = 0; i < 3; ++i) {
            cairo_line_to(cr, x0 + step * (i + 0.5), house.top - gable / 3 * i);
            cairo_line_to(cr, x0 + step * (i + 0.5), house.top - gable / 3 * (i + 1));
        }
        cairo_line_to(cr, x1 - step * 2.5, house.top - gable);
        for (int i = 2; i >= 0; --i) {
            cairo_line_to(cr, x1 - step * (i + 0.5), house.top - gable / 3 * (i + 1));
            cairo_line_to(cr, x1 - step * (i + 0.5), house.top - gable / 3 * i);
        }
    } else {
        cairo_line_to(cr, x0 + house.width / 2, house.top - gable);
    }
    cairo_line_to(cr, x1, house.top);
    cairo_line_to(cr, x1, kStreet);
    cairo_close_path(cr);
}

void brickwork(cairo_t* cr, const House& house, uint64_t seed)
{
    // The rectangle starts half a width above top, enough to cover the 0.45-width gable, and ends
    // at the street. The caller clips it to the facade.
    const Rect wall{house.x, house.top - house.width * 0.5, house.width, kStreet - house.top + house.width * 0.5};
    cairo_rectangle(cr, wall.x, wall.y, wall.w, wall.h);
    fill(cr, litGradient(wall, house.wall, 0.18));
    Random random(seed);
    constexpr double kCourse = 9, kBrick = 22;
    for (double y = wall.y; y < wall.bottom(); y += kCourse) {
        // Every second course is shifted half a brick left. The course at wall.y + 9 starts at x −
        // 11.
        const double shift = int((y - wall.y) / kCourse) % 2 ? kBrick / 2 : 0;
        for (double x = wall.x - shift; x < wall.right(); x += kBrick) {
            cairo_rectangle(cr, x + 1, y + 1, kBrick - 2, kCourse - 2);
            // Each brick is tinted either slightly lighter or slightly darker, by a random amount.
            setColour(cr, random.uniform() < 0.5 ? Rgba{1, 0.9, 0.8, random.range(0, 0.12)} : Rgba{0.1, 0, 0, random.range(0, 0.2)});
            cairo_fill(cr);
        }
        cairo_move_to(cr, wall.x, y);
        cairo_line_to(cr, wall.right(), y);
    }
    cairo_set_line_width(cr, 1);
    setColour(cr, Rgba::hex(0xd8cbb8, 0.25));
    cairo_stroke(cr);
}

void houseWindows(cairo_t* cr, const House& house, uint64_t seed)
{
    Random random(seed);
    // Houses wider than 200 pixels get three columns of windows, the rest two.
    const int columns = house.width > 200 ? 3 : 2;
    const double paneW = 30, paneH = 46;
    // The gaps share out the leftover width evenly. A width of 230 gives (230 − 90) / 4 = 35.
    const double gap = (house.width - columns * paneW) / (columns + 1);
    // Rows are 92 pixels apart while a pane's bottom stays above street − 90, which is 470. A
    // house with top 260 gets rows at 290 and 382. A house with top 320 gets only the row at 350.
    for (double y = house.top + 30; y + paneH < kStreet - 90; y += 92) {
        for (int c = 0; c < columns; ++c) {
            const Rect pane{house.x + gap + c * (paneW + gap), y, paneW, paneH};
            // The lintel is filled before the pane and the sill after it.
            cairo_rectangle(cr, pane.x - 5, pane.y - 9, pane.w + 10, 6);
            fill(cr, Rgba::hex(0xcfc3ae));
            // Each window is lit with a 55% chance.
            windowPane(cr, pane, random.uniform() < 0.55, Rgba::hex(0x2a211b));
            cairo_rectangle(cr, pane.x - 4, pane.bottom() + 2, pane.w + 8, 4);
            fill(cr, Rgba::hex(0xb3a792));
        }
    }
    // The door, with a lit fanlight over it.
    const double doorX = house.x + house.width * (random.uniform() < 0.5 ? 0.22 : 0.62);
    // The door stands on the street, 70 tall and 34 wide, so its arch of radius 17 spans the full
    // width. Its position comes from the draw after all the windows' draws.
    const Rect door{doorX, kStreet - 70, 34, 70};
    cairo_move_to(cr, door.x, door.bottom());
    cairo_line_to(cr, door.x, door.y + 17);
    // From π to 2π the arc runs over the top, because y grows downward.
    cairo_arc(cr, door.centreX(), door.y + 17, 17, M_PI, 2 * M_PI);
    cairo_line_to(cr, door.right(), door.bottom());
    cairo_close_path(cr);
    fill(cr, litGradient(door, Rgba::hex(0x3c2a1e), 0.25));
    // The fanlight is a half disc of radius 12, closed along its flat side.
    cairo_arc(cr, door.centreX(), door.y + 17, 12, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    fill(cr, palette::amber.withAlpha(0.85));
}

// Ivy climbing a wall: a few wandering vines, leafier and larger near the ground.
void ivy(cairo_t* cr, double x, double base, double height, uint64_t seed)
{
    Random random(seed);
    for (int vine = 0; vine < 5; ++vine) {
        // Each of the five vines starts up to 22 pixels either side of x and climbs 55% to 100% of
        // the height.
        const double x0 = x + random.range(-22, 22), reach = height * random.range(0.55, 1.0);
        const double phase = random.range(0, 2 * M_PI), sway = random.range(8, 18);
        // The point a fraction t of the way up. The sine's 7 radians make a little over one full
        // wiggle, and the sideways swing grows from 0.4 to 1.4 times the sway as it climbs.
        const auto at = [&](double t) { return std::pair{x0 + std::sin(t * 7 + phase) * sway * (0.4 + t), base - t * reach}; };
        // The stem is a polyline through about 51 points. Only the first point, where t is 0,
        // starts the path.
        for (double t = 0; t <= 1; t += 0.02) {
            const auto [px, py] = at(t);
            if (t == 0)
                cairo_move_to(cr, px, py);
            else
                cairo_line_to(cr, px, py);
        }
        cairo_set_line_width(cr, 1.4);
        setColour(cr, Rgba::hex(0x3a3020));
        cairo_stroke(cr);
        for (double t = 0; t <= 1; t += 0.025) {
            const auto [px, py] = at(t);
            // Leaf size shrinks to 55% of its drawn value at the top of the vine.
            const double r = random.range(3.5, 6) * (1 - t * 0.45);
            const double lx = px + random.range(-7, 7), ly = py + random.range(-4, 4);
            const Rgba leaf = palette::ivy.mixed(Rgba::hex(0x7aa35a), random.uniform() * 0.7).darker(random.range(0, 0.35));
            // Translating and rotating about the leaf's own centre turns the ellipse and its
            // gradient together. The gradient box is given in those local units.
            cairo_save(cr);
            cairo_translate(cr, lx, ly);
            cairo_rotate(cr, random.range(-1, 1));
            ellipse(cr, 0, 0, r, r * 0.75);
            fill(cr, litGradient({-r, -r, 2 * r, 2 * r}, leaf, 0.3));
            cairo_restore(cr);
        }
    }
}

void house(cairo_t* cr, const House& h, uint64_t seed)
{
    const auto shape = [&](cairo_t* c) { facadePath(c, h); };
    // A chimney behind the gable's shoulder.
    const double cx = h.x + h.width * 0.74;
    cairo_rectangle(cr, cx, h.top - h.width * 0.45, 18, h.width * 0.3);
    fill(cr, litGradient({cx, h.top - h.width * 0.45, 18, 30}, h.wall.darker(0.3), 0.2));
    // Shadow first, then bricks and windows clipped to the facade, then the clip is lifted for the
    // outline.
    softShadow(cr, shape, 6, 0, 10, Rgba{0, 0, 0, 0.35});
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    brickwork(cr, h, seed);
    // The windows use seed + 1, so their draws differ from the bricks' draws.
    houseWindows(cr, h, seed + 1);
    cairo_restore(cr);
    shape(cr);
    cairo_set_line_width(cr, 3);
    setColour(cr, Rgba::hex(0x2a1d18, 0.6));
    cairo_stroke(cr);
}

void distantRoofs(cairo_t* cr, uint64_t seed, double base, double low, double high, const Rgba& colour)
{
    Random random(seed);
    cairo_move_to(cr, 0, base);
    // Gabled roofs 60 to 130 wide, each with its peak 0.35 of its width above a random wall
    // height. The last one may run past 1024 before the shape is closed down to base.
    for (double x = 0; x < 1024;) {
        const double w = random.range(60, 130);
        const double wall = random.range(low, high);
        cairo_line_to(cr, x, wall);
        cairo_line_to(cr, x + w / 2, wall - w * 0.35);
        cairo_line_to(cr, x + w, wall);
        x += w;
    }
    cairo_line_to(cr, 1024, base);
    cairo_close_path(cr);
    fill(cr, colour);
}

void cobbles(cairo_t* cr)
{
    cairo_rectangle(cr, 0, kStreet, 1024, 768 - kStreet);
    fill(cr, Rgba::hex(0x201b18));
    Random random(0xc0bb);
    // Rows start 12 below the street line, where the kerb is drawn over them.
    double y = kStreet + 12;
    for (int row = 0; y < 768; ++row) {
        // Stones grow towards the viewer. The first row is 6.2 tall and 10.5 wide.
        const double h = 5 + (y - kStreet) * 0.1;
        const double w = h * 1.7;
        // Odd rows start half a stone to the left, so the joints alternate.
        for (double x = (row % 2) * -w / 2; x < 1024; x += w) {
            const Rect stone{x + 1 + random.range(-1, 1), y + 1, w - 2, h - 2};
            roundedRect(cr, stone, h * 0.4);
            fill(cr, litGradient(stone, Rgba::hex(0x4a4540).mixed(Rgba::hex(0x5a4e43), random.uniform()), 0.28));
        }
        y += h;
    }
    // The kerb of the pavement along the houses.
    cairo_rectangle(cr, 0, kStreet, 1024, 12);
    // The kerb goes on last, over the dark base fill under the first 12 pixels of street.
    fill(cr, linearGradient(0, kStreet, 0, kStreet + 12, {{0, Rgba::hex(0x8d857b)}, {1, Rgba::hex(0x4a443f)}}));
}

void gasLamp(cairo_t* cr, double x, double base)
{
    // The light pool on the wet cobbles, and the lamp's long reflection in it.
    glow(cr, x, base + 10, 260, 70, palette::amber.withAlpha(0.45));
    // A narrow vertical glow below the lamp, in the light pool.
    glow(cr, x, base + 30, 26, 60, palette::amberLight.withAlpha(0.35));
    // One post shape serves both the shadow and the fill.
    const auto post = [&](cairo_t* c) { cairo_rectangle(c, x - 5, base - 270, 10, 270); };
    softShadow(cr, post, 4, 0, 4, Rgba{0, 0, 0, 0.4});
    post(cr);
    fill(cr, linearGradient(x - 5, 0, x + 5, 0, {{0, Rgba::hex(0x4f4c48)}, {1, Rgba::hex(0x111010)}}));
    cairo_rectangle(cr, x - 9, base - 40, 18, 40);
    fill(cr, linearGradient(x - 9, 0, x + 9, 0, {{0, Rgba::hex(0x4f4c48)}, {1, Rgba::hex(0x111010)}}));
    glow(cr, x, base - 300, 230, 210, palette::amber.withAlpha(0.42));
    polygon(cr, {x - 13, base - 272, x + 13, base - 272, x + 20, base - 322, x - 20, base - 322});
    fill(cr, radialGradient(x, base - 300, 28, {{0, palette::cream}, {0.55, palette::amberLight}, {1, palette::amber}}));
    cairo_set_line_width(cr, 2);
    // The lantern's outline re-traces its polygon, because the fill consumed the path.
    polygon(cr, {x - 13, base - 272, x + 13, base - 272, x + 20, base - 322, x - 20, base - 322});
    setColour(cr, Rgba::hex(0x161412));
    cairo_stroke(cr);
    polygon(cr, {x - 26, base - 322, x + 26, base - 322, x, base - 342});
    fill(cr, Rgba::hex(0x1a1816));
    // The bright core sits inside the lantern, over its glass and frame.
    glow(cr, x, base - 298, 50, 50, Rgba{1, 0.95, 0.8, 0.55});
}

} // namespace

// Painted back to front. The moon comes after the clouds so they pass behind it, and the
// lighthouse and sea come before the boats.
void paintNightHarbour(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    starrySky(cr);
    nightClouds(cr);
    moon(cr);
    distantLighthouse(cr);
    nightSea(cr);
    // The far boat is smaller and higher on the water than the near one.
    boat(cr, {760, 530, 110, false});
    boat(cr, {400, 612, 210, true});
    // The quay follows the boats, so its planks cover whatever of the near boat and its reflection
    // reaches below y 652.
    quay(cr);
    vignette(cr, canvas.bounds(), 0.45);
}

void paintFoggyOldTown(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    // A pale glow high in the sky, then two rows of distant roofs, each followed by a fog band, so
    // the farther row fades more.
    sky(cr, 1024, kStreet, {{0, Rgba::hex(0x34363f)}, {0.45, Rgba::hex(0x67625d)}, {1, Rgba::hex(0xa49a8c)}});
    glow(cr, 690, 110, 260, 200, Rgba{1, 0.96, 0.88, 0.22});
    distantRoofs(cr, 0xd157, kStreet, 300, 370, Rgba::hex(0x8f8880));
    vapour(cr, {0, 240, 1024, 200}, 0xf0a1, palette::fogGrey, 0.5, false);
    distantRoofs(cr, 0xd158, kStreet, 350, 420, Rgba::hex(0x716b66));
    vapour(cr, {0, 320, 1024, 180}, 0xf0a2, palette::fogGrey, 0.45, false);

    // The facades meet edge to edge, from x −20 to 1044, so the row covers the full width with no
    // gaps.
    const House houses[] = {
        {-20, 200, 300, palette::brick, true},
        {180, 230, 260, Rgba::hex(0xa8926f), false},
        {410, 190, 320, palette::brick.darker(0.2), true},
        {600, 220, 280, Rgba::hex(0x9c4a35), false},
        {820, 224, 300, palette::brick.lighter(0.05), true},
    };
    for (size_t i = 0; i < std::size(houses); ++i)
        house(cr, houses[i], 0x40a0 + i);
    // Ivy climbs the third house and the last one.
    ivy(cr, 440, kStreet, 230, 0x1117);
    ivy(cr, 995, kStreet, 170, 0x1118);
    // The fog thickens towards the ground and swallows the far end of the street.
    cairo_rectangle(cr, 0, 0, 1024, kStreet);
    // The wash grows from 5% alpha at y 150 to 40% at the street.
    fill(cr, linearGradient(0, 150, 0, kStreet, {{0, palette::fogGrey.withAlpha(0.05)}, {1, palette::fogGrey.withAlpha(0.4)}}));
    vapour(cr, {0, 360, 1024, 260}, 0xf0a3, palette::fogGrey, 0.5, false);
    // The cobbles, lamps and final mist come after the house fog, so the street is veiled only by
    // the last band.
    cobbles(cr);
    gasLamp(cr, 150, 700);
    gasLamp(cr, 870, 716);
    vapour(cr, {0, 560, 1024, 240}, 0xf0a4, palette::fogGrey, 0.45, false);
    vignette(cr, canvas.bounds(), 0.55);
}

void paintTitleOverlay(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    // The title is centred on x 512, the middle of the 1024-wide scenes. The font is fitted
    // against a 720 by 130 box.
    const Font title = fitted(cr, {kSerif, 120}, "Quillmoor", 720, 130);
    drawText(cr, title, "Quillmoor", 512, 215, goldLook(3, 6));
    const Font subtitle = fitted(cr, {kSerif, 36}, "A Lighthouse Mystery", 440, 40);
    TextLook look = goldLook(2, 3);
    // The subtitle keeps the gold look's other settings but swaps its fill for a cream-to-amber
    // gradient.
    look.fill = {{0, palette::cream}, {1, palette::amberLight}};
    drawText(cr, subtitle, "A Lighthouse Mystery", 512, 322, look);
    // A brass rule under the subtitle, also on the centre line.
    brassRule(cr, 512, 356, 230);
}

void paintSeaMist(Canvas& canvas, uint64_t seed)
{
    // The drifting mist covers the whole canvas. Its seed comes from the caller, so separate
    // layers can differ. It passes true as the last argument, where the scene bands pass false.
    vapour(canvas.cr(), canvas.bounds(), seed, Rgba::hex(0xdce8f5), 0.55, true);
}

void paintTownFog(Canvas& canvas, uint64_t seed)
{
    // Like the sea mist, but in a warmer grey and slightly denser.
    vapour(canvas.cr(), canvas.bounds(), seed, Rgba::hex(0xc9c0b3), 0.58, true);
}

} // namespace kel::art
