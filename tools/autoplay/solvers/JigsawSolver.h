// Plays the jigsaw from its probe, one piece a look: it picks the first piece the probe offers
// up with a click (a click carries the piece), turns it upright with the wheel over the board,
// one step at a time so that each turn ends before the next, and clicks where the probe says
// the piece lands home. With no piece in view it scrolls the tray.
#pragma once

#include "Solver.h"

namespace kel::autoplay {

class JigsawSolver : public Solver {
public:
    // A piece grows out of the tray, and a wheel step turns it, within these times.
    static constexpr int kGrowMilliseconds = 300;
    static constexpr int kTurnMilliseconds = 350;

    bool play(const Probe& probe, Person& person) override;
    // The piece in hand, else the first piece offered, else a scroll button; null for none.
    static const ProbeTarget* choose(const Probe& probe);
    SolverTally tally() const override { return tally_; }

private:
    void bringHome(const ProbeTarget& piece, Person& person);

    SolverTally tally_;
};

} // namespace kel::autoplay
