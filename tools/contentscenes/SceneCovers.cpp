/*
 * Each function wraps one room-kit drawing call in a Cover that keeps copies of its arguments, so
 * a scene table can list its covers and build later paints them, in order, onto the front layer.
 * Positions and sizes go through unchanged. A few colours are fixed here rather than chosen by the
 * tables: the jar's glass, the loaf's crust, the herbs' green, and the walnut of chairs and beams.
 * The last function paints one of the hidden things as part of the room.
 */
#include "SceneCovers.h"

#include "ArtProps.h"

namespace kel::scenes::covers {

namespace props = art::props;

namespace {

// Shared by chair and beam, so the furniture and the timbers are one wood.
const Rgba kWalnut = Rgba::hex(0x5e4030);

} // namespace

Cover jar(double cx, double y, double w, double h, const Rgba& content, bool label)
{
    // Only the contents take the table's colour; the glass is the same for every jar.
    return [=](cairo_t* cr) { props::jar(cr, cx, y, w, h, Rgba::hex(0xd8e8e0), content, label); };
}

Cover bottle(double cx, double y, double w, double h, const Rgba& glass)
{
    return [=](cairo_t* cr) { props::bottle(cr, cx, y, w, h, glass); };
}

Cover crock(double cx, double y, double w, double h, const Rgba& glaze)
{
    return [=](cairo_t* cr) { props::crock(cr, cx, y, w, h, glaze); };
}

Cover bookPile(double cx, double y, int count, double width, uint64_t seed)
{
    return [=](cairo_t* cr) { props::bookPile(cr, cx, y, count, width, seed); };
}

Cover books(double x, double y, double width, double height, uint64_t seed)
{
    return [=](cairo_t* cr) { props::books(cr, x, y, width, height, seed); };
}

Cover basket(double cx, double y, double w, double h)
{
    return [=](cairo_t* cr) { props::basket(cr, cx, y, w, h); };
}

Cover crate(double x, double y, double w, double h, double depth, uint64_t seed)
{
    // The room kit takes the crate's box as one rectangle.
    return [=](cairo_t* cr) { props::crate(cr, {x, y, w, h}, depth, seed); };
}

Cover sack(double cx, double y, double w, double h, const Rgba& cloth)
{
    return [=](cairo_t* cr) { props::sack(cr, cx, y, w, h, cloth); };
}

Cover barrel(double cx, double y, double w, double h, uint64_t seed)
{
    return [=](cairo_t* cr) { props::barrel(cr, cx, y, w, h, seed); };
}

Cover cup(double cx, double y, double size, const Rgba& glaze)
{
    return [=](cairo_t* cr) { props::cup(cr, cx, y, size, glaze); };
}

Cover teapot(double cx, double y, double size, const Rgba& glaze)
{
    return [=](cairo_t* cr) { props::teapot(cr, cx, y, size, glaze); };
}

Cover plant(double cx, double y, double size, uint64_t seed)
{
    return [=](cairo_t* cr) { props::potPlant(cr, cx, y, size, seed); };
}

Cover loaf(double cx, double cy, double w, double h, double angle)
{
    return [=](cairo_t* cr) { props::loaf(cr, cx, cy, w, h, angle, Rgba::hex(0xc8843a)); };
}

Cover paper(double cx, double cy, double w, double h, double angle, uint64_t seed)
{
    return [=](cairo_t* cr) { props::paper(cr, cx, cy, w, h, angle, seed, true); };
}

Cover scroll(double cx, double cy, double length, double r, double angle)
{
    return [=](cairo_t* cr) { props::scroll(cr, cx, cy, length, r, angle); };
}

Cover rope(double cx, double cy, double rx, double ry)
{
    return [=](cairo_t* cr) { props::ropeCoil(cr, cx, cy, rx, ry); };
}

Cover plate(double cx, double cy, double r, const Rgba& glaze)
{
    return [=](cairo_t* cr) { props::plate(cr, cx, cy, r, glaze); };
}

Cover drape(double x0, double x1, double y, double drop, const Rgba& cloth, uint64_t seed)
{
    return [=](cairo_t* cr) { props::drape(cr, x0, x1, y, drop, cloth, seed); };
}

Cover herbs(double x, double top, double length, uint64_t seed)
{
    return [=](cairo_t* cr) { props::herbBundle(cr, x, top, length, Rgba::hex(0x4f7a3e), seed); };
}

Cover fish(double cx, double cy, double length, double angle, const Rgba& back)
{
    return [=](cairo_t* cr) { props::fish(cr, cx, cy, length, angle, back); };
}

Cover candle(double cx, double y, double h)
{
    return [=](cairo_t* cr) {
        // The room kit's candle tells where it would burn; in front of the room it stays unlit.
        props::RoomLights unlit;
        props::candle(cr, cx, y, h, unlit);
    };
}

Cover gear(double cx, double cy, double r, int teeth, const Rgba& metal)
{
    return [=](cairo_t* cr) { props::gear(cr, cx, cy, r, teeth, metal); };
}

Cover mortar(double cx, double y, double size)
{
    return [=](cairo_t* cr) { props::mortar(cr, cx, y, size); };
}

Cover inkwell(double cx, double y, double size)
{
    return [=](cairo_t* cr) { props::inkwell(cr, cx, y, size); };
}

Cover clock(double cx, double cy, double r, double hour, double minute)
{
    return [=](cairo_t* cr) { props::clockFace(cr, cx, cy, r, hour, minute, {0, 0, 0, 0}); };
}

Cover chair(double x, double floorY, double scale, bool facingRight)
{
    // Chairs always come in walnut; only place, scale and facing vary.
    return [=](cairo_t* cr) { props::chair(cr, x, floorY, scale, kWalnut, facingRight); };
}

Cover beam(const Rect& box, bool standing, uint64_t seed)
{
    return [=](cairo_t* cr) { props::timber(cr, box, kWalnut, seed, standing); };
}

Cover glassFloat(double cx, double cy, double r, const Rgba& glass)
{
    return [=](cairo_t* cr) { props::glassFloat(cr, cx, cy, r, glass); };
}

// The colouring pointer is kept, not its text, so the string it points to must last as long as the
// Cover.
Cover thing(Thing thing, const char* colouring, double size, double x, double y)
{
    return [=](cairo_t* cr) {
        // The picture is made afresh each time the cover paints.
        const art::ThingPicture picture = art::thingPicture(thing, art::colouringOf(thing, colouring), size);
        // Puts the picture's foot on (x, y) as placedPiece does, but without rounding: x 300 with
        // footX 20.4 paints it from 279.6.
        cairo_set_source_surface(cr, picture.image.get(), x - picture.footX, y - picture.footY);
        cairo_paint(cr);
    };
}

} // namespace kel::scenes::covers
