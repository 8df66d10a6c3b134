#include "TileRotateSolver.h"

#include "Person.h"

namespace kel::autoplay {

// Quarter turns count counter-clockwise from upright; a click changes them by the probe's
// "click", a wheel step forward by its "wheelup".
std::optional<TileRotateSolver::Turn> TileRotateSolver::choose(const Probe& probe)
{
    const int clickStep = probe.head.integer("click", -1);
    const int wheelStep = probe.head.integer("wheelup", 1);
    const auto upright = [](int quarters) { return (quarters % 4 + 4) % 4 == 0; };
    for (const ProbeTarget* target : probe.things()) {
        const int turn = target->line.integer("turn");
        if (target->line.text("kind") != "tile" || upright(turn))
            continue;
        const bool wheel = upright(turn + wheelStep);
        return Turn{target, wheel, wheel || upright(turn + clickStep)};
    }
    return std::nullopt;
}

bool TileRotateSolver::play(const Probe& probe, Person& person)
{
    if (probe.head.integer("ready") != 1)
        return false;
    const std::optional<Turn> turn = choose(probe);
    if (!turn)
        return false;
    if (turn->wheel)
        person.wheel(turn->tile->x, turn->tile->y, 1);
    else
        person.click(*turn->tile);
    if (turn->uprights)
        ++tally_.found;
    return true;
}

} // namespace kel::autoplay
