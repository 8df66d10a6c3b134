/*
 * Writes two PNG previews of a built level into folder, creating the folder if needed. The first
 * is the spot picture with every difference drawn over it and framed. The second is the whole room
 * as painted for the scene, with its covers, its stand bands, its walls and the region the picture
 * shows outlined on top.
 */
#include "SpotPreview.h"

#include "ArtFiles.h"
#include "ArtPictures.h"
#include "SpotRooms.h"

namespace kel::scenes {

namespace {

void outline(cairo_t* cr, const Rect& box, const Rgba& colour, double width)
{
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    art::stroke(cr, width, colour);
}

} // namespace

void writeSpotPreviews(const BuiltSpot& built, const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    const Scene& scene = *built.scene;

    art::Canvas all(kSpotWidth, kSpotHeight);
    cairo_t* cr = all.cr();
    cairo_set_source_surface(cr, built.picture.get(), 0, 0);
    cairo_paint(cr);
    for (const Difference& one : built.differences) {
        cairo_set_source_surface(cr, one.drawn.image.get(), one.x, one.y);
        cairo_paint(cr);
        // Inset by half a pixel and narrowed by one, so the one-pixel line runs through the
        // outermost pixels of the drawn image instead of straddling its edge.
        outline(cr, {one.x + 0.5, one.y + 0.5, one.drawn.width() - 1.0, one.drawn.height() - 1.0}, Rgba::hex(0xffe040, 0.8), 1);
    }
    art::writePng(all.surface(), folder / ("spot_" + scene.name + ".png"));

    art::Canvas room(1024, 620);
    if (scene.dusk)
        art::paintSceneAtDusk(room, scene.room);
    else
        art::paintScene(room, scene.room);
    cr = room.cr();
    for (const Cover& cover : scene.covers)
        cover(cr);
    const SpotRoom& places = spotRoom(scene.room);
    // Ledges have zero height, so each band is given at least 2 pixels of height to show as a box.
    for (const Rect& band : places.stands)
        outline(cr, {band.x, band.y, band.w, std::max(band.h, 2.0)}, Rgba::hex(0x40ff60, 0.9), 2);
    for (const Rect& wall : places.walls)
        outline(cr, wall, Rgba::hex(0x40a0ff, 0.9), 2);
    outline(cr, built.region, Rgba::hex(0xff4040), 3);
    art::writePng(room.surface(), folder / ("spot_" + scene.name + "_room.png"));
}

} // namespace kel::scenes
