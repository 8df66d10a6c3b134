// The locations' icons: a small painted view of each place, shown in the window of its slot on
// the map. Each view is painted once from the room kit and toned for the slot's states.
//
// Sections: harbour | headland | old town | looks
#include "ArtPictures.h"

#include "ArtPalette.h"
#include "ArtProps.h"

#include <cmath>

namespace kel::art {

namespace {

using namespace props;

// The views are painted at twice the icon's size, where the room kit's pieces have the scale they
// were made for, and then scaled down.
constexpr double kVW = 236, kVH = 176;
// The view's own frame. Every view paints in these 236 by 176 units, and paintLocationIcon scales
// the frame onto whatever canvas it is given, so a view never needs the icon's real size.
const Rect kView{0, 0, kVW, kVH};
// Shared wood tones. kWalnut is used for the furniture of several views, and kWeathered for the
// net loft's boards and the fish market's floor planks.
const Rgba kWalnut = Rgba::hex(0x5e4030);
const Rgba kWeathered = Rgba::hex(0x7d6e5e);

// ---- Harbour -----------------------------------------------------------------------------------

void harbourmasterView(cairo_t* cr)
{
    // The lights are only handed on to the kit's windows and lamps in this function; the view
    // never reads them back.
    RoomLights lights;
    plasterWall(cr, kView, Rgba::hex(0xc4ccc4), 0x1c01);
    wainscot(cr, {0, 126, kVW, 50}, Rgba::hex(0x4a6476), 0x1c02);
    window(cr, {20, 20, 124, 96}, 2, 2, Rgba::hex(0xe8e2d4), [](cairo_t* c, const Rect& a) { harbourView(c, a, 0x1c03); }, lights);
    clockFace(cr, 202, 38, 24, 10, 8, {0, 0, 0, 0});
    telescope(cr, 176, 196, 200, -0.55);
    // The beam's top edge runs from 20 to 144, which is exactly the window's top edge (x 20, width
    // 124). It widens to 90–236 on the view's bottom edge, so the light falls down and to the
    // right from the window.
    sunbeam(cr, {20, 20, 144, 20, 236, 176, 90, 176}, 0.12);
}

void fishMarketView(cairo_t* cr)
{
    brickWall(cr, kView, Rgba::hex(0x8a5444), 0x1c04, 14);
    fishOnIce(cr, {14, 92, 208, 56}, 0x1c05);
    // A floor strip from y 156 down to the view's bottom at 176. The path lambda and the rectangle
    // describe the same area.
    woodPlank(cr, [](cairo_t* c) { cairo_rectangle(c, 0, 156, kVW, 20); }, {0, 156, kVW, 20}, 0x1c06, kWeathered);
    // The awning runs from -12 to 248, past both sides of the 236-wide view, so no end of it
    // shows.
    awning(cr, -12, 248, 0, 40, palette::waxRed, palette::cream);
}

void netLoftView(cairo_t* cr)
{
    RoomLights lights;
    boardWall(cr, kView, kWeathered, 0x1c07, 30, true);
    // The horizon sits 55% of the way down the porthole's opening.
    roundWindow(cr, 160, 78, 44, Rgba::hex(0x6a5a48), [](cairo_t* c, const Rect& a) { seaView(c, a, a.y + a.h * 0.55, 0x1c08); }, lights);
    net(cr, -10, 16, 120, 20, 34, 120, Rgba::hex(0x4a6050));
    glassFloat(cr, 206, 134, 16, Rgba::hex(0x4a9a7a));
    glassFloat(cr, 110, 118, 13, Rgba::hex(0x3a7aa0));
    ropeCoil(cr, 170, 172, 46, 13);
}

void galleyView(cairo_t* cr)
{
    RoomLights lights;
    boardWall(cr, kView, Rgba::hex(0x7a5a3e), 0x1c09, 24, false);
    roundWindow(cr, 196, 50, 26, palette::brass, [](cairo_t* c, const Rect& a) { seaView(c, a, a.y + a.h * 0.5, 0x1c0a); }, lights);
    stove(cr, {22, 78, 150, 116}, lights);
    crock(cr, 62, 78, 46, 40, Rgba::hex(0x9a5a34));
    teapot(cr, 128, 78, 34, Rgba::hex(0x2e2c2a));
    copperPan(cr, 206, 124, 20, -M_PI / 2);
}

void customsView(cairo_t* cr)
{
    RoomLights lights;
    brickWall(cr, kView, Rgba::hex(0x8e4c3a), 0x1c0b, 13);
    archedWindow(cr, {140, 22, 64, 88}, [](cairo_t* c, const Rect& a) { skyView(c, a, 0x1c0c); }, Rgba::hex(0xc8b89a), lights);
    crate(cr, {8, 100, 86, 76}, 26, 0x1c0d);
    crate(cr, {18, 44, 68, 56}, 22, 0x1c0e);
    barrel(cr, 140, 186, 62, 84, 0x1c0f);
    sack(cr, 206, 184, 56, 64, Rgba::hex(0xc8b48a));
    // The beam's top edge, 140 to 204, matches the arched window's span (x 140, width 64).
    sunbeam(cr, {140, 60, 204, 60, 236, 176, 120, 176}, 0.14);
}

// ---- Headland ----------------------------------------------------------------------------------

void lighthouseStairsView(cairo_t* cr)
{
    stoneWall(cr, kView, Rgba::hex(0xa09a8e), 0x1c10, 34);
    // Darkening runs across the whole view: half-black at the left edge, clear by 35% of the
    // width, then 0.55 black at the right. This leaves the wall lit only in a band left of centre.
    cairo_rectangle(cr, 0, 0, kVW, kVH);
    fill(cr, linearGradient(0, 0, kVW, 0, {{0, Rgba{0, 0, 0, 0.5}}, {0.35, Rgba{0, 0, 0, 0}}, {1, Rgba{0, 0, 0, 0.55}}}));
    // A slit of sea light high in the wall.
    const Rect slit{190, 14, 22, 64};
    // The clip keeps the sea inside the slit. Its corner radius of 11 is half the slit's 22-pixel
    // width, so both ends are full semicircles.
    cairo_save(cr);
    roundedRect(cr, slit, 11);
    cairo_clip(cr);
    seaView(cr, slit, slit.y + slit.h * 0.55, 0x1c11);
    cairo_restore(cr);
    // Drawn after the restore, so the shadow is not confined by the clip and can darken the slit's
    // rim.
    innerShadow(cr, [&](cairo_t* c) { roundedRect(c, slit, 11); }, 2, 3, 4, Rgba{0, 0, 0, 0.5});
    spiralStairs(cr, 104, 196, 18, 120, 17, 14, Rgba::hex(0xb4ae9e));
    glow(cr, 200, 80, 60, 90, Rgba::hex(0xfff4d8, 0.15));
}

void cottageView(cairo_t* cr)
{
    RoomLights lights;
    plasterWall(cr, kView, Rgba::hex(0xe8e2d4), 0x1c12);
    fireplace(cr, {56, 96, 104, 80}, lights);
    clockFace(cr, 108, 56, 12, 8, 20, Rgba::hex(0x6a4a2a));
    candle(cr, 52, 70, 20, lights);
    armchair(cr, 204, 190, 100, Rgba::hex(0x3a5a7a));
    teapot(cr, 28, 176, 34, Rgba::hex(0xe8e0d0));
}

// ---- Old town ----------------------------------------------------------------------------------

void clockmakerView(cairo_t* cr)
{
    plasterWall(cr, kView, Rgba::hex(0xd8c8a2), 0x1c13);
    wainscot(cr, {0, 140, kVW, 36}, Rgba::hex(0x3e5a3c), 0x1c14);
    clockFace(cr, 54, 58, 40, 10, 10, {0, 0, 0, 0});
    caseClock(cr, {108, 12, 54, 128}, 2, 25, kWalnut, 0x1c15);
    clockFace(cr, 200, 48, 26, 7, 40, Rgba::hex(0x6a4a2a));
    clockFace(cr, 196, 118, 18, 4, 50, Rgba::hex(0x2e2a28));
    gear(cr, 36, 148, 24, 18, {0, 0, 0, 0});
    gear(cr, 72, 162, 14, 12, Rgba::hex(0xa8a8a8));
}

void libraryView(cairo_t* cr)
{
    RoomLights lights;
    plasterWall(cr, kView, Rgba::hex(0xd4c6a6), 0x1c16);
    // bookcase returns the y of each shelf, top to bottom. Each row of books fills the gap above
    // its shelf, less 8 pixels. The first gap starts 18 below the case's top.
    const Rect front{4, 8, 228, 190};
    const std::vector<double> tops = bookcase(cr, front, 3, kWalnut, 0x1c17);
    double previous = front.y + 18;
    for (size_t i = 0; i < tops.size(); ++i) {
        // Adding i gives each shelf's row a different value. The height is the gap less 8. For
        // example, a shelf at 80 after the start at 26 holds books 80 − 26 − 8 = 46 tall.
        books(cr, front.x + 14, tops[i], front.w - 28, tops[i] - previous - 8, 0x1c18 + i);
        // The next row starts 8 below this shelf's line, leaving room for the shelf board itself.
        previous = tops[i] + 8;
    }
    ladder(cr, 150, 196, 186, -4, 40, Rgba::hex(0x8a6a4a));
    table(cr, {-10, 150, 140, 26}, 220, kWalnut, 0x1c19);
    tableLamp(cr, 40, 168, 60, true, lights);
    bookPile(cr, 96, 172, 3, 50, 0x1c1a);
}

// Loaves on the shelves of a shop window, seen from the street under its awning.
void bakeryView(cairo_t* cr)
{
    RoomLights lights;
    brickWall(cr, kView, palette::brick, 0x1c1b, 13);
    window(cr, {22, 50, 192, 106}, 3, 1, Rgba::hex(0x3e5a3c), [](cairo_t* c, const Rect& a) {
        cairo_rectangle(c, a.x, a.y, a.w, a.h);
        // Warm light inside the shop, brightest 30% of the way down the window and fading outward.
        fill(c, radialGradient(a.centreX(), a.y + a.h * 0.3, a.w * 0.7, {{0, Rgba::hex(0xf0d8a8)}, {1, Rgba::hex(0x8a6040)}}));
        shelf(c, a.x, a.y + 46, a.w, Rgba::hex(0xa88458), 0x1c1c);
        // The upper row steps 34 per loaf and stops 10 short of the window's right edge. fmod(x,
        // 3) lies in [0, 3), so each loaf is darkened by between 0 and 0.15, and neighbouring
        // loaves differ.
        for (double x = a.x + 20; x < a.right() - 10; x += 34)
            loaf(c, x, a.y + 34, 32, 20, 0, Rgba::hex(0xc8843a).darker(std::fmod(x, 3) * 0.05));
        // The lower row uses smaller loaves at a tighter 26-pixel step, tilted by 0.1.
        for (double x = a.x + 16; x < a.right() - 10; x += 26)
            loaf(c, x, a.y + 92, 26, 16, 0.1, Rgba::hex(0xd8964a));
    }, lights);
    awning(cr, -12, 248, 0, 34, palette::waxRed, palette::cream);
}

void archiveView(cairo_t* cr)
{
    RoomLights lights;
    plasterWall(cr, kView, Rgba::hex(0x7a3a30), 0x1c1d);
    drawers(cr, {10, 12, 136, 110}, 3, 4, kWalnut, 0x1c1e, true);
    clockFace(cr, 196, 44, 26, 3, 30, {0, 0, 0, 0});
    table(cr, {-10, 130, 256, 28}, 220, kWalnut, 0x1c1f);
    tableLamp(cr, 200, 150, 60, true, lights);
    bookPile(cr, 52, 152, 3, 56, 0x1c20);
    scroll(cr, 130, 146, 64, 7, 0.12);
    waxSeal(cr, 164, 162, 9);
}

void apothecaryView(cairo_t* cr)
{
    plasterWall(cr, kView, Rgba::hex(0xd6ceb4), 0x1c21);
    shelf(cr, 0, 84, kVW, kWalnut, 0x1c22);
    // Five glass colours for seven vessels. i % 5 makes the sixth and seventh reuse the first two.
    const Rgba glasses[] = {Rgba::hex(0x2a5a9a), Rgba::hex(0x3a8a5a), Rgba::hex(0x9a5a2a), Rgba::hex(0x8a2a3a), Rgba::hex(0x6a3a8a)};
    // Vessels stand every 31 pixels from x 20 to 206. Odd i gets a jar with a lighter lid tone;
    // even i gets a bottle.
    for (int i = 0; i < 7; ++i) {
        const double x = 20 + i * 31;
        if (i % 2)
            jar(cr, x, 84, 26, 40, glasses[i % 5].lighter(0.3), glasses[i % 5], true);
        else
            bottle(cr, x, 84, 20, 54, glasses[i % 5]);
    }
    // Each herb bundle is given its own x as its value, so the three bundles differ.
    for (const double x : {30.0, 110.0, 190.0})
        herbBundle(cr, x, 8, 24, Rgba::hex(0x5a7a3a), uint64_t(x));
    woodPlank(cr, [](cairo_t* c) { cairo_rectangle(c, 0, 150, kVW, 26); }, {0, 150, kVW, 26}, 0x1c23, kWalnut);
    mortar(cr, 60, 156, 46);
    carboy(cr, 176, 156, 24, Rgba::hex(0x2a8a5a));
}

void chapelView(cairo_t* cr)
{
    RoomLights lights;
    stoneWall(cr, kView, Rgba::hex(0xaaa08c), 0x1c24, 36);
    archedWindow(cr, {62, 40, 112, 150}, [](cairo_t* c, const Rect& a) { townView(c, a, 0x1c25); }, Rgba::hex(0xc4bca8), lights);
    timber(cr, {-10, 6, kVW + 20, 20}, kWalnut, 0x1c26);
    // A dark block hung from the beam (the timber spans y 6 to 26, this starts at 24). It reads as
    // the bell's headstock.
    cairo_rectangle(cr, 108, 24, 20, 14);
    fill(cr, Rgba::hex(0x3a3230));
    bell(cr, 118, 34, 108, 118);
}

using ViewPainter = void (*)(cairo_t*);

// Maps each location to its painter. A value that matches no case falls through to the
// harbourmaster's view.
ViewPainter viewOf(Location location)
{
    switch (location) {
    case Location::Harbourmaster:
        return harbourmasterView;
    case Location::FishMarket:
        return fishMarketView;
    case Location::NetLoft:
        return netLoftView;
    case Location::Galley:
        return galleyView;
    case Location::Customs:
        return customsView;
    case Location::LighthouseStairs:
        return lighthouseStairsView;
    case Location::Clockmaker:
        return clockmakerView;
    case Location::Library:
        return libraryView;
    case Location::Bakery:
        return bakeryView;
    case Location::Archive:
        return archiveView;
    case Location::Apothecary:
        return apothecaryView;
    case Location::Chapel:
        return chapelView;
    case Location::Cottage:
        return cottageView;
    }
    return harbourmasterView;
}

} // namespace

// ---- Looks -------------------------------------------------------------------------------------

void paintLocationIcon(Canvas& canvas, Location location, ButtonState state)
{
    // Hover a little brighter and warmer, pressed a little darker, disabled drained to sepia.
    static constexpr Tone kLooks[] = {{}, {1.1, 0.04, 1.06, 1}, {0.8, 0, 1, 1}, {0.7, 0.05, 0, 1}};
    // The icon covers the whole canvas, in canvas pixels.
    const Rect icon{0, 0, double(canvas.width()), double(canvas.height())};
    // The table is indexed by the state's integer value, so its four entries must follow
    // ButtonState's order. The first entry, a default Tone, is used for the plain state.
    paintToned(canvas, kLooks[int(state)], 0, [&](cairo_t* cr) {
        // One outline serves both as the clip and as the inner shadow, so the shadow lines up with
        // the clipped corners.
        const auto corners = [&](cairo_t* c) { roundedRect(c, icon, 8); };
        cairo_save(cr);
        corners(cr);
        cairo_clip(cr);
        // Maps the 236 by 176 view onto the icon. A 118 by 88 canvas gives exactly 0.5 on both
        // axes. A canvas of another shape stretches the view unevenly.
        cairo_scale(cr, icon.w / kVW, icon.h / kVH);
        viewOf(location)(cr);
        // The vignette is applied in view units, before the restore, so it covers the scaled view
        // and stays inside the rounded clip.
        vignette(cr, kView, 0.45);
        cairo_restore(cr);
        // Painted after the restore, in icon pixels, so the shadow's offset and blur do not shrink
        // with the view's scale.
        innerShadow(cr, corners, 0, 1, 3, Rgba{0, 0, 0, 0.55});
    });
}

} // namespace kel::art
