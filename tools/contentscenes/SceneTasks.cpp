/*
 * Turns each kind of task into what the room shows. layOutTask paints the task's fixture into the
 * front layer through the fixtures painters and returns one Target per step, in step order. Each
 * Target is a picture placed in room pixels, with a vanishing flag for a picture that stays only
 * until its step is done and a glowing flag for a flame. stepsOf and defaultCaptions agree on the
 * count per kind: two for the five two-step kinds and one for the rest. The list check compares
 * those counts with the scene's tasks and captions.
 */
#include "SceneTasks.h"

#include "ArtFixtures.h"

#include <cmath>
#include <stdexcept>

namespace kel::scenes {

namespace fixtures = art::fixtures;

namespace {

// A picture of whatever `paint` draws over the box, on a canvas just big enough for it.
Target pictureOver(std::string name, const Rect& box, double margin, const std::function<void(cairo_t*, const Rect&)>& paint)
{
    // The canvas bounds are rounded outward to whole pixels. For example, a box at x 10.3 and 20
    // wide with a margin of 2 gives x 8 and width ceil(32.3) - 8 = 25.
    const int x = int(std::floor(box.x - margin)), y = int(std::floor(box.y - margin));
    const int width = int(std::ceil(box.right() + margin)) - x, height = int(std::ceil(box.bottom() + margin)) - y;
    art::Canvas canvas(width, height);
    // Moving the origin lets paint draw in room coordinates while the canvas covers only the box
    // and its margin.
    cairo_translate(canvas.cr(), -x, -y);
    paint(canvas.cr(), box);
    art::clearFaint(canvas.surface(), 14);
    Target target;
    target.name = std::move(name);
    // The Target takes a reference of its own on the canvas surface.
    target.image.reset(cairo_surface_reference(canvas.surface()));
    target.x = x;
    target.y = y;
    return target;
}

Target flameIn(const Rect& box)
{
    Target target = pictureOver("flame", box, 0, fixtures::flame);
    target.glows = true;
    return target;
}

Target vanishing(Target target)
{
    target.vanishes = true;
    return target;
}

Target padlock(const Task& task)
{
    // The padlock is always drawn in iron at the task's size.
    const art::ThingPicture picture = art::thingPicture(Thing::Padlock, art::colouringOf(Thing::Padlock, "iron"), task.size);
    Target target;
    target.name = "padlock";
    // Places the picture so its foot point lands on (task.x, task.y). For example, a foot at 12.4
    // with task.x 129 gives lround(116.6) = 117.
    target.x = int(std::lround(task.x - picture.footX));
    target.y = int(std::lround(task.y - picture.footY));
    target.image.reset(cairo_surface_reference(picture.image.get()));
    target.vanishes = true;
    return target;
}

Target lashing(const Task& task)
{
    // The 4-pixel margin lets the rope be drawn past the edges of the host box.
    return vanishing(pictureOver("rope", task.host, 4, fixtures::lashing));
}

Target cobweb(const Task& task)
{
    return vanishing(pictureOver("cobweb", task.host, 0, [&](cairo_t* cr, const Rect& box) {
        cairo_save(cr);
        if (task.mirrored) {
            // Together with the scale of -1, this maps box.x to the box's right edge and back,
            // which flips the cobweb within its own box for a top-right corner.
            cairo_translate(cr, box.x * 2 + box.w, 0);
            cairo_scale(cr, -1, 1);
        }
        art::paintThing(cr, Thing::Cobweb, art::colouringOf(Thing::Cobweb, "grey"), box);
        cairo_restore(cr);
    }));
}

Rgba petalsOf(const Task& task)
{
    // Takes the colour of the last carried thing, so carried must not be empty for the vase kinds.
    const Placed& posy = task.carried.back();
    return art::colouringOf(posy.thing, posy.colouring).main;
}

} // namespace

int stepsOf(TaskKind kind)
{
    switch (kind) {
    case TaskKind::FillLamp:
    case TaskKind::SetCandle:
    case TaskKind::CleanLantern:
    case TaskKind::FillVase:
    case TaskKind::OpenChest:
        return 2;
    default:
        return 1;
    }
}

std::vector<std::string> defaultCaptions(TaskKind kind)
{
    // Each kind gives one caption per step, the same count stepsOf returns for it.
    switch (kind) {
    case TaskKind::FillLamp:
        return {"Fill the lamp", "Light the lamp"};
    case TaskKind::SetCandle:
        return {"Set the candle", "Light the wick"};
    case TaskKind::CleanLantern:
        return {"Clean the glass", "Light the lamp"};
    case TaskKind::FillVase:
        return {"Fill the vase", "Add the flowers"};
    case TaskKind::OpenChest:
        return {"Cut the rope", "Open the lock"};
    case TaskKind::LightCandle:
        return {"Light the wick"};
    case TaskKind::LightLantern:
        return {"Light the lamp"};
    case TaskKind::AddFlowers:
        return {"Add the flowers"};
    case TaskKind::Unlock:
        return {"Open the lock"};
    case TaskKind::Sweep:
        return {"Sweep the web"};
    case TaskKind::CutRope:
        return {"Cut the rope"};
    }
    return {};
}

std::vector<Target> layOutTask(cairo_t* front, const Task& task)
{
    switch (task.kind) {
    case TaskKind::FillLamp: {
        const fixtures::Openings openings = fixtures::oilLamp(front, task.x, task.y, task.size);
        std::vector<Target> targets;
        targets.push_back(pictureOver("oil", openings.first, 2, fixtures::lampOil));
        targets.push_back(flameIn(openings.second));
        return targets;
    }
    case TaskKind::SetCandle: {
        const fixtures::Openings openings = fixtures::candlestick(front, task.x, task.y, task.size, false);
        std::vector<Target> targets;
        targets.push_back(pictureOver("candle", openings.first, 2, fixtures::standingCandle));
        targets.push_back(flameIn(openings.second));
        return targets;
    }
    case TaskKind::CleanLantern: {
        const fixtures::Openings openings = fixtures::lantern(front, task.x, task.y, task.size);
        std::vector<Target> targets;
        // The soot shows until the glass is cleaned, and the flame appears in the second opening.
        targets.push_back(vanishing(pictureOver("soot", openings.first, 0, fixtures::soot)));
        targets.push_back(flameIn(openings.second));
        return targets;
    }
    case TaskKind::FillVase: {
        const fixtures::Openings openings = fixtures::vase(front, task.x, task.y, task.size, false);
        std::vector<Target> targets;
        targets.push_back(pictureOver("water", openings.first, 2, fixtures::vaseWater));
        // The lambda captures task by reference, and pictureOver calls it before returning, while
        // task is still alive.
        targets.push_back(pictureOver("flowers", openings.second, 2, [&](cairo_t* cr, const Rect& box) { fixtures::flowers(cr, box, petalsOf(task)); }));
        return targets;
    }
    case TaskKind::OpenChest: {
        std::vector<Target> targets;
        // The rope comes first and the lock second, the same order as the captions "Cut the rope"
        // and "Open the lock".
        targets.push_back(lashing(task));
        targets.push_back(padlock(task));
        return targets;
    }
    case TaskKind::LightCandle: {
        std::vector<Target> targets;
        targets.push_back(flameIn(fixtures::candlestick(front, task.x, task.y, task.size, true).second));
        return targets;
    }
    case TaskKind::LightLantern: {
        std::vector<Target> targets;
        targets.push_back(flameIn(fixtures::lantern(front, task.x, task.y, task.size).second));
        return targets;
    }
    case TaskKind::AddFlowers: {
        const fixtures::Openings openings = fixtures::vase(front, task.x, task.y, task.size, true);
        std::vector<Target> targets;
        targets.push_back(pictureOver("flowers", openings.second, 2, [&](cairo_t* cr, const Rect& box) { fixtures::flowers(cr, box, petalsOf(task)); }));
        return targets;
    }
    case TaskKind::Unlock: {
        std::vector<Target> targets;
        targets.push_back(padlock(task));
        return targets;
    }
    case TaskKind::Sweep: {
        std::vector<Target> targets;
        targets.push_back(cobweb(task));
        return targets;
    }
    case TaskKind::CutRope: {
        std::vector<Target> targets;
        targets.push_back(lashing(task));
        return targets;
    }
    }
    // Reached only for a value outside the kinds listed in the switch.
    throw std::runtime_error("a task of no known kind");
}

} // namespace kel::scenes
