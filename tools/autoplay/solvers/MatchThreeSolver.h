// Plays match three from its probe, greedily: of the swaps that make a run, the one whose runs
// (and the rows or columns its bombs blast) cover the most uncleared cells, the lowest on a tie,
// as falls after low runs bring cascades. A swap is made as a person makes it: a click on one piece, then a click on its neighbour.
#pragma once

#include "Solver.h"

namespace kel::autoplay {

class MatchThreeSolver : public Solver {
public:
    bool play(const Probe& probe, Person& person) override;
    SolverTally tally() const override { return tally_; }

private:
    SolverTally tally_;
};

} // namespace kel::autoplay
