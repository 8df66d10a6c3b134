// Plays a hidden-object scene from its probe: a carried item goes to its target first; then the
// special and hidden items are collected, before the last listed find ends the scene; then the
// items of the first listed row that a click may find now (a multi-step item is picked up the
// same way).
#pragma once

#include "Solver.h"

namespace kel::autoplay {

class SceneSolver : public Solver {
public:
    bool play(const Probe& probe, Person& person) override;
    SolverTally tally() const override { return tally_; }

    // The target a person clicks next; null when nothing can be clicked now.
    static const ProbeTarget* choose(const Probe& probe);

private:
    SolverTally tally_;
};

} // namespace kel::autoplay
