// The puzzle games' level documents: a level's content takes its game's placeholder's place and
// gives it back, again and again, and a level file that cannot be played is named in the error.
#include "app/kelPuzzleLevels.h"

#include "app/kelScreenTable.h"
#include "game/kelXMLExtension.h"
#include "game/minigames/kelPuzzleGame.h"
#include "platform/Exception.h"
#include "platform/vfs/gfvfs.h"
#include "xui/game/kelTypeIds.h"
#include "xui/xuiDocument.h"
#include "xui/xuiNodeSearch.h"
#include "xui/xuiXMLParser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace kel {
namespace {

// Two puzzle screens, each with a placeholder between two pictures.
constexpr const char* kScreens = R"(<xui xmlns:vnr="urn:quillmoor">
  <vnr:tilegame id="tiles"><image id="below"/><vnr:tilegameobjects id="tilesplaceholder"/><image id="above"/></vnr:tilegame>
  <vnr:jswgame id="jigsaw"><vnr:jswgamepuzzle id="jswgamepuzzle"/></vnr:jswgame>
</xui>)";

class kelPuzzleLevelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder is created before it becomes the current directory, and the old directory is
        // saved so that TearDown can go back to it.
        std::filesystem::create_directories(folder_);
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_);
        // The folder is mounted and selected, so documents named without a path, like
        // "screens.xui", are read from it.
        vfsMountFolder("puzzles-test");
        vfsSelect("puzzles-test");
        write("screens.xui", kScreens);
        write("tiles.tgl", R"(<xui xmlns:vnr="urn:quillmoor"><vnr:tilegameobjects id="level"><image id="tile1"/></vnr:tilegameobjects></xui>)");
        write("jig.jsw", R"(<xui xmlns:vnr="urn:quillmoor"><container><vnr:jswgamepuzzle id="other"/><vnr:jswgamepuzzle id="jswgamepuzzle"/></container></xui>)");
        xuiXMLParser parser;
        // The game's extensions are registered before the screens document is read, since its vnr
        // elements are among them.
        registerGameExtensions(parser);
        screens_ = parser.loadDocument("screens.xui");
        ASSERT_TRUE(screens_);
        // The level documents take the two game screens from this document; games are then found
        // by mode.
        levels_.take(screens_.get(), nullptr, nullptr);
    }
    void TearDown() override
    {
        // Levels are released before the retired nodes are deleted, so their content is deleted
        // too. The folder is unmounted before it is removed.
        levels_.releaseAll();
        releaseRetiredNodes();
        vfsUnmount("puzzles-test");
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }
    // The temporary stream is flushed and closed at the end of the statement, so the file is
    // complete before it is read.
    void write(const std::string& name, const std::string& text) { std::ofstream(folder_ / name) << text; }
    // The ids of the tile game's children, in order.
    std::string tileScreen() const
    {
        // Assumes the tile game exists; the first test checks that it does.
        const kelPuzzleGame* game = levels_.game(kModeTileSwap);
        std::string ids;
        for (int i = 0; i < game->childCount(); ++i)
            ids += game->childAt(i)->id() + " ";
        return ids;
    }

    // The process id in the folder name keeps test runs that share the temporary folder apart.
    std::filesystem::path folder_ = std::filesystem::temp_directory_path() / ("puzzles-test-" + std::to_string(::getpid()));
    std::filesystem::path previous_;
    std::unique_ptr<xuiDocument> screens_;
    kelPuzzleLevels levels_;
};

TEST_F(kelPuzzleLevelsTest, TheGamesAreFoundByTheirModes)
{
    ASSERT_NE(levels_.game(kModeTileSwap), nullptr);
    EXPECT_EQ(levels_.game(kModeTileSwap)->id(), "tiles");
    ASSERT_NE(levels_.game(kModeJigsaw), nullptr);
    // The screens document holds no spot-the-difference or map game, so both modes find nothing.
    EXPECT_EQ(levels_.game(kModeSpotDifference), nullptr) << "no such screen";
    EXPECT_EQ(levels_.game(kModeMap), nullptr);
}

TEST_F(kelPuzzleLevelsTest, ALevelStandsInForThePlaceholderUntilReleasedAndAgain)
{
    // Three rounds show that a level can take the placeholder's place and give it back again and
    // again. The retired level is deleted at the end of each round.
    for (int round = 0; round < 3; ++round) {
        levels_.load(kModeTileSwap, "tiles.tgl", nullptr);
        EXPECT_EQ(tileScreen(), "below level above ") << "round " << round;
        // The content is the root tilegameobjects element of tiles.tgl, with the id "level".
        EXPECT_EQ(levels_.game(kModeTileSwap)->content()->id(), "level");
        EXPECT_EQ(levels_.levelFile(kModeTileSwap), "tiles.tgl");
        levels_.release(kModeTileSwap);
        EXPECT_EQ(tileScreen(), "below tilesplaceholder above ") << "round " << round;
        EXPECT_EQ(levels_.game(kModeTileSwap)->content(), nullptr);
        releaseRetiredNodes();
    }
}

TEST_F(kelPuzzleLevelsTest, TheJigsawsContentIsKnownByItsId)
{
    levels_.load(kModeJigsaw, "jig.jsw", nullptr);
    ASSERT_NE(levels_.game(kModeJigsaw)->content(), nullptr);
    // jig.jsw holds two jigsaw puzzle nodes, and the content is the one with the id
    // "jswgamepuzzle", not the first one met.
    EXPECT_EQ(levels_.game(kModeJigsaw)->content()->id(), "jswgamepuzzle");
    // Loading another level lets the first go first.
    levels_.load(kModeJigsaw, "jig.jsw", nullptr);
    // After the second load only one jigsaw puzzle node is under the game: the first level's
    // content has gone and "other" was never placed.
    EXPECT_EQ(findAllNodes(levels_.game(kModeJigsaw), KEL_TYPE_JIGSAWGAMEPUZZLE).size(), 1u);
}

TEST_F(kelPuzzleLevelsTest, ALevelThatCannotBePlayedIsNamedAndLeavesThePlaceholder)
{
    // broken.tgl is cut off in the middle of an element. empty.tgl is well-formed but has no
    // tilegameobjects.
    write("broken.tgl", "<xui><vnr:tilegameobjects");
    write("empty.tgl", R"(<xui xmlns:vnr="urn:quillmoor"><image id="nothing"/></xui>)");
    for (const char* file : {"missing.tgl", "broken.tgl", "empty.tgl"}) {
        try {
            levels_.load(kModeTileSwap, file, nullptr);
            ADD_FAILURE() << file << " was taken";
        } catch (const Exception& error) {
            // Whatever fails, the error text must name the level file.
            EXPECT_NE(error.text().find(file), std::string::npos) << error.text();
        }
        // After each failed load the placeholder is still in its place between the two pictures.
        EXPECT_EQ(tileScreen(), "below tilesplaceholder above ") << file;
    }
}

TEST_F(kelPuzzleLevelsTest, AModeWithoutAGameLoadsNothing)
{
    // A mode without a game neither loads nor releases, and does not throw even for a file that
    // does not exist.
    EXPECT_NO_THROW(levels_.load(kModeSpotDifference, "missing.std", nullptr));
    EXPECT_NO_THROW(levels_.release(kModeMap));
}

} // namespace
} // namespace kel
