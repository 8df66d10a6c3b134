// The play list: which sets a fresh list shows in which rows, the fill that starts the play,
// completed sets leaving their rows or handing them over, successors, and picked lists.
#include "kelSceneTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace kel {
namespace {

using test::SceneItem;
using test::SceneScreen;

// n multi-step sets of one start item each ("obj_m<k>"), written first, then plain ones.
std::vector<SceneItem> multiStepItems(int n)
{
    // Builds one "interactivestart" item per multi-step set, named obj_m0, obj_m1 and so on, with
    // the third field stepping by 40 so no two items share it; n = 0 gives an empty vector.
    std::vector<SceneItem> items;
    for (int k = 0; k < n; ++k)
        items.push_back({"interactivestart", "obj_m" + std::to_string(k), 40 * k, 400, ""});
    return items;
}

// Makes one interactiveset element per item from multiStepItems, each naming the matching
// obj_m<k>, so set k and item k pair up by index; n = 0 gives an empty string that test::plainSets
// can follow directly.
std::string multiStepSets(int n)
{
    std::string sets;
    for (int k = 0; k < n; ++k)
        sets += "<vnr:interactiveset itemnamelist=\"Task\" objects=\"obj_m" + std::to_string(k) + "\"/>";
    return sets;
}

// Takes the first vector by value and appends to that copy, so the caller's vector is untouched;
// multi-step items must come first to match the order of the sets string.
std::vector<SceneItem> concat(std::vector<SceneItem> a, const std::vector<SceneItem>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Rows are a fixed-size vector whose empty slots hold null, so the listed sets are the non-null
// entries; for example, five sets in ten rows count as 5.
int listedCount(const kelEyeSpyPlaylist& list)
{
    return static_cast<int>(std::count_if(list.rows().begin(), list.rows().end(), [](auto* set) { return set; }));
}

// Null slots are skipped; a second insert of the same pointer reports false and fails the check.
bool eachListedOnce(const kelEyeSpyPlaylist& list)
{
    std::set<const kelEyeSpySet*> seen;
    for (const kelEyeSpySet* set : list.rows()) {
        if (set && !seen.insert(set).second)
            return false;
    }
    return true;
}

// ---- Choosing -------------------------------------------------------------------------------

struct ChoiceCase {
    // One table row: the label, how many multi-step and plain sets the scene has, the mode, and
    // the expected listed count and refill index.
    const char* name;
    int multiStep;
    int plain;
    bool unlimited;
    int listed;          // sets in the rows
    int32_t nextIndex;   // where refills go on
};

TEST(kelEyeSpyPlaylistTest, AFreshListShowsEachSetOnceFromWhereTheListGoesOn)
{
    // The expectations encode the edge cases: five sets fill five rows and refills restart at
    // index 0; three multi-step sets and no plain ones list just one set while refills go on from
    // index 3; no sets leaves all ten rows empty.
    const ChoiceCase cases[] = {
        {"12 plain sets", 0, 12, false, 10, 10},
        {"12 plain sets, unlimited", 0, 12, true, 10, 10},
        {"one multi-step set", 1, 11, false, 10, 10},
        {"five sets", 0, 5, false, 5, 0},
        {"no sets", 0, 0, false, 0, 0},
        {"multi-step sets only", 3, 0, false, 1, 3},
        {"ten multi-step sets", 10, 12, false, 10, 10},
    };
    for (const ChoiceCase& c : cases) {
        // host.now is varied so that any draw depending on it is checked with several values;
        // every case must give the same counts under each one.
        for (uint32_t seed : {1u, 77u, 4242u}) {
            SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(seed));
            SceneScreen scene(concat(multiStepItems(c.multiStep), test::plainItems(c.plain)),
                              multiStepSets(c.multiStep) + test::plainSets(c.plain));
            scene.host.now = seed;
            scene.attach("hall", c.unlimited);
            kelEyeSpyPlaylist& list = *scene.playList;
            list.chooseRows(c.unlimited, true);
            // The rows vector stays ten long even when there are fewer sets, including none.
            ASSERT_EQ(list.rows().size(), 10u);
            EXPECT_EQ(listedCount(list), c.listed);
            EXPECT_TRUE(eachListedOnce(list));
            EXPECT_EQ(list.nextIndex(), c.nextIndex);
            // The unlimited mode reports no multi-step sets, whatever the scene holds.
            EXPECT_EQ(list.interactiveCount(), c.unlimited ? 0 : c.multiStep);
            // Each listed set must agree with its slot, both by its stored row index and by the
            // rectangle stored for that row.
            for (std::size_t row = 0; row < list.rows().size(); ++row) {
                if (const kelEyeSpySet* set = list.rows()[row]) {
                    EXPECT_EQ(set->rowIndex(), static_cast<int32_t>(row));
                    EXPECT_EQ(set->storedRect(), list.rowRect(static_cast<int>(row)));
                }
            }
        }
    }
}

// With only plain sets, row k holds child k, and the next set handed out is child 10, in both
// modes.
TEST(kelEyeSpyPlaylistTest, WithoutMultiStepSetsTheRowsHoldTheFirstTenChildrenAndRefillsGoOnFromTheEleventh)
{
    for (bool unlimited : {false, true}) {
        SceneScreen scene(test::plainItems(12), test::plainSets(12));
        scene.attach("hall", unlimited);
        scene.playList->chooseRows(unlimited, true);
        for (int row = 0; row < 10; ++row)
            EXPECT_EQ(scene.playList->rows()[static_cast<std::size_t>(row)], scene.playList->setAt(row)) << row;
        EXPECT_EQ(scene.playList->nextAvailable(), scene.playList->setAt(10));
    }
}

// The multi-step set stays child 0 but trades places with the child at a drawn row; for example,
// if row 4 is drawn, row 0 holds child 4 and row 4 holds child 0. Swapping them back must leave
// rows 1 to 9 equal to children 1 to 9.
TEST(kelEyeSpyPlaylistTest, AMultiStepSetLandsInARandomRowAndTheOthersHoldTheChildrenAfterIt)
{
    std::set<int> rowsSeen;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SceneScreen scene(concat(multiStepItems(1), test::plainItems(11)), multiStepSets(1) + test::plainSets(11));
        // Multiplying by a prime spreads the 30 seeds over a wider range of host.now values.
        scene.host.now = seed * 7919;
        scene.attach();
        kelEyeSpyPlaylist& list = *scene.playList;
        list.chooseRows(false, true);
        ASSERT_NE(kelInteractiveSet::cast(list.setAt(0)), nullptr) << "multi-step sets stay first";
        std::vector<kelEyeSpySet*> rows = list.rows();
        const auto multiStep = std::find(rows.begin(), rows.end(), list.setAt(0));
        ASSERT_NE(multiStep, rows.end());
        rowsSeen.insert(static_cast<int>(multiStep - rows.begin()));
        std::swap(rows[0], *multiStep);
        for (int k = 1; k < 10; ++k)
            EXPECT_EQ(rows[static_cast<std::size_t>(k)], list.setAt(k)) << "row " << k;
    }
    // Across 30 seeds, the multi-step set must land in at least four different rows.
    EXPECT_GT(rowsSeen.size(), 3u) << "the multi-step set's row is drawn at random";
}

TEST(kelEyeSpyPlaylistTest, TheCluesSetIsListedForTheLevelsOwnSceneAndKeptOutOtherwise)
{
    const struct {
        int plain;
        bool keepClue;
        bool listed;
    } cases[] = {{12, true, true}, {15, false, false}, {11, false, false}, {10, false, true}};
    for (const auto& c : cases) {
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(std::to_string(c.plain) + " sets, keep " + std::to_string(c.keepClue) + ", seed " +
                         std::to_string(seed));
            std::vector<SceneItem> items = test::plainItems(c.plain);
            items[5].extra = "isclue=\"true\"";
            SceneScreen scene(items, test::plainSets(c.plain));
            scene.host.now = seed * 104729;
            scene.attach();
            scene.playList->chooseRows(false, c.keepClue);
            // Ten sets leave nowhere else to go: the clue stays where the shuffle put it, listed.
            EXPECT_EQ(scene.playList->listed(scene.setOf("obj5")), c.listed);
        }
    }
}

// ---- Filling --------------------------------------------------------------------------------

TEST(kelEyeSpyPlaylistTest, TheRowsFadeInOneAfterTheOtherAndThePlayStartsWhenAllHave)
{
    SceneScreen scene(test::plainItems(12), test::plainSets(12));
    test::SoundLog sounds;
    scene.attach();
    // startScene is called only after the area is put in the waiting state; the first frame then
    // moves it to filling and plays the "fill" sound once.
    scene.area->setState(kelEyeSpyArea::STATE_WAITING);
    scene.area->startScene(true, false);
    scene.frame();
    EXPECT_EQ(scene.area->state(), kelEyeSpyArea::STATE_FILLING);
    EXPECT_EQ(sounds.played(), (std::vector<xuiSFX*>{scene.byId<xuiSFX>("fill")}));
    // After half a second, row 0 has fully faded in but row 9 has not, so the scene is still
    // filling.
    scene.run(0.5f);
    EXPECT_EQ(scene.area->state(), kelEyeSpyArea::STATE_FILLING);
    EXPECT_FLOAT_EQ(scene.playList->rows()[0]->alpha(), 1.0f);
    EXPECT_LT(scene.playList->rows()[9]->alpha(), 1.0f) << "the last row starts 1.025 s in";
    // By 1.5 s every row has faded in, play begins, and the host hears "listFilled" exactly once.
    scene.run(1.0f);
    EXPECT_EQ(scene.area->state(), kelEyeSpyArea::STATE_PLAYING);
    EXPECT_EQ(scene.host.count("listFilled"), 1);
    // A further second of play must not report the fill again.
    scene.run(1.0f);
    EXPECT_EQ(scene.host.count("listFilled"), 1);
}

TEST(kelEyeSpyPlaylistTest, WithoutAPdaTheSceneWaitsAndAnEmptyListFillsAtOnce)
{
    SceneScreen waiting(test::plainItems(12), test::plainSets(12));
    // Without a PDA, play() leaves the area waiting and never reports a fill.
    waiting.area->setPda(nullptr);
    waiting.play();
    EXPECT_EQ(waiting.area->state(), kelEyeSpyArea::STATE_WAITING);
    EXPECT_EQ(waiting.host.count("listFilled"), 0);

    // A scene with no items and no sets has nothing to fade, so two frames are enough to reach
    // play with one "listFilled".
    SceneScreen empty({}, "");
    empty.attach();
    empty.area->setState(kelEyeSpyArea::STATE_WAITING);
    empty.area->startScene(true, false);
    empty.frame();
    empty.frame();
    EXPECT_EQ(empty.area->state(), kelEyeSpyArea::STATE_PLAYING);
    EXPECT_EQ(empty.host.count("listFilled"), 1);
}

// ---- Completion -----------------------------------------------------------------------------

TEST(kelEyeSpyPlaylistTest, ACompletedSetLeavesItsRowAndTheRowsBelowMoveUp)
{
    SceneScreen scene(test::plainItems(12), test::plainSets(12));
    scene.play();
    // The rows are captured before the click so the expected layout is the old one with index 2
    // erased, one row shorter.
    const std::vector<kelEyeSpySet*> before = scene.playList->rows();
    scene.clickItem(scene.listedId(2));
    scene.settle();
    std::vector<kelEyeSpySet*> expected = before;
    expected.erase(expected.begin() + 2);
    EXPECT_EQ(scene.playList->rows(), expected);
    // Every set below the removed one has moved up: its row index and stored rectangle now match
    // its new row.
    for (std::size_t row = 0; row < expected.size(); ++row) {
        EXPECT_EQ(expected[row]->rowIndex(), static_cast<int32_t>(row));
        EXPECT_EQ(expected[row]->storedRect(), scene.playList->rowRect(static_cast<int>(row)));
    }
    // The completed set is reported once and is no longer rendered; since other rows remain, no
    // scene progress is pending.
    EXPECT_EQ(scene.host.count("completed " + test::SceneHost::nameOf(before[2])), 1);
    EXPECT_FALSE(before[2]->hasFlags(XUI_FLAG_RENDER));
    EXPECT_FALSE(scene.area->progressPending());
}

TEST(kelEyeSpyPlaylistTest, InTheUnlimitedModeTheSuccessorTakesOverTheRowAndFadesIn)
{
    SceneScreen scene(test::plainItems(12), test::plainSets(12));
    scene.host.unlimited = true;
    scene.play("hall", true);
    // With 12 sets and ten rows, child 10 is the first unlisted set, so it is the expected
    // successor for row 2.
    kelEyeSpySet* done = scene.playList->rows()[2];
    kelEyeSpySet* next = scene.playList->setAt(10);
    scene.clickItem(scene.listedId(2));
    int frames = 0;
    // Frames are stepped until row 2 changes hands, capped at 200 so that a handover that never
    // happens fails the assertion rather than hanging.
    while (scene.playList->rows()[2] == done && frames++ < 200)
        scene.frame();
    ASSERT_EQ(scene.playList->rows()[2], next);
    EXPECT_EQ(done->successor(), next);
    EXPECT_TRUE(next->reservedAsSuccessor());
    EXPECT_EQ(next->fadeState(), kelEyeSpySet::FADE_IN);
    EXPECT_EQ(next->rowIndex(), 2);
    EXPECT_EQ(next->storedRect(), scene.playList->rowRect(2));
    // Right after taking the row, the successor is still fading in; 0.3 s later it is steady at
    // full alpha.
    EXPECT_LT(next->alpha(), 0.5f);
    EXPECT_TRUE(next->itemAt(0)->hasFlags(XUI_FLAG_RENDER));
    scene.run(0.3f);
    EXPECT_EQ(next->fadeState(), kelEyeSpySet::FADE_STEADY);
    EXPECT_FLOAT_EQ(next->alpha(), 1.0f);
    // The unlimited list stays at ten sets, and the completed set is hidden.
    EXPECT_EQ(listedCount(*scene.playList), 10);
    EXPECT_FALSE(done->hasFlags(XUI_FLAG_RENDER));
}

TEST(kelEyeSpyPlaylistTest, TheLastSetLeavingOrNoObjectsLeftRaisesTheScenesProgress)
{
    // Two sets only: each leaves its row; the second leaves none behind.
    SceneScreen two(test::plainItems(2), test::plainSets(2));
    // With two sets, the first completion leaves one row behind and raises no progress; the second
    // empties the list and raises progress once.
    two.play();
    two.clickItem("obj0");
    two.settle();
    EXPECT_EQ(two.host.count("progress"), 0);
    two.clickItem("obj1");
    two.settle();
    EXPECT_EQ(two.host.count("progress"), 1);

    // Objects left at 0 in the profile: the first completed set ends the search.
    SceneScreen counted(test::plainItems(12), test::plainSets(12));
    // The profile's object count is set to 0, so the first completed set must raise progress
    // although other rows are still listed.
    kelPlayerProfile player;
    player.objects = 0;
    counted.host.player = &player;
    counted.play();
    counted.clickItem(counted.listedId(0));
    counted.settle();
    EXPECT_EQ(counted.host.count("progress"), 1);
}

TEST(kelEyeSpyPlaylistTest, TheNextAvailableSetGoesRoundOnceAndSkipsReservedListedAndFoundSets)
{
    SceneScreen scene(test::plainItems(12), test::plainSets(12));
    scene.play("hall", true);
    kelEyeSpyPlaylist& list = *scene.playList;
    // Children 10 and 11 are the only unlisted sets; reserving child 10 as a successor drops the
    // count to 1.
    EXPECT_EQ(list.countAvailable(), 2);
    list.setAt(10)->setReservedAsSuccessor(true);
    EXPECT_EQ(list.countAvailable(), 1);
    EXPECT_EQ(list.nextAvailable(), list.setAt(11));
    // Asking twice gives child 11 both times: the search wraps past the listed sets back to the
    // same free one.
    EXPECT_EQ(list.nextAvailable(), list.setAt(11)) << "round to the start, past the listed sets";

    // The last free set is all found but its item still flies: available by the count, never
    // handed out, and the round ends.
    list.setAt(11)->itemAt(0)->onFound(*scene.area);
    EXPECT_EQ(list.countAvailable(), 1);
    EXPECT_EQ(list.nextAvailable(), nullptr);
    list.assignSuccessor(list.rows()[0]);
    EXPECT_EQ(list.rows()[0]->successor(), nullptr);
}

// ---- Picked lists ---------------------------------------------------------------------------

TEST(kelEyeSpyPlaylistTest, APickedListNamesEachOpenRowByAnItemAndItsRowAndRestoresTheSameRows)
{
    // Each mode plays a scene, then a second scene shares the same profile to check what is
    // restored.
    for (bool unlimited : {false, true}) {
        SCOPED_TRACE(unlimited ? "unlimited" : "standard");
        kelPlayerProfile player;
        std::vector<std::string> after;
        std::string completed;
        {
            SceneScreen scene(test::plainItems(12), test::plainSets(12));
            scene.host.player = &player;
            scene.host.unlimited = unlimited;
            scene.play("hall", unlimited);
            const std::vector<std::string> picked = scene.playList->buildPickedList();
            ASSERT_EQ(picked.size(), 10u);
            for (int row = 0; row < 10; ++row)
                EXPECT_EQ(picked[static_cast<std::size_t>(row)], scene.listedId(row) + ":" + std::to_string(row));
            const std::string name = unlimited ? "unlimited_hall" : "hall";
            // The profile stores the list under the scene name, prefixed with "unlimited_" in that
            // mode.
            EXPECT_EQ((unlimited ? player.unlimitedPicked : player.picked).locations[name], picked);

            // A set all found is no open row, and the profile's list follows at once.
            completed = scene.listedId(4);
            scene.clickItem(completed);
            // The found set is dropped from the picked list and from the profile at once, before
            // the completion settles.
            EXPECT_EQ(scene.playList->buildPickedList().size(), 9u);
            EXPECT_EQ((unlimited ? player.unlimitedPicked : player.picked).locations[name].size(), 9u);
            scene.settle();
            // Standard: the rows below moved up. Unlimited: a successor took the row.
            for (std::size_t row = 0; row < scene.playList->rows().size(); ++row)
                after.push_back(scene.listedId(static_cast<int>(row)));
            // After settling, the standard mode has nine rows and the unlimited mode keeps ten.
            EXPECT_EQ(after.size(), unlimited ? 10u : 9u);
        }
        // The inner block destroys the first scene, so the resumed scene can rely only on the
        // profile.
        SceneScreen resumed(test::plainItems(12), test::plainSets(12));
        resumed.host.player = &player;
        resumed.host.unlimited = unlimited;
        resumed.play("hall", unlimited);
        std::vector<std::string> restored;
        for (std::size_t row = 0; row < resumed.playList->rows().size(); ++row)
            restored.push_back(resumed.listedId(static_cast<int>(row)));
        // The resumed scene must list the same items in the same rows, and the completed item must
        // come back found, hidden and unlisted.
        EXPECT_EQ(restored, after);
        EXPECT_TRUE(resumed.item(completed)->found()) << "restored from its record";
        EXPECT_FALSE(resumed.item(completed)->hasFlags(XUI_FLAG_RENDER));
        EXPECT_FALSE(resumed.playList->listed(resumed.setOf(completed)));
    }
}

TEST(kelEyeSpyPlaylistTest, APickedListWithUnknownItemsOrRowsOutOfRangeLeavesThoseRowsEmpty)
{
    SceneScreen scene(test::plainItems(12), test::plainSets(12));
    scene.attach("hall", true);
    kelEyeSpyPlaylist& list = *scene.playList;
    list.resetRows();
    // Only obj3 at row 0 and obj7 at row 9 are placed. Rows 12 and -1 fall outside 0 to 9,
    // "nothing" names no item, and "obj6" has no row, so each of those entries is dropped.
    list.restoreRows({"obj3:0", "obj4:12", "obj5:-1", "nothing:2", "obj6", "obj7:9"}, true);
    EXPECT_EQ(list.rows()[0], scene.setOf("obj3"));
    EXPECT_EQ(list.rows()[9], scene.setOf("obj7"));
    EXPECT_EQ(list.rows()[2], nullptr);
    EXPECT_FALSE(list.listed(scene.setOf("obj4")));
    EXPECT_FALSE(list.listed(scene.setOf("obj5")));
    EXPECT_EQ(listedCount(list), 2);

    // Without a reset and with false, the rows come out four long, as given. The unknown "ghost"
    // and the repeated obj1 at row 2 leave their rows empty, so each set is listed once.
    list.restoreRows({"obj1:0", "ghost:1", "obj1:2", "obj2:3"}, false);
    EXPECT_EQ(list.rows(), (std::vector<kelEyeSpySet*>{scene.setOf("obj1"), nullptr, nullptr, scene.setOf("obj2")}));
}

} // namespace
} // namespace kel
