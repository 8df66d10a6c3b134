/*
 * Builds one spot-the-difference level from a scene and checks it afterwards. buildSpot paints the
 * part of the room a picture shows, then paints the room's clutter again on its own as a mask. It
 * maps the room's stand and wall places onto the picture and takes the things in an order shuffled
 * by a random seeded from the scene's name. For each thing it asks spotFor for a weighted place
 * that Layout accepts, then records the thing as a Difference. reviewSpot later tests the finished
 * level against the header's limits, apart from how it was placed.
 */
#include "SpotBuild.h"

#include "ArtPictures.h"
#include "SpotRooms.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace kel::scenes {

namespace {

// The region's bottom edge lies on this line of the room, so the picture always shows the room
// down to its floor.
constexpr double kRoomHeight = 620;
// How much of the room's width a picture shows: a little under half, at four fifths of its size,
// down to the floor at the front.
constexpr double kRegionWidth = 500;
// Nothing comes nearer the picture's edge than this, so that no thing is cut by the frame.
constexpr int kInset = 4;
// A thing may not stand on the room's clutter: where the clutter is this opaque ...
constexpr int kClutterAlpha = 128;
// ... no pixel of the thing this opaque may lie.
constexpr int kThingAlpha = 24;
// Tries at a place for one thing before the next thing is tried.
constexpr int kTriesPerThing = 80;

// The seed rests only on the scene's name, so the same name always gives the same seed.
uint64_t seedOf(const std::string& name)
{
    uint64_t hash = 0xcbf29ce484222325ull; // FNV-1a
    for (const char c : "spot:" + name) {
        hash ^= uint8_t(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

// Reads the pixel as one 32-bit word whose top byte is its alpha, as in cairo's ARGB32 format. A
// point outside the surface counts as clear.
int alphaAt(cairo_surface_t* image, int x, int y)
{
    const int width = cairo_image_surface_get_width(image), height = cairo_image_surface_get_height(image);
    if (x < 0 || y < 0 || x >= width || y >= height)
        return 0;
    const unsigned char* row = cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
    return int(reinterpret_cast<const uint32_t*>(row)[x] >> 24);
}

// The room's pixels seen on the picture.
class View {
public:
    // Room pixels to picture pixels: 398 / 500 is a scale of 0.796.
    explicit View(const Rect& region) : region_(region), scale_(kSpotWidth / region.w) {}

    // Scaling first and translating after means the shift is given in room pixels, so the region's
    // top-left lands at the picture's (0, 0).
    void apply(cairo_t* cr) const
    {
        cairo_scale(cr, scale_, scale_);
        cairo_translate(cr, -region_.x, -region_.y);
    }
    // The part of a room's rectangle the picture shows; its width or height negative when none.
    Rect onPicture(const Rect& r) const
    {
        // Clipped to the picture: a stand starting 50 room pixels left of the region and 100 wide
        // gives x0 = 0 and x1 = 50 × 0.796 = 39.8.
        const double x0 = std::max((r.x - region_.x) * scale_, 0.0), x1 = std::min((r.right() - region_.x) * scale_, double(kSpotWidth));
        const double y0 = std::max((r.y - region_.y) * scale_, 0.0), y1 = std::min((r.bottom() - region_.y) * scale_, double(kSpotHeight));
        return {x0, y0, x1 - x0, y1 - y0};
    }
    // Moves and scales each pool's centre and radii like the room's pixels, keeping its strength.
    std::vector<art::LightPool> pools(const std::vector<art::LightPool>& inRoom) const
    {
        std::vector<art::LightPool> moved;
        for (const art::LightPool& pool : inRoom)
            moved.push_back({(pool.x - region_.x) * scale_, (pool.y - region_.y) * scale_, pool.rx * scale_, pool.ry * scale_, pool.strength});
        return moved;
    }

private:
    Rect region_;
    double scale_;
};

struct Placed {
    int x, y, w, h;
};

class Layout {
public:
    // The flush is needed before alphaAt reads the surface's memory directly.
    explicit Layout(cairo_surface_t* clutter) : clutter_(clutter) { cairo_surface_flush(clutter); }

    // The tests run cheapest first: the inset border, then the gap to things already placed, then
    // a pixel-by-pixel look at the clutter.
    bool fits(const DrawnThing& thing, int x, int y) const
    {
        const int w = thing.width(), h = thing.height();
        if (x < kInset || y < kInset || x + w > kSpotWidth - kInset || y + h > kSpotHeight - kInset)
            return false;
        for (const Placed& other : placed_) {
            // Two boxes are apart when one ends at least the gap before the other on either axis:
            // x 10 and width 30 against other.x 46 gives 46 <= 46, so they are apart.
            const bool apart = x + w + kDifferenceGap <= other.x || other.x + other.w + kDifferenceGap <= x ||
                               y + h + kDifferenceGap <= other.y || other.y + other.h + kDifferenceGap <= y;
            if (!apart)
                return false;
        }
        cairo_surface_flush(thing.image.get());
        for (int py = 0; py < h; ++py) {
            for (int px = 0; px < w; ++px) {
                // Faint edges under kThingAlpha may lie over clutter; only firm pixels on firm
                // clutter block the spot.
                if (alphaAt(thing.image.get(), px, py) >= kThingAlpha && alphaAt(clutter_, x + px, y + py) >= kClutterAlpha)
                    return false;
            }
        }
        return true;
    }
    void add(const DrawnThing& thing, int x, int y) { placed_.push_back({x, y, thing.width(), thing.height()}); }

private:
    cairo_surface_t* clutter_;
    std::vector<Placed> placed_;
};

// The places things of one kind of hold may take on the picture, and how many things each has.
struct Places {
    std::vector<Rect> rects;
    std::vector<int> taken;

    void add(const Rect& rect)
    {
        rects.push_back(rect);
        taken.push_back(0);
    }
};

struct Spot {
    int x, y;
    // The index in Places::rects, so the caller can raise that place's count.
    size_t place;
};

// A spot for the thing on one of the places it may take, or none.
std::optional<Spot> spotFor(const DrawnThing& thing, Hold hold, const Places& places, const Layout& layout, art::Random& random)
{
    if (places.rects.empty())
        return std::nullopt;
    // A longer stretch is chosen more often, and a place the less often the more it holds, so
    // that things spread over the picture rather than line up along the floor.
    std::vector<double> weights;
    double total = 0;
    for (size_t i = 0; i < places.rects.size(); ++i) {
        const Rect& place = places.rects[i];
        // A stand scores by its width, a wall by its area: a stand 80 wide that holds one thing
        // weighs sqrt(100) / 2 = 5.
        weights.push_back(std::sqrt(hold == Hold::Stands ? place.w + 20 : place.w * place.h / 20) / (1 + places.taken[i]));
        total += weights.back();
    }
    for (int attempt = 0; attempt < kTriesPerThing; ++attempt) {
        // Roulette choice: the pick walks down the weights, and the last place takes whatever is
        // left, so rounding never runs past the end.
        double pick = random.range(0, total);
        size_t chosen = 0;
        while (chosen + 1 < places.rects.size() && pick >= weights[chosen])
            pick -= weights[chosen++];
        const Rect& place = places.rects[chosen];
        int x, y;
        // A stand may be only a line. The thing's foot goes to a random point on it, so its
        // top-left is that point less the foot.
        if (hold == Hold::Stands) {
            x = int(std::lround(random.range(place.x, place.right()) - thing.footX));
            y = int(std::lround(random.range(place.y, place.bottom()) - thing.footY));
        } else {
            // This try is spent, not skipped, so a wall too small for the thing still uses up
            // tries.
            if (place.w < thing.width() || place.h < thing.height())
                continue;
            x = int(std::lround(random.range(place.x, place.right() - thing.width())));
            y = int(std::lround(random.range(place.y, place.bottom() - thing.height())));
        }
        if (layout.fits(thing, x, y))
            return Spot{x, y, chosen};
    }
    return std::nullopt;
}

} // namespace

// Pads only below ten: 7 gives "07", 12 gives "12", 100 gives "100".
std::string pairNumber(size_t pair)
{
    return (pair < 10 ? "0" : "") + std::to_string(pair);
}

BuiltSpot buildSpot(const Scene& scene)
{
    const SpotRoom& room = spotRoom(scene.room);
    // 500 × 480 / 398 is about 603.0, so the region's top sits near y = 17.0 in the room.
    const double regionHeight = kRegionWidth * kSpotHeight / kSpotWidth;
    const Rect region{scene.dusk ? room.duskLeft : room.dayLeft, kRoomHeight - regionHeight, kRegionWidth, regionHeight};
    const View view(region);

    BuiltSpot built;
    built.scene = &scene;
    built.region = region;
    built.pictureFile = "spot/" + scene.name + ".jpg";
    art::Canvas picture(kSpotWidth, kSpotHeight);
    art::paintSceneRegion(picture, scene.room, scene.dusk, region, [&](cairo_t* cr) {
        for (const Cover& cover : scene.covers)
            cover(cr);
    });
    if (const std::string failure = picture.failure(); !failure.empty())
        throw std::runtime_error("its picture: " + failure);
    // The added reference lets built.picture hold the surface after the local canvas is gone.
    built.picture.reset(cairo_surface_reference(picture.surface()));

    // The room's clutter alone, which the things may not stand on.
    art::Canvas clutter(kSpotWidth, kSpotHeight);
    // The same transform makes the mask line up pixel for pixel with the picture.
    view.apply(clutter.cr());
    for (const Cover& cover : scene.covers)
        cover(clutter.cr());
    Layout layout(clutter.surface());

    Places stands, walls;
    for (const Rect& place : room.stands) {
        // Stands need width but may have no height. Wall places must fit at least the smallest
        // difference both ways.
        if (const Rect seen = view.onPicture(place); seen.w > 0 && seen.h >= 0)
            stands.add(seen);
    }
    for (const Rect& place : room.walls) {
        if (const Rect seen = view.onPicture(place); seen.w >= kSmallestDifference && seen.h >= kSmallestDifference)
            walls.add(seen);
    }

    art::Random random(seedOf(scene.name));
    // The count is kFewestDifferences plus random.below of the span's size.
    const size_t wanted = size_t(kFewestDifferences + random.below(kMostDifferences - kFewestDifferences + 1));
    std::vector<const SpotThing*> order;
    for (const SpotThing& thing : spotThings())
        order.push_back(&thing);
    // Shuffles from the back, swapping each slot with one at or before it.
    for (size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1], order[size_t(random.below(int(i)))]);

    // A day scene gets a default EveningLight, and relightAt is then never called.
    const art::EveningLight evening = scene.dusk ? art::eveningLight(scene.room) : art::EveningLight{};
    const std::vector<art::LightPool> pools = view.pools(evening.pools);
    const Rect whole{0, 0, double(kSpotWidth), double(kSpotHeight)};
    for (const SpotThing* thing : order) {
        if (built.differences.size() == wanted)
            break;
        DrawnThing drawn = drawSpotThing(*thing, random.range(thing->least, thing->most), random);
        Places& places = thing->hold == Hold::Stands ? stands : walls;
        // A thing that finds no spot is dropped, and the next thing in the order is tried.
        const std::optional<Spot> at = spotFor(drawn, thing->hold, places, layout, random);
        if (!at)
            continue;
        // Raising the count lowers this place's weight for the next thing.
        ++places.taken[at->place];
        layout.add(drawn, at->x, at->y);
        art::vignetteAt(drawn.image.get(), at->x, at->y, whole, art::kRoomVignette);
        if (scene.dusk)
            art::relightAt(drawn.image.get(), at->x, at->y, evening.ambient, evening.lamp, pools);
        Difference difference;
        difference.x = at->x;
        difference.y = at->y;
        // Files are numbered in the order things are placed, starting at 01.
        difference.file = "spot/" + scene.name + "/d" + pairNumber(built.differences.size() + 1) + ".png";
        difference.drawn = std::move(drawn);
        built.differences.push_back(std::move(difference));
    }
    return built;
}

// These checks read only the finished differences, so they also catch a level that placement let
// through short of things.
std::vector<std::string> reviewSpot(const BuiltSpot& built)
{
    std::vector<std::string> broken;
    const std::string level = "spot_" + built.scene->name;
    const size_t count = built.differences.size();
    if (count < size_t(kFewestDifferences) || count > size_t(kMostDifferences))
        broken.push_back(level + ": " + std::to_string(count) + " differences found a place; it needs " + std::to_string(kFewestDifferences) +
                         " to " + std::to_string(kMostDifferences));
    for (size_t i = 0; i < count; ++i) {
        const Difference& one = built.differences[i];
        const std::string where = level + ": " + one.file + " (" + one.drawn.what + ")";
        const int w = one.drawn.width(), h = one.drawn.height();
        // The size rule tests the longer side, as the header's limits do.
        if (std::max(w, h) < kSmallestDifference || std::max(w, h) > kLargestDifference)
            broken.push_back(where + " is " + std::to_string(w) + " x " + std::to_string(h) + " pixels");
        if (one.x < 0 || one.y < 0 || one.x + w > kSpotWidth || one.y + h > kSpotHeight)
            broken.push_back(where + " leaves the picture");
        // Each pair is compared once, the later one against the earlier, with the same gap test as
        // Layout::fits.
        for (size_t j = 0; j < i; ++j) {
            const Difference& other = built.differences[j];
            const bool apart = one.x + w + kDifferenceGap <= other.x || other.x + other.drawn.width() + kDifferenceGap <= one.x ||
                               one.y + h + kDifferenceGap <= other.y || other.y + other.drawn.height() + kDifferenceGap <= one.y;
            if (!apart)
                broken.push_back(where + " comes nearer than " + std::to_string(kDifferenceGap) + " pixels to " + other.file);
        }
    }
    return broken;
}

} // namespace kel::scenes
