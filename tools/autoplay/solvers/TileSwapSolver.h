// Plays the tile swap from its probe: a tile that is not home is clicked, then the cell it
// belongs in; every swap sends at least that tile home, so the puzzle takes fewer swaps than it
// has tiles.
#pragma once

#include "Solver.h"

namespace kel::autoplay {

class TileSwapSolver : public Solver {
public:
    bool play(const Probe& probe, Person& person) override;
    SolverTally tally() const override { return tally_; }
    // What to click next: with a tile chosen the cell its home names, else the first tile away
    // from home; null when the probe offers neither.
    static const ProbeTarget* choose(const Probe& probe);

private:
    SolverTally tally_;
};

} // namespace kel::autoplay
