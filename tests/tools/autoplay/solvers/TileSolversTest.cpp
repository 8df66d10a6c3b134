// What the tile puzzles' players do next, read from the probe.
#include "solvers/TileRotateSolver.h"
#include "solvers/TileSwapSolver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kel::autoplay {
namespace {

// Every head passed here starts with game=, so readProbe gives a probe for the unchecked
// dereference.
Probe probeOf(const std::string& head, const std::vector<std::string>& targets)
{
    std::vector<std::string> answer{head};
    answer.insert(answer.end(), targets.begin(), targets.end());
    return *readProbe(answer);
}

TEST(TileSolversTest, TheSwapChoosesATileAwayFromHomeThenItsHomeCell)
{
    // tile1 sits in cell 2 but belongs in cell 0, and tile3 sits in cell 0 but belongs in cell 2.
    // The hint button is not part of the board.
    const std::vector<std::string> board = {
        "target tile1 x=10 y=10 kind=tile cell=2 home=0", "target tile3 x=30 y=10 kind=tile cell=0 home=2",
        "target cell0 x=10 y=10 kind=cell", "target cell1 x=20 y=10 kind=cell", "target cell2 x=30 y=10 kind=cell",
        "target hintbutton x=74 y=696 kind=button"};
    // With selected=-1 the first tile away from home is chosen. With selected=2, tile1's cell, the
    // answer is its home, cell0; with selected=0 it is cell2. With tiles=0 there is nothing to
    // choose.
    const struct {
        const char* head;
        std::vector<std::string> targets;
        const char* expected;
    } cases[] = {
        {"game=tileswap ready=1 tiles=2 selected=-1", board, "tile1"},
        {"game=tileswap ready=1 tiles=2 selected=2", board, "cell0"},
        {"game=tileswap ready=1 tiles=2 selected=0", board, "cell2"},
        {"game=tileswap ready=1 tiles=0 selected=-1", {"target cell0 x=10 y=10 kind=cell"}, "none"},
    };
    for (const auto& c : cases) {
        const Probe probe = probeOf(c.head, c.targets);
        const ProbeTarget* chosen = TileSwapSolver::choose(probe);
        EXPECT_EQ(chosen ? chosen->id : "none", c.expected) << c.head;
    }
}

TEST(TileSolversTest, TheRotationTurnsEachTileUprightTheShortWay)
{
    // The head is the same for every case. By the cases, turn=1 is made upright by a click and
    // turn=3 by the wheel. turn=2 gets a click that does not yet make the tile upright, and turn=0
    // is left alone.
    const char* head = "game=tilerotate ready=1 tiles=3 click=-1 wheelup=1";
    const struct {
        std::string tile;
        const char* how; // "wheel", "click" or "none"
        bool uprights;
    } cases[] = {
        {"target tile1 x=5 y=5 kind=tile cell=0 turn=1", "click", true},
        {"target tile1 x=5 y=5 kind=tile cell=0 turn=2", "click", false},
        {"target tile1 x=5 y=5 kind=tile cell=0 turn=3", "wheel", true},
        {"target tile1 x=5 y=5 kind=tile cell=0 turn=0", "none", false},
    };
    for (const auto& c : cases) {
        const Probe probe = probeOf(head, {c.tile});
        const std::optional<TileRotateSolver::Turn> turn = TileRotateSolver::choose(probe);
        // A choice with wheel set reads as "wheel", any other choice as "click", and no choice as
        // "none".
        const std::string how = !turn ? "none" : turn->wheel ? "wheel" : "click";
        EXPECT_EQ(how, c.how) << c.tile;
        EXPECT_EQ(turn && turn->uprights, c.uprights) << c.tile;
    }
    const Probe twoTiles =
        probeOf(head, {"target tile1 x=5 y=5 kind=tile cell=0 turn=0", "target tile2 x=9 y=5 kind=tile cell=1 turn=1"});
    const auto skipsUpright = TileRotateSolver::choose(twoTiles);
    ASSERT_TRUE(skipsUpright);
    EXPECT_EQ(skipsUpright->tile->id, "tile2");
}

} // namespace
} // namespace kel::autoplay
