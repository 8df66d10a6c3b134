#include "SceneSolver.h"

#include "Person.h"

#include <climits>
#include <string>

namespace kel::autoplay {

namespace {

// The order of the clicks: things outside the list first, since the last listed find ends the
// scene; then the list's rows from the first.
int rowOf(const ProbeTarget& target)
{
    const std::string row = target.line.text("row");
    return row.empty() ? INT_MIN : std::stoi(row);
}

bool isOneOf(const std::string& kind, std::initializer_list<const char*> kinds)
{
    for (const char* wanted : kinds) {
        if (kind == wanted)
            return true;
    }
    return false;
}

} // namespace

const ProbeTarget* SceneSolver::choose(const Probe& probe)
{
    const ProbeTarget* best = nullptr;
    for (const ProbeTarget* target : probe.things()) {
        const std::string kind = target->line.text("kind");
        if (kind == "use")
            return target;
        if (!isOneOf(kind, {"item", "pickup", "special1", "special2", "hidden"}))
            continue;
        if (!best || rowOf(*target) < rowOf(*best))
            best = target;
    }
    return best;
}

bool SceneSolver::play(const Probe& probe, Person& person)
{
    const ProbeTarget* target = choose(probe);
    if (!target)
        return false;
    const std::string kind = target->line.text("kind");
    person.click(*target);
    if (kind == "item" || kind == "use")
        ++tally_.found;
    return true;
}

} // namespace kel::autoplay
