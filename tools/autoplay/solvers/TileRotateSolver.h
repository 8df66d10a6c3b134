// Plays the tile rotation from its probe: each tile not yet upright is turned the shorter way,
// one press a look (a click turns it back a quarter, the wheel forward on a quarter, as the probe
// says), so that every turn has ended before the next.
#pragma once

#include "Solver.h"

namespace kel::autoplay {

class TileRotateSolver : public Solver {
public:
    bool play(const Probe& probe, Person& person) override;
    SolverTally tally() const override { return tally_; }

private:
    SolverTally tally_;
};

} // namespace kel::autoplay
