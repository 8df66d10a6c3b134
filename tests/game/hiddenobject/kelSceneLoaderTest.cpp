// Loading a scene into the game screen: its texts and document, its two nodes standing in for the
// environment's placeholders, and what a broken scene does.
#include "game/hiddenobject/kelSceneLoader.h"

#include "../kelGameDocument.h"
#include "platform/Exception.h"
#include "platform/vfs/gfvfs.h"
#include "xui/game/kelTypeIds.h"
#include "xui/xuiContainer.h"
#include "xui/xuiLabel.h"
#include "xui/xuiNodeSearch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace kel {
namespace {

// The scene's objects and list nodes are swapped into the places of objectsSlot and listSlot, one
// in each container.
constexpr const char* kScreen = R"(
  <container id="room"><vnr:eyespyobjects id="objectsSlot"/></container>
  <container id="hud"><vnr:eyespyplaylist id="listSlot"/></container>)";

// Scene files in a folder that is the current file system.
class kelSceneLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder must exist before it can become the current path.
        std::filesystem::create_directories(folder_);
        previous_ = std::filesystem::current_path();
        // Relative file access now resolves into the test folder until TearDown restores
        // previous_.
        std::filesystem::current_path(folder_);
        vfsMountFolder("scene-test");
        vfsSelect("scene-test");
        // The placeholders come from the screen document by id and must be set before any load.
        loader_.setPlaceholders(screen_.byId("objectsSlot"), screen_.byId("listSlot"));
    }
    void TearDown() override
    {
        // Returns the placeholders to their containers while screen_ is still alive.
        loader_.release();
        // Frees the nodes the release retired, so nothing from this test outlives it.
        releaseRetiredNodes();
        vfsUnmount("scene-test");
        // The old working directory comes back before remove_all, so the folder being deleted is
        // not current.
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }

    // Writes scene_<name>.msl under an xui root that declares the vnr prefix. Unless withTexts is
    // false, it also writes scene_<name>.xml with a section scene_<name> whose title text is "The
    // <name>". For example, "attic" gives "The attic".
    void writeScene(const std::string& name, const std::string& body, bool withTexts = true)
    {
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before any load reads it.
        std::ofstream(folder_ / ("scene_" + name + ".msl")) << "<xui xmlns:vnr=\"urn:quillmoor\">" << body << "</xui>";
        if (withTexts)
            std::ofstream(folder_ / ("scene_" + name + ".xml"))
                << "<strings><section name=\"scene_" << name << "\"><text id=\"title\">The " << name
                << "</text></section></strings>";
    }
    xuiContainer* container(const char* id) const { return xuiContainer::cast(screen_.byId(id)); }

    // The process id keeps test processes running at the same time out of each other's folders.
    std::filesystem::path folder_ = std::filesystem::temp_directory_path() / ("scene-test-" + std::to_string(::getpid()));
    std::filesystem::path previous_;
    test::GameDocument screen_{kScreen};
    // Declared after screen_, so it is destroyed first and never outlives the screen whose nodes
    // it moved.
    kelSceneLoader loader_;
};

TEST_F(kelSceneLoaderTest, TheScenesNodesStandInForThePlaceholdersWithItsTexts)
{
    writeScene("attic", R"(<vnr:eyespyobjects id="objects"><label id="sign" caption="@title"/></vnr:eyespyobjects>
                           <vnr:eyespyplaylist id="list"/>)");
    loader_.load("attic");
    EXPECT_EQ(loader_.sceneName(), "attic");
    ASSERT_NE(loader_.objects(), nullptr);
    EXPECT_EQ(container("room")->childAt(0), loader_.objects());
    EXPECT_EQ(container("hud")->childAt(0), loader_.playList());
    // The placeholder is detached, not deleted, and is still reachable by id for the later checks.
    EXPECT_EQ(screen_.byId("objectsSlot")->parent(), nullptr);
    auto* sign = static_cast<xuiLabel*>(findNodeById(loader_.objects(), "sign"));
    ASSERT_NE(sign, nullptr);
    // "@title" is looked up in the scene_attic section of scene_attic.xml.
    EXPECT_EQ(sign->caption(), "The attic") << "the scene's own texts";

    // The next scene takes the places of the first, and a release gives them back.
    writeScene("cellar", R"(<vnr:eyespyobjects id="objects"/>)");
    // Loading again replaces the attic's nodes without a release in between.
    loader_.load("cellar");
    EXPECT_EQ(container("room")->childAt(0), loader_.objects());
    // The attic's list has gone back out, and cellar has none to put in.
    EXPECT_EQ(container("hud")->childAt(0), screen_.byId("listSlot")) << "a scene without a list leaves the slot";
    loader_.release();
    EXPECT_EQ(container("room")->childAt(0), screen_.byId("objectsSlot"));
    EXPECT_EQ(loader_.objects(), nullptr);
    // The released scene nodes were retired rather than deleted at once, so the count is above
    // zero.
    EXPECT_GT(releaseRetiredNodes(), 0u);
}

TEST_F(kelSceneLoaderTest, ABrokenSceneIsAnErrorNamingItsFileAndLeavesThePlaceholders)
{
    writeScene("notexts", R"(<vnr:eyespyobjects/>)", false);
    writeScene("noobjects", R"(<vnr:eyespyplaylist/>)");
    // The unclosed tag makes the document unreadable.
    writeScene("broken", R"(<vnr:eyespyobjects>)");
    const struct {
        const char* scene;
        const char* message;
        const char* detail;
    } cases[] = {
        {"notexts", "string parser error", "scene_notexts.xml"},
        {"missing", "string parser error", "scene_missing.xml"},
        {"noobjects", "missing or bad scene file scene_noobjects.msl", ""},
        {"broken", "missing or bad scene file scene_broken.msl", ""},
    };
    // Every case runs on the same loader and screen, so each failed load must leave the
    // placeholders in place for the next one.
    for (const auto& c : cases) {
        try {
            loader_.load(c.scene);
            // ADD_FAILURE is non-fatal, so the remaining cases still run.
            ADD_FAILURE() << c.scene << ": no error";
        } catch (const Exception& error) {
            EXPECT_EQ(error.message(), c.message) << c.scene;
            EXPECT_EQ(error.detail(), c.detail) << c.scene;
        }
        EXPECT_EQ(container("room")->childAt(0), screen_.byId("objectsSlot")) << c.scene;
        EXPECT_EQ(loader_.objects(), nullptr) << c.scene;
    }
}

// sceneNameOf accepts only a scene_<name>.msl member. The name keeps any further underscores, as
// in hall_dusk. An empty name, a texts file, a missing prefix or a longer extension all give "".
TEST(kelSceneLoaderNamesTest, AScenesFilesAreNamedFromItsNameAndBack)
{
    EXPECT_EQ(kelSceneLoader::documentName("hall"), "scene_hall.msl");
    EXPECT_EQ(kelSceneLoader::textsName("hall"), "scene_hall.xml");
    EXPECT_EQ(kelSceneLoader::textsSection("hall"), "scene_hall");
    const struct {
        const char* member;
        const char* scene;
    } cases[] = {
        {"scene_hall.msl", "hall"},          {"scene_hall_dusk.msl", "hall_dusk"}, {"scene_.msl", ""},
        {"scene_hall.xml", ""},              {"hall.msl", ""},                     {"scenes/hall.jpg", ""},
        {"objects/scene_hall.msl.png", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kelSceneLoader::sceneNameOf(c.member), c.scene) << c.member;
}

} // namespace
} // namespace kel
