// The tile swap and the tile rotation in the real program over the demo data: a player who left
// a level in its tile puzzle takes the game up, solves the puzzle with the pointer from what the
// probe shows, and the level goes on to its clue.
#include "GameSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kel {
namespace {

using test::GameSession;

class TilePuzzlesTest : public test::GameFolderTest {
protected:
    TilePuzzlesTest() : GameFolderTest("tile-puzzles-e2e") {}

    // Ann's game taken up from the menu in the puzzle of a level, its doors open.
    std::unique_ptr<GameSession> takeUpAnnsPuzzle(const std::string& attributes)
    {
        writeAnn("isfirsttimemap=\"false\" isminigame=\"true\" isfirsttimetilegame=\"false\" "
                 "isfirsttimetilerotgame=\"false\" " + attributes);
        auto game = start();
        game->click("adventureBtn");
        game->settle();
        for (int i = 0; i < 20 && headValue(*game, "ready") != 1; ++i)
            game->send("wait 500");
        return game;
    }
    static int headValue(GameSession& game, const std::string& key)
    {
        const std::optional<autoplay::Probe> probe = game.probe();
        return probe && probe->head.has(key) ? probe->head.integer(key) : -1;
    }
    // The first tile the probe offers that satisfies wanted.
    template <typename Wanted>
    static const autoplay::ProbeTarget* firstTile(const autoplay::Probe& probe, Wanted wanted)
    {
        for (const autoplay::ProbeTarget* target : probe.things()) {
            if (target->line.text("kind") == "tile" && wanted(target->line))
                return target;
        }
        return nullptr;
    }
    // Waits out the end of the puzzle: the dialog that follows it.
    static std::string dialogAfterTheEnd(GameSession& game)
    {
        for (int i = 0; i < 10 && game.dialog().empty(); ++i)
            game.send("wait 500");
        return game.dialog();
    }
};

TEST_F(TilePuzzlesTest, TheTileSwapOfTheThirdLevelIsSolvedWithClicksAndGoesOnToTheClue)
{
    auto game = takeUpAnnsPuzzle("mission=\"1\" level=\"3\" clues=\"2\" levelscore=\"1000\"");
    ASSERT_TRUE(game->state().starts_with("mode=6 screen=10 ")) << game->state() << game->transcript();
    ASSERT_EQ(headValue(*game, "tiles"), 9);
    int swaps = 0;
    for (int look = 0; look < 40 && headValue(*game, "tiles") > 0; ++look) {
        const std::optional<autoplay::Probe> probe = game->probe();
        ASSERT_TRUE(probe);
        if (probe->head.integer("ready") != 1) {
            game->send("wait 300");
            continue;
        }
        const int selected = probe->head.integer("selected");
        const autoplay::ProbeTarget* tile = firstTile(*probe, [selected](const autoplay::AnswerLine& line) {
            return selected >= 0 ? line.integer("cell") == selected : line.integer("cell") != line.integer("home");
        });
        ASSERT_NE(tile, nullptr) << game->transcript();
        if (selected < 0) {
            game->clickAt(tile->x, tile->y);
            continue;
        }
        const autoplay::ProbeTarget* home = probe->target("cell" + std::to_string(tile->line.integer("home")));
        ASSERT_NE(home, nullptr);
        game->clickAt(home->x, home->y);
        ++swaps;
    }
    EXPECT_EQ(headValue(*game, "tiles"), 0);
    EXPECT_LE(swaps, 8) << "every swap sends a tile home";
    EXPECT_GT(headValue(*game, "score"), 1000) << "the swaps scored";
    EXPECT_EQ(dialogAfterTheEnd(*game), "clueFoundDlg") << game->transcript();
}

TEST_F(TilePuzzlesTest, TheTileRotationOfTheSixthLevelIsSolvedWithClicksAndTheWheel)
{
    auto game = takeUpAnnsPuzzle("mission=\"2\" level=\"6\" clues=\"5\"");
    ASSERT_TRUE(game->state().starts_with("mode=7 screen=11 ")) << game->state() << game->transcript();
    ASSERT_EQ(headValue(*game, "tiles"), 9);
    for (int look = 0; look < 40 && headValue(*game, "tiles") > 0; ++look) {
        const std::optional<autoplay::Probe> probe = game->probe();
        ASSERT_TRUE(probe);
        const autoplay::ProbeTarget* tile =
            firstTile(*probe, [](const autoplay::AnswerLine& line) { return line.integer("turn") != 0; });
        if (probe->head.integer("ready") != 1 || !tile) {
            game->send("wait 300");
            continue;
        }
        // Three quarters on: one step of the wheel forward; else a click a quarter back.
        if (tile->line.integer("turn") == 3) {
            const std::string at = std::to_string(tile->x) + " " + std::to_string(tile->y);
            game->send("move " + at);
            game->send("wheel " + at + " 1");
            game->send("wait 500");
        } else {
            game->clickAt(tile->x, tile->y);
        }
    }
    EXPECT_EQ(headValue(*game, "tiles"), 0);
    EXPECT_EQ(dialogAfterTheEnd(*game), "clueFoundDlg") << game->transcript();
}

} // namespace
} // namespace kel
