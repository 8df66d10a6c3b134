// What the scene's player clicks next, read from the probe.
#include "solvers/SceneSolver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kel::autoplay {
namespace {

// Puts the target lines under a fixed scene head and answers the chosen target's id, or "none"
// when nothing is chosen.
std::string choice(const std::vector<std::string>& targets)
{
    std::vector<std::string> answer{"game=scene level=1 left=10"};
    answer.insert(answer.end(), targets.begin(), targets.end());
    const std::optional<Probe> probe = readProbe(answer);
    const ProbeTarget* chosen = probe ? SceneSolver::choose(*probe) : nullptr;
    return chosen ? chosen->id : "none";
}

TEST(SceneSolverTest, ACarriedItemGoesToItsTargetThenTheCollectiblesThenTheFirstRowsItems)
{
    // The cases set the expected order. A kind=use target beats both items and special1. A pickup
    // or a special1 beats any item. Of two items, the one in row 1 wins over row 3 even though it
    // is listed second. A hidden target is taken, but a button alone never is.
    const struct {
        std::vector<std::string> targets;
        const char* expected;
    } cases[] = {
        {{}, "none"},
        {{"target hintbutton x=74 y=696 kind=button"}, "none"},
        {{"target objkey x=10 y=10 kind=item row=3", "target objcup x=20 y=20 kind=item row=1"}, "objcup"},
        {{"target objcup x=20 y=20 kind=item row=1", "target endlamp x=5 y=5 kind=use"}, "endlamp"},
        {{"target objoil x=20 y=20 kind=pickup row=0", "target objcup x=20 y=20 kind=item row=2"}, "objoil"},
        {{"target objcup x=20 y=20 kind=item row=0", "target special1 x=1 y=1 kind=special1"}, "special1"},
        {{"target special1 x=1 y=1 kind=special1", "target endlamp x=5 y=5 kind=use"}, "endlamp"},
        {{"target hidden x=1 y=1 kind=hidden", "target pdaMapBtn x=188 y=703 kind=button"}, "hidden"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(choice(c.targets), c.expected) << (c.targets.empty() ? "" : c.targets.front());
}

} // namespace
} // namespace kel::autoplay
