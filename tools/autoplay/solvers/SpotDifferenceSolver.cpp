/*
 * Clicks the first "difference" target of a ready probe, one per call, counting each click as a
 * find; with none left it reports nothing to do.
 */
#include "SpotDifferenceSolver.h"

#include "Person.h"

namespace kel::autoplay {

bool SpotDifferenceSolver::play(const Probe& probe, Person& person)
{
    if (probe.head.integer("ready") != 1)
        return false;
    for (const ProbeTarget* target : probe.things()) {
        if (target->line.text("kind") != "difference")
            continue;
        person.click(*target);
        ++tally_.found;
        return true;
    }
    return false;
}

} // namespace kel::autoplay
