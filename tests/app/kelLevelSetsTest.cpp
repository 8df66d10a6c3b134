// The level sets the application plays: the adventure's missions counted level by level across
// them, the endless search's locations, and the files that cannot be played.
#include "app/kelLevelSets.h"

#include "game/kelLevel.h"
#include "game/kelMissionLevels.h"
#include "platform/Exception.h"
#include "platform/vfs/gfvfs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

namespace kel {
namespace {

// Two missions: three levels, then two.
constexpr const char* kMissions = R"(<xui xmlns:vnr="urn:quillmoor"><vnr:missions mode="seekfind">
  <vnr:mission><vnr:level scenes="a" time="100"/><vnr:level scenes="b"/><vnr:level scenes="c"/></vnr:mission>
  <vnr:mission><vnr:level scenes="d"/><vnr:level scenes="e" time="60"/></vnr:mission>
</vnr:missions></xui>)";

// Each test gets a fresh temp folder as its working directory, mounted and selected as the file
// system the level sets read. The two-mission file is written as levels1.xui, which
// loadMissions(1) reads; loadMissions(n) reads levels<n>.xui.
class kelLevelSetsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(folder_);
        previous_ = std::filesystem::current_path();
        // TearDown undoes these steps in reverse: unmount, restore the previous working directory,
        // then delete the folder.
        std::filesystem::current_path(folder_);
        vfsMountFolder("levels-test");
        vfsSelect("levels-test");
        write("levels1.xui", kMissions);
    }
    void TearDown() override
    {
        vfsUnmount("levels-test");
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }
    // Writes by the folder's full path, so files added during a test are there for the next load.
    void write(const std::string& name, const std::string& text) { std::ofstream(folder_ / name) << text; }

    // Named by process id so that separate runs do not share a folder.
    std::filesystem::path folder_ = std::filesystem::temp_directory_path() / ("levels-test-" + std::to_string(::getpid()));
    std::filesystem::path previous_;
    kelLevelSets sets_;
};

TEST_F(kelLevelSetsTest, LevelsAreCountedAcrossTheMissions)
{
    sets_.loadMissions(1);
    EXPECT_EQ(sets_.missionCount(), 2);
    EXPECT_EQ(sets_.levelCount(), 5);
    // Level numbers run across missions starting at 1: levels 1 to 3 belong to mission 1 and
    // levels 4 and 5 to mission 2. Levels 0 and 6 lie outside, so goToLevel() returns null and
    // missionOf() gives 0.
    const struct {
        int32_t level;
        const char* scene; // null: no such level
        int32_t mission;
        bool startsMission;
    } cases[] = {
        {1, "a", 1, true}, {3, "c", 1, false}, {4, "d", 2, true}, {5, "e", 2, false}, {0, nullptr, 0, false},
        {6, nullptr, 0, false},
    };
    for (const auto& c : cases) {
        kelLevel* level = sets_.goToLevel(c.level);
        EXPECT_EQ(sets_.missionOf(c.level), c.mission) << c.level;
        if (!c.scene) {
            EXPECT_EQ(level, nullptr) << c.level;
            continue;
        }
        ASSERT_NE(level, nullptr) << c.level;
        EXPECT_EQ(level->scenes().front(), c.scene);
        EXPECT_EQ(sets_.currentLevel(), level);
        EXPECT_EQ(sets_.currentLevelNumber(), c.level);
        EXPECT_EQ(sets_.current(), sets_.mission(c.mission)) << "the mission is the level set played";
        EXPECT_EQ(sets_.currentStartsMission(), c.startsMission) << c.level;
    }
    // levelAfterCurrent() crosses into the next mission, so after level 3 comes mission 2's first
    // level. After level 5, the last one, it is null.
    sets_.goToLevel(3);
    ASSERT_NE(sets_.levelAfterCurrent(), nullptr);
    EXPECT_EQ(sets_.levelAfterCurrent()->scenes().front(), "d") << "the next mission's first level";
    sets_.goToLevel(5);
    EXPECT_EQ(sets_.levelAfterCurrent(), nullptr);
    // Only level e of mission 2 carries a time, 60, and the mission's total is 60.
    EXPECT_EQ(sets_.mission(2)->totalTime(), 60);
}

TEST_F(kelLevelSetsTest, TheEndlessSearchPlaysItsLocations)
{
    write("unlimited.xui", R"(<xui xmlns:vnr="urn:quillmoor"><vnr:levels mode="unlimited">
      <vnr:level location="attic" sets="3"/><vnr:level location="cellar"/></vnr:levels></xui>)");
    sets_.loadMissions(1);
    sets_.goToLevel(2);
    // Starting the endless search after level 2 leaves the missions: the level number reads 0 and
    // the current set is the unlimited file's two locations, starting at the first. No level
    // follows in this set.
    sets_.playUnlimited();
    EXPECT_TRUE(sets_.playingUnlimited());
    EXPECT_EQ(sets_.currentLevelNumber(), 0);
    ASSERT_NE(sets_.current(), nullptr);
    EXPECT_EQ(sets_.current()->count(), 2);
    EXPECT_EQ(sets_.currentLevel()->location(), "attic");
    EXPECT_EQ(sets_.levelAfterCurrent(), nullptr);
    // Going to a mission level ends the endless search.
    sets_.goToLevel(4);
    EXPECT_FALSE(sets_.playingUnlimited());
}

TEST_F(kelLevelSetsTest, ASetThatCannotBePlayedIsAnErrorNamingItsFile)
{
    write("levels2.xui", R"(<xui xmlns:vnr="urn:quillmoor"><vnr:missions><vnr:mission/></vnr:missions></xui>)");
    write("unlimited.xui", R"(<xui xmlns:vnr="urn:quillmoor"><vnr:levels mode="unlimited"/></xui>)");
    // Three failures reported in one way: a mission with no level, a file that does not exist, and
    // an unlimited set with no location. Each message ends with the file's name.
    const struct {
        std::function<void()> load;
        const char* file;
    } cases[] = {
        {[&] { sets_.loadMissions(2); }, "levels2.xui"},  // no level
        {[&] { sets_.loadMissions(3); }, "levels3.xui"},  // missing
        {[&] { sets_.loadUnlimited(); }, "unlimited.xui"}, // no location
    };
    for (const auto& c : cases) {
        try {
            c.load();
            // Reached only when loading did not throw.
            ADD_FAILURE() << c.file << ": no error";
        } catch (const Exception& error) {
            EXPECT_EQ(error.message(), std::string("missing or bad level set file ") + c.file);
        }
    }
}

} // namespace
} // namespace kel
