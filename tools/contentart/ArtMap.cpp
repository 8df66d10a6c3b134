// The town map, seen a little from above: the sea on the left and along the bottom, the headland
// with the dark lighthouse, the harbour quarter round its basin and the old town climbing the hill.
// It is painted once per hour of the missions with the same drawing; only the shadows' fall and the
// light laid over it change. Then the map's pieces: the marker, the location slots, the page arrows
// and the case card with its progress bar.
//
// Sections: land and sea | roads and grounds | buildings | landmarks | trees and small things |
//           the town laid out | hours | marker | slots | arrows | case card
#include "ArtPictures.h"

#include "ArtPalette.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

namespace kel::art {

namespace {

// The map's size in pixels. The sea, the light overlays and the shadow mask all cover exactly this
// area.
constexpr double kMapW = 1024, kMapH = 768;

// Lit windows and street lamps, gathered while the buildings are drawn, for the evening hours.
struct MapLights {
    // Every window pane drawn on the map, in drawing order, including the ship's ports.
    // eveningLights lights a random share of them.
    std::vector<Rect> windows;
    // Street-lamp and lantern pools. eveningLights always lights every one of them, and paints a
    // flame at each.
    std::vector<LightPool> lamps;
};

// ---- Land and sea ------------------------------------------------------------------------------

struct CoastPoint {
    double x, y;
    bool built; // the stretch from here to the next point is a quay: straight, not ragged
};

// The land's edge, clockwise from the top edge of the map: round the headland, into the cove,
// along the net loft's shore, the harbour quays and the customs pier, then the old town's beach.
const std::vector<CoastPoint> kCoast = {
    {176, -12, false}, {150, 22, false}, {112, 46, false}, {64, 70, false}, {30, 110, false}, {22, 160, false},
    {40, 206, false}, {76, 230, false}, {112, 252, false}, {82, 278, false}, {46, 302, false}, {36, 346, false},
    {50, 396, false}, {68, 440, false}, {106, 474, false}, {164, 494, true}, {250, 505, true}, {584, 505, true},
    {584, 648, true}, {614, 648, true}, {614, 600, false}, {690, 596, false}, {790, 590, false}, {890, 582, false},
    {970, 576, false}, {1040, 570, false},
};

// Appends the coast from point first to point last, inclusive, to the current path; it starts with
// a move_to only at first. Because it reads kCoast[i + 1], last must be below kCoast.size(). If
// first equals last, nothing is added. Built stretches are straight lines; the others are broken
// into steps and pushed along their normal by noise.
void coastLine(cairo_t* cr, size_t first, size_t last)
{
    // The noise is sampled at map positions (divided by 40), not at step counts. So callers that
    // trace overlapping ranges (land, surf, rock band, beach) read the same positions along the
    // shared stretches.
    const SoftNoise ragged(0xc0a5);
    for (size_t i = first; i < last; ++i) {
        const CoastPoint& a = kCoast[i];
        const CoastPoint& b = kCoast[i + 1];
        if (i == first)
            cairo_move_to(cr, a.x, a.y);
        if (a.built) {
            cairo_line_to(cr, b.x, b.y);
            continue;
        }
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        // About one step every 5 pixels, and never fewer than 2. For example, the first stretch,
        // from (176, -12) to (150, 22), is 42.8 long and gets 8 steps.
        const int steps = std::max(2, int(length / 5));
        // The unit normal, turned a quarter from the stretch's direction. The noise pushes the
        // points along it.
        const double nx = -(b.y - a.y) / length, ny = (b.x - a.x) / length;
        for (int s = 1; s <= steps; ++s) {
            const double t = double(s) / steps;
            // sin(π t) is zero at both ends and largest mid-stretch. The last step is forced to 0,
            // so each stretch ends exactly on its next point and joins the following stretch
            // without a gap.
            const double fade = s == steps ? 0 : std::sin(M_PI * t);
            // Three octaves of noise, scaled to at most about 7 pixels at mid-stretch.
            const double n = ragged.fractal((a.x + (b.x - a.x) * t) / 40, (a.y + (b.y - a.y) * t) / 40, 3) * 7 * fade;
            cairo_line_to(cr, a.x + (b.x - a.x) * t + nx * n, a.y + (b.y - a.y) * t + ny * n);
        }
    }
}

void landPath(cairo_t* cr)
{
    // The coast ends at (1040, 570), off the right edge. The land is closed up through (1040, -12)
    // and back along y -12 to the start, so it covers everything to the right of and above the
    // coast, including the map's top-right.
    coastLine(cr, 0, kCoast.size() - 1);
    cairo_line_to(cr, 1040, -12);
    cairo_close_path(cr);
}

// Short strokes of light and shade on the water, and the odd white cap.
void waterStrokes(cairo_t* cr, const Rect& area, uint64_t seed, int count)
{
    // Each stroke takes its position, length, width and colour from the same sequence of draws, so
    // changing count shifts nothing before it.
    Random random(seed);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        const double x = random.range(area.x, area.right()), y = random.range(area.y, area.bottom());
        const double length = random.range(5, 16);
        cairo_move_to(cr, x, y);
        // A shallow arch that rises 1.2 pixels over the stroke's length.
        cairo_curve_to(cr, x + length * 0.3, y - 1.2, x + length * 0.7, y - 1.2, x + length, y);
        cairo_set_line_width(cr, random.range(0.8, 1.6));
        // About 55% of the strokes are pale glints and the rest dark troughs, each with its own
        // alpha.
        setColour(cr, random.uniform() < 0.55 ? Rgba{0.85, 0.95, 1, random.range(0.1, 0.3)} : Rgba::hex(0x06182c, random.range(0.12, 0.3)));
        cairo_stroke(cr);
    }
}

void sea(cairo_t* cr)
{
    cairo_rectangle(cr, 0, 0, kMapW, kMapH);
    // A diagonal gradient that ends at (300, 768), so the deep tone gathers toward the bottom left
    // of the open water.
    fill(cr, linearGradient(0, 0, 300, kMapH, {{0, Rgba::hex(0x2d6a93)}, {0.5, palette::sea}, {1, palette::seaDeep}}));
    mottle(cr, {0, 0, kMapW, kMapH}, 0x5ea7, 90, 0.08, palette::seaDeep);
    // Shallows: a turquoise halo round the land, fading into the deep.
    softShadow(cr, landPath, 0, 0, 46, Rgba::hex(0x5fb0bc, 0.75));
    softShadow(cr, landPath, 0, 0, 14, Rgba::hex(0x9ed6cf, 0.6));
    // Strokes are scattered over the whole map. Those that land on the land are painted over by
    // land() later.
    waterStrokes(cr, {0, 0, kMapW, kMapH}, 0x5ea8, 1400);
}

void surf(cairo_t* cr)
{
    // Foam where the waves break on the natural shore; the quays have none.
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Points 0 to 15 run round the headland and the cove to where the quays begin. Point 15 is the
    // first built point, so the foam stops where the stone edge starts.
    coastLine(cr, 0, 15);
    // A wide, faint band first, then a narrow, brighter line over the same path. This gives the
    // foam a soft edge.
    cairo_set_line_width(cr, 7);
    setColour(cr, Rgba{1, 1, 1, 0.22});
    cairo_stroke(cr);
    coastLine(cr, 0, 15);
    cairo_set_line_width(cr, 2.5);
    setColour(cr, Rgba{1, 1, 1, 0.55});
    cairo_stroke(cr);
    // Points 20 onward are the old town's beach. Points 15 to 20 are the quays, which quays()
    // edges instead.
    coastLine(cr, 20, kCoast.size() - 1);
    cairo_set_line_width(cr, 5);
    setColour(cr, Rgba{1, 1, 1, 0.35});
    cairo_stroke(cr);
    cairo_restore(cr);
}

// ---- Roads and grounds -------------------------------------------------------------------------

using Points = std::vector<std::pair<double, double>>;

// A smooth line through the points (a Catmull-Rom curve drawn as Béziers).
void smoothPath(cairo_t* cr, const Points& points)
{
    // A Catmull-Rom spline. Each segment's control points are a sixth of the chord between its
    // neighbours. The first and last points stand in for their own missing neighbours. points must
    // not be empty, and a single point gives only a move_to. Example: for (0,0), (6,0), (12,0),
    // the first segment's controls are (1,0) and (4,0).
    cairo_move_to(cr, points[0].first, points[0].second);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const auto& p0 = points[i == 0 ? 0 : i - 1];
        const auto& p1 = points[i];
        const auto& p2 = points[i + 1];
        const auto& p3 = points[std::min(i + 2, points.size() - 1)];
        cairo_curve_to(cr, p1.first + (p2.first - p0.first) / 6, p1.second + (p2.second - p0.second) / 6,
                       p2.first - (p3.first - p1.first) / 6, p2.second - (p3.second - p1.second) / 6, p2.first, p2.second);
    }
}

// Three strokes of the same curve: a darker verge 4 pixels wider, the surface, then a dashed
// texture at 70% of the width. The path is rebuilt before each stroke because cairo_stroke
// consumes it.
void road(cairo_t* cr, const Points& points, double width, const Rgba& surface)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    smoothPath(cr, points);
    cairo_set_line_width(cr, width + 4);
    setColour(cr, surface.darker(0.45).withAlpha(0.55));
    cairo_stroke(cr);
    smoothPath(cr, points);
    cairo_set_line_width(cr, width);
    setColour(cr, surface);
    cairo_stroke(cr);
    // Cobbles: a fine dashed texture along the road.
    smoothPath(cr, points);
    const double dash[] = {1.6, 2.4};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, width * 0.7);
    setColour(cr, surface.darker(0.25).withAlpha(0.35));
    cairo_stroke(cr);
    // Dashing stays in the cairo context, so it is cleared here. Otherwise every later stroke on
    // the map would be dashed. Cap and join are left set.
    cairo_set_dash(cr, nullptr, 0, 0);
}

// A worn track 6 pixels wide, with a fine dashed centre line. Dashing is reset for the same reason
// as in road().
void footpath(cairo_t* cr, const Points& points)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    smoothPath(cr, points);
    cairo_set_line_width(cr, 6);
    setColour(cr, Rgba::hex(0xc9b38a, 0.85));
    cairo_stroke(cr);
    smoothPath(cr, points);
    const double dash[] = {3, 4};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 1);
    setColour(cr, Rgba::hex(0x7a6442, 0.5));
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// Fields on the hill top behind the town: a patchwork of strips between hedges.
void fields(cairo_t* cr)
{
    // Five crop tones are used in turn through k. Successive fields differ even where rows change.
    const Rgba crops[] = {Rgba::hex(0xa8ac5a), Rgba::hex(0x8c9c4c), Rgba::hex(0xc4b466), Rgba::hex(0x7e9448), Rgba::hex(0xb0a058)};
    Random random(0xf1e1);
    int k = 0;
    // Rows of fields at y -10, 34 and 78. The first row starts above the map's top edge.
    for (double y = -10; y < 120; y += 44) {
        // The row's start shifts by int(y) % 3: C++ gives -1 for -10, so x starts at 540; 34 gives
        // 580; 78 gives 560. The next field's start and this field's width each come from their
        // own random draw.
        for (double x = 560 + (int(y) % 3) * 20; x < kMapW; x += random.range(70, 110)) {
            const double w = random.range(70, 110);
            // A skewed quad: its right side drops 4 and its bottom edge shifts 6 left, so the
            // strips follow the slope.
            const std::vector<double> quad = {x, y, x + w, y + 4, x + w - 6, y + 44, x - 6, y + 40};
            polygon(cr, quad);
            const Rgba crop = crops[k++ % 5];
            fill(cr, linearGradient(x, y, x + w, y + 44, {{0, crop.lighter(0.1)}, {1, crop.darker(0.08)}}));
            cairo_save(cr);
            polygon(cr, quad);
            cairo_clip(cr);
            // Furrows clipped to the field. k % 2 (k has already been incremented) alternates
            // their slant between rising 20 and falling 14 across the field.
            for (double r = y - 40; r < y + 90; r += 4) {
                cairo_move_to(cr, x - 10, r);
                cairo_line_to(cr, x + w + 10, r + (k % 2 ? -20 : 14));
            }
            cairo_set_line_width(cr, 1);
            setColour(cr, crop.darker(0.25).withAlpha(0.35));
            cairo_stroke(cr);
            cairo_restore(cr);
            // The hedge round each field is drawn last, over the furrows, in a dark green 3 pixels
            // wide.
            polygon(cr, quad);
            cairo_set_line_width(cr, 3);
            setColour(cr, Rgba::hex(0x3f5a2c, 0.7));
            cairo_stroke(cr);
        }
    }
}

// A stone retaining wall along the hill, its face in shadow below its lit top.
void terrace(cairo_t* cr, const Points& points)
{
    // The cap must be set before the strokes.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_save(cr);
    // Cairo fixes a path's coordinates when it is built. So building the path under a 3-pixel
    // downward shift and restoring before the stroke offsets only the shadow. The line width stays
    // unscaled.
    cairo_translate(cr, 0, 3);
    smoothPath(cr, points);
    cairo_restore(cr);
    // The dark face 5 pixels wide under the shifted path, then the lit top 2.2 pixels wide on the
    // true line.
    cairo_set_line_width(cr, 5);
    setColour(cr, Rgba::hex(0x4a4036, 0.55));
    cairo_stroke(cr);
    smoothPath(cr, points);
    cairo_set_line_width(cr, 2.2);
    setColour(cr, Rgba::hex(0xd2c4a6));
    cairo_stroke(cr);
}

void land(cairo_t* cr)
{
    // Fills the land, then clips to it until the restore at the end of the hill section. The
    // mottles, fields, headland, paving and terraces all stay inland.
    landPath(cr);
    fill(cr, linearGradient(100, 600, 900, 60, {{0, Rgba::hex(0x7c8a4c)}, {0.5, Rgba::hex(0x8f9a55)}, {1, Rgba::hex(0xa9ad66)}}));
    cairo_save(cr);
    landPath(cr);
    cairo_clip(cr);
    // Two layers of mottling: broad patches, then fine grain.
    mottle(cr, {0, 0, kMapW, kMapH}, 0x1a0d, 70, 0.14, Rgba::hex(0x2c3a18));
    mottle(cr, {0, 0, kMapW, kMapH}, 0x1a0e, 14, 0.07, Rgba::hex(0x2c3a18));
    fields(cr);

    // The headland's bare rock, broken into lit facets, and its heath.
    const auto headland = [](cairo_t* c) {
        cairo_move_to(c, 0, 0);
        cairo_line_to(c, 200, 0);
        cairo_curve_to(c, 260, 60, 270, 160, 230, 250);
        cairo_curve_to(c, 200, 300, 120, 300, 0, 290);
        cairo_close_path(c);
    };
    // Inside the land clip, a second clip to the headland's shape. The rock band along the shore
    // stays off the fields.
    cairo_save(cr);
    headland(cr);
    cairo_clip(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Points 0 to 14 trace the headland and the cove. The 40-pixel band is clipped to land and
    // headland, so about half of it shows as a rocky rim along the shore.
    coastLine(cr, 0, 14);
    cairo_set_line_width(cr, 40);
    setColour(cr, Rgba::hex(0x6a625a));
    cairo_stroke(cr);
    coastLine(cr, 0, 14);
    cairo_set_line_width(cr, 16);
    setColour(cr, Rgba::hex(0x4a443e));
    cairo_stroke(cr);
    Random random(0x40c4);
    for (int i = 0; i < 260; ++i) {
        const double t = random.uniform();
        // t spreads the facets along the first 13 stretches. For example, t = 0.5 gives 6.5:
        // stretch 6, halfway between (40, 206) and (76, 230), which is (58, 218) before the random
        // spread. seg + 1 is at most 13, so kCoast is always indexed in range.
        const size_t seg = size_t(t * 13);
        const double u = t * 13 - seg;
        const double spread = random.range(-18, 18);
        const double x = kCoast[seg].x + (kCoast[seg + 1].x - kCoast[seg].x) * u + spread;
        const double y = kCoast[seg].y + (kCoast[seg + 1].y - kCoast[seg].y) * u + random.range(-16, 16);
        const double r = random.range(5, 12);
        std::vector<double> corners;
        // A rough hexagon. The y radii are scaled by 0.6–0.9 against 0.7–1.1 for x, so each facet
        // looks foreshortened from above.
        for (int k = 0; k < 6; ++k) {
            const double a = k * M_PI / 3 + random.range(-0.3, 0.3);
            corners.push_back(x + std::cos(a) * r * random.range(0.7, 1.1));
            corners.push_back(y + std::sin(a) * r * random.range(0.6, 0.9));
        }
        polygon(cr, corners);
        // Each facet mixes between the two stone tones by its own random amount.
        fill(cr, litGradient({x - r, y - r, 2 * r, 2 * r}, Rgba::hex(0x9a9288).mixed(Rgba::hex(0x4a4440), random.uniform()), 0.35));
    }
    cairo_restore(cr);
    // Heather and gorse over the headland's heath.
    Random heather(0x4ea7);
    for (int i = 0; i < 70; ++i) {
        const double x = heather.range(40, 250), y = heather.range(20, 280);
        const double r = heather.range(8, 22);
        // Every third patch (i = 0, 3, 6 …) takes the second colour, the rest the first.
        glow(cr, x, y, r, r * 0.7, (i % 3 ? Rgba::hex(0x7a5468) : Rgba::hex(0x8a7a3a)).withAlpha(0.3));
    }
    // A warm blur round the headland's shape. It is still inside the land clip, so only its inland
    // side shows.
    softShadow(cr, headland, 0, 0, 30, Rgba::hex(0x8a7a4a, 0.25));

    // The harbour quarter's paving round the basin.
    const auto paving = [](cairo_t* c) {
        cairo_move_to(c, 60, 460);
        cairo_curve_to(c, 120, 410, 250, 395, 380, 410);
        cairo_curve_to(c, 480, 380, 600, 380, 640, 420);
        cairo_curve_to(c, 660, 470, 640, 520, 620, 660);
        cairo_line_to(c, 60, 660);
        cairo_close_path(c);
    };
    cairo_save(cr);
    paving(cr);
    // The paving clip is nested in the land clip. The fill, grain and flagstone rows stay inside
    // both.
    cairo_clip(cr);
    paving(cr);
    fill(cr, Rgba::hex(0xa89a82));
    mottle(cr, {40, 370, 620, 300}, 0x9a7e, 30, 0.12);
    // Flagstones in rows.
    cairo_set_line_width(cr, 0.7);
    // Rows every 7 pixels from 380 to 655, built into one path and stroked once, so their overlaps
    // do not build up.
    for (double y = 380; y < 660; y += 7) {
        cairo_move_to(cr, 40, y);
        cairo_line_to(cr, 660, y);
    }
    setColour(cr, Rgba::hex(0x5a4e40, 0.25));
    cairo_stroke(cr);
    cairo_restore(cr);
    // A soft brown edge round the paving, blending it into the grass.
    softShadow(cr, paving, 0, 0, 10, Rgba::hex(0x6a5a40, 0.2));

    // The hill: light on its upper slopes, terraces where the streets climb.
    cairo_rectangle(cr, 0, 0, kMapW, kMapH);
    // A light wash centred near the top right (900, 60) and reaching 700 pixels. It brightens the
    // hill's upper slopes.
    fill(cr, radialGradient(900, 60, 700, {{0, Rgba{1, 0.97, 0.85, 0.16}}, {1, Rgba{1, 1, 1, 0}}}));
    terrace(cr, {{560, 360}, {640, 352}, {720, 368}, {800, 330}, {900, 318}, {1030, 300}});
    terrace(cr, {{540, 240}, {620, 246}, {700, 232}, {760, 200}, {860, 206}, {960, 200}, {1030, 190}});
    terrace(cr, {{640, 470}, {720, 462}, {800, 440}, {900, 430}, {1030, 420}});
    // Ends the land clip set at the start.
    cairo_restore(cr);

    // The old town's beach: pale sand along the water's edge.
    cairo_save(cr);
    landPath(cr);
    cairo_clip(cr);
    // The beach band is stroked on the coast and clipped to land, so only the inland half of each
    // stroke shows: about 13 pixels of pale sand with a 5-pixel darker strip at the water's edge.
    coastLine(cr, 20, kCoast.size() - 1);
    cairo_set_line_width(cr, 26);
    setColour(cr, Rgba::hex(0xe2cf9c));
    cairo_stroke(cr);
    coastLine(cr, 20, kCoast.size() - 1);
    cairo_set_line_width(cr, 10);
    setColour(cr, Rgba::hex(0xc9b07c, 0.7));
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The stone edges of the quays and the timber jetty.
void quays(cairo_t* cr)
{
    // Square caps keep the quays' corners sharp where the built stretches meet.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    // Points 15 to 20 are exactly the built stretches of kCoast. A dark 6-pixel edge goes under a
    // lit 2.5-pixel top.
    coastLine(cr, 15, 20);
    cairo_set_line_width(cr, 6);
    setColour(cr, Rgba::hex(0x5f574e));
    cairo_stroke(cr);
    coastLine(cr, 15, 20);
    cairo_set_line_width(cr, 2.5);
    setColour(cr, Rgba::hex(0xcfc2a8));
    cairo_stroke(cr);

    // The jetty on the basin's west side: planks across, posts below.
    const Rect jetty{246, 505, 22, 112};
    softShadow(cr, [&](cairo_t* c) { cairo_rectangle(c, jetty.x, jetty.y, jetty.w, jetty.h); }, 3, 5, 3, Rgba{0, 0, 0, 0.5});
    // Planks every 4 pixels, each 3.3 tall, leaving a dark seam. fmod(y × 7.3, 5) × 0.03 lies in
    // [0, 0.15), so the shade varies from plank to plank.
    for (double y = jetty.y; y < jetty.bottom(); y += 4) {
        cairo_rectangle(cr, jetty.x, y, jetty.w, 3.3);
        fill(cr, litGradient({jetty.x, y, jetty.w, 4}, Rgba::hex(0x9a7c58).darker(std::fmod(y * 7.3, 5) * 0.03), 0.2));
    }
    // Posts every 26 pixels from 10 below the jetty's start, set 1.5 outside each long side.
    for (double y = jetty.y + 10; y < jetty.bottom(); y += 26) {
        for (const double x : {jetty.x - 1.5, jetty.right() + 1.5}) {
            ellipse(cr, x, y, 2.6, 2.6);
            fill(cr, Rgba::hex(0x3a2c20));
        }
    }
    // Bollards along the north quay.
    for (double x = 300; x < 580; x += 46) {
        ellipse(cr, x, 508, 2.6, 2.2);
        fill(cr, Rgba::hex(0x2a2a2e));
    }
}

// ---- Buildings ---------------------------------------------------------------------------------

enum class Roof { FrontGable, SideGable };

// One house, described by its front wall's position and size, its roof's rise and its depth.
struct Building {
    double x, base, w;   // the facade's left edge, its foot and width
    double wallH, roofH; // wall height and the roof's rise
    double depth;        // how far the house reaches back
    Rgba wall, roof;
    Roof style;
    // floors and bays set the window grid. building() divides the wall height less 3 by floors,
    // and the width by bays. Both must be above zero.
    int floors, bays;
    // Read only for front-gabled houses: a small pane in the gable.
    bool gableWindow = true;
};

// The receding direction: back and to the right, as seen a little from above and from the left.
constexpr double kBackX = 0.5, kBackY = -0.5;

// The house's key lines. x0 and x1 are the facade's sides, eave and apexY are heights, and (dx,
// dy) is the offset from the front to the back.
struct Corners {
    double x0, x1, eave, apexY, dx, dy;
};

Corners cornersOf(const Building& b)
{
    // The depth is turned into a screen offset by kBackX and kBackY. A depth of 40 gives dx 20 and
    // dy -20.
    return {b.x, b.x + b.w, b.base - b.wallH, b.base - b.wallH - b.roofH, b.depth * kBackX, b.depth * kBackY};
}

// The whole house as one outline, for its cast shadow.
void buildingSilhouette(cairo_t* cr, const Building& b)
{
    // The outline goes from the front foot, over the roof, to the back right corner and back. It
    // includes the back ridge end or ridge, so the cast shadow has the roof's height.
    const Corners k = cornersOf(b);
    if (b.style == Roof::FrontGable) {
        const double mid = (k.x0 + k.x1) / 2;
        polygon(cr, {k.x0, b.base, k.x0, k.eave, mid, k.apexY, mid + k.dx, k.apexY + k.dy, k.x1 + k.dx, k.eave + k.dy,
                     k.x1 + k.dx, b.base + k.dy, k.x1, b.base});
    } else {
        // A side gable's ridge runs along the house halfway back, so its ends are offset by half
        // the depth.
        polygon(cr, {k.x0, b.base, k.x0, k.eave, k.x0 + k.dx / 2, k.apexY + k.dy / 2, k.x1 + k.dx / 2, k.apexY + k.dy / 2,
                     k.x1 + k.dx, k.eave + k.dy, k.x1 + k.dx, b.base + k.dy, k.x1, b.base});
    }
}

// Courses of tiles or slates across a roof face, parallel to its eave.
void roofCourses(cairo_t* cr, const std::vector<double>& face, const Rgba& roof, double ax, double ay, double step)
{
    // Courses are ruled lines clipped to the face. Their span is the face's bounding-box diagonal
    // plus 10, so lines centred on the box cover the face in any direction. (ax, ay) must not be
    // zero, since it is normalised.
    cairo_save(cr);
    polygon(cr, face);
    cairo_clip(cr);
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (size_t i = 0; i < face.size(); i += 2) {
        minX = std::min(minX, face[i]);
        maxX = std::max(maxX, face[i]);
        minY = std::min(minY, face[i + 1]);
        maxY = std::max(maxY, face[i + 1]);
    }
    const double span = std::hypot(maxX - minX, maxY - minY) + 10;
    const double len = std::hypot(ax, ay);
    const double ux = ax / len, uy = ay / len;
    const double cx = (minX + maxX) / 2, cy = (minY + maxY) / 2;
    cairo_set_line_width(cr, 0.8);
    // Lines parallel to (ux, uy), stepped across the face along its normal. A 40 by 20 face gives
    // a span of about 54.7, and with a 3.2 step about 34 lines.
    for (double d = -span; d < span; d += step) {
        cairo_move_to(cr, cx + ux * -span - uy * d, cy + uy * -span + ux * d);
        cairo_line_to(cr, cx + ux * span - uy * d, cy + uy * span + ux * d);
    }
    setColour(cr, roof.darker(0.45).withAlpha(0.45));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void mapWindow(cairo_t* cr, const Rect& pane, MapLights& lights)
{
    // A pale frame 0.8 pixels beyond the pane, then dark glass. The pane is recorded so
    // eveningLights can light it later.
    cairo_rectangle(cr, pane.x - 0.8, pane.y - 0.8, pane.w + 1.6, pane.h + 1.6);
    fill(cr, Rgba::hex(0xeee6d2, 0.85));
    cairo_rectangle(cr, pane.x, pane.y, pane.w, pane.h);
    fill(cr, linearGradient(pane.x, pane.y, pane.right(), pane.bottom(), {{0, Rgba::hex(0x6d8494)}, {1, Rgba::hex(0x1e2a34)}}));
    lights.windows.push_back(pane);
}

void door(cairo_t* cr, double cx, double base, double w, double h, const Rgba& colour)
{
    // Straight sides rise to w/2 below the top. A half circle from π to 2π then closes the arch
    // over the top, because y points down. The door is h tall in all.
    cairo_move_to(cr, cx - w / 2, base);
    cairo_line_to(cr, cx - w / 2, base - h + w / 2);
    cairo_arc(cr, cx, base - h + w / 2, w / 2, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + w / 2, base);
    cairo_close_path(cr);
    fill(cr, litGradient({cx - w / 2, base - h, w, h}, colour, 0.25));
}

void chimney(cairo_t* cr, double x, double top, double h, const Rgba& wall)
{
    // A 6-pixel stack, lit on the left and shaded on the right, with a cap 8 wide that overhangs 1
    // on each side.
    cairo_rectangle(cr, x, top, 6, h);
    fill(cr, linearGradient(x, 0, x + 6, 0, {{0, wall.lighter(0.15)}, {1, wall.darker(0.35)}}));
    cairo_rectangle(cr, x - 1, top - 1.5, 8, 2.5);
    fill(cr, wall.darker(0.45));
}

void building(cairo_t* cr, const Building& b, MapLights& lights)
{
    // Parts are painted back to front: the side wall, the roof, the chimney, then the front wall.
    // Each later part covers the edges of the earlier ones.
    const Corners k = cornersOf(b);
    const double mid = (k.x0 + k.x1) / 2;
    const Rgba side = b.wall.darker(0.38);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (b.style == Roof::FrontGable) {
        polygon(cr, {k.x1, b.base, k.x1, k.eave, k.x1 + k.dx, k.eave + k.dy, k.x1 + k.dx, b.base + k.dy});
        fill(cr, side);
        // The right roof slope, carried 2 pixels past the wall and 1 below the eave for an
        // overhang, and back by (dx, dy). Its courses run along (dx, dy), the direction of that
        // slope's eave.
        const std::vector<double> slope = {mid, k.apexY, k.x1 + 2, k.eave + 1, k.x1 + 2 + k.dx, k.eave + 1 + k.dy, mid + k.dx, k.apexY + k.dy};
        polygon(cr, slope);
        fill(cr, linearGradient(mid, k.apexY, k.x1, k.eave, {{0, b.roof.lighter(0.05)}, {1, b.roof.darker(0.25)}}));
        roofCourses(cr, slope, b.roof, k.dx, k.dy, 3.2);
        // Set 70% of the way back along the ridge and shifted 30% of the way toward the eave side.
        chimney(cr, mid + k.dx * 0.7 + (k.x1 - mid) * 0.3, k.apexY + k.dy * 0.7 - 2, 9, b.wall.darker(0.1));
        // The gable end is drawn last of the front-gable parts, so it covers the near ends of the
        // slope and the side wall.
        polygon(cr, {k.x0, b.base, k.x0, k.eave, mid, k.apexY, k.x1, k.eave, k.x1, b.base});
        fill(cr, litGradient({k.x0, k.apexY, b.w, b.base - k.apexY}, b.wall, 0.16));
        // Barge boards along the gable.
        cairo_move_to(cr, k.x0 - 1.5, k.eave + 1.5);
        cairo_line_to(cr, mid, k.apexY - 1);
        cairo_line_to(cr, k.x1 + 1.5, k.eave + 1.5);
        cairo_set_line_width(cr, 2);
        setColour(cr, b.roof.darker(0.3));
        cairo_stroke(cr);
        if (b.gableWindow)
            mapWindow(cr, {mid - 2.5, k.apexY + (k.eave - k.apexY) * 0.45, 5, 5}, lights);
    } else {
        // The ridge's two ends, halfway back from the front.
        const double rx0 = k.x0 + k.dx / 2, rx1 = k.x1 + k.dx / 2, ry = k.apexY + k.dy / 2;
        // The side wall includes the gable triangle up to the ridge end.
        polygon(cr, {k.x1, b.base, k.x1, k.eave, rx1, ry, k.x1 + k.dx, k.eave + k.dy, k.x1 + k.dx, b.base + k.dy});
        fill(cr, side);
        const std::vector<double> face = {k.x0 - 2, k.eave + 1, k.x1 + 2, k.eave + 1, rx1, ry, rx0, ry};
        polygon(cr, face);
        fill(cr, linearGradient(0, ry, 0, k.eave, {{0, b.roof.lighter(0.12)}, {1, b.roof.darker(0.15)}}));
        roofCourses(cr, face, b.roof, 1, 0, 3.2);
        cairo_move_to(cr, rx0, ry);
        cairo_line_to(cr, rx1, ry);
        cairo_set_line_width(cr, 1.6);
        setColour(cr, b.roof.darker(0.35));
        cairo_stroke(cr);
        chimney(cr, rx0 + (rx1 - rx0) * 0.75, ry - 6, 9, b.wall.darker(0.1));
        cairo_rectangle(cr, k.x0, k.eave, b.w, b.wallH);
        fill(cr, litGradient({k.x0, k.eave, b.w, b.wallH}, b.wall, 0.16));
    }
    // Windows in a grid, the door in the ground floor.
    const double floorH = (b.wallH - 3) / b.floors;
    const double bayW = b.w / b.bays;
    const int doorBay = b.bays / 2;
    for (int f = 0; f < b.floors; ++f) {
        for (int bay = 0; bay < b.bays; ++bay) {
            const double cx = k.x0 + bayW * (bay + 0.5);
            if (f == 0 && bay == doorBay) {
                door(cr, cx, b.base, std::min(7.0, bayW * 0.6), std::min(11.0, floorH * 0.85), b.wall.darker(0.6).mixed(palette::woodDark, 0.5));
                continue;
            }
            // Each window's top is a quarter of a floor below that floor's top. For f = 0 with
            // floors of 18.5, that is 13.9 above the base. Windows are at most 7 tall.
            const double top = b.base - (f + 1) * floorH + floorH * 0.25;
            mapWindow(cr, {cx - 2.5, top, 5, std::min(7.0, floorH * 0.55)}, lights);
        }
    }
    // The building's own outline, thin and dark, as a painted map has.
    buildingSilhouette(cr, b);
    cairo_set_line_width(cr, 0.8);
    setColour(cr, Rgba::hex(0x2a1e16, 0.55));
    cairo_stroke(cr);
}

// ---- Landmarks ---------------------------------------------------------------------------------

constexpr double kLighthouseX = 90, kLighthouseBase = 200;

void lighthouseSilhouette(cairo_t* cr)
{
    // The tower and lantern as two subpaths. They are used only for the cast shadow, and the fill
    // joins them.
    polygon(cr, {kLighthouseX - 14, kLighthouseBase, kLighthouseX - 9, 96, kLighthouseX + 9, 96, kLighthouseX + 14, kLighthouseBase});
    roundedRect(cr, {kLighthouseX - 10, 66, 20, 32}, 6);
}

// The lighthouse on its rock. The lamp is dark: its glass only reflects the sky.
void lighthouse(cairo_t* cr)
{
    const double x = kLighthouseX, base = kLighthouseBase;
    // The keeper's store against its foot.
    polygon(cr, {x + 8, base, x + 8, base - 14, x + 28, base - 14, x + 28, base});
    fill(cr, litGradient({x + 8, base - 14, 20, 14}, Rgba::hex(0xe6dccb), 0.2));
    polygon(cr, {x + 6, base - 13, x + 18, base - 22, x + 30, base - 13});
    fill(cr, Rgba::hex(0x56606a));
    // The painted tower stops at 98, while the silhouette's stops at 96; the shadow outline also
    // covers the gallery.
    const auto tower = [&](cairo_t* c) { polygon(c, {x - 14, base, x - 9, 98, x + 9, 98, x + 14, base}); };
    softShadow(cr, tower, 2, 2, 3, Rgba{0, 0, 0, 0.35});
    tower(cr);
    fill(cr, linearGradient(x - 14, 0, x + 14, 0, {{0, Rgba::hex(0xfff8ea)}, {0.4, Rgba::hex(0xeee2d0)}, {1, Rgba::hex(0x8e8276)}}));
    cairo_save(cr);
    tower(cr);
    cairo_clip(cr);
    // The bands are wider than the tower. The clip trims them to its taper.
    for (const double y : {116.0, 146.0, 176.0}) {
        cairo_rectangle(cr, x - 20, y, 40, 13);
        fill(cr, linearGradient(x - 14, 0, x + 14, 0, {{0, palette::brick.lighter(0.3)}, {0.4, palette::brick}, {1, palette::brick.darker(0.5)}}));
    }
    cairo_restore(cr);
    for (const double y : {136.0, 164.0}) {
        roundedRect(cr, {x - 2, y, 4, 7}, 2);
        fill(cr, Rgba::hex(0x2a2630));
    }
    // Gallery, dark lantern glass and dome.
    roundedRect(cr, {x - 13, 94, 26, 5}, 1.5);
    fill(cr, litGradient({x - 13, 94, 26, 5}, Rgba::hex(0x3a3438), 0.35));
    cairo_set_line_width(cr, 0.8);
    // Railing posts every 3 pixels from x − 12 to x + 12: nine in all.
    for (double px = x - 12; px <= x + 12; px += 3) {
        cairo_move_to(cr, px, 94);
        cairo_line_to(cr, px, 88);
    }
    cairo_move_to(cr, x - 12.5, 88);
    cairo_line_to(cr, x + 12.5, 88);
    setColour(cr, Rgba::hex(0x2a2630));
    cairo_stroke(cr);
    cairo_rectangle(cr, x - 7, 76, 14, 17);
    fill(cr, linearGradient(x - 7, 76, x + 7, 93, {{0, Rgba::hex(0x7c8c9a)}, {0.45, Rgba::hex(0x2c3540)}, {1, Rgba::hex(0x161c24)}}));
    cairo_set_line_width(cr, 1);
    for (const double px : {x - 2.5, x + 2.5}) {
        cairo_move_to(cr, px, 76);
        cairo_line_to(cr, px, 93);
    }
    setColour(cr, Rgba::hex(0x1a1a20));
    cairo_stroke(cr);
    cairo_move_to(cr, x - 9, 77);
    cairo_curve_to(cr, x - 8, 69, x - 3, 65, x, 65);
    cairo_curve_to(cr, x + 3, 65, x + 8, 69, x + 9, 77);
    cairo_close_path(cr);
    fill(cr, linearGradient(x - 9, 0, x + 9, 0, {{0, Rgba::hex(0xb0584a)}, {0.5, palette::brick.darker(0.15)}, {1, Rgba::hex(0x3e1c20)}}));
    ellipse(cr, x, 63.5, 1.8, 1.8);
    fill(cr, palette::brassLight);
}

// The moored ship: the ship's galley is below its deck.
constexpr double kShipX = 430, kShipY = 548;

void shipHull(cairo_t* cr)
{
    // The hull in screen coordinates around the ship's anchor. The shadow, the fill and the clip
    // for the wale and ports all use it.
    cairo_move_to(cr, kShipX - 92, kShipY - 14);
    cairo_curve_to(cr, kShipX - 40, kShipY - 22, kShipX + 50, kShipY - 22, kShipX + 98, kShipY - 12);
    cairo_curve_to(cr, kShipX + 86, kShipY + 2, kShipX + 70, kShipY + 14, kShipX + 40, kShipY + 16);
    cairo_line_to(cr, kShipX - 76, kShipY + 16);
    cairo_curve_to(cr, kShipX - 88, kShipY + 12, kShipX - 94, kShipY, kShipX - 92, kShipY - 14);
    cairo_close_path(cr);
}

void shipDeck(cairo_t* cr)
{
    cairo_move_to(cr, kShipX - 86, kShipY - 15);
    cairo_curve_to(cr, kShipX - 40, kShipY - 30, kShipX + 50, kShipY - 30, kShipX + 92, kShipY - 13);
    cairo_curve_to(cr, kShipX + 50, kShipY - 8, kShipX - 40, kShipY - 8, kShipX - 86, kShipY - 15);
    cairo_close_path(cr);
}

void mast(cairo_t* cr, double x, double top, double yard)
{
    // Every mast stands on the same deck line, 18 above kShipY. Only its top changes.
    const double foot = kShipY - 18;
    cairo_move_to(cr, x, foot);
    cairo_line_to(cr, x + 2, top);
    cairo_set_line_width(cr, 2.4);
    setColour(cr, Rgba::hex(0x4a3424));
    cairo_stroke(cr);
    // Yards with their furled sails.
    for (const double y : {top + 10, top + 26}) {
        roundedRect(cr, {x - yard / 2 + 2, y - 2, yard, 4}, 2);
        fill(cr, linearGradient(0, y - 2, 0, y + 2, {{0, Rgba::hex(0xf2ead6)}, {1, Rgba::hex(0xa89c84)}}));
    }
    // The shrouds down to the rails.
    cairo_set_line_width(cr, 0.6);
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, x + 1.5, top + 4);
        cairo_line_to(cr, x + side * 14, foot + 4);
    }
    setColour(cr, Rgba::hex(0x2a2018, 0.7));
    cairo_stroke(cr);
}

void ship(cairo_t* cr, MapLights& lights)
{
    // Its reflection and the quiet ripples round it.
    glow(cr, kShipX, kShipY + 22, 110, 16, Rgba::hex(0x06182c, 0.45));
    softShadow(cr, shipHull, 3, 5, 4, Rgba::hex(0x06182c, 0.6));
    shipHull(cr);
    fill(cr, linearGradient(0, kShipY - 20, 0, kShipY + 16, {{0, Rgba::hex(0x5a4030)}, {1, Rgba::hex(0x1e140e)}}));
    cairo_save(cr);
    shipHull(cr);
    cairo_clip(cr);
    // A gold stripe along the hull. It is drawn inside the hull clip, so it follows the hull's
    // curve without spilling.
    cairo_move_to(cr, kShipX - 94, kShipY - 6);
    cairo_curve_to(cr, kShipX - 40, kShipY - 12, kShipX + 50, kShipY - 12, kShipX + 98, kShipY - 4);
    cairo_set_line_width(cr, 3);
    setColour(cr, Rgba::hex(0xc9a04a));
    cairo_stroke(cr);
    // Gunports every 20 pixels from −60 to +60, seven in all. Each is recorded as a window, so
    // some of them light at dusk.
    for (double x = kShipX - 60; x <= kShipX + 60; x += 20) {
        cairo_rectangle(cr, x - 2, kShipY - 2, 4, 4);
        fill(cr, Rgba::hex(0x140c08));
        lights.windows.push_back({x - 2, kShipY - 2, 4, 4});
    }
    cairo_restore(cr);
    shipDeck(cr);
    fill(cr, linearGradient(0, kShipY - 30, 0, kShipY - 8, {{0, Rgba::hex(0xd8bc8a)}, {1, Rgba::hex(0xa0845c)}}));
    cairo_save(cr);
    shipDeck(cr);
    cairo_clip(cr);
    cairo_set_line_width(cr, 0.5);
    // Deck planks every 2.5 pixels, clipped to the deck.
    for (double y = kShipY - 30; y < kShipY - 6; y += 2.5) {
        cairo_move_to(cr, kShipX - 100, y);
        cairo_line_to(cr, kShipX + 100, y);
    }
    setColour(cr, Rgba::hex(0x6a5032, 0.5));
    cairo_stroke(cr);
    cairo_restore(cr);
    shipDeck(cr);
    cairo_set_line_width(cr, 1.4);
    setColour(cr, Rgba::hex(0x3a2818));
    cairo_stroke(cr);
    // The galley's hatch and its stovepipe, the cabin aft.
    roundedRect(cr, {kShipX - 20, kShipY - 22, 16, 8}, 1.5);
    fill(cr, litGradient({kShipX - 20, kShipY - 22, 16, 8}, Rgba::hex(0x6a4c34), 0.3));
    cairo_rectangle(cr, kShipX - 8, kShipY - 30, 3, 9);
    fill(cr, Rgba::hex(0x2a2a2e));
    roundedRect(cr, {kShipX - 76, kShipY - 26, 26, 12}, 2);
    fill(cr, litGradient({kShipX - 76, kShipY - 26, 26, 12}, Rgba::hex(0x7a5a3e), 0.3));
    // The cabin windows are recorded, then painted dark below. eveningLights may light them.
    lights.windows.push_back({kShipX - 70, kShipY - 23, 4, 4});
    lights.windows.push_back({kShipX - 60, kShipY - 23, 4, 4});
    for (const auto& w : {Rect{kShipX - 70, kShipY - 23, 4, 4}, Rect{kShipX - 60, kShipY - 23, 4, 4}}) {
        cairo_rectangle(cr, w.x, w.y, w.w, w.h);
        fill(cr, Rgba::hex(0x2a3440));
    }
    // Bowsprit, masts, the stay between them and a pennant.
    cairo_move_to(cr, kShipX + 94, kShipY - 14);
    cairo_line_to(cr, kShipX + 124, kShipY - 24);
    cairo_set_line_width(cr, 2);
    setColour(cr, Rgba::hex(0x4a3424));
    cairo_stroke(cr);
    mast(cr, kShipX - 22, kShipY - 92, 40);
    mast(cr, kShipX + 34, kShipY - 104, 46);
    // One line from the bowsprit's tip over both mastheads to the stern.
    cairo_move_to(cr, kShipX + 124, kShipY - 24);
    cairo_line_to(cr, kShipX + 36, kShipY - 104);
    cairo_line_to(cr, kShipX - 20, kShipY - 92);
    cairo_line_to(cr, kShipX - 88, kShipY - 18);
    cairo_set_line_width(cr, 0.6);
    setColour(cr, Rgba::hex(0x2a2018, 0.7));
    cairo_stroke(cr);
    polygon(cr, {kShipX + 36, kShipY - 104, kShipX + 52, kShipY - 101, kShipX + 36, kShipY - 98});
    fill(cr, palette::waxRed);
    // Mooring lines to the quay.
    cairo_set_line_width(cr, 0.9);
    cairo_move_to(cr, kShipX - 80, kShipY - 16);
    // The mooring lines end at y 508, the bollards' line on the quay.
    cairo_curve_to(cr, kShipX - 86, kShipY - 30, kShipX - 100, kShipY - 38, kShipX - 108, 508);
    cairo_move_to(cr, kShipX + 84, kShipY - 14);
    cairo_curve_to(cr, kShipX + 92, kShipY - 28, kShipX + 100, kShipY - 36, kShipX + 104, 508);
    setColour(cr, Rgba::hex(0x3a2c1e));
    cairo_stroke(cr);
}

constexpr double kChapelX = 900, kChapelBase = 186;

void chapelSilhouette(cairo_t* cr)
{
    // The nave's block and the tower with its spire point 118 above the base. These are the
    // outline that casts the chapel's shadow.
    polygon(cr, {kChapelX - 40, kChapelBase, kChapelX - 40, kChapelBase - 30, kChapelX + 36, kChapelBase - 30, kChapelX + 40, kChapelBase});
    polygon(cr, {kChapelX - 12, kChapelBase, kChapelX - 12, kChapelBase - 76, kChapelX, kChapelBase - 118, kChapelX + 12, kChapelBase - 76,
                 kChapelX + 12, kChapelBase});
}

// The chapel: a nave with its bell tower and spire at the top of the town.
void chapel(cairo_t* cr, MapLights& lights)
{
    const double x = kChapelX, base = kChapelBase;
    const Rgba stone = Rgba::hex(0xd6c8a8);
    // The nave, reaching back to the right.
    building(cr, {x - 2, base, 40, 24, 14, 40, stone, Rgba::hex(0x55606c), Roof::SideGable, 1, 1}, lights);
    for (const double wx : {x + 8.0, x + 26.0}) {
        roundedRect(cr, {wx, base - 20, 5, 13}, 2.5);
        fill(cr, Rgba::hex(0x3a4a5a));
        lights.windows.push_back({wx, base - 20, 5, 13});
    }
    // The tower: square, with a belfry of arched openings and a slate spire.
    const Rect tower{x - 16, base - 76, 22, 76};
    // The tower's side face, 8 across and 7 up. It is drawn before the front so the front covers
    // its edge.
    polygon(cr, {tower.right(), base, tower.right(), tower.y, tower.right() + 8, tower.y - 7, tower.right() + 8, base - 7});
    fill(cr, stone.darker(0.38));
    cairo_rectangle(cr, tower.x, tower.y, tower.w, tower.h);
    fill(cr, litGradient(tower, stone, 0.18));
    cairo_set_line_width(cr, 0.6);
    // Stone courses every 5 pixels down the tower.
    for (double y = tower.y + 4; y < base; y += 5) {
        cairo_move_to(cr, tower.x, y);
        cairo_line_to(cr, tower.right(), y);
    }
    setColour(cr, stone.darker(0.4).withAlpha(0.35));
    cairo_stroke(cr);
    // Two arched openings in the belfry, each 6 wide, with a 3-pixel arch.
    for (const double bx : {tower.x + 4, tower.x + 12}) {
        cairo_move_to(cr, bx, tower.y + 20);
        cairo_line_to(cr, bx, tower.y + 11);
        cairo_arc(cr, bx + 3, tower.y + 11, 3, M_PI, 2 * M_PI);
        cairo_line_to(cr, bx + 6, tower.y + 20);
        cairo_close_path(cr);
        fill(cr, Rgba::hex(0x1e1a1c));
    }
    // A clock face 40 below the tower's top, with two ink hands.
    ellipse(cr, tower.centreX(), tower.y + 40, 5, 5);
    fill(cr, radialGradient(tower.centreX() - 1, tower.y + 39, 6, {{0, Rgba::hex(0xfff6de)}, {1, Rgba::hex(0xc8b890)}}));
    cairo_move_to(cr, tower.centreX(), tower.y + 40);
    cairo_line_to(cr, tower.centreX(), tower.y + 36.5);
    cairo_move_to(cr, tower.centreX(), tower.y + 40);
    cairo_line_to(cr, tower.centreX() + 2.5, tower.y + 41);
    cairo_set_line_width(cr, 0.9);
    setColour(cr, palette::ink);
    cairo_stroke(cr);
    cairo_rectangle(cr, tower.x - 1.5, tower.y - 3, tower.w + 3, 4);
    fill(cr, stone.darker(0.2));
    // The spire's point is 46 above the tower's top and leans 4 to the right, toward the side
    // face.
    polygon(cr, {tower.x - 1, tower.y - 2, tower.centreX() + 4, tower.y - 46, tower.right() + 9, tower.y - 8});
    fill(cr, linearGradient(tower.x, 0, tower.right() + 8, 0, {{0, Rgba::hex(0x7d8894)}, {0.5, Rgba::hex(0x4a545e)}, {1, Rgba::hex(0x2a3038)}}));
    cairo_move_to(cr, tower.centreX() + 4, tower.y - 46);
    cairo_line_to(cr, tower.centreX() + 4, tower.y - 56);
    cairo_move_to(cr, tower.centreX() + 1, tower.y - 52);
    cairo_line_to(cr, tower.centreX() + 7, tower.y - 52);
    cairo_set_line_width(cr, 1.2);
    setColour(cr, palette::goldDeep);
    cairo_stroke(cr);
    door(cr, tower.centreX(), base, 7, 12, palette::woodDark);
}

// The fish market: a long open hall on posts, with awnings over the stalls in front.
void fishMarket(cairo_t* cr, MapLights& lights)
{
    const double x0 = 292, x1 = 370, base = 488, eave = 468;
    const Rgba roof = Rgba::hex(0x6a7078);
    // The hall's shadowed inside between the posts.
    polygon(cr, {x0, base, x0, eave, x1 + 12, eave - 12, x1 + 12, base - 12, x1, base});
    fill(cr, Rgba::hex(0x3a322a));
    // Posts every 13 pixels from 292 to 370: seven in all.
    for (double px = x0; px <= x1; px += 13) {
        cairo_rectangle(cr, px, eave, 2.5, base - eave);
        fill(cr, Rgba::hex(0x6a5038));
    }
    const std::vector<double> face = {x0 - 4, eave + 2, x1 + 4, eave + 2, x1 + 10, eave - 22, x0 + 8, eave - 22};
    polygon(cr, face);
    fill(cr, linearGradient(0, eave - 22, 0, eave, {{0, roof.lighter(0.15)}, {1, roof.darker(0.1)}}));
    roofCourses(cr, face, roof, 1, 0, 3);
    polygon(cr, {x1 + 4, eave + 2, x1 + 16, eave - 10, x1 + 14, eave - 28, x1 + 10, eave - 22});
    fill(cr, roof.darker(0.4));
    // A louvred lantern along the ridge lets the smell out.
    cairo_rectangle(cr, x0 + 26, eave - 29, 34, 7);
    fill(cr, litGradient({x0 + 26, eave - 29, 34, 7}, Rgba::hex(0xd8d0c0), 0.2));
    polygon(cr, {x0 + 24, eave - 29, x0 + 62, eave - 29, x0 + 58, eave - 34, x0 + 28, eave - 34});
    fill(cr, roof.darker(0.1));
    // The hall's lantern glow is a lamp, so it is lit in the evening like the street lamps.
    lights.lamps.push_back({331, 478, 34, 20, 0.7});
    // Striped awnings over the stalls, and crates of fish below.
    const Rgba stripes[] = {palette::waxRed, Rgba::hex(0x2f5f8a), palette::waxRed};
    // Three awnings, 26 apart, each striped in its own colour. Stripes every 5 pixels are clipped
    // to the awning's shape.
    for (int i = 0; i < 3; ++i) {
        const double ax = x0 + 2 + i * 26;
        const std::vector<double> awning = {ax, base - 4, ax + 22, base - 4, ax + 25, base + 6, ax - 3, base + 6};
        polygon(cr, awning);
        fill(cr, Rgba::hex(0xf4ecd8));
        cairo_save(cr);
        polygon(cr, awning);
        cairo_clip(cr);
        for (double sx = ax - 4; sx < ax + 26; sx += 5) {
            cairo_rectangle(cr, sx, base - 4, 2.5, 11);
            fill(cr, stripes[i]);
        }
        cairo_restore(cr);
        for (int c = 0; c < 2; ++c) {
            const Rect crate{ax + c * 11, base + 7, 9, 5};
            cairo_rectangle(cr, crate.x, crate.y, crate.w, crate.h);
            fill(cr, litGradient(crate, Rgba::hex(0x9a7a52), 0.2));
            ellipse(cr, crate.centreX(), crate.y + 1, 3.5, 1.2);
            fill(cr, Rgba::hex(0xc8d4dc));
        }
    }
}

// The customs warehouse: a long brick store with loading doors and a wall crane over the quay.
void customs(cairo_t* cr, MapLights& lights)
{
    // The warehouse: 88 wide, two floors of 5 bays, with a side-gabled slate roof.
    building(cr, {474, 462, 88, 40, 20, 34, Rgba::hex(0x9a5a42), Rgba::hex(0x525c66), Roof::SideGable, 2, 5}, lights);
    // Two loading doors with crossed braces, painted over the ground floor.
    for (const double dx : {486.0, 540.0}) {
        cairo_rectangle(cr, dx, 446, 12, 16);
        fill(cr, litGradient({dx, 446, 12, 16}, Rgba::hex(0x3a4a3a), 0.25));
        cairo_move_to(cr, dx, 446);
        cairo_line_to(cr, dx + 12, 462);
        cairo_move_to(cr, dx + 12, 446);
        cairo_line_to(cr, dx, 462);
        cairo_set_line_width(cr, 0.8);
        setColour(cr, Rgba::hex(0x20281e));
        cairo_stroke(cr);
    }
    // The crane's jib, its rope and hook.
    cairo_move_to(cr, 566, 424);
    cairo_line_to(cr, 590, 414);
    cairo_move_to(cr, 566, 444);
    cairo_line_to(cr, 590, 414);
    cairo_set_line_width(cr, 2);
    setColour(cr, Rgba::hex(0x3a2c20));
    cairo_stroke(cr);
    cairo_move_to(cr, 589, 414);
    cairo_line_to(cr, 589, 470);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_arc(cr, 589, 472, 2, 0, M_PI);
    cairo_stroke(cr);
    // Cargo on the quay.
    Random random(0xc057);
    // Six crates about 15 apart, each jittered by the same random sequence.
    for (int i = 0; i < 6; ++i) {
        const Rect crate{478 + i * 15 + random.range(-2, 2), 470 + random.range(0, 6), 11, 8};
        cairo_rectangle(cr, crate.x, crate.y, crate.w, crate.h);
        fill(cr, litGradient(crate, Rgba::hex(0xa88458).darker(random.range(0, 0.25)), 0.25));
        cairo_rectangle(cr, crate.x + 0.5, crate.y + 0.5, crate.w - 1, crate.h - 1);
        cairo_set_line_width(cr, 0.6);
        setColour(cr, Rgba::hex(0x4a3420, 0.7));
        cairo_stroke(cr);
    }
    for (const double bx : {560.0, 570.0}) {
        ellipse(cr, bx, 484, 4.5, 5.5);
        fill(cr, litGradient({bx - 5, 478, 10, 12}, Rgba::hex(0x7a5434), 0.3));
    }
}

// The net loft: tall, of tarred boards, with a hoist over its loft door and nets drying beside it.
void netLoft(cairo_t* cr, MapLights& lights)
{
    // Drying poles with nets strung between them.
    for (const double px : {66.0, 90.0}) {
        cairo_move_to(cr, px, 372);
        cairo_line_to(cr, px, 344);
    }
    cairo_set_line_width(cr, 1.6);
    setColour(cr, Rgba::hex(0x4a3a2a));
    cairo_stroke(cr);
    // The net is a band sagging between the poles. Crossing diagonals every 3 pixels are clipped
    // to it and form the mesh.
    cairo_save(cr);
    cairo_move_to(cr, 66, 346);
    cairo_curve_to(cr, 74, 352, 82, 352, 90, 346);
    cairo_line_to(cr, 90, 366);
    cairo_curve_to(cr, 82, 370, 74, 370, 66, 366);
    cairo_close_path(cr);
    cairo_clip(cr);
    cairo_set_line_width(cr, 0.6);
    for (double d = 40; d < 120; d += 3) {
        cairo_move_to(cr, d, 340);
        cairo_line_to(cr, d + 30, 374);
        cairo_move_to(cr, d + 30, 340);
        cairo_line_to(cr, d, 374);
    }
    setColour(cr, Rgba::hex(0x3f5a5a, 0.85));
    cairo_stroke(cr);
    cairo_restore(cr);

    // The loft stands on 368 with 40-high walls, so its eave is at 328. The board-joint clip below
    // starts there.
    const Building loft{100, 368, 40, 40, 22, 26, Rgba::hex(0x5a4636), Rgba::hex(0x3e4248), Roof::FrontGable, 2, 1};
    building(cr, loft, lights);
    // Board joints down the tarred walls.
    cairo_save(cr);
    // The clip is exactly the loft's front wall: x 100 to 140, eave 328 to base 368.
    cairo_rectangle(cr, 100, 328, 40, 40);
    cairo_clip(cr);
    cairo_set_line_width(cr, 0.6);
    for (double bx = 103; bx < 140; bx += 4) {
        cairo_move_to(cr, bx, 300);
        cairo_line_to(cr, bx, 368);
    }
    setColour(cr, Rgba::hex(0x1e1610, 0.45));
    cairo_stroke(cr);
    cairo_restore(cr);
    // The hoist's arm out from the gable, with a rope hanging 12 pixels from its end.
    cairo_move_to(cr, 120, 306);
    cairo_line_to(cr, 120, 300);
    cairo_line_to(cr, 112, 300);
    cairo_set_line_width(cr, 1.6);
    setColour(cr, Rgba::hex(0x2a2018));
    cairo_stroke(cr);
    cairo_move_to(cr, 112, 300);
    cairo_line_to(cr, 112, 312);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
}

// The harbourmaster's office: whitewashed, blue-trimmed, with a flagstaff and signal mast.
void harbourmaster(cairo_t* cr, MapLights& lights)
{
    const Building office{170, 456, 62, 38, 16, 30, Rgba::hex(0xece4d2), Rgba::hex(0x3e5a74), Roof::SideGable, 2, 3};
    building(cr, office, lights);
    // A blue trim band across the front, 18 above the base.
    cairo_rectangle(cr, 170, 436, 62, 2);
    fill(cr, Rgba::hex(0x3a6a8e));
    // A clock over the door.
    ellipse(cr, 201, 428, 4, 4);
    fill(cr, Rgba::hex(0xfff8e8));
    ellipse(cr, 201, 428, 4, 4);
    cairo_set_line_width(cr, 1);
    setColour(cr, palette::brassDark);
    cairo_stroke(cr);
    // The signal mast, its yard and flags.
    cairo_move_to(cr, 246, 448);
    cairo_line_to(cr, 246, 376);
    cairo_move_to(cr, 238, 388);
    cairo_line_to(cr, 254, 388);
    cairo_set_line_width(cr, 1.6);
    setColour(cr, Rgba::hex(0x3a3028));
    cairo_stroke(cr);
    polygon(cr, {246, 376, 260, 379, 246, 382});
    fill(cr, Rgba::hex(0x2f5f8a));
    polygon(cr, {238, 389, 242, 389, 242, 397, 238, 397});
    fill(cr, palette::amber);
    polygon(cr, {250, 389, 254, 389, 254, 397, 250, 397});
    fill(cr, palette::waxRed);
}

// ---- Trees and small things --------------------------------------------------------------------

void treeSilhouette(cairo_t* cr, double x, double base, double r)
{
    // The crown and the trunk, for the cast shadow only.
    ellipse(cr, x, base - r * 1.4, r, r * 0.95);
    cairo_rectangle(cr, x - 1, base - r * 0.6, 2, r * 0.6);
}

void tree(cairo_t* cr, double x, double base, double r, uint64_t seed)
{
    cairo_rectangle(cr, x - 1.2, base - r * 0.8, 2.4, r * 0.8);
    fill(cr, Rgba::hex(0x4a3626));
    // The value from townStandings is built from the tree's position, so each tree gets its own
    // leaf tone and clumps.
    Random random(seed);
    const Rgba leaf = palette::ivy.mixed(Rgba::hex(0x6f8f3e), random.uniform() * 0.6);
    // Five leaf clumps spaced round the crown's centre at 1.4 r above the base, each turned by up
    // to 0.3 radians.
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5 + random.range(-0.3, 0.3);
        const double cx = x + std::cos(a) * r * 0.45, cy = base - r * 1.4 + std::sin(a) * r * 0.35;
        const double cr2 = r * random.range(0.55, 0.7);
        ellipse(cr, cx, cy, cr2, cr2 * 0.9);
        fill(cr, litGradient({cx - cr2, cy - cr2, 2 * cr2, 2 * cr2}, leaf.darker(0.1), 0.35));
    }
    ellipse(cr, x - r * 0.25, base - r * 1.6, r * 0.45, r * 0.38);
    fill(cr, leaf.lighter(0.18).withAlpha(0.6));
}

void bush(cairo_t* cr, double x, double y, double r)
{
    ellipse(cr, x, y, r, r * 0.7);
    fill(cr, litGradient({x - r, y - r, 2 * r, 2 * r}, palette::ivy, 0.35));
}

void rowingBoat(cairo_t* cr, double x, double y, double angle, const Rgba& paint)
{
    cairo_save(cr);
    // The boat is drawn about its own centre, then turned. Its shadow's offset turns with it.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    ellipse(cr, 1.5, 2.5, 13, 5);
    fill(cr, Rgba::hex(0x06182c, 0.35));
    cairo_move_to(cr, -12, 0);
    cairo_curve_to(cr, -8, -5, 6, -5, 12, 0);
    cairo_curve_to(cr, 6, 5, -8, 5, -12, 0);
    cairo_close_path(cr);
    fill(cr, paint);
    cairo_move_to(cr, -10, 0);
    cairo_curve_to(cr, -6, -3.4, 5, -3.4, 10, 0);
    cairo_curve_to(cr, 5, 3.4, -6, 3.4, -10, 0);
    cairo_close_path(cr);
    fill(cr, Rgba::hex(0xb89868));
    for (const double bx : {-4.0, 3.0}) {
        cairo_rectangle(cr, bx, -3, 1.6, 6);
        fill(cr, Rgba::hex(0x7a5a3a));
    }
    cairo_restore(cr);
}

void gull(cairo_t* cr, double x, double y, double s)
{
    cairo_move_to(cr, x - 5 * s, y);
    cairo_curve_to(cr, x - 3 * s, y - 2.5 * s, x - 1 * s, y - 2 * s, x, y);
    cairo_curve_to(cr, x + 1 * s, y - 2 * s, x + 3 * s, y - 2.5 * s, x + 5 * s, y);
    cairo_set_line_width(cr, 1.1);
    setColour(cr, Rgba{1, 1, 1, 0.9});
    cairo_stroke(cr);
}

void streetLamp(cairo_t* cr, double x, double base, MapLights& lights)
{
    cairo_move_to(cr, x, base);
    cairo_line_to(cr, x, base - 12);
    cairo_set_line_width(cr, 1.2);
    setColour(cr, Rgba::hex(0x1e1c1a));
    cairo_stroke(cr);
    cairo_rectangle(cr, x - 1.8, base - 15, 3.6, 3.6);
    fill(cr, Rgba::hex(0xe8e0c8));
    // A lamp's pool sits 6 above its foot. eveningLights puts the flame glow 8 above that.
    lights.lamps.push_back({x, base - 6, 30, 18, 0.9});
}

// A compass rose out on the open water, as every chart has.
void compassRose(cairo_t* cr, double cx, double cy, double r)
{
    ellipse(cr, cx, cy, r, r);
    cairo_set_line_width(cr, 1.2);
    setColour(cr, Rgba::hex(0xf4e8c8, 0.5));
    cairo_stroke(cr);
    ellipse(cr, cx, cy, r * 0.82, r * 0.82);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
        // The first point is at −π/2, which is straight up, because y points down. Even points are
        // long (0.95 r), odd points short (0.55 r).
        const double a = i * M_PI / 4 - M_PI / 2;
        const double len = i % 2 ? r * 0.55 : r * 0.95;
        const double w = i % 2 ? r * 0.1 : r * 0.14;
        const double tx = cx + std::cos(a) * len, ty = cy + std::sin(a) * len;
        const double lx = cx + std::cos(a - M_PI / 2) * w, ly = cy + std::sin(a - M_PI / 2) * w;
        const double rx = cx + std::cos(a + M_PI / 2) * w, ry = cy + std::sin(a + M_PI / 2) * w;
        // Each point is two triangles, one pale and one dark. The dark half of the upward point (i
        // = 0) is red.
        polygon(cr, {cx, cy, lx, ly, tx, ty});
        fill(cr, Rgba::hex(0xf4e8c8, 0.75));
        polygon(cr, {cx, cy, rx, ry, tx, ty});
        fill(cr, i == 0 ? palette::waxRed.withAlpha(0.85) : Rgba::hex(0x8a7a5a, 0.75));
    }
    ellipse(cr, cx, cy, 2.5, 2.5);
    fill(cr, palette::brassLight);
}

// Smoke rising from a chimney and drifting off with the wind.
void smoke(cairo_t* cr, double x, double y)
{
    for (int i = 0; i < 6; ++i) {
        // Six puffs over t from 0 to 1. They drift 16 right and 22 up, grow from 3 to 8 pixels
        // wide, and fade from 0.55 to 0.165 alpha.
        const double t = i / 5.0;
        glow(cr, x + t * 16 + std::sin(t * 5) * 2, y - t * 22, 3 + t * 5, 3 + t * 4, Rgba{0.96, 0.96, 0.94, 0.55 * (1 - t * 0.7)});
    }
}

// A small sign on a bracket from the wall.
void hangingSign(cairo_t* cr, double x, double y, const Rgba& board, const std::function<void(cairo_t*, double, double)>& emblem)
{
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 12, y);
    cairo_set_line_width(cr, 1.2);
    setColour(cr, Rgba::hex(0x1e1a16));
    cairo_stroke(cr);
    const Rect plate{x + 5, y + 2, 10, 9};
    roundedRect(cr, plate, 1.5);
    fill(cr, litGradient(plate, board, 0.25));
    roundedRect(cr, plate, 1.5);
    cairo_set_line_width(cr, 0.8);
    setColour(cr, palette::brassLight);
    cairo_stroke(cr);
    // The emblem is called with the plate's centre, so each caller draws its emblem about that
    // point.
    emblem(cr, plate.centreX(), plate.centreY());
}

void ivyPatch(cairo_t* cr, double x, double base, double w, double h, uint64_t seed)
{
    Random random(seed);
    // About one leaf per 6 square pixels: a 14 by 30 patch gets 70.
    for (int i = 0; i < int(w * h / 6); ++i) {
        const double t = random.uniform();
        // Higher leaves (t toward 1) keep to a narrower share of the width, down to 60% at the
        // top, so the patch thins as it climbs.
        const double lx = x + random.range(0, w) * (0.6 + 0.4 * (1 - t)), ly = base - t * h;
        ellipse(cr, lx, ly, random.range(1.2, 2.2), random.range(1, 1.8));
        fill(cr, palette::ivy.mixed(Rgba::hex(0x7aa35a), random.uniform() * 0.6).withAlpha(0.9));
    }
}

void clockDial(cairo_t* cr, double cx, double cy, double r)
{
    // A brass rim 1.2 wider than the dial, then the face and two hands.
    ellipse(cr, cx, cy, r + 1.2, r + 1.2);
    fill(cr, brassGradient({cx - r, cy - r, 2 * r, 2 * r}));
    ellipse(cr, cx, cy, r, r);
    fill(cr, radialGradient(cx - r * 0.3, cy - r * 0.3, r * 1.4, {{0, Rgba::hex(0xfffaf0)}, {1, Rgba::hex(0xd8ccb0)}}));
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, cy - r * 0.8);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * 0.55, cy + r * 0.2);
    cairo_set_line_width(cr, 0.9);
    setColour(cr, palette::ink);
    cairo_stroke(cr);
}

// What marks each old-town landmark out from the houses round it.
void landmarkDetails(cairo_t* cr, MapLights& lights)
{
    // The apothecary: ivy up its green front and a mortar on its sign.
    ivyPatch(cr, 566, 214, 14, 30, 0xa907);
    hangingSign(cr, 610, 190, Rgba::hex(0x2f4a36), [](cairo_t* c, double x, double y) {
        cairo_move_to(c, x - 3, y - 1.5);
        cairo_curve_to(c, x - 3, y + 3, x + 3, y + 3, x + 3, y - 1.5);
        cairo_close_path(c);
        fill(c, palette::cream);
    });
    // The clockmaker: a great dial in its gable, and a watch on the sign.
    clockDial(cr, 641, 271, 6.5);
    hangingSign(cr, 668, 300, palette::brassDark, [](cairo_t* c, double x, double y) {
        ellipse(c, x, y, 3, 3);
        fill(c, palette::gold);
    });
    // The library: a portico of columns under a pediment, and steps.
    const double px = 764, base = 276;
    cairo_rectangle(cr, px, base - 32, 36, 32);
    fill(cr, Rgba::hex(0x3e3a34));
    // Columns every 10.5 pixels across the 36-wide portico: four columns.
    for (double cx = px + 2; cx < px + 36; cx += 10.5) {
        cairo_rectangle(cr, cx, base - 32, 3.5, 30);
        fill(cr, linearGradient(cx, 0, cx + 3.5, 0, {{0, Rgba::hex(0xfffaf0)}, {1, Rgba::hex(0xb8ac94)}}));
    }
    polygon(cr, {px - 3, base - 32, px + 18, base - 44, px + 39, base - 32});
    fill(cr, litGradient({px - 3, base - 44, 42, 12}, Rgba::hex(0xeee4cc), 0.2));
    cairo_rectangle(cr, px - 3, base - 33.5, 42, 2.5);
    fill(cr, Rgba::hex(0xc8bca4));
    // Three steps, each 4 wider and a little darker than the one above.
    for (int step = 0; step < 3; ++step) {
        cairo_rectangle(cr, px - 2 - step * 2, base - 2 + step * 2, 40 + step * 4, 2);
        fill(cr, Rgba::hex(0xd8ccb4).darker(step * 0.08));
    }
    // The lit doorway between the columns can glow at dusk like any window.
    lights.windows.push_back({px + 14, base - 20, 8, 14});
    // The bakery: a striped awning over its shop window, a loaf on its sign, the oven's smoke.
    const std::vector<double> awning = {676, 416, 700, 416, 704, 424, 672, 424};
    polygon(cr, awning);
    fill(cr, palette::cream);
    cairo_save(cr);
    polygon(cr, awning);
    cairo_clip(cr);
    for (double sx = 668; sx < 706; sx += 5) {
        cairo_rectangle(cr, sx, 414, 2.5, 12);
        fill(cr, palette::waxRed);
    }
    cairo_restore(cr);
    hangingSign(cr, 731, 410, Rgba::hex(0x5a3a24), [](cairo_t* c, double x, double y) {
        ellipse(c, x, y + 0.5, 3.5, 2.2);
        fill(c, Rgba::hex(0xe0a050));
    });
    smoke(cr, 719, 384);
    // The town hall: a brass cupola with a clock and a flag on its ridge.
    const double hx = 861, ridge = 316;
    const Rect drum{hx - 8, ridge - 17, 16, 18};
    polygon(cr, {drum.right(), drum.bottom(), drum.right(), drum.y, drum.right() + 4, drum.y - 3, drum.right() + 4, drum.bottom() - 3});
    fill(cr, Rgba::hex(0xe8dcc0).darker(0.38));
    cairo_rectangle(cr, drum.x, drum.y, drum.w, drum.h);
    fill(cr, litGradient(drum, Rgba::hex(0xe8dcc0), 0.2));
    clockDial(cr, hx, ridge - 8, 5);
    cairo_move_to(cr, hx - 10, drum.y + 1);
    cairo_curve_to(cr, hx - 9, drum.y - 13, hx + 11, drum.y - 13, hx + 12, drum.y + 1);
    cairo_close_path(cr);
    fill(cr, brassGradient({hx - 10, drum.y - 14, 22, 15}));
    cairo_move_to(cr, hx + 1, drum.y - 9);
    cairo_line_to(cr, hx + 1, drum.y - 28);
    cairo_set_line_width(cr, 1.1);
    setColour(cr, Rgba::hex(0x2a2018));
    cairo_stroke(cr);
    polygon(cr, {hx + 1, drum.y - 28, hx + 14, drum.y - 25, hx + 1, drum.y - 21});
    fill(cr, Rgba::hex(0x2f5f8a));
    // The keeper's cottage keeps a fire going, and a fenced garden.
    smoke(cr, 247, 158);
    cairo_set_line_width(cr, 0.8);
    for (double fx = 180; fx <= 206; fx += 3) {
        cairo_move_to(cr, fx, 196);
        cairo_line_to(cr, fx, 191);
    }
    cairo_move_to(cr, 180, 193);
    cairo_line_to(cr, 206, 193);
    setColour(cr, Rgba::hex(0xe8e0cc));
    cairo_stroke(cr);
}

// Life on the heath between the headland and the town: dry-stone walls round the pastures,
// sheep, a pond and the odd rock.
void heath(cairo_t* cr)
{
    const std::vector<Points> walls = {
        {{300, 60}, {330, 140}, {360, 220}, {350, 300}},
        {{330, 140}, {420, 120}, {520, 110}},
        {{360, 220}, {440, 210}, {500, 180}, {560, 200}},
        {{250, 300}, {350, 300}, {460, 300}},
        {{180, 60}, {260, 70}, {300, 60}},
    };
    // Each wall gets a shadow first, built under a small shift as in terrace(), then a dashed pale
    // stroke for the stones. Dashing is cleared after each wall.
    for (const Points& wall : walls) {
        cairo_save(cr);
        cairo_translate(cr, 0.8, 1.6);
        smoothPath(cr, wall);
        cairo_restore(cr);
        cairo_set_line_width(cr, 3);
        setColour(cr, Rgba::hex(0x3a3a22, 0.35));
        cairo_stroke(cr);
        smoothPath(cr, wall);
        const double dash[] = {2.2, 1.2};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_set_line_width(cr, 2.2);
        setColour(cr, Rgba::hex(0xcfc6b0));
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    // The pond with reeds round it.
    ellipse(cr, 430, 262, 24, 11);
    fill(cr, Rgba::hex(0x5a6a3a));
    ellipse(cr, 430, 262, 21, 9);
    fill(cr, linearGradient(0, 253, 0, 271, {{0, Rgba::hex(0x7fb0c0)}, {1, Rgba::hex(0x3e7490)}}));
    ellipse(cr, 424, 259, 8, 2);
    fill(cr, Rgba{1, 1, 1, 0.35});
    // One random sequence serves the reeds, sheep, boulders and gorse in turn. Changing any count
    // moves everything drawn after it.
    Random random(0x5ee9);
    cairo_set_line_width(cr, 0.8);
    for (int i = 0; i < 16; ++i) {
        const double a = random.range(0, 2 * M_PI);
        // Reeds are set on an ellipse just outside the water's edge (23 by 10 against the pond's
        // 24 by 11).
        const double x = 430 + std::cos(a) * 23, y = 262 + std::sin(a) * 10;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + random.range(-1, 1), y - random.range(3, 6));
    }
    setColour(cr, Rgba::hex(0x3e5a2a));
    cairo_stroke(cr);
    // Sheep grazing in two flocks.
    for (const auto& [fx, fy] : {std::pair{400.0, 170.0}, {290.0, 270.0}}) {
        for (int i = 0; i < 7; ++i) {
            const double x = fx + random.range(-26, 26), y = fy + random.range(-12, 12);
            ellipse(cr, x + 0.8, y + 1.4, 3, 1.6);
            fill(cr, Rgba{0, 0, 0, 0.25});
            ellipse(cr, x, y, 3, 2);
            fill(cr, Rgba::hex(0xf4f0e6));
            // Heads alternate between the two ends from sheep to sheep.
            ellipse(cr, x + (i % 2 ? 2.6 : -2.6), y - 0.6, 1.1, 1);
            fill(cr, Rgba::hex(0x2a2622));
        }
    }
    // Boulders and gorse.
    for (int i = 0; i < 14; ++i) {
        const double x = random.range(280, 540), y = random.range(60, 320), r = random.range(2, 4);
        ellipse(cr, x, y, r, r * 0.7);
        fill(cr, litGradient({x - r, y - r, 2 * r, 2 * r}, Rgba::hex(0x9a948a), 0.35));
    }
    for (int i = 0; i < 40; ++i) {
        const double x = random.range(160, 560), y = random.range(40, 340), r = random.range(2.5, 5);
        ellipse(cr, x, y, r, r * 0.7);
        fill(cr, litGradient({x - r, y - r, 2 * r, 2 * r}, Rgba::hex(0x6a7a30), 0.35));
        // About half the gorse bushes get a blossom toward their upper left.
        if (random.uniform() < 0.5) {
            ellipse(cr, x - r * 0.3, y - r * 0.3, r * 0.35, r * 0.3);
            fill(cr, Rgba::hex(0xe8c84a, 0.8));
        }
    }
}

// Rocks off the headland, with the surf round them.
void offshoreRocks(cairo_t* cr)
{
    Random random(0x70c6);
    for (const auto& [x, y, r] : std::vector<std::tuple<double, double, double>>{{14, 84, 7}, {8, 200, 5}, {150, 8, 6}, {20, 262, 4}, {60, 42, 4}}) {
        // A white glow wider than the rock comes first, so foam rings each one.
        glow(cr, x, y + 1, r * 2.2, r * 1.3, Rgba{1, 1, 1, 0.35});
        std::vector<double> corners;
        for (int k = 0; k < 7; ++k) {
            // A rough heptagon, flattened in y like the headland's facets.
            const double a = k * 2 * M_PI / 7 + random.range(-0.3, 0.3);
            corners.push_back(x + std::cos(a) * r * random.range(0.7, 1.1));
            corners.push_back(y + std::sin(a) * r * random.range(0.5, 0.8));
        }
        polygon(cr, corners);
        fill(cr, litGradient({x - r, y - r, 2 * r, 2 * r}, Rgba::hex(0x6a625a), 0.4));
    }
}

// ---- The town laid out -------------------------------------------------------------------------

// Everything that stands up from the ground: painted from the back to the front, each casting a
// shadow in the hour's light.
struct Standing {
    // Where the thing meets the ground. The back-to-front sort uses it, and castShadows anchors
    // the shadow's shear on it.
    double base;
    // Draws the thing and records its windows and lamps in the lights.
    std::function<void(cairo_t*, MapLights&)> paint;
    // Builds an outline path for the shadow mask without filling it.
    std::function<void(cairo_t*)> silhouette;
};

// House colours. house() picks from them by variant modulo each table's size.
const Rgba kHarbourWalls[] = {Rgba::hex(0xe6decb), Rgba::hex(0x8fb0c4), Rgba::hex(0xd8cdb0), Rgba::hex(0xc4d0cc)};
const Rgba kHarbourRoofs[] = {Rgba::hex(0x4f5a66), Rgba::hex(0x5e6670), Rgba::hex(0x6a5a50)};
const Rgba kTownWalls[] = {Rgba::hex(0xa9553e), Rgba::hex(0xd8c8a4), Rgba::hex(0xc9a46a), Rgba::hex(0x9c4a35), Rgba::hex(0xe0d4b8)};
const Rgba kTownRoofs[] = {Rgba::hex(0xa4493a), Rgba::hex(0x8e3b2e), Rgba::hex(0xb5613f), Rgba::hex(0x7a3a30)};

std::vector<Standing> townStandings()
{
    std::vector<Standing> all;
    // The building is captured by value, so the lambdas stay valid after this function returns.
    const auto add = [&](const Building& b) {
        all.push_back({b.base, [b](cairo_t* cr, MapLights& lights) { building(cr, b, lights); },
                       [b](cairo_t* cr) { buildingSilhouette(cr, b); }});
    };
    const auto addTree = [&](double x, double base, double r) {
        // x × 1000 + base gives each tree its own value, as long as no two trees share a spot.
        all.push_back({base, [=](cairo_t* cr, MapLights&) { tree(cr, x, base, r, uint64_t(x * 1000 + base)); },
                       [=](cairo_t* cr) { treeSilhouette(cr, x, base, r); }});
    };
    const auto house = [&](double x, double base, double w, double h, bool town, int variant, Roof style) {
        const Rgba wall = town ? kTownWalls[variant % 5] : kHarbourWalls[variant % 4];
        const Rgba roof = town ? kTownRoofs[variant % 4] : kHarbourRoofs[variant % 3];
        // The landmarks stand out by being a little larger than the houses round them.
        const double sw = town ? w * 0.86 : w * 0.92, sh = town ? h * 0.88 : h;
        // The roof rises 0.34 of the width, and the depth is 0.45 of it. Taller houses get two
        // floors, and there is a bay per 12 pixels, at least two. Example: house(608, 478, 44, 34,
        // true, …) gives a width of 37.84 at x 611.08, a height of 29.92, 2 floors and 3 bays.
        add({x + (w - sw) / 2, base, sw, sh, sw * 0.34, sw * 0.45, wall, roof, style, sh > 27 ? 2 : 1, std::max(2, int(sw / 12))});
    };
    using enum Roof;

    // The landmarks.
    all.push_back({kLighthouseBase, [](cairo_t* cr, MapLights&) { lighthouse(cr); }, [](cairo_t* cr) { lighthouseSilhouette(cr); }});
    add({208, 188, 44, 22, 14, 26, Rgba::hex(0xf0eadc), Rgba::hex(0x4a545e), SideGable, 1, 3}); // the keeper's cottage
    // Landmarks drawn by their own functions cast the shadow of a rough box. Each box's bottom is
    // at or near the landmark's base.
    all.push_back({370, netLoft, [](cairo_t* cr) { cairo_rectangle(cr, 100, 308, 40, 60); }});
    all.push_back({456, harbourmaster, [](cairo_t* cr) { cairo_rectangle(cr, 170, 404, 62, 52); }});
    all.push_back({488, fishMarket, [](cairo_t* cr) { cairo_rectangle(cr, 292, 444, 80, 44); }});
    all.push_back({462, customs, [](cairo_t* cr) { cairo_rectangle(cr, 474, 404, 88, 58); }});
    all.push_back({kChapelBase, chapel, [](cairo_t* cr) { chapelSilhouette(cr); }});
    add({566, 214, 44, 46, 18, 24, Rgba::hex(0x5e7a58), Rgba::hex(0x6a3a30), FrontGable, 2, 2});  // the apothecary
    add({614, 324, 54, 44, 18, 30, Rgba::hex(0xd8c8a4), Rgba::hex(0x8e3b2e), FrontGable, 2, 2, false}); // the clockmaker
    add({742, 276, 78, 42, 16, 36, Rgba::hex(0xe6dcc4), Rgba::hex(0x5a6a6e), SideGable, 2, 5});   // the library
    add({672, 432, 58, 38, 18, 30, Rgba::hex(0xa9553e), Rgba::hex(0x7a3a30), SideGable, 2, 3});   // the bakery
    add({808, 388, 86, 46, 18, 40, Rgba::hex(0xe0d4b8), Rgba::hex(0x4f5a66), SideGable, 2, 5});   // the town hall

    // The harbour quarter's houses.
    house(140, 412, 36, 30, false, 0, FrontGable);
    house(246, 444, 34, 32, false, 1, SideGable);
    house(300, 420, 40, 34, false, 2, SideGable);
    house(352, 418, 30, 28, false, 3, FrontGable);
    house(392, 436, 40, 34, false, 0, SideGable);
    house(440, 404, 30, 30, false, 1, FrontGable);
    house(84, 452, 30, 24, false, 2, SideGable);
    house(150, 296, 32, 24, false, 3, FrontGable);
    house(250, 360, 38, 28, false, 0, SideGable);
    house(200, 340, 34, 26, false, 2, FrontGable);

    // The old town's houses, climbing the hill.
    house(608, 478, 44, 34, true, 0, SideGable);
    house(742, 468, 44, 36, true, 1, FrontGable);
    house(800, 470, 50, 34, true, 2, SideGable);
    house(870, 456, 44, 38, true, 3, FrontGable);
    house(928, 448, 52, 36, true, 4, SideGable);
    house(986, 440, 40, 34, true, 0, FrontGable);
    house(560, 388, 40, 34, true, 2, FrontGable);
    house(686, 364, 42, 36, true, 3, SideGable);
    house(740, 352, 40, 34, true, 4, FrontGable);
    house(920, 380, 48, 38, true, 1, SideGable);
    house(980, 368, 40, 34, true, 2, FrontGable);
    house(560, 300, 44, 36, true, 1, SideGable);
    house(690, 284, 40, 34, true, 0, FrontGable);
    house(848, 300, 46, 36, true, 3, SideGable);
    house(920, 290, 44, 34, true, 4, FrontGable);
    house(980, 282, 42, 36, true, 1, SideGable);
    house(640, 226, 44, 34, true, 3, SideGable);
    house(700, 214, 38, 32, true, 2, FrontGable);
    house(830, 214, 40, 32, true, 0, FrontGable);
    house(960, 200, 46, 34, true, 4, SideGable);
    house(610, 150, 40, 30, true, 4, FrontGable);
    house(760, 160, 44, 32, true, 1, SideGable);

    // Trees in the gardens and round the chapel, a few on the headland.
    for (const auto& [x, base, r] : std::vector<std::tuple<double, double, double>>{
             {860, 180, 9}, {948, 176, 10}, {976, 150, 8}, {820, 150, 9}, {700, 170, 8}, {540, 170, 9}, {530, 268, 8},
             {805, 250, 7}, {900, 240, 8}, {1000, 250, 9}, {660, 398, 7}, {775, 410, 8}, {960, 420, 8}, {290, 320, 9},
             {180, 240, 8}, {270, 240, 9}, {300, 180, 10}, {330, 120, 9}, {400, 160, 10}, {450, 230, 9}, {480, 130, 8},
             {380, 290, 9}, {420, 340, 8}, {520, 340, 7}})
        addTree(x, base, r);

    // Painted from the back (smaller base, higher on the map) to the front, so nearer things cover
    // the ones behind. stable_sort keeps the order above for equal bases.
    std::stable_sort(all.begin(), all.end(), [](const Standing& a, const Standing& b) { return a.base < b.base; });
    return all;
}

void streets(cairo_t* cr)
{
    const Rgba cobbles = Rgba::hex(0xcdb894);
    const Rgba harbourStone = Rgba::hex(0xbfb29a);
    // The harbour front along the quays, and the lanes off it.
    road(cr, {{90, 470}, {170, 474}, {260, 486}, {420, 492}, {590, 488}, {640, 480}}, 10, harbourStone);
    road(cr, {{160, 470}, {150, 420}, {130, 380}, {118, 374}}, 7, harbourStone);
    road(cr, {{236, 474}, {262, 430}, {290, 380}, {340, 350}, {430, 350}, {520, 380}, {560, 420}}, 7, harbourStone);
    // The old town's main street winding up to the chapel, and its side streets.
    road(cr, {{640, 480}, {700, 446}, {730, 400}, {700, 352}, {660, 330}, {640, 290}, {670, 246}, {740, 240}, {800, 282},
              {860, 262}, {890, 226}, {890, 190}},
         9, cobbles);
    road(cr, {{730, 440}, {800, 410}, {860, 396}, {960, 400}, {1030, 396}}, 7, cobbles);
    road(cr, {{700, 352}, {800, 340}, {900, 330}, {1030, 322}}, 6, cobbles);
    road(cr, {{640, 290}, {600, 250}, {590, 220}}, 6, cobbles);
    road(cr, {{670, 246}, {680, 200}, {760, 182}, {860, 196}}, 6, cobbles);
    // The path over the heath to the cottage and the lighthouse.
    footpath(cr, {{290, 380}, {270, 300}, {240, 240}, {230, 196}, {170, 200}, {120, 204}, {104, 202}});
    // The square before the town hall.
    ellipse(cr, 850, 398, 48, 10);
    fill(cr, cobbles.lighter(0.1));
    ellipse(cr, 850, 398, 8, 3);
    fill(cr, Rgba::hex(0x8ab0c0));
}

// ---- Hours -------------------------------------------------------------------------------------

struct HourLook {
    // The shadow's shift per pixel of height; positive x falls to the right.
    double shadowX, shadowY; // how far a point's shadow falls per pixel of its height
    // How dark the finished shadow mask is laid.
    double shadowAlpha;
    // Passed to retone for the whole finished map.
    Tone tone;
    bool lampsLit;
};

HourLook lookOf(Hour hour)
{
    // Morning's negative shadowX casts shadows to the left. Dusk's 1.6 makes them long and to the
    // right. The evening hours set lampsLit.
    switch (hour) {
    case Hour::Morning:
        return {-0.75, 0.3, 0.32, {1.03, -0.035, 0.82, 1}, false};
    case Hour::Midday:
        return {0.12, 0.28, 0.42, {1.06, 0.0, 1.06, 1}, false};
    case Hour::Afternoon:
        return {0.7, 0.38, 0.4, {1.02, 0.0, 1.06, 1}, false};
    case Hour::Dusk:
        return {1.6, 0.42, 0.45, {1, 0, 0.95, 1}, true};
    case Hour::Night:
        return {0.45, 0.3, 0.25, {1, 0, 1, 1}, true};
    }
    // Reached only for values outside the switch. It gives no shadow shift and a default tone.
    return {};
}

// All the standing things' shadows laid on the ground at once, so that overlapping shadows do not
// darken each other.
void castShadows(cairo_t* cr, const std::vector<Standing>& standings, const HourLook& look)
{
    constexpr double kScale = 0.5;
    // A single 8-bit mask at half size (512 by 384). Every silhouette is filled into it, so
    // overlaps stay at full coverage instead of adding up.
    const Surface mask(cairo_image_surface_create(CAIRO_FORMAT_A8, int(kMapW * kScale), int(kMapH * kScale)));
    {
        const Context mc(cairo_create(mask.get()));
        cairo_scale(mc.get(), kScale, kScale);
        for (const Standing& s : standings) {
            cairo_save(mc.get());
            // A point at height z above the foot falls on the ground at (x + z * shadowX, base + z * shadowY).
            cairo_matrix_t shear;
            // The matrix maps (x, y) to (x − shadowX·y + shadowX·base, base(1 + shadowY) −
            // shadowY·y). A point z above the foot (y = base − z) lands at (x + z·shadowX, base +
            // z·shadowY). Example at dusk: a point 30 above a foot at (500, 400) lands at (548,
            // 412.6).
            cairo_matrix_init(&shear, 1, 0, -look.shadowX, -look.shadowY, look.shadowX * s.base, s.base * (1 + look.shadowY));
            cairo_transform(mc.get(), &shear);
            s.silhouette(mc.get());
            cairo_restore(mc.get());
            // The path was built under the shear and is filled after the restore, so only the path
            // carries the shear.
            fill(mc.get(), Rgba{1, 1, 1, 1});
        }
    }
    // Three mask pixels of blur, which is about six map pixels once scaled back.
    blur(mask.get(), 3);
    cairo_save(cr);
    // Scales the half-size mask back up to cover the whole map.
    cairo_scale(cr, 1 / kScale, 1 / kScale);
    setColour(cr, Rgba::hex(0x1a1a2e, look.shadowAlpha));
    cairo_mask_surface(cr, mask.get(), 0, 0);
    cairo_restore(cr);
}

void morningMist(cairo_t* cr)
{
    cairo_rectangle(cr, 0, 0, kMapW, kMapH);
    fill(cr, linearGradient(0, 0, kMapW, 0, {{0, Rgba::hex(0xdfe8f0, 0.28)}, {0.6, Rgba::hex(0xdfe8f0, 0.12)}, {1, Rgba::hex(0xfff2d8, 0.1)}}));
    vapour(cr, {0, 120, kMapW, 140}, 0x31a1, Rgba::hex(0xeef3f6), 0.45, false);
    vapour(cr, {0, 430, kMapW, 170}, 0x31a2, Rgba::hex(0xeef3f6), 0.5, false);
    vapour(cr, {0, 560, kMapW, 200}, 0x31a3, Rgba::hex(0xeef3f6), 0.4, false);
    glow(cr, 1000, 80, 500, 300, Rgba::hex(0xfff0d0, 0.25));
}

void middaySparkle(cairo_t* cr)
{
    Random random(0x5a7c);
    for (int i = 0; i < 120; ++i) {
        const double x = random.range(0, 700), y = random.range(480, kMapH);
        // No sparkles in the box from x 230 to 600 above y 600, which holds the ship and the
        // basin's inner water.
        if (x > 230 && x < 600 && y < 600)
            continue;
        glow(cr, x, y, random.range(2, 5), 1.2, Rgba{1, 1, 0.95, random.range(0.3, 0.7)});
    }
}

// Lays a colour over the picture by multiplying: a tint of the light without a veil over it.
void tintLight(cairo_t* cr, const Pattern& colour)
{
    cairo_save(cr);
    // Multiply keeps the picture's darks and only tints the lights. A white colour leaves a pixel
    // unchanged.
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    cairo_rectangle(cr, 0, 0, kMapW, kMapH);
    fill(cr, colour);
    cairo_restore(cr);
}

void afternoonWarmth(cairo_t* cr)
{
    tintLight(cr, linearGradient(0, 0, kMapW, kMapH, {{0, Rgba::hex(0xfff4e0)}, {1, Rgba::hex(0xffdcb4)}}));
    glow(cr, 0, 260, 560, 480, Rgba::hex(0xffe2a8, 0.16));
}

void duskSkyLight(cairo_t* cr)
{
    tintLight(cr, linearGradient(0, 420, 700, 60, {{0, Rgba::hex(0xffb890)}, {0.45, Rgba::hex(0xc89ab8)}, {1, Rgba::hex(0x8a8cc8)}}));
    glow(cr, 0, 440, 420, 360, Rgba::hex(0xff9a50, 0.22));
}

void moonlight(cairo_t* cr)
{
    glow(cr, 160, 640, 260, 140, Rgba::hex(0xcfe0ff, 0.18));
    Random random(0x3007);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 140; ++i) {
        // Adding two uniform draws piles the streaks up round x 160 and spreads them to ±220. This
        // forms the moon's path on the water.
        const double x = 160 + (random.uniform() + random.uniform() - 1) * 220;
        const double y = random.range(560, kMapH);
        // Skips streaks right of 240 and above 620.
        if (x > 240 && y < 620)
            continue;
        const double length = random.range(4, 14);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + length, y);
        cairo_set_line_width(cr, 1.2);
        setColour(cr, Rgba::hex(0xe8f0ff, random.range(0.2, 0.6)));
        cairo_stroke(cr);
    }
}

// Windows and lamps lit for the evening: the pools of light they throw come from a relight, the
// panes and flames are painted over it.
void eveningLights(Canvas& canvas, const MapLights& lights, Hour hour)
{
    // Every lamp is lit. Each recorded window is lit with a chance of 0.6 at dusk or 0.72 at
    // night, drawn in the order the windows were recorded. Each lit window also adds a smaller
    // pool 3 below its centre.
    std::vector<LightPool> pools = lights.lamps;
    Random random(0x11d1);
    std::vector<Rect> lit;
    for (const Rect& pane : lights.windows) {
        if (random.uniform() < (hour == Hour::Night ? 0.72 : 0.6)) {
            lit.push_back(pane);
            pools.push_back({pane.centreX(), pane.centreY() + 3, 16, 11, 0.55});
        }
    }
    const Tone ambient = hour == Hour::Night ? Tone{0.42, -0.09, 0.55, 1} : Tone{0.78, -0.03, 0.85, 1};
    const Tone lamp = hour == Hour::Night ? Tone{0.9, 0.1, 0.85, 1} : Tone{1.08, 0.07, 1.05, 1};
    // The darkening and the pools of light come from relight. Everything painted after it keeps
    // full brightness.
    relight(canvas, ambient, lamp, pools);

    cairo_t* cr = canvas.cr();
    // The moon's streaks are painted after the relight, so the ambient darkening does not dim
    // them.
    if (hour == Hour::Night)
        moonlight(cr);
    for (const Rect& pane : lit) {
        glow(cr, pane.centreX(), pane.centreY(), pane.w * 2.4, pane.h * 1.8, palette::amber.withAlpha(0.4));
        cairo_rectangle(cr, pane.x, pane.y, pane.w, pane.h);
        // The lit glass is brightest at the pane's bottom centre.
        fill(cr, radialGradient(pane.centreX(), pane.bottom(), pane.h * 1.2, {{0, palette::cream}, {0.5, palette::amberLight}, {1, palette::amber}}));
    }
    for (const LightPool& lamp : lights.lamps) {
        glow(cr, lamp.x, lamp.y - 8, 10, 10, palette::amberLight.withAlpha(0.8));
        glow(cr, lamp.x, lamp.y - 8, 3, 3, palette::cream);
    }
}

void paintMap(Canvas& canvas, Hour hour)
{
    cairo_t* cr = canvas.cr();
    const HourLook look = lookOf(hour);
    MapLights lights;
    // The ground is laid first: sea, compass rose, land, shore, quays, heath, streets and boats.
    // Shadows are cast after all of them and before anything that stands, so they lie under the
    // buildings and trees.
    sea(cr);
    compassRose(cr, 74, 576, 34);
    land(cr);
    surf(cr);
    offshoreRocks(cr);
    quays(cr);
    heath(cr);
    streets(cr);
    for (const auto& [x, y, a, c] : std::vector<std::tuple<double, double, double, Rgba>>{
             {300, 586, 0.3, Rgba::hex(0x2f5f8a)}, {330, 600, 0.2, palette::waxRed}, {540, 590, -0.4, Rgba::hex(0x3f6b3a)},
             {160, 540, 0.6, palette::cream}, {720, 640, 0.1, Rgba::hex(0x2f5f8a)}})
        rowingBoat(cr, x, y, a, c);
    const std::vector<Standing> standings = townStandings();
    castShadows(cr, standings, look);
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{940, 330}, {600, 350}, {826, 478}, {500, 250}, {720, 300}})
        bush(cr, x, y, 6);
    // The ship is not in the standings and is painted before them. Every standing base is 488 or
    // less, above the ship at 548, so nothing standing should overlap it from behind.
    ship(cr, lights);
    // Painting the standings fills the lights with their windows. eveningLights depends on this
    // step and on the ship, landmark details and lamps that add to it.
    for (const Standing& s : standings)
        s.paint(cr, lights);
    landmarkDetails(cr, lights);
    for (const auto& [x, base] : std::vector<std::pair<double, double>>{{280, 490}, {460, 494}, {600, 476}, {700, 440}, {724, 380},
                                                                        {652, 300}, {790, 286}, {880, 232}, {850, 412}, {160, 440}})
        streetLamp(cr, x, base, lights);
    for (const auto& [x, y, s] : std::vector<std::tuple<double, double, double>>{{330, 250, 1.0}, {352, 262, 0.8}, {600, 560, 1.1}, {150, 620, 0.9}})
        gull(cr, x, y, s);

    // The hour's tone is applied to the whole finished drawing, before the hour's own overlays.
    // Mist, sparkle, warmth and lights are therefore not toned again.
    retone(canvas.surface(), look.tone);
    switch (hour) {
    case Hour::Morning:
        morningMist(cr);
        break;
    case Hour::Midday:
        middaySparkle(cr);
        break;
    case Hour::Afternoon:
        afternoonWarmth(cr);
        break;
    case Hour::Dusk:
        duskSkyLight(cr);
        eveningLights(canvas, lights, hour);
        break;
    case Hour::Night:
        eveningLights(canvas, lights, hour);
        break;
    }
    // The vignette comes last, over everything including the evening lights.
    vignette(cr, canvas.bounds(), 0.4);
}

// ---- Marker ------------------------------------------------------------------------------------

// "You are here": a ring of lantern light round a brass map pin.
void marker(cairo_t* cr)
{
    // The pin's centre is at 48, and the ring's radius is 30 between r − 3 and r + 3. The glow
    // reaches 47.
    constexpr double c = 48, r = 30;
    glow(cr, c, c, 47, 47, palette::amber.withAlpha(0.35));
    const auto ring = [&](cairo_t* p) {
        // Even-odd fill leaves the inner circle open, so the two ellipses form a band. The rule
        // stays set on cr for the rest of the marker.
        cairo_set_fill_rule(p, CAIRO_FILL_RULE_EVEN_ODD);
        ellipse(p, c, c, r + 3, r + 3);
        ellipse(p, c, c, r - 3, r - 3);
    };
    softShadow(cr, ring, 0, 0, 9, palette::amberLight.withAlpha(0.9));
    ellipse(cr, c, c, r, r);
    fill(cr, radialGradient(c, c, r, {{0, palette::amberLight.withAlpha(0.05)}, {0.75, palette::amber.withAlpha(0.12)}, {1, palette::amber.withAlpha(0.3)}}));
    ring(cr);
    // The band's gradient peaks in a bright line at 90% of r + 3, which is about r.
    fill(cr, radialGradient(c, c, r + 3, {{0.8, palette::amber}, {0.9, palette::cream}, {1, palette::amber}}));
    // The pin: its shadow, the steel point and the brass head.
    glow(cr, c + 6, c + 9, 10, 4.5, Rgba{0, 0, 0, 0.6});
    // The pin's steel point, drawn from under the head to 8 below the centre, leaning right.
    cairo_move_to(cr, c, c - 6);
    cairo_line_to(cr, c + 2, c + 8);
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source(cr, linearGradient(c - 1, 0, c + 3, 0, {{0, Rgba::hex(0xe6e8ea)}, {1, Rgba::hex(0x5a6066)}}).get());
    cairo_stroke(cr);
    const auto head = [&](cairo_t* p) { ellipse(p, c - 0.5, c - 9, 9.5, 9.5); };
    softShadow(cr, head, 2, 3.5, 4, Rgba{0, 0, 0, 0.5});
    head(cr);
    fill(cr, radialGradient(c - 4, c - 13, 13, {{0, palette::gold.lighter(0.6)}, {0.35, palette::brassLight}, {0.8, palette::brass}, {1, palette::brassDark}}));
    bevel(cr, head, {c - 10, c - 18.5, 19, 19}, 1.5, 0.35);
    ellipse(cr, c - 4, c - 13, 2.8, 2);
    fill(cr, Rgba{1, 1, 1, 0.85});
}

// ---- Slots -------------------------------------------------------------------------------------

const Rect kSlotCard{6, 5, 138, 140};
// The vignette's window, inside the card. It is 118 by 88, half the location views' 236 by 176.
const Rect kSlotWindow{16, 14, 118, 88};
// The name plaque, below the window and running slightly past the window's sides.
const Rect kSlotPlaque{14, 108, 122, 34};

void checkMark(cairo_t* cr, double x, double y)
{
    // A tick path drawn twice: first as a pale shadow under a small shift, as in terrace(), then
    // in dark green on the true line. The 3.4 width set for the shadow stays for the second
    // stroke.
    const auto path = [&](cairo_t* c) {
        cairo_move_to(c, x, y + 1);
        cairo_line_to(c, x + 4.5, y + 6);
        cairo_curve_to(c, x + 7, y, x + 10, y - 4, x + 14, y - 7);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_save(cr);
    cairo_translate(cr, 0.6, 1);
    path(cr);
    cairo_restore(cr);
    cairo_set_line_width(cr, 3.4);
    setColour(cr, Rgba{1, 1, 1, 0.45});
    cairo_stroke(cr);
    path(cr);
    setColour(cr, Rgba::hex(0x1f4a22));
    cairo_stroke(cr);
}

// A card of dark wood in a brass rim: a recessed window for the location's vignette, a name plaque
// and a wax badge for the count of clues.
void slotCard(cairo_t* cr, SlotLook look)
{
    const auto card = [](cairo_t* c) { roundedRect(c, kSlotCard, 12); };
    // Hover adds an amber glow round the card. Pressed gets a close, small shadow so the card
    // looks pushed in; every other look gets the deeper one.
    if (look == SlotLook::Hover)
        softShadow(cr, card, 0, 0, 10, palette::amber.withAlpha(0.95));
    if (look == SlotLook::Pressed)
        softShadow(cr, card, 0.5, 1.5, 3, palette::shadow.withAlpha(0.6));
    else
        softShadow(cr, card, 2, 4, 6, palette::shadow.withAlpha(0.6));
    woodPlank(cr, card, kSlotCard, 0x5107, Rgba::hex(0x5a3c26));
    // A 5-pixel brass rim stroked 2.5 inside the edge, so it sits fully inside the card. A thin
    // dark line is drawn inside it.
    roundedRect(cr, kSlotCard.inset(2.5), 10);
    cairo_set_line_width(cr, 5);
    cairo_set_source(cr, brassGradient(kSlotCard).get());
    cairo_stroke(cr);
    bevel(cr, card, kSlotCard, 2.5, 0.45);
    roundedRect(cr, kSlotCard.inset(5), 8);
    cairo_set_line_width(cr, 1);
    setColour(cr, palette::brassDark.darker(0.3));
    cairo_stroke(cr);
    if (look == SlotLook::Hover) {
        roundedRect(cr, kSlotCard.inset(2.5), 10);
        cairo_set_line_width(cr, 3);
        setColour(cr, palette::amberLight.withAlpha(0.55));
        cairo_stroke(cr);
    }

    // The window: a thin brass bezel round a dark hollow.
    const auto window = [](cairo_t* c) { roundedRect(c, kSlotWindow, 8); };
    // The bezel is 2.5 larger than the window all round, so a brass ring shows round the dark
    // hollow.
    roundedRect(cr, kSlotWindow.inset(-2.5), 10);
    fill(cr, brassGradient(kSlotWindow.inset(-2.5)));
    window(cr);
    fill(cr, linearGradient(0, kSlotWindow.y, 0, kSlotWindow.bottom(), {{0, Rgba::hex(0x120c08)}, {1, Rgba::hex(0x2a1e14)}}));
    innerShadow(cr, window, 1.5, 3, 6, Rgba{0, 0, 0, 0.85});

    // The name plaque: parchment held by two rivets, green-washed once the place is solved.
    const auto plaque = [](cairo_t* c) { roundedRect(c, kSlotPlaque, 5); };
    softShadow(cr, plaque, 0.5, 1.5, 2.5, Rgba{0, 0, 0, 0.6});
    parchment(cr, plaque, kSlotPlaque, 0x5108);
    // The Done look washes the plaque green and adds a tick near its left rivet.
    if (look == SlotLook::Done) {
        plaque(cr);
        fill(cr, linearGradient(0, kSlotPlaque.y, 0, kSlotPlaque.bottom(), {{0, Rgba::hex(0x9ccf7a, 0.45)}, {1, Rgba::hex(0x4f8a44, 0.5)}}));
        checkMark(cr, kSlotPlaque.x + 7, kSlotPlaque.centreY() + 1);
    }
    plaque(cr);
    cairo_set_line_width(cr, 1.5);
    setColour(cr, palette::brassDark);
    cairo_stroke(cr);
    rivet(cr, kSlotPlaque.x + 4, kSlotPlaque.centreY(), 1.8);
    rivet(cr, kSlotPlaque.right() - 4, kSlotPlaque.centreY(), 1.8);

    // A wax badge at the card's top right. The card's right edge is 144, so the disc of radius 13
    // at x 132 overhangs it.
    waxDisc(cr, 132, 16, 13);
    ellipse(cr, 132, 16, 9.5, 9.5);
    cairo_set_line_width(cr, 1);
    setColour(cr, palette::waxRed.darker(0.35).withAlpha(0.7));
    cairo_stroke(cr);
}

// ---- Arrows ------------------------------------------------------------------------------------

// A brass arrowhead turning the page of slots, drawn for its side rather than mirrored, so that
// the light still falls from the upper left.
void pageArrow(cairo_t* cr, Side side)
{
    // The right arrow is built from the left one's numbers by x → 44 − v, so the outline mirrors
    // itself while the lighting does not.
    const auto x = [side](double v) { return side == Side::Left ? v : 44 - v; };
    const auto outline = [&](cairo_t* c) {
        polygon(c, {x(6), 32, x(33), 6, x(39), 9, x(39), 55, x(33), 58});
    };
    const Rect box{3, 4, 38, 56};
    softShadow(cr, outline, 1, 2.5, 4, palette::shadow.withAlpha(0.6));
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    outline(cr);
    cairo_set_line_width(cr, 5);
    cairo_set_source(cr, brassGradient(box).get());
    // The stroke is kept and the same brass fills the inside. The fill covers the stroke's inner
    // half, so the rim looks 2.5 wide.
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    bevel(cr, outline, box, 2, 0.5);
    // An engraved line inside the edge, and a rivet where a hand would press.
    polygon(cr, {x(14), 32, x(31), 15, x(33), 17, x(33), 47, x(31), 49});
    cairo_set_line_width(cr, 1.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, palette::brassDark.withAlpha(0.7));
    cairo_stroke(cr);
    rivet(cr, x(28), 32, 3);
}

// ---- Case card ---------------------------------------------------------------------------------

const Rect kGroove{20, 112, 360, 12};

void cornerPlate(cairo_t* cr, double x, double y, double sx, double sy)
{
    // sx and sy are ±1 and turn the plate's shape toward the card's inside from whichever corner
    // it is given.
    const auto shape = [&](cairo_t* c) {
        cairo_move_to(c, x, y);
        cairo_line_to(c, x + sx * 22, y);
        cairo_curve_to(c, x + sx * 14, y + sy * 3, x + sx * 3, y + sy * 14, x, y + sy * 22);
        cairo_close_path(c);
    };
    // The plate's box starts at the smaller of the two x and y values, so it covers the shape for
    // any sign of sx and sy.
    brassPiece(cr, shape, {std::min(x, x + sx * 22), std::min(y, y + sy * 22), 22, 22});
    rivet(cr, x + sx * 5.5, y + sy * 5.5, 2);
}

void caseCard(cairo_t* cr)
{
    const Rect card{4, 3, 392, 128};
    const auto shape = [&](cairo_t* c) { roundedRect(c, card, 6); };
    softShadow(cr, shape, 2, 4, 6, palette::shadow.withAlpha(0.6));
    parchment(cr, shape, card, 0xca5e);
    roundedRect(cr, card.inset(6), 3);
    cairo_set_line_width(cr, 1.6);
    setColour(cr, palette::brass.withAlpha(0.9));
    cairo_stroke(cr);
    roundedRect(cr, card.inset(8), 2);
    cairo_set_line_width(cr, 0.6);
    setColour(cr, palette::brassDark.withAlpha(0.6));
    cairo_stroke(cr);
    // A faint rule under the detective's name.
    cairo_move_to(cr, 24, 43);
    cairo_line_to(cr, 376, 43);
    cairo_set_line_width(cr, 1);
    cairo_set_source(cr, linearGradient(24, 0, 376, 0, {{0, palette::ink.withAlpha(0)}, {0.2, palette::ink.withAlpha(0.25)},
                                                       {0.8, palette::ink.withAlpha(0.25)}, {1, palette::ink.withAlpha(0)}}).get());
    cairo_stroke(cr);
    // The groove the progress runs in.
    const auto groove = [](cairo_t* c) { roundedRect(c, kGroove, kGroove.h / 2); };
    // A cream copy of the groove 1 pixel lower shows only below it. This gives the groove a lit
    // lower lip.
    roundedRect(cr, kGroove.moved(0, 1), kGroove.h / 2);
    fill(cr, palette::cream.withAlpha(0.8));
    groove(cr);
    fill(cr, Rgba::hex(0x3a2818));
    innerShadow(cr, groove, 1, 2, 3, Rgba{0, 0, 0, 0.7});
    cornerPlate(cr, card.x, card.y, 1, 1);
    cornerPlate(cr, card.right(), card.y, -1, 1);
    cornerPlate(cr, card.x, card.bottom(), 1, -1);
    cornerPlate(cr, card.right(), card.bottom(), -1, -1);
}

void progressFill(cairo_t* cr)
{
    // The fill is 359 by 11 at 0.5, one pixel smaller than kGroove's 360 by 12 in each direction.
    const Rect bar{0.5, 0.5, 359, 11};
    const auto shape = [&](cairo_t* c) { roundedRect(c, bar, bar.h / 2); };
    shape(cr);
    fill(cr, linearGradient(0, bar.y, 0, bar.bottom(), {{0, palette::amberLight}, {0.5, palette::amber}, {1, palette::goldDeep.darker(0.2)}}));
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    Random random(0x9f11);
    // Twelve soft highlights scattered along the bar, clipped to it.
    for (int i = 0; i < 12; ++i)
        glow(cr, random.range(10, 350), bar.centreY(), random.range(20, 40), 5, palette::cream.withAlpha(0.35));
    cairo_rectangle(cr, 4, 1.5, 352, 3);
    fill(cr, Rgba{1, 1, 0.9, 0.45});
    cairo_restore(cr);
    // A negative y offset puts the inner shadow along the bar's lower edge.
    innerShadow(cr, shape, 0, -1, 2, palette::goldDeep.darker(0.4).withAlpha(0.5));
}

} // namespace

void paintTownMap(Canvas& canvas, Hour hour)
{
    paintMap(canvas, hour);
}

void paintMapMarker(Canvas& canvas)
{
    marker(canvas.cr());
}

void paintLocationSlot(Canvas& canvas, SlotLook look)
{
    // Indexed by the look's integer value. The first and last entries are default Tones, so those
    // two looks are painted without any toning.
    static constexpr Tone kTones[] = {{}, {1.1, 0.04, 1.05, 1}, {0.84, 0, 1, 1}, {}};
    paintToned(canvas, kTones[int(look)], 0, [look](cairo_t* cr) { slotCard(cr, look); });
}

void paintPageArrow(Canvas& canvas, Side side, ButtonState state)
{
    // The state's toning is left to paintInState. Only the arrow's side is captured.
    paintInState(canvas, state, [side](cairo_t* cr) { pageArrow(cr, side); });
}

void paintCaseCard(Canvas& canvas)
{
    caseCard(canvas.cr());
}

void paintProgressFill(Canvas& canvas)
{
    progressFill(canvas.cr());
}

} // namespace kel::art
