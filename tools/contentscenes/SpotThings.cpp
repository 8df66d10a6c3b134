/*
 * Keeps the catalogue of things that can be added to one side of a spot-the-difference picture,
 * and draws one at a requested size. Each SpotThing's variant makes any random choices up front
 * and returns a painter that repeats them. drawSpotThing calls the variant once and paints twice
 * with the result: first on a large trial canvas to find how far the thing reaches, then scaled to
 * size. It then adds a cast shadow when asked, clears faint pixels and crops to the ink.
 * spotThings builds the catalogue once: the small things first, then the furniture.
 */
#include "SpotThings.h"

#include "ArtProps.h"
#include "ArtThings.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kel::scenes {

namespace {

namespace props = art::props;
using art::Rect;
using art::Rgba;
using art::Thing;
using Painter = std::function<void(cairo_t*)>;

// One of the small things, in one of its colourings, its foot at the origin and its box 50 units
// along its longer side.
SpotThing small(const char* name, Thing thing, double least, double most, Hold hold = Hold::Stands)
{
    // The variant looks up the thing's kind, picks a colouring with random, and returns a painter
    // that captures the colouring and size by value, so repeated paints match. The trailing true
    // sets castsShadow.
    return {name, hold, least, most,
            [thing](art::Random& random) -> Painter {
                const art::ThingKind& kind = art::thingKind(thing);
                const art::Colouring& colouring = kind.colourings[size_t(random.below(int(kind.colourings.size())))];
                // Scales the kind's longer side to 50 units. A kind 20 wide and 40 tall gives
                // scale 1.25, w 25, h 50 and the box {-12.5, -50, 25, 50}, whose bottom middle
                // sits at the origin.
                const double scale = 50 / std::max(kind.width, kind.height);
                const double w = kind.width * scale, h = kind.height * scale;
                return [thing, colouring, w, h](cairo_t* cr) { art::paintThing(cr, thing, colouring, {-w / 2, -h, w, h}); };
            },
            true};
}

// The array's length comes from the template, so adding a colour to a table needs no count changed
// elsewhere.
template <size_t N>
Rgba pick(art::Random& random, const Rgba (&colours)[N])
{
    return colours[size_t(random.below(int(N)))];
}

constexpr Rgba kGlazes[] = {Rgba::hex(0x2a5a9a), Rgba::hex(0xe8e0d0), Rgba::hex(0x3a6a4a), Rgba::hex(0x8a3a2e), Rgba::hex(0x5a4a7a)};
constexpr Rgba kContents[] = {Rgba::hex(0xb89040), Rgba::hex(0x7a3a2a), Rgba::hex(0x4a7a3a), Rgba::hex(0xc8b890), Rgba::hex(0x6a5a9a)};
constexpr Rgba kRims[] = {Rgba::hex(0x5e4030), Rgba::hex(0x2e2c2a), Rgba{0, 0, 0, 0}};
constexpr Rgba kWoods[] = {Rgba::hex(0x5e4030), Rgba::hex(0x8a6a4a), Rgba::hex(0x6a3a24)};
constexpr Rgba kLeaves[] = {Rgba::hex(0x5a7a3a), Rgba::hex(0x7a8a4a), Rgba::hex(0x4a6a4a)};

// The room kit's furniture and clutter, each at about the size it has in a room.
std::vector<SpotThing> furniture()
{
    // These entries leave castsShadow at its default, false, so drawSpotThing casts no shadow for
    // them.
    return {
        {"books", Hold::Stands, 45, 62,
         [](art::Random& random) -> Painter {
             const int count = 2 + random.below(3);
             // The choices, and the seed for any further randomness, are drawn here and captured
             // by value rather than inside the painter. drawSpotThing paints twice, and both
             // paintings must match.
             const uint64_t seed = random.next();
             return [=](cairo_t* cr) { props::bookPile(cr, 0, 0, count, 50, seed); };
         }},
        {"plant", Hold::Stands, 49, 62,
         [](art::Random& random) -> Painter {
             const uint64_t seed = random.next();
             return [=](cairo_t* cr) { props::potPlant(cr, 0, 0, 44, seed); };
         }},
        {"teapot", Hold::Stands, 45, 60,
         [](art::Random& random) -> Painter {
             const Rgba glaze = pick(random, kGlazes);
             return [=](cairo_t* cr) { props::teapot(cr, 0, 0, 40, glaze); };
         }},
        {"jar", Hold::Stands, 36, 51,
         [](art::Random& random) -> Painter {
             const Rgba content = pick(random, kContents);
             return [=](cairo_t* cr) { props::jar(cr, 0, 0, 24, 34, Rgba::hex(0xd8e8e0), content, true); };
         }},
        {"crock", Hold::Stands, 38, 53,
         [](art::Random& random) -> Painter {
             const Rgba glaze = pick(random, kGlazes);
             return [=](cairo_t* cr) { props::crock(cr, 0, 0, 34, 40, glaze); };
         }},
        {"globe", Hold::Stands, 54, 62, [](art::Random&) -> Painter { return [](cairo_t* cr) { props::globe(cr, 0, 0, 22); }; }},
        {"basket", Hold::Stands, 52, 62, [](art::Random&) -> Painter { return [](cairo_t* cr) { props::basket(cr, 0, 0, 56, 32); }; }},
        {"mortar", Hold::Stands, 36, 48, [](art::Random&) -> Painter { return [](cairo_t* cr) { props::mortar(cr, 0, 0, 36); }; }},
        {"inkwell", Hold::Stands, 38, 48, [](art::Random&) -> Painter { return [](cairo_t* cr) { props::inkwell(cr, 0, 0, 24); }; }},
        {"mantelclock", Hold::Stands, 49, 62,
         [](art::Random& random) -> Painter {
             const Rgba wood = pick(random, kWoods);
             const double hour = random.below(12), minute = 5 * random.below(12);
             const uint64_t seed = random.next();
             return [=](cairo_t* cr) { props::caseClock(cr, {-18, -48, 36, 48}, hour, minute, wood, seed); };
         }},
        {"clock", Hold::Hangs, 43, 62,
         [](art::Random& random) -> Painter {
             const Rgba rim = pick(random, kRims);
             const double hour = random.below(12), minute = 5 * random.below(12);
             return [=](cairo_t* cr) { props::clockFace(cr, 0, 0, 22, hour, minute, rim); };
         }},
        {"picture", Hold::Hangs, 56, 62,
         [](art::Random& random) -> Painter {
             const bool upright = random.below(2) == 0;
             const bool sea = random.below(2) == 0;
             const uint64_t seed = random.next();
             const Rect frame = upright ? Rect{0, 0, 44, 56} : Rect{0, 0, 60, 46};
             return [=](cairo_t* cr) {
                 props::framedPicture(cr, frame, [&](cairo_t* c, const Rect& a) {
                     if (sea)
                         props::seaView(c, a, a.y + a.h * 0.6, seed);
                     else
                         props::townView(c, a, seed);
                 });
             };
         }},
        {"hanginglantern", Hold::Hangs, 52, 62,
         [](art::Random&) -> Painter {
             return [](cairo_t* cr) {
                 props::RoomLights unlit;
                 props::lantern(cr, 0, 0, 50, unlit);
             };
         }},
        {"herbs", Hold::Hangs, 45, 62,
         [](art::Random& random) -> Painter {
             const Rgba leaf = pick(random, kLeaves);
             const uint64_t seed = random.next();
             return [=](cairo_t* cr) { props::herbBundle(cr, 0, 0, 40, leaf, seed); };
         }},
        {"plate", Hold::Hangs, 40, 55,
         [](art::Random& random) -> Painter {
             const Rgba glaze = pick(random, kGlazes);
             return [=](cairo_t* cr) { props::plate(cr, 0, 0, 20, glaze); };
         }},
        {"pan", Hold::Hangs, 49, 62, [](art::Random&) -> Painter { return [](cairo_t* cr) { props::copperPan(cr, 0, 0, 16, -M_PI / 2); }; }},
    };
}

// The small things come first and the furniture is moved in after them; among the small things,
// only horseshoe hangs.
std::vector<SpotThing> catalogue()
{
    std::vector<SpotThing> all = {
        small("key", Thing::Key, 34, 44),
        small("quill", Thing::Quill, 43, 53),
        small("lantern", Thing::Lantern, 45, 62),
        small("anchor", Thing::Anchor, 40, 53),
        small("shell", Thing::Shell, 31, 39),
        small("pocketwatch", Thing::PocketWatch, 31, 39),
        small("spectacles", Thing::Spectacles, 38, 46),
        small("teacup", Thing::Teacup, 34, 44),
        small("candle", Thing::Candle, 38, 53),
        small("compass", Thing::Compass, 31, 39),
        small("feather", Thing::Feather, 38, 48),
        small("handbell", Thing::HandBell, 34, 44),
        small("scissors", Thing::Scissors, 36, 44),
        small("bottle", Thing::Bottle, 43, 60),
        small("map", Thing::Map, 43, 53),
        small("hat", Thing::Hat, 45, 60),
        small("pipe", Thing::Pipe, 36, 44),
        small("die", Thing::Die, 29, 34),
        small("card", Thing::PlayingCard, 31, 39),
        small("envelope", Thing::Envelope, 38, 46),
        small("starfish", Thing::Starfish, 36, 44),
        small("pear", Thing::Pear, 34, 41),
        small("mushroom", Thing::Mushroom, 31, 39),
        small("gear", Thing::Gear, 34, 44),
        small("hourglass", Thing::Hourglass, 40, 53),
        small("crab", Thing::Crab, 38, 48),
        small("horseshoe", Thing::Horseshoe, 36, 44, Hold::Hangs),
        small("apple", Thing::Apple, 31, 39),
        small("magnifier", Thing::Magnifier, 36, 46),
        small("hammer", Thing::Hammer, 43, 53),
        small("oilcan", Thing::OilCan, 40, 51),
        small("jug", Thing::Jug, 43, 55),
        small("tobaccotin", Thing::TobaccoTin, 34, 41),
        small("glove", Thing::Glove, 36, 44),
        small("posy", Thing::Posy, 40, 53),
        small("bow", Thing::Bow, 34, 41),
    };
    for (SpotThing& piece : furniture())
        all.push_back(std::move(piece));
    return all;
}

// The box round the pixels of an image that are not fully transparent; empty for a blank image.
struct Box {
    // A default Box has right below left, so it is empty and its width is 0.
    int left = 0, top = 0, right = -1, bottom = -1;
    bool empty() const { return right < left; }
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

Box inkBox(cairo_surface_t* image)
{
    // The flush makes pending drawing reach the pixel data before that data is read directly.
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    // Starts inverted, with left at width and top at height, so the first inked pixel sets all
    // four sides through min and max.
    Box box{width, height, -1, -1};
    for (int y = 0; y < height; ++y) {
        // Rows are stride bytes apart, which may be more than width times 4.
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            // The top byte of a native 32-bit ARGB32 pixel is its alpha; a zero alpha means the
            // pixel is fully transparent.
            if ((row[x] >> 24) == 0)
                continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    if (box.right < 0)
        return {};
    return box;
}

} // namespace

int DrawnThing::width() const
{
    return cairo_image_surface_get_width(image.get());
}

int DrawnThing::height() const
{
    return cairo_image_surface_get_height(image.get());
}

const std::vector<SpotThing>& spotThings()
{
    static const std::vector<SpotThing> all = catalogue();
    return all;
}

DrawnThing drawSpotThing(const SpotThing& thing, double size, art::Random& random)
{
    // Called once, so the trial painting and the final painting below share the same colouring and
    // choices.
    const Painter paint = thing.variant(random);

    // Drawn once in its own units to learn how far it reaches round its origin.
    constexpr double kReach = 160;
    // A 320-pixel square with the origin in its middle, so the thing, in its own units, may reach
    // up to 160 either way.
    art::Canvas trial(int(2 * kReach), int(2 * kReach));
    cairo_translate(trial.cr(), kReach, kReach);
    paint(trial.cr());
    const Box reach = inkBox(trial.surface());
    if (reach.empty())
        throw std::runtime_error(std::string(thing.name) + " draws nothing");
    // Ink that touches an edge may have been clipped, which would make the measured reach, and so
    // the scale, wrong.
    if (reach.left == 0 || reach.top == 0 || reach.right == trial.width() - 1 || reach.bottom == trial.height() - 1)
        throw std::runtime_error(std::string(thing.name) + " reaches past its trial canvas");

    // Scales the reach's longer side to size: a reach 40 wide and 80 tall at size 50 gives scale
    // 0.625.
    const double scale = size / std::max(reach.width(), reach.height());
    // The shadow a thing without one of its own casts down and to the right, as the hidden things do.
    const double dx = std::max(1.0, size * 0.03), dy = std::max(1.5, size * 0.05), blurRadius = std::max(1.5, size * 0.06);
    const double margin = 3;
    // Places the ink's top-left corner at (margin, margin); reach.left - kReach is the ink's left
    // edge in the thing's units. With reach.left 140 and scale 0.625, originX is 3 + 20 × 0.625 =
    // 15.5.
    const double originX = margin - (reach.left - kReach) * scale, originY = margin - (reach.top - kReach) * scale;
    // Leaves room for the scaled thing, a margin on each side, and the shadow's offset plus blur
    // to the right and below. The 40 by 80 example is 25 + 6 + 1.5 + 3 = 35.5 wide, rounded up to
    // 36, and 50 + 6 + 2.5 + 3 = 61.5 tall, rounded up to 62.
    art::Canvas canvas(int(std::ceil(reach.width() * scale + 2 * margin + dx + blurRadius)),
                       int(std::ceil(reach.height() * scale + 2 * margin + dy + blurRadius)));
    cairo_t* cr = canvas.cr();
    // The save and restore take the translation and scale off the context once the thing is
    // painted.
    cairo_save(cr);
    cairo_translate(cr, originX, originY);
    cairo_scale(cr, scale, scale);
    paint(cr);
    cairo_restore(cr);
    if (thing.castsShadow)
        art::castShadow(canvas, dx, dy, blurRadius, 0.5);
    // The blur leaves a faint haze far round the thing; it would take clicks that look like misses.
    art::clearFaint(canvas.surface(), 14);
    // Errors the canvas recorded while drawing are raised here with the thing's name.
    if (const std::string failure = canvas.failure(); !failure.empty())
        throw std::runtime_error(std::string(thing.name) + ": " + failure);

    // Measured again after the shadow and the clearing, so the crop includes the shadow and leaves
    // no transparent border.
    const Box ink = inkBox(canvas.surface());
    if (ink.empty())
        throw std::runtime_error(std::string(thing.name) + " draws nothing at " + std::to_string(size) + " pixels");
    DrawnThing drawn;
    drawn.what = thing.name;
    // The new surface is exactly the ink's size; painting the canvas shifted by -ink.left and
    // -ink.top copies just that box.
    drawn.image.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, ink.width(), ink.height()));
    {
        const art::Context copy(cairo_create(drawn.image.get()));
        cairo_set_source_surface(copy.get(), canvas.surface(), -ink.left, -ink.top);
        cairo_paint(copy.get());
    }
    // The foot was at (originX, originY) on the canvas; subtracting the crop's corner gives its
    // place on the cropped image.
    drawn.footX = originX - ink.left;
    drawn.footY = originY - ink.top;
    return drawn;
}

} // namespace kel::scenes
