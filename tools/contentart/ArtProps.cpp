// The room kit: see ArtProps.h.
//
// Sections: walls and floors | windows and light | furniture | things
#include "ArtProps.h"

#include "ArtPalette.h"

#include <algorithm>
#include <cmath>

namespace kel::art::props {

namespace {

// Dark iron for hoops, straps, nails, lantern frames and the clock's hub. kShade has the same
// value as palette::shadow, and every prop's shadow here is built from it with withAlpha(), so the
// shadows share one tone whatever their strength.
const Rgba kIron = Rgba::hex(0x2b2622);
const Rgba kShade = Rgba::hex(0x140c06);

// The shadow a thing casts on the floor it stands on, falling to the right, away from the light.
void floorShadow(cairo_t* cr, double cx, double y, double halfWidth, double strength)
{
    // The pool is shifted right by 0.35 of halfWidth and spread to 1.25 of it. Its height is
    // 0.22·halfWidth + 4, so even a tiny prop gets a visible shadow. For halfWidth 40 at cx 100
    // the glow sits at x 114 with extents 50 and 12.8. strength becomes the alpha of kShade.
    glow(cr, cx + halfWidth * 0.35, y, halfWidth * 1.25, halfWidth * 0.22 + 4, kShade.withAlpha(strength));
}

// A point on a floor seen in perspective: u across (in pixels at the far edge), y on the screen.
struct FloorView {
    // floor is the floor's rectangle on the screen, and (vanishX, vanishY) is the point its lines
    // run to. A position u is measured in pixels along the floor's far edge (floor.y). scaleAt()
    // stretches it for rows nearer the viewer, so any line of constant u converges on the
    // vanishing point.
    Rect floor;
    double vanishX;
    double vanishY;
    // Linear in y: 1 at the far edge, 0 at vanishY, and larger below the far edge. With floor.y
    // 400 and h 200, vanishY is 220, so scaleAt(400) is 1 and scaleAt(600) is 380/180 ≈ 2.11.
    // floorView keeps vanishY away from floor.y whenever the floor has height, so the division is
    // defined.
    double scaleAt(double y) const { return (y - vanishY) / (floor.y - vanishY); }
    // With vanishX 640 and the numbers above, u = 26 lands at x 666 on the far edge and at about
    // 695 on the near edge. That is how a 26-pixel board widens towards the viewer.
    double xAt(double u, double y) const { return vanishX + u * scaleAt(y); }
};

FloorView floorView(const Rect& floor, double vanishX)
{
    // The vanishing point sits 0.9 of the floor's height above its far edge. This is a fixed
    // steepness shared by boardFloor, flagFloor and tileFloor, so every floor in every room
    // converges alike; only vanishX varies per room.
    return {floor, vanishX, floor.y - floor.h * 0.9};
}

// The floor's far edge sits in the shadow of the wall; it brightens towards the viewer.
void floorDepth(cairo_t* cr, const Rect& floor)
{
    // Called last by each floor painter, while its clip is still set. The overlay is 45% black at
    // the far edge, 12% at 0.18 of the depth, and clear at the near edge, so the strip against the
    // wall reads darkest.
    cairo_rectangle(cr, floor.x, floor.y, floor.w, floor.h);
    fill(cr, linearGradient(0, floor.y, 0, floor.bottom(), {{0, Rgba{0, 0, 0, 0.45}}, {0.18, Rgba{0, 0, 0, 0.12}}, {1, Rgba{0, 0, 0, 0}}}));
}

} // namespace

// ---- Walls and floors --------------------------------------------------------------------------

void plasterWall(cairo_t* cr, const Rect& area, const Rgba& base, uint64_t seed)
{
    // Everything below is clipped to area, so cracks that wander and the patch's bricks never
    // spill onto a neighbouring wall. The outer save/restore undoes the clip before returning.
    cairo_save(cr);
    cairo_rectangle(cr, area.x, area.y, area.w, area.h);
    cairo_clip(cr);
    // The rectangle is added again because cairo_clip consumes the path it clips with.
    cairo_rectangle(cr, area.x, area.y, area.w, area.h);
    // A soft vertical shading: slightly dark at the top, a touch lighter at 40% of the height, and
    // darkest at the foot of the wall.
    fill(cr, linearGradient(0, area.y, 0, area.bottom(), {{0, base.darker(0.08)}, {0.4, base.lighter(0.04)}, {1, base.darker(0.12)}}));
    // Two mottle passes in a brown tint with seeds seed and seed + 1, so the two layers differ.
    // The second pass uses much smaller size and strength arguments than the first.
    mottle(cr, area, seed, 140, 0.12, Rgba::hex(0x4a3018));
    mottle(cr, area, seed + 1, 16, 0.05, Rgba::hex(0x4a3018));
    // Hairline cracks and a patch where the plaster has fallen from the bricks.
    Random random(seed + 2);
    // Four cracks, each starting between 5% and 95% across and 10% to 80% down. Each takes eight
    // steps that drift right on average (−6 to 10) and always go down (4 to 12), so a crack runs
    // at most 96 pixels down the wall.
    for (int i = 0; i < 4; ++i) {
        double x = area.x + random.range(0.05, 0.95) * area.w, y = area.y + random.range(0.1, 0.8) * area.h;
        cairo_move_to(cr, x, y);
        for (int k = 0; k < 8; ++k) {
            x += random.range(-6, 10);
            y += random.range(4, 12);
            cairo_line_to(cr, x, y);
        }
        stroke(cr, 0.9, base.darker(0.45).withAlpha(0.35));
    }
    // The patch centre lies between 20% and 80% across and 15% to 50% down, so the patch stays in
    // the upper middle of the wall.
    const double px = area.x + random.range(0.2, 0.8) * area.w, py = area.y + random.range(0.15, 0.5) * area.h;
    cairo_save(cr);
    // The bare patch is an ellipse with radii 34 and 20 around (px, py). This second clip keeps
    // the exposed brick inside it.
    ellipse(cr, px, py, 34, 20);
    cairo_clip(cr);
    // Courses run 9 pixels apart from 24 above to 24 below the centre, with bricks 18 by 7 on a
    // 20-pixel pitch. Alternate courses are shifted by 10 pixels, half a brick, for a running
    // bond. Both loops overshoot the ellipse and rely on the clip to trim them.
    for (double y = py - 24; y < py + 24; y += 9) {
        for (double x = px - 40 + (int((y - py) / 9) % 2) * 10; x < px + 40; x += 20) {
            roundedRect(cr, {x + 1, y + 1, 18, 7}, 1.5);
            // Each brick is the palette's brick colour pulled 30% towards the plaster, then
            // darkened by a random 0 to 0.2, so neighbouring bricks differ.
            fill(cr, palette::brick.mixed(base, 0.3).darker(random.range(0, 0.2)));
        }
    }
    cairo_restore(cr);
    // The rim of broken plaster is stroked after the patch's clip is restored, so the whole width
    // of the line shows and not only its inner half.
    ellipse(cr, px, py, 34, 20);
    stroke(cr, 1.5, base.darker(0.3).withAlpha(0.5));
    cairo_restore(cr);
}

// course is the height of a row in pixels, and a brick is 2.3 courses long: course 20 gives cells
// of 46 by 20. Each brick is inset 1.2 pixels on every side, so the grey-brown fill beneath shows
// between bricks as mortar.
void brickWall(cairo_t* cr, const Rect& area, const Rgba& base, uint64_t seed, double course)
{
    cairo_save(cr);
    cairo_rectangle(cr, area.x, area.y, area.w, area.h);
    cairo_clip(cr);
    cairo_rectangle(cr, area.x, area.y, area.w, area.h);
    // The mortar is a fixed grey-brown taking 20% of base, then darkened by 0.1, so it follows the
    // wall's colour a little.
    fill(cr, Rgba::hex(0x9a8e7c).mixed(base, 0.2).darker(0.1));
    Random random(seed);
    const double length = course * 2.3;
    int row = 0;
    for (double y = area.y; y < area.bottom(); y += course, ++row) {
        // Odd rows start half a brick to the left of area.x, which staggers the joints into a
        // running bond. Whatever hangs outside area on either side is cut by the clip.
        for (double x = area.x - (row % 2 ? length / 2 : 0); x < area.right(); x += length) {
            const Rect brick{x + 1.2, y + 1.2, length - 2.4, course - 2.4};
            // One draw decides the brick's kind. Below 0.15 it is a dark, burnt brick, darkened by
            // 0.2 to 0.35. Above 0.85 it is a paler brick warmed 30% towards a tan. Otherwise it
            // is base shifted by a small random amount in darker().
            const double t = random.uniform();
            const Rgba colour = t < 0.15 ? base.darker(random.range(0.2, 0.35)) : t > 0.85 ? base.lighter(random.range(0.1, 0.2)).mixed(Rgba::hex(0xc08a5a), 0.3)
                                                                                       : base.darker(random.range(-0.06, 0.12));
            roundedRect(cr, brick, 1.5);
            fill(cr, litGradient(brick, colour, 0.12));
        }
    }
    // The mottle is laid after the bricks so that it stains bricks and mortar alike.
    mottle(cr, area, seed + 1, 90, 0.14, Rgba::hex(0x2a1810));
    cairo_restore(cr);
}

void stoneWall(cairo_t* cr, const Rect& area, const Rgba& base, uint64_t seed, double block)
{
    cairo_save(cr);
    cairo_rectangle(cr, area.x, area.y, area.w, area.h);
    cairo_clip(cr);
    cairo_rectangle(cr, area.x, area.y, area.w, area.h);
    fill(cr, base.darker(0.45));
    Random random(seed);
    for (double y = area.y; y < area.bottom();) {
        const double h = block * random.range(0.55, 0.8);
        // Each row starts up to a whole block left of area.x, so joints do not line up from row to
        // row. The row's last stone runs past area.right() and is clipped.
        for (double x = area.x - random.range(0, block); x < area.right();) {
            const double w = block * random.range(0.8, 1.6);
            const Rect stone{x + 2, y + 2, w - 4, h - 4};
            roundedRect(cr, stone, 4);
            // A stone's colour is base mixed up to 30% towards a grey-buff, then shifted by a
            // random amount in darker(), so each stone differs in both hue and value.
            fill(cr, litGradient(stone, base.mixed(Rgba::hex(0x8a7a64), random.uniform() * 0.3).darker(random.range(-0.08, 0.15)), 0.18));
            x += w;
        }
        y += h;
    }
    // Two mottle passes over the finished stones, the second seeded differently and much finer.
    mottle(cr, area, seed + 1, 60, 0.14, Rgba::hex(0x1a1410));
    mottle(cr, area, seed + 2, 10, 0.06);
    cairo_restore(cr);
}

// board is the plank width in pixels. upright lays planks side by side across area.w with their
// length up the wall; otherwise they are stacked down area.h with their length across. The last
// plank may overrun area and is cut by the clip.
void boardWall(cairo_t* cr, const Rect& area, const Rgba& base, uint64_t seed, double board, bool upright)
{
    cairo_save(cr);
    cairo_rectangle(cr, area.x, area.y, area.w, area.h);
    cairo_clip(cr);
    Random random(seed);
    const double across = upright ? area.w : area.h;
    for (double at = 0; at < across; at += board) {
        // Each plank gets its own shade, drawn from the one generator in plank order.
        const Rgba wood = base.darker(random.range(-0.08, 0.16));
        cairo_save(cr);
        if (upright) {
            // Turned so that the plank's grain runs up and its lit edge is on the left.
            cairo_translate(cr, area.x + at, area.bottom());
            cairo_rotate(cr, -M_PI / 2);
        } else {
            // In the upright branch the translate-and-rotate makes local x run up the wall from
            // its foot and local y run right. In this branch local x runs right and local y runs
            // down. The plank code below is therefore the same for both.
            cairo_translate(cr, area.x, area.y + at);
        }
        const double length = upright ? area.h : area.w;
        // The plank always sits at the local origin, length along x and board across y. The
        // transform chosen above decides whether that means up the wall or across it.
        const Rect plank{0, 0, length, board};
        // The grain is filled only to 1.5 pixels short of the board width; that strip is then
        // painted 55% black as the joint with the next plank. The one-pixel light line along the
        // other edge catches the light. seed + at·7 gives each plank its own grain.
        woodPlank(cr, [&](cairo_t* c) { cairo_rectangle(c, 0, 0, length, board - 1.5); }, plank, seed + uint64_t(at) * 7, wood);
        cairo_rectangle(cr, 0, board - 1.5, length, 1.5);
        fill(cr, Rgba{0, 0, 0, 0.55});
        cairo_rectangle(cr, 0, 0, length, 1);
        fill(cr, Rgba{1, 1, 1, 0.12});
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

// Unlike the walls, this does not clip. The panels are kept inside area by their own arithmetic,
// and the base fill, rail and shadow are all bounded by area's width.
void wainscot(cairo_t* cr, const Rect& area, const Rgba& base, uint64_t seed)
{
    // Painted wood: its grain shows only as a faint unevenness under the paint.
    cairo_rectangle(cr, area.x, area.y, area.w, area.h);
    fill(cr, linearGradient(0, area.y, 0, area.bottom(), {{0, base.lighter(0.06)}, {1, base.darker(0.12)}}));
    mottle(cr, area, seed, 60, 0.1);
    mottle(cr, area, seed + 1, 8, 0.04);
    // Panels are 120 wide with 14-pixel margins. For an area from x 0 to 400, panels start at 14,
    // 148 and 282, and the last is trimmed to 400 − 14 − 282 = 104. The next start, 416, fails the
    // loop test because 536 exceeds 420.
    const double panelW = 120, margin = 14;
    for (double x = area.x + margin; x + panelW <= area.right() + 20; x += panelW + margin) {
        const Rect panel{x, area.y + 22, std::min(panelW, area.right() - margin - x), area.h - 36};
        // A leftover narrower than 30 pixels is left as plain board rather than drawn as a sliver
        // of panel.
        if (panel.w < 30)
            break;
        const auto shape = [&](cairo_t* c) { roundedRect(c, panel, 3); };
        // Each panel is a recessed frame (the inner shadow) around a raised field inset 8 pixels.
        // The field is lit, then bevelled so its edges catch the light.
        innerShadow(cr, shape, 1.5, 2.5, 4, Rgba{0, 0, 0, 0.55});
        const Rect raised = panel.inset(8);
        roundedRect(cr, raised, 2);
        fill(cr, litGradient(raised, base.lighter(0.05), 0.12));
        bevel(cr, [&](cairo_t* c) { roundedRect(c, raised, 2); }, raised, 2, 0.3);
    }
    // The rail along the top, throwing a little shadow down the panels.
    const Rect rail{area.x, area.y, area.w, 12};
    // The rail is painted after the panels, so its 6-pixel shadow, from 12 to 18 below area.y,
    // falls over the tops of the panels, which start 22 below.
    cairo_rectangle(cr, rail.x, rail.bottom(), rail.w, 6);
    fill(cr, linearGradient(0, rail.bottom(), 0, rail.bottom() + 6, {{0, Rgba{0, 0, 0, 0.4}}, {1, Rgba{0, 0, 0, 0}}}));
    cairo_rectangle(cr, rail.x, rail.y, rail.w, rail.h);
    fill(cr, linearGradient(0, rail.y, 0, rail.bottom(), {{0, base.lighter(0.3)}, {0.3, base.lighter(0.1)}, {1, base.darker(0.35)}}));
}

void boardFloor(cairo_t* cr, const Rect& floor, double vanishX, const Rgba& base, uint64_t seed)
{
    // Boards run towards the vanishing point. Each one is a quad between u and u + 26 at the far
    // edge, widened by scaleAt() on the way to the near edge.
    const FloorView view = floorView(floor, vanishX);
    cairo_save(cr);
    cairo_rectangle(cr, floor.x, floor.y, floor.w, floor.h);
    cairo_clip(cr);
    Random random(seed);
    constexpr double kBoard = 26;
    // reach covers the farther side of the floor from vanishX, plus one board. The start is
    // rounded down to a multiple of 26, so a board edge falls exactly on vanishX. For vanishX 640
    // on a floor from 0 to 1280, reach is 666 and u runs from −676 to 650. Covering the far edge
    // is enough, since quads only widen below it.
    const double reach = std::max(vanishX - floor.x, floor.right() - vanishX) + kBoard;
    for (double u = -std::ceil(reach / kBoard) * kBoard; u < reach; u += kBoard) {
        const double u1 = u + kBoard;
        const std::vector<double> quad = {view.xAt(u, floor.y), floor.y, view.xAt(u1, floor.y), floor.y, view.xAt(u1, floor.bottom()),
                                          floor.bottom(), view.xAt(u, floor.bottom()), floor.bottom()};
        polygon(cr, quad);
        // The board's colour is drawn before its grain, so each board keeps its shade whatever its
        // grain.
        const Rgba wood = base.darker(random.range(-0.08, 0.14));
        fill(cr, linearGradient(0, floor.y, 0, floor.bottom(), {{0, wood.darker(0.2)}, {1, wood.lighter(0.05)}}));
        // Grain along the board, and the joints where one board ends and the next begins.
        for (int g = 0; g < 4; ++g) {
            const double t = random.range(0.1, 0.9);
            const double ug = u + kBoard * t;
            cairo_move_to(cr, view.xAt(ug, floor.y), floor.y);
            cairo_line_to(cr, view.xAt(ug + random.range(-2, 2), floor.bottom()), floor.bottom());
            stroke(cr, random.range(0.5, 1.2), wood.darker(0.35).withAlpha(random.range(0.15, 0.35)));
        }
        // Two butt joints cross each board. pow(uniform, 0.8) pushes values towards 1, so joints
        // fall somewhat more often near the viewer, where boards look longer. The joint's line
        // thickens from 1 at the far edge to 2 at the near one.
        for (int j = 0; j < 2; ++j) {
            const double y = floor.y + std::pow(random.uniform(), 0.8) * floor.h;
            cairo_move_to(cr, view.xAt(u, y), y);
            cairo_line_to(cr, view.xAt(u1, y), y);
            stroke(cr, 1 + (y - floor.y) / floor.h, Rgba{0, 0, 0, 0.45});
        }
        // Only each board's left edge is stroked as a seam; the next board's left edge serves as
        // this one's right.
        cairo_move_to(cr, view.xAt(u, floor.y), floor.y);
        cairo_line_to(cr, view.xAt(u, floor.bottom()), floor.bottom());
        stroke(cr, 1.4, Rgba{0, 0, 0, 0.55});
    }
    // The mottle and the depth shading go on over all the boards while the clip still holds.
    mottle(cr, floor, seed + 1, 80, 0.1);
    floorDepth(cr, floor);
    cairo_restore(cr);
}

void flagFloor(cairo_t* cr, const Rect& floor, double vanishX, const Rgba& base, uint64_t seed)
{
    // The floor is first filled with base darkened by 0.5, so the gaps left between flags read as
    // dark joints.
    const FloorView view = floorView(floor, vanishX);
    cairo_save(cr);
    cairo_rectangle(cr, floor.x, floor.y, floor.w, floor.h);
    cairo_clip(cr);
    cairo_rectangle(cr, floor.x, floor.y, floor.w, floor.h);
    fill(cr, base.darker(0.5));
    Random random(seed);
    // The extra 80 beyond the farther side lets a row that starts up to 40 u to the right still
    // cover both ends of the floor.
    const double reach = std::max(vanishX - floor.x, floor.right() - vanishX) + 80;
    for (double y = floor.y; y < floor.bottom();) {
        // A row is 8 pixels tall at the far edge, plus 0.3 pixel for each pixel of depth. With
        // floor.y 400, a row starting at y 500 is 38 pixels tall, so the flags foreshorten towards
        // the wall.
        const double h = 8 + (y - floor.y) * 0.3;
        const double y1 = std::min(y + h, floor.bottom() + h);
        // Each row starts at its own random offset, so joints do not line up between rows. Flags
        // are 40 to 70 u long.
        for (double u = -reach + random.range(0, 40); u < reach;) {
            const double w = random.range(40, 70);
            // g is a 1.5-pixel gap expressed in u at this row's top, so the joint keeps about the
            // same screen width at any depth. At the far edge (scale 1) g is 1.5; at scale 2 it is
            // 0.75.
            const double g = 1.5 / view.scaleAt(y);
            // Each flag is also inset by 1 pixel at its top and bottom, leaving the dark fill
            // between rows.
            const std::vector<double> quad = {view.xAt(u + g, y + 1), y + 1, view.xAt(u + w - g, y + 1), y + 1,
                                              view.xAt(u + w - g, y1 - 1), y1 - 1, view.xAt(u + g, y1 - 1), y1 - 1};
            polygon(cr, quad);
            // Stone colour is base mixed up to 35% towards a warm grey, then shifted in darker().
            // The diagonal gradient that follows lights each flag's top-left corner.
            const Rgba stone = base.mixed(Rgba::hex(0x8a7e6a), random.uniform() * 0.35).darker(random.range(-0.08, 0.16));
            fill(cr, linearGradient(view.xAt(u, y), y, view.xAt(u + w, y1), y1, {{0, stone.lighter(0.1)}, {1, stone.darker(0.12)}}));
            u += w;
        }
        y = y1;
    }
    mottle(cr, floor, seed + 1, 70, 0.12);
    floorDepth(cr, floor);
    cairo_restore(cr);
}

void tileFloor(cairo_t* cr, const Rect& floor, double vanishX, const Rgba& light, const Rgba& dark)
{
    // Uses no random generator, so the same arguments always give the same floor.
    const FloorView view = floorView(floor, vanishX);
    cairo_save(cr);
    cairo_rectangle(cr, floor.x, floor.y, floor.w, floor.h);
    cairo_clip(cr);
    cairo_rectangle(cr, floor.x, floor.y, floor.w, floor.h);
    fill(cr, dark.darker(0.4));
    constexpr double kTile = 34;
    // Columns start on a multiple of 34, so a tile edge falls exactly on vanishX, as with the
    // boards.
    const double reach = std::max(vanishX - floor.x, floor.right() - vanishX) + kTile;
    int row = 0;
    for (double y = floor.y; y < floor.bottom(); ++row) {
        // A row is 7 pixels tall at the far edge, plus 0.28 pixel for each pixel of depth.
        const double h = 7 + (y - floor.y) * 0.28;
        int column = 0;
        for (double u = -std::ceil(reach / kTile) * kTile; u < reach; u += kTile, ++column) {
            // A 0.6 inset on every side leaves a hairline of the darkened fill between tiles.
            polygon(cr, {view.xAt(u + 0.6, y + 0.6), y + 0.6, view.xAt(u + kTile - 0.6, y + 0.6), y + 0.6,
                         view.xAt(u + kTile - 0.6, y + h - 0.6), y + h - 0.6, view.xAt(u + 0.6, y + h - 0.6), y + h - 0.6});
            // (row + column) % 2 alternates light and dark along each row and from row to row,
            // giving a chequer. Both counters start at 0 and only grow.
            const Rgba tile = (row + column) % 2 ? light : dark;
            fill(cr, linearGradient(0, y, 0, y + h, {{0, tile.darker(0.05)}, {1, tile.lighter(0.06)}}));
        }
        y += h;
    }
    // A fixed mottle seed, so every tiled floor carries the same staining.
    mottle(cr, floor, 0x711e, 60, 0.08);
    floorDepth(cr, floor);
    cairo_restore(cr);
}

void timber(cairo_t* cr, const Rect& box, const Rgba& base, uint64_t seed, bool standing)
{
    const auto shape = [&](cairo_t* c) { cairo_rectangle(c, box.x, box.y, box.w, box.h); };
    // The two offsets given to softShadow swap between a standing post and a lying beam, so the
    // shadow falls sideways from a post and downward from a beam.
    softShadow(cr, shape, standing ? 6 : 2, standing ? 2 : 7, 8, kShade.withAlpha(0.55));
    if (standing) {
        cairo_save(cr);
        // For a standing post the frame is turned a quarter to the left about its bottom-left
        // corner. The plank, length box.h and width box.w, then runs up the post, and its grain
        // runs vertically as in an upright boardWall.
        cairo_translate(cr, box.x, box.bottom());
        cairo_rotate(cr, -M_PI / 2);
        woodPlank(cr, [&](cairo_t* c) { cairo_rectangle(c, 0, 0, box.h, box.w); }, {0, 0, box.h, box.w}, seed, base);
        cairo_restore(cr);
    } else {
        woodPlank(cr, shape, box, seed, base);
    }
    // The bevel uses the unrotated shape in screen space, so it lies along the post's real edges
    // in both cases.
    bevel(cr, shape, box, 2.5, 0.35);
}

void skirting(cairo_t* cr, double x0, double x1, double floorY, const Rgba& wood)
{
    // A 14-pixel board sits above floorY, lit at its top edge and darkening downward. Below floorY
    // an 8-pixel shadow falls onto the floor.
    cairo_rectangle(cr, x0, floorY - 14, x1 - x0, 14);
    fill(cr, linearGradient(0, floorY - 14, 0, floorY, {{0, wood.lighter(0.2)}, {0.2, wood}, {1, wood.darker(0.4)}}));
    cairo_rectangle(cr, x0, floorY, x1 - x0, 8);
    fill(cr, linearGradient(0, floorY, 0, floorY + 8, {{0, Rgba{0, 0, 0, 0.45}}, {1, Rgba{0, 0, 0, 0}}}));
}

// ---- Windows and light -------------------------------------------------------------------------

void skyView(cairo_t* cr, const Rect& area, uint64_t seed)
{
    // Nothing here clips. Clouds can reach past area, so callers that need clean edges clip first,
    // as window, roundWindow and archedWindow do.
    cairo_rectangle(cr, area.x, area.y, area.w, area.h);
    fill(cr, linearGradient(0, area.y, 0, area.bottom(), {{0, Rgba::hex(0x6fa4cc)}, {0.7, Rgba::hex(0xb8d4e4)}, {1, Rgba::hex(0xe8eee8)}}));
    Random random(seed);
    // Four clouds. Each is a main glow 20% to 45% of area.w wide and a smaller one set right and a
    // little up, so the clouds are lumpy rather than oval. They sit between 10% and 60% of the way
    // down.
    for (int i = 0; i < 4; ++i) {
        const double x = area.x + random.range(0, area.w), y = area.y + random.range(0.1, 0.6) * area.h;
        const double w = area.w * random.range(0.2, 0.45);
        glow(cr, x, y, w, w * 0.22, Rgba{1, 1, 1, 0.7});
        glow(cr, x + w * 0.3, y - w * 0.06, w * 0.5, w * 0.2, Rgba{1, 1, 1, 0.6});
    }
}

void seaView(cairo_t* cr, const Rect& area, double horizon, uint64_t seed)
{
    // horizon is a screen y inside area. The sky fills area above it and the water fills area
    // below it.
    skyView(cr, {area.x, area.y, area.w, horizon - area.y}, seed);
    const Rect water{area.x, horizon, area.w, area.bottom() - horizon};
    cairo_rectangle(cr, water.x, water.y, water.w, water.h);
    fill(cr, linearGradient(0, water.y, 0, water.bottom(), {{0, Rgba::hex(0x7aa8c4)}, {0.15, palette::seaLight}, {1, palette::sea}}));
    // The ripple count grows with the water's area: water 300 by 120 gives 600 ripples.
    ripples(cr, water, seed + 1, int(water.w * water.h / 60), Rgba{1, 1, 1, 0.4}, palette::seaDeep.withAlpha(0.35), 0.25);
    // A sail far out.
    Random random(seed + 1);
    const double sx = area.x + random.range(0.2, 0.8) * area.w, sy = horizon - 2;
    // A triangular sail standing 2 pixels above the horizon, 12% of area's height tall and 6% of
    // it wide at the foot.
    polygon(cr, {sx, sy, sx + 2, sy - area.h * 0.12, sx + area.h * 0.06, sy});
    fill(cr, Rgba{1, 0.98, 0.94, 0.9});
}

void townView(cairo_t* cr, const Rect& area, uint64_t seed)
{
    // The sky covers the whole area. The houses then cover its lower part.
    skyView(cr, area, seed);
    Random random(seed + 1);
    const Rgba haze = Rgba::hex(0xc8d8e4);
    const Rgba walls[] = {Rgba::hex(0xe0d4b8), palette::brick.lighter(0.1), Rgba::hex(0xc9a46a)};
    const Rgba roofs[] = {Rgba::hex(0xa4493a), Rgba::hex(0x5a6470), Rgba::hex(0x8e3b2e)};
    // Two rows of houses across the street, the far row pale in the haze.
    for (int band = 0; band < 2; ++band) {
        // Band 0 is the far row: it stands at half the height, at 0.7 scale and mixed 50% into the
        // haze. Band 1, the near row, stands at 64% at full scale with 12% haze. The far band is
        // painted first, so the near houses overlap it.
        const double base = area.y + area.h * (band ? 0.64 : 0.5);
        const double scale = band ? 1 : 0.7, fade = band ? 0.12 : 0.5;
        // Each row starts up to 0.3 of area's height left of area.x, so rows do not begin with a
        // house flush at the edge.
        for (double x = area.x - random.range(0, area.h * 0.3); x < area.right();) {
            const double w = area.h * random.range(0.3, 0.5) * scale;
            const double top = base - random.range(0, area.h * 0.08);
            const double rise = w * 0.5;
            const Rgba wall = walls[random.below(3)].mixed(haze, fade);
            const Rgba roof = roofs[random.below(3)].mixed(haze, fade);
            // Half the houses get a chimney. It is drawn before the roof, so the roof covers its
            // foot and only its top shows above the slope.
            if (random.uniform() < 0.5) {
                cairo_rectangle(cr, x + w * 0.6, top - rise * 0.9, w * 0.12, rise * 0.6);
                fill(cr, wall.darker(0.2));
            }
            // Every house wall runs down to area.bottom(), so the rows show no gaps beneath them.
            cairo_rectangle(cr, x, top, w, area.bottom() - top);
            fill(cr, linearGradient(x, 0, x + w, 0, {{0, wall.lighter(0.06)}, {1, wall.darker(0.12)}}));
            polygon(cr, {x - 2, top + 1, x + w / 2, top - rise, x + w + 2, top + 1});
            fill(cr, linearGradient(x, 0, x + w, 0, {{0, roof.lighter(0.08)}, {1, roof.darker(0.2)}}));
            // Only the near row gets windows. Rows start 0.2w below the eaves and repeat every
            // 0.45w, two panes per row at 20% and 62% of the house's width.
            if (band) {
                for (double wy = top + w * 0.2; wy < area.bottom() - w * 0.2; wy += w * 0.45) {
                    for (const double wx : {x + w * 0.2, x + w * 0.62}) {
                        cairo_rectangle(cr, wx, wy, w * 0.18, w * 0.24);
                        fill(cr, Rgba::hex(0x3a4450, 0.85));
                    }
                }
            }
            // Houses are separated by up to 3% of area's height.
            x += w + random.range(0, area.h * 0.03);
        }
    }
}

// Masts and rigging of ships moored across the water, for views over the harbour.
void harbourView(cairo_t* cr, const Rect& area, uint64_t seed)
{
    // The horizon is fixed at half the height. Masts and hulls are placed relative to it.
    const double horizon = area.y + area.h * 0.5;
    seaView(cr, area, horizon, seed);
    Random random(seed + 5);
    // Three ships at 20%, 50% and 80% of the width, each moved up to 10 pixels. A mast runs from
    // 8% to 20% down to 12% below the horizon, with two yards across it. A stay runs down to the
    // horizon. A dark hull lies 10% to 16% of the height below the horizon.
    for (int i = 0; i < 3; ++i) {
        const double x = area.x + area.w * (0.2 + 0.3 * i) + random.range(-10, 10);
        const double top = area.y + area.h * random.range(0.08, 0.2);
        line(cr, x, top, x, horizon + area.h * 0.12, 2.5, Rgba::hex(0x4a3a2e));
        for (const double y : {top + area.h * 0.08, top + area.h * 0.18})
            line(cr, x - area.w * 0.08, y, x + area.w * 0.08, y + 2, 2, Rgba::hex(0x5a4a3a));
        line(cr, x, top, x + area.w * 0.16, horizon, 0.8, Rgba::hex(0x4a3a2e, 0.7));
        polygon(cr, {x - area.w * 0.14, horizon + area.h * 0.1, x + area.w * 0.14, horizon + area.h * 0.1, x + area.w * 0.11, horizon + area.h * 0.16,
                     x - area.w * 0.12, horizon + area.h * 0.16});
        fill(cr, Rgba::hex(0x3a2a20));
    }
    // The far quay.
    cairo_rectangle(cr, area.x, area.bottom() - area.h * 0.14, area.w, area.h * 0.14);
    // The far quay takes the bottom 14% and is painted last, so it covers the feet of the hulls.
    fill(cr, linearGradient(0, area.bottom() - area.h * 0.14, 0, area.bottom(), {{0, Rgba::hex(0xa89c88)}, {1, Rgba::hex(0x6a6050)}}));
}

void window(cairo_t* cr, const Rect& opening, int columns, int rows, const Rgba& frame,
            const std::function<void(cairo_t*, const Rect&)>& view, RoomLights& lights)
{
    // outer is opening.inset(−10), the frame around the glass. The sill below is 8 wider again on
    // each side.
    const Rect outer = opening.inset(-10);
    const auto frameShape = [&](cairo_t* c) { cairo_rectangle(c, outer.x, outer.y, outer.w, outer.h); };
    softShadow(cr, frameShape, 4, 6, 8, kShade.withAlpha(0.5));
    frameShape(cr);
    fill(cr, litGradient(outer, frame, 0.2));
    bevel(cr, frameShape, outer, 2.5, 0.35);
    cairo_save(cr);
    cairo_rectangle(cr, opening.x, opening.y, opening.w, opening.h);
    cairo_clip(cr);
    // view paints the scene behind the glass into opening. The clip set just above keeps it there,
    // so a view may draw past its rectangle.
    view(cr, opening);
    // Old glass: a faint sheen across it.
    cairo_rectangle(cr, opening.x, opening.y, opening.w, opening.h);
    // A diagonal sheen for old glass: brighter at the top-left corner, faint in the middle, a
    // second glint at half-way, and clear beyond 60%.
    fill(cr, linearGradient(opening.x, opening.y, opening.right(), opening.bottom(),
                            {{0, Rgba{1, 1, 1, 0.18}}, {0.4, Rgba{1, 1, 1, 0.02}}, {0.5, Rgba{1, 1, 1, 0.12}}, {0.6, Rgba{1, 1, 1, 0}}}));
    cairo_restore(cr);
    innerShadow(cr, [&](cairo_t* c) { cairo_rectangle(c, opening.x, opening.y, opening.w, opening.h); }, 3, 4, 6, Rgba{0, 0, 0, 0.5});
    // columns − 1 vertical bars at c/columns of the width, so columns 1 draws none and leaves a
    // single pane. For columns 3 on a 120-wide opening, the bars are centred at 40 and 80. Rows
    // work the same way.
    for (int c = 1; c < columns; ++c) {
        const double x = opening.x + opening.w * c / columns;
        cairo_rectangle(cr, x - 2.5, opening.y, 5, opening.h);
        fill(cr, linearGradient(x - 2.5, 0, x + 2.5, 0, {{0, frame.lighter(0.2)}, {1, frame.darker(0.3)}}));
    }
    for (int r = 1; r < rows; ++r) {
        const double y = opening.y + opening.h * r / rows;
        cairo_rectangle(cr, opening.x, y - 2.5, opening.w, 5);
        fill(cr, linearGradient(0, y - 2.5, 0, y + 2.5, {{0, frame.lighter(0.2)}, {1, frame.darker(0.3)}}));
    }
    // The sill overlaps the frame's bottom by 2 pixels and sticks out 8 beyond it on each side.
    const Rect sill{outer.x - 8, outer.bottom() - 2, outer.w + 16, 10};
    const auto sillShape = [&](cairo_t* c) { cairo_rectangle(c, sill.x, sill.y, sill.w, sill.h); };
    softShadow(cr, sillShape, 2, 6, 6, kShade.withAlpha(0.55));
    sillShape(cr);
    fill(cr, linearGradient(0, sill.y, 0, sill.bottom(), {{0, frame.lighter(0.3)}, {0.35, frame}, {1, frame.darker(0.35)}}));
    // The opening is recorded in lights.panes after it is painted. Every window, flame and pool
    // here is appended to the RoomLights passed in, for whatever reads it afterwards.
    lights.panes.push_back(opening);
}

void roundWindow(cairo_t* cr, double cx, double cy, double r, const Rgba& frame,
                 const std::function<void(cairo_t*, const Rect&)>& view, RoomLights& lights)
{
    const Rect box{cx - r, cy - r, 2 * r, 2 * r};
    // The path holds two circles, of radius r + 9 and r. Under the even-odd rule only the band
    // between them is inside, so filling or shadowing ring paints just the 9-pixel frame.
    const auto ring = [&](cairo_t* c) {
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        ellipse(c, cx, cy, r + 9, r + 9);
        ellipse(c, cx, cy, r, r);
    };
    softShadow(cr, ring, 3, 5, 7, kShade.withAlpha(0.55));
    cairo_save(cr);
    ellipse(cr, cx, cy, r, r);
    cairo_clip(cr);
    // The view is handed the square box that encloses the glass, but the circular clip limits it
    // to the glass.
    view(cr, box);
    ellipse(cr, cx - r * 0.3, cy - r * 0.35, r * 0.5, r * 0.3);
    fill(cr, Rgba{1, 1, 1, 0.15});
    cairo_restore(cr);
    innerShadow(cr, [&](cairo_t* c) { ellipse(c, cx, cy, r, r); }, 2, 3, 6, Rgba{0, 0, 0, 0.55});
    ring(cr);
    fill(cr, litGradient(box.inset(-9), frame, 0.3));
    bevel(cr, ring, box.inset(-9), 2, 0.45);
    // Eight bolts at 45° steps, offset 22.5° so none sits straight up, on radius r + 4.5, which is
    // the middle of the 9-pixel ring.
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4 + M_PI / 8;
        const double bx = cx + std::cos(a) * (r + 4.5), by = cy + std::sin(a) * (r + 4.5);
        ellipse(cr, bx, by, 1.8, 1.8);
        fill(cr, radialGradient(bx - 0.6, by - 0.6, 2.4, {{0, frame.lighter(0.5)}, {1, frame.darker(0.4)}}));
    }
    // The recorded pane is a square of side 1.44r centred on the glass, about the largest square
    // that fits in the circle (r√2 ≈ 1.414r).
    lights.panes.push_back({cx - r * 0.72, cy - r * 0.72, r * 1.44, r * 1.44});
}

void archedWindow(cairo_t* cr, const Rect& opening, const std::function<void(cairo_t*, const Rect&)>& view, const Rgba& stone, RoomLights& lights)
{
    // The arch's radius is half the opening's width. Its centre sits r below opening.y, so the
    // crown touches the top of the opening.
    const double r = opening.w / 2;
    const auto arch = [&](cairo_t* c) {
        cairo_move_to(c, opening.x, opening.bottom());
        cairo_line_to(c, opening.x, opening.y + r);
        // Angles from π to 2π pass through the top of the circle because screen y grows downward.
        cairo_arc(c, opening.centreX(), opening.y + r, r, M_PI, 2 * M_PI);
        cairo_line_to(c, opening.right(), opening.bottom());
        cairo_close_path(c);
    };
    cairo_save(cr);
    arch(cr);
    cairo_clip(cr);
    view(cr, opening);
    cairo_restore(cr);
    innerShadow(cr, arch, 6, 5, 10, Rgba{0, 0, 0, 0.55});
    // Voussoirs round the arch, the keystone at its crown.
    const double cx = opening.centreX(), cy = opening.y + r;
    // Eleven wedges of π/11 each from π to 2π. Wedge 5 spans the top, centred on 3π/2, and is the
    // keystone, 36 deep where the others are 26. Alternate wedges are darkened by 0.08.
    for (int i = 0; i <= 10; ++i) {
        const double a0 = M_PI + i * M_PI / 11, a1 = a0 + M_PI / 11;
        const double r0 = r, r1 = r + (i == 5 ? 36 : 26);
        polygon(cr, {cx + std::cos(a0) * r0, cy + std::sin(a0) * r0, cx + std::cos(a0) * r1, cy + std::sin(a0) * r1, cx + std::cos(a1) * r1,
                     cy + std::sin(a1) * r1, cx + std::cos(a1) * r0, cy + std::sin(a1) * r0});
        // Each wedge's gradient box is the upper half of the disc at its outer radius, so all
        // wedges share one light direction.
        fill(cr, litGradient({cx - r1, cy - r1, 2 * r1, r1}, stone.darker(i % 2 ? 0.08 : 0), 0.15));
        // The wedge is rebuilt after fill(), so the stroke outlines the same voussoir.
        polygon(cr, {cx + std::cos(a0) * r0, cy + std::sin(a0) * r0, cx + std::cos(a0) * r1, cy + std::sin(a0) * r1, cx + std::cos(a1) * r1,
                     cy + std::sin(a1) * r1, cx + std::cos(a1) * r0, cy + std::sin(a1) * r0});
        cairo_set_line_width(cr, 1.5);
        setColour(cr, stone.darker(0.5));
        cairo_stroke(cr);
    }
    lights.panes.push_back(opening);
}

void sunbeam(cairo_t* cr, const std::vector<double>& quad, double strength)
{
    polygon(cr, quad);
    // quad holds four corners as x, y pairs. The gradient runs from the middle of the first two
    // corners to the middle of the last two. It is at full strength at that first edge, half
    // strength at 60% and clear at the far edge, so corner order decides which end is bright.
    const double x0 = (quad[0] + quad[2]) / 2, y0 = (quad[1] + quad[3]) / 2;
    const double x1 = (quad[4] + quad[6]) / 2, y1 = (quad[5] + quad[7]) / 2;
    fill(cr, linearGradient(x0, y0, x1, y1, {{0, Rgba::hex(0xfff4d8, strength)}, {0.6, Rgba::hex(0xfff0d0, strength * 0.5)}, {1, Rgba::hex(0xfff0d0, 0)}}));
}

// ---- Furniture ---------------------------------------------------------------------------------

void shelf(cairo_t* cr, double x, double y, double width, const Rgba& wood, uint64_t seed)
{
    // A 9-pixel board. Brackets at 12% and 88% of its width are drawn first, so the board covers
    // their tops.
    const Rect board{x, y, width, 9};
    const auto shape = [&](cairo_t* c) { cairo_rectangle(c, board.x, board.y, board.w, board.h); };
    softShadow(cr, shape, 3, 7, 7, kShade.withAlpha(0.55));
    for (const double bx : {x + width * 0.12, x + width * 0.88}) {
        // Each bracket is a tapering piece 6 wide: 21 deep on its right edge and 3 on its left.
        polygon(cr, {bx - 3, y + 9, bx + 3, y + 9, bx + 3, y + 30, bx - 3, y + 12});
        fill(cr, litGradient({bx - 3, y + 9, 6, 21}, wood.darker(0.2), 0.25));
    }
    woodPlank(cr, shape, board, seed, wood);
    cairo_rectangle(cr, board.x, board.y, board.w, 2);
    // A light line along the top edge and a dark one along the bottom give the board its
    // thickness.
    fill(cr, Rgba{1, 0.95, 0.85, 0.25});
    cairo_rectangle(cr, board.x, board.bottom() - 1.5, board.w, 1.5);
    fill(cr, Rgba{0, 0, 0, 0.4});
}

void table(cairo_t* cr, const Rect& top, double floorY, const Rgba& wood, uint64_t seed)
{
    // top is the tabletop's screen rectangle and floorY the line the legs stand on. The edge is
    // max(6, 0.22·top.h) thick and the legs max(6, 3.5% of top.w) wide. A top 300 by 40 gives an
    // edge of 8.8 and legs of 10.5. Parts are painted back to front.
    floorShadow(cr, top.centreX(), floorY, top.w * 0.55, 0.55);
    const double front = top.bottom(), thick = std::max(6.0, top.h * 0.22);
    const double legW = std::max(6.0, top.w * 0.035);
    // The back legs show between the front ones, shorter for being further off.
    for (const double lx : {top.x + top.w * 0.1, top.right() - top.w * 0.1 - legW}) {
        // The back legs stop top.h·0.6 above floorY, so they read as further off, and they are
        // drawn dark so the front legs stand out.
        cairo_rectangle(cr, lx, front, legW * 0.9, floorY - front - top.h * 0.6);
        fill(cr, wood.darker(0.45));
    }
    for (const double lx : {top.x + 6, top.right() - 6 - legW}) {
        const Rect leg{lx, front + thick, legW, floorY - front - thick};
        cairo_rectangle(cr, leg.x, leg.y, leg.w, leg.h);
        fill(cr, linearGradient(leg.x, 0, leg.right(), 0, {{0, wood.lighter(0.1)}, {1, wood.darker(0.35)}}));
    }
    // The apron under the top, in shadow.
    cairo_rectangle(cr, top.x + 6, front + thick, top.w - 12, thick * 1.4);
    fill(cr, wood.darker(0.4));
    // The tabletop is a trapezoid whose far edge is pulled in by 0.4·top.h on each side, giving
    // perspective.
    const std::vector<double> surface = {top.x + top.h * 0.4, top.y, top.right() - top.h * 0.4, top.y, top.right(), front, top.x, front};
    woodPlank(cr, [&](cairo_t* c) { polygon(c, surface); }, top, seed, wood.lighter(0.08));
    polygon(cr, surface);
    // A wash over the top: shaded towards the far edge and slightly lit towards the near one.
    fill(cr, linearGradient(0, top.y, 0, front, {{0, Rgba{0, 0, 0, 0.15}}, {1, Rgba{1, 1, 1, 0.05}}}));
    const Rect edge{top.x, front, top.w, thick};
    cairo_rectangle(cr, edge.x, edge.y, edge.w, edge.h);
    // The front edge of the top, lit along its upper side, drawn last so it covers the leg tops
    // and apron.
    fill(cr, linearGradient(0, edge.y, 0, edge.bottom(), {{0, wood.lighter(0.15)}, {1, wood.darker(0.3)}}));
}

void drawers(cairo_t* cr, const Rect& front, int columns, int rows, const Rgba& wood, uint64_t seed, bool labels)
{
    const auto shape = [&](cairo_t* c) { cairo_rectangle(c, front.x, front.y, front.w, front.h); };
    softShadow(cr, shape, 7, 5, 9, kShade.withAlpha(0.55));
    woodPlank(cr, shape, front, seed, wood.darker(0.15));
    const double gap = 4;
    // Drawers are laid in a grid with 4-pixel gaps. A front 200 wide with 4 columns gives cw =
    // (200 − 20)/4 = 45, and drawers start 4, 53, 102 and 151 in from front.x.
    const double cw = (front.w - gap * (columns + 1)) / columns, rh = (front.h - gap * (rows + 1)) / rows;
    // Drawer tints and label lengths come from seed + 1. The grain of each drawer comes from seed
    // + 10 + its index, so a drawer's grain does not change with the number of drawers before it.
    Random random(seed + 1);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const Rect d{front.x + gap + c * (cw + gap), front.y + gap + r * (rh + gap), cw, rh};
            const auto ds = [&](cairo_t* p) { cairo_rectangle(p, d.x, d.y, d.w, d.h); };
            // A dark outline, one pixel beyond the drawer, separates it from the carcase.
            roundedRect(cr, d.inset(-1), 1);
            fill(cr, Rgba{0, 0, 0, 0.5});
            woodPlank(cr, ds, d, seed + 10 + uint64_t(r * columns + c), wood.darker(random.range(-0.05, 0.1)));
            bevel(cr, ds, d, 1.5, 0.35);
            if (labels) {
                const Rect label{d.centreX() - d.w * 0.22, d.y + d.h * 0.18, d.w * 0.44, d.h * 0.3};
                cairo_rectangle(cr, label.x, label.y, label.w, label.h);
                fill(cr, palette::parchment.darker(random.range(0, 0.12)));
                cairo_rectangle(cr, label.x, label.y, label.w, label.h);
                stroke(cr, 0.8, palette::brassDark);
                cairo_move_to(cr, label.x + label.w * 0.2, label.centreY());
                cairo_line_to(cr, label.x + label.w * random.range(0.5, 0.8), label.centreY());
                stroke(cr, 0.8, palette::ink.withAlpha(0.6));
            }
            // With a label the pull sits lower, at 70% of the drawer's height, to clear it;
            // otherwise it is centred.
            const double py = labels ? d.y + d.h * 0.7 : d.centreY();
            // The pull is a half circle hanging down (angles 0 to π), with radius 12% of the
            // drawer's shorter side plus 1, and a rivet at each end.
            const double pr = std::min(d.w, d.h) * 0.12 + 1;
            cairo_arc(cr, d.centreX(), py - pr * 0.2, pr, 0, M_PI);
            stroke(cr, std::max(1.2, pr * 0.4), palette::brassLight);
            rivet(cr, d.centreX() - pr, py - pr * 0.2, std::max(0.8, pr * 0.3));
            rivet(cr, d.centreX() + pr, py - pr * 0.2, std::max(0.8, pr * 0.3));
        }
    }
    bevel(cr, shape, front, 2.5, 0.3);
}

// Returns the y of the top of each shelf board, from highest to lowest. books() takes such a y as
// the line its books stand on. A bookcase with no shelves would divide by zero in step below.
std::vector<double> bookcase(cairo_t* cr, const Rect& front, int shelves, const Rgba& wood, uint64_t seed)
{
    const auto shape = [&](cairo_t* c) { cairo_rectangle(c, front.x, front.y, front.w, front.h); };
    softShadow(cr, shape, 8, 6, 10, kShade.withAlpha(0.55));
    constexpr double kSide = 12;
    // The inside is inset 12 at the sides, 18 at the top and 20 at the bottom, leaving room for
    // the cornice and the plinth.
    const Rect inside{front.x + kSide, front.y + kSide + 6, front.w - 2 * kSide, front.h - 2 * kSide - 14};
    woodPlank(cr, shape, front, seed, wood);
    cairo_rectangle(cr, inside.x, inside.y, inside.w, inside.h);
    fill(cr, wood.darker(0.6));
    std::vector<double> tops;
    // Each board's top is 8 above the end of its share of the inside. For inside.h 300 and 3
    // shelves, step is 100 and the tops are at inside.y + 92, 192 and 292; the last board sits on
    // the bottom of the inside.
    const double step = inside.h / shelves;
    for (int s = 1; s <= shelves; ++s) {
        const double y = inside.y + s * step - 8;
        tops.push_back(y);
        const Rect board{inside.x, y, inside.w, 8};
        woodPlank(cr, [&](cairo_t* c) { cairo_rectangle(c, board.x, board.y, board.w, board.h); }, board, seed + uint64_t(s), wood.lighter(0.05));
        cairo_rectangle(cr, board.x, board.y, board.w, 1.5);
        fill(cr, Rgba{1, 0.95, 0.85, 0.25});
    }
    // The inner shadow is laid after the boards, so the boards too are shaded where they meet the
    // carcase.
    innerShadow(cr, [&](cairo_t* c) { cairo_rectangle(c, inside.x, inside.y, inside.w, inside.h); }, 4, 5, 8, Rgba{0, 0, 0, 0.5});
    // The cornice along the top.
    const Rect cornice{front.x - 6, front.y - 4, front.w + 12, 14};
    cairo_rectangle(cr, cornice.x, cornice.y, cornice.w, cornice.h);
    fill(cr, linearGradient(0, cornice.y, 0, cornice.bottom(), {{0, wood.lighter(0.25)}, {0.5, wood}, {1, wood.darker(0.4)}}));
    bevel(cr, shape, front, 2.5, 0.3);
    return tops;
}

void chair(cairo_t* cr, double x, double floorY, double scale, const Rgba& wood, bool facingRight)
{
    // A chair seen from the side. scale multiplies every size, with the seat at 50·scale above
    // floorY. dir is +1 or −1: the back is 20·scale to one side of x and the front 22·scale to the
    // other, and facingRight picks which way.
    const double s = scale, dir = facingRight ? 1 : -1;
    floorShadow(cr, x, floorY, 34 * s, 0.45);
    const auto bar = [&](double x0, double y0, double x1, double y1, double w, const Rgba& c) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        stroke(cr, w, c);
    };
    // Order matters. The back post and its slats come first, then the far legs, then the seat, and
    // last the near legs and stretcher, each covering what is behind it.
    const double seatY = floorY - 50 * s, backX = x - dir * 20 * s, frontX = x + dir * 22 * s;
    // Back posts and rails, the far legs, the seat, then the near legs.
    bar(backX, floorY, backX - dir * 3 * s, seatY - 56 * s, 5 * s, wood.darker(0.15));
    for (const double ry : {seatY - 48 * s, seatY - 34 * s, seatY - 20 * s})
        bar(backX - dir * 2 * s, ry, backX + dir * 12 * s, ry + 3 * s, 4 * s, wood.darker(0.05));
    bar(backX + dir * 14 * s, floorY - 4 * s, backX + dir * 12 * s, seatY - 50 * s, 4.5 * s, wood.darker(0.35));
    bar(frontX + dir * 10 * s, floorY - 4 * s, frontX + dir * 10 * s, seatY, 4.5 * s, wood.darker(0.35));
    // The seat is a parallelogram rising 6·scale to its far side, read as seen slightly from
    // above.
    const std::vector<double> seat = {backX, seatY, backX + dir * 14 * s, seatY - 6 * s, frontX + dir * 12 * s, seatY - 6 * s, frontX, seatY};
    polygon(cr, seat);
    fill(cr, litGradient({std::min(backX, frontX) - 14 * s, seatY - 6 * s, 60 * s, 8 * s}, wood.lighter(0.1), 0.25));
    cairo_rectangle(cr, std::min(backX, frontX), seatY, std::abs(frontX - backX), 4 * s);
    fill(cr, wood.darker(0.3));
    bar(backX, floorY, backX, seatY, 5 * s, wood);
    bar(frontX, floorY, frontX, seatY, 5 * s, wood);
    bar(backX, floorY - 18 * s, frontX, floorY - 18 * s, 3 * s, wood.darker(0.2));
}

void barrel(cairo_t* cr, double cx, double floorY, double w, double h, uint64_t seed)
{
    // bulge is how far each side swells past w/2 at the belly. rim is the depth of the elliptical
    // head and of the curved bottom. A barrel 100 wide has bulge 8 and rim 12.
    const double top = floorY - h, bulge = w * 0.08, rim = w * 0.12;
    const auto body = [&](cairo_t* c) {
        cairo_move_to(c, cx - w / 2, top + rim);
        cairo_curve_to(c, cx - w / 2 - bulge, top + h * 0.35, cx - w / 2 - bulge, top + h * 0.65, cx - w / 2, floorY - rim * 0.5);
        cairo_curve_to(c, cx - w * 0.25, floorY + rim * 0.4, cx + w * 0.25, floorY + rim * 0.4, cx + w / 2, floorY - rim * 0.5);
        cairo_curve_to(c, cx + w / 2 + bulge, top + h * 0.65, cx + w / 2 + bulge, top + h * 0.35, cx + w / 2, top + rim);
        cairo_close_path(c);
    };
    floorShadow(cr, cx, floorY, w * 0.6, 0.6);
    body(cr);
    const Rgba oak = Rgba::hex(0x8a6440);
    fill(cr, linearGradient(cx - w / 2 - bulge, 0, cx + w / 2 + bulge, 0,
                            {{0, oak.darker(0.2)}, {0.25, oak.lighter(0.2)}, {0.6, oak}, {1, oak.darker(0.55)}}));
    cairo_save(cr);
    body(cr);
    cairo_clip(cr);
    Random random(seed);
    // Stave lines at k from −0.42 to 0.42 in steps of 0.14, set out over 0.95 of the width at the
    // ends and bowed outward in proportion to k, so the outer staves curve with the belly.
    for (double k = -0.42; k <= 0.42; k += 0.14) {
        const double sx = cx + k * w * 1.05;
        cairo_move_to(cr, cx + k * w * 0.95, top);
        cairo_curve_to(cr, sx + k * bulge * 2, top + h * 0.35, sx + k * bulge * 2, top + h * 0.65, cx + k * w * 0.95, floorY);
        stroke(cr, 1.2, oak.darker(0.5).withAlpha(0.6));
    }
    mottle(cr, {cx - w, top, 2 * w, h}, seed + 1, 20, 0.12);
    // Four hoops. Each spans the barrel's width at its height: half = w/2 + bulge·sin(πt)·1.3. For
    // w 100 at t 0.3 this gives about 58.4, so the hoops follow the swelling. A highlight is drawn
    // along each hoop's left half only, up to the centre.
    for (const double t : {0.12, 0.3, 0.7, 0.88}) {
        const double y = top + h * t;
        const double half = w / 2 + bulge * std::sin(M_PI * t) * 1.3;
        cairo_move_to(cr, cx - half, y);
        cairo_curve_to(cr, cx - half * 0.5, y + rim * 0.45, cx + half * 0.5, y + rim * 0.45, cx + half, y);
        stroke(cr, std::max(2.0, h * 0.035), kIron.lighter(0.1));
        cairo_move_to(cr, cx - half, y - 1);
        cairo_curve_to(cr, cx - half * 0.5, y + rim * 0.45 - 1, cx - half * 0.1, y + rim * 0.45 - 1, cx, y + rim * 0.5 - 1);
        stroke(cr, 0.8, Rgba{1, 1, 1, 0.25});
    }
    cairo_restore(cr);
    // The head, seen a little from above.
    ellipse(cr, cx, top + rim, w / 2, rim);
    fill(cr, linearGradient(cx - w / 2, top, cx + w / 2, top + 2 * rim, {{0, oak.lighter(0.25)}, {1, oak.darker(0.3)}}));
    ellipse(cr, cx, top + rim, w / 2 - 3, rim - 1.5);
    stroke(cr, 1.2, oak.darker(0.5));
    for (const double k : {-0.2, 0.05, 0.3}) {
        cairo_move_to(cr, cx + k * w, top + 2);
        cairo_line_to(cr, cx + k * w - 2, top + 2 * rim - 2);
    }
    stroke(cr, 0.8, oak.darker(0.45).withAlpha(0.7));
}

void crate(cairo_t* cr, const Rect& front, double depth, uint64_t seed)
{
    // Depth is projected up and to the right: depth 40 moves the back edges 22 right and 18 up.
    const double dx = depth * 0.55, dy = -depth * 0.45;
    const Rgba pine = Rgba::hex(0xb08a5a);
    floorShadow(cr, front.centreX() + dx * 0.5, front.bottom(), front.w * 0.6, 0.55);
    const std::vector<double> side = {front.right(), front.y, front.right() + dx, front.y + dy, front.right() + dx, front.bottom() + dy, front.right(), front.bottom()};
    polygon(cr, side);
    fill(cr, pine.darker(0.45));
    const std::vector<double> lid = {front.x, front.y, front.x + dx, front.y + dy, front.right() + dx, front.y + dy, front.right(), front.y};
    // The lid is a parallelogram. Its grain box spans the front's width plus the depth offset,
    // with the lid's height, −dy.
    woodPlank(cr, [&](cairo_t* c) { polygon(c, lid); }, {front.x, front.y + dy, front.w + dx, -dy}, seed + 1, pine.lighter(0.15));
    // Slats are front.h/16 in number, at least two, truncated: a front 50 tall gets 3 slats of
    // about 16.7 each, with a 1.5-pixel dark joint below each.
    const int slats = std::max(2, int(front.h / 16));
    const double sh = front.h / slats;
    for (int i = 0; i < slats; ++i) {
        const Rect slat{front.x, front.y + i * sh, front.w, sh - 1.5};
        woodPlank(cr, [&](cairo_t* c) { cairo_rectangle(c, slat.x, slat.y, slat.w, slat.h); }, slat, seed + 2 + uint64_t(i), pine);
        cairo_rectangle(cr, front.x, slat.bottom(), front.w, 1.5);
        fill(cr, Rgba{0, 0, 0, 0.55});
    }
    // Corner battens, and the nails in them.
    const double b = std::max(5.0, front.w * 0.09);
    for (const double bx : {front.x, front.right() - b}) {
        cairo_rectangle(cr, bx, front.y, b, front.h);
        fill(cr, linearGradient(bx, 0, bx + b, 0, {{0, pine.lighter(0.1)}, {1, pine.darker(0.25)}}));
        // Nails go down each batten once per slat pitch, starting 4 below the top, so each slat
        // gets one nail per batten.
        for (double ny = front.y + 4; ny < front.bottom(); ny += sh) {
            ellipse(cr, bx + b / 2, ny, 0.9, 0.9);
            fill(cr, kIron);
        }
    }
    // One stroke round the whole silhouette of front, lid and side ties the three faces together.
    polygon(cr, {front.x, front.y, front.x + dx, front.y + dy, front.right() + dx, front.y + dy, front.right() + dx, front.bottom() + dy,
                 front.right(), front.bottom(), front.x, front.bottom()});
    stroke(cr, 1, Rgba::hex(0x3a2818, 0.7));
}

void sack(cairo_t* cr, double cx, double floorY, double w, double h, const Rgba& cloth)
{
    const double top = floorY - h;
    const auto body = [&](cairo_t* c) {
        cairo_move_to(c, cx - w * 0.16, top + h * 0.12);
        cairo_curve_to(c, cx - w * 0.5, top + h * 0.3, cx - w * 0.62, floorY - h * 0.1, cx - w * 0.45, floorY);
        cairo_line_to(c, cx + w * 0.45, floorY);
        cairo_curve_to(c, cx + w * 0.62, floorY - h * 0.1, cx + w * 0.5, top + h * 0.3, cx + w * 0.16, top + h * 0.12);
        cairo_close_path(c);
    };
    floorShadow(cr, cx, floorY, w * 0.55, 0.55);
    body(cr);
    // Lit from the upper left: the radial gradient is centred left of the middle, a third of the
    // way down the sack.
    fill(cr, radialGradient(cx - w * 0.2, top + h * 0.4, h * 0.9, {{0, cloth.lighter(0.2)}, {0.6, cloth}, {1, cloth.darker(0.45)}}));
    cairo_save(cr);
    body(cr);
    cairo_clip(cr);
    cairo_set_line_width(cr, 0.6);
    for (double d = -h; d < w + h; d += 3) {
        cairo_move_to(cr, cx - w + d, top);
        cairo_line_to(cr, cx - w + d - h * 0.3, floorY);
    }
    setColour(cr, cloth.darker(0.4).withAlpha(0.25));
    cairo_stroke(cr);
    // A fold down its front.
    cairo_move_to(cr, cx - w * 0.05, top + h * 0.2);
    cairo_curve_to(cr, cx + w * 0.1, top + h * 0.5, cx - w * 0.1, top + h * 0.7, cx + w * 0.05, floorY);
    stroke(cr, 2, cloth.darker(0.35).withAlpha(0.45));
    cairo_restore(cr);
    // The neck, tied with twine.
    polygon(cr, {cx - w * 0.16, top + h * 0.14, cx - w * 0.22, top, cx + w * 0.2, top + h * 0.02, cx + w * 0.16, top + h * 0.14});
    fill(cr, litGradient({cx - w * 0.2, top, w * 0.4, h * 0.14}, cloth, 0.3));
    cairo_move_to(cr, cx - w * 0.18, top + h * 0.12);
    cairo_line_to(cr, cx + w * 0.18, top + h * 0.12);
    stroke(cr, 2, Rgba::hex(0x6a5030));
}

void chest(cairo_t* cr, const Rect& front, double depth, uint64_t seed)
{
    const Rgba wood = Rgba::hex(0x6a4428);
    floorShadow(cr, front.centreX(), front.bottom(), front.w * 0.6, 0.6);
    // The lid takes the top 35% of front and domes up by depth·0.3 above front.y. The body takes
    // the rest.
    const double lidH = front.h * 0.35;
    const Rect body{front.x, front.y + lidH, front.w, front.h - lidH};
    woodPlank(cr, [&](cairo_t* c) { cairo_rectangle(c, body.x, body.y, body.w, body.h); }, body, seed, wood);
    const auto lid = [&](cairo_t* c) {
        cairo_move_to(c, front.x, body.y);
        cairo_curve_to(c, front.x, front.y - depth * 0.3, front.right(), front.y - depth * 0.3, front.right(), body.y);
        cairo_close_path(c);
    };
    woodPlank(cr, lid, {front.x, front.y - depth * 0.3, front.w, lidH + depth * 0.3}, seed + 1, wood.lighter(0.1));
    cairo_move_to(cr, front.x, body.y);
    cairo_line_to(cr, front.right(), body.y);
    stroke(cr, 2, Rgba{0, 0, 0, 0.6});
    // Iron straps at 15% and 85% of the width, running from over the lid's dome to the bottom.
    for (const double t : {0.15, 0.85}) {
        const double x = front.x + front.w * t;
        cairo_rectangle(cr, x - 4, front.y - depth * 0.2, 8, front.h + depth * 0.2);
        fill(cr, linearGradient(x - 4, 0, x + 4, 0, {{0, kIron.lighter(0.3)}, {1, kIron}}));
    }
    // The lock straddles the seam between lid and body.
    const Rect lock{front.centreX() - 7, body.y - 4, 14, 16};
    brassPiece(cr, [&](cairo_t* c) { roundedRect(c, lock, 2); }, lock);
    ellipse(cr, lock.centreX(), lock.y + 7, 1.8, 1.8);
    fill(cr, kIron);
    bevel(cr, [&](cairo_t* c) { cairo_rectangle(c, body.x, body.y, body.w, body.h); }, body, 2, 0.3);
}

void rug(cairo_t* cr, const std::vector<double>& quad, const Rgba& ground, const Rgba& border, uint64_t seed)
{
    polygon(cr, quad);
    fill(cr, ground);
    cairo_save(cr);
    polygon(cr, quad);
    cairo_clip(cr);
    // The centroid of the four corners anchors the bands and the diamonds. quad must hold at least
    // four corners.
    const double cx = (quad[0] + quad[2] + quad[4] + quad[6]) / 4, cy = (quad[1] + quad[3] + quad[5] + quad[7]) / 4;
    // Border bands, the pattern in the field and wear in the middle.
    for (const auto& [t, width] : {std::pair{0.1, 6.0}, {0.16, 2.0}, {0.82, 2.0}, {0.88, 6.0}}) {
        std::vector<double> inner;
        for (size_t i = 0; i < quad.size(); i += 2) {
            inner.push_back(quad[i] + (cx - quad[i]) * (t < 0.5 ? t : 1 - t) * 2);
            inner.push_back(quad[i + 1] + (cy - quad[i + 1]) * (t < 0.5 ? t : 1 - t) * 2);
        }
        polygon(cr, inner);
        stroke(cr, width, border);
    }
    Random random(seed);
    // Five diamonds across the middle, spaced by 0.17·0.9 of the width between the first two
    // corners. They stay on the centroid's row, so they sit on one horizontal line whatever the
    // rug's perspective.
    for (int i = 0; i < 5; ++i) {
        const double t = (i - 2) * 0.17;
        const double px = cx + (quad[2] - quad[0]) * t * 0.9, py = cy;
        polygon(cr, {px, py - 8, px + 10, py, px, py + 8, px - 10, py});
        fill(cr, border.withAlpha(0.8));
    }
    // The mottle rectangle is a fixed 800 by 200 around the centre. The rug's clip is what limits
    // it.
    mottle(cr, {cx - 400, cy - 100, 800, 200}, seed + 1, 30, 0.12);
    cairo_restore(cr);
    // The fringe along the near edge.
    cairo_set_line_width(cr, 1.2);
    // Fringe threads every 1.5% along the edge from the fourth corner to the third, each hanging 4
    // to 7 pixels down. This edge is the near one only when corners are given in that order. All
    // threads are stroked at once in cream.
    for (double t = 0; t <= 1; t += 0.015) {
        const double x = quad[6] + (quad[4] - quad[6]) * t, y = quad[7] + (quad[5] - quad[7]) * t;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + random.range(-1, 1), y + random.range(4, 7));
    }
    setColour(cr, palette::cream.darker(0.1));
    cairo_stroke(cr);
}

void armchair(cairo_t* cr, double cx, double floorY, double w, const Rgba& cover)
{
    // w sets everything. The chair is 0.95·w tall, and s = w/100 scales the fixed-size details, so
    // a 100-wide chair uses them as written.
    const double h = w * 0.95, s = w / 100;
    floorShadow(cr, cx, floorY, w * 0.6, 0.6);
    for (const double lx : {cx - w * 0.38, cx + w * 0.34}) {
        cairo_rectangle(cr, lx, floorY - 10 * s, 5 * s, 10 * s);
        fill(cr, palette::woodDark.darker(0.3));
    }
    const auto back = [&](cairo_t* c) {
        cairo_move_to(c, cx - w * 0.4, floorY - h * 0.45);
        cairo_curve_to(c, cx - w * 0.42, floorY - h * 1.05, cx + w * 0.42, floorY - h * 1.05, cx + w * 0.4, floorY - h * 0.45);
        cairo_close_path(c);
    };
    // Painted back to front: legs, then the rounded back, its tufting, the seat cushion, the front
    // apron, and last the two arms, which cover the cushion's ends.
    back(cr);
    fill(cr, litGradient({cx - w * 0.42, floorY - h, w * 0.84, h * 0.55}, cover, 0.3));
    // Buttons in the back's tufting.
    for (int r = 0; r < 2; ++r) {
        for (int c = -2; c <= 2; ++c) {
            // Two rows of five buttons, 13% of w apart. The lower row is offset half a step and
            // 16% of the height lower, giving a diamond tufting.
            const double bx = cx + c * w * 0.13 + (r % 2) * w * 0.065, by = floorY - h * (0.8 - r * 0.16);
            ellipse(cr, bx, by, 1.6 * s + 0.5, 1.6 * s + 0.5);
            fill(cr, cover.darker(0.5));
        }
    }
    const Rect seat{cx - w * 0.34, floorY - h * 0.5, w * 0.68, h * 0.2};
    roundedRect(cr, seat, 6 * s);
    fill(cr, linearGradient(0, seat.y, 0, seat.bottom(), {{0, cover.lighter(0.2)}, {1, cover.darker(0.3)}}));
    cairo_rectangle(cr, cx - w * 0.36, floorY - h * 0.32, w * 0.72, h * 0.22);
    fill(cr, linearGradient(0, floorY - h * 0.32, 0, floorY - h * 0.1, {{0, cover.darker(0.15)}, {1, cover.darker(0.45)}}));
    for (const double side : {-1.0, 1.0}) {
        const double ax = cx + side * w * 0.4;
        const Rect arm{ax - w * 0.1, floorY - h * 0.62, w * 0.2, h * 0.52};
        roundedRect(cr, arm, 8 * s);
        // The right arm is darkened by 0.15 because it faces away from the light, which comes from
        // the left in all these props.
        fill(cr, litGradient(arm, cover.darker(side > 0 ? 0.15 : 0), 0.3));
        ellipse(cr, ax, arm.y + 6 * s, w * 0.11, 7 * s);
        fill(cr, litGradient({ax - w * 0.11, arm.y, w * 0.22, 14 * s}, cover.lighter(0.1), 0.35));
    }
}

void ladder(cairo_t* cr, double x0, double y0, double x1, double y1, double width, const Rgba& wood)
{
    const double len = std::hypot(x1 - x0, y1 - y0);
    // (nx, ny) is perpendicular to the ladder and half its width long. A ladder from (0, 0) to (0,
    // 100) with width 40 gives (20, 0). The two rails are the centre line shifted by ± that
    // vector.
    const double nx = (y1 - y0) / len * width / 2, ny = -(x1 - x0) / len * width / 2;
    const double rail = std::max(3.0, width * 0.12);
    softShadow(cr, [&](cairo_t* c) { polygon(c, {x0 - nx, y0 - ny, x0 + nx, y0 + ny, x1 + nx, y1 + ny, x1 - nx, y1 - ny}); }, 6, 4, 6,
               kShade.withAlpha(0.35));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Rungs every 40 pixels along the ladder's length, starting 6% of the way up, drawn before the
    // rails so the rails cover their ends.
    for (double t = 0.06; t < 1; t += 40 / len) {
        cairo_move_to(cr, x0 + (x1 - x0) * t - nx, y0 + (y1 - y0) * t - ny);
        cairo_line_to(cr, x0 + (x1 - x0) * t + nx, y0 + (y1 - y0) * t + ny);
        stroke(cr, rail * 0.8, wood.darker(0.15));
    }
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, x0 + side * nx, y0 + side * ny);
        cairo_line_to(cr, x1 + side * nx, y1 + side * ny);
        stroke(cr, rail, side < 0 ? wood.lighter(0.1) : wood.darker(0.2));
    }
}

void awning(cairo_t* cr, double x0, double x1, double y, double drop, const Rgba& stripe, const Rgba& ground)
{
    const double stripeW = 22, scallop = stripeW;
    const auto shape = [&](cairo_t* c) {
        cairo_move_to(c, x0 + 10, y);
        cairo_line_to(c, x1 - 10, y);
        cairo_line_to(c, x1, y + drop);
        // Scallops are laid from right to left, one stripe wide. The last one is clamped to x0 by
        // the max, so the hem ends exactly at the awning's left edge.
        for (double x = x1; x > x0; x -= scallop) {
            const double nx = std::max(x0, x - scallop);
            cairo_curve_to(c, x - scallop * 0.2, y + drop + scallop * 0.45, nx + scallop * 0.2, y + drop + scallop * 0.45, nx, y + drop);
        }
        cairo_close_path(c);
    };
    softShadow(cr, shape, 4, 10, 10, kShade.withAlpha(0.5));
    shape(cr);
    fill(cr, ground);
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    for (double x = x0; x < x1; x += stripeW * 2) {
        // Each stripe's top end is mapped into the narrower top edge, which runs from x0 + 10 to
        // x1 − 10, so the stripes fan out. With x0 0 and x1 220, the stripe at x 44 starts at 10 +
        // 44·200/220 = 50.
        const double top = x0 + 10 + (x - x0) * (x1 - x0 - 20) / (x1 - x0);
        polygon(cr, {top, y, top + stripeW, y, x + stripeW, y + drop + scallop, x, y + drop + scallop});
        fill(cr, stripe);
    }
    cairo_rectangle(cr, x0, y, x1 - x0, drop + scallop);
    // A shading over the clipped awning: lit at the top, clear by 70%, darker at the scalloped
    // hem.
    fill(cr, linearGradient(0, y, 0, y + drop + scallop, {{0, Rgba{1, 1, 1, 0.2}}, {0.7, Rgba{0, 0, 0, 0}}, {1, Rgba{0, 0, 0, 0.25}}}));
    cairo_restore(cr);
    cairo_move_to(cr, x0 + 10, y);
    cairo_line_to(cr, x1 - 10, y);
    stroke(cr, 4, palette::woodDark);
}

void stove(cairo_t* cr, const Rect& body, RoomLights& lights)
{
    const Rgba iron = Rgba::hex(0x2a2828);
    // s = body.w/200, so a stove 200 wide uses the sizes as written.
    const double s = body.w / 200;
    // The pipe up out of the picture.
    const Rect pipe{body.x + body.w * 0.7, -10, 22 * s, body.y + 10};
    cairo_rectangle(cr, pipe.x, pipe.y, pipe.w, pipe.h);
    fill(cr, linearGradient(pipe.x, 0, pipe.right(), 0, {{0, iron.lighter(0.35)}, {0.4, iron.lighter(0.1)}, {1, iron.darker(0.4)}}));
    for (double y = body.y - 60 * s; y > 0; y -= 90 * s) {
        cairo_rectangle(cr, pipe.x - 2 * s, y, pipe.w + 4 * s, 5 * s);
        fill(cr, iron.lighter(0.2));
    }
    floorShadow(cr, body.centreX(), body.bottom(), body.w * 0.6, 0.7);
    for (const double lx : {body.x + 10 * s, body.right() - 22 * s}) {
        cairo_rectangle(cr, lx, body.bottom() - 16 * s, 12 * s, 16 * s);
        fill(cr, iron.darker(0.3));
    }
    // box is the stove's body without the 14·s hot plate above and the 16·s feet below.
    const Rect box{body.x, body.y + 14 * s, body.w, body.h - 30 * s};
    const auto shape = [&](cairo_t* c) { roundedRect(c, box, 4 * s); };
    softShadow(cr, shape, 8 * s, 6 * s, 10 * s, kShade.withAlpha(0.5));
    shape(cr);
    fill(cr, litGradient(box, iron, 0.3));
    bevel(cr, shape, box, 3 * s, 0.3);
    // The hot plate on top, seen a little from above, with its brass rail.
    const std::vector<double> top = {body.x - 6 * s, box.y, body.right() + 6 * s, box.y, body.right() - 2 * s, body.y, body.x + 2 * s, body.y};
    polygon(cr, top);
    fill(cr, linearGradient(0, body.y, 0, box.y, {{0, iron.lighter(0.1)}, {1, iron.lighter(0.3)}}));
    for (const double rx : {body.x + body.w * 0.3, body.x + body.w * 0.62}) {
        ellipse(cr, rx, body.y + 8 * s, 24 * s, 5 * s);
        stroke(cr, 1.5 * s, iron.darker(0.4));
    }
    cairo_move_to(cr, body.x - 8 * s, box.y + 4 * s);
    cairo_line_to(cr, body.right() + 8 * s, box.y + 4 * s);
    stroke(cr, 3 * s, palette::brassLight);
    // The firebox: a grate with the embers glowing through.
    const Rect fire{box.x + 18 * s, box.y + 22 * s, box.w * 0.36, box.h * 0.42};
    roundedRect(cr, fire, 3 * s);
    fill(cr, Rgba::hex(0x140806));
    cairo_save(cr);
    roundedRect(cr, fire, 3 * s);
    cairo_clip(cr);
    // Two glows inside the firebox's clip: a broad orange one and a small bright core, both rising
    // from its bottom.
    glow(cr, fire.centreX(), fire.bottom(), fire.w * 0.8, fire.h * 0.9, Rgba::hex(0xff7a20, 0.85));
    glow(cr, fire.centreX(), fire.bottom() - fire.h * 0.15, fire.w * 0.4, fire.h * 0.35, Rgba::hex(0xffd070, 0.9));
    cairo_restore(cr);
    // Grate bars every sixth of the firebox's width, painted over the glow.
    for (double gx = fire.x + fire.w / 6; gx < fire.right(); gx += fire.w / 6) {
        cairo_rectangle(cr, gx - 1.5 * s, fire.y, 3 * s, fire.h);
        fill(cr, iron.darker(0.2));
    }
    roundedRect(cr, fire, 3 * s);
    stroke(cr, 3 * s, iron.lighter(0.25));
    glow(cr, fire.centreX(), fire.bottom() + 10 * s, fire.w, 18 * s, Rgba::hex(0xff8a30, 0.25));
    // The oven door with its brass latch.
    const Rect oven{box.x + box.w * 0.52, box.y + 20 * s, box.w * 0.4, box.h * 0.6};
    roundedRect(cr, oven, 3 * s);
    fill(cr, litGradient(oven, iron.lighter(0.08), 0.3));
    roundedRect(cr, oven, 3 * s);
    stroke(cr, 2 * s, iron.darker(0.4));
    brassPiece(cr, [&](cairo_t* c) { roundedRect(c, {oven.x + oven.w * 0.2, oven.y + 8 * s, oven.w * 0.6, 6 * s}, 3 * s); },
               {oven.x + oven.w * 0.2, oven.y + 8 * s, oven.w * 0.6, 6 * s});
    // The fire is recorded as a flame at the firebox centre. Its pool lies on the floor at the
    // body's foot, 260·s by 120·s, at full strength.
    lights.flames.push_back({fire.centreX(), fire.centreY(), s * 2});
    lights.pools.push_back({fire.centreX(), body.bottom(), 260 * s, 120 * s, 1});
}

void fireplace(cairo_t* cr, const Rect& opening, RoomLights& lights)
{
    // s = opening.w/200. The surround is 40·s wider on each side and above the opening, built from
    // stoneWall with a fixed seed so every fireplace's stones match.
    const double s = opening.w / 200;
    const Rgba stone = Rgba::hex(0xb0a894);
    const Rect surround{opening.x - 40 * s, opening.y - 40 * s, opening.w + 80 * s, opening.h + 40 * s};
    const auto surroundShape = [&](cairo_t* c) { cairo_rectangle(c, surround.x, surround.y, surround.w, surround.h); };
    softShadow(cr, surroundShape, 8 * s, 4 * s, 10 * s, kShade.withAlpha(0.5));
    stoneWall(cr, surround, stone, 0xf1e1, 34 * s);
    // The hearth's mouth, black with soot above the fire.
    const auto mouth = [&](cairo_t* c) {
        cairo_move_to(c, opening.x, opening.bottom());
        cairo_line_to(c, opening.x, opening.y + opening.w * 0.15);
        cairo_curve_to(c, opening.x, opening.y, opening.right(), opening.y, opening.right(), opening.y + opening.w * 0.15);
        cairo_line_to(c, opening.right(), opening.bottom());
        cairo_close_path(c);
    };
    // The mouth has straight sides and a flattened arch whose shoulders are 15% of the width below
    // opening.y. It is filled black at the top, warming towards the hearth.
    mouth(cr);
    fill(cr, linearGradient(0, opening.y, 0, opening.bottom(), {{0, Rgba::hex(0x0a0806)}, {0.7, Rgba::hex(0x1e1410)}, {1, Rgba::hex(0x3a2418)}}));
    innerShadow(cr, mouth, 6 * s, 6 * s, 12 * s, Rgba{0, 0, 0, 0.8});
    cairo_save(cr);
    mouth(cr);
    cairo_clip(cr);
    const double fx = opening.centreX(), fy = opening.bottom() - 14 * s;
    glow(cr, fx, fy, opening.w * 0.55, opening.h * 0.55, Rgba::hex(0xff7a20, 0.55));
    // Logs, and the flames licking up between them.
    for (const auto& [dx, angle] : {std::pair{-24.0, -0.12}, {22.0, 0.15}, {0.0, 0.0}}) {
        cairo_save(cr);
        cairo_translate(cr, fx + dx * s, fy - (dx == 0 ? 10 : 0) * s);
        cairo_rotate(cr, angle);
        roundedRect(cr, {-44 * s, -8 * s, 88 * s, 16 * s}, 8 * s);
        fill(cr, linearGradient(0, -8 * s, 0, 8 * s, {{0, Rgba::hex(0x6a4a30)}, {1, Rgba::hex(0x2a1a10)}}));
        ellipse(cr, 44 * s, 0, 4 * s, 8 * s);
        fill(cr, Rgba::hex(0xc89a6a));
        cairo_restore(cr);
    }
    // Three flame tongues, the middle one tallest at 62·s, with gradients running from faint at
    // the tip to pale yellow at the base.
    for (const auto& [dx, height] : {std::pair{-18.0, 46.0}, {2.0, 62.0}, {20.0, 40.0}}) {
        const double x = fx + dx * s, h = height * s;
        cairo_move_to(cr, x - 12 * s, fy - 10 * s);
        cairo_curve_to(cr, x - 14 * s, fy - h * 0.5, x - 2 * s, fy - h * 0.7, x, fy - h);
        cairo_curve_to(cr, x + 6 * s, fy - h * 0.6, x + 14 * s, fy - h * 0.4, x + 12 * s, fy - 10 * s);
        cairo_close_path(cr);
        fill(cr, linearGradient(0, fy - h, 0, fy, {{0, Rgba::hex(0xff9a30, 0.2)}, {0.4, Rgba::hex(0xffa040, 0.85)}, {1, Rgba::hex(0xfff0b0)}}));
    }
    glow(cr, fx, fy - 16 * s, 40 * s, 26 * s, Rgba::hex(0xfff0c0, 0.6));
    cairo_restore(cr);
    // The mantel shelf.
    const Rect mantel{surround.x - 14 * s, surround.y - 14 * s, surround.w + 28 * s, 16 * s};
    timber(cr, mantel, palette::woodDark, 0xf1e2);
    // The flame is recorded just above the logs. The pool lies on the floor 30·s in front of the
    // hearth, 360·s by 200·s.
    lights.flames.push_back({fx, fy - 20 * s, s * 2.5});
    lights.pools.push_back({fx, opening.bottom() + 30 * s, 360 * s, 200 * s, 1});
}

void spiralStairs(cairo_t* cr, double cx, double floorY, double column, double radius, double rise, int treads, const Rgba& stone)
{
    // The treads' circle is flattened to 0.32 of its height to give an ellipse seen from above at
    // a slant. Tread i starts at angle 0.62π − i·0.42 and sits (i + 1)·rise above floorY, so the
    // stair turns as it climbs.
    constexpr double kFlatten = 0.32;
    constexpr double kStep = 0.42; // radians per tread
    const double thick = rise * 0.9;
    // a0 and a1 are a tread's start and end angles, and top is its screen y.
    struct Tread {
        double a0, a1, top;
    };
    std::vector<Tread> all;
    for (int i = 0; i < treads; ++i) {
        const double a0 = M_PI * 0.62 - i * kStep;
        all.push_back({a0, a0 - kStep, floorY - (i + 1) * rise});
    }
    // Screen y grows downward, so a positive sine puts a point in front of the column and a
    // negative one behind it.
    const auto point = [&](double r, double a, double y) { return std::pair{cx + r * std::cos(a), y + r * std::sin(a) * kFlatten}; };
    // A tread's face is the band between the column and radius, sampled at 7 angles along each
    // arc. Below its outer arc lies a band thick·(0.9 of the rise) deep as its nosing, and a riser
    // closes its a0 end. Riser, nosing and face are painted in that order.
    const auto drawTread = [&](const Tread& t) {
        std::vector<double> face;
        for (int k = 0; k <= 6; ++k) {
            const auto [x, y] = point(radius, t.a0 + (t.a1 - t.a0) * k / 6, t.top);
            face.push_back(x);
            face.push_back(y);
        }
        for (int k = 6; k >= 0; --k) {
            const auto [x, y] = point(column, t.a0 + (t.a1 - t.a0) * k / 6, t.top);
            face.push_back(x);
            face.push_back(y);
        }
        // Its nosing: the front edge seen as a band below the face, where it faces us.
        std::vector<double> edge;
        for (int k = 0; k <= 6; ++k) {
            const auto [x, y] = point(radius, t.a0 + (t.a1 - t.a0) * k / 6, t.top);
            edge.push_back(x);
            edge.push_back(y);
        }
        for (int k = 6; k >= 0; --k) {
            const auto [x, y] = point(radius, t.a0 + (t.a1 - t.a0) * k / 6, t.top + thick);
            edge.push_back(x);
            edge.push_back(y);
        }
        const auto [rx0, ry0] = point(column, t.a0, t.top);
        const auto [rx1, ry1] = point(radius, t.a0, t.top);
        const std::vector<double> riser = {rx0, ry0, rx1, ry1, rx1, ry1 + thick, rx0, ry0 + thick};
        polygon(cr, riser);
        fill(cr, stone.darker(0.45));
        polygon(cr, edge);
        fill(cr, linearGradient(cx - radius, 0, cx + radius, 0, {{0, stone.darker(0.1)}, {1, stone.darker(0.5)}}));
        polygon(cr, face);
        const auto [fx, fy] = point((column + radius) / 2, (t.a0 + t.a1) / 2, t.top);
        fill(cr, radialGradient(fx - 20, fy - 10, radius, {{0, stone.lighter(0.2)}, {1, stone.darker(0.12)}}));
        polygon(cr, face);
        stroke(cr, 1, stone.darker(0.55).withAlpha(0.6));
    };
    // Back treads first, then the column, then those in front of it, highest first.
    std::vector<Tread> back, front;
    // Treads whose middle angle has a negative sine are behind the column and are drawn first. The
    // rest are drawn after the column, which covers the back treads where they pass behind it.
    for (const Tread& t : all)
        (std::sin((t.a0 + t.a1) / 2) < 0 ? back : front).push_back(t);
    for (const Tread& t : back)
        drawTread(t);
    // The column reaches at least up to y 0 and at least 200 above the highest tread, so its top
    // is never seen.
    const double columnTop = std::min(0.0, all.back().top - 200);
    const Rect shaft{cx - column, columnTop, 2 * column, floorY - columnTop};
    softShadow(cr, [&](cairo_t* c) { cairo_rectangle(c, shaft.x, shaft.y, shaft.w, shaft.h); }, 10, 0, 12, kShade.withAlpha(0.5));
    cairo_rectangle(cr, shaft.x, shaft.y, shaft.w, shaft.h);
    fill(cr, linearGradient(shaft.x, 0, shaft.right(), 0, {{0, stone.darker(0.2)}, {0.3, stone.lighter(0.15)}, {1, stone.darker(0.55)}}));
    cairo_save(cr);
    cairo_rectangle(cr, shaft.x, shaft.y, shaft.w, shaft.h);
    cairo_clip(cr);
    for (double y = floorY; y > columnTop; y -= 34) {
        cairo_move_to(cr, shaft.x, y);
        cairo_line_to(cr, shaft.right(), y);
    }
    stroke(cr, 1.2, stone.darker(0.5).withAlpha(0.45));
    mottle(cr, shaft, 0x5c01, 30, 0.1);
    cairo_restore(cr);
    // Front treads are drawn in order of rising top, highest on screen first, so each lower,
    // nearer tread covers the one above it.
    std::sort(front.begin(), front.end(), [](const Tread& a, const Tread& b) { return a.top < b.top; });
    for (const Tread& t : front)
        drawTread(t);
    // An iron handrail on posts along the treads' outer edge.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Posts, 70 tall, stand only on treads clearly in front (sine at least 0.05), 10 in from the
    // outer edge.
    for (const Tread& t : all) {
        const double a = (t.a0 + t.a1) / 2;
        if (std::sin(a) < 0.05)
            continue;
        const auto [x, y] = point(radius - 10, a, t.top);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, y - 70);
        stroke(cr, 2.5, kIron);
    }
    // The handrail joins the tops of the posts along consecutive front treads. A tread behind the
    // column resets drawing, so the next front tread starts a new stretch instead of joining
    // across the column.
    bool drawing = false;
    for (const Tread& t : all) {
        const double a = (t.a0 + t.a1) / 2;
        const auto [x, y] = point(radius - 10, a, t.top);
        if (std::sin(a) < 0.05) {
            drawing = false;
            continue;
        }
        if (drawing)
            cairo_line_to(cr, x, y - 70);
        else
            cairo_move_to(cr, x, y - 70);
        drawing = true;
    }
    stroke(cr, 4, palette::brassDark);
}

// ---- Things ------------------------------------------------------------------------------------

namespace {

// Nine binding colours for spines and piles, picked with random.below(size) so adding a colour
// needs no other change.
const Rgba kBindings[] = {Rgba::hex(0x8e3b2e), Rgba::hex(0x2f4f6e), Rgba::hex(0x3f6b3a), Rgba::hex(0x6b4f3a), Rgba::hex(0x9a7a3a),
                          Rgba::hex(0x5a2a3a), Rgba::hex(0x24384a), Rgba::hex(0x7a4a2a), Rgba::hex(0xb8a078)};

// random is the caller's generator, passed by reference. Its draws here interleave with books()'s,
// so one seed gives the whole shelf, and a change in either function reshuffles every later book.
void book(cairo_t* cr, const Rect& spine, const Rgba& binding, Random& random)
{
    cairo_rectangle(cr, spine.x, spine.y, spine.w, spine.h);
    fill(cr, linearGradient(spine.x, 0, spine.right(), 0, {{0, binding.lighter(0.2)}, {0.35, binding}, {1, binding.darker(0.45)}}));
    // About seven books in ten get two gilt bands near the top and bottom, and about half get a
    // darker label panel.
    if (random.uniform() < 0.7) {
        for (const double t : {0.1, 0.88}) {
            cairo_rectangle(cr, spine.x + 0.5, spine.y + spine.h * t, spine.w - 1, std::max(1.0, spine.h * 0.025));
            fill(cr, palette::brassLight.withAlpha(0.85));
        }
    }
    if (random.uniform() < 0.5) {
        cairo_rectangle(cr, spine.x + spine.w * 0.2, spine.y + spine.h * 0.3, spine.w * 0.6, spine.h * 0.16);
        fill(cr, binding.darker(0.4));
    }
}

} // namespace

double books(cairo_t* cr, double x, double y, double width, double height, uint64_t seed)
{
    // y is the shelf line the books stand on; they rise upward from it. The return value is the x
    // where the row stopped, so a caller can place something after the books.
    Random random(seed);
    double at = x;
    while (at < x + width - 6) {
        // A spine is 0.1 to 0.2 of height wide, plus 2, clamped to the room left, and 68% to 100%
        // of height tall.
        const double w = std::min(random.range(0.1, 0.2) * height + 2, x + width - at);
        const double h = height * random.range(0.68, 1.0);
        const Rgba binding = kBindings[random.below(int(std::size(kBindings)))].darker(random.range(-0.1, 0.15));
        const double gapChance = random.uniform();
        // About 6% of the time, if three widths of room remain, a book leans left into a gap. It
        // is drawn turned −0.42 rad about its bottom-right corner, 1.9 widths along, and the row
        // then moves on by 2.6 widths.
        if (gapChance < 0.06 && at + w * 3 < x + width) {
            // A book leaning on its neighbour into a gap.
            cairo_save(cr);
            cairo_translate(cr, at + w * 1.9, y);
            cairo_rotate(cr, -0.42);
            book(cr, {-w, -h, w, h}, binding, random);
            cairo_restore(cr);
            at += w * 2.6;
            continue;
        }
        book(cr, {at, y - h, w, h}, binding, random);
        // Upright books are separated by 0.6 pixel.
        at += w + 0.6;
    }
    return at;
}

void bookPile(cairo_t* cr, double cx, double y, int count, double width, uint64_t seed)
{
    Random random(seed);
    // The pile is built upward from y: at is the bottom of the next book, and each book raises it
    // by its height.
    double at = y;
    for (int i = 0; i < count; ++i) {
        const double w = width * random.range(0.8, 1.0), h = width * random.range(0.12, 0.18);
        const double x = cx - w / 2 + random.range(-width * 0.06, width * 0.06);
        const Rgba binding = kBindings[random.below(int(std::size(kBindings)))];
        const auto shape = [&](cairo_t* c) { roundedRect(c, {x, at - h, w, h}, 1.5); };
        // Only the bottom book casts a floor shadow; the others rest on it.
        if (i == 0)
            floorShadow(cr, cx, y, width * 0.55, 0.45);
        shape(cr);
        fill(cr, linearGradient(0, at - h, 0, at, {{0, binding.lighter(0.15)}, {1, binding.darker(0.35)}}));
        cairo_rectangle(cr, x + w * 0.06, at - h * 0.78, w * 0.9, h * 0.56);
        fill(cr, linearGradient(0, at - h, 0, at, {{0, palette::cream}, {1, palette::parchmentDark}}));
        cairo_set_line_width(cr, 0.4);
        for (double ly = at - h * 0.7; ly < at - h * 0.25; ly += 1.2) {
            cairo_move_to(cr, x + w * 0.08, ly);
            cairo_line_to(cr, x + w * 0.94, ly);
        }
        setColour(cr, palette::parchmentDark.darker(0.2).withAlpha(0.5));
        cairo_stroke(cr);
        at -= h;
    }
}

void bottle(cairo_t* cr, double cx, double y, double w, double h, const Rgba& glass)
{
    // y is the bottle's base and h its full height. neck is the neck's half width, 0.28·w, and the
    // shoulder starts 0.58·h above the base.
    const double neck = w * 0.28, shoulder = y - h * 0.58;
    const auto shape = [&](cairo_t* c) {
        cairo_move_to(c, cx - w / 2, y - w * 0.1);
        cairo_line_to(c, cx - w / 2, shoulder);
        cairo_curve_to(c, cx - w / 2, shoulder - h * 0.14, cx - neck, shoulder - h * 0.14, cx - neck, shoulder - h * 0.22);
        cairo_line_to(c, cx - neck, y - h + h * 0.06);
        cairo_line_to(c, cx + neck, y - h + h * 0.06);
        cairo_line_to(c, cx + neck, shoulder - h * 0.22);
        cairo_curve_to(c, cx + neck, shoulder - h * 0.14, cx + w / 2, shoulder - h * 0.14, cx + w / 2, shoulder);
        cairo_line_to(c, cx + w / 2, y - w * 0.1);
        cairo_curve_to(c, cx + w / 2, y, cx - w / 2, y, cx - w / 2, y - w * 0.1);
        cairo_close_path(c);
    };
    // Like every small thing here, the bottle's shadow is a glow offset to the right along its
    // base.
    glow(cr, cx + w * 0.5, y, w * 0.8, w * 0.2 + 2, kShade.withAlpha(0.45));
    shape(cr);
    fill(cr, linearGradient(cx - w / 2, 0, cx + w / 2, 0, {{0, glass.lighter(0.25)}, {0.3, glass}, {1, glass.darker(0.5)}}));
    // A white strip down the left of the body for the reflection in the glass.
    cairo_rectangle(cr, cx - w * 0.32, shoulder - h * 0.05, w * 0.14, h * 0.5);
    fill(cr, Rgba{1, 1, 1, 0.45});
    // The cork is slightly wider than the neck and sits at the very top.
    cairo_rectangle(cr, cx - neck * 1.1, y - h, neck * 2.2, h * 0.08);
    fill(cr, litGradient({cx - neck, y - h, neck * 2, h * 0.08}, Rgba::hex(0xb08a5a), 0.3));
}

void jar(cairo_t* cr, double cx, double y, double w, double h, const Rgba& glass, const Rgba& content, bool label)
{
    // The body takes 86% of h and the brass lid the rest.
    const Rect body{cx - w / 2, y - h * 0.86, w, h * 0.86};
    glow(cr, cx + w * 0.4, y, w * 0.75, w * 0.16 + 2, kShade.withAlpha(0.45));
    roundedRect(cr, body, w * 0.18);
    // The glass is first painted at 35% alpha. The contents fill the lower 70% of the body over
    // it, and a sheen over both makes the glass read in front.
    fill(cr, glass.withAlpha(0.35));
    const Rect filled{body.x + 1.5, body.y + body.h * 0.3, body.w - 3, body.h * 0.7 - 1.5};
    roundedRect(cr, filled, w * 0.15);
    fill(cr, linearGradient(filled.x, 0, filled.right(), 0, {{0, content.lighter(0.15)}, {0.4, content}, {1, content.darker(0.45)}}));
    roundedRect(cr, body, w * 0.18);
    fill(cr, linearGradient(body.x, 0, body.right(), 0, {{0, Rgba{1, 1, 1, 0.25}}, {0.25, Rgba{1, 1, 1, 0.05}}, {1, Rgba{0, 0, 0, 0.2}}}));
    cairo_rectangle(cr, body.x + w * 0.14, body.y + h * 0.1, w * 0.1, h * 0.6);
    fill(cr, Rgba{1, 1, 1, 0.4});
    if (label) {
        const Rect tag{body.x + w * 0.18, body.y + body.h * 0.38, w * 0.64, body.h * 0.32};
        cairo_rectangle(cr, tag.x, tag.y, tag.w, tag.h);
        fill(cr, palette::parchment);
        cairo_rectangle(cr, tag.x + 1, tag.y + 1, tag.w - 2, tag.h - 2);
        stroke(cr, 0.6, palette::brick.withAlpha(0.6));
        cairo_move_to(cr, tag.x + tag.w * 0.2, tag.centreY());
        cairo_line_to(cr, tag.x + tag.w * 0.8, tag.centreY());
        stroke(cr, 0.8, palette::ink.withAlpha(0.7));
    }
    // The lid is one pixel wider than the body on each side.
    const Rect lid{body.x - 1, y - h, w + 2, h * 0.16};
    roundedRect(cr, lid, 2);
    fill(cr, brassGradient(lid));
}

void crock(cairo_t* cr, double cx, double y, double w, double h, const Rgba& glaze)
{
    const auto shape = [&](cairo_t* c) {
        cairo_move_to(c, cx - w * 0.32, y - h);
        cairo_curve_to(c, cx - w * 0.62, y - h * 0.7, cx - w * 0.58, y - h * 0.1, cx - w * 0.36, y);
        cairo_line_to(c, cx + w * 0.36, y);
        cairo_curve_to(c, cx + w * 0.58, y - h * 0.1, cx + w * 0.62, y - h * 0.7, cx + w * 0.32, y - h);
        cairo_close_path(c);
    };
    glow(cr, cx + w * 0.4, y, w * 0.8, w * 0.16 + 2, kShade.withAlpha(0.5));
    shape(cr);
    fill(cr, radialGradient(cx - w * 0.2, y - h * 0.6, h * 1.1, {{0, glaze.lighter(0.35)}, {0.5, glaze}, {1, glaze.darker(0.5)}}));
    // The dark ellipse at the top is the crock's open mouth.
    ellipse(cr, cx, y - h, w * 0.34, h * 0.07);
    fill(cr, glaze.darker(0.55));
    ellipse(cr, cx - w * 0.2, y - h * 0.6, w * 0.08, h * 0.14);
    fill(cr, Rgba{1, 1, 1, 0.35});
}

void candle(cairo_t* cr, double cx, double y, double h, RoomLights& lights)
{
    // The candle's width is at least 4 pixels, otherwise 16% of its height.
    const double w = std::max(4.0, h * 0.16);
    ellipse(cr, cx, y - 2, w * 1.6, w * 0.5);
    fill(cr, brassGradient({cx - w * 1.6, y - 4, w * 3.2, 4}));
    const Rect stick{cx - w / 2, y - 2 - h, w, h};
    cairo_rectangle(cr, stick.x, stick.y, stick.w, stick.h);
    fill(cr, linearGradient(stick.x, 0, stick.right(), 0, {{0, Rgba::hex(0xfffaf0)}, {1, Rgba::hex(0xc8bca0)}}));
    ellipse(cr, stick.x + 1, stick.y + h * 0.25, 1.2, h * 0.12);
    fill(cr, Rgba::hex(0xfff8e8));
    cairo_move_to(cr, cx, stick.y);
    cairo_line_to(cr, cx, stick.y - 3);
    stroke(cr, 1, kIron);
    // Flame size and pool scale with h. A candle 30 tall gives flame size 1 and a pool 120 by 96
    // at 0.7 strength, centred on the candle's top.
    lights.flames.push_back({cx, stick.y - 5, h / 30});
    lights.pools.push_back({cx, stick.y, h * 4, h * 3.2, 0.7});
}

void lantern(cairo_t* cr, double cx, double top, double size, RoomLights& lights)
{
    // s = size/60. Top down: a hanging ring, a hood, a glass box 30·s square, the oil font and
    // wick, three bars and the base.
    const double s = size / 60;
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, top + 6 * s, 6 * s, M_PI, 2 * M_PI);
    stroke(cr, 2.4 * s, kIron);
    const Rect glassBox{cx - 15 * s, top + 22 * s, 30 * s, 30 * s};
    softShadow(cr, [&](cairo_t* c) { cairo_rectangle(c, glassBox.x, glassBox.y - 10 * s, glassBox.w, glassBox.h + 18 * s); }, 5 * s, 7 * s, 8 * s,
               kShade.withAlpha(0.45));
    polygon(cr, {cx - 6 * s, top + 10 * s, cx + 6 * s, top + 10 * s, cx + 18 * s, top + 22 * s, cx - 18 * s, top + 22 * s});
    fill(cr, litGradient({cx - 18 * s, top + 10 * s, 36 * s, 12 * s}, kIron, 0.4));
    cairo_rectangle(cr, glassBox.x, glassBox.y, glassBox.w, glassBox.h);
    fill(cr, linearGradient(glassBox.x, glassBox.y, glassBox.right(), glassBox.bottom(),
                            {{0, Rgba::hex(0xe8e4d8, 0.85)}, {0.5, Rgba::hex(0xb8b4a8, 0.7)}, {1, Rgba::hex(0x6a665e, 0.8)}}));
    // The wick and its little oil font inside.
    cairo_rectangle(cr, cx - 4 * s, top + 40 * s, 8 * s, 10 * s);
    fill(cr, brassGradient({cx - 4 * s, top + 40 * s, 8 * s, 10 * s}));
    cairo_set_line_width(cr, 2 * s);
    for (const double bx : {glassBox.x, cx, glassBox.right()}) {
        cairo_move_to(cr, bx, glassBox.y);
        cairo_line_to(cr, bx, glassBox.bottom());
    }
    setColour(cr, kIron);
    cairo_stroke(cr);
    cairo_rectangle(cr, glassBox.x - 3 * s, glassBox.bottom(), glassBox.w + 6 * s, 6 * s);
    fill(cr, litGradient({glassBox.x, glassBox.bottom(), glassBox.w, 6 * s}, kIron, 0.4));
    // The flame sits at the wick inside the glass. The pool is centred 70·s below the top, 250·s
    // by 200·s.
    lights.flames.push_back({cx, top + 36 * s, s * 1.4});
    lights.pools.push_back({cx, top + 70 * s, 250 * s, 200 * s, 0.95});
}

void tableLamp(cairo_t* cr, double cx, double y, double size, bool greenShade, RoomLights& lights)
{
    // s = size/60. The base, stem and bulb are shared by both kinds of lamp.
    const double s = size / 60;
    glow(cr, cx + 10 * s, y, 24 * s, 5 * s, kShade.withAlpha(0.45));
    ellipse(cr, cx, y - 3 * s, 16 * s, 4 * s);
    fill(cr, brassGradient({cx - 16 * s, y - 7 * s, 32 * s, 8 * s}));
    cairo_rectangle(cr, cx - 2.5 * s, y - 26 * s, 5 * s, 24 * s);
    fill(cr, brassGradient({cx - 2.5 * s, y - 26 * s, 5 * s, 24 * s}));
    ellipse(cr, cx, y - 30 * s, 11 * s, 8 * s);
    fill(cr, radialGradient(cx - 3 * s, y - 33 * s, 12 * s, {{0, Rgba::hex(0xfff6e0, 0.9)}, {1, Rgba::hex(0xc8a060, 0.8)}}));
    // With greenShade the bulb is hidden under a green shade, and its pool, 170·s by 90·s, is
    // centred on y, the surface the lamp stands on. Otherwise a glass chimney shows the flame, and
    // the pool, 210·s by 150·s, is centred 30·s above y.
    if (greenShade) {
        const auto shade = [&](cairo_t* c) {
            cairo_move_to(c, cx - 9 * s, y - 56 * s);
            cairo_line_to(c, cx + 9 * s, y - 56 * s);
            cairo_curve_to(c, cx + 20 * s, y - 50 * s, cx + 24 * s, y - 42 * s, cx + 24 * s, y - 38 * s);
            cairo_line_to(c, cx - 24 * s, y - 38 * s);
            cairo_curve_to(c, cx - 24 * s, y - 42 * s, cx - 20 * s, y - 50 * s, cx - 9 * s, y - 56 * s);
            cairo_close_path(c);
        };
        cairo_rectangle(cr, cx - 1.5 * s, y - 40 * s, 3 * s, 6 * s);
        fill(cr, palette::brassDark);
        shade(cr);
        fill(cr, linearGradient(cx - 24 * s, 0, cx + 24 * s, 0, {{0, Rgba::hex(0x5a9a5a)}, {0.35, Rgba::hex(0x2e6a3a)}, {1, Rgba::hex(0x123a1e)}}));
        cairo_rectangle(cr, cx - 24 * s, y - 39 * s, 48 * s, 2.5 * s);
        fill(cr, palette::brassLight);
        lights.flames.push_back({cx, y - 34 * s, s * 1.2});
        lights.pools.push_back({cx, y, 170 * s, 90 * s, 1});
    } else {
        const auto chimney = [&](cairo_t* c) {
            cairo_move_to(c, cx - 5 * s, y - 38 * s);
            cairo_curve_to(c, cx - 10 * s, y - 46 * s, cx - 5 * s, y - 54 * s, cx - 4 * s, y - 64 * s);
            cairo_line_to(c, cx + 4 * s, y - 64 * s);
            cairo_curve_to(c, cx + 5 * s, y - 54 * s, cx + 10 * s, y - 46 * s, cx + 5 * s, y - 38 * s);
            cairo_close_path(c);
        };
        chimney(cr);
        fill(cr, Rgba{0.92, 0.96, 1, 0.45});
        cairo_rectangle(cr, cx - 4 * s, y - 58 * s, 1.5 * s, 14 * s);
        fill(cr, Rgba{1, 1, 1, 0.7});
        lights.flames.push_back({cx, y - 44 * s, s * 1.2});
        lights.pools.push_back({cx, y - 30 * s, 210 * s, 150 * s, 0.95});
    }
}

void clockFace(cairo_t* cr, double cx, double cy, double r, double hour, double minute, const Rgba& rim)
{
    const Rect box{cx - r, cy - r, 2 * r, 2 * r};
    softShadow(cr, [&](cairo_t* c) { ellipse(c, cx, cy, r, r); }, r * 0.08 + 1, r * 0.12 + 1, r * 0.14 + 1, kShade.withAlpha(0.5));
    ellipse(cr, cx, cy, r, r);
    // A rim with alpha above 0 is painted in that colour. A fully transparent rim asks for brass
    // instead, which is how caseClock calls it.
    fill(cr, rim.a > 0 ? litGradient(box, rim, 0.35) : brassGradient(box));
    const double face = r * 0.82;
    ellipse(cr, cx, cy, face, face);
    fill(cr, radialGradient(cx - face * 0.3, cy - face * 0.3, face * 1.5, {{0, Rgba::hex(0xfffcf2)}, {0.7, Rgba::hex(0xf0e6cc)}, {1, Rgba::hex(0xc8b890)}}));
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        // Twelve ticks. Every third one (12, 3, 6 and 9) starts further in, at 0.74 of the face
        // instead of 0.84, and is drawn twice as thick.
        const double r0 = face * (i % 3 ? 0.84 : 0.74);
        cairo_move_to(cr, cx + std::cos(a) * r0, cy + std::sin(a) * r0);
        cairo_line_to(cr, cx + std::cos(a) * face * 0.92, cy + std::sin(a) * face * 0.92);
        stroke(cr, std::max(0.7, r * (i % 3 ? 0.03 : 0.06)), palette::ink);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Angle 0 points right and angles turn clockwise on screen, so −π/2 puts twelve at the top. At
    // 3:30 the hour hand is at (0.25 + 0.0417)·2π − π/2 ≈ 0.26 rad, just past three, and the
    // minute hand is at π/2, straight down. minute/720 moves the hour hand on between the hours.
    const double ha = (hour / 12 + minute / 720) * 2 * M_PI - M_PI / 2, ma = minute / 60 * 2 * M_PI - M_PI / 2;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::cos(ha) * face * 0.5, cy + std::sin(ha) * face * 0.5);
    stroke(cr, std::max(1.0, r * 0.07), palette::ink);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::cos(ma) * face * 0.75, cy + std::sin(ma) * face * 0.75);
    stroke(cr, std::max(0.8, r * 0.045), palette::ink);
    ellipse(cr, cx, cy, std::max(1.0, r * 0.06), std::max(1.0, r * 0.06));
    fill(cr, palette::brassDark);
    // A gleam on the upper half of the glass, laid over the hands.
    ellipse(cr, cx, cy, face, face);
    fill(cr, linearGradient(cx, cy - face, cx, cy, {{0, Rgba{1, 1, 1, 0.3}}, {1, Rgba{1, 1, 1, 0}}}));
}

void paper(cairo_t* cr, double cx, double cy, double w, double h, double angle, uint64_t seed, bool written)
{
    // cx, cy is the sheet's centre and angle its turn in radians about that centre. Everything is
    // drawn in the turned frame.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    const Rect sheet{-w / 2, -h / 2, w, h};
    const auto shape = [&](cairo_t* c) { cairo_rectangle(c, sheet.x, sheet.y, sheet.w, sheet.h); };
    softShadow(cr, shape, 1.5, 2.5, 3, kShade.withAlpha(0.4));
    shape(cr);
    fill(cr, litGradient(sheet, Rgba::hex(0xf4ead4), 0.08));
    if (written) {
        Random random(seed);
        // Written lines run every max(2.5, 9% of h), from 15% down to 10% above the bottom. Each
        // starts 12% in and ends at a random 50% to 88% of the width.
        for (double y = sheet.y + h * 0.15; y < sheet.bottom() - h * 0.1; y += std::max(2.5, h * 0.09)) {
            cairo_move_to(cr, sheet.x + w * 0.12, y);
            cairo_line_to(cr, sheet.x + w * random.range(0.5, 0.88), y);
        }
        stroke(cr, std::max(0.5, h * 0.02), palette::ink.withAlpha(0.55));
    }
    cairo_restore(cr);
}

void scroll(cairo_t* cr, double cx, double cy, double length, double r, double angle)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    // The scroll lies along local x. The rolled end is an ellipse at its right, and a brick-red
    // band 1.2·r wide crosses its middle.
    const Rect body{-length / 2, -r, length, 2 * r};
    softShadow(cr, [&](cairo_t* c) { cairo_rectangle(c, body.x, body.y, body.w, body.h); }, 1.5, 3, 3, kShade.withAlpha(0.4));
    cairo_rectangle(cr, body.x, body.y, body.w, body.h);
    fill(cr, linearGradient(0, -r, 0, r, {{0, palette::parchment.darker(0.05)}, {0.3, palette::cream}, {1, palette::parchmentDark.darker(0.25)}}));
    ellipse(cr, body.right(), 0, r * 0.35, r);
    fill(cr, palette::parchmentDark.darker(0.1));
    ellipse(cr, body.right(), 0, r * 0.18, r * 0.5);
    stroke(cr, 0.6, palette::parchmentDark.darker(0.35));
    cairo_rectangle(cr, -r * 0.6, -r, r * 1.2, 2 * r);
    fill(cr, palette::brick);
    cairo_restore(cr);
}

void loaf(cairo_t* cr, double cx, double cy, double w, double h, double angle, const Rgba& crust)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    // The shadow is drawn in the turned frame, so it stays under the loaf at any angle.
    glow(cr, w * 0.1, h * 0.45, w * 0.6, h * 0.3, kShade.withAlpha(0.45));
    const auto shape = [&](cairo_t* c) {
        cairo_move_to(c, -w / 2, h * 0.3);
        cairo_curve_to(c, -w / 2, -h * 0.7, w / 2, -h * 0.7, w / 2, h * 0.3);
        cairo_curve_to(c, w * 0.3, h * 0.5, -w * 0.3, h * 0.5, -w / 2, h * 0.3);
        cairo_close_path(c);
    };
    shape(cr);
    fill(cr, radialGradient(-w * 0.15, -h * 0.3, w * 0.75, {{0, crust.lighter(0.35)}, {0.5, crust}, {1, crust.darker(0.45)}}));
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    // Three score cuts across the crust, clipped to the loaf. The inner restore drops the clip;
    // the outer one drops the transform.
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, i * w * 0.25 - w * 0.08, -h * 0.3);
        cairo_curve_to(cr, i * w * 0.25, -h * 0.05, i * w * 0.25, h * 0.05, i * w * 0.25 + w * 0.06, h * 0.2);
        stroke(cr, std::max(1.0, h * 0.12), crust.lighter(0.45).mixed(palette::cream, 0.3));
    }
    glow(cr, -w * 0.1, -h * 0.2, w * 0.3, h * 0.2, Rgba{1, 1, 1, 0.25});
    cairo_restore(cr);
    cairo_restore(cr);
}

void fish(cairo_t* cr, double cx, double cy, double length, double angle, const Rgba& back)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    // The head is at −x, with the eye at −0.38·length, and the forked tail at +x. The body is 0.26
    // of the length deep, and angle π turns the fish to face right.
    const double l = length, h = length * 0.26;
    const auto body = [&](cairo_t* c) {
        cairo_move_to(c, -l * 0.5, 0);
        cairo_curve_to(c, -l * 0.3, -h * 0.75, l * 0.15, -h * 0.7, l * 0.32, -h * 0.12);
        cairo_line_to(c, l * 0.5, -h * 0.5);
        cairo_line_to(c, l * 0.44, 0);
        cairo_line_to(c, l * 0.5, h * 0.5);
        cairo_line_to(c, l * 0.32, h * 0.12);
        cairo_curve_to(c, l * 0.15, h * 0.7, -l * 0.3, h * 0.65, -l * 0.5, 0);
        cairo_close_path(c);
    };
    softShadow(cr, body, 1, 2, 2.5, kShade.withAlpha(0.45));
    body(cr);
    fill(cr, linearGradient(0, -h * 0.6, 0, h * 0.6, {{0, back.darker(0.2)}, {0.45, back.mixed(Rgba::hex(0xdfe6ea), 0.6)}, {1, Rgba::hex(0xf4f4ee)}}));
    cairo_save(cr);
    body(cr);
    cairo_clip(cr);
    cairo_move_to(cr, -l * 0.46, 0);
    cairo_curve_to(cr, -l * 0.2, -h * 0.05, l * 0.1, -h * 0.05, l * 0.3, 0);
    stroke(cr, std::max(0.6, h * 0.06), back.darker(0.3).withAlpha(0.5));
    glow(cr, -l * 0.1, -h * 0.25, l * 0.3, h * 0.15, Rgba{1, 1, 1, 0.4});
    cairo_restore(cr);
    cairo_arc(cr, -l * 0.3, 0, h * 0.4, -0.9, 0.9);
    stroke(cr, std::max(0.6, h * 0.05), back.darker(0.4).withAlpha(0.6));
    ellipse(cr, -l * 0.38, -h * 0.12, h * 0.11, h * 0.11);
    fill(cr, Rgba::hex(0x101418));
    cairo_restore(cr);
}

void ropeCoil(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    glow(cr, cx + rx * 0.2, cy + ry * 0.5, rx * 1.2, ry * 0.9, kShade.withAlpha(0.5));
    const Rgba hemp = Rgba::hex(0xb89a6a);
    const double thick = std::max(2.0, rx * 0.12);
    // Turns of rope from k = 1 down, shrinking by 0.15 while k stays above 0.25. Each turn is
    // raised by (1 − k)·0.4·ry, so the inner turns sit higher, as on a stacked coil.
    for (double k = 1.0; k > 0.25; k -= 0.15) {
        ellipse(cr, cx, cy - (1 - k) * ry * 0.4, rx * k, ry * k);
        stroke(cr, thick, hemp.darker(0.45));
        ellipse(cr, cx, cy - (1 - k) * ry * 0.4 - 0.6, rx * k, ry * k);
        cairo_set_line_width(cr, thick * 0.7);
        // Each turn is a dark under-stroke, a lit stroke 0.6 above it, and a dashed stroke for the
        // strands. The dash is reset to solid after each turn, so the next turn's under-stroke is
        // not dashed.
        cairo_set_source(cr, linearGradient(cx - rx, cy - ry, cx + rx, cy + ry, {{0, hemp.lighter(0.3)}, {1, hemp.darker(0.2)}}).get());
        cairo_stroke(cr);
        const double dash[] = {thick * 0.5, thick * 0.9};
        cairo_set_dash(cr, dash, 2, 0);
        ellipse(cr, cx, cy - (1 - k) * ry * 0.4 - 0.6, rx * k, ry * k);
        stroke(cr, thick * 0.5, hemp.darker(0.35).withAlpha(0.6));
        cairo_set_dash(cr, nullptr, 0, 0);
    }
}

void net(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, double drop, const Rgba& twine)
{
    const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2 + sag;
    // The hem's noise is seeded from the start point, so a net hung in the same place always gets
    // the same ragged hem.
    const SoftNoise hem(uint64_t(x0 * 31 + y0));
    const auto shape = [&](cairo_t* c) {
        cairo_move_to(c, x0, y0);
        cairo_curve_to(c, x0 + (mx - x0) * 0.6, my, x1 - (x1 - mx) * 0.6, my, x1, y1);
        // The hem is traced from right to left (t from 1 to 0) in 25 points, so the path returns
        // to its start. It hangs drop·0.6 at the ends and drop at the middle, plus the sag, with
        // noise up to 15% of drop.
        for (int i = 0; i <= 24; ++i) {
            const double t = 1 - i / 24.0;
            const double x = x0 + (x1 - x0) * t;
            const double y = y0 + (y1 - y0) * t + sag * std::sin(M_PI * t) + drop * (0.6 + 0.4 * std::sin(M_PI * t)) + hem.value(t * 5, 0) * drop * 0.15;
            cairo_line_to(c, x, y);
        }
        cairo_close_path(c);
    };
    softShadow(cr, shape, 4, 6, 6, kShade.withAlpha(0.3));
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    shape(cr);
    fill(cr, twine.withAlpha(0.18));
    // The mesh is at least 5 pixels, otherwise 1/28 of the span: a net 280 wide gets 10.
    const double mesh = std::max(5.0, std::abs(x1 - x0) / 28);
    const double left = std::min(x0, x1) - drop, right = std::max(x0, x1) + drop;
    const double top = std::min(y0, y1) - 10, bottom = std::max(y0, y1) + sag + drop * 1.3;
    cairo_set_line_width(cr, std::max(0.7, mesh * 0.12));
    // Two families of diagonals cross to make the diamond mesh. They are laid over a box wider
    // than the net by drop on each side and reach down past the deepest hem, so the clip is fully
    // covered.
    for (double d = left - (bottom - top); d < right + (bottom - top); d += mesh) {
        cairo_move_to(cr, d, top);
        cairo_line_to(cr, d + (bottom - top) * 0.8, bottom);
        cairo_move_to(cr, d, top);
        cairo_line_to(cr, d - (bottom - top) * 0.8, bottom);
    }
    setColour(cr, twine);
    cairo_stroke(cr);
    // Folds: darker bands where the net hangs in pleats.
    for (double t = 0.15; t < 1; t += 0.23) {
        const double x = x0 + (x1 - x0) * t;
        cairo_move_to(cr, x, y0 + (y1 - y0) * t + sag * std::sin(M_PI * t));
        cairo_line_to(cr, x + mesh * 0.5, bottom);
        stroke(cr, mesh * 1.6, Rgba{0, 0, 0, 0.12});
    }
    cairo_restore(cr);
    // Cork floats along the head rope.
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + (mx - x0) * 0.6, my, x1 - (x1 - mx) * 0.6, my, x1, y1);
    stroke(cr, 2, twine.darker(0.3));
    // Each float's place is the head rope's own cubic Bézier evaluated at t. The control points
    // are (x0 + 0.6(mx − x0), my) and (x1 − 0.6(x1 − mx), my), the same as in cairo_curve_to
    // above, so the floats sit exactly on the rope.
    for (double t = 0.08; t < 1; t += 0.14) {
        const double u = 1 - t;
        const double x = u * u * u * x0 + 3 * u * u * t * (x0 + (mx - x0) * 0.6) + 3 * u * t * t * (x1 - (x1 - mx) * 0.6) + t * t * t * x1;
        const double y = u * u * u * y0 + 3 * u * u * t * my + 3 * u * t * t * my + t * t * t * y1;
        const double r = std::max(3.0, mesh * 0.7);
        ellipse(cr, x, y + 1, r, r * 0.75);
        fill(cr, litGradient({x - r, y - r, 2 * r, 2 * r}, Rgba::hex(0xc08a4a), 0.35));
    }
}

void potPlant(cairo_t* cr, double cx, double y, double size, uint64_t seed)
{
    // s = size/40. Nine leaves spread within ±1.2 rad of straight up, drawn before the pot so the
    // pot covers their stems.
    const double s = size / 40;
    Random random(seed);
    for (int i = 0; i < 9; ++i) {
        const double a = -M_PI / 2 + random.range(-1.2, 1.2);
        const double len = random.range(14, 24) * s;
        const double lx = cx + std::cos(a) * len * 0.6, ly = y - 22 * s + std::sin(a) * len * 0.7;
        cairo_save(cr);
        cairo_translate(cr, lx, ly);
        cairo_rotate(cr, a + M_PI / 2);
        ellipse(cr, 0, 0, 4.5 * s, len * 0.45);
        fill(cr, litGradient({-5 * s, -len / 2, 10 * s, len}, palette::ivy.mixed(Rgba::hex(0x7aa35a), random.uniform() * 0.6), 0.3));
        cairo_restore(cr);
    }
    const Rect pot{cx - 11 * s, y - 18 * s, 22 * s, 18 * s};
    glow(cr, cx + 8 * s, y, 16 * s, 4 * s, kShade.withAlpha(0.45));
    polygon(cr, {pot.x, pot.y, pot.right(), pot.y, pot.right() - 3 * s, pot.bottom(), pot.x + 3 * s, pot.bottom()});
    fill(cr, litGradient(pot, Rgba::hex(0xb86a44), 0.3));
    cairo_rectangle(cr, pot.x - 1.5 * s, pot.y, pot.w + 3 * s, 4 * s);
    fill(cr, litGradient({pot.x, pot.y, pot.w, 4 * s}, Rgba::hex(0xc87a54), 0.3));
}

void framedPicture(cairo_t* cr, const Rect& frame, const std::function<void(cairo_t*, const Rect&)>& picture)
{
    const auto shape = [&](cairo_t* c) { cairo_rectangle(c, frame.x, frame.y, frame.w, frame.h); };
    softShadow(cr, shape, 4, 6, 7, kShade.withAlpha(0.55));
    // The border is at least 5, otherwise 10% of the shorter side: a frame 80 by 60 gets 6.
    const double border = std::max(5.0, std::min(frame.w, frame.h) * 0.1);
    shape(cr);
    fill(cr, brassGradient(frame));
    bevel(cr, shape, frame, 2, 0.45);
    const Rect inner = frame.inset(border);
    cairo_save(cr);
    cairo_rectangle(cr, inner.x, inner.y, inner.w, inner.h);
    cairo_clip(cr);
    // picture paints into inner under the clip, then a 12% warm tint is laid over whatever it
    // drew.
    picture(cr, inner);
    cairo_rectangle(cr, inner.x, inner.y, inner.w, inner.h);
    fill(cr, Rgba::hex(0x8a6a30, 0.12));
    cairo_restore(cr);
    innerShadow(cr, [&](cairo_t* c) { cairo_rectangle(c, inner.x, inner.y, inner.w, inner.h); }, 1.5, 2, 3, Rgba{0, 0, 0, 0.5});
}

void cup(cairo_t* cr, double cx, double y, double size, const Rgba& glaze)
{
    // s = size/20. The handle is stroked before the body, so the body covers the handle's ends.
    const double s = size / 20;
    glow(cr, cx + 5 * s, y, 12 * s, 3 * s, kShade.withAlpha(0.45));
    ellipse(cr, cx, y - 1 * s, 11 * s, 3 * s);
    fill(cr, glaze.darker(0.1));
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + 8 * s, y - 9 * s, 3.5 * s, -M_PI / 2, M_PI / 2);
    stroke(cr, 1.8 * s, glaze.darker(0.15));
    polygon(cr, {cx - 8 * s, y - 14 * s, cx + 8 * s, y - 14 * s, cx + 6 * s, y - 2 * s, cx - 6 * s, y - 2 * s});
    fill(cr, linearGradient(cx - 8 * s, 0, cx + 8 * s, 0, {{0, glaze.lighter(0.3)}, {0.4, glaze}, {1, glaze.darker(0.35)}}));
    // The dark brown ellipse is the drink, seen inside the rim.
    ellipse(cr, cx, y - 14 * s, 8 * s, 2.2 * s);
    fill(cr, Rgba::hex(0x6a3a1a));
}

void teapot(cairo_t* cr, double cx, double y, double size, const Rgba& glaze)
{
    // s = size/40. Spout and handle come first, and the round body covers their roots.
    const double s = size / 40;
    glow(cr, cx + 8 * s, y, 26 * s, 5 * s, kShade.withAlpha(0.45));
    cairo_move_to(cr, cx + 14 * s, y - 12 * s);
    cairo_curve_to(cr, cx + 24 * s, y - 14 * s, cx + 26 * s, y - 22 * s, cx + 30 * s, y - 26 * s);
    stroke(cr, 4 * s, glaze.darker(0.2));
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx - 17 * s, y - 15 * s, 7 * s, M_PI / 2, 3 * M_PI / 2);
    stroke(cr, 3 * s, glaze.darker(0.25));
    ellipse(cr, cx, y - 13 * s, 17 * s, 13 * s);
    fill(cr, radialGradient(cx - 6 * s, y - 18 * s, 22 * s, {{0, glaze.lighter(0.4)}, {0.5, glaze}, {1, glaze.darker(0.45)}}));
    ellipse(cr, cx, y - 25 * s, 7 * s, 2.5 * s);
    fill(cr, glaze.darker(0.2));
    ellipse(cr, cx, y - 28 * s, 2.5 * s, 2 * s);
    fill(cr, glaze.lighter(0.2));
    ellipse(cr, cx - 7 * s, y - 18 * s, 3 * s, 4 * s);
    fill(cr, Rgba{1, 1, 1, 0.4});
}

void plate(cairo_t* cr, double cx, double cy, double r, const Rgba& glaze)
{
    softShadow(cr, [&](cairo_t* c) { ellipse(c, cx, cy, r, r); }, r * 0.06 + 0.5, r * 0.1 + 1, r * 0.12 + 1, kShade.withAlpha(0.45));
    ellipse(cr, cx, cy, r, r);
    fill(cr, radialGradient(cx - r * 0.3, cy - r * 0.3, r * 1.4, {{0, Rgba::hex(0xfffdf6)}, {1, Rgba::hex(0xd0c8b8)}}));
    ellipse(cr, cx, cy, r * 0.82, r * 0.82);
    // A rim band in the glaze colour at 0.82·r and a fainter ring at 0.55·r on a white plate.
    stroke(cr, std::max(0.8, r * 0.07), glaze);
    ellipse(cr, cx, cy, r * 0.55, r * 0.55);
    stroke(cr, std::max(0.5, r * 0.02), glaze.withAlpha(0.6));
}

void copperPan(cairo_t* cr, double cx, double cy, double r, double handleAngle)
{
    const Rgba copper = Rgba::hex(0xb8643a);
    // The handle runs out from 0.9·r to 2.1·r at handleAngle radians (0 to the right, π/2 down).
    // It is drawn first, so the pan covers its root.
    cairo_move_to(cr, cx + std::cos(handleAngle) * r * 0.9, cy + std::sin(handleAngle) * r * 0.9);
    cairo_line_to(cr, cx + std::cos(handleAngle) * r * 2.1, cy + std::sin(handleAngle) * r * 2.1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, r * 0.22, Rgba::hex(0x3a2a20));
    softShadow(cr, [&](cairo_t* c) { ellipse(c, cx, cy, r, r); }, r * 0.1, r * 0.14, r * 0.18, kShade.withAlpha(0.5));
    ellipse(cr, cx, cy, r, r);
    fill(cr, radialGradient(cx - r * 0.35, cy - r * 0.35, r * 1.5, {{0, Rgba::hex(0xffc08a)}, {0.35, copper}, {1, copper.darker(0.55)}}));
    ellipse(cr, cx, cy, r * 0.78, r * 0.78);
    stroke(cr, std::max(1.0, r * 0.05), copper.darker(0.35).withAlpha(0.6));
    glow(cr, cx - r * 0.35, cy - r * 0.35, r * 0.35, r * 0.2, Rgba{1, 1, 0.9, 0.5});
}

void basket(cairo_t* cr, double cx, double y, double w, double h)
{
    const Rgba wicker = Rgba::hex(0xb08a50);
    glow(cr, cx + w * 0.2, y, w * 0.65, h * 0.15 + 3, kShade.withAlpha(0.5));
    const auto shape = [&](cairo_t* c) { polygon(c, {cx - w / 2, y - h, cx + w / 2, y - h, cx + w * 0.42, y, cx - w * 0.42, y}); };
    shape(cr);
    fill(cr, linearGradient(cx - w / 2, 0, cx + w / 2, 0, {{0, wicker.lighter(0.15)}, {1, wicker.darker(0.35)}}));
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    // Weave bumps one step apart, alternate rows offset by a step and every other bump skipped,
    // giving a chequered weave clipped to the basket.
    const double step = std::max(3.0, h / 6);
    for (double r = y - h; r < y; r += step) {
        for (double x = cx - w / 2 + (int((r - y) / step) % 2) * step; x < cx + w / 2; x += step * 2) {
            ellipse(cr, x + step / 2, r + step / 2, step * 0.55, step * 0.4);
            fill(cr, wicker.lighter(0.15).withAlpha(0.6));
        }
    }
    cairo_restore(cr);
    ellipse(cr, cx, y - h, w / 2, h * 0.1 + 1.5);
    stroke(cr, std::max(2.0, h * 0.08), wicker.darker(0.2));
}

void gear(cairo_t* cr, double cx, double cy, double r, int teeth, const Rgba& metal)
{
    // gearTeeth outlines the wheel. Four spoke windows are cut between 0.28·r and 0.66·r, each a
    // quarter turn less 0.25 rad at either end. The even-odd rule makes the windows holes in the
    // web.
    const auto shape = [&](cairo_t* c) {
        gearTeeth(c, cx, cy, r, r * 0.84, teeth);
        // Spokes: four windows cut out of the web.
        for (int k = 0; k < 4; ++k) {
            const double a0 = k * M_PI / 2 + 0.25, a1 = (k + 1) * M_PI / 2 - 0.25;
            cairo_new_sub_path(c);
            cairo_arc(c, cx, cy, r * 0.66, a0, a1);
            cairo_arc_negative(c, cx, cy, r * 0.28, a1 - 0.1, a0 + 0.1);
            cairo_close_path(c);
        }
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
    };
    const Rect box{cx - r, cy - r, 2 * r, 2 * r};
    softShadow(cr, shape, r * 0.08 + 0.5, r * 0.12 + 1, r * 0.12 + 1, kShade.withAlpha(0.5));
    // The save/restore around the fill puts back the fill rule the shape set, so later fills use
    // the rule they had before.
    cairo_save(cr);
    shape(cr);
    // As with clockFace, a metal with alpha 0 asks for brass.
    fill(cr, metal.a > 0 ? litGradient(box, metal, 0.35) : brassGradient(box));
    cairo_restore(cr);
    ellipse(cr, cx, cy, r * 0.12, r * 0.12);
    fill(cr, kIron);
}

void bell(cairo_t* cr, double cx, double top, double w, double h)
{
    const auto shape = [&](cairo_t* c) {
        cairo_move_to(c, cx - w * 0.18, top + h * 0.08);
        cairo_curve_to(c, cx - w * 0.3, top, cx - w * 0.34, top + h * 0.2, cx - w * 0.34, top + h * 0.45);
        cairo_curve_to(c, cx - w * 0.34, top + h * 0.7, cx - w * 0.5, top + h * 0.85, cx - w * 0.5, top + h);
        cairo_line_to(c, cx + w * 0.5, top + h);
        cairo_curve_to(c, cx + w * 0.5, top + h * 0.85, cx + w * 0.34, top + h * 0.7, cx + w * 0.34, top + h * 0.45);
        cairo_curve_to(c, cx + w * 0.34, top + h * 0.2, cx + w * 0.3, top, cx + w * 0.18, top + h * 0.08);
        cairo_close_path(c);
    };
    softShadow(cr, shape, w * 0.06, h * 0.05, w * 0.08, kShade.withAlpha(0.5));
    const Rgba bronze = Rgba::hex(0x9a7a40);
    shape(cr);
    fill(cr, linearGradient(cx - w / 2, 0, cx + w / 2, 0, {{0, bronze.darker(0.3)}, {0.22, Rgba::hex(0xf0d8a0)}, {0.45, bronze}, {1, bronze.darker(0.6)}}));
    ellipse(cr, cx, top + h, w * 0.5, h * 0.07);
    fill(cr, Rgba::hex(0x2a2014));
    // Two raised bands on the bell, at half and 80% of its height, the lower one wider to follow
    // the flare.
    for (const double t : {0.5, 0.8}) {
        const double half = t < 0.6 ? w * 0.34 : w * 0.44;
        cairo_move_to(cr, cx - half, top + h * t);
        cairo_curve_to(cr, cx - half * 0.5, top + h * t + h * 0.03, cx + half * 0.5, top + h * t + h * 0.03, cx + half, top + h * t);
        stroke(cr, std::max(1.0, h * 0.02), bronze.darker(0.45).withAlpha(0.6));
    }
    // Verdigris in the hollows.
    glow(cr, cx + w * 0.25, top + h * 0.6, w * 0.12, h * 0.25, Rgba::hex(0x5a9a80, 0.35));
    // The clapper hangs just below the lip.
    ellipse(cr, cx, top + h * 1.05, w * 0.07, w * 0.07);
    fill(cr, bronze.darker(0.3));
}

void keyRing(cairo_t* cr, double cx, double cy, double size)
{
    // s = size/30. Three keys hang at 1.2, 1.55 and 1.9 rad round the ring, all below its centre
    // since y grows downward. Each is turned by a − π/2, so its shank points away from the ring.
    const double s = size / 30;
    ellipse(cr, cx, cy, 6 * s, 6 * s);
    stroke(cr, 1.5 * s, kIron.lighter(0.3));
    for (int i = 0; i < 3; ++i) {
        const double a = 1.2 + i * 0.35;
        const double kx = cx + std::cos(a) * 6 * s, ky = cy + std::sin(a) * 6 * s;
        cairo_save(cr);
        cairo_translate(cr, kx, ky);
        cairo_rotate(cr, a - M_PI / 2);
        ellipse(cr, 0, 3 * s, 2.5 * s, 2.5 * s);
        stroke(cr, 1.4 * s, palette::brass);
        cairo_move_to(cr, 0, 5.5 * s);
        cairo_line_to(cr, 0, 16 * s);
        cairo_line_to(cr, 3 * s, 16 * s);
        cairo_move_to(cr, 0, 13 * s);
        cairo_line_to(cr, 2.5 * s, 13 * s);
        stroke(cr, 1.4 * s, palette::brass);
        cairo_restore(cr);
    }
}

void inkwell(cairo_t* cr, double cx, double y, double size)
{
    const double s = size / 24;
    glow(cr, cx + 6 * s, y, 14 * s, 3 * s, kShade.withAlpha(0.45));
    polygon(cr, {cx - 8 * s, y, cx + 8 * s, y, cx + 6 * s, y - 10 * s, cx - 6 * s, y - 10 * s});
    fill(cr, linearGradient(cx - 8 * s, 0, cx + 8 * s, 0, {{0, Rgba::hex(0x5a6a7a)}, {0.3, Rgba::hex(0x1a2028)}, {1, Rgba::hex(0x0a0c10)}}));
    cairo_rectangle(cr, cx - 3.5 * s, y - 13 * s, 7 * s, 3 * s);
    fill(cr, brassGradient({cx - 3.5 * s, y - 13 * s, 7 * s, 3 * s}));
    // The quill standing in it.
    cairo_move_to(cr, cx, y - 12 * s);
    cairo_curve_to(cr, cx + 4 * s, y - 24 * s, cx + 8 * s, y - 34 * s, cx + 14 * s, y - 44 * s);
    cairo_curve_to(cr, cx + 10 * s, y - 32 * s, cx + 8 * s, y - 24 * s, cx + 1.5 * s, y - 13 * s);
    cairo_close_path(cr);
    fill(cr, linearGradient(cx, y - 44 * s, cx + 14 * s, y - 12 * s, {{0, Rgba::hex(0xfffcf0)}, {1, Rgba::hex(0xc8c0b0)}}));
    cairo_move_to(cr, cx + 0.5 * s, y - 12 * s);
    cairo_curve_to(cr, cx + 4 * s, y - 24 * s, cx + 8 * s, y - 34 * s, cx + 14 * s, y - 44 * s);
    stroke(cr, 0.8 * s, Rgba::hex(0x8a8070));
}

void globe(cairo_t* cr, double cx, double y, double r)
{
    glow(cr, cx + r * 0.5, y, r * 1.2, r * 0.25, kShade.withAlpha(0.5));
    polygon(cr, {cx - r * 0.5, y, cx + r * 0.5, y, cx + r * 0.15, y - r * 0.4, cx - r * 0.15, y - r * 0.4});
    fill(cr, litGradient({cx - r * 0.5, y - r * 0.4, r, r * 0.4}, palette::woodDark, 0.3));
    // The stand sits on y and the sphere's centre is 1.45·r above it. The brass meridian is a half
    // arc on the sphere's left, from 0.55π to 1.45π.
    const double gy = y - r * 1.45;
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, gy, r * 1.12, M_PI * 0.55, M_PI * 1.45);
    stroke(cr, std::max(1.5, r * 0.07), palette::brass);
    ellipse(cr, cx, gy, r, r);
    fill(cr, radialGradient(cx - r * 0.35, gy - r * 0.35, r * 1.5, {{0, Rgba::hex(0xd8e8d8)}, {0.5, Rgba::hex(0x9ab8b0)}, {1, Rgba::hex(0x3a5a5a)}}));
    cairo_save(cr);
    ellipse(cr, cx, gy, r, r);
    cairo_clip(cr);
    const SoftNoise land(0x610b);
    // The land is a 24 by 24 mask from fractal noise, land wherever the value exceeds 0.1. It is
    // stretched over the disc under its clip. The noise seed is fixed, so every globe shows the
    // same coastlines.
    const Surface map = fieldImage(24, 24, [&](int x, int yy) {
        const double v = land.fractal(x / 7.0, yy / 7.0, 3);
        return v > 0.1 ? Rgba::hex(0xc8a868, 0.85) : Rgba{0, 0, 0, 0};
    });
    paintStretched(cr, map.get(), {cx - r, gy - r, 2 * r, 2 * r});
    ellipse(cr, cx, gy, r, r);
    fill(cr, radialGradient(cx - r * 0.4, gy - r * 0.4, r * 1.6, {{0, Rgba{1, 1, 1, 0.25}}, {0.6, Rgba{0, 0, 0, 0}}, {1, Rgba{0, 0, 0, 0.45}}}));
    cairo_restore(cr);
}

void telescope(cairo_t* cr, double x, double floorY, double h, double angle)
{
    // s = h/200, and the head stands 0.62·h above the floor. The middle leg, with spread 4, is
    // shorter and darker and reads as the one behind.
    const double s = h / 200;
    const double headY = floorY - h * 0.62;
    floorShadow(cr, x, floorY, 50 * s, 0.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const double spread : {-38.0, 30.0, 4.0}) {
        cairo_move_to(cr, x, headY);
        cairo_line_to(cr, x + spread * s, floorY - (spread == 4.0 ? 8 : 0) * s);
        stroke(cr, 5 * s, spread == 4.0 ? palette::woodDark.darker(0.3) : palette::woodDark);
    }
    cairo_save(cr);
    cairo_translate(cr, x, headY - 6 * s);
    cairo_rotate(cr, angle);
    // Three tube sections along local +x, 54·s long, each overlapping the next by 4·s, with radii
    // 9, 11 and 13 widening towards the lens at 84·s. angle turns the whole tube about its mount.
    const std::vector<std::pair<double, double>> sections = {{-70, 9}, {-20, 11}, {30, 13}};
    for (size_t i = 0; i < sections.size(); ++i) {
        const auto [start, r] = sections[i];
        const Rect tube{start * s, -r * s, 54 * s, 2 * r * s};
        softShadow(cr, [&](cairo_t* c) { cairo_rectangle(c, tube.x, tube.y, tube.w, tube.h); }, 2 * s, 5 * s, 5 * s, kShade.withAlpha(0.35));
        cairo_rectangle(cr, tube.x, tube.y, tube.w, tube.h);
        fill(cr, linearGradient(0, tube.y, 0, tube.bottom(), {{0, Rgba::hex(0xf6e2a8)}, {0.3, palette::brassLight}, {0.7, palette::brass}, {1, palette::brassDark}}));
        cairo_rectangle(cr, tube.right() - 4 * s, tube.y - 1 * s, 4 * s, tube.h + 2 * s);
        fill(cr, palette::brassDark);
    }
    ellipse(cr, 84 * s, 0, 3 * s, 13 * s);
    fill(cr, Rgba::hex(0x2a3a4a));
    cairo_restore(cr);
}

void carboy(cairo_t* cr, double cx, double y, double r, const Rgba& liquid)
{
    // A faint halo in the liquid's colour around the whole vessel. Then the brass base, the neck,
    // the sphere 1.2·r above y, and the stopper.
    glow(cr, cx, y - r, r * 2.2, r * 2, liquid.withAlpha(0.2));
    cairo_rectangle(cr, cx - r * 0.5, y - r * 0.25, r, r * 0.25);
    fill(cr, brassGradient({cx - r * 0.5, y - r * 0.25, r, r * 0.25}));
    const double gy = y - r * 1.2;
    cairo_rectangle(cr, cx - r * 0.18, gy - r * 1.5, r * 0.36, r * 0.6);
    fill(cr, liquid.withAlpha(0.5));
    ellipse(cr, cx, gy, r, r);
    fill(cr, radialGradient(cx - r * 0.3, gy - r * 0.3, r * 1.3, {{0, liquid.lighter(0.5)}, {0.5, liquid}, {1, liquid.darker(0.5)}}));
    ellipse(cr, cx - r * 0.4, gy - r * 0.35, r * 0.2, r * 0.3);
    fill(cr, Rgba{1, 1, 1, 0.55});
    ellipse(cr, cx, gy - r * 1.55, r * 0.24, r * 0.24);
    fill(cr, radialGradient(cx - r * 0.08, gy - r * 1.6, r * 0.3, {{0, Rgba{1, 1, 1, 0.7}}, {1, liquid.withAlpha(0.6)}}));
}

void balanceScale(cairo_t* cr, double cx, double y, double size)
{
    const double s = size / 60;
    glow(cr, cx + 8 * s, y, 30 * s, 4 * s, kShade.withAlpha(0.45));
    const Rect base{cx - 14 * s, y - 6 * s, 28 * s, 6 * s};
    brassPiece(cr, [&](cairo_t* c) { roundedRect(c, base, 2 * s); }, base);
    cairo_rectangle(cr, cx - 2 * s, y - 46 * s, 4 * s, 42 * s);
    fill(cr, brassGradient({cx - 2 * s, y - 46 * s, 4 * s, 42 * s}));
    cairo_move_to(cr, cx - 28 * s, y - 44 * s);
    cairo_line_to(cr, cx + 28 * s, y - 46 * s);
    stroke(cr, 3 * s, palette::brass);
    // The left pan hangs 26·s below the beam and the right one 22·s, and the beam rises 2·s to the
    // right, so the scale reads as tipped to the left.
    for (const auto& [px, drop] : {std::pair{-28.0, 26.0}, {28.0, 22.0}}) {
        const double panY = y - 44 * s + drop * s;
        cairo_move_to(cr, cx + (px - 8) * s, panY);
        cairo_line_to(cr, cx + px * s, y - 45 * s);
        cairo_line_to(cr, cx + (px + 8) * s, panY);
        stroke(cr, 0.8 * s, palette::brassDark);
        cairo_move_to(cr, cx + (px - 11) * s, panY);
        cairo_curve_to(cr, cx + (px - 8) * s, panY + 6 * s, cx + (px + 8) * s, panY + 6 * s, cx + (px + 11) * s, panY);
        cairo_close_path(cr);
        fill(cr, brassGradient({cx + (px - 11) * s, panY, 22 * s, 6 * s}));
    }
    ellipse(cr, cx, y - 46 * s, 3 * s, 3 * s);
    fill(cr, palette::brassLight);
}

void mortar(cairo_t* cr, double cx, double y, double size)
{
    const double s = size / 40;
    const Rgba marble = Rgba::hex(0xd8d2c4);
    glow(cr, cx + 6 * s, y, 22 * s, 4 * s, kShade.withAlpha(0.45));
    // The pestle is drawn first, leaning out of the bowl, so the bowl covers its lower end.
    cairo_move_to(cr, cx + 2 * s, y - 18 * s);
    cairo_line_to(cr, cx + 16 * s, y - 40 * s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, 6 * s, marble.darker(0.1));
    cairo_move_to(cr, cx - 16 * s, y - 20 * s);
    cairo_curve_to(cr, cx - 16 * s, y - 2 * s, cx + 16 * s, y - 2 * s, cx + 16 * s, y - 20 * s);
    cairo_close_path(cr);
    fill(cr, linearGradient(cx - 16 * s, 0, cx + 16 * s, 0, {{0, marble.lighter(0.3)}, {0.4, marble}, {1, marble.darker(0.4)}}));
    ellipse(cr, cx, y - 20 * s, 16 * s, 4 * s);
    fill(cr, marble.darker(0.35));
    cairo_rectangle(cr, cx - 9 * s, y - 4 * s, 18 * s, 4 * s);
    fill(cr, marble.darker(0.2));
}

void fishOnIce(cairo_t* cr, const Rect& tray, uint64_t seed)
{
    // The tray's top is a trapezoid 10 narrower on each side at its far edge. A 12-pixel wooden
    // rim is painted below it last.
    const std::vector<double> top = {tray.x + 10, tray.y, tray.right() - 10, tray.y, tray.right(), tray.bottom(), tray.x, tray.bottom()};
    polygon(cr, top);
    fill(cr, linearGradient(0, tray.y, 0, tray.bottom(), {{0, Rgba::hex(0xd8e8ec)}, {1, Rgba::hex(0xf4fafa)}}));
    Random random(seed);
    // Forty ice glints share one generator with the fish that follow, so the ice's draws decide
    // the fish's places too.
    for (int i = 0; i < 40; ++i) {
        const double x = random.range(tray.x + 8, tray.right() - 8), y = random.range(tray.y + 2, tray.bottom() - 2);
        glow(cr, x, y, 4, 2.5, Rgba{1, 1, 1, 0.8});
    }
    const Rgba backs[] = {Rgba::hex(0x4a6a7a), Rgba::hex(0x6a7a5a), Rgba::hex(0x8a5a4a), Rgba::hex(0x3a5a6a)};
    // Two rows of four fish, 30% and 70% down the tray, starting 50 in and spaced (w − 90)/3
    // apart. The second row is shifted 18 right. Odd-numbered fish are turned π, so neighbours
    // face opposite ways.
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 4; ++i) {
            const double x = tray.x + 50 + i * (tray.w - 90) / 3 + random.range(-8, 8) + row * 18;
            fish(cr, x, tray.y + tray.h * (0.3 + row * 0.4), random.range(64, 80), (i % 2 ? M_PI : 0) + random.range(-0.25, 0.25), backs[random.below(4)]);
        }
    }
    cairo_rectangle(cr, tray.x, tray.bottom(), tray.w, 12);
    fill(cr, linearGradient(0, tray.bottom(), 0, tray.bottom() + 12, {{0, Rgba::hex(0xa88458)}, {1, Rgba::hex(0xa88458).darker(0.4)}}));
}

void glassFloat(cairo_t* cr, double cx, double cy, double r, const Rgba& glass)
{
    // The float hangs on a 40-pixel line. Its netting is two families of diagonals 0.45·r apart,
    // clipped to the ball.
    line(cr, cx, cy - r - 40, cx, cy - r, 1.5, Rgba::hex(0x6a5a40));
    ellipse(cr, cx, cy, r, r);
    fill(cr, radialGradient(cx - r * 0.35, cy - r * 0.35, r * 1.4, {{0, glass.lighter(0.5)}, {0.5, glass}, {1, glass.darker(0.45)}}));
    ellipse(cr, cx - r * 0.35, cy - r * 0.4, r * 0.25, r * 0.16);
    fill(cr, Rgba{1, 1, 1, 0.7});
    cairo_save(cr);
    ellipse(cr, cx, cy, r, r);
    cairo_clip(cr);
    for (double d = -2 * r; d < 2 * r; d += r * 0.45) {
        line(cr, cx + d, cy - r, cx + d + r, cy + r, 1, Rgba::hex(0x6a5a40));
        line(cr, cx + d, cy - r, cx + d - r, cy + r, 1, Rgba::hex(0x6a5a40));
    }
    cairo_restore(cr);
}

void caseClock(cairo_t* cr, const Rect& box, double hour, double minute, const Rgba& wood, uint64_t seed)
{
    // The case has an arched top of radius w/2. The face is centred where the arch's circle is,
    // with radius 0.4·w and a transparent rim so clockFace gives it brass.
    const auto shape = [&](cairo_t* c) {
        cairo_move_to(c, box.x, box.bottom());
        cairo_line_to(c, box.x, box.y + box.w / 2);
        cairo_arc(c, box.centreX(), box.y + box.w / 2, box.w / 2, M_PI, 2 * M_PI);
        cairo_line_to(c, box.right(), box.bottom());
        cairo_close_path(c);
    };
    softShadow(cr, shape, 5, 6, 7, Rgba{0, 0, 0, 0.5});
    woodPlank(cr, shape, box, seed, wood);
    bevel(cr, shape, box, 2, 0.35);
    clockFace(cr, box.centreX(), box.y + box.w / 2, box.w * 0.4, hour, minute, {0, 0, 0, 0});
    // Only a case more than 1.5 times as tall as it is wide gets a pendulum door. The door runs
    // from 4 below the arch's square down to 8 above the case's bottom.
    if (box.h > box.w * 1.5) {
        // Its pendulum behind a glass door.
        const Rect door{box.x + box.w * 0.2, box.y + box.w + 4, box.w * 0.6, box.h - box.w - 12};
        cairo_rectangle(cr, door.x, door.y, door.w, door.h);
        fill(cr, Rgba::hex(0x1e1410));
        line(cr, door.centreX(), door.y, door.centreX() + 4, door.bottom() - door.w * 0.4, 1.5, palette::brass);
        ellipse(cr, door.centreX() + 4, door.bottom() - door.w * 0.4, door.w * 0.28, door.w * 0.28);
        fill(cr, brassGradient({door.x, door.bottom() - door.w * 0.7, door.w, door.w * 0.6}));
        cairo_rectangle(cr, door.x, door.y, door.w, door.h);
        fill(cr, linearGradient(door.x, door.y, door.right(), door.bottom(), {{0, Rgba{1, 1, 1, 0.2}}, {0.5, Rgba{1, 1, 1, 0}}}));
    }
}

void herbBundle(cairo_t* cr, double x, double top, double length, const Rgba& leaf, uint64_t seed)
{
    // The bundle hangs from (x, top) on a 20-pixel string. Fourteen stems fan within ±0.35 rad of
    // straight down, with leaves from 30% along each stem, and a brick-red tie is painted last
    // over the stem tops.
    line(cr, x, top - 20, x, top, 1.2, Rgba::hex(0x6a5a40));
    Random random(seed);
    for (int i = 0; i < 14; ++i) {
        const double a = M_PI / 2 + random.range(-0.35, 0.35);
        const double len = length * random.range(0.7, 1.0);
        const double ex = x + std::cos(a) * len, ey = top + std::sin(a) * len;
        line(cr, x, top, ex, ey, 1, leaf.darker(0.4));
        for (double t = 0.3; t < 1; t += 0.18) {
            const double lx = x + (ex - x) * t, ly = top + (ey - top) * t;
            ellipse(cr, lx + random.range(-3, 3), ly, 3, 1.8);
            fill(cr, leaf.mixed(Rgba::hex(0x9a8a50), random.uniform() * 0.5));
        }
    }
    roundedRect(cr, {x - 5, top - 4, 10, 8}, 2);
    fill(cr, palette::brick);
}

void drape(cairo_t* cr, double x0, double x1, double y, double drop, const Rgba& cloth, uint64_t seed)
{
    const double width = x1 - x0;
    // flare widens the drape towards its hem. folds is at least 2, otherwise one fold per 16
    // pixels: width 160 and drop 100 give flare 28 and 10 folds.
    const double flare = width * 0.1 + drop * 0.12;
    const int folds = std::max(2, int(width / 16));
    const SoftNoise hem(seed);
    const double bottom = y + drop;
    const auto shape = [&](cairo_t* c) {
        cairo_move_to(c, x0, y);
        cairo_line_to(c, x1, y);
        cairo_curve_to(c, x1 + flare * 0.2, y + drop * 0.35, x1 + flare * 0.7, y + drop * 0.7, x1 + flare, bottom);
        // The hem dips where a fold hangs lowest.
        for (int i = 1; i <= folds * 6; ++i) {
            const double t = double(i) / (folds * 6);
            const double x = x1 + flare - (width + 2 * flare) * t;
            cairo_line_to(c, x, bottom + std::sin(t * folds * M_PI) * drop * 0.05 + hem.value(t * 5, 0.5) * drop * 0.03);
        }
        cairo_curve_to(c, x0 - flare * 0.7, y + drop * 0.7, x0 - flare * 0.2, y + drop * 0.35, x0, y);
        cairo_close_path(c);
    };
    softShadow(cr, shape, 3, 5, 6, kShade.withAlpha(0.45));
    shape(cr);
    fill(cr, linearGradient(0, y, 0, bottom, {{0, cloth.lighter(0.12)}, {1, cloth.darker(0.22)}}));

    // The folds: ridges lit on their left, hollows in shade, nearly flat where the cloth leaves the
    // edge and deepest at the hem.
    std::vector<Stop> ridges;
    // 2·folds + 1 stops alternate 22% white and 30% black across the flared width, so each fold
    // gets a lit ridge and a shaded hollow.
    for (int k = 0; k <= folds * 2; ++k)
        ridges.push_back({double(k) / (folds * 2), k % 2 ? Rgba{0, 0, 0, 0.3} : Rgba{1, 1, 1, 0.22}});
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    // The ridges are painted into a group and laid through a vertical mask running from 15% at the
    // top to full at the hem. That way the folds are faint where the cloth leaves the edge and
    // deepest at the hem.
    cairo_push_group(cr);
    cairo_rectangle(cr, x0 - flare, y, width + 2 * flare, drop * 1.1);
    fill(cr, linearGradient(x0 - flare, 0, x1 + flare, 0, ridges));
    cairo_pop_group_to_source(cr);
    cairo_mask(cr, linearGradient(0, y, 0, bottom, {{0, Rgba{0, 0, 0, 0.15}}, {1, Rgba{0, 0, 0, 1}}}).get());
    mottle(cr, {x0 - flare, y, width + 2 * flare, drop * 1.1}, seed + 2, 20, 0.07);
    // Where the cloth bends over the edge it catches the light.
    cairo_rectangle(cr, x0 - flare, y, width + 2 * flare, std::min(6.0, drop * 0.2));
    fill(cr, linearGradient(0, y, 0, y + std::min(6.0, drop * 0.2), {{0, Rgba{1, 1, 1, 0.3}}, {1, Rgba{1, 1, 1, 0}}}));
    cairo_restore(cr);
    // The outline is stroked after the clip is restored, so all of it shows. Round joins keep the
    // hem's many short segments from spiking.
    shape(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    stroke(cr, 1, cloth.darker(0.5).withAlpha(0.6));
}

} // namespace kel::art::props
