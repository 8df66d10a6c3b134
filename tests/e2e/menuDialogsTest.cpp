// The main menu and its dialogs played through the real program and the demo data: each test
// talks to a headless game command by command, finding buttons by id or value and clicking their
// centres, and reads the per-user files it leaves behind.
#include "GameSession.h"
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace kel {
namespace {

using test::GameSession;
using test::highScoreLine;
using test::kHead;
using test::NodeBox;
using test::playerLine;
using test::profileText;
using test::readText;

// Fixture for the menu tests: it hands "menus-e2e" to GameFolderTest and adds a helper that lays
// down per-user files before a game is started.
class MenuDialogsTest : public test::GameFolderTest {
protected:
    MenuDialogsTest() : GameFolderTest("menus-e2e") {}

    // Writes text into user_/name in binary mode, so the "\r\n" endings the tests build reach the
    // file unchanged. The temporary stream is closed at the end of the statement, so the file is
    // complete before start() is called.
    void write(const std::string& name, const std::string& text)
    {
        std::ofstream(user_ / name, std::ios::binary) << text;
    }

};

TEST_F(MenuDialogsTest, APlayerWithMarkupInTheNameIsMadeRefusedTwiceAndCurrentAfterARestart)
{
    // The name holds each of the five characters that are special in XML: &, ", <, > and '.
    const std::string name = "A&\"B\" <3>'x";
    {
        auto game = start();
        EXPECT_EQ(game->player(), "");
        game->click("createPlayerBtn");
        EXPECT_EQ(game->dialog(), "newPlayerDlg");
        game->click("newPlayerCancelBtn");
        EXPECT_EQ(game->dialog(), "");
        game->click("createPlayerBtn");
        // Before any OK click, the empty-name message is hidden.
        EXPECT_FALSE(game->find("playernamemsg2").drawn());

        // OK with an empty name. The dialog must stay open and show playernamemsg2, which makes
        // msg2 the empty-name message.
        game->click("newPlayerOkBtn");
        EXPECT_EQ(game->dialog(), "newPlayerDlg") << "an empty name keeps the dialog open";
        EXPECT_TRUE(game->find("playernamemsg2").drawn());
        EXPECT_FALSE(game->find("playernamemsg1").drawn());

        // The male portrait is picked here; the second run checks it through avatar_male.
        game->click("malecheck");
        game->typeName(name);
        EXPECT_EQ(game->player(), name);
        game->send("wait 3000");
        EXPECT_TRUE(game->state().starts_with("mode=2 screen=7 dialog=startMissionDlg"))
            << "a new player goes straight to the case";
        EXPECT_EQ(game->quit(), 0) << errors();
    }
    {
        // A new start reads only what the first run left in user_.
        auto game = start();
        EXPECT_EQ(game->player(), name) << "current after a restart";
        EXPECT_TRUE(game->find("avatar_male").drawn()) << "the portrait chosen";
        EXPECT_FALSE(game->find("avatar_generic").drawn());
        EXPECT_TRUE(game->find("selectPlayerBtn").drawn()) << "the menu offers the choice of players now";

        // The same name again, asked for from the player list's first row.
        game->click("selectPlayerBtn");
        EXPECT_EQ(game->dialog(), "selectPlayerDlg");
        game->clickRow(0);
        EXPECT_EQ(game->dialog(), "newPlayerDlg");
        // Typing a name that already exists keeps the dialog open with playernamemsg1 instead, so
        // msg1 is the duplicate-name message.
        game->typeName(name);
        EXPECT_EQ(game->dialog(), "newPlayerDlg");
        EXPECT_TRUE(game->find("playernamemsg1").drawn());
        EXPECT_FALSE(game->find("playernamemsg2").drawn());
        game->click("newPlayerCancelBtn");
        EXPECT_EQ(game->dialog(), "selectPlayerDlg") << "back to the list it came from";
        game->click("selectPlayerCancelBtn");
        EXPECT_EQ(game->dialog(), "");
        EXPECT_EQ(game->quit(), 0) << errors();
    }
    const std::string list = readText(user_ / "players.mse");
    // Each special character is stored as an entity: & as &amp;, " as &quot;, < as &lt;, > as &gt;
    // and ' as &apos;.
    EXPECT_NE(list.find("name=\"A&amp;&quot;B&quot; &lt;3&gt;&apos;x\""), std::string::npos) << list;
    EXPECT_NE(list.find("gender=\"male\" default=\"true\""), std::string::npos) << list;

    // A third start checks that the current player survives more than one restart.
    auto again = start();
    EXPECT_EQ(again->player(), name);
    EXPECT_EQ(again->quit(), 0);
}

TEST_F(MenuDialogsTest, PlayersAreChosenAndDeletedWithTheirGamesAndScores)
{
    // Three players share one list; only Ann is marked default.
    const std::string list = playerLine("Ann", "save0.mse", true) + playerLine("Bo", "save1.mse", false) +
                             playerLine("Cy", "save2.mse", false);
    write("players.mse", std::string(kHead) + list + "</xui>\r\n");
    write("save0.mse", profileText("Ann", "save0.mse"));
    write("save1.mse", profileText("Bo", "save1.mse"));
    write("save2.mse", profileText("Cy", "save2.mse"));
    // Cy and Ann have high-score rows, so deleting Cy can be checked in highscore.mse too.
    write("highscore.mse", std::string(kHead) + highScoreLine("Cy", 500) + highScoreLine("Ann", 400) + "</xui>\r\n");
    auto game = start();
    EXPECT_EQ(game->player(), "Ann");

    game->click("selectPlayerBtn");
    // Row 0 asks for a new player, so the players start at row 1. Row 2 is the second player, Bo.
    game->clickRow(2);
    game->click("selectPlayerOkBtn");
    EXPECT_EQ(game->dialog(), "");
    EXPECT_EQ(game->player(), "Bo");
    // The list file is rewritten with Bo as default as soon as he is chosen, before any quit.
    EXPECT_NE(readText(user_ / "players.mse").find(playerLine("Bo", "save1.mse", true)), std::string::npos);

    // Another player: Bo stays current.
    game->click("selectPlayerBtn");
    // The down arrow moves the highlight from Bo to Cy. The deletion then concerns Cy while Bo
    // stays current.
    game->click("listBoxDownArrow");
    game->click("selectPlayerDeleteBtn");
    EXPECT_EQ(game->dialog(), "deleteDlg");
    game->click("deletePlayerYesBtn");
    EXPECT_EQ(game->dialog(), "selectPlayerDlg");
    // Deleting a player removes his save file, his list entry and his high-score rows.
    EXPECT_FALSE(std::filesystem::exists(user_ / "save2.mse"));
    EXPECT_EQ(readText(user_ / "players.mse").find("Cy"), std::string::npos);
    EXPECT_EQ(readText(user_ / "highscore.mse").find("Cy"), std::string::npos);
    EXPECT_EQ(game->player(), "Bo");

    // The current player: nobody is current afterwards.
    game->clickRow(2);
    game->click("selectPlayerDeleteBtn");
    // "No" returns to the list and leaves the save file in place.
    game->click("deletePlayerNoBtn");
    EXPECT_EQ(game->dialog(), "selectPlayerDlg");
    EXPECT_TRUE(std::filesystem::exists(user_ / "save1.mse"));
    game->click("selectPlayerDeleteBtn");
    game->click("deletePlayerYesBtn");
    EXPECT_FALSE(std::filesystem::exists(user_ / "save1.mse"));
    EXPECT_EQ(game->player(), "");
    game->click("selectPlayerCancelBtn");
    EXPECT_EQ(game->dialog(), "");
    EXPECT_EQ(game->quit(), 0) << errors();
    // Ann was neither chosen nor deleted, so her save is still there after the quit.
    EXPECT_TRUE(std::filesystem::exists(user_ / "save0.mse"));
}

TEST_F(MenuDialogsTest, OptionsAskForAPlayerFirstAndAreAppliedAfterARestart)
{
    {
        auto game = start();
        // The minimize button is drawn only in full screen, and the test uses it as the
        // full-screen sign.
        EXPECT_FALSE(game->find("minimize").drawn()) << "a window to begin with";
        game->click("optionsBtn");
        // Options need a player, so with none current the new-player dialog comes first.
        EXPECT_EQ(game->dialog(), "newPlayerDlg");
        game->typeName("Ann");
        EXPECT_EQ(game->dialog(), "mainOptionsDlg") << "the options asked for come once the player is made";

        // The stored music value is later expected within 2 of 40, not exactly 40.
        game->dragKnob("slidermusic", 95, 40);
        game->click("checkboxfullscreen");
        game->click("optionsOkBtn");
        EXPECT_EQ(game->dialog(), "");
        EXPECT_TRUE(game->find("minimize").drawn()) << "full screen at once";

        // Moving a slider and cancelling stores nothing.
        const std::string stored = readText(user_ / "options.mso");
        game->click("optionsBtn");
        EXPECT_EQ(game->dialog(), "mainOptionsDlg");
        game->dragKnob("slidersound", 75, 0);
        game->click("optionsCancelBtn");
        EXPECT_EQ(game->dialog(), "");
        EXPECT_EQ(readText(user_ / "options.mso"), stored);
        EXPECT_EQ(game->quit(), 0) << errors();
    }
    const std::string options = readText(user_ / "options.mso");
    std::smatch music;
    // Captures the music caption's digits so they can be compared with a tolerance.
    ASSERT_TRUE(std::regex_search(options, music, std::regex("id=\"soundmusic\" caption=\"(\\d+)\""))) << options;
    EXPECT_NEAR(std::stoi(music[1]), 40, 2);
    // The volume of 75 comes from the first visit; the cancelled drag did not change it.
    EXPECT_NE(options.find("id=\"soundvolume\" caption=\"75\""), std::string::npos) << options;
    EXPECT_NE(options.find("id=\"fullscreen\" caption=\"true\""), std::string::npos) << options;

    auto again = start();
    EXPECT_TRUE(again->find("minimize").drawn()) << "full screen after the restart";
    EXPECT_EQ(again->player(), "Ann");
    EXPECT_EQ(again->quit(), 0);
}

TEST_F(MenuDialogsTest, TheHighScoreTableShowsTenRowsAtATimeAndScrolls)
{
    std::string rows;
    // Twelve rows, scored 1200 down to 100 in steps of 100: two more than the table shows at once.
    for (int i = 0; i < 12; ++i)
        rows += highScoreLine("Player" + std::to_string(i), 1200 - i * 100);
    write("highscore.mse", std::string(kHead) + rows + "</xui>\r\n");
    auto game = start();
    game->click("viewHighScoresBtn");
    EXPECT_EQ(game->dialog(), "highScoreDlg");
    std::vector<NodeBox> shown = game->nodes(160);
    ASSERT_EQ(shown.size(), 12u);
    EXPECT_TRUE(shown[0].drawn());
    EXPECT_TRUE(shown[9].drawn());
    // Only the first ten rows are drawn.
    EXPECT_FALSE(shown[10].drawn());

    game->click("highScoreArrowDownBtn");
    shown = game->nodes(160);
    EXPECT_FALSE(shown[0].drawn());
    EXPECT_TRUE(shown[10].drawn());
    // One step down puts row 1 at the top of the table.
    EXPECT_EQ(shown[1].y, game->find("highscoretable").y) << "the second row at the top";
    game->click("highScoreArrowUpBtn");
    EXPECT_TRUE(game->nodes(160)[0].drawn());

    game->click("highScoreCloseBtn");
    EXPECT_EQ(game->dialog(), "");
    EXPECT_EQ(game->quit(), 0) << errors();
}

TEST_F(MenuDialogsTest, EveryDialogOfTheMenuOpensAndCloses)
{
    // Bo has finished a case and both endless games, and has been asked about none of it.
    const std::string finished = "isgamerestarted=\"true\" isfirsttimerestartgame=\"true\" "
                                 "isunlimitedsafunlocked=\"true\" isunlimitedbonusunlocked=\"true\" "
                                 "isunlimitedsafrestarted=\"true\" isunlimitedbonusrestarted=\"true\"";
    // Ann is current and Bo is not. Bo holds the finished-case flags.
    write("players.mse", std::string(kHead) + playerLine("Ann", "save0.mse", true) +
                             playerLine("Bo", "save1.mse", false) + "</xui>\r\n");
    write("save0.mse", profileText("Ann", "save0.mse"));
    write("save1.mse", profileText("Bo", "save1.mse", finished));
    auto game = start();

    struct Step {
        const char* button;
        const char* dialog; // shown afterwards
    };
    // The down arrow followed by OK makes Bo current. That is why the restart questions that
    // follow come from his flags; the state line later names him.
    const Step steps[] = {
        {"instructionsBtn1", "mainOverlayDlg1"},
        {"nextInstructionsBtn1", "mainOverlayDlg2"},
        {"nextInstructionsBtn2", "mainOverlayDlg3"},
        {"prevInstructionsBtn3", "mainOverlayDlg2"},
        {"mainOverlayDoneBtn2", ""},
        {"viewHighScoresBtn", "highScoreDlg"},
        {"highScoreCloseBtn", ""},
        {"optionsBtn", "mainOptionsDlg"},
        {"optionsCancelBtn", ""},
        {"selectPlayerBtn", "selectPlayerDlg"},
        {"selectPlayerDeleteBtn", "deleteDlg"},
        {"deletePlayerNoBtn", "selectPlayerDlg"},
        {"listBoxDownArrow", "selectPlayerDlg"},
        {"selectPlayerOkBtn", ""},
        {"adventureBtn", "restartGameDlg"},
        {"restartGameNoBtn", ""},
        {"unlimitedBtn", "restartUnlimitedDlg"},
        {"restartUnlimitedNoBtn", ""},
        {"unlimitedBonusBtn", "restartUnlimitedBonusGameDlg"},
        {"restartBonusGameNoBtn", ""},
        {"unlimitedBtn", "restartUnlimitedDlg"},
        {"restartUnlimitedNoBtn", ""},
        // Yes to the bonus game leaves the menu for its match three.
        {"unlimitedBonusBtn", "restartUnlimitedBonusGameDlg"},
        {"restartBonusGameYesBtn", ""},
    };
    // Each click is checked against the dialog expected after it. The failure message names the
    // button.
    for (const Step& step : steps) {
        game->click(step.button);
        EXPECT_EQ(game->dialog(), step.dialog) << "after " << step.button;
    }
    game->send("wait 3000");
    EXPECT_TRUE(game->state().starts_with("mode=14 screen=18 dialog= paused=0 fading=0 player=Bo"))
        << game->transcript();
    EXPECT_EQ(game->quit(), 0) << errors();
    // Bo's save was written with isfirsttimerestartgame true and holds false after the quit.
    EXPECT_NE(readText(user_ / "save1.mse").find("isfirsttimerestartgame=\"false\""), std::string::npos)
        << "quitting saves the player's game";
}

TEST_F(MenuDialogsTest, AFinishedCaseIsAnnouncedOnArrivalAndAcknowledged)
{
    write("players.mse", std::string(kHead) + playerLine("Ann", "save0.mse", true) + "</xui>\r\n");
    write("save0.mse", profileText("Ann", "save0.mse", "isgamerestarted=\"true\" isfirsttimerestartgame=\"true\""));
    GameSession game(user_, folder_.path() / "err.txt");
    // Polls for up to sixty one-second waits until the announcement appears.
    for (int i = 0; i < 60 && game.dialog() != "firstTimeRestartGameDlg"; ++i)
        game.send("wait 1000");
    ASSERT_EQ(game.dialog(), "firstTimeRestartGameDlg") << game.transcript();
    game.send("wait 1000");
    game.click("firstTimeRestartGameOkBtn");
    EXPECT_EQ(game.dialog(), "");
    game.click("adventureBtn");
    EXPECT_EQ(game.dialog(), "") << "acknowledged: the new case starts without a second question";
    EXPECT_EQ(game.quit(), 0) << errors();
}

TEST_F(MenuDialogsTest, UnreadablePlayerFilesAreKeptAsideAndTheMenuWorksWithout)
{
    // A profile cut off inside its first attribute.
    const std::string garbage = std::string(kHead) + "<vnr:playerprofile username=\"Ann";
    write("players.mse", std::string(kHead) + playerLine("Ann", "save0.mse", true) + "</xui>\r\n");
    write("save0.mse", garbage);
    write("options.mso", "<xui><label id=\"soundmusic\" caption=\"1");
    write("highscore.mse", "\x01\x02 not a document");
    auto game = start();
    // With Ann's only save unreadable, nobody is current.
    EXPECT_EQ(game->player(), "");
    game->click("viewHighScoresBtn");
    // The unreadable high-score file is replaced by a table of eight rows.
    EXPECT_EQ(game->nodes(160).size(), 8u) << "the game's own table instead";
    game->click("highScoreCloseBtn");
    // A new player takes the next free file, not the unreadable one's.
    game->click("selectPlayerBtn");
    // Row 0 asks for a new player. Once the name is typed, the dialog returns to the player list
    // it came from.
    game->clickRow(0);
    game->typeName("Bo");
    EXPECT_EQ(game->dialog(), "selectPlayerDlg");
    game->click("selectPlayerOkBtn");
    EXPECT_EQ(game->player(), "Bo");
    EXPECT_EQ(game->quit(), 0) << errors();
    // Each unreadable file is kept beside its name with ".bad" added, its content unchanged.
    EXPECT_EQ(readText(user_ / "save0.mse.bad"), garbage);
    EXPECT_EQ(readText(user_ / "options.mso.bad"), "<xui><label id=\"soundmusic\" caption=\"1");
    EXPECT_EQ(readText(user_ / "highscore.mse.bad"), "\x01\x02 not a document");
    EXPECT_TRUE(std::filesystem::exists(user_ / "save1.mse"));
    // The error output names the unreadable save.
    EXPECT_NE(errors().find("save0.mse"), std::string::npos) << errors();
}

TEST_F(MenuDialogsTest, QuittingWhileAScreenFadesEndsCleanly)
{
    GameSession game(user_, folder_.path() / "err.txt");
    // Ten seconds in, the state line reports a fade under way. The quit is sent while it runs.
    game.send("wait 10000");
    EXPECT_NE(game.state().find("fading=1"), std::string::npos) << game.transcript();
    EXPECT_EQ(game.quit(), 0) << errors();
}

} // namespace
} // namespace kel
