// The jigsaw in the real program over the demo data: Ann takes up her game in the puzzle of the
// fourth level, reads the pieces off the probe and carries each one home with clicks and the
// wheel, as a person would; the solved puzzle leads on to the level's clue.
#include "GameSession.h"
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace kel {
namespace {

using test::GameSession;

class JigsawTest : public test::GameFolderTest {
protected:
    JigsawTest() : GameFolderTest("jigsaw-e2e") {}

    std::unique_ptr<GameSession> takeUpTheFourthPuzzle()
    {
        writeAnn("mission=\"1\" level=\"4\" isfirsttimemap=\"false\" isminigame=\"true\" "
                 "isfirsttimejigsaw=\"false\" levelscore=\"1200\"");
        auto game = start();
        game->click("adventureBtn");
        game->settle();
        game->send("wait 2500");
        game->settle();
        // The doors over the puzzle open before it takes the pointer.
        for (int i = 0; i < 20 && !ready(*game); ++i)
            game->send("wait 500");
        return game;
    }
    static bool ready(GameSession& game)
    {
        const std::optional<autoplay::Probe> probe = game.probe();
        return probe && probe->head.integer("ready") == 1;
    }
    // Picks the piece up with a click, stands it upright over its home, drops it there.
    static void carryHome(GameSession& game, const autoplay::ProbeTarget& piece)
    {
        const std::string home = std::to_string(piece.line.integer("home_x")) + " "
                                 + std::to_string(piece.line.integer("home_y"));
        game.send("click " + std::to_string(piece.x) + " " + std::to_string(piece.y));
        game.send("wait 300");
        for (int step = 0; step < piece.line.integer("turn"); ++step) {
            game.send("wheel " + home + " 1");
            game.send("wait 350");
        }
        game.send("click " + home);
        game.send("wait 100");
    }
};

TEST_F(JigsawTest, EveryPieceCarriedHomeSolvesThePuzzleAndTheClueFollows)
{
    auto game = takeUpTheFourthPuzzle();
    ASSERT_TRUE(game->state().starts_with("mode=9 screen=13 dialog= ")) << game->state() << game->transcript();
    std::optional<autoplay::Probe> probe = game->probe();
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->head.integer("ready"), 1);
    EXPECT_EQ(probe->head.integer("pieces"), 12);
    const int scoreBefore = probe->head.integer("score");
    int carried = 0;
    for (int look = 0; look < 40 && probe && probe->head.integer("pieces", 0) > 0; ++look) {
        for (const autoplay::ProbeTarget* target : probe->things()) {
            if (target->line.text("kind") == "piece") {
                carryHome(*game, *target);
                ++carried;
                break;
            }
        }
        probe = game->probe();
    }
    EXPECT_EQ(carried, 12) << "each piece lands home at its first drop";
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->head.integer("pieces", -1), 0);
    EXPECT_GT(probe->head.integer("score"), scoreBefore) << "every piece home scores";
    game->send("wait 2000");
    game->settle();
    EXPECT_EQ(game->dialog(), "clueFoundDlg") << game->state();
    EXPECT_EQ(game->quit(), 0) << errors();
}

} // namespace
} // namespace kel
