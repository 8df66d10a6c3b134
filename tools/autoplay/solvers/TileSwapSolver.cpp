/*
 * Sorts the tile swap with two clicks per tile. With no tile selected, choose picks the first tile
 * off its home cell; once one is selected, it picks the "cell<home>" target of that tile. play
 * counts the second click as a find.
 */
#include "TileSwapSolver.h"

#include "Person.h"

namespace kel::autoplay {

const ProbeTarget* TileSwapSolver::choose(const Probe& probe)
{
    // -1 when the head names no selected cell.
    const int selected = probe.head.integer("selected", -1);
    for (const ProbeTarget* target : probe.things()) {
        if (target->line.text("kind") != "tile")
            continue;
        const int cell = target->line.integer("cell");
        const int home = target->line.integer("home");
        if (selected < 0 && cell != home)
            return target;
        if (selected >= 0 && cell == selected)
            return probe.target("cell" + std::to_string(home));
    }
    return nullptr;
}

bool TileSwapSolver::play(const Probe& probe, Person& person)
{
    if (probe.head.integer("ready") != 1)
        return false;
    const ProbeTarget* target = choose(probe);
    if (!target)
        return false;
    person.click(*target);
    if (target->line.text("kind") == "cell")
        ++tally_.found;
    return true;
}

} // namespace kel::autoplay
