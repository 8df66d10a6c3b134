/*
 * Turns one scene's tables into what is written for it: the front layer, a Piece for each picture
 * laid over the room, and the list's rows. build paints the covers onto a room-sized canvas, hands
 * that canvas to layOutTask for each task, then lights the front and places the sets' things, the
 * collectibles and the carried things. RoomLight is shared by all of these, so every picture takes
 * the light of the spot it lies on. Pieces end up ordered as sets, collectibles, carried things,
 * then targets, while rows hold the tasks before the sets.
 */
#include "SceneBuild.h"

#include "SceneTasks.h"

#include <cmath>
#include <stdexcept>

namespace kel::scenes {

namespace {

// The room picture's size; kRoom is the area the vignette and the clear-of-vignette test measure
// from.
constexpr int kRoomWidth = 1024, kRoomHeight = 620;
const Rect kRoom{0, 0, kRoomWidth, kRoomHeight};

// How a picture laid over the room takes the room's light where it lies.
struct RoomLight {
    bool dusk = false;
    art::EveningLight evening;

    // Each picture is darkened by the vignette where it lies, then relit at dusk, so it matches
    // the room behind it; a glowing target skips both and keeps its own brightness.
    void apply(cairo_surface_t* image, int x, int y, bool glows) const
    {
        if (glows)
            return;
        art::vignetteAt(image, x, y, kRoom, art::kRoomVignette);
        if (dusk)
            art::relightAt(image, x, y, evening.ambient, evening.lamp, evening.pools);
    }

    // By day a picture lying wholly within the vignette's clear middle is the same wherever it
    // lies, so the scenes can share one file of it.
    bool leavesAlone(int x, int y, int width, int height) const
    {
        return !dusk && art::clearOfVignette({double(x), double(y), double(width), double(height)}, kRoom);
    }
};

// Rounds to a whole number for a file name: 48.0 gives "48".
std::string sizeName(double size)
{
    return std::to_string(int(std::lround(size)));
}

// Sets the piece's top left so that the picture's foot lands on the placed point: x 300 with footX
// 20.4 gives 279.6, rounded to 280. The piece takes a reference of its own to the picture's
// surface.
Piece placedPiece(const Scene& scene, const RoomLight& light, const Placed& placed, Role role, std::string element, std::string id)
{
    const art::ThingKind& kind = art::thingKind(placed.thing);
    const art::ThingPicture picture = art::thingPicture(placed.thing, art::colouringOf(placed.thing, placed.colouring), placed.size);
    Piece piece;
    piece.role = role;
    piece.element = std::move(element);
    piece.id = std::move(id);
    piece.what = std::string(kind.name) + " (" + placed.colouring + ")";
    piece.x = int(std::lround(placed.x - picture.footX));
    piece.y = int(std::lround(placed.y - picture.footY));
    piece.image.reset(cairo_surface_reference(picture.image.get()));
    // The shared file is named by the thing's size, so only whole sizes may share one.
    if (placed.size == std::round(placed.size) && light.leavesAlone(piece.x, piece.y, picture.width(), picture.height())) {
        // Two scenes placing the same thing, colouring and whole size by day away from the edges
        // write the same member, so its pixels are unlit.
        piece.file = std::string("objects/") + kind.name + "_" + placed.colouring + "_" + sizeName(placed.size) + ".png";
    } else {
        // Otherwise the file is the scene's own, named by the piece's id, and the picture is lit
        // where it lies.
        piece.file = "objects/" + scene.name + "/" + piece.id + ".png";
        light.apply(piece.image.get(), piece.x, piece.y, false);
    }
    return piece;
}

// One thing keeps its caption bare; three give "Candles (3)", "Candles (2)", "Candles (1)"; none
// gives no captions.
std::vector<std::string> countedDown(const std::string& caption, size_t count)
{
    if (count == 1)
        return {caption};
    std::vector<std::string> captions;
    for (size_t left = count; left > 0; --left)
        captions.push_back(caption + " (" + std::to_string(left) + ")");
    return captions;
}

} // namespace

int Piece::width() const
{
    return cairo_image_surface_get_width(image.get());
}

int Piece::height() const
{
    return cairo_image_surface_get_height(image.get());
}

// The scene must outlive the result, since built.scene points at it and the documents read through
// it.
BuiltScene build(const Scene& scene)
{
    RoomLight light;
    light.dusk = scene.dusk;
    // The evening light is worked out only for a dusk scene; by day it stays default and apply
    // never reads it.
    if (scene.dusk)
        light.evening = art::eveningLight(scene.room);

    BuiltScene built;
    built.scene = &scene;
    art::Canvas front(kRoomWidth, kRoomHeight);
    // Covers paint in their listed order, so a later one lies over an earlier one.
    for (const Cover& cover : scene.covers)
        cover(front.cr());

    std::vector<Piece> carried, targets;
    for (size_t t = 0; t < scene.tasks.size(); ++t) {
        const Task& task = scene.tasks[t];
        const int steps = stepsOf(task.kind);
        // Each step reads carried[s], so a task must carry exactly one thing for each of its
        // steps.
        if (int(task.carried.size()) != steps)
            throw std::runtime_error("task " + task.id + " needs " + std::to_string(steps) + " things to carry");
        std::vector<Target> changes = layOutTask(front.cr(), task);
        ListRow row;
        row.task = true;
        row.ordered = steps > 1;
        row.captionKey = "cap_" + task.id;
        row.captions = task.captions.empty() ? defaultCaptions(task.kind) : task.captions;
        for (int s = 0; s < steps; ++s) {
            Target& change = changes[size_t(s)];
            Piece target;
            target.role = Role::Target;
            target.element = "vnr:interactiveend";
            target.id = "end" + task.id + change.name;
            target.what = "the " + change.name + " of task " + task.id;
            target.file = "objects/" + scene.name + "/" + target.id + ".png";
            target.x = change.x;
            target.y = change.y;
            // A target either stands until its step is done or is hidden until then, never both.
            target.startsHidden = !change.vanishes;
            target.vanishes = change.vanishes;
            target.task = int(t);
            // The change's picture is lit before it moves into the target, which is left holding
            // it.
            light.apply(change.image.get(), change.x, change.y, change.glows);
            target.image = std::move(change.image);

            // Carried ids count from 1: task "t" gives "objt1", "objt2"; refers ties each one to
            // its own step's target.
            Piece thing = placedPiece(scene, light, task.carried[size_t(s)], Role::Carry, "vnr:interactivestart",
                                      "obj" + task.id + std::to_string(s + 1));
            thing.refers = target.id;
            thing.task = int(t);
            row.items.push_back(thing.id);
            carried.push_back(std::move(thing));
            targets.push_back(std::move(target));
        }
        built.rows.push_back(std::move(row));
    }

    // Checked once every cover and task has drawn on the front, before it is lit and kept.
    if (const std::string failure = front.failure(); !failure.empty())
        throw std::runtime_error("its front layer: " + failure);
    light.apply(front.surface(), 0, 0, false);
    // The canvas is local, so the result keeps a reference of its own to its surface.
    built.front.reset(cairo_surface_reference(front.surface()));

    for (const FindSet& set : scene.sets) {
        ListRow row;
        row.captionKey = "cap_" + set.id;
        row.captions = countedDown(set.caption, set.things.size());
        for (size_t k = 0; k < set.things.size(); ++k) {
            // A single thing's id has no number ("objkey"); three give "objkey1" to "objkey3",
            // while their captions run from (3) down to (1).
            const std::string id = "obj" + set.id + (set.things.size() > 1 ? std::to_string(k + 1) : "");
            Piece piece = placedPiece(scene, light, set.things[k], Role::Find, "vnr:eyespyimage", id);
            piece.clue = set.clue;
            row.items.push_back(piece.id);
            built.pieces.push_back(std::move(piece));
        }
        built.rows.push_back(std::move(row));
    }
    built.pieces.push_back(placedPiece(scene, light, scene.lensShard, Role::Collect, "vnr:specialitem1", "special1"));
    built.pieces.push_back(placedPiece(scene, light, scene.journalPage, Role::Collect, "vnr:specialitem2", "special2"));
    built.pieces.push_back(placedPiece(scene, light, scene.gullToken, Role::Collect, "vnr:hiddenitem", "hidden"));
    // Carried things and targets were kept aside so that they come after the collectibles in
    // drawing order, the targets last.
    for (Piece& piece : carried)
        built.pieces.push_back(std::move(piece));
    for (Piece& piece : targets)
        built.pieces.push_back(std::move(piece));
    return built;
}

} // namespace kel::scenes
