// The pairs puzzle in the real program over the demo data: a player who left the first case's
// fifth level in its puzzle takes it up again; the probe names only the faces the screen shows,
// and the automatic player solves the level from the probe alone, remembering the faces it has
// turned.
#include "GameSession.h"
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kel {
namespace {

using test::readText;
using test::runProgram;

constexpr const char* kLeftInThePairs = "mission=\"1\" level=\"5\" clues=\"4\" isfirsttimemap=\"false\" "
                                        "isminigame=\"true\" isfirsttimematchtwogame=\"false\" levelscore=\"1200\"";
constexpr int kTilesOfTheLevel = 12;

class MatchTwoTest : public test::GameFolderTest {
protected:
    MatchTwoTest() : GameFolderTest("match-two-e2e") {}

    static std::vector<const autoplay::ProbeTarget*> tiles(const autoplay::Probe& probe)
    {
        std::vector<const autoplay::ProbeTarget*> found;
        for (const autoplay::ProbeTarget* target : probe.things()) {
            if (target->line.text("kind") == "tile")
                found.push_back(target);
        }
        return found;
    }
    static int facesShown(const autoplay::Probe& probe)
    {
        int shown = 0;
        for (const autoplay::ProbeTarget* tile : tiles(probe))
            shown += tile->line.text("face") != "?" ? 1 : 0;
        return shown;
    }
};

// Taken up from the menu, the puzzle comes back dealt, every card face down; a card clicked shows
// its face, and only that one is named.
TEST_F(MatchTwoTest, TheProbeNamesAFaceOnlyWhileTheCardShowsIt)
{
    writeAnn(kLeftInThePairs);
    auto game = start();
    game->click("adventureBtn");
    game->settle();
    // The doors open over the puzzle before it takes clicks.
    std::optional<autoplay::Probe> probe = game->probe();
    for (int i = 0; i < 30 && probe && probe->head.integer("ready") != 1; ++i) {
        game->send("wait 500");
        probe = game->probe();
    }
    ASSERT_TRUE(probe) << game->transcript();
    EXPECT_EQ(probe->game, "matchtwo");
    EXPECT_EQ(probe->head.integer("ready"), 1) << game->transcript();
    EXPECT_EQ(probe->head.integer("pairs"), kTilesOfTheLevel / 2);
    ASSERT_EQ(tiles(*probe).size(), static_cast<std::size_t>(kTilesOfTheLevel));
    EXPECT_EQ(facesShown(*probe), 0);
    const autoplay::ProbeTarget first = *tiles(*probe).front();
    game->clickAt(first.x, first.y);
    probe = game->probe();
    ASSERT_TRUE(probe);
    EXPECT_EQ(facesShown(*probe), 1);
    EXPECT_NE(probe->target(first.id)->line.text("face"), "?");
    ASSERT_EQ(game->quit(), 0);
}

TEST_F(MatchTwoTest, TheAutomaticPlayerSolvesALevelsPairsFromMemory)
{
    writeAnn(kLeftInThePairs);
    const std::string arguments = "--data '" + std::string(QUILLMOOR_BINARY_DIR) + "/data' --user-dir '" + user_.string()
                                  + "' --seed 3 --to 5";
    const test::ProgramRun run = runProgram("autoplay", arguments, "", folder_.path());
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find(" puzzle=matchtwo solved "), std::string::npos) << run.out << run.err;
    const std::string save = readText(user_ / "save0.mse");
    EXPECT_NE(save.find(" level=\"6\""), std::string::npos) << "the level moved on\n" << save;
    EXPECT_NE(save.find("clues=\"5\""), std::string::npos) << save;
}

} // namespace
} // namespace kel
