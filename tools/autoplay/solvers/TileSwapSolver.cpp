#include "TileSwapSolver.h"

#include "Person.h"

namespace kel::autoplay {

// With a tile chosen, the cell its home names; else the first tile away from home.
bool TileSwapSolver::play(const Probe& probe, Person& person)
{
    if (probe.head.integer("ready") != 1)
        return false;
    const int selected = probe.head.integer("selected");
    for (const ProbeTarget* target : probe.things()) {
        if (target->line.text("kind") != "tile")
            continue;
        const int cell = target->line.integer("cell");
        const int home = target->line.integer("home");
        if (selected >= 0 && cell != selected)
            continue;
        if (selected < 0 && cell != home) {
            person.click(*target);
            return true;
        }
        if (const ProbeTarget* destination = probe.target("cell" + std::to_string(home))) {
            person.click(*destination);
            ++tally_.found;
            return true;
        }
    }
    return false;
}

} // namespace kel::autoplay
