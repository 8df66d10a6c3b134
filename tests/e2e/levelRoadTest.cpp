// A whole level and the road between levels over the demo data, through the real program: a
// puzzle left and taken up again, the summary of a level left before it was seen, and spot the
// difference played from the menu's variant of a location.
#include "GameSession.h"
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kel {
namespace {

using test::GameSession;
using test::readText;

class LevelRoadTest : public test::GameFolderTest {
protected:
    LevelRoadTest() : GameFolderTest("level-road-e2e") {}

    // Ann's game taken up from the menu: the adventure goes on where it was left.
    std::unique_ptr<GameSession> takeUpAnnsGame(const std::string& attributes)
    {
        writeAnn(attributes);
        auto game = start();
        game->click("adventureBtn");
        game->settle();
        // The map waits a moment before it fades in.
        game->send("wait 2500");
        game->settle();
        return game;
    }
    static int headValue(GameSession& game, const std::string& key)
    {
        const std::optional<autoplay::Probe> probe = game.probe();
        return probe && probe->head.has(key) ? probe->head.integer(key) : -1;
    }
    // Clicks every difference the probe offers until none is left to find.
    static int findEveryDifference(GameSession& game)
    {
        int clicks = 0;
        for (int i = 0; i < 40 && headValue(game, "differences") > 0; ++i) {
            const std::optional<autoplay::Probe> probe = game.probe();
            for (const autoplay::ProbeTarget* target : probe->things()) {
                if (target->line.text("kind") == "difference") {
                    game.clickAt(target->x, target->y);
                    ++clicks;
                    break;
                }
            }
            game.send("wait 500");
        }
        return clicks;
    }
    std::string save() const { return readText(user_ / "save0.mse"); }
    // A number as the summary shows it ("3,250"); -1 for no number.
    static int numberShown(const std::string& text)
    {
        std::string digits;
        for (char c : text) {
            if (c >= '0' && c <= '9')
                digits += c;
        }
        return digits.empty() ? -1 : std::stoi(digits);
    }
};

// Ann left the first level in its puzzle: the puzzle comes back dealt afresh, with the level's
// score and nothing of the scene to search again; left once more, it comes back again.
TEST_F(LevelRoadTest, APuzzleLeftComesBackAtTheStartOfThatPuzzle)
{
    const std::string leftInPuzzle = "mission=\"1\" level=\"1\" isfirsttimemap=\"false\" isminigame=\"true\" "
                                     "isfirsttimestdgame=\"false\" levelscore=\"1200\" leveltime=\"300\"";
    for (int round = 0; round < 2; ++round) {
        auto game = takeUpAnnsGame(leftInPuzzle);
        EXPECT_TRUE(game->state().starts_with("mode=5 screen=9 dialog= ")) << game->state() << game->transcript();
        EXPECT_EQ(headValue(*game, "ready"), 1);
        EXPECT_EQ(headValue(*game, "differences"), 10);
        EXPECT_EQ(headValue(*game, "level"), 1);
        EXPECT_EQ(headValue(*game, "score"), 1200) << "the scene's points stay the level's";
        ASSERT_EQ(game->quit(), 0);
        EXPECT_NE(save().find("isminigame=\"true\""), std::string::npos) << save();
    }
}

// Solving it: the clue, the summary with the level's figures, and the map of the next level.
TEST_F(LevelRoadTest, ASolvedPuzzleLeadsThroughItsClueAndSummaryToTheNextLevel)
{
    auto game = takeUpAnnsGame("mission=\"1\" level=\"1\" isfirsttimemap=\"false\" isminigame=\"true\" "
                               "isfirsttimestdgame=\"false\" levelscore=\"1200\" score=\"500\"");
    EXPECT_EQ(findEveryDifference(*game), 10);
    game->clickTarget("spotDiffGameDoneOkBtn");
    EXPECT_EQ(game->dialog(), "clueFoundDlg");
    EXPECT_NE(save().find(" level=\"2\""), std::string::npos) << "the level has moved on\n" << save();
    EXPECT_NE(save().find("islevelsummary=\"true\""), std::string::npos) << save();
    game->clickTarget("clueFoundBtnOk");
    EXPECT_EQ(game->dialog(), "levelSummaryDlg");
    game->send("wait 3000");
    const int total = numberShown(game->text("totalscore"));
    EXPECT_GT(total, 500 + 1200) << "the earlier score, the scene's and the puzzle's points and the time bonus";
    EXPECT_NE(save().find("score=\"" + std::to_string(total) + "\""), std::string::npos) << "booked once\n" << save();
    EXPECT_NE(save().find("islevelsummary=\"false\""), std::string::npos) << save();
    game->clickTarget("levelSummaryBtnOk");
    EXPECT_TRUE(game->state().starts_with("mode=2 screen=7 dialog=beginLevelDlg ")) << game->state();
    EXPECT_EQ(headValue(*game, "level"), 2);
}

// Left between the puzzle and its summary: the map shows the summary first, and books it once.
TEST_F(LevelRoadTest, ALevelLeftBeforeItsSummaryShowsItOnReturn)
{
    auto game = takeUpAnnsGame("mission=\"1\" level=\"2\" clues=\"1\" isfirsttimemap=\"false\" islevelsummary=\"true\" isnewmissionlevel=\"true\" "
                               "score=\"500\" levelscore=\"1200\" minigamescore=\"800\"");
    EXPECT_EQ(game->dialog(), "levelSummaryDlg") << game->transcript();
    game->send("wait 3000");
    EXPECT_EQ(game->text("levelscore"), "2,000") << "the scene's and the puzzle's points";
    const std::string total = game->text("totalscore");
    game->clickTarget("levelSummaryBtnOk");
    EXPECT_EQ(game->dialog(), "beginLevelDlg");
    ASSERT_EQ(game->quit(), 0);
    EXPECT_NE(save().find("islevelsummary=\"false\""), std::string::npos) << save();
    EXPECT_NE(save().find("minigamescore=\"0\""), std::string::npos) << "the puzzle's points were spent\n" << save();
    EXPECT_GT(numberShown(total), 500 + 2000) << total;
}

// The menu's spot-the-difference variant: a location of the map opens its own pair of pictures,
// and finding every difference goes back to the map, the level unchanged.
TEST_F(LevelRoadTest, TheSpotTheDifferenceVariantOfALocationIsPlayedFromTheMenu)
{
    auto game = takeUpAnnsGame("mission=\"1\" level=\"1\" isfirsttimemap=\"false\" gamesplayed=\"1\" isfirsttimestdgame=\"true\"");
    ASSERT_TRUE(game->state().starts_with("mode=2 ")) << game->state();
    game->clickTarget("pdaMenuBtn");
    game->clickTarget("menuSpotDifferenceModeBtn");
    game->clickTarget("harbourmaster");
    EXPECT_TRUE(game->state().starts_with("mode=5 screen=9 ")) << game->state();
    game->clickTarget("howToPlaySTDGameOkBtn");
    EXPECT_EQ(findEveryDifference(*game), 10);
    game->clickTarget("spotDiffGameDoneOkBtn");
    EXPECT_TRUE(game->state().starts_with("mode=2 screen=7 ")) << game->state();
    EXPECT_EQ(headValue(*game, "level"), 1);
}

} // namespace
} // namespace kel
