#include "TileRotateSolver.h"

#include "Person.h"

namespace kel::autoplay {

// Quarter turns count counter-clockwise from upright; a click changes them by the probe's
// "click", a wheel step forward by its "wheelup". The wheel goes when it makes the tile upright
// at once, else a click.
bool TileRotateSolver::play(const Probe& probe, Person& person)
{
    if (probe.head.integer("ready") != 1)
        return false;
    const int clickStep = probe.head.integer("click", -1);
    const int wheelStep = probe.head.integer("wheelup", 1);
    const auto upright = [](int quarters) { return (quarters % 4 + 4) % 4 == 0; };
    for (const ProbeTarget* target : probe.things()) {
        const int turn = target->line.integer("turn");
        if (target->line.text("kind") != "tile" || upright(turn))
            continue;
        if (upright(turn + wheelStep))
            person.wheel(target->x, target->y, 1);
        else
            person.click(*target);
        if (upright(turn + wheelStep) || upright(turn + clickStep))
            ++tally_.found;
        return true;
    }
    return false;
}

} // namespace kel::autoplay
