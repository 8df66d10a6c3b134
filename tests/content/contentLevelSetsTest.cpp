// The demo's level sets as the game reads them: both playthroughs have five missions of five
// levels, every level's scene has its files and a button on the map, every puzzle file is in the
// archive with a puzzle the game knows, every kind of puzzle comes at least twice in each
// playthrough, and the endless search's locations are scenes the map can show.
#include "ContentArchive.h"

#include "app/kelLevelSets.h"
#include "app/kelPuzzleFiles.h"
#include "game/hiddenobject/kelSceneLoader.h"
#include "game/kelLevel.h"
#include "game/kelMap.h"
#include "game/kelMissionLevels.h"
#include "game/kelSceneButton.h"
#include "game/kelXMLExtension.h"
#include "platform/sglPath.h"
#include "xui/game/kelTypeIds.h"
#include "xui/xuiDocument.h"
#include "xui/xuiNodeSearch.h"
#include "xui/xuiXMLParser.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace kel {
namespace {

using test::ContentArchive;

constexpr int kMissions = 5;
constexpr int kLevelsPerMission = 5;
constexpr int kPuzzleKindsInTheDemo = 10; // all but the match-three loader, which no level names

class ContentLevelSetsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(archive_.error().empty()) << archive_.error();
        xuiXMLParser parser;
        registerGameExtensions(parser);
        environment_ = parser.loadDocument("envs.mse");
        ASSERT_TRUE(environment_);
        map_ = kelMap::cast(findNode(environment_.get(), KEL_TYPE_MAP));
        ASSERT_NE(map_, nullptr);
    }

    // The faults of one scene name, as the game will look for it.
    std::string sceneFaults(const std::string& scene) const
    {
        std::string faults;
        for (const std::string& file : {kelSceneLoader::documentName(scene), kelSceneLoader::textsName(scene)}) {
            if (!archive_.hasMember(file))
                faults += " no " + file + ";";
        }
        if (!map_->sceneButton(scene))
            faults += " no button on the map;";
        return faults;
    }

    ContentArchive archive_;
    std::unique_ptr<xuiDocument> environment_;
    kelMap* map_ = nullptr;
};

TEST_F(ContentLevelSetsTest, BothPlaythroughsArePlayableLevelByLevel)
{
    for (int32_t set : {1, 2}) {
        kelLevelSets sets;
        ASSERT_NO_THROW(sets.loadMissions(set)) << kelLevelSets::missionsFileName(set);
        EXPECT_EQ(sets.missionCount(), kMissions);
        ASSERT_EQ(sets.levelCount(), kMissions * kLevelsPerMission);
        std::map<int32_t, int> puzzlesByScreen;
        for (int32_t number = 1; number <= sets.levelCount(); ++number) {
            const kelLevel& level = *sets.levelAt(number);
            const std::string where = kelLevelSets::missionsFileName(set) + " level " + std::to_string(number);
            ASSERT_FALSE(level.scenes().empty()) << where;
            for (const std::string& scene : level.scenes())
                EXPECT_EQ(sceneFaults(scene), "") << where << ", scene " << scene;
            EXPECT_TRUE(archive_.hasMember(level.miniGame())) << where << ": " << level.miniGame();
            const int32_t screen = puzzleScreenOf(level.miniGame());
            EXPECT_NE(screen, 0) << where << ": no game plays " << level.miniGame();
            ++puzzlesByScreen[screen];
            EXPECT_GT(level.time(), 180) << where << ": the clock would warn at once";
            EXPECT_EQ(level.totalObjects(), 10 * level.sceneCount()) << where;
            EXPECT_EQ(level.mapBackground(), number) << where;
            EXPECT_NE(findNodeById(map_, "mapbgstart" + std::string(number < 10 ? "0" : "") + std::to_string(number)),
                      nullptr)
                << where;
        }
        EXPECT_EQ(puzzlesByScreen.size(), static_cast<size_t>(kPuzzleKindsInTheDemo));
        for (const auto& [screen, count] : puzzlesByScreen)
            EXPECT_GE(count, 2) << kelLevelSets::missionsFileName(set) << ": the puzzle of screen " << screen;
    }
}

TEST_F(ContentLevelSetsTest, TheEndlessSearchVisitsEveryLocationOnce)
{
    kelLevelSets sets;
    ASSERT_NO_THROW(sets.loadUnlimited());
    std::map<std::string, int> seen;
    for (const kelLevel* location : sets.unlimited()->levels()) {
        EXPECT_EQ(sceneFaults(location->location()), "") << location->location();
        EXPECT_GE(location->sets(), 12) << location->location();
        ++seen[location->location()];
    }
    EXPECT_EQ(seen.size(), 13u);
    for (const auto& [location, times] : seen)
        EXPECT_EQ(times, 1) << location;
}

} // namespace
} // namespace kel
