#include "JigsawSolver.h"

#include "Person.h"

namespace kel::autoplay {

bool JigsawSolver::play(const Probe& probe, Person& person)
{
    if (probe.head.integer("ready") != 1)
        return false;
    const ProbeTarget* scroll = nullptr;
    for (const ProbeTarget* target : probe.things()) {
        const std::string kind = target->line.text("kind");
        if (kind == "held") {
            bringHome(*target, person);
            return true;
        }
        if (kind == "piece") {
            person.click(*target);
            person.wait(kGrowMilliseconds);
            bringHome(*target, person);
            return true;
        }
        if (kind == "scroll" && !scroll)
            scroll = target;
    }
    if (!scroll)
        return false;
    person.click(*scroll);
    return true;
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
