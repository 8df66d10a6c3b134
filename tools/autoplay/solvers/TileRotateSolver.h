// Plays the tile rotation from its probe: each tile not yet upright is turned the shorter way,
// one press a look (a click turns it back a quarter, the wheel forward on a quarter, as the probe
// says), so that every turn has ended before the next.
#pragma once

#include "Solver.h"

#include <optional>

namespace kel::autoplay {

class TileRotateSolver : public Solver {
public:
    // The tile to turn next and whether by the wheel (else by a click).
    struct Turn {
        const ProbeTarget* tile = nullptr;
        bool wheel = false;
        bool uprights = false; // the step leaves the tile upright
    };

    bool play(const Probe& probe, Person& person) override;
    SolverTally tally() const override { return tally_; }
    // The first tile not upright: the wheel when one step forward makes it upright, else a click;
    // nothing when every tile offered is upright.
    static std::optional<Turn> choose(const Probe& probe);

private:
    SolverTally tally_;
};

} // namespace kel::autoplay
