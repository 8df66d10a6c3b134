// What the jigsaw's player takes next, read from the probe.
#include "solvers/JigsawSolver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kel::autoplay {
namespace {

// Puts the target lines under a fixed jigsaw head and answers the chosen target's id, or "none"
// when nothing is chosen.
std::string choice(const std::vector<std::string>& targets)
{
    std::vector<std::string> answer{"game=jigsaw level=4 ready=1 pieces=3"};
    answer.insert(answer.end(), targets.begin(), targets.end());
    const std::optional<Probe> probe = readProbe(answer);
    const ProbeTarget* chosen = probe ? JigsawSolver::choose(*probe) : nullptr;
    return chosen ? chosen->id : "none";
}

TEST(JigsawSolverTest, ThePieceInHandThenTheFirstPieceOfferedThenTheTraysScrolling)
{
    const std::string first = "target piece_1_1 x=80 y=164 kind=piece home_x=459 home_y=248 turn=1 placed=0";
    const std::string second = "target piece_2_2 x=80 y=290 kind=piece home_x=559 home_y=348 turn=0 placed=0";
    const std::string held = "target piece_3_1 x=459 y=448 kind=held home_x=459 home_y=448 turn=3 placed=0";
    const std::string down = "target jigsawArrowDown x=80 y=500 kind=scroll";
    const std::string hud = "target pdaSkipBtn x=188 y=703 kind=button";
    // The cases set the expected order. A held piece wins even when another piece is listed before
    // it. Among offered pieces the first listed wins. The down arrow is chosen only when no piece
    // is offered. A lone button is never chosen.
    const struct {
        std::vector<std::string> targets;
        const char* expected;
    } cases[] = {
        {{}, "none"},
        {{hud}, "none"},
        {{first, second, down, hud}, "piece_1_1"},
        {{down, second}, "piece_2_2"},
        {{down, hud}, "jigsawArrowDown"},
        {{first, held}, "piece_3_1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(choice(c.targets), c.expected) << (c.targets.empty() ? "" : c.targets.front());
}

} // namespace
} // namespace kel::autoplay
