/*
 * Builds a temporary data folder holding an environment document, a strings table and a scoring
 * file, mounts it in the virtual file system and loads it into kelVantor. It checks which nodes
 * the application and the game take from the document, where dialog panels are placed, and the
 * errors raised when files are missing or broken. SetUp changes the current directory to the
 * folder before mounting and sets the user folder after openDisplay. TearDown shuts the game down,
 * unmounts, restores the directory and then deletes the folder.
 */
#include "support/InProcessGraphics.h"

#include "app/kelPlayers.h"
#include "app/kelVantor.h"
#include "platform/Exception.h"
#include "platform/vfs/gfvfs.h"
#include "xui/xuiContainer.h"
#include "xui/xuiCursor.h"
#include "xui/xuiLabel.h"
#include "xui/xuiNodeSearch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace kel {
namespace {

// strangerDlg uses the same leavedialog tag as the game's dialogs but is not kept, so dialogs are
// chosen by id, not by tag. @title is a key into the strings table.
constexpr const char* kEnvironment = R"xml(<xui xmlns:vnr="urn:quillmoor">
  <image id="minimize" x="1000" y="0" w="24" h="24"/>
  <cursor/>
  <musicplayer/>
  <musictrack name="mainmenu"/>
  <container id="missionsummary" x="0" y="0" w="10" h="10"/>
  <label id="heading" caption="@title"/>
  <container id="panel" x="0" y="0" w="400" h="300"/>
  <container id="fixedpanel" x="10" y="20" w="400" h="300"/>
  <container id="strangerpanel" x="30" y="40" w="400" h="300"/>
  <vnr:leavedialog id="newPlayerDlg" overlay="panel"/>
  <vnr:leavedialog id="deleteDlg" overlay="fixedpanel" centered="false"/>
  <vnr:leavedialog id="strangerDlg" overlay="strangerpanel"/>
  <vnr:hscoretable id="table" x="0" y="0" w="600" h="300"/>
  <vnr:listbox id="players" x="0" y="0" w="300" h="200"/>
  <vnr:editbox id="name" x="0" y="0" w="300" h="30"/>
</xui>
)xml";

// The game's environment read from a folder of its own, with the per-user files beside it.
class kelEnvironmentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(folder_ / "user");
        std::ofstream(folder_ / "envs.mse") << kEnvironment;
        std::ofstream(folder_ / "strings.xml")
            << R"(<strings><section name="main"><text id="title">Quillmoor</text></section></strings>)";
        std::ofstream(folder_ / "scoring.xml") << "<xui><kLevelTimeBonus>12</kLevelTimeBonus></xui>";
        previousFolder_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_);
        vfsMountFolder("environment-test");
        vfsSelect("environment-test");
        game_.openDisplay();
        game_.options.setUserFolder((folder_ / "user").string() + "/");
    }
    void TearDown() override
    {
        game_.shutdown();
        vfsUnmount("environment-test");
        std::filesystem::current_path(previousFolder_);
        std::filesystem::remove_all(folder_);
    }

    test::InProcessGraphics graphics_;
    kelVantor game_;
    // The folder name includes the process id, so concurrent test processes do not share it.
    std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("environment-test-" + std::to_string(::getpid()));
    std::filesystem::path previousFolder_;
};

TEST_F(kelEnvironmentTest, TheApplicationTakesItsNodesOnceAndTheGameItsDialogs)
{
    game_.ensureEnvironmentLoaded();
    const kelEnvironment& environment = game_.environment;
    ASSERT_NE(environment.document, nullptr);
    // The loaded document is attached under the root document.
    EXPECT_EQ(environment.document->parent(), &game_.rootDocument);
    ASSERT_NE(environment.cursor, nullptr);
    EXPECT_EQ(environment.cursor->parent(), nullptr) << "the cursor is kept out of the tree";
    ASSERT_NE(environment.minimizeImage, nullptr);
    // The minimize picture does not render outside full screen.
    EXPECT_FALSE(environment.minimizeImage->hasFlags(XUI_FLAG_RENDER)) << "shown only in full screen";
    EXPECT_NE(environment.musicPlayer, nullptr);
    EXPECT_NE(environment.highScoreTable, nullptr);
    EXPECT_NE(environment.playerList, nullptr);
    EXPECT_NE(environment.nameBox, nullptr);
    EXPECT_EQ(environment.mainMenu, nullptr);
    EXPECT_EQ(environment.quitButton, nullptr);
    ASSERT_NE(environment.missionSummary, nullptr);
    EXPECT_EQ(game_.screenContainer(kScreenMissionSummary), environment.missionSummary);
    EXPECT_FALSE(environment.missionSummary->hasFlags(XUI_FLAG_RENDER)) << "no mode shows it yet";
    EXPECT_NE(game_.players, nullptr);

    auto* heading = static_cast<xuiLabel*>(findNodeById(environment.document, "heading"));
    // "@title" is resolved through the strings file's main section to "Quillmoor".
    EXPECT_EQ(heading->caption(), "Quillmoor") << "the string table is attached to the load";
    int32_t bonus = 0;
    EXPECT_TRUE(game_.scoring.getInt("kLevelTimeBonus", bonus));
    EXPECT_EQ(bonus, 12);

    ASSERT_NE(game_.dialog("newPlayerDlg"), nullptr);
    EXPECT_EQ(xuiControl::cast(game_.dialog("newPlayerDlg")->getOverlay())->getRect(false),
              (xuiRect{384, 234, 400, 300}));
    ASSERT_NE(game_.dialog("deleteDlg"), nullptr);
    // deleteDlg has centered="false", so its panel keeps its own position (10, 20).
    EXPECT_EQ(xuiControl::cast(game_.dialog("deleteDlg")->getOverlay())->getRect(false), (xuiRect{10, 20, 400, 300}));
    EXPECT_EQ(game_.dialog("strangerDlg"), nullptr) << "only the game's own dialogs are kept";
    EXPECT_EQ(game_.dialog("firstTimeRestartGameDlg"), nullptr);

    const int children = game_.rootDocument.childCount();
    // A second call adds no children to the root document.
    game_.ensureEnvironmentLoaded();
    EXPECT_EQ(game_.rootDocument.childCount(), children);
}

TEST_F(kelEnvironmentTest, AMissingEnvironmentIsAnErrorNamingTheFile)
{
    try {
        // A missing environment file raises ArgumentNullException whose message contains the file
        // name, and nothing counts as loaded.
        game_.loadEnvironment("nosuch.mse");
        FAIL() << "no error";
    } catch (const ArgumentNullException& error) {
        EXPECT_NE(error.message().find("nosuch.mse"), std::string::npos) << error.message();
    }
    EXPECT_FALSE(game_.environmentLoaded());
}

// Without its texts every screen would show keys: a missing or broken strings file stops the
// game with a message naming it.
TEST_F(kelEnvironmentTest, AMissingOrBrokenStringsFileIsAnErrorNamingIt)
{
    // The empty entry means the strings file is removed. The other is an unclosed section. Both
    // must give "string parser error" with the file name as detail.
    for (const char* strings : {"", "<strings><section name=\"main\">"}) {
        std::filesystem::remove(folder_ / "strings.xml");
        if (*strings)
            std::ofstream(folder_ / "strings.xml") << strings;
        try {
            game_.loadEnvironment();
            FAIL() << "no error";
        } catch (const Exception& error) {
            EXPECT_EQ(error.message(), "string parser error");
            EXPECT_EQ(error.detail(), "strings.xml");
        }
        EXPECT_FALSE(game_.environmentLoaded());
    }
}

// x = (1024 − width) + (width − panel.w) / 2 and y = (height − panel.h) / 2, and the panel's own
// position is ignored. For example, 200 × 100 in 500 × 400 gives x = 524 + 150 = 674 and y = 150.
TEST(kelVantorTest, ACentredPanelStandsInTheMiddleOfTheRightmostWidthAndTheTopHeight)
{
    struct Case {
        xuiRect panel;
        int32_t width, height;
        xuiPoint expected;
    };
    const Case cases[] = {
        {{0, 0, 400, 300}, 880, 768, {384, 234}},
        {{50, 60, 1024, 768}, 1024, 768, {0, 0}},
        {{0, 0, 401, 301}, 881, 767, {383, 233}},
        {{0, 0, 200, 100}, 500, 400, {674, 150}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kelVantor::centredPanelPosition(c.panel, c.width, c.height), c.expected) << c.width;
}

} // namespace
} // namespace kel
