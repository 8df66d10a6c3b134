// From Play to a location over the demo data, through the real program: the map's letter and
// how-to-play, its locations, the scene with the HUD's clock, pausing, the game menu, the clock's
// warning and time up, and saved games that come back on their level's map.
#include "GameSession.h"
#include "ProgramRun.h"

#include "tools/autoplay/console/Probe.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace kel {
namespace {

using test::GameSession;
using test::kHead;
using test::playerLine;
using test::profileText;
using test::readText;

class MapAndLevelTest : public test::GameFolderTest {
protected:
    MapAndLevelTest() : GameFolderTest("map-level-e2e") {}

};

TEST_F(MapAndLevelTest, ANewPlayerReadsTheLetterLearnsTheMapAndSearchesTheFirstLocationAgainstTheClock)
{
    auto game = start();
    game->click("createPlayerBtn");
    game->typeName("Ann");
    game->settle();
    ASSERT_TRUE(game->state().starts_with("mode=2 screen=7 dialog=startMissionDlg")) << game->transcript();
    EXPECT_EQ(game->text("missionplayername"), "Ann");

    game->clickTarget("endMissionMainMenuBtn");
    EXPECT_EQ(game->dialog(), "howToPlayGameDlg") << "the first time, the map explains itself";
    game->clickTarget("howToPlayMapOkBtn");
    EXPECT_EQ(game->dialog(), "");
    const std::optional<autoplay::ProbeTarget> office = game->target("harbourmaster");
    ASSERT_TRUE(office) << game->transcript();
    EXPECT_EQ(office->line.text("left"), "10");
    EXPECT_EQ(game->text("mapplayerinfo_playername"), "Ann");
    EXPECT_EQ(game->text("mapplayerinfo_playerclues1"), "Clues: 0 / 25");

    game->clickTarget("harbourmaster");
    for (int i = 0; i < 10 && game->dialog().empty(); ++i)
        game->send("wait 500");
    ASSERT_TRUE(game->state().starts_with("mode=4 screen=8 dialog=howToPlayISpyDlg paused=0")) << game->transcript();
    game->clickTarget("howToPlayISpyOkBtn");
    EXPECT_EQ(game->dialog(), "") << "the first room explains itself, once";
    EXPECT_GE(game->clockSeconds(), 895) << "the first level's 900 seconds";
    EXPECT_LE(game->clockSeconds(), 900);
    EXPECT_EQ(game->text("hud_level"), "Level 1");
    EXPECT_EQ(game->text("hud_sceneitems"), "Left: 10");

    // Paused, the clock stands still until the player comes back.
    game->clickTarget("pdaPauseBtn");
    EXPECT_NE(game->state().find("paused=1"), std::string::npos);
    const std::string pausedAt = game->text("clock");
    game->send("wait 5000");
    EXPECT_EQ(game->text("clock"), pausedAt);
    game->clickAt(512, 300);
    EXPECT_NE(game->state().find("paused=0"), std::string::npos);
    game->send("wait 3000");
    EXPECT_NE(game->text("clock"), pausedAt);

    // The game menu comes from the HUD and goes back to the scene.
    game->clickTarget("pdaMenuBtn");
    EXPECT_EQ(game->dialog(), "menuDialog");
    game->clickTarget("menuResumeGameBtn");
    EXPECT_EQ(game->dialog(), "");

    // Half a minute without a click in the room, the first time: where the hint is.
    for (int i = 0; i < 40 && game->dialog().empty(); ++i)
        game->send("wait 1000");
    EXPECT_EQ(game->dialog(), "eyeSpyHintDlg");
    game->clickTarget("eyeSpyHintOkBtn");

    // Three minutes before the end the clock warns and waits; at the end the level is lost.
    for (int i = 0; i < 20 && game->dialog().empty(); ++i)
        game->send("wait 60000");
    EXPECT_EQ(game->dialog(), "timeWarningDlg");
    EXPECT_EQ(game->text("clock"), "00:03:00");
    game->clickTarget("timeWarningOkBtn");
    game->send("wait 181000");
    EXPECT_EQ(game->dialog(), "gameLostDlg");
    EXPECT_EQ(game->text("clock"), "00:00:00");
    game->clickTarget("gameLostOkBtn");
    EXPECT_EQ(game->dialog(), "");
    EXPECT_GE(game->clockSeconds(), 895) << "the level's clock starts again";
    EXPECT_EQ(game->quit(), 0) << errors();
    EXPECT_NE(readText(user_ / "save0.mse").find("isfirsttimemap=\"false\""), std::string::npos);
}

// A saved game comes back on its own level's map with the dialog its progress calls for.
TEST_F(MapAndLevelTest, ASavedGameComesBackOnItsLevelsMap)
{
    const struct {
        const char* progress;
        const char* dialog;  // on arrival
        const char* scene;   // the level's location
        const char* level;
    } cases[] = {
        {"mission=2 level=7 clues=6 leveltime=100 levelscore=1234", "", "clockmaker", "Level 7"},
        {"mission=2 level=7 isnewmissionlevel=true", "beginLevelDlg", "clockmaker", "Level 7"},
        {"mission=2 level=6 isnewmissionlevel=true", "continueMissionDlg", "lighthousestairs", "Level 6"},
        {"mission=5 level=31", "", "cottage", "Level 25"}, // beyond the set: its last level
    };
    for (const auto& c : cases) {
        std::string attributes;
        for (std::string rest = c.progress; !rest.empty();) {
            const size_t space = rest.find(' ');
            const std::string pair = rest.substr(0, space);
            const size_t equals = pair.find('=');
            attributes += pair.substr(0, equals) + "=\"" + pair.substr(equals + 1) + "\" ";
            rest = space == std::string::npos ? "" : rest.substr(space + 1);
        }
        writeAnn(attributes + "gamesplayed=\"1\" isfirsttimemap=\"false\"");
        auto game = start();
        game->click("adventureBtn");
        game->settle();
        game->send("wait 1000");
        EXPECT_EQ(game->dialog(), c.dialog) << c.progress;
        if (*c.dialog) {
            game->clickTarget(c.dialog == std::string("beginLevelDlg") ? "beginLevelOkBtn" : "beginMissionOkBtn");
            game->send("wait 2000");
        }
        EXPECT_TRUE(game->target(c.scene)) << c.progress << "\n" << game->transcript();
        EXPECT_EQ(game->text("hud_level"), c.level) << c.progress;
        EXPECT_EQ(game->quit(), 0) << errors();
    }
    // The first case's level score and time are the level's own when it is played on.
    writeAnn("mission=\"2\" level=\"7\" leveltime=\"100\" levelscore=\"1234\" gamesplayed=\"1\" isfirsttimemap=\"false\"");
    auto game = start();
    game->click("adventureBtn");
    game->settle();
    game->send("wait 2000");
    EXPECT_EQ(game->text("mapplayerinfo_playerscore"), "Score: 1,234");
    game->clickTarget("clockmaker");
    EXPECT_GE(game->clockSeconds(), 735) << "840 seconds less the 100 played";
    EXPECT_LE(game->clockSeconds(), 740);
    EXPECT_EQ(game->text("score"), "Score: 1,234");
    EXPECT_EQ(game->quit(), 0) << errors();
}

} // namespace
} // namespace kel
