// The hidden-object scene over the demo data, through the real program: a scene left half-done
// comes back after a restart as it was left, and clicking about at random is warned, then costs.
#include "GameSession.h"
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace kel {
namespace {

using test::GameSession;

// A spot of the first room's wall where nothing lies: every click there misses.
constexpr int kEmptyX = 512, kEmptyY = 60;

class HiddenObjectSceneTest : public test::GameFolderTest {
protected:
    HiddenObjectSceneTest() : GameFolderTest("scene-e2e") {}

    // A new player goes from the menu through the letter and the map into the first room.
    std::unique_ptr<GameSession> enterFirstRoomAsANewPlayer()
    {
        auto game = start();
        game->click("createPlayerBtn");
        game->typeName("Ann");
        game->settle();
        game->clickTarget("endMissionMainMenuBtn");
        game->clickTarget("howToPlayMapOkBtn");
        game->clickTarget("harbourmaster");
        game->clickTarget("howToPlayISpyOkBtn");
        return game;
    }
    // What a click may find, by id, with its list row.
    static std::map<std::string, std::string> itemsOffered(GameSession& game)
    {
        std::map<std::string, std::string> items;
        const std::optional<autoplay::Probe> probe = game.probe();
        for (const autoplay::ProbeTarget* target : probe ? probe->things() : std::vector<const autoplay::ProbeTarget*>{})
            if (target->line.text("kind") == "item")
                items[target->id] = target->line.text("row");
        return items;
    }
    static void missQuickly(GameSession& game)
    {
        game.send("move " + std::to_string(kEmptyX) + " " + std::to_string(kEmptyY));
        game.send("click " + std::to_string(kEmptyX) + " " + std::to_string(kEmptyY));
        game.send("wait 100");
    }
    static int score(GameSession& game)
    {
        const std::optional<autoplay::Probe> probe = game.probe();
        return probe ? probe->head.integer("score") : -1;
    }

};

TEST_F(HiddenObjectSceneTest, ARoomLeftHalfSearchedComesBackAfterARestartAsItWasLeft)
{
    std::map<std::string, std::string> before;
    std::string left;
    {
        auto game = enterFirstRoomAsANewPlayer();
        const std::map<std::string, std::string> offered = itemsOffered(*game);
        ASSERT_GE(offered.size(), 10u) << game->transcript();
        int clicked = 0;
        for (const auto& [id, row] : offered) {
            if (clicked++ == 3)
                break;
            game->clickTarget(id);
        }
        game->send("wait 2000"); // the found rows fade out of the list
        before = itemsOffered(*game);
        left = game->probe()->head.text("left");
        EXPECT_EQ(before.size(), offered.size() - 3) << game->transcript();

        game->clickTarget("pdaMenuBtn");
        game->clickTarget("menuMainMenuBtn");
        game->clickTarget("leaveGameYesBtn");
        EXPECT_TRUE(game->state().starts_with("mode=1 ")) << game->transcript();
        EXPECT_EQ(game->quit(), 0) << errors();
    }
    auto game = start();
    game->click("adventureBtn");
    game->settle();
    const std::optional<autoplay::ProbeTarget> office = game->target("harbourmaster");
    ASSERT_TRUE(office) << game->transcript();
    EXPECT_EQ(office->line.text("left"), left) << "the map counts what is left in the room";
    game->clickTarget("harbourmaster");
    game->send("wait 2000");
    EXPECT_EQ(itemsOffered(*game), before) << "the same things to find, in the same rows\n" << game->transcript();
    EXPECT_EQ(game->probe()->head.text("left"), left);
    EXPECT_EQ(game->dialog(), "") << "the room explained itself the first time only";
    EXPECT_EQ(game->quit(), 0) << errors();
}

TEST_F(HiddenObjectSceneTest, ClickingAboutAtRandomIsWarnedOnceThenCostsPoints)
{
    auto game = enterFirstRoomAsANewPlayer();
    // Points to lose first: a score never falls below nothing.
    for (int found = 0; found < 3; ++found)
        game->clickTarget(itemsOffered(*game).begin()->first);
    const int start = score(*game);
    ASSERT_GE(start, 300) << game->transcript();
    for (int i = 0; i < 5; ++i)
        missQuickly(*game);
    EXPECT_EQ(game->dialog(), "") << "five misses are no random clicking yet";
    missQuickly(*game);
    EXPECT_EQ(game->dialog(), "randomClickingDlg") << game->transcript();
    EXPECT_EQ(score(*game), start) << "the warning costs nothing";
    game->clickTarget("randomClickingOkBtn");

    missQuickly(*game);
    EXPECT_EQ(score(*game), start - 150) << "the next quick miss costs the penalty\n" << game->transcript();
    EXPECT_EQ(game->dialog(), "") << "the warning comes once";
    game->send("wait 3000");
    for (int i = 0; i < 5; ++i)
        missQuickly(*game);
    EXPECT_EQ(score(*game), start - 150) << "slow misses cost nothing";
    missQuickly(*game);
    EXPECT_EQ(score(*game), start - 300) << "six quick ones again cost again";
    EXPECT_EQ(game->quit(), 0) << errors();
}

} // namespace
} // namespace kel
