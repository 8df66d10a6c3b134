// The furniture and small things of the town's rooms, shared by the scenes searched for objects and
// the locations' icons: walls and floors, windows, timber, shelves and tables, and the clutter on
// them. Everything is lit from the upper left and casts its shadow down to the right; sizes are in
// pixels at the scale of a scene and every piece draws as well when the context is scaled down.
#pragma once

#include "ArtToolkit.h"

#include <functional>
#include <vector>

namespace kel::art::props {

// What a room's evening light needs to know: where its lamps and candles burn and where its
// windows let the sky in.
struct Flame {
    double x = 0, y = 0, size = 1;
};

struct RoomLights {
    std::vector<Flame> flames;
    std::vector<LightPool> pools;
    std::vector<Rect> panes;
};

// ---- Walls and floors --------------------------------------------------------------------------

void plasterWall(cairo_t* cr, const Rect& area, const Rgba& base, uint64_t seed);
void brickWall(cairo_t* cr, const Rect& area, const Rgba& base, uint64_t seed, double course = 14);
void stoneWall(cairo_t* cr, const Rect& area, const Rgba& base, uint64_t seed, double block = 46);
// Boards side by side, upright or lying, as in a shed, a loft or a ship.
void boardWall(cairo_t* cr, const Rect& area, const Rgba& base, uint64_t seed, double board = 36, bool upright = true);
// A panelled dado: framed panels of wood below a rail.
void wainscot(cairo_t* cr, const Rect& area, const Rgba& base, uint64_t seed);
// Floors seen from a standing height: their boards or joints run towards vanishX on the far edge.
void boardFloor(cairo_t* cr, const Rect& floor, double vanishX, const Rgba& base, uint64_t seed);
void flagFloor(cairo_t* cr, const Rect& floor, double vanishX, const Rgba& base, uint64_t seed);
void tileFloor(cairo_t* cr, const Rect& floor, double vanishX, const Rgba& light, const Rgba& dark);
// A squared timber: a beam lying across, or a post standing.
void timber(cairo_t* cr, const Rect& box, const Rgba& base, uint64_t seed, bool standing = false);
// The dark band where a wall meets the floor.
void skirting(cairo_t* cr, double x0, double x1, double floorY, const Rgba& wood);

// ---- Windows and light -------------------------------------------------------------------------

// A window: its opening shows the view, crossed by glazing bars, in a frame with a sill.
void window(cairo_t* cr, const Rect& opening, int columns, int rows, const Rgba& frame,
            const std::function<void(cairo_t*, const Rect&)>& view, RoomLights& lights);
void roundWindow(cairo_t* cr, double cx, double cy, double r, const Rgba& frame,
                 const std::function<void(cairo_t*, const Rect&)>& view, RoomLights& lights);
// Daylight falling through a window onto the floor.
void sunbeam(cairo_t* cr, const std::vector<double>& quad, double strength);
// Outside views.
void seaView(cairo_t* cr, const Rect& area, double horizon, uint64_t seed);
void townView(cairo_t* cr, const Rect& area, uint64_t seed);
void skyView(cairo_t* cr, const Rect& area, uint64_t seed);
// The sea with ships moored across the water and the far quay.
void harbourView(cairo_t* cr, const Rect& area, uint64_t seed);
// A round-headed opening in a stone or brick wall, its voussoirs round the arch.
void archedWindow(cairo_t* cr, const Rect& opening, const std::function<void(cairo_t*, const Rect&)>& view, const Rgba& stone,
                  RoomLights& lights);

// ---- Furniture ---------------------------------------------------------------------------------

// A shelf board on two brackets; things stand on y.
void shelf(cairo_t* cr, double x, double y, double width, const Rgba& wood, uint64_t seed);
// A table: top seen a little from above (its front edge at top.y + top.h), legs down to floorY.
void table(cairo_t* cr, const Rect& top, double floorY, const Rgba& wood, uint64_t seed);
// A case of drawers or pigeonholes, with brass pulls.
void drawers(cairo_t* cr, const Rect& front, int columns, int rows, const Rgba& wood, uint64_t seed, bool labels = false);
// A tall open case with shelves, the wall showing through at its back; returns the shelves' tops.
std::vector<double> bookcase(cairo_t* cr, const Rect& front, int shelves, const Rgba& wood, uint64_t seed);
void chair(cairo_t* cr, double x, double floorY, double scale, const Rgba& wood, bool facingRight);
void barrel(cairo_t* cr, double cx, double floorY, double w, double h, uint64_t seed);
void crate(cairo_t* cr, const Rect& front, double depth, uint64_t seed);
void sack(cairo_t* cr, double cx, double floorY, double w, double h, const Rgba& cloth);
void chest(cairo_t* cr, const Rect& front, double depth, uint64_t seed);
void rug(cairo_t* cr, const std::vector<double>& quad, const Rgba& ground, const Rgba& border, uint64_t seed);
void armchair(cairo_t* cr, double cx, double floorY, double w, const Rgba& cover);
void ladder(cairo_t* cr, double x0, double y0, double x1, double y1, double width, const Rgba& wood);
// A striped cloth awning from x0 to x1, hung at y, its scalloped edge `drop` lower.
void awning(cairo_t* cr, double x0, double x1, double y, double drop, const Rgba& stripe, const Rgba& ground);
// A cast-iron cooking range with its firebox, oven and a pipe up out of the picture.
void stove(cairo_t* cr, const Rect& body, RoomLights& lights);
// A stone hearth round a low fire, a mantel shelf on top.
void fireplace(cairo_t* cr, const Rect& opening, RoomLights& lights);
// Stone treads winding up round a central column, seen from the landing at their foot.
void spiralStairs(cairo_t* cr, double cx, double floorY, double column, double radius, double rise, int treads, const Rgba& stone);

// ---- Things ------------------------------------------------------------------------------------

// A row of books standing on y, some leaning; returns where the row ended.
double books(cairo_t* cr, double x, double y, double width, double height, uint64_t seed);
void bookPile(cairo_t* cr, double cx, double y, int count, double width, uint64_t seed);
void bottle(cairo_t* cr, double cx, double y, double w, double h, const Rgba& glass);
void jar(cairo_t* cr, double cx, double y, double w, double h, const Rgba& glass, const Rgba& content, bool label);
void crock(cairo_t* cr, double cx, double y, double w, double h, const Rgba& glaze);
void candle(cairo_t* cr, double cx, double y, double h, RoomLights& lights);
// A lantern hanging from a hook at (cx, top).
void lantern(cairo_t* cr, double cx, double top, double size, RoomLights& lights);
// A lamp standing on a table, with a glass chimney or a green shade.
void tableLamp(cairo_t* cr, double cx, double y, double size, bool greenShade, RoomLights& lights);
void clockFace(cairo_t* cr, double cx, double cy, double r, double hour, double minute, const Rgba& rim);
void paper(cairo_t* cr, double cx, double cy, double w, double h, double angle, uint64_t seed, bool written);
void scroll(cairo_t* cr, double cx, double cy, double length, double r, double angle);
void loaf(cairo_t* cr, double cx, double cy, double w, double h, double angle, const Rgba& crust);
void fish(cairo_t* cr, double cx, double cy, double length, double angle, const Rgba& back);
void ropeCoil(cairo_t* cr, double cx, double cy, double rx, double ry);
// A net hung from two points, sagging, with its loose end hanging down.
void net(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, double drop, const Rgba& twine);
void potPlant(cairo_t* cr, double cx, double y, double size, uint64_t seed);
void framedPicture(cairo_t* cr, const Rect& frame, const std::function<void(cairo_t*, const Rect&)>& picture);
void cup(cairo_t* cr, double cx, double y, double size, const Rgba& glaze);
void teapot(cairo_t* cr, double cx, double y, double size, const Rgba& glaze);
void plate(cairo_t* cr, double cx, double cy, double r, const Rgba& glaze);
void copperPan(cairo_t* cr, double cx, double cy, double r, double handleAngle);
void basket(cairo_t* cr, double cx, double y, double w, double h);
void gear(cairo_t* cr, double cx, double cy, double r, int teeth, const Rgba& metal);
void bell(cairo_t* cr, double cx, double top, double w, double h);
void keyRing(cairo_t* cr, double cx, double cy, double size);
void inkwell(cairo_t* cr, double cx, double y, double size);
void globe(cairo_t* cr, double cx, double y, double r);
void telescope(cairo_t* cr, double x, double floorY, double h, double angle);
void carboy(cairo_t* cr, double cx, double y, double r, const Rgba& liquid);
void balanceScale(cairo_t* cr, double cx, double y, double size);
void mortar(cairo_t* cr, double cx, double y, double size);
// A fishmonger's tray: the day's catch laid on crushed ice.
void fishOnIce(cairo_t* cr, const Rect& tray, uint64_t seed);
// A glass fishing float in its net of twine, hung from a string.
void glassFloat(cairo_t* cr, double cx, double cy, double r, const Rgba& glass);
// A clock in a round-topped wooden case; a tall case shows its pendulum.
void caseClock(cairo_t* cr, const Rect& box, double hour, double minute, const Rgba& wood, uint64_t seed);
// A bundle of herbs hung up to dry.
void herbBundle(cairo_t* cr, double x, double top, double length, const Rgba& leaf, uint64_t seed);
// A cloth hung over a rail or a table's edge from x0 to x1 at y, falling `drop` pixels in folds.
void drape(cairo_t* cr, double x0, double x1, double y, double drop, const Rgba& cloth, uint64_t seed);

} // namespace kel::art::props
