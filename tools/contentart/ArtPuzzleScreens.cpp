// The pictures of the puzzle screens: the detective's desk seen from above that every puzzle lies
// on, the two harbour doors that cover a puzzle until it starts and the shade along their meeting
// edge, the mount and brass frame of a spot-the-difference picture and the reticle that marks a
// find on it.
//
// Sections: shared | desk | doors | picture frames | reticle
#include "ArtPuzzlePictures.h"

#include "ArtPalette.h"
#include "ArtProps.h"

#include <cmath>
#include <functional>
#include <iterator>
#include <tuple>

namespace kel::art {

namespace {

// ---- Shared ------------------------------------------------------------------------------------

// Paints the art on a layer of its own and lays it on the canvas over its contact shadow.
void withShadow(Canvas& canvas, double dx, double dy, double radius, double strength, const std::function<void(cairo_t*)>& art)
{
    Canvas layer(canvas.width(), canvas.height());
    art(layer.cr());
    castShadow(layer, dx, dy, radius, strength);
    cairo_set_source_surface(canvas.cr(), layer.surface(), 0, 0);
    cairo_paint(canvas.cr());
}

// A plank standing upright: woodPlank() runs its grain along x, so the plank is painted turned
// a quarter, its lit side still to the left.
void uprightPlank(cairo_t* cr, const Rect& box, uint64_t seed, const Rgba& base)
{
    cairo_save(cr);
    cairo_translate(cr, box.x, box.bottom());
    cairo_rotate(cr, -M_PI / 2);
    const Rect local{0, 0, box.h, box.w};
    woodPlank(cr, [&](cairo_t* c) { cairo_rectangle(c, local.x, local.y, local.w, local.h); }, local, seed, base);
    cairo_restore(cr);
}

// ---- Desk --------------------------------------------------------------------------------------

constexpr double kDeskWidth = 1024, kDeskHeight = 620;
// The puzzles are laid on the blotter; it runs on past the picture's bottom edge.
const Rect kBlotter{191, 130, 804, 495};
const Rgba kDeskWood = Rgba::hex(0x4a2c1a);
const Rgba kLeather = Rgba::hex(0x2d4a31);
const Rgba kCornerLeather = Rgba::hex(0x5a2a1e);

void deskTop(cairo_t* cr)
{
    Random random(0xde5c);
    double y = -6;
    int plank = 0;
    while (y < kDeskHeight) {
        const double h = random.range(84, 104);
        const Rect box{0, y, kDeskWidth, h};
        const Rgba base = kDeskWood.mixed(Rgba::hex(0x5a3620), random.range(0, 0.6));
        woodPlank(cr, [&](cairo_t* c) { cairo_rectangle(c, box.x, box.y, box.w, box.h); }, box, 0xde50 + plank, base);
        // The joint: a dark line and the next board's lit edge.
        line(cr, 0, y + h - 0.5, kDeskWidth, y + h - 0.5, 1.6, Rgba::hex(0x140a04, 0.85));
        line(cr, 0, y + h + 1, kDeskWidth, y + h + 1, 1, Rgba::hex(0xc08a5a, 0.18));
        y += h;
        ++plank;
    }
    // The polish: a broad sheen across the boards, brightest towards the lamp.
    cairo_rectangle(cr, 0, 0, kDeskWidth, kDeskHeight);
    fill(cr, linearGradient(0, 0, kDeskWidth * 0.7, kDeskHeight, {{0, Rgba{1, 0.9, 0.75, 0.1}}, {0.45, Rgba{1, 1, 1, 0.02}},
                                                                   {0.6, Rgba{1, 1, 1, 0.05}}, {1, Rgba{0, 0, 0, 0.1}}}));
}

// Sheets tucked under the blotter, only their corners showing above it.
void paperCorners(Canvas& canvas)
{
    withShadow(canvas, 2, 4, 6, 0.55, [](cairo_t* cr) {
        const auto sheet = [&](double cx, double cy, double w, double h, double angle, uint64_t seed, const Rgba& tint) {
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, angle);
            const Rect box{-w / 2, -h / 2, w, h};
            const auto shape = [&](cairo_t* c) { cairo_rectangle(c, box.x, box.y, box.w, box.h); };
            parchment(cr, shape, box, seed);
            cairo_rectangle(cr, box.x, box.y, box.w, box.h);
            fill(cr, tint);
            Random random(seed);
            for (double ly = box.y + 22; ly < box.bottom() - 10; ly += 13) {
                cairo_move_to(cr, box.x + 18, ly);
                cairo_line_to(cr, box.x + 18 + random.range(0.45, 0.8) * (w - 36), ly);
            }
            stroke(cr, 1.1, palette::ink.withAlpha(0.35));
            cairo_restore(cr);
        };
        sheet(392, 150, 230, 190, -0.09, 0x9a1, Rgba{0, 0, 0, 0});
        sheet(520, 160, 210, 200, 0.07, 0x9a2, Rgba::hex(0xa08050, 0.08));
        sheet(872, 132, 170, 150, 0.16, 0x9a3, Rgba::hex(0x7a6a9a, 0.06));
    });
}

void blotter(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const auto shape = [](cairo_t* c) { roundedRect(c, kBlotter, 6); };
    softShadow(cr, shape, 3, 6, 14, palette::shadow.withAlpha(0.7));
    shape(cr);
    fill(cr, litGradient(kBlotter, kLeather, 0.16));
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    mottle(cr, kBlotter, 0xb107, 140, 0.045, Rgba::hex(0x0a140a));
    mottle(cr, kBlotter, 0xb108, 6, 0.035, Rgba::hex(0x0a140a));
    cairo_restore(cr);
    bevel(cr, shape, kBlotter, 2.5, 0.3);
    // The tooled border: a gilt line and a fainter one inside it.
    roundedRect(cr, kBlotter.inset(11), 3);
    stroke(cr, 1.4, palette::brassLight.withAlpha(0.45));
    roundedRect(cr, kBlotter.inset(16), 2);
    stroke(cr, 0.8, palette::brassLight.withAlpha(0.25));

    // Leather corners holding the sheet at the top; the bottom ones lie past the picture's edge.
    for (const bool left : {true, false}) {
        const double x = left ? kBlotter.x : kBlotter.right();
        const double s = left ? 1 : -1;
        const double y = kBlotter.y;
        const auto corner = [&](cairo_t* c) {
            cairo_move_to(c, x, y + 4);
            cairo_line_to(c, x, y + 96);
            cairo_line_to(c, x + s * 96, y);
            cairo_line_to(c, x + s * 4, y);
            cairo_close_path(c);
        };
        softShadow(cr, corner, 2, 3, 5, Rgba{0, 0, 0, 0.5});
        corner(cr);
        fill(cr, litGradient({std::min(x, x + s * 96), y, 96, 96}, kCornerLeather, 0.25));
        cairo_save(cr);
        corner(cr);
        cairo_clip(cr);
        mottle(cr, {std::min(x, x + s * 96), y, 96, 96}, 0xc0 + int(left), 20, 0.08);
        cairo_restore(cr);
        bevel(cr, corner, {std::min(x, x + s * 96), y, 96, 96}, 1.5, 0.35);
        // Its stitching along the long edge.
        cairo_move_to(cr, x + s * 6, y + 83);
        cairo_line_to(cr, x + s * 83, y + 6);
        const double dash[] = {5, 3.5};
        cairo_set_dash(cr, dash, 2, 0);
        stroke(cr, 1.2, palette::parchmentDark.withAlpha(0.55));
        cairo_set_dash(cr, nullptr, 0, 0);
    }
}

// The round brass foot of the desk lamp, most of it past the top-left corner.
void lampFoot(Canvas& canvas)
{
    withShadow(canvas, 6, 9, 12, 0.6, [](cairo_t* cr) {
        const double cx = -26, cy = -34, r = 112;
        // Lit as the part that shows, which is all the eye can judge it by.
        const Rect shown{-10, -10, cx + r + 10, cy + r + 10};
        ellipse(cr, cx, cy, r, r);
        fill(cr, brassGradient(shown));
        for (const double k : {0.9, 0.72, 0.55}) {
            ellipse(cr, cx, cy, r * k, r * k);
            stroke(cr, 2, palette::brassDark.withAlpha(0.45));
            ellipse(cr, cx + 1, cy + 1.5, r * k, r * k);
            stroke(cr, 1, palette::gold.withAlpha(0.5));
        }
        ellipse(cr, cx, cy, r, r);
        stroke(cr, 1.5, palette::brassDark.darker(0.3));
    });
}

// A fountain pen lying on the wood, its nib to the lower left.
void pen(Canvas& canvas)
{
    withShadow(canvas, 4, 7, 7, 0.6, [](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, 70, 570);
        cairo_rotate(cr, -1.2);
        constexpr double kLength = 196, kR = 7.5;
        // The nib: gold, split along its middle, with its breather hole.
        polygon(cr, {-34, 0, -4, -6.5, 2, -6.5, 2, 6.5, -4, 6.5});
        fill(cr, metalGradient({-34, -6.5, 36, 13}, palette::goldDeep));
        polygon(cr, {-34, 0, -4, -6.5, 2, -6.5, 2, 6.5, -4, 6.5});
        stroke(cr, 1, palette::brassDark.darker(0.4));
        line(cr, -33, 0, -12, 0, 0.8, palette::shadow);
        ellipse(cr, -12, 0, 1.6, 1.6);
        fill(cr, palette::shadow);
        // The grip, the barrel and the cap.
        const Rect barrel{0, -kR, kLength, 2 * kR};
        roundedRect(cr, barrel, kR);
        fill(cr, linearGradient(0, -kR, 0, kR, {{0, Rgba::hex(0x5a6070)}, {0.25, Rgba::hex(0x22242c)}, {0.7, Rgba::hex(0x0c0c10)},
                                                 {1, Rgba::hex(0x2a2a30)}}));
        line(cr, 6, -kR * 0.45, kLength - 8, -kR * 0.45, 1.6, Rgba{1, 1, 1, 0.35});
        for (const double x : {22.0, 112.0, 118.0, kLength - 10}) {
            cairo_rectangle(cr, x, -kR, 3.5, 2 * kR);
            fill(cr, metalGradient({x, -kR, 3.5, 2 * kR}, palette::brass));
        }
        // The clip along the cap.
        roundedRect(cr, {122, -2.5, 62, 5}, 2.5);
        fill(cr, metalGradient({122, -2.5, 62, 5}, palette::brassLight));
        ellipse(cr, 184, 0, 4, 4);
        fill(cr, metalGradient({180, -4, 8, 8}, palette::brassLight));
        cairo_restore(cr);
    });
}

// A chain of small links along a cubic curve.
void chain(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3)
{
    const auto at = [&](double t, double a, double b, double c, double d) {
        const double u = 1 - t;
        return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
    };
    int link = 0;
    double px = x0, py = y0;
    for (double t = 0; t <= 1.0001; t += 0.002) {
        const double x = at(t, x0, x1, x2, x3), y = at(t, y0, y1, y2, y3);
        if (std::hypot(x - px, y - py) < 5.5 && t > 0)
            continue;
        const double angle = std::atan2(y - py, x - px);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, angle);
        if (link % 2 == 0)
            ellipse(cr, 0, 0, 4, 2.6);
        else
            ellipse(cr, 0, 0, 4, 1);
        cairo_restore(cr);
        stroke(cr, 1.5, palette::brassLight);
        px = x;
        py = y;
        ++link;
    }
}

void pocketWatch(Canvas& canvas)
{
    withShadow(canvas, 3, 6, 6, 0.6, [](cairo_t* cr) {
        const double cx = 96, cy = 238, r = 44;
        chain(cr, cx, cy - r - 12, cx + 6, cy - r - 70, cx + 70, cy - 80, cx + 76, cy - 150);
        // The bow and the crown above the case.
        ellipse(cr, cx, cy - r - 12, 8, 8);
        stroke(cr, 3, palette::goldDeep);
        roundedRect(cr, {cx - 5, cy - r - 8, 10, 10}, 2);
        fill(cr, metalGradient({cx - 5, cy - r - 8, 10, 10}, palette::goldDeep));
        props::clockFace(cr, cx, cy, r, 10, 9, palette::goldDeep);
        // The small seconds dial.
        ellipse(cr, cx, cy + r * 0.42, r * 0.16, r * 0.16);
        stroke(cr, 0.8, palette::ink.withAlpha(0.6));
    });
}

void desk(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    deskTop(cr);
    paperCorners(canvas);
    blotter(canvas);
    pen(canvas);
    pocketWatch(canvas);
    // The room's dark past the lamp's reach, then the lamp's warm light from the upper left.
    vignette(cr, {0, 0, kDeskWidth, kDeskHeight}, 0.6);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    glow(cr, 30, 20, 760, 560, Rgba::hex(0x5a3810, 0.6));
    glow(cr, 30, 20, 300, 240, Rgba::hex(0x604020, 0.5));
    cairo_restore(cr);
    lampFoot(canvas);
}

// ---- Doors -------------------------------------------------------------------------------------

constexpr double kDoorHeight = 488;
constexpr double kStile = 34;
constexpr double kTopRail = 36, kMiddleRail = 214, kMiddleRailHeight = 42, kBottomRail = 440;
// Where the doors stand on the screen: one light falls across both, so each is lit from its place.
constexpr double kDoorsLeft = 187, kDoorsWidth = 808;
const Rgba kWeatheredWood = Rgba::hex(0x7a6450);
const Rgba kFrameWood = Rgba::hex(0x5c4634);
const Rgba kIronStrap = Rgba::hex(0x3c4046);
const Rgba kSeaSalt = Rgba::hex(0xc8d0d0);

void panel(cairo_t* cr, const Rect& box, uint64_t seed)
{
    const int planks = int(std::round(box.w / 50));
    const double width = box.w / planks;
    Random random(seed);
    for (int i = 0; i < planks; ++i) {
        const Rect plank{box.x + i * width, box.y, width, box.h};
        uprightPlank(cr, plank, seed + 10 + i, kWeatheredWood.mixed(Rgba::hex(0x8a7a66), random.range(0, 0.7)));
        line(cr, plank.x + 0.5, box.y, plank.x + 0.5, box.bottom(), 2, Rgba::hex(0x1a120a, 0.8));
        line(cr, plank.x + 2, box.y, plank.x + 2, box.bottom(), 1, Rgba{1, 0.95, 0.85, 0.15});
    }
    const auto shape = [&](cairo_t* c) { cairo_rectangle(c, box.x, box.y, box.w, box.h); };
    innerShadow(cr, shape, 3, 5, 10, Rgba{0, 0, 0, 0.65});
}

void frameMember(cairo_t* cr, const Rect& box, bool upright, uint64_t seed)
{
    const auto shape = [&](cairo_t* c) { cairo_rectangle(c, box.x, box.y, box.w, box.h); };
    if (upright)
        uprightPlank(cr, box, seed, kFrameWood);
    else
        woodPlank(cr, shape, box, seed, kFrameWood);
    bevel(cr, shape, box, 2.5, 0.35);
}

// An iron strap hinge running in from the hinged edge, tapering to a rounded tip.
void strapHinge(cairo_t* cr, double edgeX, double direction, double y, double length)
{
    const double tip = edgeX + direction * length;
    const auto shape = [&](cairo_t* c) {
        cairo_move_to(c, edgeX, y - 9);
        cairo_line_to(c, tip - direction * 14, y - 6);
        cairo_curve_to(c, tip, y - 9, tip + direction * 4, y, tip + direction * 4, y);
        cairo_curve_to(c, tip + direction * 4, y, tip, y + 9, tip - direction * 14, y + 6);
        cairo_line_to(c, edgeX, y + 9);
        cairo_close_path(c);
    };
    const Rect box{std::min(edgeX, tip), y - 9, length + 4, 18};
    softShadow(cr, shape, 2, 4, 5, Rgba{0, 0, 0, 0.6});
    shape(cr);
    fill(cr, metalGradient(box, kIronStrap));
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    mottle(cr, box, uint64_t(y) * 7 + uint64_t(edgeX), 12, 0.3, Rgba::hex(0x7a3a14));
    cairo_restore(cr);
    shape(cr);
    stroke(cr, 1.2, Rgba::hex(0x101214, 0.9));
    // Its nails, and the knuckle wrapped round the pin at the edge.
    for (double d = 20; d < length - 10; d += 46) {
        const double x = edgeX + direction * d;
        ellipse(cr, x + 0.6, y + 1, 3.4, 3.4);
        fill(cr, Rgba{0, 0, 0, 0.5});
        ellipse(cr, x, y, 3, 3);
        fill(cr, radialGradient(x - 1, y - 1, 4, {{0, Rgba::hex(0x8a9098)}, {1, Rgba::hex(0x202428)}}));
    }
    const Rect knuckle{direction > 0 ? edgeX : edgeX - 9, y - 14, 9, 28};
    roundedRect(cr, knuckle, 3);
    fill(cr, metalGradient(knuckle, kIronStrap));
}

void ringHandle(cairo_t* cr, double cx, double cy)
{
    const Rect plate{cx - 16, cy - 16, 32, 32};
    brassPiece(cr, [&](cairo_t* c) { ellipse(c, cx, cy, 16, 16); }, plate);
    ellipse(cr, cx, cy, 11, 11);
    stroke(cr, 1.2, palette::brassDark.withAlpha(0.6));
    const double ry = cy + 25, outer = 23, inner = 17.5;
    const auto ring = [&](cairo_t* c) {
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        ellipse(c, cx, ry, outer, outer);
        ellipse(c, cx, ry, inner, inner);
    };
    cairo_save(cr);
    brassPiece(cr, ring, {cx - outer, ry - outer, 2 * outer, 2 * outer});
    cairo_restore(cr);
    // The staple the ring hangs from, over the ring's top.
    const Rect staple{cx - 5, cy - 2, 10, 9};
    brassPiece(cr, [&](cairo_t* c) { roundedRect(c, staple, 3); }, staple);
}

void keyhole(cairo_t* cr, double cx, double cy)
{
    const Rect plate{cx - 10, cy - 20, 20, 40};
    brassPiece(cr, [&](cairo_t* c) { roundedRect(c, plate, 9); }, plate);
    ellipse(cr, cx, cy - 4, 3.6, 3.6);
    polygon(cr, {cx - 2, cy - 2, cx + 2, cy - 2, cx + 3.2, cy + 9, cx - 3.2, cy + 9});
    fill(cr, Rgba::hex(0x120a04));
}

void door(Canvas& canvas, Side side)
{
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const bool left = side == Side::Left;
    const uint64_t seed = left ? 0xd001 : 0xd002;
    const double innerWidth = w - 2 * kStile;
    // A dark ground first, so the planks' soft edges leave no pixel of the door see-through.
    cairo_rectangle(cr, 0, 0, w, kDoorHeight);
    fill(cr, Rgba::hex(0x1a120a));

    panel(cr, {kStile, kTopRail, innerWidth, kMiddleRail - kTopRail}, seed * 3);
    panel(cr, {kStile, kMiddleRail + kMiddleRailHeight, innerWidth, kBottomRail - kMiddleRail - kMiddleRailHeight}, seed * 5);
    frameMember(cr, {kStile, 0, innerWidth, kTopRail}, false, seed + 1);
    frameMember(cr, {kStile, kMiddleRail, innerWidth, kMiddleRailHeight}, false, seed + 2);
    frameMember(cr, {kStile, kBottomRail, innerWidth, kDoorHeight - kBottomRail}, false, seed + 3);
    frameMember(cr, {0, 0, kStile, kDoorHeight}, true, seed + 4);
    frameMember(cr, {w - kStile, 0, kStile, kDoorHeight}, true, seed + 5);
    // Pegs through the joints of the rails and stiles.
    for (const double x : {kStile / 2, w - kStile / 2}) {
        for (const double y : {kTopRail / 2, kMiddleRail + kMiddleRailHeight / 2, (kBottomRail + kDoorHeight) / 2}) {
            ellipse(cr, x, y, 3.6, 3.6);
            fill(cr, radialGradient(x + 1, y + 1, 4, {{0, kFrameWood.darker(0.3)}, {1, kFrameWood.darker(0.6)}}));
        }
    }

    // Weather: salt bloom, the damp rising from the foot, and old scratches.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, kDoorHeight);
    cairo_clip(cr);
    mottle(cr, {0, 0, w, kDoorHeight}, seed + 7, 90, 0.12, Rgba::hex(0x1c2630));
    Random random(seed + 8);
    for (int i = 0; i < 5; ++i)
        glow(cr, random.range(0, w), random.range(40, kDoorHeight - 40), random.range(30, 70), random.range(20, 40), kSeaSalt.withAlpha(0.1));
    cairo_rectangle(cr, 0, kDoorHeight - 110, w, 110);
    fill(cr, linearGradient(0, kDoorHeight - 110, 0, kDoorHeight, {{0, Rgba::hex(0x1e2a24, 0)}, {1, Rgba::hex(0x1e2a24, 0.45)}}));
    for (int i = 0; i < 14; ++i) {
        const double x = random.range(10, w - 10), y = random.range(20, kDoorHeight - 20);
        const double a = random.range(-0.4, 0.4) + M_PI / 2 * random.below(2);
        const double l = random.range(8, 26);
        line(cr, x, y, x + std::cos(a) * l, y + std::sin(a) * l, 0.8, Rgba{1, 0.95, 0.85, 0.18});
    }
    cairo_restore(cr);

    // The ironwork and the brass.
    const double hingeX = left ? 0 : w;
    const double direction = left ? 1 : -1;
    strapHinge(cr, hingeX, direction, 76, w * 0.68);
    strapHinge(cr, hingeX, direction, 402, w * 0.68);
    const double meetX = left ? w - 44 : 44;
    for (double x = kStile + 22; x < w - kStile - 10; x += 40) {
        if (std::abs(x - meetX) > 28)
            rivet(cr, x, kMiddleRail + kMiddleRailHeight / 2, 3.2);
    }
    ringHandle(cr, meetX, kMiddleRail + kMiddleRailHeight / 2);
    if (!left)
        keyhole(cr, meetX, kMiddleRail + kMiddleRailHeight + 74);

    // One light across both doors, from the upper left of the pair.
    const double screenX = left ? kDoorsLeft : kDoorsLeft + (kDoorsWidth - w);
    cairo_rectangle(cr, 0, 0, w, kDoorHeight);
    fill(cr, linearGradient(-screenX + kDoorsLeft, 0, -screenX + kDoorsLeft + kDoorsWidth, kDoorHeight,
                            {{0, Rgba::hex(0xffe0b0, 0.1)}, {0.5, Rgba{0, 0, 0, 0}}, {1, Rgba{0, 0, 0, 0.22}}}));
    // The edges, the meeting one darkest.
    cairo_rectangle(cr, 0.75, 0.75, w - 1.5, kDoorHeight - 1.5);
    stroke(cr, 1.5, Rgba::hex(0x140c06, 0.9));
    const double meetEdge = left ? w - 1.5 : 1.5;
    line(cr, meetEdge, 0, meetEdge, kDoorHeight, 3, Rgba::hex(0x0c0704));
}

// ---- Picture frames ----------------------------------------------------------------------------

const Rect kSpotOpening{8, 8, 398, 480};

void spotMount(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const Rect mount{0, 0, canvas.width() - 3.0, canvas.height() - 3.0};
    const auto shape = [&](cairo_t* c) { roundedRect(c, mount, 5); };
    softShadow(cr, shape, 2, 3, 3, Rgba{0, 0, 0, 0.55});
    shape(cr);
    fill(cr, linearGradient(0, 0, mount.w * 0.4, mount.h, {{0, Rgba::hex(0x2e2a26)}, {1, Rgba::hex(0x14110e)}}));
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    mottle(cr, mount, 0x5b07, 40, 0.05);
    cairo_restore(cr);
    // The picture's own shadow on the mount, and the well it sits in.
    const auto opening = [](cairo_t* c) { cairo_rectangle(c, kSpotOpening.x, kSpotOpening.y, kSpotOpening.w, kSpotOpening.h); };
    softShadow(cr, opening, 2, 3, 5, Rgba{0, 0, 0, 0.75});
    opening(cr);
    fill(cr, Rgba::hex(0x0c0a08));
}

void spotFrame(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const Rect outer{0, 0, double(canvas.width()), double(canvas.height())};
    const auto frameShape = [&](cairo_t* c) {
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        roundedRect(c, outer, 3);
        cairo_rectangle(c, kSpotOpening.x, kSpotOpening.y, kSpotOpening.w, kSpotOpening.h);
    };
    cairo_save(cr);
    frameShape(cr);
    cairo_clip(cr);
    // A moulding across the frame's width: a rounded outer edge, a bright crest, a step down to
    // a darker lip against the picture.
    const Rgba profile[] = {palette::brassDark, palette::brassLight, Rgba::hex(0xf6e2a8), palette::brassLight, palette::brass,
                            palette::brassDark, palette::brass, palette::brassDark.darker(0.35)};
    constexpr int kSteps = std::size(profile) - 1;
    for (double d = 0; d < kSpotOpening.x; d += 0.5) {
        const double t = d / kSpotOpening.x * kSteps;
        const int i = std::min(int(t), kSteps - 1);
        cairo_rectangle(cr, outer.x + d + 0.25, outer.y + d + 0.25, outer.w - 2 * d - 0.5, outer.h - 2 * d - 0.5);
        stroke(cr, 0.9, profile[i].mixed(profile[i + 1], t - i));
    }
    // The light from the upper left: the top and left bars bright, the others in shade.
    cairo_rectangle(cr, 0, 0, outer.w, outer.h);
    fill(cr, linearGradient(0, 0, outer.w, outer.h, {{0, Rgba{1, 1, 1, 0.28}}, {0.45, Rgba{1, 1, 1, 0}}, {0.55, Rgba{0, 0, 0, 0}},
                                                     {1, Rgba{0, 0, 0, 0.32}}}));
    polygon(cr, {outer.right(), 0, outer.right(), outer.h, 0, outer.h, kSpotOpening.x, kSpotOpening.bottom(), kSpotOpening.right(),
                 kSpotOpening.bottom(), kSpotOpening.right(), kSpotOpening.y});
    fill(cr, Rgba{0, 0, 0, 0.12});
    // The mitres at the corners.
    for (const auto& [x0, y0, x1, y1] : {std::tuple{0.0, 0.0, kSpotOpening.x, kSpotOpening.y},
                                         {outer.w, 0.0, kSpotOpening.right(), kSpotOpening.y},
                                         {0.0, outer.h, kSpotOpening.x, kSpotOpening.bottom()},
                                         {outer.w, outer.h, kSpotOpening.right(), kSpotOpening.bottom()}})
        line(cr, x0, y0, x1, y1, 1, palette::brassDark.darker(0.4).withAlpha(0.6));
    // Glints where the light catches the crest, kept off the picture.
    sparkle(cr, 3.5, 40, 9, 0.7);
    sparkle(cr, 120, 3, 7, 0.55);
    cairo_restore(cr);
}

// ---- Reticle -----------------------------------------------------------------------------------

void crosshair(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    constexpr double kCx = 54, kCy = 58, kRing = 36;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Every stroke twice: a pale outline first, so the reticle reads on dark and light pictures.
    const auto strokes = [&](double widen, const Rgba& colour) {
        ellipse(cr, kCx, kCy, kRing, kRing);
        stroke(cr, 2.6 + widen, colour);
        for (int i = 0; i < 4; ++i) {
            const double a = i * M_PI / 2;
            cairo_move_to(cr, kCx + std::cos(a) * 22, kCy + std::sin(a) * 22);
            cairo_line_to(cr, kCx + std::cos(a) * 48, kCy + std::sin(a) * 48);
            stroke(cr, 2.2 + widen, colour);
        }
        for (int i = 0; i < 12; ++i) {
            if (i % 3 == 0)
                continue;
            const double a = i * M_PI / 6;
            cairo_move_to(cr, kCx + std::cos(a) * (kRing - 5), kCy + std::sin(a) * (kRing - 5));
            cairo_line_to(cr, kCx + std::cos(a) * (kRing + 5), kCy + std::sin(a) * (kRing + 5));
            stroke(cr, 1.3 + widen, colour);
        }
    };
    strokes(2.6, palette::cream.withAlpha(0.85));
    strokes(0, Rgba::hex(0x1c140c, 0.95));
    // A glint on the glass inside the ring, towards the light.
    cairo_new_sub_path(cr);
    cairo_arc(cr, kCx, kCy, kRing - 6, M_PI * 1.08, M_PI * 1.42);
    stroke(cr, 1.6, Rgba{1, 1, 1, 0.55});
}

} // namespace

void paintPuzzleBackdrop(Canvas& canvas)
{
    desk(canvas);
}

void paintPuzzleDoor(Canvas& canvas, Side side)
{
    door(canvas, side);
}

void paintDoorShadow(Canvas& canvas)
{
    // Darkest along the meeting edge at the picture's left side, fading out over its width.
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, canvas.width(), canvas.height());
    fill(cr, linearGradient(0, 0, canvas.width(), 0, {{0, Rgba{0, 0, 0, 0.45}}, {0.2, Rgba{0, 0, 0, 0.32}}, {0.5, Rgba{0, 0, 0, 0.13}},
                                                      {0.8, Rgba{0, 0, 0, 0.03}}, {1, Rgba{0, 0, 0, 0}}}));
}

void paintSpotMount(Canvas& canvas)
{
    spotMount(canvas);
}

void paintSpotFrame(Canvas& canvas)
{
    spotFrame(canvas);
}

void paintCrosshair(Canvas& canvas)
{
    crosshair(canvas);
}

} // namespace kel::art
