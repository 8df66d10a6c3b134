// Plays match two from memory, as a person does: the probe names a tile's face only while it is
// turned up, so the solver remembers every face it has seen. With a known pair it turns that
// pair; else it turns a tile it has not seen, and as second tile the partner of the first if it
// knows one. It waits while two tiles are up, and after each click until the tile shows its face
// (a click on a tile still turning down is not taken: then it stops waiting after a few looks).
#pragma once

#include "Solver.h"

#include <map>
#include <string>
#include <vector>

namespace kel::autoplay {

class MatchTwoSolver : public Solver {
public:
    static constexpr int kPatienceLooks = 20;

    bool play(const Probe& probe, Person& person) override;
    SolverTally tally() const override { return tally_; }

private:
    void remember(const std::vector<const ProbeTarget*>& tiles);
    const ProbeTarget* choose(const std::vector<const ProbeTarget*>& tiles) const;
    const ProbeTarget* partnerOf(const ProbeTarget& tile, const std::vector<const ProbeTarget*>& tiles) const;

    std::map<std::string, std::string> faces_; // tile id -> face seen
    std::string waitingFor_;                   // the tile clicked last, until its face shows
    int lookedWaiting_ = 0;                    // looks spent waiting for it
    std::size_t mostTiles_ = 0;
    SolverTally tally_;
};

} // namespace kel::autoplay
