// Plays spot the difference from its probe: each difference still to find is clicked where the
// probe shows it, one a look, so that the player sees each find fly away before the next.
#pragma once

#include "Solver.h"

namespace kel::autoplay {

class SpotDifferenceSolver : public Solver {
public:
    bool play(const Probe& probe, Person& person) override;
    SolverTally tally() const override { return tally_; }

private:
    SolverTally tally_;
};

} // namespace kel::autoplay
