// The rooms the player searches, one for each location: painted by day, and the same painting
// relit for the evening (the lamps and candles lit, the windows showing the dusk sky). Every room
// is built back to front from the room kit, with its own furniture, light and clutter.
//
// Sections: shared | harbourmaster | fish market | net loft | galley | customs | lighthouse stairs |
//           clockmaker | library | bakery | archive | apothecary | chapel belfry | keeper's cottage |
//           day and dusk
#include "ArtPictures.h"

#include "ArtPalette.h"
#include "ArtProps.h"

#include <cmath>
#include <tuple>

namespace kel::art {

namespace {

using namespace props;

// ---- Shared ------------------------------------------------------------------------------------

constexpr double kW = 1024, kH = 620;

// The four woods shared by the rooms' floors, shelves, beams and furniture; each room pairs them
// with colours of its own.
const Rgba kOak = Rgba::hex(0x8a6a4a);
const Rgba kWalnut = Rgba::hex(0x5e4030);
const Rgba kPine = Rgba::hex(0xa88458);
const Rgba kWeathered = Rgba::hex(0x7d6e5e);

// A flame burning at a lamp's wick, with the glow round it.
void flame(cairo_t* cr, const Flame& f)
{
    // Every offset scales with the flame's size: the outer glow spans 90s by 80s, the inner 26s
    // square, and the teardrop runs from 9s above the wick point to 5s below it. The oven's flame
    // has size 2, so its outer glow reaches 180 by 160 and its tip stands 18 above the point. The
    // fill runs from orange at the tip to white at the base.
    const double s = f.size;
    glow(cr, f.x, f.y, 90 * s, 80 * s, palette::amber.withAlpha(0.35));
    glow(cr, f.x, f.y, 26 * s, 26 * s, palette::amberLight.withAlpha(0.7));
    cairo_move_to(cr, f.x, f.y - 9 * s);
    cairo_curve_to(cr, f.x + 3 * s, f.y - 4 * s, f.x + 4 * s, f.y + 1 * s, f.x + 2.5 * s, f.y + 3.5 * s);
    cairo_curve_to(cr, f.x + 1 * s, f.y + 5 * s, f.x - 1 * s, f.y + 5 * s, f.x - 2.5 * s, f.y + 3.5 * s);
    cairo_curve_to(cr, f.x - 4 * s, f.y + 1 * s, f.x - 3 * s, f.y - 4 * s, f.x, f.y - 9 * s);
    fill(cr, linearGradient(0, f.y - 9 * s, 0, f.y + 5 * s, {{0, Rgba::hex(0xffb040)}, {0.5, palette::cream}, {1, Rgba{1, 1, 1, 1}}}));
}

// Beams across a low ceiling, the nearest at the top of the picture.
void ceilingBeams(cairo_t* cr, double bottom, const Rgba& wood, uint64_t seed)
{
    // The strip above `bottom` is first filled with the wood darkened, then a timber is laid over
    // a box that overhangs 10 at each side and 8 above, so its ends and top edge fall outside the
    // picture and only its lower edge shows.
    cairo_rectangle(cr, 0, 0, kW, bottom);
    fill(cr, wood.darker(0.55));
    timber(cr, {-10, -8, kW + 20, bottom + 8}, wood, seed);
}

// Dust in a shaft of light.
void dust(cairo_t* cr, const std::vector<double>& quad, uint64_t seed, int count)
{
    // The motes are clipped to the shaft's polygon but scattered over its bounding box, so `count`
    // is an upper bound: those that land in the box's corners outside the shaft are cut away. For
    // the harbourmaster's shaft the box runs from x 62 to 760 and y 74 to 620.
    cairo_save(cr);
    polygon(cr, quad);
    cairo_clip(cr);
    Random random(seed);
    // The bounding box is found from the flat x, y list, two numbers per corner, starting from
    // sentinels that any real coordinate beats.
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (size_t i = 0; i < quad.size(); i += 2) {
        minX = std::min(minX, quad[i]);
        maxX = std::max(maxX, quad[i]);
        minY = std::min(minY, quad[i + 1]);
        maxY = std::max(maxY, quad[i + 1]);
    }
    // Each mote gets its own random alpha between 0.3 and 0.8; the fixed seed makes the same motes
    // fall in the same places on every run, day or dusk.
    for (int i = 0; i < count; ++i)
        glow(cr, random.range(minX, maxX), random.range(minY, maxY), 1.6, 1.6, Rgba{1, 0.97, 0.88, random.range(0.3, 0.8)});
    cairo_restore(cr);
}

// A sea chart in a frame: a coast in ink, soundings and a compass rose.
void chart(cairo_t* cr, const Rect& area)
{
    // The parchment ground shades from lighter at the top left to darker at the bottom right, then
    // takes brown stains.
    cairo_rectangle(cr, area.x, area.y, area.w, area.h);
    fill(cr, linearGradient(area.x, area.y, area.right(), area.bottom(), {{0, palette::parchment.lighter(0.2)}, {1, palette::parchmentDark}}));
    mottle(cr, area, 0xc4a7, 40, 0.12, Rgba::hex(0x8a5a28));
    // The coastline starts 55% across the top and is traced down in 41 points, its x swinging by
    // 0.2 of the width with sin(4t) plus a little noise; closing the path round the right edge
    // makes the land the part to the right of the line, tinted sand.
    cairo_move_to(cr, area.x + area.w * 0.55, area.y);
    const SoftNoise coast(0xc4a8);
    for (int i = 0; i <= 40; ++i) {
        const double t = i / 40.0;
        cairo_line_to(cr, area.x + area.w * (0.55 + 0.2 * std::sin(t * 4) + coast.value(t * 6, 0) * 0.08), area.y + area.h * t);
    }
    cairo_line_to(cr, area.right(), area.bottom());
    cairo_line_to(cr, area.right(), area.y);
    cairo_close_path(cr);
    fill(cr, Rgba::hex(0xc8b080, 0.6));
    // The soundings are 26 dots kept between 5% and 50% of the width, on the sea side of the
    // coast.
    Random random(0xc4a9);
    for (int i = 0; i < 26; ++i) {
        const double x = area.x + random.range(0.05, 0.5) * area.w, y = area.y + random.range(0.1, 0.9) * area.h;
        ellipse(cr, x, y, 1, 1);
        fill(cr, palette::ink.withAlpha(0.5));
    }
    // The compass rose sits 28% across and 45% down, its points 22% of the height long; 16 rhumb
    // lines run out from it a full width long.
    const double rx = area.x + area.w * 0.28, ry = area.y + area.h * 0.45, rr = area.h * 0.22;
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8;
        line(cr, rx, ry, rx + std::cos(a) * area.w, ry + std::sin(a) * area.w, 0.5, palette::ink.withAlpha(0.2));
    }
    // Four points at right angles; in cairo's downward y the angle for i == 3 is 3π/2, which
    // points up, so the red point is the one aimed at the top of the chart.
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2;
        polygon(cr, {rx, ry, rx + std::cos(a + 0.3) * rr * 0.25, ry + std::sin(a + 0.3) * rr * 0.25, rx + std::cos(a) * rr, ry + std::sin(a) * rr,
                     rx + std::cos(a - 0.3) * rr * 0.25, ry + std::sin(a - 0.3) * rr * 0.25});
        fill(cr, i == 3 ? palette::waxRed : palette::ink.withAlpha(0.8));
    }
}

// ---- Harbourmaster -----------------------------------------------------------------------------

void coatStand(cairo_t* cr, double x, double floorY)
{
    // The three feet all start 24 above the floor; the ones at ±26 reach the floor, while the one
    // at +4 stops 4 above it, so it reads as the foot pointing away into the room.
    glow(cr, x + 14, floorY, 46, 8, Rgba{0, 0, 0, 0.5});
    for (const double dx : {-26.0, 26.0, 4.0})
        line(cr, x, floorY - 24, x + dx, floorY - (dx == 4.0 ? 4 : 0), 4, kWalnut.darker(0.2));
    // The pole stands 310 tall, from 330 to 20 above the floor, shaded lit on its left side.
    cairo_rectangle(cr, x - 4, floorY - 330, 8, 310);
    fill(cr, linearGradient(x - 4, 0, x + 4, 0, {{0, kWalnut.lighter(0.2)}, {1, kWalnut.darker(0.4)}}));
    // A sea coat on one hook, a cap on the other.
    const auto coat = [&](cairo_t* c) {
        cairo_move_to(c, x - 6, floorY - 318);
        cairo_curve_to(c, x - 40, floorY - 300, x - 50, floorY - 220, x - 44, floorY - 130);
        cairo_line_to(c, x + 8, floorY - 126);
        cairo_curve_to(c, x + 10, floorY - 200, x + 8, floorY - 290, x + 2, floorY - 318);
        cairo_close_path(c);
    };
    softShadow(cr, coat, 6, 4, 8, Rgba{0, 0, 0, 0.5});
    coat(cr);
    fill(cr, litGradient({x - 50, floorY - 320, 60, 196}, Rgba::hex(0x2a3a52), 0.3));
    // Buttons every 30 from 290 above the floor while still more than 140 above it: five, at 290,
    // 260, 230, 200 and 170.
    for (double by = floorY - 290; by < floorY - 140; by += 30) {
        ellipse(cr, x - 4, by, 2.5, 2.5);
        fill(cr, palette::brassLight);
    }
    // The peg for the cap, then its brim, its crown and a brass band round it.
    line(cr, x + 4, floorY - 326, x + 22, floorY - 338, 3, kWalnut);
    ellipse(cr, x + 26, floorY - 336, 20, 7);
    fill(cr, Rgba::hex(0x1e2430));
    cairo_move_to(cr, x + 10, floorY - 338);
    cairo_curve_to(cr, x + 12, floorY - 362, x + 40, floorY - 362, x + 42, floorY - 338);
    cairo_close_path(cr);
    fill(cr, litGradient({x + 10, floorY - 362, 32, 24}, Rgba::hex(0x2a3040), 0.3));
    cairo_rectangle(cr, x + 12, floorY - 343, 30, 3);
    fill(cr, palette::brassLight);
}

// The picture is moved so `y` is the surface the bottle lies on: its shadow sits at y, the stand
// is the 6 just above it, and the glass body and neck are translucent so the wall shows through.
// The cork caps the neck's right end at 34.
void shipInBottle(cairo_t* cr, double cx, double y)
{
    cairo_save(cr);
    cairo_translate(cr, cx, y - 12);
    ellipse(cr, 0, 12, 36, 3);
    fill(cr, Rgba{0, 0, 0, 0.35});
    cairo_rectangle(cr, -12, 6, 24, 6);
    fill(cr, kWalnut);
    roundedRect(cr, {-34, -12, 56, 22}, 10);
    fill(cr, Rgba::hex(0xc8e0d8, 0.35));
    cairo_rectangle(cr, 22, -6, 12, 10);
    fill(cr, Rgba::hex(0xc8e0d8, 0.35));
    cairo_rectangle(cr, 34, -6, 4, 10);
    fill(cr, Rgba::hex(0xb08a5a));
    // The hull, then two masts with a sail each, then a white streak along the glass's top as its
    // shine.
    polygon(cr, {-22, 4, 8, 4, 4, 8, -18, 8});
    fill(cr, Rgba::hex(0x5a3a24));
    for (const double mx : {-12.0, 0.0}) {
        line(cr, mx, 4, mx, -8, 1, Rgba::hex(0x3a2a1a));
        polygon(cr, {mx - 5, -7, mx + 5, -7, mx + 4, 2, mx - 4, 2});
        fill(cr, Rgba::hex(0xf4ecdc));
    }
    cairo_rectangle(cr, -30, -9, 40, 3);
    fill(cr, Rgba{1, 1, 1, 0.5});
    cairo_restore(cr);
}

// A scallop shell, its ribs fanning from the hinge.
void shell(cairo_t* cr, double cx, double y, double size)
{
    // The fan is the sector from 1.1π to 1.9π round the hinge point, which in cairo's downward y
    // opens upward; the five ribs at i = 1 to 5 split it into six equal slices.
    const double r = size / 2;
    glow(cr, cx + r * 0.4, y, r * 1.3, r * 0.3 + 2, Rgba{0, 0, 0, 0.45});
    cairo_move_to(cr, cx, y);
    cairo_arc(cr, cx, y, r, M_PI * 1.1, M_PI * 1.9);
    cairo_close_path(cr);
    fill(cr, radialGradient(cx - r * 0.3, y - r * 0.6, r * 1.3, {{0, Rgba::hex(0xfff0e0)}, {1, Rgba::hex(0xe0987a)}}));
    for (int i = 1; i < 6; ++i) {
        const double a = M_PI * (1.1 + 0.8 * i / 6);
        line(cr, cx, y, cx + std::cos(a) * r, y + std::sin(a) * r, 0.8, Rgba::hex(0xb86a4a, 0.6));
    }
}

// A pair of sea boots standing by the door.
void boots(cairo_t* cr, double x, double floorY)
{
    // Two boots, one offset 22 left of `x` and one 6 right, each toe pointing right.
    for (const double dx : {-22.0, 6.0}) {
        const double bx = x + dx;
        glow(cr, bx + 14, floorY, 26, 6, Rgba{0, 0, 0, 0.5});
        const auto boot = [&](cairo_t* c) {
            cairo_move_to(c, bx, floorY - 60);
            cairo_line_to(c, bx + 18, floorY - 60);
            cairo_line_to(c, bx + 18, floorY - 14);
            cairo_curve_to(c, bx + 30, floorY - 12, bx + 34, floorY - 6, bx + 34, floorY);
            cairo_line_to(c, bx - 2, floorY);
            cairo_close_path(c);
        };
        boot(cr);
        fill(cr, litGradient({bx - 2, floorY - 60, 36, 60}, Rgba::hex(0x2a2c30), 0.35));
        ellipse(cr, bx + 9, floorY - 60, 9, 3);
        fill(cr, Rgba::hex(0x141416));
    }
}

// A ring buoy on the wall, red and white, its line looped round it.
void lifebuoy(cairo_t* cr, double cx, double cy, double r)
{
    // The even-odd rule makes the inner circle a hole, so the ring is the band between 0.58r and
    // r.
    const auto ring = [&](cairo_t* c) {
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        ellipse(c, cx, cy, r, r);
        ellipse(c, cx, cy, r * 0.58, r * 0.58);
    };
    softShadow(cr, ring, 4, 6, 7, Rgba{0, 0, 0, 0.5});
    // Clipping to the ring lets the red quarters be drawn as plain wedges of radius r + 2, each
    // 0.8 rad wide and centred on the diagonals, and keeps the shading gradient off the hole.
    cairo_save(cr);
    ring(cr);
    cairo_clip(cr);
    ring(cr);
    fill(cr, Rgba::hex(0xf2ece0));
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2 + M_PI / 4;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r + 2, a - 0.4, a + 0.4);
        cairo_close_path(cr);
        fill(cr, palette::waxRed);
    }
    ellipse(cr, cx, cy, r, r);
    fill(cr, radialGradient(cx - r * 0.4, cy - r * 0.4, r * 1.8, {{0, Rgba{1, 1, 1, 0.3}}, {0.5, Rgba{0, 0, 0, 0}}, {1, Rgba{0, 0, 0, 0.45}}}));
    cairo_restore(cr);
    // The grab line, lashed round the ring at four points.
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2;
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + std::cos(a) * r * 0.79, cy + std::sin(a) * r * 0.79, r * 0.24, 0, 2 * M_PI);
        stroke(cr, 2.5, Rgba::hex(0xc8b08a));
    }
}

// The room is painted back to front, each call over the ones before: wall above 300, panelling
// from 300 to the floor at 470, boards below to 620, beams across the top. `lights` is handed on
// to each call that takes it.
void harbourmasterRoom(cairo_t* cr, RoomLights& lights)
{
    constexpr double kFloor = 470;
    plasterWall(cr, {0, 0, kW, 300}, Rgba::hex(0xc4ccc4), 0x4a01);
    wainscot(cr, {0, 300, kW, kFloor - 300}, Rgba::hex(0x4a6476), 0x4a02);
    skirting(cr, 0, kW, kFloor, Rgba::hex(0x3a4e5c));
    boardFloor(cr, {0, kFloor, kW, kH - kFloor}, 560, kOak, 0x4a03);
    ceilingBeams(cr, 26, kWalnut, 0x4a04);

    // A window of 3 by 3 panes, its view painted by the callback into the area it is given.
    window(cr, {62, 74, 206, 222}, 3, 3, Rgba::hex(0xe8e2d4), [](cairo_t* c, const Rect& a) { harbourView(c, a, 0x4a05); }, lights);
    framedPicture(cr, {330, 66, 236, 166}, chart);
    // The ship's clock and the barometer on a board.
    const Rect board{620, 62, 190, 118};
    // The board and its bevel use the same rounded shape; the two dials are centred at x 668 and
    // 764 on the board's middle height, 62 + 118 / 2 = 121.
    woodPlank(cr, [&](cairo_t* c) { roundedRect(c, board, 8); }, board, 0x4a06, kWalnut);
    bevel(cr, [&](cairo_t* c) { roundedRect(c, board, 8); }, board, 2.5, 0.35);
    clockFace(cr, 668, 121, 40, 10, 8, {0, 0, 0, 0});
    clockFace(cr, 764, 121, 34, 2, 38, {0, 0, 0, 0});

    lifebuoy(cr, 716, 250, 46);
    shelf(cr, 830, 196, 150, kWalnut, 0x4a07);
    books(cr, 840, 196, 92, 64, 0x4a08);
    shipInBottle(cr, 950, 196);
    shelf(cr, 830, 290, 150, kWalnut, 0x4a09);
    // Four scrolls stacked on the lower shelf, each 13 higher, 6 shorter and tilted 0.02 more than
    // the one below.
    for (int i = 0; i < 4; ++i)
        scroll(cr, 878, 282 - i * 13, 90 - i * 6, 6.5, 0.02 * i);
    crock(cr, 952, 290, 36, 44, Rgba::hex(0x5a7a8a));

    lantern(cr, 600, 26, 66, lights);
    // On the sill: a plant, a bottle and a shell brought in from the beach.
    potPlant(cr, 96, 306, 46, 0x4a12);
    bottle(cr, 150, 306, 18, 46, Rgba::hex(0x3a6a5a));
    shell(cr, 210, 304, 22);
    // The rug is a trapezoid, narrow at its far edge and wide at its near one, so it lies flat in
    // perspective.
    rug(cr, {380, 486, 840, 486, 930, 604, 300, 604}, Rgba::hex(0x7a2e28), Rgba::hex(0xd8b060), 0x4a0a);
    chest(cr, {48, 478, 162, 84}, 30, 0x4a0b);
    ropeCoil(cr, 140, 592, 54, 16);
    telescope(cr, 312, 540, 250, -0.42);
    crock(cr, 118, 468, 40, 44, Rgba::hex(0x8a6a4a));

    // The desk and what is on it.
    table(cr, {420, 372, 400, 44}, 574, kWalnut, 0x4a0c);
    paper(cr, 520, 394, 90, 60, -0.08, 0x4a0d, true);
    paper(cr, 592, 388, 80, 56, 0.14, 0x4a0e, true);
    bookPile(cr, 470, 412, 3, 70, 0x4a0f);
    inkwell(cr, 650, 410, 26);
    cup(cr, 696, 412, 22, Rgba::hex(0xe8e0d0));
    keyRing(cr, 560, 404, 26);
    tableLamp(cr, 770, 408, 66, false, lights);
    globe(cr, 880, 470, 36);
    basket(cr, 520, 566, 60, 46);
    // Three pale rounds heaped just above the basket at 520, 566.
    for (const auto& [x, y] : {std::pair{508.0, 516.0}, {526.0, 512.0}, {536.0, 522.0}}) {
        ellipse(cr, x, y, 9, 8);
        fill(cr, litGradient({x - 9, y - 8, 18, 16}, Rgba::hex(0xf0e8d4), 0.25));
    }
    boots(cr, 960, 612);
    chair(cr, 900, 606, 1.3, kWalnut, false);
    coatStand(cr, 1000, 566);
    // Rolled charts standing in a barrel.
    barrel(cr, 240, 612, 74, 96, 0x4a10);
    // The scrolls standing in the barrel are clipped to a box that ends at y 525, near the
    // barrel's top, so they seem to stand inside it. The sin(tilt) * 30 term moves each scroll's
    // base sideways with its lean, so the three fan out from one place.
    cairo_save(cr);
    cairo_rectangle(cr, 150, 380, 180, 145);
    cairo_clip(cr);
    for (const auto& [dx, tilt] : {std::pair{-16.0, -0.25}, {4.0, 0.1}, {18.0, 0.3}})
        scroll(cr, 240 + dx + std::sin(tilt) * 30, 498, 80, 6, -M_PI / 2 + tilt);
    cairo_restore(cr);

    // The main shaft starts at the window's top corners, x 62 and 62 + 206 = 268, and spreads to
    // the floor; the dust is scattered in that same quad so it shows only inside the light.
    sunbeam(cr, {62, 74, 268, 74, 760, 620, 360, 620}, 0.1);
    sunbeam(cr, {300, 540, 520, 540, 640, 620, 380, 620}, 0.12);
    dust(cr, {62, 74, 268, 74, 760, 620, 360, 620}, 0x4a11, 50);
}

// ---- Fish market -------------------------------------------------------------------------------

void trusses(cairo_t* cr, double tieY, const Rgba& wood, uint64_t seed)
{
    // Above the tie beam the boards are darkened by a gradient that is deepest at the top, the
    // roof's shadow.
    boardWall(cr, {0, 0, kW, tieY}, wood.darker(0.35), seed, 30, false);
    cairo_rectangle(cr, 0, 0, kW, tieY);
    fill(cr, linearGradient(0, 0, 0, tieY, {{0, Rgba{0, 0, 0, 0.5}}, {1, Rgba{0, 0, 0, 0.15}}}));
    // Two trusses, each a post with rafters rotated ±0.75 rad about its foot on the tie beam and
    // 1.3 times the tie's height long, so they run off the top; the post's seed adds its x so the
    // two differ.
    for (const double x : {200.0, 824.0}) {
        // Rafters rising to the ridge from the tie beam, a post and braces.
        timber(cr, {x - 10, -10, 20, tieY + 10}, wood, seed + uint64_t(x), true);
        cairo_save(cr);
        cairo_translate(cr, x, tieY);
        for (const double side : {-1.0, 1.0}) {
            cairo_save(cr);
            cairo_rotate(cr, side * -0.75);
            timber(cr, {-8, -tieY * 1.3, 16, tieY * 1.3}, wood.darker(0.1), seed + 3, true);
            cairo_restore(cr);
        }
        cairo_restore(cr);
    }
    // The tie beam goes last, covering the posts' and rafters' feet.
    timber(cr, {-10, tieY, kW + 20, 24}, wood, seed + 9);
}


void mussels(cairo_t* cr, double cx, double y, double w, uint64_t seed)
{
    // The basket is 0.45w tall; 26 shells are scattered over its top, each turned at random,
    // within 42% of the width either side of its centre.
    basket(cr, cx, y, w, w * 0.45);
    Random random(seed);
    for (int i = 0; i < 26; ++i) {
        const double x = cx + random.range(-w * 0.42, w * 0.42), my = y - w * 0.45 - random.range(-2, 8);
        cairo_save(cr);
        cairo_translate(cr, x, my);
        cairo_rotate(cr, random.range(-1, 1));
        ellipse(cr, 0, 0, 7, 3.5);
        fill(cr, litGradient({-7, -4, 14, 8}, Rgba::hex(0x2a3048), 0.4));
        cairo_restore(cr);
    }
}

// A cord, a dial, a rod, and two chains to a brass pan 150 below `top`.
void hangingScale(cairo_t* cr, double x, double top)
{
    line(cr, x, top, x, top + 60, 1.5, kWeathered.darker(0.4));
    clockFace(cr, x, top + 80, 22, 0, 20, {0, 0, 0, 0});
    line(cr, x, top + 100, x, top + 124, 2, Rgba::hex(0x3a3a3a));
    for (const double dx : {-26.0, 26.0})
        line(cr, x, top + 124, x + dx, top + 150, 1, Rgba::hex(0x3a3a3a));
    cairo_move_to(cr, x - 30, top + 150);
    cairo_curve_to(cr, x - 24, top + 162, x + 24, top + 162, x + 30, top + 150);
    cairo_close_path(cr);
    fill(cr, brassGradient({x - 30, top + 150, 60, 12}));
}

// The brick wall starts at 120 because the trusses fill the space above it; the floor begins at
// 470.
void fishMarketHall(cairo_t* cr, RoomLights& lights)
{
    constexpr double kFloor = 470;
    const Rgba bricks = Rgba::hex(0x8a5444);
    brickWall(cr, {0, 120, kW, kFloor - 120}, bricks, 0xf101);
    flagFloor(cr, {0, kFloor, kW, kH - kFloor}, 520, Rgba::hex(0x7c8084), 0xf102);
    // The wet floor shines where the light from the arch falls.
    glow(cr, 520, 540, 300, 60, Rgba{0.85, 0.92, 1, 0.2});
    archedWindow(cr, {392, 196, 256, 274}, [](cairo_t* c, const Rect& a) { harbourView(c, a, 0xf103); }, Rgba::hex(0xc4b8a0), lights);
    trusses(cr, 120, kWeathered, 0xf104);
    clockFace(cr, 520, 176, 24, 6, 5, {0, 0, 0, 0});

    // The left stall: fish on ice under a red awning.
    for (const double px : {44.0, 372.0})
        timber(cr, {px, 196, 12, 360}, kWeathered, 0xf105 + uint64_t(px), true);
    awning(cr, 30, 392, 196, 46, palette::waxRed, palette::cream);
    table(cr, {50, 404, 340, 40}, 566, kWeathered, 0xf106);
    fishOnIce(cr, {70, 360, 300, 46}, 0xf107);
    lantern(cr, 320, 144, 54, lights);

    // The right stall: shellfish and the hanging scale under a blue awning.
    for (const double px : {650.0, 978.0})
        timber(cr, {px, 196, 12, 360}, kWeathered, 0xf108 + uint64_t(px), true);
    awning(cr, 636, 1000, 196, 46, Rgba::hex(0x2f5f8a), palette::cream);
    table(cr, {656, 404, 340, 40}, 566, kWeathered, 0xf109);
    mussels(cr, 720, 404, 90, 0xf10a);
    mussels(cr, 830, 404, 80, 0xf10b);
    hangingScale(cr, 930, 244);
    crock(cr, 940, 404, 44, 40, Rgba::hex(0x8a6a4a));
    lantern(cr, 710, 144, 54, lights);

    // Under the counters: buckets and baskets of the day's catch.
    crock(cr, 120, 560, 56, 50, Rgba::hex(0x6a6a5a));
    basket(cr, 300, 562, 80, 36);
    // Three fish in the basket, each 18 further right and turned 0.3 more.
    for (int i = 0; i < 3; ++i)
        fish(cr, 280 + i * 18, 528, 50, -0.3 + i * 0.3, Rgba::hex(0x6a7a5a));
    basket(cr, 760, 562, 90, 40);
    crock(cr, 900, 560, 50, 46, Rgba::hex(0x8a6a4a));
    // Boards over the stalls, a painted fish on each in place of a name.
    for (const auto& [x, back] : {std::pair{210.0, Rgba::hex(0x4a6a7a)}, {818.0, Rgba::hex(0x8a5a4a)}}) {
        const Rect board{x - 70, 148, 140, 40};
        softShadow(cr, [&](cairo_t* c) { roundedRect(c, board, 6); }, 3, 5, 6, Rgba{0, 0, 0, 0.5});
        woodPlank(cr, [&](cairo_t* c) { roundedRect(c, board, 6); }, board, uint64_t(x), kWeathered.lighter(0.1));
        fish(cr, x, 168, 90, 0, back);
    }
    // A net hung on the wall between the stalls, floats along it.
    net(cr, 400, 130, 640, 130, 12, 40, Rgba::hex(0x5a6a5a));

    // Things on the floor at the front.
    barrel(cr, 110, 612, 86, 110, 0xf10c);
    // Crates and barrels at the front are drawn last, so they lie over the stalls' tables and the
    // floor.
    crate(cr, {186, 548, 96, 62}, 34, 0xf10d);
    basket(cr, 450, 600, 110, 46);
    for (int i = 0; i < 4; ++i)
        fish(cr, 420 + i * 22, 556 - (i % 2) * 6, 60, -1.2 + i * 0.3, Rgba::hex(0x4a6a7a));
    crate(cr, {800, 540, 110, 70}, 36, 0xf10e);
    crate(cr, {820, 482, 90, 58}, 30, 0xf10f);
    barrel(cr, 970, 616, 76, 100, 0xf110);
    ropeCoil(cr, 640, 596, 50, 15);
    // The shaft starts at the arch's sides, 392 and 392 + 256 = 648, at height 300, and widens to
    // the floor.
    sunbeam(cr, {392, 300, 648, 300, 760, 620, 300, 620}, 0.08);
}

// ---- Net loft ----------------------------------------------------------------------------------

void oar(cairo_t* cr, double x0, double y0, double x1, double y1)
{
    // The round caps soften the shaft's ends; the shadow is the same line moved by (4, 3), drawn
    // first.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    line(cr, x0 + 4, y0 + 3, x1 + 4, y1 + 3, 8, Rgba{0, 0, 0, 0.3});
    line(cr, x0, y0, x1, y1, 7, kPine);
    line(cr, x0 - 1.5, y0, x1 - 1.5, y1, 2, kPine.lighter(0.3));
    // The blade is drawn in a frame turned to the shaft's direction with its origin at the shaft's
    // end, so it continues past (x1, y1) along the same line.
    const double a = std::atan2(y1 - y0, x1 - x0);
    cairo_save(cr);
    cairo_translate(cr, x1, y1);
    cairo_rotate(cr, a);
    const auto blade = [](cairo_t* c) {
        cairo_move_to(c, -10, -4);
        cairo_curve_to(c, 20, -14, 70, -14, 84, -6);
        cairo_line_to(c, 84, 6);
        cairo_curve_to(c, 70, 14, 20, 14, -10, 4);
        cairo_close_path(c);
    };
    blade(cr);
    fill(cr, linearGradient(0, -14, 0, 14, {{0, kPine.lighter(0.2)}, {1, kPine.darker(0.3)}}));
    cairo_rectangle(cr, 60, -14, 24, 28);
    cairo_save(cr);
    blade(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, 60, -14, 24, 28);
    fill(cr, Rgba::hex(0x2f5f8a));
    cairo_restore(cr);
    cairo_restore(cr);
}

// A creel: a wooden base, hoops of bent cane and the net stretched over them.
void lobsterPot(cairo_t* cr, double cx, double floorY, double w)
{
    // The creel is 0.62w tall; its dome's control points lift to 1.3h, so the curve's top sits at
    // about h above the base.
    const double h = w * 0.62;
    const auto dome = [&](cairo_t* c) {
        cairo_move_to(c, cx - w / 2, floorY - 8);
        cairo_curve_to(c, cx - w / 2, floorY - h * 1.3, cx + w / 2, floorY - h * 1.3, cx + w / 2, floorY - 8);
        cairo_close_path(c);
    };
    glow(cr, cx + w * 0.25, floorY, w * 0.7, 10, Rgba{0, 0, 0, 0.55});
    dome(cr);
    fill(cr, radialGradient(cx - w * 0.1, floorY - h * 0.5, w * 0.7, {{0, Rgba::hex(0x3a3024, 0.55)}, {1, Rgba::hex(0x1a140e, 0.75)}}));
    // The net is drawn as two sets of crossing diagonals every 5 from cx − w to cx + w, clipped to
    // the dome, so only the mesh inside it shows; the funnel's dark mouth shares the clip.
    cairo_save(cr);
    dome(cr);
    cairo_clip(cr);
    for (double x = cx - w; x < cx + w; x += 5) {
        line(cr, x, floorY - h * 1.2, x + h, floorY, 0.9, Rgba::hex(0x8a9a7a, 0.8));
        line(cr, x + h, floorY - h * 1.2, x, floorY, 0.9, Rgba::hex(0x8a9a7a, 0.8));
    }
    // The funnel the lobster climbs in by.
    ellipse(cr, cx - w * 0.12, floorY - h * 0.45, w * 0.12, h * 0.22);
    fill(cr, Rgba::hex(0x0e0a06, 0.8));
    cairo_restore(cr);
    // Three cane hoops at −0.36, 0 and 0.36 of the width, each 0.26w across, stroked over the net.
    for (const double k : {-0.36, 0.0, 0.36}) {
        cairo_move_to(cr, cx + k * w - w * 0.13, floorY - 8);
        cairo_curve_to(cr, cx + k * w - w * 0.13, floorY - h * 1.25, cx + k * w + w * 0.13, floorY - h * 1.25, cx + k * w + w * 0.13, floorY - 8);
        stroke(cr, 3.5, Rgba::hex(0x9a7a48));
    }
    cairo_rectangle(cr, cx - w / 2 - 2, floorY - 10, w + 4, 10);
    fill(cr, litGradient({cx - w / 2, floorY - 10, w, 10}, kWalnut, 0.3));
}

// The walls and floor first; the round window's centre at x 512 lines up with the king post at 498
// to 526 painted later.
void netLoft(cairo_t* cr, RoomLights& lights)
{
    constexpr double kFloor = 480;
    boardWall(cr, {0, 0, kW, kFloor}, kWeathered, 0x2e01, 40, true);
    boardFloor(cr, {0, kFloor, kW, kH - kFloor}, 512, kWeathered.lighter(0.1), 0x2e02);
    roundWindow(cr, 512, 282, 66, Rgba::hex(0x6a5a48), [](cairo_t* c, const Rect& a) { seaView(c, a, a.y + a.h * 0.55, 0x2e03); }, lights);
    // The roof's two slopes closing in over the loft, rafters along them.
    for (const double side : {-1.0, 1.0}) {
        const double edge = side < 0 ? 0 : kW;
        const std::vector<double> plane = side < 0 ? std::vector<double>{0, 0, 360, 0, 150, 196, 0, 330} : std::vector<double>{kW, 0, kW - 360, 0, kW - 150, 196, kW, 330};
        cairo_save(cr);
        polygon(cr, plane);
        cairo_clip(cr);
        boardWall(cr, {side < 0 ? 0 : kW - 360, 0, 360, 330}, kWeathered.darker(0.35), 0x2e04 + uint64_t(edge), 28, false);
        cairo_rectangle(cr, 0, 0, kW, 330);
        fill(cr, Rgba{0, 0, 0, 0.3});
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, side < 0 ? 150 : kW - 150, 196);
        cairo_rotate(cr, side * (M_PI / 2 - 0.83));
        timber(cr, {-13, -260, 26, 300}, kWalnut, 0x2e05 + uint64_t(edge), true);
        cairo_restore(cr);
    }
    timber(cr, {-10, 170, kW + 20, 28}, kWalnut, 0x2e06);
    timber(cr, {498, -10, 28, 182}, kWalnut, 0x2e07, true);

    // The nets hang from the collar beam at 170; the three glass floats sit between them.
    net(cr, 30, 190, 430, 194, 70, 150, Rgba::hex(0x4a6050));
    net(cr, 600, 192, 1000, 190, 56, 180, Rgba::hex(0x6a5a40));
    for (const auto& [x, y, colour] : std::vector<std::tuple<double, double, Rgba>>{
             {560, 262, Rgba::hex(0x4a9a7a)}, {600, 244, Rgba::hex(0x3a7aa0)}, {468, 256, Rgba::hex(0x6aa05a)}})
        glassFloat(cr, x, y, 18, colour);
    lantern(cr, 700, 198, 60, lights);

    // Two oars leaning on the wall, crossing slightly.
    oar(cr, 250, 230, 230, 470);
    oar(cr, 286, 222, 300, 476);
    // The mending bench: twine, needles and cork floats.
    table(cr, {590, 396, 330, 40}, 566, kWalnut, 0x2e08);
    // Three spools of twine at 640, 674 and 708, each a shade darker.
    for (int i = 0; i < 3; ++i) {
        const double x = 640 + i * 34;
        roundedRect(cr, {x - 12, 370, 24, 30}, 4);
        fill(cr, litGradient({x - 12, 370, 24, 30}, Rgba::hex(0xc8a870).darker(i * 0.1), 0.3));
        line(cr, x - 12, 385, x + 12, 385, 1, Rgba::hex(0x8a6a40));
    }
    // Nine corks in two rows: i / 5 picks the row, so the first five lie at y 416 and the rest at
    // 406, shifted 9 right; for i = 6, x = 760 + 18 + 9 = 787.
    for (int i = 0; i < 9; ++i) {
        const double x = 760 + (i % 5) * 18 + (i / 5) * 9, y = 416 - (i / 5) * 10;
        ellipse(cr, x, y, 8, 5);
        fill(cr, litGradient({x - 8, y - 5, 16, 10}, Rgba::hex(0xc08a4a), 0.35));
    }
    for (const double nx : {870.0, 890.0})
        line(cr, nx, 420, nx + 30, 404, 3, kPine.lighter(0.1));
    cup(cr, 900, 432, 22, Rgba::hex(0x5a7a8a));

    // Oilskins and a sou'wester on pegs.
    for (const double px : {952.0, 990.0})
        line(cr, px, 250, px + 8, 246, 4, kWalnut);
    // The oilskin hangs from the peg at 952; the sou'wester's crown and brim sit on the one at
    // 990.
    const auto oilskin = [](cairo_t* c) {
        cairo_move_to(c, 950, 252);
        cairo_curve_to(c, 920, 270, 912, 340, 918, 400);
        cairo_line_to(c, 978, 404);
        cairo_curve_to(c, 984, 340, 976, 270, 956, 252);
        cairo_close_path(c);
    };
    softShadow(cr, oilskin, 5, 5, 7, Rgba{0, 0, 0, 0.5});
    oilskin(cr);
    fill(cr, litGradient({912, 252, 72, 152}, Rgba::hex(0xc8a030), 0.35));
    cairo_move_to(cr, 976, 262);
    cairo_curve_to(cr, 974, 236, 1010, 236, 1012, 262);
    cairo_close_path(cr);
    fill(cr, litGradient({974, 236, 38, 26}, Rgba::hex(0xd0a838), 0.35));
    ellipse(cr, 994, 262, 28, 6);
    fill(cr, Rgba::hex(0xa07a20));
    shelf(cr, 330, 420, 120, kWalnut, 0x2e0c);
    jar(cr, 350, 420, 26, 36, Rgba::hex(0xd8e8e0), Rgba::hex(0x6a5a3a), true);
    crock(cr, 390, 420, 34, 40, Rgba::hex(0x4a5a6a));
    bottle(cr, 428, 420, 16, 44, Rgba::hex(0x3a6a3a));
    basket(cr, 560, 610, 90, 44);
    // Six corks in the basket, two rows of three, the second row 10 higher.
    for (int i = 0; i < 6; ++i) {
        const double x = 532 + (i % 3) * 24, y = 560 - (i / 3) * 10;
        ellipse(cr, x, y, 10, 6);
        fill(cr, litGradient({x - 10, y - 6, 20, 12}, Rgba::hex(0xc08a4a), 0.35));
    }
    chest(cr, {780, 480, 120, 70}, 24, 0x2e0d);
    lobsterPot(cr, 110, 570, 130);
    lobsterPot(cr, 170, 612, 110);
    barrel(cr, 460, 600, 80, 100, 0x2e09);
    ropeCoil(cr, 700, 600, 66, 20);
    sack(cr, 960, 612, 96, 110, Rgba::hex(0xd8ccb0));
    crate(cr, {340, 544, 90, 62}, 30, 0x2e0a);
    sunbeam(cr, {470, 230, 560, 230, 720, 620, 500, 620}, 0.1);
    dust(cr, {470, 230, 560, 230, 720, 620, 500, 620}, 0x2e0b, 40);
}

// ---- Galley ------------------------------------------------------------------------------------

void onionString(cairo_t* cr, double x, double top, double length, uint64_t seed)
{
    // The cord slants 4 to the right over its length. Onions come in pairs every 13 from 14 below
    // the top, each pair following that slant and set 5 to 9 either side. A 210 string holds 16
    // pairs, 13k < 196; the 170 one holds 12.
    line(cr, x, top, x + 4, top + length, 2, Rgba::hex(0x8a7050));
    Random random(seed);
    for (double y = top + 14; y < top + length; y += 13) {
        for (const double side : {-1.0, 1.0}) {
            const double ox = x + (y - top) / length * 4 + side * random.range(5, 9), r = random.range(7, 9);
            ellipse(cr, ox, y, r, r * 0.9);
            fill(cr, radialGradient(ox - r * 0.3, y - r * 0.3, r * 1.3, {{0, Rgba::hex(0xe8b070)}, {0.6, Rgba::hex(0xb8743a)}, {1, Rgba::hex(0x6a3a1a)}}));
            line(cr, ox, y - r * 0.9, ox + side, y - r * 1.4, 1, Rgba::hex(0x8a6a40));
        }
    }
}

// A shelf with a fiddle rail, so nothing on it slides off when the ship rolls.
void fiddleShelf(cairo_t* cr, double x, double y, double width, uint64_t seed)
{
    // Posts are spaced (width − 12) / 4, so five stand from x + 6 to x + width − 6; for width 300
    // they fall at 6, 78, 150, 222 and 294 from x. The rail runs across them 16 above the shelf.
    shelf(cr, x, y, width, kWalnut, seed);
    for (double px = x + 6; px <= x + width - 6; px += (width - 12) / 4)
        line(cr, px, y, px, y - 18, 2.5, palette::brassDark);
    line(cr, x + 4, y - 16, x + width - 4, y - 16, 3, palette::brass);
}

// A plate lying on a table, seen at a slant.
void lyingPlate(cairo_t* cr, double cx, double cy, double r, const Rgba& glaze)
{
    // Squashing y to 0.38 turns the round plate into an ellipse r wide and 0.38r tall, as if seen
    // from above at a slant.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, 0.38);
    plate(cr, 0, 0, r, glaze);
    cairo_restore(cr);
}

void coalScuttle(cairo_t* cr, double cx, double floorY)
{
    // The bucket is a trapezoid, higher at the back; eight lumps of coal lie over its mouth in two
    // rows of four, then a brass handle arcs over.
    glow(cr, cx + 14, floorY, 40, 7, Rgba{0, 0, 0, 0.5});
    polygon(cr, {cx - 26, floorY, cx + 22, floorY, cx + 30, floorY - 44, cx - 22, floorY - 36});
    fill(cr, litGradient({cx - 26, floorY - 44, 56, 44}, Rgba::hex(0x3a3836), 0.35));
    for (int i = 0; i < 8; ++i) {
        const double x = cx - 16 + (i % 4) * 10, y = floorY - 40 - (i / 4) * 6 + (i % 2) * 2;
        polygon(cr, {x - 5, y, x, y - 5, x + 5, y - 1, x + 2, y + 3});
        fill(cr, Rgba::hex(0x1a1a1c));
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + 2, floorY - 44, 22, M_PI * 1.1, M_PI * 1.9);
    stroke(cr, 3, palette::brass);
}

// The whole back wall is boards; the hull's sides are painted over them before the floor, so the
// floor covers their feet.
void galley(cairo_t* cr, RoomLights& lights)
{
    constexpr double kFloor = 492;
    boardWall(cr, {0, 0, kW, kFloor}, Rgba::hex(0x7a5a3e), 0x6a01, 30, false);
    // The hull curves in at both sides; its ribs stand against the planking.
    for (const double side : {-1.0, 1.0}) {
        const double edge = side < 0 ? 0 : kW;
        cairo_rectangle(cr, side < 0 ? 0 : kW - 180, 0, 180, kFloor);
        fill(cr, linearGradient(edge, 0, edge - side * 180, 0, {{0, Rgba{0, 0, 0, 0.55}}, {1, Rgba{0, 0, 0, 0}}}));
        for (const double inset : {40.0, 150.0}) {
            cairo_move_to(cr, edge - side * inset * 0.4, 0);
            cairo_curve_to(cr, edge - side * inset, kFloor * 0.3, edge - side * inset, kFloor * 0.7, edge - side * inset * 0.85, kFloor);
            cairo_set_line_width(cr, 24);
            setColour(cr, kWalnut.darker(0.25));
            // The rib is stroked twice along one path: 24 wide and dark, kept by stroke_preserve,
            // then 14 wide and lighter, leaving a dark rim of 5 each side.
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 14);
            setColour(cr, kWalnut.lighter(0.05));
            cairo_stroke(cr);
        }
    }
    boardFloor(cr, {0, kFloor, kW, kH - kFloor}, 512, Rgba::hex(0x9a7a52), 0x6a02);
    // The deck overhead on heavy beams.
    boardWall(cr, {0, 0, kW, 46}, kWalnut.darker(0.2), 0x6a03, 20, false);
    timber(cr, {-10, 40, kW + 20, 30}, kWalnut, 0x6a04);

    // Both portholes take the same seed, so they show the same sea.
    for (const double px : {250.0, 776.0})
        roundWindow(cr, px, 190, 44, palette::brass, [](cairo_t* c, const Rect& a) { seaView(c, a, a.y + a.h * 0.48, 0x6a05); }, lights);
    onionString(cr, 120, 70, 210, 0x6a06);
    onionString(cr, 880, 70, 170, 0x6a07);

    // The pan rack hung from the beam.
    timber(cr, {530, 96, 210, 12}, kWalnut, 0x6a08);
    for (const double px : {570.0, 700.0})
        line(cr, px, 70, px, 96, 2, kWalnut.darker(0.5));
    copperPan(cr, 572, 160, 30, -M_PI / 2);
    copperPan(cr, 632, 150, 22, -M_PI / 2);
    copperPan(cr, 688, 168, 34, -M_PI / 2);
    for (const double lx : {604.0, 660.0, 722.0}) {
        line(cr, lx, 108, lx, 190, 3, Rgba::hex(0x6a6a6a));
        ellipse(cr, lx, 196, 9, 7);
        fill(cr, litGradient({lx - 9, 189, 18, 14}, Rgba::hex(0x8a8a8a), 0.4));
    }

    // The stove takes `lights`; the crock and teapot stand on its top at y 300.
    stove(cr, {300, 300, 230, 210}, lights);
    crock(cr, 370, 300, 70, 60, Rgba::hex(0x9a5a34));
    teapot(cr, 470, 300, 46, Rgba::hex(0x2e2c2a));

    fiddleShelf(cr, 600, 262, 300, 0x6a09);
    jar(cr, 630, 262, 34, 50, Rgba::hex(0xd8e8e0), Rgba::hex(0xc89a40), true);
    jar(cr, 672, 262, 30, 44, Rgba::hex(0xd8e8e0), Rgba::hex(0x7a3a2a), true);
    bottle(cr, 710, 262, 20, 60, Rgba::hex(0x3a6a3a));
    crock(cr, 752, 262, 40, 44, Rgba::hex(0xc8b890));
    bottle(cr, 794, 262, 18, 54, Rgba::hex(0x6a3a20));
    jar(cr, 834, 262, 34, 46, Rgba::hex(0xd8e8e0), Rgba::hex(0xe0d8b0), false);
    cup(cr, 874, 262, 24, Rgba::hex(0x4a6a8a));

    // The mess table, its bench and the crew's supper things.
    // Mugs on hooks under the shelf.
    for (int i = 0; i < 4; ++i) {
        const double mx = 640 + i * 60;
        line(cr, mx, 271, mx, 282, 1.5, Rgba::hex(0x3a3634));
        cup(cr, mx, 306, 22, i % 2 ? Rgba::hex(0xe8e0d0) : Rgba::hex(0x4a6a8a));
    }
    table(cr, {610, 410, 340, 40}, 580, kWalnut, 0x6a0a);
    lyingPlate(cr, 680, 432, 24, Rgba::hex(0x3a5a8a));
    lyingPlate(cr, 760, 434, 22, Rgba::hex(0x3a5a8a));
    // A board with the catch to be gutted, and the knife.
    const std::vector<double> board = {640, 442, 720, 442, 728, 452, 634, 452};
    polygon(cr, board);
    fill(cr, litGradient({634, 440, 94, 12}, kPine, 0.25));
    fish(cr, 680, 444, 66, 0.05, Rgba::hex(0x4a6a7a));
    line(cr, 736, 448, 770, 440, 3, Rgba::hex(0xb8bcc4));
    line(cr, 770, 440, 786, 436, 5, kWalnut);
    cup(cr, 712, 446, 22, Rgba::hex(0xe8e0d0));
    loaf(cr, 850, 426, 70, 30, 0.05, Rgba::hex(0xb87a3a));
    bottle(cr, 900, 446, 20, 58, Rgba::hex(0x2a4a2a));
    lantern(cr, 780, 70, 58, lights);
    // The bench is a timber on two legs at 640 and 910, under the table.
    const Rect bench{620, 540, 320, 16};
    timber(cr, bench, kWalnut.lighter(0.05), 0x6a0b);
    for (const double bx : {640.0, 910.0})
        line(cr, bx, 556, bx, 600, 8, kWalnut.darker(0.3));

    coalScuttle(cr, 560, 520);
    sack(cr, 90, 604, 110, 126, Rgba::hex(0xc8b48a));
    sack(cr, 190, 612, 96, 100, Rgba::hex(0xb8a47a));
    barrel(cr, 260, 600, 84, 110, 0x6a0c);
    basket(cr, 440, 610, 90, 40);
    for (int i = 0; i < 7; ++i) {
        const double px = 410 + (i % 4) * 18 + (i / 4) * 9, py = 566 - (i / 4) * 8;
        ellipse(cr, px, py, 10, 8);
        fill(cr, litGradient({px - 10, py - 8, 20, 16}, Rgba::hex(0xb8904a), 0.35));
    }
    crock(cr, 990, 610, 60, 70, Rgba::hex(0x6a6a5a));
}

// ---- Customs -----------------------------------------------------------------------------------

void chain(cairo_t* cr, double x, double top, double bottom)
{
    // Links every 9 from `top` to `bottom`; even ones are drawn 4 wide and shifted 0.5 right, odd
    // ones 2 wide, as links seen edge on. From 286 to 400 that makes 13 links.
    for (double y = top; y < bottom; y += 9) {
        ellipse(cr, x + (int((y - top) / 9) % 2 ? 0 : 0.5), y, int((y - top) / 9) % 2 ? 2 : 4, 5);
        cairo_set_line_width(cr, 2);
        setColour(cr, Rgba::hex(0x3a3634));
        cairo_stroke(cr);
    }
}

void hook(cairo_t* cr, double x, double y)
{
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y + 16);
    cairo_arc(cr, x + 8, y + 16, 8, M_PI, M_PI * 2.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 4);
    setColour(cr, Rgba::hex(0x3a3634));
    cairo_stroke(cr);
}

// A crate of tea or spice marked with a painted sign in place of words.
void markedCrate(cairo_t* cr, const Rect& front, double depth, uint64_t seed, int mark)
{
    // The mark's size is 0.2 of the crate front's smaller side; for {20, 396, 130, 100} that is
    // 20. Mark 0 gives an outlined diamond, 1 a red circle with a bar, and any other value a
    // filled triangle.
    crate(cr, front, depth, seed);
    const double cx = front.centreX(), cy = front.centreY(), r = std::min(front.w, front.h) * 0.2;
    const Rgba paint = Rgba::hex(0x2a2420, 0.7);
    if (mark == 0) {
        polygon(cr, {cx, cy - r, cx + r, cy, cx, cy + r, cx - r, cy});
        cairo_set_line_width(cr, 2.5);
        setColour(cr, paint);
        cairo_stroke(cr);
    } else if (mark == 1) {
        ellipse(cr, cx, cy, r, r);
        cairo_set_line_width(cr, 2.5);
        setColour(cr, palette::brick.withAlpha(0.75));
        cairo_stroke(cr);
        line(cr, cx - r, cy, cx + r, cy, 2.5, palette::brick.withAlpha(0.75));
    } else {
        polygon(cr, {cx - r, cy + r * 0.6, cx, cy - r, cx + r, cy + r * 0.6});
        fill(cr, paint);
    }
}

void platformScale(cairo_t* cr, double x, double floorY)
{
    // The platform is a trapezoid 14 deep; the column rises 186 from it at x + 120 to carry the
    // beam, which reaches out to the brass weight at x + 160.
    glow(cr, x + 60, floorY, 110, 14, Rgba{0, 0, 0, 0.55});
    const std::vector<double> platform = {x, floorY - 14, x + 140, floorY - 14, x + 150, floorY, x - 10, floorY};
    polygon(cr, platform);
    fill(cr, litGradient({x - 10, floorY - 14, 160, 14}, Rgba::hex(0x4a4644), 0.35));
    cairo_rectangle(cr, x + 120, floorY - 200, 14, 186);
    fill(cr, linearGradient(x + 120, 0, x + 134, 0, {{0, Rgba::hex(0x6a6664)}, {1, Rgba::hex(0x2a2624)}}));
    line(cr, x + 60, floorY - 196, x + 190, floorY - 200, 5, Rgba::hex(0x3a3634));
    const Rect weight{x + 160, floorY - 206, 14, 16};
    brassPiece(cr, [&](cairo_t* c) { cairo_rectangle(c, weight.x, weight.y, weight.w, weight.h); }, weight);
    // Three stacked weights on the platform, each 8 tall, 6 narrower and 4 further right than the
    // one below: 24, 18 and 12 wide.
    for (int i = 0; i < 3; ++i) {
        const Rect w{x + 80 + i * 4, floorY - 14 - (i + 1) * 8, 24.0 - i * 6, 8};
        cairo_rectangle(cr, w.x, w.y, w.w, w.h);
        fill(cr, litGradient(w, Rgba::hex(0x3a3634), 0.4));
    }
}

void standingDesk(cairo_t* cr, double x, double floorY, RoomLights& lights)
{
    // Two legs 190 tall and a foot rail at 60 above the floor.
    glow(cr, x + 80, floorY, 110, 12, Rgba{0, 0, 0, 0.55});
    for (const double lx : {x + 10, x + 150})
        timber(cr, {lx, floorY - 190, 12, 190}, kWalnut, 0xc401 + uint64_t(lx), true);
    cairo_rectangle(cr, x + 10, floorY - 60, 152, 8);
    fill(cr, kWalnut.darker(0.3));
    // The writing slope rises to the right, from 190 above the floor at its left to 214 at its
    // right.
    const std::vector<double> slope = {x, floorY - 190, x + 172, floorY - 214, x + 172, floorY - 196, x, floorY - 170};
    woodPlank(cr, [&](cairo_t* c) { polygon(c, slope); }, {x, floorY - 214, 172, 44}, 0xc402, kWalnut.lighter(0.1));
    // An open ledger on the slope, a pen and a lamp.
    const std::vector<double> left = {x + 30, floorY - 196, x + 84, floorY - 204, x + 86, floorY - 184, x + 32, floorY - 176};
    const std::vector<double> right = {x + 84, floorY - 204, x + 140, floorY - 212, x + 142, floorY - 192, x + 86, floorY - 184};
    for (const auto& page : {left, right}) {
        polygon(cr, page);
        fill(cr, Rgba::hex(0xf4ead4));
    }
    for (int i = 0; i < 5; ++i) {
        const double t = 0.2 + i * 0.14;
        line(cr, x + 36, floorY - 194 + t * 18, x + 80, floorY - 201 + t * 18, 0.8, palette::ink.withAlpha(0.5));
        line(cr, x + 90, floorY - 201 + t * 18, x + 136, floorY - 209 + t * 18, 0.8, palette::ink.withAlpha(0.5));
    }
    inkwell(cr, x + 160, floorY - 210, 22);
    // The lamp on the slope takes `lights`; the chair is drawn last, 30 below the desk's floor
    // line, so it stands in front.
    tableLamp(cr, x + 20, floorY - 196, 50, false, lights);
    chair(cr, x + 100, floorY + 30, 1.2, kWalnut, false);
}

// A two-wheeled sack barrow with a sack on it.
void handCart(cairo_t* cr, double x, double floorY)
{
    // The barrow's two handles lean back from the wheel; the sack sits on them, then the foot
    // plate and the wheel go over its base.
    glow(cr, x + 30, floorY, 70, 10, Rgba{0, 0, 0, 0.5});
    line(cr, x - 20, floorY - 150, x + 10, floorY - 10, 6, Rgba::hex(0x5a4a3a));
    line(cr, x + 30, floorY - 156, x + 56, floorY - 14, 6, Rgba::hex(0x4a3a2a));
    sack(cr, x + 22, floorY - 14, 80, 96, Rgba::hex(0xc8b48a));
    cairo_rectangle(cr, x - 4, floorY - 16, 68, 8);
    fill(cr, Rgba::hex(0x3a3634));
    ellipse(cr, x + 4, floorY - 18, 18, 18);
    fill(cr, radialGradient(x, floorY - 22, 20, {{0, Rgba::hex(0x6a6664)}, {0.7, Rgba::hex(0x3a3634)}, {1, Rgba::hex(0x1a1816)}}));
    ellipse(cr, x + 4, floorY - 18, 5, 5);
    fill(cr, palette::brassDark);
}

// Brick from the top to the floor at 486, the boards below.
void customsWarehouse(cairo_t* cr, RoomLights& lights)
{
    constexpr double kFloor = 486;
    brickWall(cr, {0, 0, kW, kFloor}, Rgba::hex(0x8e4c3a), 0xc501, 16);
    boardFloor(cr, {0, kFloor, kW, kH - kFloor}, 512, Rgba::hex(0x8a7054), 0xc502);
    const std::vector<double> windowsX = {150, 420, 690};
    // Three arched windows 120 wide, all with the same view seed; each gets three bars at 30, 60
    // and 90 across and a transom at 140.
    for (const double wx : windowsX) {
        archedWindow(cr, {wx, 40, 120, 170}, [](cairo_t* c, const Rect& a) { townView(c, a, 0xc503); }, Rgba::hex(0xc8b89a), lights);
        for (double bx = wx + 30; bx < wx + 120; bx += 30)
            line(cr, bx, 40, bx, 210, 3, Rgba::hex(0x2a2624));
        line(cr, wx, 140, wx + 120, 140, 3, Rgba::hex(0x2a2624));
    }
    timber(cr, {-10, 226, kW + 20, 26}, kWalnut, 0xc504);
    // The hoist: a block on the beam, its chain and hook.
    brassPiece(cr, [](cairo_t* c) { roundedRect(c, {868, 250, 26, 36}, 6); }, {868, 250, 26, 36});
    chain(cr, 881, 286, 400);
    hook(cr, 877, 400);
    // Notices pinned to the wall over the clerk's desk.
    paper(cr, 640, 282, 44, 56, -0.06, 0xc506, true);
    paper(cr, 700, 276, 50, 40, 0.08, 0xc507, true);
    paper(cr, 748, 290, 36, 30, -0.1, 0xc508, true);

    // Stacks of cargo left and right.
    markedCrate(cr, {20, 396, 130, 100}, 40, 0xc509, 0);
    markedCrate(cr, {150, 416, 110, 80}, 36, 0xc50a, 1);
    markedCrate(cr, {30, 300, 110, 96}, 36, 0xc50b, 2);
    markedCrate(cr, {20, 496, 140, 110}, 40, 0xc50c, 1);
    markedCrate(cr, {160, 500, 110, 100}, 36, 0xc50d, 0);
    barrel(cr, 330, 560, 90, 118, 0xc50e);
    barrel(cr, 420, 576, 90, 118, 0xc50f);
    sack(cr, 520, 600, 110, 100, Rgba::hex(0xc8b48a));
    sack(cr, 600, 612, 100, 90, Rgba::hex(0xb8a47a));
    standingDesk(cr, 600, 520, lights);
    platformScale(cr, 790, 560);
    shelf(cr, 300, 330, 250, kWalnut, 0xc513);
    books(cr, 314, 330, 120, 56, 0xc514);
    crock(cr, 470, 330, 44, 46, Rgba::hex(0x8a7a5a));
    keyRing(cr, 520, 296, 30);
    handCart(cr, 470, 612);
    ropeCoil(cr, 730, 600, 56, 17);
    markedCrate(cr, {250, 560, 70, 52}, 24, 0xc515, 2);
    lantern(cr, 560, 252, 50, lights);
    markedCrate(cr, {880, 410, 124, 96}, 36, 0xc510, 2);
    markedCrate(cr, {860, 506, 150, 110}, 40, 0xc511, 0);
    lantern(cr, 300, 252, 56, lights);
    // Each window throws its own shaft, starting across its width at y 120 and landing 200 wide on
    // the floor, 220 to 420 to its right; each shaft's dust takes a seed from its window's x.
    for (const double wx : windowsX) {
        const std::vector<double> shaft = {wx, 120, wx + 120, 120, wx + 420, kH, wx + 220, kH};
        sunbeam(cr, shaft, 0.11);
        dust(cr, shaft, 0xc512 + uint64_t(wx), 30);
    }
}

// ---- Lighthouse stairs -------------------------------------------------------------------------

void slitWindow(cairo_t* cr, const Rect& opening, RoomLights& lights)
{
    // The slit's shape: straight sides up to half its width below its top, then a semicircle of
    // radius w / 2 across them.
    const auto shape = [&](cairo_t* c) {
        cairo_move_to(c, opening.x, opening.bottom());
        cairo_line_to(c, opening.x, opening.y + opening.w / 2);
        cairo_arc(c, opening.centreX(), opening.y + opening.w / 2, opening.w / 2, M_PI, 2 * M_PI);
        cairo_line_to(c, opening.right(), opening.bottom());
        cairo_close_path(c);
    };
    // The deep splayed reveal of a thick wall.
    polygon(cr, {opening.x - 24, opening.y - 10, opening.right() + 24, opening.y - 10, opening.right() + 24, opening.bottom() + 20, opening.x - 24,
                 opening.bottom() + 20});
    fill(cr, linearGradient(opening.x - 24, 0, opening.right() + 24, 0, {{0, Rgba::hex(0xb8b0a0)}, {0.5, Rgba::hex(0x8a8478)}, {1, Rgba::hex(0x5a5650)}}));
    // The sea is clipped to the slit, its horizon 55% down; the inner shadow then darkens the
    // slit's edges.
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    seaView(cr, opening, opening.y + opening.h * 0.55, 0x1b01);
    cairo_restore(cr);
    innerShadow(cr, shape, 3, 4, 6, Rgba{0, 0, 0, 0.5});
    // The slit's full rectangle goes into the panes, which the evening pass tints as dusk sky.
    lights.panes.push_back(opening);
}

void wallBracketLamp(cairo_t* cr, double x, double y, RoomLights& lights)
{
    // An arm 40 long and a brace under it; the lantern hangs 4 above the arm's end.
    line(cr, x, y, x + 40, y, 4, Rgba::hex(0x2a2622));
    line(cr, x, y + 24, x + 30, y, 3, Rgba::hex(0x2a2622));
    lantern(cr, x + 40, y - 4, 54, lights);
}

void oilCan(cairo_t* cr, double cx, double y, double h, const Rgba& paint)
{
    // The can's body is 0.6h wide, shaded by a gradient lit on the left; two bands at 30% and 70%
    // of its height, a brass spout and a handle arc on top.
    const Rect body{cx - h * 0.3, y - h, h * 0.6, h};
    glow(cr, cx + h * 0.3, y, h * 0.55, 6, Rgba{0, 0, 0, 0.5});
    roundedRect(cr, body, 3);
    fill(cr, linearGradient(body.x, 0, body.right(), 0, {{0, paint.lighter(0.3)}, {0.35, paint}, {1, paint.darker(0.5)}}));
    line(cr, body.x + 2, y - h * 0.7, body.right() - 2, y - h * 0.7, 1.5, paint.darker(0.4));
    line(cr, body.x + 2, y - h * 0.3, body.right() - 2, y - h * 0.3, 1.5, paint.darker(0.4));
    cairo_move_to(cr, cx + h * 0.1, y - h);
    cairo_line_to(cr, cx + h * 0.35, y - h * 1.35);
    cairo_set_line_width(cr, 3);
    setColour(cr, palette::brass);
    cairo_stroke(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx - h * 0.05, y - h, h * 0.16, M_PI, 2 * M_PI);
    cairo_set_line_width(cr, 2);
    setColour(cr, paint.darker(0.4));
    cairo_stroke(cr);
}

// Stone from the top to the floor at 500.
void lighthouseStairs(cairo_t* cr, RoomLights& lights)
{
    constexpr double kFloor = 500;
    const Rgba stone = Rgba::hex(0xa09a8e);
    stoneWall(cr, {0, 0, kW, kFloor}, stone, 0x1b02, 52);
    // The tower's round wall: the light falls along its curve.
    cairo_rectangle(cr, 0, 0, kW, kFloor);
    fill(cr, linearGradient(0, 0, kW, 0, {{0, Rgba{0, 0, 0, 0.62}}, {0.22, Rgba{0, 0, 0, 0.15}}, {0.5, Rgba{0, 0, 0, 0}}, {0.78, Rgba{0, 0, 0, 0.15}},
                                         {1, Rgba{0, 0, 0, 0.66}}}));
    // The glow brightens the wall near the right slit window at 820 to 866, where the light comes
    // in.
    glow(cr, 840, 200, 260, 240, Rgba::hex(0xfff0d0, 0.16));
    flagFloor(cr, {0, kFloor, kW, kH - kFloor}, 512, Rgba::hex(0x8a8478), 0x1b03);
    slitWindow(cr, {820, 90, 46, 170}, lights);
    slitWindow(cr, {150, 40, 40, 150}, lights);
    // Round the wall: a chart of the coast, a ring buoy, and the spare glass and oil for the lamp.
    framedPicture(cr, {250, 96, 130, 96}, chart);
    lifebuoy(cr, 940, 330, 44);
    shelf(cr, 30, 330, 210, kWalnut, 0x1b0a);
    jar(cr, 60, 330, 36, 52, Rgba::hex(0xd8e8f0), Rgba::hex(0xe8f0f4), false);
    bottle(cr, 104, 330, 22, 58, Rgba::hex(0x9a6a2a));
    bottle(cr, 136, 330, 22, 52, Rgba::hex(0x9a6a2a));
    glassFloat(cr, 190, 300, 20, Rgba::hex(0x8ac0d8));
    wallBracketLamp(cr, 250, 240, lights);
    spiralStairs(cr, 470, 520, 44, 300, 28, 15, Rgba::hex(0xb4ae9e));

    // The landing at the foot of the stairs: the keeper's log and the oil for the lamp.
    table(cr, {40, 430, 200, 34}, 560, kWalnut, 0x1b04);
    bookPile(cr, 90, 456, 2, 64, 0x1b05);
    paper(cr, 160, 448, 60, 40, 0.1, 0x1b06, true);
    candle(cr, 210, 458, 30, lights);
    oilCan(cr, 300, 600, 70, palette::waxRed.darker(0.1));
    oilCan(cr, 350, 612, 58, Rgba::hex(0x3f6b3a));
    ropeCoil(cr, 860, 590, 70, 22);
    chest(cr, {760, 486, 150, 80}, 26, 0x1b07);
    barrel(cr, 980, 600, 80, 104, 0x1b08);
    basket(cr, 110, 612, 96, 44);
    // The shaft starts at the right slit's sides, 820 and 820 + 46 = 866, and falls down to the
    // left, 560 to 700 on the floor.
    const std::vector<double> shaft = {820, 120, 866, 120, 700, 600, 560, 600};
    sunbeam(cr, shaft, 0.14);
    dust(cr, shaft, 0x1b09, 40);
}

// ---- Clockmaker --------------------------------------------------------------------------------

void cuckooClock(cairo_t* cr, double cx, double top)
{
    // The box is 80 by 70 under a roof 30 tall; the shadow covers both, its top at box.y − 30.
    const Rect box{cx - 40, top + 30, 80, 70};
    softShadow(cr, [&](cairo_t* c) { cairo_rectangle(c, box.x, box.y - 30, box.w, box.h + 30); }, 5, 6, 7, Rgba{0, 0, 0, 0.5});
    woodPlank(cr, [&](cairo_t* c) { cairo_rectangle(c, box.x, box.y, box.w, box.h); }, box, 0xc1c0, kWalnut);
    // The roof is a gable with eaves that overhang 14 each side; below its peak is the small dark
    // door for the bird.
    polygon(cr, {cx - 54, top + 34, cx, top, cx + 54, top + 34, cx + 46, top + 38, cx, top + 10, cx - 46, top + 38});
    fill(cr, litGradient({cx - 54, top, 108, 38}, kWalnut.darker(0.2), 0.3));
    roundedRect(cr, {cx - 8, top + 16, 16, 14}, 2);
    fill(cr, Rgba::hex(0x1e1410));
    clockFace(cr, cx, box.y + 34, 24, 3, 47, {0, 0, 0, 0});
    // Two weights on chains; the left one hangs 20 lower than the right.
    for (const double wx : {cx - 14, cx + 14}) {
        line(cr, wx, box.bottom(), wx, box.bottom() + 60 + (wx < cx ? 20 : 0), 1, Rgba::hex(0x3a3020));
        ellipse(cr, wx, box.bottom() + 72 + (wx < cx ? 20 : 0), 6, 14);
        fill(cr, litGradient({wx - 6, box.bottom() + 58, 12, 28}, Rgba::hex(0x6a4a2a), 0.4));
    }
}

void grandfatherClock(cairo_t* cr, double x, double floorY)
{
    // The hood is a case clock 170 tall starting at 70; the trunk runs from 240 to 30 above the
    // floor. With floorY 500 the trunk is 230 tall and its glass door 170 tall, from 260 to 430.
    const Rect body{x, 70, 110, floorY - 70};
    caseClock(cr, {x, 70, 110, 170}, 11, 5, kWalnut, 0xc1c1);
    const Rect trunk{x + 10, 240, 90, floorY - 240 - 30};
    woodPlank(cr, [&](cairo_t* c) { cairo_rectangle(c, trunk.x, trunk.y, trunk.w, trunk.h); }, trunk, 0xc1c2, kWalnut);
    const Rect door{trunk.x + 18, trunk.y + 20, trunk.w - 36, trunk.h - 60};
    cairo_rectangle(cr, door.x, door.y, door.w, door.h);
    fill(cr, Rgba::hex(0x1e1410));
    // The pendulum rod leans 6 to the left from the door's top, its bob 18 wide near the bottom;
    // two brass weights hang either side, then a sheen fades across the glass from its top left.
    line(cr, door.centreX(), door.y, door.centreX() - 6, door.bottom() - 50, 2, palette::brass);
    ellipse(cr, door.centreX() - 6, door.bottom() - 44, 18, 18);
    fill(cr, brassGradient({door.x, door.bottom() - 62, door.w, 36}));
    for (const double wx : {door.x + 10, door.right() - 10}) {
        cairo_rectangle(cr, wx - 5, door.y + 30, 10, 50);
        fill(cr, brassGradient({wx - 5, door.y + 30, 10, 50}));
    }
    cairo_rectangle(cr, door.x, door.y, door.w, door.h);
    fill(cr, linearGradient(door.x, door.y, door.right(), door.bottom(), {{0, Rgba{1, 1, 1, 0.18}}, {0.4, Rgba{1, 1, 1, 0}}}));
    const Rect plinth{x - 6, floorY - 30, 122, 30};
    woodPlank(cr, [&](cairo_t* c) { cairo_rectangle(c, plinth.x, plinth.y, plinth.w, plinth.h); }, plinth, 0xc1c3, kWalnut.darker(0.1));
    // The bevel runs round the whole body from the hood's top to the floor, tying the hood, trunk
    // and plinth into one piece.
    bevel(cr, [&](cairo_t* c) { cairo_rectangle(c, body.x, body.y, body.w, body.h); }, body, 2, 0.25);
    glow(cr, x + 80, floorY, 90, 10, Rgba{0, 0, 0, 0.5});
}

void pocketWatch(cairo_t* cr, double cx, double cy, double r, double angle)
{
    // The chain leaves the bow and curls out by cos(angle) times the radius; cos(0.5) = 0.88 and
    // cos(−0.4) = 0.92 are both positive, so both watches' chains run off to the right.
    cairo_move_to(cr, cx, cy - r);
    cairo_curve_to(cr, cx + std::cos(angle) * r * 2, cy - r * 2, cx + std::cos(angle) * r * 3, cy, cx + std::cos(angle) * r * 3.5, cy + r * 0.5);
    cairo_set_line_width(cr, 1.2);
    setColour(cr, palette::brassLight);
    cairo_stroke(cr);
    clockFace(cr, cx, cy, r, 4, 12, {0, 0, 0, 0});
    ellipse(cr, cx, cy - r - 2, 2.5, 2.5);
    fill(cr, palette::brass);
}

void ivySprigs(cairo_t* cr, double x, double y, double length, double direction, uint64_t seed)
{
    // The stem drifts sideways by direction × 0.3 of its length with a wobble of 8 from sin(9t);
    // the leaves follow the same curve, every 0.06 of it, each jittered, sized and turned from the
    // seeded Random, so a sprig repeats exactly from run to run.
    Random random(seed);
    cairo_move_to(cr, x, y);
    for (double t = 0; t <= 1; t += 0.05)
        cairo_line_to(cr, x + direction * t * length * 0.3 + std::sin(t * 9) * 8, y + t * length);
    cairo_set_line_width(cr, 1.6);
    setColour(cr, Rgba::hex(0x3a3020));
    cairo_stroke(cr);
    for (double t = 0; t <= 1; t += 0.06) {
        const double lx = x + direction * t * length * 0.3 + std::sin(t * 9) * 8 + random.range(-10, 10), ly = y + t * length + random.range(-4, 4);
        const double r = random.range(6, 10);
        cairo_save(cr);
        cairo_translate(cr, lx, ly);
        cairo_rotate(cr, random.range(-1, 1));
        ellipse(cr, 0, 0, r, r * 0.75);
        fill(cr, litGradient({-r, -r, 2 * r, 2 * r}, palette::ivy.mixed(Rgba::hex(0x7aa35a), random.uniform() * 0.7), 0.35));
        cairo_restore(cr);
    }
}

// The wall is plaster to 330, panelling to the floor at 480, boards below.
void clockmakerWorkshop(cairo_t* cr, RoomLights& lights)
{
    constexpr double kFloor = 480;
    plasterWall(cr, {0, 0, kW, 330}, Rgba::hex(0xd8c8a2), 0xc101);
    wainscot(cr, {0, 330, kW, kFloor - 330}, Rgba::hex(0x3e5a3c), 0xc102);
    skirting(cr, 0, kW, kFloor, kWalnut);
    boardFloor(cr, {0, kFloor, kW, kH - kFloor}, 500, kOak, 0xc103);
    ceilingBeams(cr, 22, kWalnut, 0xc104);

    window(cr, {46, 70, 196, 230}, 2, 3, Rgba::hex(0x3e5a3c), [](cairo_t* c, const Rect& a) { townView(c, a, 0xc105); }, lights);
    // Sprigs start just outside the window's frame, which runs from 46 to 242, and grow inward, 1
    // on the left and −1 on the right.
    ivySprigs(cr, 36, 50, 180, 1, 0xc106);
    ivySprigs(cr, 258, 56, 150, -1, 0xc107);

    // The wall of clocks.
    clockFace(cr, 360, 110, 46, 10, 10, {0, 0, 0, 0});
    caseClock(cr, {430, 56, 70, 170}, 2, 25, kWalnut, 0xc108);
    clockFace(cr, 560, 90, 30, 7, 40, Rgba::hex(0x6a4a2a));
    cuckooClock(cr, 650, 50);
    clockFace(cr, 540, 200, 38, 4, 50, {0, 0, 0, 0});
    clockFace(cr, 350, 236, 28, 12, 0, Rgba::hex(0x2e2a28));
    clockFace(cr, 760, 100, 34, 9, 15, {0, 0, 0, 0});
    caseClock(cr, {730, 160, 64, 110}, 5, 5, kWalnut, 0xc109);
    clockFace(cr, 640, 236, 22, 1, 55, Rgba::hex(0x3e5a3c));
    // The clock stands at kFloor + 20 = 500, so its foot is below the skirting at 480, well into
    // the floor.
    grandfatherClock(cr, 860, kFloor + 20);

    // The workbench under the window.
    table(cr, {20, 388, 430, 44}, 574, kWalnut, 0xc10a);
    drawers(cr, {330, 330, 100, 80}, 3, 3, kWalnut, 0xc10b);
    gear(cr, 80, 400, 24, 18, {0, 0, 0, 0});
    gear(cr, 116, 420, 14, 12, Rgba::hex(0xa8a8a8));
    gear(cr, 150, 404, 18, 14, {0, 0, 0, 0});
    pocketWatch(cr, 220, 414, 14, 0.5);
    pocketWatch(cr, 276, 404, 12, -0.4);
    tableLamp(cr, 290, 390, 60, true, lights);
    // Three tools on the bench, the middle one red.
    for (int i = 0; i < 3; ++i)
        line(cr, 170 + i * 10, 428, 200 + i * 12, 414, 2.5, i == 1 ? Rgba::hex(0x8a2a20) : Rgba::hex(0x6a6a70));
    jar(cr, 60, 368, 30, 40, Rgba::hex(0xd8e8e0), Rgba::hex(0xb89040), false);

    // Shelf of table clocks and boxes of parts.
    shelf(cr, 470, 316, 300, kWalnut, 0xc10c);
    caseClock(cr, {480, 246, 52, 70}, 9, 45, kWalnut, 0xc10d);
    caseClock(cr, {548, 262, 44, 54}, 3, 10, kWalnut, 0xc10e);
    crate(cr, {606, 284, 60, 32}, 14, 0xc10f);
    jar(cr, 694, 316, 30, 42, Rgba::hex(0xd8e8e0), Rgba::hex(0xa0a0a8), true);
    bottle(cr, 740, 316, 16, 46, Rgba::hex(0x6a4a2a));

    rug(cr, {460, 500, 800, 500, 860, 600, 400, 600}, Rgba::hex(0x3e5a3c), palette::brassLight, 0xc110);
    chair(cr, 560, 606, 1.2, kWalnut, true);
    crate(cr, {690, 520, 100, 74}, 32, 0xc111);
    gear(cr, 740, 520, 26, 16, {0, 0, 0, 0});
    basket(cr, 120, 612, 100, 40);
    gear(cr, 960, 590, 30, 20, Rgba::hex(0x8a8a90));
    sunbeam(cr, {46, 70, 242, 70, 620, 620, 260, 620}, 0.1);
    dust(cr, {46, 70, 242, 70, 620, 620, 260, 620}, 0xc112, 40);
}

// ---- Library -----------------------------------------------------------------------------------

void fillShelves(cairo_t* cr, const Rect& front, const std::vector<double>& tops, uint64_t seed)
{
    // Each shelf's books fill the space from 8 below the shelf above down to `tops[i]`: height =
    // tops[i] − previous − 8, where previous starts 18 below the case's top and then becomes the
    // last top plus 8.
    const double left = front.x + 14, right = front.right() - 14;
    double previous = front.y + 18;
    Random random(seed);
    for (size_t i = 0; i < tops.size(); ++i) {
        const double height = tops[i] - previous - 8;
        double x = left;
        // Odd rows are sparser, 45 to 70% of the width, even ones fuller, 70 to 95%; books()
        // returns where its row ends.
        if (i % 2)
            x = books(cr, x, tops[i], (right - left) * random.range(0.45, 0.7), height, seed + i);
        else
            x = books(cr, x, tops[i], (right - left) * random.range(0.7, 0.95), height, seed + i);
        // What is left of the shelf takes a pile of books, on a coin toss, if more than 40 wide,
        // or a crock if more than 30; a gap of 30 or less is left empty.
        if (right - x > 40 && random.uniform() < 0.5)
            bookPile(cr, (x + right) / 2, tops[i], 3, std::min(60.0, right - x - 10), seed + 50 + i);
        else if (right - x > 30)
            crock(cr, (x + right) / 2, tops[i], 26, std::min(34.0, height * 0.6), Rgba::hex(0x5a7a8a));
        previous = tops[i] + 8;
    }
}

void openBook(cairo_t* cr, double cx, double y, double w)
{
    // The book is 0.42w tall; the cover behind the pages overhangs 3 each side.
    const double h = w * 0.42;
    glow(cr, cx + 8, y + 4, w * 0.6, h * 0.3, Rgba{0, 0, 0, 0.45});
    polygon(cr, {cx - w / 2 - 3, y - h * 0.2, cx, y, cx + w / 2 + 3, y - h * 0.2, cx + w / 2 + 3, y + 4, cx, y + 8, cx - w / 2 - 3, y + 4});
    fill(cr, palette::brick.darker(0.2));
    // Each page curves up from the spine and is shaded darkest at the spine; five lines are ruled
    // on each, tilting with the page.
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, cx, y + 2);
        cairo_curve_to(cr, cx + side * w * 0.2, y - h * 0.25, cx + side * w * 0.35, y - h * 0.2, cx + side * w / 2, y - h * 0.28);
        cairo_line_to(cr, cx + side * w / 2, y - h);
        cairo_curve_to(cr, cx + side * w * 0.35, y - h * 0.9, cx + side * w * 0.2, y - h * 0.95, cx, y - h * 0.75);
        cairo_close_path(cr);
        fill(cr, linearGradient(cx, 0, cx + side * w / 2, 0, {{0, palette::parchmentDark.darker(0.15)}, {0.3, palette::cream}, {1, palette::parchment}}));
        for (int l = 0; l < 5; ++l) {
            const double t = 0.3 + l * 0.12;
            line(cr, cx + side * w * 0.08, y - h * (0.9 - t * 0.75) + 2, cx + side * w * 0.42, y - h * (0.95 - t * 0.75) + 2, 0.8,
                       palette::ink.withAlpha(0.45));
        }
    }
}

void spectacles(cairo_t* cr, double cx, double cy, double size)
{
    // Two lenses either side of the centre at 0.55 of `size`, a bridge between them and a single
    // arm out from the right lens.
    for (const double side : {-1.0, 1.0}) {
        ellipse(cr, cx + side * size * 0.55, cy, size * 0.42, size * 0.34);
        fill(cr, Rgba{0.85, 0.95, 1, 0.3});
        ellipse(cr, cx + side * size * 0.55, cy, size * 0.42, size * 0.34);
        cairo_set_line_width(cr, 1.5);
        setColour(cr, palette::brassDark);
        cairo_stroke(cr);
    }
    line(cr, cx - size * 0.13, cy - 1, cx + size * 0.13, cy - 1, 1.5, palette::brassDark);
    line(cr, cx + size * 0.97, cy, cx + size * 1.4, cy - size * 0.3, 1.2, palette::brassDark);
}

// Plaster to 360, panelling to the floor at 484, boards below.
void lendingLibrary(cairo_t* cr, RoomLights& lights)
{
    constexpr double kFloor = 484;
    plasterWall(cr, {0, 0, kW, kFloor}, Rgba::hex(0xd4c6a6), 0x1101);
    wainscot(cr, {0, 360, kW, kFloor - 360}, kWalnut, 0x1102);
    skirting(cr, 0, kW, kFloor, kWalnut.darker(0.2));
    boardFloor(cr, {0, kFloor, kW, kH - kFloor}, 512, Rgba::hex(0x7a5a3e), 0x1103);

    // The tall window between the cases, ivy round it outside.
    window(cr, {384, 50, 256, 296}, 3, 4, Rgba::hex(0xe4dcc8), [](cairo_t* c, const Rect& a) {
        townView(c, a, 0x1104);
        ivySprigs(c, a.x + 6, a.y - 10, a.h * 0.7, 1, 0x1105);
        ivySprigs(c, a.right() - 6, a.y, a.h * 0.5, -1, 0x1106);
    }, lights);
    // A cushioned seat in the window.
    roundedRect(cr, {392, 356, 240, 20}, 8);
    fill(cr, litGradient({392, 356, 240, 20}, Rgba::hex(0x7a2e3a), 0.3));

    // bookcase() gives back its shelf tops, which fillShelves() stocks; the case's height kFloor +
    // 10 − 40 = 454 puts its foot at 494, past the skirting.
    const Rect leftCase{18, 40, 320, kFloor + 10 - 40};
    fillShelves(cr, leftCase, bookcase(cr, leftCase, 5, kWalnut, 0x1107), 0x1108);
    const Rect rightCase{688, 40, 320, kFloor + 10 - 40};
    fillShelves(cr, rightCase, bookcase(cr, rightCase, 5, kWalnut, 0x1109), 0x110a);
    ladder(cr, 700, 560, 760, 40, 60, kOak);

    rug(cr, {280, 500, 760, 500, 860, 608, 180, 608}, Rgba::hex(0x2e4a6a), Rgba::hex(0xc8a060), 0x110b);
    potPlant(cr, 372, 500, 90, 0x110c);
    // The reading table and what the last reader left on it.
    table(cr, {340, 400, 360, 44}, 584, kWalnut, 0x110d);
    tableLamp(cr, 400, 426, 70, true, lights);
    openBook(cr, 520, 430, 100);
    spectacles(cr, 600, 436, 14);
    bookPile(cr, 652, 440, 4, 72, 0x110e);
    inkwell(cr, 460, 436, 24);
    globe(cr, 880, 600, 40);
    armchair(cr, 150, 612, 180, Rgba::hex(0x7a2e28));
    bookPile(cr, 300, 612, 5, 70, 0x110f);
    // A trolley of books to go back on the shelves.
    const Rect cart{740, 500, 110, 60};
    woodPlank(cr, [&](cairo_t* c) { cairo_rectangle(c, cart.x, cart.y, cart.w, cart.h); }, cart, 0x1110, kOak);
    books(cr, cart.x + 6, cart.y, cart.w - 12, 40, 0x1111);
    for (const double wx : {cart.x + 14, cart.right() - 14}) {
        ellipse(cr, wx, cart.bottom() + 10, 10, 10);
        fill(cr, radialGradient(wx - 3, cart.bottom() + 7, 12, {{0, Rgba::hex(0x6a6664)}, {1, Rgba::hex(0x1a1816)}}));
    }
    sunbeam(cr, {384, 60, 640, 60, 760, 620, 300, 620}, 0.1);
    dust(cr, {384, 60, 640, 60, 760, 620, 300, 620}, 0x1112, 50);
}

// ---- Bakery ------------------------------------------------------------------------------------

void wallTiles(cairo_t* cr, const Rect& area)
{
    // The grout is the base colour left between tiles, each inset 1 in its 30 cell. A tile is blue
    // where its column plus row is a multiple of 5: (0, 0), (4, 1), (3, 2) and so on, a diagonal
    // pattern.
    cairo_rectangle(cr, area.x, area.y, area.w, area.h);
    fill(cr, Rgba::hex(0xb8b0a0));
    constexpr double kTile = 30;
    for (double y = area.y; y < area.bottom(); y += kTile) {
        for (double x = area.x; x < area.right(); x += kTile) {
            const Rect tile{x + 1, y + 1, kTile - 2, kTile - 2};
            roundedRect(cr, tile, 2);
            const bool blue = (int((x - area.x) / kTile) + int((y - area.y) / kTile)) % 5 == 0;
            fill(cr, litGradient(tile, blue ? Rgba::hex(0x8aaac4) : Rgba::hex(0xf0ece2), 0.1));
        }
    }
    mottle(cr, area, 0xb0a1, 50, 0.08);
}

// The oven's body rises straight to 0.4 of its width below its top, then domes over; the bricks
// and a darkening round the mouth are clipped to it.
void breadOven(cairo_t* cr, const Rect& face, RoomLights& lights)
{
    // The oven's brick body, its dome curving back into the wall.
    const auto body = [&](cairo_t* c) {
        cairo_move_to(c, face.x, face.bottom());
        cairo_line_to(c, face.x, face.y + face.w * 0.4);
        cairo_curve_to(c, face.x, face.y, face.right(), face.y, face.right(), face.y + face.w * 0.4);
        cairo_line_to(c, face.right(), face.bottom());
        cairo_close_path(c);
    };
    softShadow(cr, body, 8, 4, 10, Rgba{0, 0, 0, 0.5});
    cairo_save(cr);
    body(cr);
    cairo_clip(cr);
    brickWall(cr, face, palette::brick.lighter(0.05), 0xb0a2, 13);
    cairo_rectangle(cr, face.x, face.y, face.w, face.h);
    fill(cr, radialGradient(face.centreX(), face.bottom() - 60, face.w * 0.8, {{0, Rgba{0, 0, 0, 0}}, {1, Rgba{0, 0, 0, 0.35}}}));
    cairo_restore(cr);
    // The mouth is 120 wide and 90 tall, its foot 80 above the oven's base, its arch of radius 60
    // spanning the full width. For the face {30, 120, 300, 354} it runs from y 304 to 394 at
    // centre x 180.
    const Rect mouth{face.centreX() - 60, face.bottom() - 170, 120, 90};
    const auto mouthShape = [&](cairo_t* c) {
        cairo_move_to(c, mouth.x, mouth.bottom());
        cairo_line_to(c, mouth.x, mouth.y + 50);
        cairo_arc(c, mouth.centreX(), mouth.y + 50, 60, M_PI, 2 * M_PI);
        cairo_line_to(c, mouth.right(), mouth.bottom());
        cairo_close_path(c);
    };
    mouthShape(cr);
    fill(cr, Rgba::hex(0x140a06));
    // The fire's glow and two loaves are clipped to the mouth, then the inner shadow darkens its
    // edges.
    cairo_save(cr);
    mouthShape(cr);
    cairo_clip(cr);
    glow(cr, mouth.centreX(), mouth.bottom(), 90, 60, Rgba::hex(0xff7a28, 0.85));
    glow(cr, mouth.centreX(), mouth.bottom() - 6, 40, 18, Rgba::hex(0xffd070, 0.9));
    loaf(cr, mouth.centreX() - 22, mouth.bottom() - 16, 40, 20, 0, Rgba::hex(0xc8843a));
    loaf(cr, mouth.centreX() + 24, mouth.bottom() - 14, 36, 18, 0.1, Rgba::hex(0xb87a34));
    cairo_restore(cr);
    innerShadow(cr, mouthShape, 3, 5, 8, Rgba{0, 0, 0, 0.7});
    // The arch of bricks on edge over the mouth, the iron door open beside it.
    cairo_new_sub_path(cr);
    cairo_arc(cr, mouth.centreX(), mouth.y + 50, 68, M_PI, 2 * M_PI);
    cairo_set_line_width(cr, 14);
    setColour(cr, palette::brick.darker(0.25));
    cairo_stroke(cr);
    const Rect door{mouth.right() + 14, mouth.y + 20, 26, 74};
    cairo_rectangle(cr, door.x, door.y, door.w, door.h);
    fill(cr, litGradient(door, Rgba::hex(0x2a2828), 0.4));
    const Rect ledge{face.x - 10, mouth.bottom(), face.w + 20, 16};
    timber(cr, ledge, Rgba::hex(0x6a6660), 0xb0a3);
    // The oven records a flame of size 2 in the mouth and a light pool 260 by 160 at strength 1,
    // 40 below its foot; for the face above that is a flame at (180, 374) and a pool at (180,
    // 434).
    lights.flames.push_back({mouth.centreX(), mouth.bottom() - 20, 2});
    lights.pools.push_back({mouth.centreX(), mouth.bottom() + 40, 260, 160, 1});
}

void pretzel(cairo_t* cr, double cx, double cy, double size)
{
    line(cr, cx, cy - size * 1.3, cx, cy - size * 0.7, 1.5, Rgba::hex(0x3a3634));
    // The knot is three separate sub-paths: two crossing loops and the bottom curve.
    const auto knot = [&](cairo_t* c) {
        cairo_move_to(c, cx - size * 0.9, cy + size * 0.2);
        cairo_curve_to(c, cx - size * 1.1, cy - size * 0.9, cx - size * 0.1, cy - size * 0.8, cx + size * 0.3, cy + size * 0.5);
        cairo_move_to(c, cx + size * 0.9, cy + size * 0.2);
        cairo_curve_to(c, cx + size * 1.1, cy - size * 0.9, cx + size * 0.1, cy - size * 0.8, cx - size * 0.3, cy + size * 0.5);
        cairo_move_to(c, cx - size * 0.9, cy + size * 0.2);
        cairo_curve_to(c, cx - size * 0.7, cy + size * 0.8, cx + size * 0.7, cy + size * 0.8, cx + size * 0.9, cy + size * 0.2);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The shadow copy is built with the frame moved by (2, 3) and stroked after the restore; cairo
    // fixes a path's points when they are added, so the shift stays.
    cairo_save(cr);
    cairo_translate(cr, 2, 3);
    knot(cr);
    cairo_restore(cr);
    // Three strokes along the same knot: a wide shadow, a dark crust of 0.28 size, then a narrow
    // light core of 0.12, which makes the dough look round.
    stroke(cr, size * 0.3, Rgba{0, 0, 0, 0.3});
    knot(cr);
    stroke(cr, size * 0.28, Rgba::hex(0x8a4a1e));
    knot(cr);
    stroke(cr, size * 0.12, Rgba::hex(0xc87a3a));
    // Six grains of salt alternate above and below the middle, spaced 0.3 of `size`.
    for (int i = 0; i < 6; ++i)
        glow(cr, cx + (i - 2.5) * size * 0.3, cy + (i % 2 ? -0.3 : 0.4) * size, 1.5, 1.5, Rgba{1, 1, 1, 0.9});
}

// The baker's long wooden peel, leaning on the wall.
void breadPeel(cairo_t* cr, double x0, double y0, double x1, double y1)
{
    // The handle is drawn from 60 above (x0, y0) to (x1, y1); the blade sits 40 above (x0, y0),
    // turned a quarter past the handle's line, so it lies across the handle's foot.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    line(cr, x0 + 5, y0, x1 + 5, y1, 7, Rgba{0, 0, 0, 0.3});
    line(cr, x0, y0 - 60, x1, y1, 6, kPine);
    cairo_save(cr);
    cairo_translate(cr, x0, y0 - 40);
    cairo_rotate(cr, std::atan2(y1 - y0, x1 - x0) + M_PI / 2);
    roundedRect(cr, {-26, -40, 52, 60}, 12);
    fill(cr, litGradient({-26, -40, 52, 60}, kPine.lighter(0.1), 0.25));
    cairo_restore(cr);
}

void baguette(cairo_t* cr, double x, double y, double length, double angle)
{
    // A long loaf always 16 tall.
    loaf(cr, x, y, length, 16, angle, Rgba::hex(0xc8843a));
}

void cakeDome(cairo_t* cr, double cx, double y, double r)
{
    // The plate squashed flat, a cake with a jam line and icing, and a cherry on top.
    lyingPlate(cr, cx, y - 3, r * 1.1, Rgba::hex(0xa0b8c8));
    const Rect cake{cx - r * 0.75, y - r * 0.8, r * 1.5, r * 0.6};
    cairo_rectangle(cr, cake.x, cake.y, cake.w, cake.h);
    fill(cr, linearGradient(cake.x, 0, cake.right(), 0, {{0, Rgba::hex(0xf0d0b0)}, {1, Rgba::hex(0xb88a60)}}));
    line(cr, cake.x, cake.centreY(), cake.right(), cake.centreY(), 3, Rgba::hex(0xc04a5a));
    ellipse(cr, cx, cake.y, r * 0.75, r * 0.16);
    fill(cr, Rgba::hex(0xfff4ea));
    ellipse(cr, cx, cake.y - 4, 5, 5);
    fill(cr, palette::waxRed);
    // The glass dome's curve has its control points 2.1r up, so its top is about 1.58r above its
    // base; with r 40 that is 63, so the knob at 1.6r, 64, sits on the top.
    cairo_move_to(cr, cx - r, y - 4);
    cairo_curve_to(cr, cx - r, y - r * 2.1, cx + r, y - r * 2.1, cx + r, y - 4);
    fill(cr, Rgba{0.9, 0.96, 1, 0.18});
    cairo_move_to(cr, cx - r * 0.7, y - r * 0.5);
    cairo_curve_to(cr, cx - r * 0.75, y - r * 1.2, cx - r * 0.5, y - r * 1.45, cx - r * 0.2, y - r * 1.52);
    cairo_set_line_width(cr, 3);
    setColour(cr, Rgba{1, 1, 1, 0.55});
    cairo_stroke(cr);
    ellipse(cr, cx, y - r * 1.6, r * 0.14, r * 0.1);
    fill(cr, Rgba{0.9, 0.96, 1, 0.6});
}

void rollingPin(cairo_t* cr, double cx, double cy, double length)
{
    // The handles are a single line the pin's full length; the rolling part covers its middle 64%.
    glow(cr, cx + 6, cy + 8, length * 0.55, 6, Rgba{0, 0, 0, 0.45});
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    line(cr, cx - length / 2, cy, cx + length / 2, cy, 6, kPine.darker(0.1));
    roundedRect(cr, {cx - length * 0.32, cy - 8, length * 0.64, 16}, 8);
    fill(cr, linearGradient(0, cy - 8, 0, cy + 8, {{0, kPine.lighter(0.35)}, {1, kPine.darker(0.25)}}));
}

// Plaster to 220, tiles to the floor at 474, floor tiles below.
void bakery(cairo_t* cr, RoomLights& lights)
{
    constexpr double kFloor = 474;
    plasterWall(cr, {0, 0, kW, 220}, Rgba::hex(0xe6dcc4), 0xb001);
    wallTiles(cr, {0, 220, kW, kFloor - 220});
    tileFloor(cr, {0, kFloor, kW, kH - kFloor}, 512, Rgba::hex(0xe0d6c0), Rgba::hex(0x8a4a3a));
    ceilingBeams(cr, 20, kWalnut, 0xb004);

    breadOven(cr, {30, 120, 300, kFloor - 120}, lights);
    breadPeel(cr, 330, 470, 372, 140);
    // The bread racks behind the counter.
    for (int i = 0; i < 3; ++i) {
        // Three racks at 150, 240 and 330, each with its own seed so its loaves repeat run to run.
        const double y = 150 + i * 90;
        shelf(cr, 390, y, 370, kPine, 0xb005 + uint64_t(i));
        Random random(0xb008 + uint64_t(i));
        // The top rack stacks long loaves: three at 470, 580 and 690, then two 14 higher at 525
        // and 635, laid in the gaps; pretzels hang 34 below the shelf.
        if (i == 0) {
            // Long loaves stacked on the top shelf, pretzels hung from its edge.
            for (int k = 0; k < 3; ++k)
                baguette(cr, 470 + k * 110, y - 8, 120, random.range(-0.03, 0.03));
            for (int k = 0; k < 2; ++k)
                baguette(cr, 525 + k * 110, y - 22, 120, random.range(-0.03, 0.03));
            for (int k = 0; k < 3; ++k)
                pretzel(cr, 450 + k * 130, y + 34, 24);
            continue;
        }
        // Other racks fill from 420 to 740 with loaves at random steps of 44 to 56; the middle
        // rack's loaves are 44 to 56 wide and the bottom's 30 to 38. Each loaf sits 0.28 of its
        // width above the shelf.
        for (double x = 420; x < 740; x += random.range(44, 56)) {
            const double w = i == 1 ? random.range(44, 56) : random.range(30, 38);
            loaf(cr, x, y - w * 0.28, w, w * 0.55, random.range(-0.1, 0.1), Rgba::hex(0xc8843a).darker(random.range(0, 0.25)));
        }
    }
    window(cr, {800, 60, 190, 240}, 2, 3, Rgba::hex(0x5a7a8a), [](cairo_t* c, const Rect& a) { townView(c, a, 0xb009); }, lights);
    // Four loaves along the window's sill at 300, its bottom edge.
    for (int k = 0; k < 4; ++k)
        loaf(cr, 830 + k * 42, 300, 40, 22, 0, Rgba::hex(0xc07a36).darker(k * 0.05));
    lantern(cr, 600, 20, 56, lights);

    // The counter and what is for sale on it.
    table(cr, {360, 400, 640, 46}, 600, kPine.darker(0.15), 0xb00a);
    basket(cr, 440, 436, 110, 40);
    // Five rolls heaped in the basket, every other one 6 higher.
    for (int k = 0; k < 5; ++k)
        loaf(cr, 408 + k * 17, 400 - (k % 2) * 6, 28, 18, 0, Rgba::hex(0xd8964a));
    cakeDome(cr, 600, 438, 40);
    balanceScale(cr, 720, 440, 70);
    rollingPin(cr, 840, 432, 120);
    crock(cr, 940, 440, 50, 54, Rgba::hex(0xe8e0d0));
    jar(cr, 980, 444, 34, 46, Rgba::hex(0xd8e8e0), Rgba::hex(0xd8a860), true);

    sack(cr, 90, 612, 120, 110, Rgba::hex(0xece4d2));
    sack(cr, 200, 608, 100, 96, Rgba::hex(0xe0d6c0));
    barrel(cr, 290, 612, 80, 100, 0xb00b);
    sunbeam(cr, {800, 60, 990, 60, 700, 620, 420, 620}, 0.08);
    // A pale glow over the floor by the sacks, as spilt flour.
    glow(cr, 120, 560, 200, 40, Rgba{1, 1, 1, 0.2});
}

// ---- Archive -----------------------------------------------------------------------------------

void damask(cairo_t* cr, const Rect& area, const Rgba& ground)
{
    // The cloth shades from lighter at the top to darker at the bottom; the pattern is clipped to
    // the area.
    cairo_rectangle(cr, area.x, area.y, area.w, area.h);
    fill(cr, linearGradient(0, area.y, 0, area.bottom(), {{0, ground.lighter(0.05)}, {1, ground.darker(0.15)}}));
    cairo_save(cr);
    cairo_rectangle(cr, area.x, area.y, area.w, area.h);
    cairo_clip(cr);
    int row = 0;
    // Rows every 40, odd rows shifted 24, half the 48 spacing, so the lozenges form a diamond
    // lattice. The loops run 40 past the right and bottom so the edge rows are whole before the
    // clip trims them.
    for (double y = area.y; y < area.bottom() + 40; y += 40, ++row) {
        for (double x = area.x + (row % 2) * 24; x < area.right() + 40; x += 48) {
            polygon(cr, {x, y - 12, x + 7, y, x, y + 12, x - 7, y});
            fill(cr, ground.lighter(0.12));
            ellipse(cr, x, y, 2.5, 2.5);
            fill(cr, palette::brassLight.withAlpha(0.35));
        }
    }
    mottle(cr, area, 0xda11, 100, 0.1);
    cairo_restore(cr);
}

// The box shades from light at the left to dark at the right; its label sits in the middle 60% of
// the width, 18% down, and its pull ring at 70% of the height.
void documentBox(cairo_t* cr, const Rect& front, const Rgba& colour, uint64_t seed)
{
    Random random(seed);
    roundedRect(cr, front, 1.5);
    fill(cr, linearGradient(front.x, 0, front.right(), 0, {{0, colour.lighter(0.15)}, {1, colour.darker(0.3)}}));
    const Rect label{front.x + front.w * 0.2, front.y + front.h * 0.18, front.w * 0.6, front.h * 0.22};
    cairo_rectangle(cr, label.x, label.y, label.w, label.h);
    fill(cr, palette::parchment.darker(random.range(0, 0.1)));
    line(cr, label.x + 3, label.centreY(), label.right() - 3, label.centreY(), 0.8, palette::ink.withAlpha(0.6));
    ellipse(cr, front.centreX(), front.y + front.h * 0.7, 3, 3);
    stroke(cr, 1.2, palette::brassDark);
}

// Six between holes and round the edge: each hole is (w − 6 × (columns + 1)) / columns wide. For
// {270, 110, 380, 290} with 5 by 4 holes that is 68.8 wide and 65 tall.
void pigeonholes(cairo_t* cr, const Rect& front, int columns, int rows, uint64_t seed)
{
    const auto shape = [&](cairo_t* c) { cairo_rectangle(c, front.x, front.y, front.w, front.h); };
    softShadow(cr, shape, 8, 6, 10, Rgba{0, 0, 0, 0.55});
    woodPlank(cr, shape, front, seed, kWalnut);
    const double gap = 6, cw = (front.w - gap * (columns + 1)) / columns, rh = (front.h - gap * (rows + 1)) / rows;
    Random random(seed + 1);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const Rect hole{front.x + gap + c * (cw + gap), front.y + gap + r * (rh + gap), cw, rh};
            cairo_rectangle(cr, hole.x, hole.y, hole.w, hole.h);
            fill(cr, kWalnut.darker(0.65));
            innerShadow(cr, [&](cairo_t* p) { cairo_rectangle(p, hole.x, hole.y, hole.w, hole.h); }, 3, 3, 5, Rgba{0, 0, 0, 0.6});
            // Scrolls seen end-on, a few tied with ribbon.
            const int count = 2 + random.below(4);
            for (int k = 0; k < count; ++k) {
                const double sx = hole.x + random.range(10, hole.w - 10), sy = hole.bottom() - random.range(8, hole.h * 0.6);
                const double sr = random.range(6, 9);
                ellipse(cr, sx, sy, sr, sr);
                fill(cr, radialGradient(sx - 2, sy - 2, sr * 1.3, {{0, palette::cream}, {1, palette::parchmentDark.darker(0.2)}}));
                ellipse(cr, sx, sy, sr * 0.35, sr * 0.35);
                stroke(cr, 0.8, palette::parchmentDark.darker(0.4));
                if (random.uniform() < 0.3) {
                    ellipse(cr, sx, sy, sr, sr);
                    stroke(cr, 1.5, palette::brick);
                }
            }
        }
    }
}

// The iron body, its door inset 12 with a rivet 8 in from each corner, the dial 40% down it with
// 12 ticks from 15 to 20 out, and the handle bar 72% down.
void safe(cairo_t* cr, const Rect& front)
{
    const Rgba iron = Rgba::hex(0x3a4a44);
    glow(cr, front.centreX() + 20, front.bottom(), front.w * 0.7, 12, Rgba{0, 0, 0, 0.6});
    const auto shape = [&](cairo_t* c) { roundedRect(c, front, 6); };
    shape(cr);
    fill(cr, litGradient(front, iron, 0.3));
    bevel(cr, shape, front, 3, 0.35);
    const Rect door = front.inset(12);
    roundedRect(cr, door, 4);
    stroke(cr, 2, iron.darker(0.45));
    for (const auto& [x, y] : {std::pair{door.x + 8, door.y + 8}, {door.right() - 8, door.y + 8}, {door.x + 8, door.bottom() - 8},
                               {door.right() - 8, door.bottom() - 8}})
        rivet(cr, x, y, 2.5);
    const double cx = door.centreX(), cy = door.y + door.h * 0.4;
    ellipse(cr, cx, cy, 22, 22);
    fill(cr, brassGradient({cx - 22, cy - 22, 44, 44}));
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        line(cr, cx + std::cos(a) * 15, cy + std::sin(a) * 15, cx + std::cos(a) * 20, cy + std::sin(a) * 20, 1, palette::brassDark);
    }
    ellipse(cr, cx, cy, 7, 7);
    fill(cr, palette::brassDark);
    line(cr, cx, door.y + door.h * 0.72, cx + 30, door.y + door.h * 0.72, 6, palette::brass);
    ellipse(cr, cx, door.y + door.h * 0.72, 6, 6);
    fill(cr, palette::brassLight);
}

// The stick turned −0.3; the seal lies 40 to its right and 6 lower.
void sealingWax(cairo_t* cr, double cx, double cy)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.3);
    roundedRect(cr, {-26, -4, 52, 8}, 3);
    fill(cr, linearGradient(0, -4, 0, 4, {{0, Rgba::hex(0xd04a3a)}, {1, palette::waxRed.darker(0.3)}}));
    cairo_restore(cr);
    waxSeal(cr, cx + 40, cy + 6, 10);
}

// Damask to 340, panelling to the floor at 486, boards below.
void townHallArchive(cairo_t* cr, RoomLights& lights)
{
    constexpr double kFloor = 486;
    damask(cr, {0, 0, kW, 340}, Rgba::hex(0x6e2a26));
    wainscot(cr, {0, 340, kW, kFloor - 340}, kWalnut.darker(0.1), 0xa101);
    skirting(cr, 0, kW, kFloor, kWalnut.darker(0.3));
    boardFloor(cr, {0, kFloor, kW, kH - kFloor}, 512, Rgba::hex(0x6a4a32), 0xa102);
    ceilingBeams(cr, 18, kWalnut, 0xa103);

    window(cr, {40, 50, 170, 300}, 2, 4, Rgba::hex(0xe8e0cc), [](cairo_t* c, const Rect& a) { townView(c, a, 0xa104); }, lights);
    pigeonholes(cr, {270, 110, 380, 290}, 5, 4, 0xa105);
    // The portrait: the coat is an ellipse centred 8 below the bottom edge, so only its top shows;
    // the wig is drawn after the face, over its top.
    framedPicture(cr, {404, 14, 112, 84}, [](cairo_t* c, const Rect& a) {
        // The town hall's founder: a dark coat, a pale face, a grey wig.
        cairo_rectangle(c, a.x, a.y, a.w, a.h);
        fill(c, radialGradient(a.centreX(), a.y + a.h * 0.3, a.w, {{0, Rgba::hex(0x6a5a40)}, {1, Rgba::hex(0x2a2218)}}));
        ellipse(c, a.centreX(), a.bottom() + 8, a.w * 0.35, a.h * 0.4);
        fill(c, Rgba::hex(0x1e2230));
        ellipse(c, a.centreX(), a.y + a.h * 0.42, a.w * 0.14, a.h * 0.2);
        fill(c, Rgba::hex(0xd8b898));
        ellipse(c, a.centreX(), a.y + a.h * 0.3, a.w * 0.2, a.h * 0.16);
        fill(c, Rgba::hex(0xc8c4bc));
    });
    clockFace(cr, 580, 60, 30, 3, 30, {0, 0, 0, 0});

    // Shelves of boxed records.
    const Rgba boxes[] = {Rgba::hex(0x4a5a6a), Rgba::hex(0x6a4a3a), Rgba::hex(0x5a6a4a), Rgba::hex(0x7a6a4a)};
    for (int i = 0; i < 3; ++i) {
        const double y = 130 + i * 100;
        shelf(cr, 700, y, 300, kWalnut, 0xa106 + uint64_t(i));
        Random random(0xa109 + uint64_t(i));
        // Boxes at random steps of 48 to 58; about three in twenty are a book pile instead. Each
        // box's seed combines its x with i × 1000 so boxes on different shelves differ.
        for (double x = 710; x < 980; x += random.range(48, 58)) {
            if (random.uniform() < 0.15) {
                bookPile(cr, x + 20, y, 3, 40, 0xa10a + uint64_t(x));
                continue;
            }
            documentBox(cr, {x, y - 70, 42, 70}, boxes[random.below(4)], uint64_t(x) + uint64_t(i) * 1000);
        }
    }
    ladder(cr, 960, 560, 1010, 80, 56, kOak);

    rug(cr, {320, 500, 700, 500, 780, 610, 240, 610}, Rgba::hex(0x7a2420), Rgba::hex(0xd8b060), 0xa10b);
    // The clerk's desk.
    table(cr, {300, 404, 420, 46}, 590, kWalnut, 0xa10c);
    tableLamp(cr, 360, 432, 70, true, lights);
    bookPile(cr, 450, 446, 4, 80, 0xa10d);
    paper(cr, 540, 424, 80, 56, -0.12, 0xa10e, true);
    paper(cr, 600, 430, 70, 50, 0.2, 0xa10f, true);
    sealingWax(cr, 640, 440);
    inkwell(cr, 690, 446, 24);
    scroll(cr, 510, 444, 70, 7, 0.1);
    safe(cr, {810, 420, 150, 180});
    drawers(cr, {20, 420, 220, 130}, 2, 4, kWalnut, 0xa110, true);
    // Three boxes stacked on the drawers, each 8 further right and 2 higher.
    for (int i = 0; i < 3; ++i)
        documentBox(cr, {60.0 + i * 8, 364.0 - i * 2, 60, 56}, boxes[i], 0xa111 + uint64_t(i));
    bookPile(cr, 260, 612, 4, 70, 0xa112);
    // The shaft starts at the window's top, x 40 to 210, and falls down to the right.
    const std::vector<double> shaft = {40, 60, 210, 60, 560, 620, 250, 620};
    sunbeam(cr, shaft, 0.1);
    dust(cr, shaft, 0xa113, 70);
}

// ---- Apothecary --------------------------------------------------------------------------------

void apothecaryShelfRow(cairo_t* cr, double x, double y, double width, uint64_t seed)
{
    // Each item is 22 to 34 wide and 40 to 66 tall, drawn as a bottle at 0.8 of the width or as a
    // jar at 0.8 of the height with a paler body, on a coin toss; the next starts 4 to 10 past it.
    const Rgba glasses[] = {Rgba::hex(0x2a5a9a), Rgba::hex(0x3a8a5a), Rgba::hex(0x9a5a2a), Rgba::hex(0x8a2a3a), Rgba::hex(0xc8d8d0), Rgba::hex(0x6a3a8a)};
    Random random(seed);
    for (double at = x + 14; at < x + width - 14;) {
        const double w = random.range(22, 34), h = random.range(40, 66);
        const Rgba glass = glasses[random.below(int(std::size(glasses)))];
        if (random.uniform() < 0.5)
            bottle(cr, at + w / 2, y, w * 0.8, h, glass);
        else
            jar(cr, at + w / 2, y, w, h * 0.8, glass.lighter(0.3), glass, true);
        at += w + random.range(4, 10);
    }
}

// Plaster to 340, panelling to the floor at 476, floor tiles below.
void apothecary(cairo_t* cr, RoomLights& lights)
{
    constexpr double kFloor = 476;
    plasterWall(cr, {0, 0, kW, 340}, Rgba::hex(0xd6ceb4), 0xa701);
    wainscot(cr, {0, 340, kW, kFloor - 340}, Rgba::hex(0x2e4a36), 0xa702);
    skirting(cr, 0, kW, kFloor, kWalnut);
    tileFloor(cr, {0, kFloor, kW, kH - kFloor}, 512, Rgba::hex(0xd8d0bc), Rgba::hex(0x2e4a36));
    ceilingBeams(cr, 24, kWalnut, 0xa703);

    drawers(cr, {300, 60, 420, 290}, 7, 6, kWalnut, 0xa704, true);
    window(cr, {796, 70, 190, 230}, 2, 3, Rgba::hex(0x2e4a36), [](cairo_t* c, const Rect& a) { townView(c, a, 0xa705); }, lights);
    // Coloured bottles on the sill, the light through them.
    for (const auto& [x, colour] : std::vector<std::pair<double, Rgba>>{
             {826, Rgba::hex(0x2a5a9a)}, {858, Rgba::hex(0x3a8a5a)}, {900, Rgba::hex(0x9a2a3a)}, {944, Rgba::hex(0x9a6a2a)}}) {
        bottle(cr, x, 308, 22, 50, colour.withAlpha(0.9));
        glow(cr, x + 20, 340, 26, 8, colour.withAlpha(0.3));
    }
    for (int i = 0; i < 3; ++i) {
        const double y = 120 + i * 100;
        shelf(cr, 30, y, 250, kWalnut, 0xa706 + uint64_t(i));
        apothecaryShelfRow(cr, 30, y, 250, 0xa709 + uint64_t(i));
    }
    shelf(cr, 760, 380, 250, kWalnut, 0xa70c);
    apothecaryShelfRow(cr, 760, 380, 250, 0xa70d);
    // A beam at 24; herb bundles hang from it at random steps of 70 to 110 from 60, each bundle
    // seeded by its x.
    timber(cr, {-10, 24, kW + 20, 14}, kWalnut.darker(0.1), 0xa70e);
    Random random(0xa70f);
    for (double x = 60; x < 1000; x += random.range(70, 110))
        herbBundle(cr, x, 58, random.range(50, 80), palette::ivy.mixed(Rgba::hex(0x8a9a5a), random.uniform() * 0.6), uint64_t(x));

    // The counter.
    table(cr, {250, 410, 540, 48}, 596, kWalnut, 0xa710);
    carboy(cr, 300, 440, 34, Rgba::hex(0x2a8a5a));
    carboy(cr, 740, 440, 30, Rgba::hex(0xa02a3a));
    mortar(cr, 400, 452, 50);
    balanceScale(cr, 500, 452, 76);
    bookPile(cr, 600, 452, 2, 74, 0xa711);
    jar(cr, 660, 448, 30, 40, Rgba::hex(0xd8e8e0), Rgba::hex(0xe8d8b0), true);
    candle(cr, 560, 452, 34, lights);
    lantern(cr, 512, 38, 56, lights);
    potPlant(cr, 120, 600, 110, 0xa712);
    crate(cr, {840, 520, 120, 80}, 34, 0xa713);
    for (int i = 0; i < 3; ++i)
        bottle(cr, 860 + i * 30, 520, 20, 44, Rgba::hex(0x3a6a3a).lighter(i * 0.1));
    basket(cr, 220, 612, 100, 40);
    sunbeam(cr, {796, 70, 986, 70, 700, 620, 420, 620}, 0.09);
}

// ---- Chapel belfry -----------------------------------------------------------------------------

void pigeon(cairo_t* cr, double x, double y, double s, bool facingRight)
{
    // `d` mirrors every x offset, so one drawing faces either way: body, head, beak ahead, tail
    // behind and a green patch on the neck.
    const double d = facingRight ? 1 : -1;
    ellipse(cr, x, y, 12 * s, 8 * s);
    fill(cr, litGradient({x - 12 * s, y - 8 * s, 24 * s, 16 * s}, Rgba::hex(0x8a8c94), 0.35));
    ellipse(cr, x + d * 10 * s, y - 7 * s, 5 * s, 5 * s);
    fill(cr, Rgba::hex(0x7a7c88));
    polygon(cr, {x + d * 14 * s, y - 8 * s, x + d * 18 * s, y - 6.5 * s, x + d * 14 * s, y - 5.5 * s});
    fill(cr, Rgba::hex(0xd8b070));
    polygon(cr, {x - d * 10 * s, y - 2 * s, x - d * 20 * s, y + 2 * s, x - d * 10 * s, y + 5 * s});
    fill(cr, Rgba::hex(0x5a5c66));
    ellipse(cr, x + d * 3 * s, y - 2 * s, 6 * s, 4 * s);
    fill(cr, Rgba::hex(0x6a8a7a, 0.6));
}

// Six spokes from 0 to π/2 in steps of π/10; sx and sy mirror them, so with sx −1 at kW the web
// fills the top-right corner. Rings sit at 0.25, 0.47, 0.69 and 0.91 of `size`, each pulled in to
// 0.92 of its radius between the first spoke and the rest, so the threads sag.
void cobweb(cairo_t* cr, double x, double y, double size, double sx, double sy)
{
    for (int i = 0; i <= 5; ++i) {
        const double a = i * M_PI / 10;
        line(cr, x, y, x + sx * std::cos(a) * size, y + sy * std::sin(a) * size, 0.6, Rgba{1, 1, 1, 0.35});
    }
    for (double r = size * 0.25; r < size; r += size * 0.22) {
        cairo_move_to(cr, x + sx * r, y);
        for (int i = 1; i <= 5; ++i) {
            const double a = i * M_PI / 10;
            cairo_line_to(cr, x + sx * std::cos(a) * r * 0.92, y + sy * std::sin(a) * r * 0.92);
        }
        cairo_set_line_width(cr, 0.5);
        setColour(cr, Rgba{1, 1, 1, 0.3});
        cairo_stroke(cr);
    }
}

// An arched window with the town view; slats fill its lower 45%, every 22 with a 14-tall slat and
// an 8 gap, clipped to that part.
void louvredOpening(cairo_t* cr, const Rect& opening, RoomLights& lights)
{
    archedWindow(cr, opening, [](cairo_t* c, const Rect& a) { townView(c, a, 0xcb01); }, Rgba::hex(0xc4bca8), lights);
    // Slats that keep the rain off the bells; the upper part is open to the sky.
    cairo_save(cr);
    cairo_rectangle(cr, opening.x, opening.y + opening.h * 0.55, opening.w, opening.h * 0.45);
    cairo_clip(cr);
    for (double y = opening.y + opening.h * 0.55; y < opening.bottom(); y += 22) {
        polygon(cr, {opening.x, y, opening.right(), y, opening.right(), y + 14, opening.x, y + 14});
        fill(cr, linearGradient(0, y, 0, y + 14, {{0, kWeathered.lighter(0.1)}, {1, kWeathered.darker(0.4)}}));
    }
    cairo_restore(cr);
}

// Stone to the floor at 500, boards below.
void chapelBelfry(cairo_t* cr, RoomLights& lights)
{
    constexpr double kFloor = 500;
    stoneWall(cr, {0, 0, kW, kFloor}, Rgba::hex(0xaaa08c), 0xcb02, 56);
    boardFloor(cr, {0, kFloor, kW, kH - kFloor}, 512, kWeathered, 0xcb03);
    louvredOpening(cr, {120, 80, 200, 330}, lights);
    louvredOpening(cr, {704, 80, 200, 330}, lights);
    // Webs in the top-left and top-right corners, the right one mirrored.
    cobweb(cr, 0, 0, 90, 1, 1);
    cobweb(cr, kW, 0, 70, -1, 1);

    // The bell frame: heavy posts, the headstock beam, and the great bell.
    for (const double px : {380.0, 628.0})
        timber(cr, {px, 40, 26, kFloor - 30}, kWalnut, 0xcb04 + uint64_t(px), true);
    timber(cr, {330, 40, 364, 34}, kWalnut, 0xcb06);
    timber(cr, {-10, 4, kW + 20, 24}, kWalnut.darker(0.15), 0xcb07);
    const double bx = 518;
    cairo_rectangle(cr, bx - 22, 74, 44, 28);
    fill(cr, litGradient({bx - 22, 74, 44, 28}, Rgba::hex(0x3a3230), 0.4));
    bell(cr, bx, 96, 190, 230);
    line(cr, bx, 330, bx + 2, 352, 4, Rgba::hex(0x4a3a20));
    // The bell rope, down through a hole in the floor.
    cairo_move_to(cr, bx + 90, 100);
    cairo_curve_to(cr, bx + 110, 240, bx + 100, 420, bx + 110, 560);
    cairo_set_line_width(cr, 5);
    setColour(cr, Rgba::hex(0xb89a6a));
    cairo_stroke(cr);
    roundedRect(cr, {bx + 102, 420, 16, 50}, 7);
    fill(cr, litGradient({bx + 102, 420, 16, 50}, palette::brick, 0.3));
    ellipse(cr, bx + 112, 566, 34, 10);
    fill(cr, Rgba::hex(0x140c08));

    for (const auto& [x, y, s, right] : std::vector<std::tuple<double, double, double, bool>>{
             {200, 20, 1.2, true}, {360, 34, 1.0, false}, {760, 20, 1.1, false}, {220, 410, 1.0, true}})
        pigeon(cr, x, y, s, right);
    // The ladder and the pew stand in front of the bell frame.
    ladder(cr, 880, 600, 960, 30, 64, kOak);
    // An old pew put up here out of the way, hymn books on it.
    const Rect pew{560, 520, 220, 18};
    timber(cr, {pew.x + 10, pew.y - 70, pew.w - 20, 14}, kOak.darker(0.1), 0xcb0d);
    timber(cr, pew, kOak, 0xcb0e);
    for (const double lx : {pew.x + 12, pew.right() - 24})
        timber(cr, {lx, pew.y - 80, 12, 140}, kOak.darker(0.2), 0xcb0f + uint64_t(lx), true);
    bookPile(cr, 640, 520, 3, 56, 0xcb10);
    candle(cr, 720, 520, 36, lights);
    crock(cr, 460, 612, 56, 56, Rgba::hex(0x6a6a60));
    crate(cr, {40, 500, 120, 90}, 36, 0xcb08);
    crate(cr, {60, 430, 90, 70}, 30, 0xcb09);
    lantern(cr, 110, 372, 50, lights);
    chest(cr, {220, 520, 140, 80}, 28, 0xcb0a);
    ropeCoil(cr, 330, 602, 60, 18);
    basket(cr, 760, 604, 90, 40);
    // Straw and feathers on the boards.
    Random random(0xcb0b);
    for (int i = 0; i < 80; ++i) {
        const double x = random.range(0, kW), y = random.range(kFloor + 10, kH), a = random.range(0, M_PI);
        line(cr, x, y, x + std::cos(a) * 10, y + std::sin(a) * 3, 1, Rgba::hex(0xd8c080, 0.7));
    }
    // One shaft from each louvred opening, starting across its 200 width at 100 and landing 60 to
    // 320 to its right on the floor.
    for (const double wx : {120.0, 704.0}) {
        const std::vector<double> shaft = {wx, 100, wx + 200, 100, wx + 320, kH, wx + 60, kH};
        sunbeam(cr, shaft, 0.09);
        dust(cr, shaft, 0xcb0c + uint64_t(wx), 30);
    }
}

// ---- Keeper's cottage --------------------------------------------------------------------------

void lighthouseView(cairo_t* cr, const Rect& area)
{
    // The horizon halfway down; the headland rises from 45% across the bottom to 62% of the height
    // and runs to the right edge.
    seaView(cr, area, area.y + area.h * 0.5, 0xce01);
    const double x = area.x + area.w * 0.7, base = area.y + area.h * 0.62;
    polygon(cr, {area.x + area.w * 0.45, area.bottom(), area.x + area.w * 0.5, base, area.right(), base - 6, area.right(), area.bottom()});
    fill(cr, linearGradient(0, base, 0, area.bottom(), {{0, Rgba::hex(0x6a7a50)}, {1, Rgba::hex(0x4a5a3a)}}));
    // The tower stands 70% across, 40% of the height tall, tapering from 8 to 5 either side; red
    // bands at 12% and 25% up, the lantern room 6% tall above, and its roof's point reaches 50% of
    // the height above the base.
    polygon(cr, {x - 8, base, x - 5, base - area.h * 0.4, x + 5, base - area.h * 0.4, x + 8, base});
    fill(cr, linearGradient(x - 8, 0, x + 8, 0, {{0, Rgba::hex(0xfff8ea)}, {1, Rgba::hex(0x9a8e80)}}));
    for (const double t : {0.12, 0.25}) {
        cairo_rectangle(cr, x - 8, base - area.h * t - 6, 16, 8);
        fill(cr, palette::brick);
    }
    cairo_rectangle(cr, x - 5, base - area.h * 0.46, 10, area.h * 0.06);
    fill(cr, Rgba::hex(0x3a4450));
    polygon(cr, {x - 6, base - area.h * 0.46, x, base - area.h * 0.5, x + 6, base - area.h * 0.46});
    fill(cr, palette::brick.darker(0.2));
}

void dresser(cairo_t* cr, const Rect& front)
{
    // Open shelves fill the top 60% of the dresser; the cupboard below is 2 by 2 drawers.
    const double cupboardTop = front.y + front.h * 0.6;
    const Rect top{front.x + 10, front.y, front.w - 20, cupboardTop - front.y};
    const std::vector<double> tops = bookcase(cr, top, 3, kOak, 0xce02);
    Random random(0xce03);
    // Every shelf but the last gets plates, blue and red by row, each with a rail 3 above the
    // shelf to hold it upright; the loop stops at the last shelf, and the cups stand on it
    // instead.
    for (size_t i = 0; i < tops.size(); ++i) {
        if (i + 1 == tops.size())
            break;
        for (double x = top.x + 34; x < top.right() - 20; x += 44) {
            plate(cr, x, tops[i] - 22, 20, i % 2 ? Rgba::hex(0x2a4a8a) : palette::brick);
            line(cr, x - 18, tops[i] - 3, x + 18, tops[i] - 3, 2, kOak.darker(0.3));
        }
    }
    for (double x = top.x + 30; x < top.right() - 20; x += 40)
        cup(cr, x, tops.back(), 22, random.uniform() < 0.5 ? Rgba::hex(0xe8e0d0) : Rgba::hex(0x4a6a8a));
    drawers(cr, {front.x, cupboardTop, front.w, front.bottom() - cupboardTop}, 2, 2, kOak, 0xce04);
    teapot(cr, front.x + 50, cupboardTop, 44, Rgba::hex(0x3a5a8a));
    crock(cr, front.right() - 40, cupboardTop, 40, 44, Rgba::hex(0xc8b890));
}

// Plaster to the floor at 484, flags below.
void keepersCottage(cairo_t* cr, RoomLights& lights)
{
    constexpr double kFloor = 484;
    plasterWall(cr, {0, 0, kW, kFloor}, Rgba::hex(0xe8e2d4), 0xce05);
    skirting(cr, 0, kW, kFloor, kWalnut);
    flagFloor(cr, {0, kFloor, kW, kH - kFloor}, 512, Rgba::hex(0x9a9080), 0xce06);
    ceilingBeams(cr, 26, kWalnut, 0xce07);
    // Two short posts under the beams at 300 and 720.
    for (const double bx : {300.0, 720.0})
        timber(cr, {bx, 26, 22, 40}, kWalnut.darker(0.1), 0xce08 + uint64_t(bx), true);

    window(cr, {50, 96, 180, 200}, 2, 2, Rgba::hex(0x3a5a7a), [](cairo_t* c, const Rect& a) { lighthouseView(c, a); }, lights);
    potPlant(cr, 90, 318, 60, 0xce09);
    fireplace(cr, {400, 240, 220, kFloor - 240}, lights);
    // The mantelpiece's things.
    clockFace(cr, 510, 166, 24, 8, 20, Rgba::hex(0x6a4a2a));
    candle(cr, 400, 186, 40, lights);
    candle(cr, 620, 186, 34, lights);
    shipInBottle(cr, 450, 186);
    framedPicture(cr, {560, 110, 70, 62}, [](cairo_t* c, const Rect& a) { seaView(c, a, a.y + a.h * 0.6, 0xce0a); });
    framedPicture(cr, {380, 60, 80, 90}, [](cairo_t* c, const Rect& a) { lighthouseView(c, a); });
    // A kettle hangs from its hook over the fire.
    line(cr, 510, 240, 510, 300, 2, Rgba::hex(0x2a2622));
    teapot(cr, 510, 340, 50, Rgba::hex(0x2e2c2a));

    rug(cr, {330, 500, 700, 500, 780, 600, 260, 600}, Rgba::hex(0x8a3a2e), Rgba::hex(0x3a5a7a), 0xce0b);
    basket(cr, 330, 500, 90, 50);
    // Four logs in the basket, each 16 further right, every other one 10 higher.
    for (int i = 0; i < 4; ++i) {
        const double lx = 300 + i * 16, ly = 454 - (i % 2) * 10;
        roundedRect(cr, {lx, ly, 60, 14}, 7);
        fill(cr, linearGradient(0, ly, 0, ly + 14, {{0, Rgba::hex(0x8a6a4a)}, {1, Rgba::hex(0x4a3424)}}));
        ellipse(cr, lx + 60, ly + 7, 4, 7);
        fill(cr, Rgba::hex(0xc8a070));
    }
    armchair(cr, 760, 606, 190, Rgba::hex(0x3a5a7a));
    // The tea table by the window.
    table(cr, {60, 410, 210, 36}, 586, kOak, 0xce0c);
    teapot(cr, 110, 432, 48, Rgba::hex(0xe8e0d0));
    cup(cr, 170, 438, 22, Rgba::hex(0xe8e0d0));
    cup(cr, 206, 434, 22, Rgba::hex(0xe8e0d0));
    tableLamp(cr, 240, 430, 56, false, lights);
    dresser(cr, {830, 90, 180, kFloor + 10 - 90});
    telescope(cr, 262, 560, 170, -0.5);
    chest(cr, {640, 530, 120, 70}, 24, 0xce0d);
    chair(cr, 230, 614, 1.1, kOak, true);
    sunbeam(cr, {50, 96, 230, 96, 480, 620, 160, 620}, 0.12);
}

// ---- Day and dusk ------------------------------------------------------------------------------

using RoomPainter = void (*)(cairo_t*, RoomLights&);

// Maps each location to its room; any value the switch does not list falls through to the
// harbourmaster's room.
RoomPainter painterOf(Location location)
{
    switch (location) {
    case Location::Harbourmaster:
        return harbourmasterRoom;
    case Location::FishMarket:
        return fishMarketHall;
    case Location::NetLoft:
        return netLoft;
    case Location::Galley:
        return galley;
    case Location::Customs:
        return customsWarehouse;
    case Location::LighthouseStairs:
        return lighthouseStairs;
    case Location::Clockmaker:
        return clockmakerWorkshop;
    case Location::Library:
        return lendingLibrary;
    case Location::Bakery:
        return bakery;
    case Location::Archive:
        return townHallArchive;
    case Location::Apothecary:
        return apothecary;
    case Location::Chapel:
        return chapelBelfry;
    case Location::Cottage:
        return keepersCottage;
    }
    return harbourmasterRoom;
}

// The room is painted straight onto the canvas at 1:1, collecting its lights as it goes; the
// vignette lies over everything last.
void paintRoom(Canvas& canvas, Location location, RoomLights& lights)
{
    painterOf(location)(canvas.cr(), lights);
    vignette(canvas.cr(), canvas.bounds(), kRoomVignette);
}

// The two tones handed to relight(): the first for the room at large and the second for the lamps'
// pools; eveningLight() hands out the same pair.
constexpr Tone kDuskAmbient{0.6, -0.06, 0.76, 1};
constexpr Tone kDuskLamp{1.05, 0.08, 1.05, 1};

// Lays the evening over a room painted on the canvas, the room's (left, top) at the canvas's
// origin and `scale` canvas pixels to one of the room's: the lamps' light, the dusk in the
// windows and the flames.
void toEvening(Canvas& canvas, const RoomLights& lights, double left, double top, double scale)
{
    // The pools are in the room's coordinates, but relight() works on the canvas's pixels, so each
    // is moved and scaled here. With left 300 and scale 2, a pool at x 400 with rx 130 becomes x
    // 200 with rx 260.
    std::vector<LightPool> pools;
    for (const LightPool& pool : lights.pools)
        pools.push_back({(pool.x - left) * scale, (pool.y - top) * scale, pool.rx * scale, pool.ry * scale, pool.strength});
    // relight() goes first, so the dusk panes and the flames painted after it keep their full
    // brightness.
    relight(canvas, kDuskAmbient, kDuskLamp, pools);
    cairo_t* cr = canvas.cr();
    // The panes and flames are drawn under the same scale and shift as the room, so they keep the
    // room's coordinates.
    cairo_save(cr);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -left, -top);
    // The windows now show the evening outside.
    for (const Rect& pane : lights.panes) {
        cairo_rectangle(cr, pane.x, pane.y, pane.w, pane.h);
        fill(cr, linearGradient(0, pane.y, 0, pane.bottom(), {{0, Rgba::hex(0x1e2a50, 0.75)}, {0.6, Rgba::hex(0x6a4a78, 0.6)}, {1, Rgba::hex(0xe8905a, 0.55)}}));
    }
    for (const Flame& f : lights.flames)
        flame(cr, f);
    cairo_restore(cr);
}

} // namespace

// The day picture; the lights the room records are not used.
void paintScene(Canvas& canvas, Location location)
{
    RoomLights lights;
    paintRoom(canvas, location, lights);
}

// The room is painted onto a 1 by 1 canvas only to collect its pools; they come back in the room's
// own coordinates, unscaled.
EveningLight eveningLight(Location location)
{
    // Only where the lamps are matters here, so the room is painted where no one looks.
    Canvas scratch(1, 1);
    RoomLights lights;
    painterOf(location)(scratch.cr(), lights);
    return {kDuskAmbient, kDuskLamp, lights.pools};
}

// The whole room fills the canvas, so the evening pass needs no shift and a scale of 1.
void paintSceneAtDusk(Canvas& canvas, Location location)
{
    RoomLights lights;
    paintRoom(canvas, location, lights);
    toEvening(canvas, lights, 0, 0, 1);
}

void paintSceneRegion(Canvas& canvas, Location location, bool dusk, const Rect& region, const std::function<void(cairo_t*)>& inFront)
{
    // The region's width fills the canvas and its height follows the same scale: a region 512 wide
    // on a 1024 canvas gives 2.
    const double scale = canvas.width() / region.w;
    RoomLights lights;
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -region.x, -region.y);
    // `inFront` is painted in the room's coordinates after the room and before the vignette and
    // the evening pass, so it takes both like the rest of the room.
    painterOf(location)(cr, lights);
    if (inFront)
        inFront(cr);
    cairo_restore(cr);
    // The vignette covers the whole canvas, not the region's place in the room.
    vignette(cr, canvas.bounds(), kRoomVignette);
    if (dusk)
        toEvening(canvas, lights, region.x, region.y, scale);
}

} // namespace kel::art
