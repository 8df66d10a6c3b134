/*
 * Makes one jigsaw move per call. choose prefers a piece already held, then the first piece
 * offered, then a tray scroll button. A tray piece is clicked and given kGrowMilliseconds to come
 * out; bringHome then turns it with wheel steps over its home point and clicks there, counting one
 * find.
 */
#include "JigsawSolver.h"

#include "Person.h"

namespace kel::autoplay {

bool JigsawSolver::play(const Probe& probe, Person& person)
{
    if (probe.head.integer("ready") != 1)
        return false;
    const ProbeTarget* chosen = choose(probe);
    if (!chosen)
        return false;
    const std::string kind = chosen->line.text("kind");
    if (kind == "scroll") {
        person.click(*chosen);
        return true;
    }
    // A held piece skips the pickup click and goes straight home.
    if (kind == "piece") {
        person.click(*chosen);
        person.wait(kGrowMilliseconds);
    }
    bringHome(*chosen, person);
    return true;
}

const ProbeTarget* JigsawSolver::choose(const Probe& probe)
{
    const ProbeTarget* piece = nullptr;
    const ProbeTarget* scroll = nullptr;
    for (const ProbeTarget* target : probe.things()) {
        const std::string kind = target->line.text("kind");
        if (kind == "held")
            return target;
        if (kind == "piece" && !piece)
            piece = target;
        if (kind == "scroll" && !scroll)
            scroll = target;
    }
    return piece ? piece : scroll;
}

void JigsawSolver::bringHome(const ProbeTarget& piece, Person& person)
{
    const int homeX = piece.line.integer("home_x");
    const int homeY = piece.line.integer("home_y");
    for (int step = 0; step < piece.line.integer("turn"); ++step) {
        person.wheel(homeX, homeY, 1);
        person.wait(kTurnMilliseconds);
    }
    person.click(homeX, homeY);
    ++tally_.found;
}

} // namespace kel::autoplay
