/*
 * Checks a built scene against the level's rules and gathers every failure as a message in a
 * Review, together with how much of each piece stays in view. The list check looks at ids, sets,
 * the clue, the task counts and the captions. The shape check reads the alpha of every piece
 * picture and of the front layer in room pixels. It counts a body pixel as covered where the front
 * is opaque enough or where the body of any later piece lies. inViewMoved repeats that test for
 * one piece with its sampling point shifted, and captionWidth measures a caption in the list's own
 * font.
 */
#include "SceneRules.h"

#include "SceneTasks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

namespace kel::scenes {

namespace {

// A pixel of a thing's body is one at least this opaque, or half as opaque as the thing's most
// opaque pixel when the whole thing is thin (a cobweb); its soft shadow is not part of it.
constexpr int kBodyAlpha = 128;
// The front layer hides what lies under it where it is at least this opaque; its shadows and
// its glass do not.
constexpr int kCoverAlpha = 128;
// The list asks for captions narrower than this, in its 16-pixel sans; wider ones are drawn smaller.
constexpr double kCaptionWidth = 130;
// The set count includes the clue's set, and the thing counts add up the things of every set;
// carried things and collectibles are not counted.
constexpr int kLeastSets = 12;
constexpr size_t kFewestThings = 16, kMostThings = 22;

// The alpha channel of a picture, row by row.
class Alpha {
public:
    explicit Alpha(cairo_surface_t* image)
    {
        // Finishes any pending drawing on the surface, so the raw pixel data read below is up to
        // date.
        cairo_surface_flush(image);
        data_ = cairo_image_surface_get_data(image);
        width_ = cairo_image_surface_get_width(image);
        height_ = cairo_image_surface_get_height(image);
        stride_ = cairo_image_surface_get_stride(image);
    }

    int width() const { return width_; }
    int height() const { return height_; }
    // Points outside the picture read as fully transparent, so callers can pass any room
    // coordinate without a bounds check of their own.
    int at(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width_ || y >= height_)
            return 0;
        // The row is found by its byte stride before the cast to 32-bit pixels; the top byte of
        // each pixel is its alpha.
        return int(reinterpret_cast<const uint32_t*>(data_ + y * stride_)[x] >> 24);
    }

private:
    const unsigned char* data_ = nullptr;
    int width_ = 0, height_ = 0, stride_ = 0;
};

// A piece's alpha, the threshold at which a pixel counts as body, the number of body pixels and
// the box round every nonzero pixel, all measured once on construction.
struct Shape {
    const Piece* piece;
    Alpha alpha;
    int body = kBodyAlpha;
    long bodyPixels = 0;
    // The box round its pixels that can be seen at all, in the room.
    int left = 0, top = 0, right = -1, bottom = -1;

    explicit Shape(const Piece& p) : piece(&p), alpha(p.image.get())
    {
        int most = 0;
        bool any = false;
        for (int y = 0; y < alpha.height(); ++y) {
            for (int x = 0; x < alpha.width(); ++x) {
                const int a = alpha.at(x, y);
                most = std::max(most, a);
                if (a == 0)
                    continue;
                const int rx = p.x + x, ry = p.y + y;
                // The first nonzero pixel seeds the box, and later pixels only widen it. A picture
                // with no such pixel keeps right -1 and bottom -1.
                left = any ? std::min(left, rx) : rx;
                right = any ? std::max(right, rx) : rx;
                top = any ? std::min(top, ry) : ry;
                bottom = any ? std::max(bottom, ry) : ry;
                any = true;
            }
        }
        // For example, a most opaque pixel of 255 gives min(128, 127) = 127, and a cobweb peaking
        // at 60 gives 30. An all-transparent picture gives 1, so none of its pixels is body and
        // bodyPixels stays 0.
        body = std::min(kBodyAlpha, std::max(1, most / 2));
        for (int y = 0; y < alpha.height(); ++y) {
            for (int x = 0; x < alpha.width(); ++x)
                bodyPixels += isBody(p.x + x, p.y + y);
        }
    }

    // Takes room coordinates and moves them into the picture's own by subtracting the piece's
    // position.
    bool isBody(int roomX, int roomY) const { return alpha.at(roomX - piece->x, roomY - piece->y) >= body; }
};

std::string name(const BuiltScene& built, const Piece& piece)
{
    return "scene " + built.scene->name + ": " + piece.id + " (" + piece.what + ")";
}

std::string percent(double share)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.0f%%", share * 100);
    return text;
}

// Uses strict comparisons, so boxes that only share an edge do not overlap.
bool overlaps(int ax, int ay, int aw, int ah, double bx, double by, double bw, double bh)
{
    return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
}

bool sameTask(const Piece& a, const Piece& b)
{
    // A negative task means the piece belongs to no task, so two such pieces never count as the
    // same task.
    return a.task >= 0 && a.task == b.task;
}

void checkShapes(const BuiltScene& built, Review& review)
{
    std::vector<Shape> shapes;
    shapes.reserve(built.pieces.size());
    for (const Piece& piece : built.pieces)
        shapes.emplace_back(piece);
    const Alpha front(built.front.get());

    for (size_t i = 0; i < shapes.size(); ++i) {
        const Shape& shape = shapes[i];
        const Piece& piece = *shape.piece;
        // An empty picture still gets an entry with share 0, which keeps inView one entry per
        // piece, in order, for the marked preview.
        if (shape.bodyPixels == 0) {
            review.broken.push_back(name(built, piece) + ": its picture is empty");
            review.inView.push_back({piece.id, 0});
            continue;
        }
        // The box includes faint shadow pixels. Its bottom may sit on y 545 but not below it, and
        // x must stay within 0 to 1023.
        if (shape.left < 0 || shape.top < 0 || shape.right >= 1024 || shape.bottom > kPlayBottom) {
            review.broken.push_back(name(built, piece) + ": it lies outside the room above the notebook (" + std::to_string(shape.left) + "," +
                                    std::to_string(shape.top) + " to " + std::to_string(shape.right) + "," + std::to_string(shape.bottom) +
                                    "; the notebook starts at y " + std::to_string(kPlayBottom) + ")");
        }
        long seen = 0;
        // hiddenBy[j] counts this piece's body pixels that lie under piece j's body; a pixel under
        // two later pieces counts once for each of them.
        std::vector<long> hiddenBy(shapes.size(), 0);
        for (int y = 0; y < shape.alpha.height(); ++y) {
            for (int x = 0; x < shape.alpha.width(); ++x) {
                const int rx = piece.x + x, ry = piece.y + y;
                if (!shape.isBody(rx, ry))
                    continue;
                bool covered = front.at(rx, ry) >= kCoverAlpha;
                // Only pieces later in the list are painted over this one, so only they can hide
                // it.
                for (size_t j = i + 1; j < shapes.size(); ++j) {
                    if (shapes[j].isBody(rx, ry)) {
                        ++hiddenBy[j];
                        covered = true;
                    }
                }
                seen += !covered;
            }
        }
        // For example, 1000 body pixels with 300 left uncovered give 0.30, which is below 0.35 and
        // is reported.
        const double share = double(seen) / double(shape.bodyPixels);
        review.inView.push_back({piece.id, share});
        if (share < kLeastInView)
            review.broken.push_back(name(built, piece) + ": only " + percent(share) + " of it can be seen (at least " + percent(kLeastInView) +
                                    " must be)");
        for (size_t j = i + 1; j < shapes.size(); ++j) {
            const double hidden = double(hiddenBy[j]) / double(shape.bodyPixels);
            // With 1000 body pixels, 120 under one later piece give 0.12, which is over 0.10 and
            // is reported unless both pieces belong to the same task.
            if (hidden > kMostHiddenByAnother && !sameTask(piece, *shapes[j].piece))
                review.broken.push_back(name(built, piece) + ": " + shapes[j].piece->id + " lies over " + percent(hidden) + " of it (at most " +
                                        percent(kMostHiddenByAnother) + " may)");
        }
    }

    // A carried thing is used where a click falls within twice its target's size round the target;
    // lying there, it could never be picked up.
    for (const Piece& thing : built.pieces) {
        if (thing.role != Role::Carry)
            continue;
        for (const Piece& target : built.pieces) {
            if (target.role != Role::Target)
                continue;
            const double w = target.width(), h = target.height();
            // The zone is the target's box grown by half its width and half its height on every
            // side: a 40×30 target at (100, 200) covers x 80 to 160 and y 185 to 245. Every
            // carried thing is tested against every target, not only the targets of its own task.
            if (overlaps(thing.x, thing.y, thing.width(), thing.height(), target.x - w / 2, target.y - h / 2, w * 2, h * 2))
                review.broken.push_back(name(built, thing) + ": it lies where " + target.id + " takes what is carried to it");
        }
    }
}

void checkList(const BuiltScene& built, Review& review)
{
    const Scene& scene = *built.scene;
    const std::string where = "scene " + scene.name + ": ";
    std::set<std::string> ids;
    for (const Piece& piece : built.pieces) {
        // The second member of insert's result is false when the id is already in the set, so each
        // repeat adds one message.
        if (!ids.insert(piece.id).second)
            review.broken.push_back(where + "the id " + piece.id + " is given twice");
        // rfind starting at position 0 can only match at the very start, so this tests whether the
        // id begins with "obj".
        if ((piece.role == Role::Find || piece.role == Role::Carry) && piece.id.rfind("obj", 0) != 0)
            review.broken.push_back(where + piece.id + ": a thing to find needs an id that begins with \"obj\"");
    }

    size_t plainSets = 0, things = 0, clues = 0;
    for (const FindSet& set : scene.sets) {
        ++plainSets;
        things += set.things.size();
        if (set.things.empty())
            review.broken.push_back(where + "the set " + set.id + " has nothing in it");
        if (set.clue) {
            ++clues;
            if (set.things.size() != 1)
                review.broken.push_back(where + "the clue's set " + set.id + " must hold the clue alone");
        }
    }
    if (plainSets < kLeastSets)
        review.broken.push_back(where + "the list has " + std::to_string(plainSets) + " sets of things; it needs " + std::to_string(kLeastSets));
    if (things < kFewestThings || things > kMostThings)
        review.broken.push_back(where + "the sets hold " + std::to_string(things) + " things; between " + std::to_string(kFewestThings) + " and " +
                                std::to_string(kMostThings) + " make a level");
    if (clues != 1)
        review.broken.push_back(where + "it has " + std::to_string(clues) + " clues; a scene has one");

    // The first three rooms of the first case are played before tasks are explained; every scene
    // from there on has a task of two steps, and the later ones a task of one step besides.
    const bool early = !scene.dusk && (scene.room == Location::Harbourmaster || scene.room == Location::FishMarket || scene.room == Location::NetLoft);
    // Here early means one of the three named rooms by day, and twoTasks means any dusk scene or
    // one of the five named rooms by day.
    const bool twoTasks = scene.dusk || scene.room == Location::Bakery || scene.room == Location::Archive || scene.room == Location::Apothecary ||
                          scene.room == Location::Chapel || scene.room == Location::Cottage;
    size_t ordered = 0, single = 0;
    for (const Task& task : scene.tasks)
        (stepsOf(task.kind) > 1 ? ordered : single)++;
    // For example, a harbour room at dusk is neither early nor exempt from twoTasks, so it needs
    // one task of two steps and one of one step; the harbourmaster's office by day needs neither
    // kind.
    if (ordered != (early ? 0u : 1u))
        review.broken.push_back(where + "it has " + std::to_string(ordered) + " tasks of two steps; it needs " + (early ? "none" : "one"));
    if (single != (twoTasks ? 1u : 0u))
        review.broken.push_back(where + "it has " + std::to_string(single) + " tasks of one step; it needs " + (twoTasks ? "one" : "none"));
    // This fires when the scene has one task of two steps and the first task in the list has one
    // step, so a scene with both kinds must list the two-step task first.
    if (!scene.tasks.empty() && ordered == 1 && stepsOf(scene.tasks.front().kind) == 1)
        review.broken.push_back(where + "the task of two steps comes first in the list");

    for (const ListRow& row : built.rows) {
        if (row.captions.size() != row.items.size())
            review.broken.push_back(where + row.captionKey + " has " + std::to_string(row.captions.size()) + " captions for " +
                                    std::to_string(row.items.size()) + " things");
        for (const std::string& caption : row.captions) {
            if (caption.find(',') != std::string::npos)
                review.broken.push_back(where + row.captionKey + ": \"" + caption + "\" has a comma, which would split it in two");
            // The limit is strict: a caption exactly 130 pixels wide is reported too, and the
            // message rounds the width up.
            if (const double width = captionWidth(caption); width >= kCaptionWidth)
                review.broken.push_back(where + row.captionKey + ": \"" + caption + "\" is " + std::to_string(int(std::ceil(width))) +
                                        " pixels wide; the list fits " + std::to_string(int(kCaptionWidth)));
        }
    }
}

} // namespace

double captionWidth(const std::string& caption)
{
    // The 1×1 canvas exists only to provide a cairo context for measuring text.
    const art::Canvas scratch(1, 1);
    cairo_t* cr = scratch.cr();
    cairo_select_font_face(cr, art::kSans, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 16);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, caption.c_str(), &extents);
    // x_advance is how far the pen moves past the text, which is the width the list lays out.
    return extents.x_advance;
}

double inViewMoved(const BuiltScene& built, size_t index, int dx, int dy)
{
    const Alpha front(built.front.get());
    std::vector<Shape> above;
    for (size_t j = index + 1; j < built.pieces.size(); ++j)
        above.emplace_back(built.pieces[j]);
    const Shape shape(built.pieces[index]);
    const Piece& piece = built.pieces[index];
    long seen = 0;
    for (int y = 0; y < shape.alpha.height(); ++y) {
        for (int x = 0; x < shape.alpha.width(); ++x) {
            if (!shape.isBody(piece.x + x, piece.y + y))
                continue;
            // Only the sampling point moves. Body pixels come from the piece where it lies, and
            // the front layer and the later pieces are then read at the shifted point; those later
            // pieces stay where they are, and room edges are not checked here.
            const int rx = piece.x + x + dx, ry = piece.y + y + dy;
            bool covered = front.at(rx, ry) >= kCoverAlpha;
            for (const Shape& other : above)
                covered = covered || other.isBody(rx, ry);
            seen += !covered;
        }
    }
    // A picture with no body pixels gives 0 rather than dividing by zero.
    return shape.bodyPixels ? double(seen) / double(shape.bodyPixels) : 0;
}

Review review(const BuiltScene& built)
{
    Review result;
    // List messages come before shape messages in broken, and only checkShapes fills inView.
    checkList(built, result);
    checkShapes(built, result);
    return result;
}

} // namespace kel::scenes
