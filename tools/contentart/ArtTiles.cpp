#include "ArtTiles.h"

#include "ArtPalette.h"
#include "ArtPictures.h"

#include <array>

namespace kel::art {

namespace {

// Which room each picture shows, by day or at dusk, and which part of it (in the room's
// 1024 x 620 pixels). The tile swap's views are 10 : 7, the rotation's square.
struct TileView {
    Location room;
    bool dusk;
    Rect region;
};

constexpr std::array<TileView, 10> kTileViews = {{
    {Location::NetLoft, false, {160, 60, 700, 490}},
    {Location::Harbourmaster, true, {300, 110, 700, 490}},
    {Location::FishMarket, false, {40, 90, 700, 490}},
    {Location::Chapel, false, {170, 20, 700, 490}},
    {Location::Chapel, true, {300, 120, 700, 490}},
    {Location::LighthouseStairs, false, {240, 40, 560, 560}},
    {Location::Galley, true, {120, 50, 560, 560}},
    {Location::Cottage, false, {300, 30, 560, 560}},
    {Location::Galley, false, {430, 60, 560, 560}},
    {Location::Harbourmaster, true, {20, 40, 560, 560}},
}};

void tileEdge(cairo_t* cr, const Rect& box, double width, const Rgba& light, const Rgba& dark)
{
    line(cr, box.x, box.y + width / 2, box.right(), box.y + width / 2, width, light);
    line(cr, box.x + width / 2, box.y, box.x + width / 2, box.bottom(), width, light);
    line(cr, box.x, box.bottom() - width / 2, box.right(), box.bottom() - width / 2, width, dark);
    line(cr, box.right() - width / 2, box.y, box.right() - width / 2, box.bottom(), width, dark);
}

// A ring of lantern light inside the tile's edge.
void tileRing(Canvas& canvas, const Rgba& colour, double width, double fillAlpha)
{
    cairo_t* cr = canvas.cr();
    const Rect box = canvas.bounds().inset(width / 2);
    roundedRect(cr, box, width);
    fill(cr, colour.withAlpha(fillAlpha));
    roundedRect(cr, box, width);
    stroke(cr, width, colour);
    roundedRect(cr, box.inset(width), width / 2);
    stroke(cr, 1.0, palette::cream.withAlpha(0.8));
}

} // namespace

void paintTilePicture(Canvas& canvas, TilePuzzle puzzle)
{
    const TileView& view = kTileViews[static_cast<std::size_t>(puzzle)];
    paintSceneRegion(canvas, view.room, view.dusk, view.region, nullptr);
}

// Light along the top and left, shade along the bottom and right: each tile reads as a raised
// square of card.
void paintTileBevel(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const Rect box = canvas.bounds();
    tileEdge(cr, box, 3.0, palette::cream.withAlpha(0.55), palette::shadow.withAlpha(0.55));
    tileEdge(cr, box.inset(3.0), 1.0, palette::cream.withAlpha(0.2), palette::shadow.withAlpha(0.25));
}

void paintTileHover(Canvas& canvas)
{
    tileRing(canvas, palette::amberLight, 4.0, 0.12);
}

void paintTileChosen(Canvas& canvas)
{
    tileRing(canvas, palette::goldDeep, 6.0, 0.22);
}

// A dark wooden mount with a brass lip, a little larger than the picture on it.
void paintTileMount(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const Rect outer = canvas.bounds().inset(4);
    const PathFn shape = [outer](cairo_t* c) { roundedRect(c, outer, 10); };
    softShadow(cr, shape, 3, 5, 8, palette::shadow.withAlpha(0.6));
    woodPlank(cr, shape, outer, 0x711e5, palette::woodDark);
    const Rect lip = outer.inset(10);
    brassPiece(cr, [lip](cairo_t* c) { roundedRect(c, lip, 4); }, lip);
    roundedRect(cr, lip.inset(4), 2);
    fill(cr, palette::shadow);
}

} // namespace kel::art
