/*
 * Maps the probe's game names to solver factories. catalogue holds one entry per game, pairing the
 * name with a make instantiation, and makeSolver scans the entries in order, building a fresh
 * solver on the first match.
 */
#include "SolverCatalogue.h"

#include "JigsawSolver.h"
#include "MatchTwoSolver.h"
#include "MatchThreeSolver.h"
#include "SceneSolver.h"
#include "SpotDifferenceSolver.h"
#include "TileRotateSolver.h"
#include "TileSwapSolver.h"

#include <vector>

namespace kel::autoplay {

namespace {

struct SolverEntry {
    std::string_view game;
    // A plain function pointer, so that each entry can hold a make<...> instantiation with no
    // captured state.
    std::unique_ptr<Solver> (*make)();
};

template <typename SolverClass>
std::unique_ptr<Solver> make()
{
    return std::make_unique<SolverClass>();
}

// One line per game: {"tileswap", make<TileSwapSolver>}.
const std::vector<SolverEntry>& catalogue()
{
    // Built once, on first use; a name listed twice would always resolve to its first entry.
    static const std::vector<SolverEntry> entries = {
        {"scene", make<SceneSolver>},
        {"spotdiff", make<SpotDifferenceSolver>},
        {"jigsaw", make<JigsawSolver>},
        {"matchtwo", make<MatchTwoSolver>},
        {"tileswap", make<TileSwapSolver>},
        {"tilerotate", make<TileRotateSolver>},
        {"matchthree", make<MatchThreeSolver>},
    };
    return entries;
}

} // namespace

std::unique_ptr<Solver> makeSolver(std::string_view game)
{
    for (const SolverEntry& entry : catalogue()) {
        if (entry.game == game)
            return entry.make();
    }
    // An unknown game name gives null.
    return nullptr;
}

} // namespace kel::autoplay
