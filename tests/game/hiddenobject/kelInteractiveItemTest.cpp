// Multi-step items: the pick-up, carrying, a drop on the target or elsewhere, the flight back,
// ordered sets that reveal their second item, the blinking caption, restoring and retiring.
#include "kelSceneTestSupport.h"

#include "../kelTestPointer.h"
#include "game/hiddenobject/kelNodeFlags.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kel {
namespace {

using test::SceneItem;
using test::SceneScreen;

// Eleven plain items, then an ordered task (ladder, then bulb) and an unordered one (saw and axe,
// lying on one spot). The ladder's target is hidden until used; the bulb's is shown and vanishes.
std::vector<SceneItem> taskItems()
{
    // The eleven plain items come first, so the ladder sits at index 11 of the objects list.
    std::vector<SceneItem> items = test::plainItems(11);
    // The axe refers to the ladder, which is a start item and not an end item, so the axe ends up
    // without a target. Saw and axe share the spot 200,300.
    const std::vector<SceneItem> tasks = {
        {"interactivestart", "obj_ladder", 100, 300, "refers=\"end_ladder\""},
        {"interactiveend", "end_ladder", 300, 200, "flags=\"traverse\""},
        {"interactivestart", "obj_bulb", 150, 300, "refers=\"end_bulb\""},
        {"interactiveend", "end_bulb", 400, 200, "onactivedisplayon=\"false\""},
        {"interactivestart", "obj_saw", 200, 300, "refers=\"end_saw\""},
        {"interactivestart", "obj_axe", 200, 300, "refers=\"obj_ladder\""},
        {"interactiveend", "end_saw", 500, 200, ""},
    };
    // Appends the task items after the plain ones, keeping that order.
    items.insert(items.end(), tasks.begin(), tasks.end());
    return items;
}

// Only the first multi-step set is listed at the start: each scene of these tests has one.
const std::string kLampSet = R"(<vnr:interactiveset ismultistep="true" itemnamelist="Fix the lamp,Screw in the bulb"
    objects="obj_ladder,obj_bulb"/>)";
// Without ismultistep the tool set is unordered, and its one caption is repeated for both items.
const std::string kToolSet = R"(<vnr:interactiveset itemnamelist="Tools" objects="obj_saw,obj_axe"/>)";

class kelInteractiveItemTest : public ::testing::Test {
protected:
    // Plays the scene with the lamp set plus eleven plain sets, then resets the score so that
    // later checks count only what each test scores.
    kelInteractiveItemTest() : scene(taskItems(), kLampSet + test::plainSets(11))
    {
        scene.play();
        scene.score.setScore(0);
    }

    kelInteractiveStartItem* start(const std::string& id) const { return scene.byId<kelInteractiveStartItem>(id); }
    kelInteractiveEndItem* end(const std::string& id) const { return scene.byId<kelInteractiveEndItem>(id); }
    // The lamp set is reached through the ladder's owner.
    kelInteractiveSet* lamp() const { return kelInteractiveSet::cast(start("obj_ladder")->owner()); }
    // Picks the item up with a click on its middle.
    void pickUp(const std::string& id)
    {
        const xuiRect& r = start(id)->storedRect();
        // Items are 20 by 20, so ten pixels in from the top-left corner is the middle.
        scene.click(r.x + 10, r.y + 10);
    }
    // Carries the carried item to (x, y) and presses there.
    bool dropAt(int32_t x, int32_t y)
    {
        // Moving first lets the carried item follow the pointer before the press. The press's
        // result is returned; the tests read true as a miss.
        scene.move(x, y);
        return scene.press(x, y);
    }
    void useLadder()
    {
        pickUp("obj_ladder");
        // 310,210 lies inside end_ladder at 300,200.
        dropAt(310, 210);
        // Half a second lets the use finish and the target fade in.
        scene.run(0.5f);
    }

    SceneScreen scene;
};

TEST(kelInteractiveTargetTest, ADropCountsOnARectangleTwiceTheTargetsSizeAroundIt)
{
    test::TestPointer graphics;
    kelInteractiveStartItem item;
    kelInteractiveEndItem target;
    // Target at 100,100, 40 wide and 20 high.
    target.setRect(100, 100, 40, 20, false);
    // Without a target no point counts as a drop on it.
    EXPECT_FALSE(item.isOnTarget(110, 105)) << "no target";
    item.setTarget(&target);
    const struct {
        int32_t x, y;
        bool on;
    } cases[] = {{80, 90, true},  {160, 100, false}, {100, 130, false}, {159, 129, true},
                 {79, 100, false}, {100, 89, false},  {120, 110, true}};
    for (const auto& c : cases)
        EXPECT_EQ(item.isOnTarget(c.x, c.y), c.on) << c.x << "," << c.y;
}

TEST_F(kelInteractiveItemTest, AStartItemKeepsOnlyAnEndItemAsItsTargetAndIsNoPlainItem)
{
    // The ladder's refers names an end item, which becomes its target.
    EXPECT_EQ(start("obj_ladder")->target(), end("end_ladder"));
    EXPECT_EQ(start("obj_axe")->target(), nullptr) << "a start item is no target";
    EXPECT_TRUE(end("end_ladder")->showOnUse());
    // onactivedisplayon="false" turns showOnUse off for the bulb's target.
    EXPECT_FALSE(end("end_bulb")->showOnUse());
    for (const char* id : {"obj_ladder", "end_ladder"}) {
        xuiNode* node = scene.byId(id);
        // Start and end items report neither the plain find type nor the general interactive item
        // type, only the plain image type.
        EXPECT_FALSE(node->isKindOf(KEL_TYPE_EYESPYIMAGE)) << id;
        EXPECT_FALSE(node->isKindOf(KEL_TYPE_INTERACTIVEITEM)) << id;
        EXPECT_TRUE(node->isKindOf(XUI_TYPE_IMAGE)) << id;
    }
    EXPECT_TRUE(scene.byId("obj_ladder")->isKindOf(KEL_TYPE_INTERACTIVESTARTITEM));
    EXPECT_TRUE(scene.byId("end_ladder")->isKindOf(KEL_TYPE_INTERACTIVEENDITEM));
}

TEST_F(kelInteractiveItemTest, APickUpCarriesTheItemAboveTheSceneAndScoresNothing)
{
    test::SoundLog sounds;
    kelInteractiveStartItem* ladder = start("obj_ladder");
    // A press that picks up an item is handed on to the items and is not reported as a miss.
    EXPECT_FALSE(scene.click(110, 310)) << "the press goes on to the items";
    EXPECT_TRUE(ladder->carried());
    EXPECT_TRUE(ladder->taken());
    // Taken but not yet found: the pick-up books no find.
    EXPECT_FALSE(ladder->found());
    // While carried, the item is moved from the objects list to the area, which draws it above the
    // scene.
    EXPECT_EQ(ladder->parent(), scene.area);
    EXPECT_EQ(scene.area->carriedItem(), ladder);
    EXPECT_EQ(scene.score.score(), 0);
    EXPECT_TRUE(scene.area->foundRecords(false).empty());
    EXPECT_EQ(scene.host.count("found obj_ladder"), 0);
    // Only the small success animation plays on a pick-up, not the full one.
    EXPECT_EQ(scene.running(kelEyeSpyArea::ANIMATION_MINI_SUCCESS), 1);
    EXPECT_EQ(scene.running(kelEyeSpyArea::ANIMATION_SUCCESS), 0);
    EXPECT_EQ(sounds.played(), (std::vector<xuiSFX*>{scene.byId<xuiSFX>("pick")}));
    // The set's caption starts blinking.
    EXPECT_EQ(lamp()->fadeState(), kelEyeSpySet::FADE_PULSING);

    // It follows the pointer, its picture centred on it.
    scene.move(500, 450);
    // Pointer at 500,450 less half of the 20 by 20 picture gives 490,440.
    EXPECT_EQ(ladder->storedRect(), (xuiRect{490, 440, 20, 20}));
}

TEST_F(kelInteractiveItemTest, WhileAnItemIsCarriedNoClickIsAMissAndAPressOnItsPlaceKeepsIt)
{
    kelInteractiveStartItem* ladder = start("obj_ladder");
    pickUp("obj_ladder");
    // The ladder's top-left corner, its bottom-right corner at 120,320 and a point between: each
    // lies within its own 20 by 20 place.
    for (const xuiPoint& at : {xuiPoint{100, 300}, xuiPoint{120, 320}, xuiPoint{110, 305}}) {
        EXPECT_FALSE(dropAt(at.x, at.y)) << at.x << "," << at.y;
        EXPECT_TRUE(ladder->carried()) << "inside its own place, both ends included";
    }
    // Pressing on its own place plays no wrong animation and books no find.
    EXPECT_EQ(scene.running(kelEyeSpyArea::ANIMATION_WRONG), 0);
    EXPECT_EQ(scene.host.count("found obj_ladder"), 0);
}

TEST_F(kelInteractiveItemTest, ADropElsewhereFliesTheItemBackToItsPlace)
{
    test::SoundLog sounds;
    kelInteractiveStartItem* ladder = start("obj_ladder");
    // Remembers where the ladder sat among the objects so its return can be checked.
    const int place = scene.objects->indexOfChild(ladder);
    pickUp("obj_ladder");
    sounds.played().clear();
    // A drop away from the target while carrying is not reported as a miss and plays no wrong
    // animation; only the miss sound is heard.
    EXPECT_FALSE(dropAt(700, 500)) << "no miss while carrying";
    EXPECT_EQ(scene.running(kelEyeSpyArea::ANIMATION_WRONG), 0);
    EXPECT_EQ(ladder->useState(), kelInteractiveItem::USE_FLYING_BACK);
    EXPECT_EQ(sounds.played(), (std::vector<xuiSFX*>{scene.byId<xuiSFX>("miss")}));
    // Blinking stops and the caption goes back to full alpha.
    EXPECT_EQ(lamp()->fadeState(), kelEyeSpySet::FADE_STEADY) << "the caption stops blinking";
    EXPECT_FLOAT_EQ(lamp()->alpha(), 1.0f);
    scene.frame();
    // One frame after the drop at 700,500 the item has moved but not yet reached x 100.
    EXPECT_GT(ladder->storedRect().x, 100) << "on its way";
    // 0.3 seconds is enough for the flight to end.
    scene.run(0.3f);
    EXPECT_EQ(ladder->useState(), kelInteractiveItem::USE_IN_PLACE);
    EXPECT_FALSE(ladder->taken());
    EXPECT_EQ(ladder->parent(), scene.objects);
    // Back in its old list position and at its old rectangle.
    EXPECT_EQ(scene.objects->indexOfChild(ladder), place);
    EXPECT_EQ(ladder->storedRect(), (xuiRect{100, 300, 20, 20}));

    // Picked up again, and ten of the items before it leave meanwhile: its old place is past the
    // end of the list, and it comes back last.
    ASSERT_EQ(place, 11);
    pickUp("obj_ladder");
    // Takes ownership of each detached node so that it stays alive until the test ends.
    std::vector<std::unique_ptr<xuiNode>> gone;
    // Ten children leave from the front while the ladder is carried, so the objects list becomes
    // shorter than its remembered index 11.
    for (int i = 0; i < 10; ++i) {
        gone.emplace_back(scene.objects->childAt(0));
        gone.back()->detach();
    }
    dropAt(700, 500);
    scene.run(0.3f);
    EXPECT_EQ(ladder->parent(), scene.objects);
    // A remembered index past the end puts the item back last.
    EXPECT_EQ(scene.objects->indexOfChild(ladder), scene.objects->childCount() - 1);
}

TEST_F(kelInteractiveItemTest, ADropOnTheTargetUsesTheItemAndBooksItAsAFind)
{
    test::SoundLog sounds;
    kelInteractiveStartItem* ladder = start("obj_ladder");
    kelInteractiveEndItem* target = end("end_ladder");
    pickUp("obj_ladder");
    // The row the set occupies, read before the drop, goes into the found record.
    const int32_t row = lamp()->rowIndex();
    sounds.played().clear();
    EXPECT_FALSE(dropAt(310, 210));
    // A drop on the target starts the use; the item counts as found and finished at once.
    EXPECT_EQ(ladder->useState(), kelInteractiveItem::USE_USING);
    EXPECT_TRUE(ladder->found() && ladder->finished());
    EXPECT_TRUE(target->hasFlags(XUI_FLAG_UPDATE | XUI_FLAG_RENDER)) << "the target appears";
    // The target is shown and updated but starts fully transparent.
    EXPECT_FLOAT_EQ(target->alpha(), 0.0f);
    EXPECT_EQ(scene.score.score(), 100);
    EXPECT_EQ(scene.host.count("found obj_ladder"), 1);
    // The record uses the scene name hall with counters 0,0,0 and the set's row.
    EXPECT_EQ(scene.area->foundRecords(false),
              (std::vector<std::string>{"(hall:0,0,0):" + std::to_string(row) + "['obj_ladder']"}));
    EXPECT_EQ(scene.running(kelEyeSpyArea::ANIMATION_SUCCESS), 1);
    // The full success animation and the tick both run, unlike on the pick-up.
    EXPECT_EQ(scene.running(kelEyeSpyArea::ANIMATION_PDA), 1);
    EXPECT_EQ(sounds.played(), (std::vector<xuiSFX*>{scene.byId<xuiSFX>("found")}));
    // The second running animation sits two pixels right of the target's x of 300.
    EXPECT_EQ(scene.area->runningAnimations()[1]->storedRect().x, 300 + 2) << "centred on the target";

    scene.run(0.3f);
    // After 0.3 seconds the item is used and hidden, and the target has faded in fully.
    EXPECT_EQ(ladder->useState(), kelInteractiveItem::USE_USED);
    EXPECT_FALSE(ladder->hasFlags(XUI_FLAG_RENDER));
    EXPECT_FLOAT_EQ(target->alpha(), 1.0f);
    EXPECT_EQ(scene.area->carriedItem(), nullptr);
    // The ordered set moves on to its second caption but keeps blinking, since the bulb is still
    // to do.
    EXPECT_EQ(lamp()->caption(), "Screw in the bulb");
    EXPECT_EQ(lamp()->fadeState(), kelEyeSpySet::FADE_PULSING) << "items of the set are left to do";
}

TEST_F(kelInteractiveItemTest, AnOrderedSetShowsItsSecondItemOnlyOnceTheFirstIsUsed)
{
    kelInteractiveStartItem* bulb = start("obj_bulb");
    // An ordered set's later items are hidden when the rows are laid out.
    EXPECT_FALSE(bulb->hasFlags(XUI_FLAG_RENDER)) << "hidden when the list was laid out";
    // A click on the hidden bulb picks nothing up and is not a miss.
    EXPECT_FALSE(scene.click(160, 310)) << "no find and no miss";
    EXPECT_FALSE(bulb->taken());
    EXPECT_EQ(scene.running(kelEyeSpyArea::ANIMATION_WRONG), 0);
    EXPECT_FALSE(lamp()->isItemFound(0));
    // A negative index reads as found, while an index past the last item reads as not found.
    EXPECT_TRUE(lamp()->isItemFound(-1));
    EXPECT_FALSE(lamp()->isItemFound(2));

    useLadder();
    // Using the ladder makes the bulb visible and updated, so it can be picked up.
    EXPECT_TRUE(bulb->hasFlags(XUI_FLAG_UPDATE | XUI_FLAG_RENDER));
    pickUp("obj_bulb");
    EXPECT_TRUE(bulb->carried());

    // Its target is shown until used, then vanishes at once; the set then leaves the list.
    EXPECT_TRUE(end("end_bulb")->hasFlags(XUI_FLAG_RENDER));
    dropAt(410, 210);
    // A target with showOnUse off is hidden as soon as the drop lands on it.
    EXPECT_FALSE(end("end_bulb")->hasFlags(XUI_FLAG_RENDER));
    // Once everything settles the set is done and has left the play list.
    scene.settle();
    EXPECT_TRUE(lamp()->done());
    EXPECT_FALSE(scene.playList->listed(lamp()));
}

TEST(kelInteractiveToolsTest, OneClickPicksUpOneItemEvenWhereTwoLieOnTopOfEachOther)
{
    SceneScreen scene(taskItems(), kToolSet + test::plainSets(11));
    scene.play();
    // Saw and axe lie on the same spot, and one click picks up only the saw, listed first; the axe
    // stays untaken.
    EXPECT_FALSE(scene.click(210, 310));
    auto* saw = scene.byId<kelInteractiveStartItem>("obj_saw");
    EXPECT_TRUE(saw->carried());
    EXPECT_FALSE(scene.byId<kelInteractiveStartItem>("obj_axe")->taken());
    EXPECT_EQ(scene.area->carriedItem(), saw);
    EXPECT_EQ(scene.running(kelEyeSpyArea::ANIMATION_MINI_SUCCESS), 1);

    // An unordered set keeps its one caption until every item is used.
    kelInteractiveSet* tools = kelInteractiveSet::cast(saw->owner());
    EXPECT_EQ(tools->caption(), "Tools");
    // 510,210 is inside end_saw at 500,200.
    scene.move(510, 210);
    scene.press(510, 210);
    scene.run(0.5f);
    EXPECT_EQ(saw->useState(), kelInteractiveItem::USE_USED);
    EXPECT_EQ(tools->caption(), "Tools");
    // The two captions are the one caption repeated per id, and the set is not done while the axe
    // is unused.
    EXPECT_EQ(tools->captions().size(), 2u);
    EXPECT_FALSE(tools->done());
}

TEST_F(kelInteractiveItemTest, TheCaptionBlinksBetweenFullAndHalfWhileAnItemIsCarried)
{
    pickUp("obj_ladder");
    float lowest = 1.0f;
    float highest = 0.0f;
    std::vector<float> turns;
    // Stops after four turns or a hundred frames, whichever comes first.
    for (int frame = 0; frame < 100 && turns.size() < 4; ++frame) {
        scene.frame();
        lowest = std::min(lowest, lamp()->alpha());
        highest = std::max(highest, lamp()->alpha());
        // A fade time of zero marks a turn, so the alpha recorded there is the end of the last
        // half-swing.
        if (lamp()->fadeElapsed() == 0.0f)
            turns.push_back(lamp()->alpha());
    }
    EXPECT_FLOAT_EQ(lowest, 0.5f);
    EXPECT_FLOAT_EQ(highest, 1.0f);
    // Half a second each way, down first.
    EXPECT_EQ(turns, (std::vector<float>{0.5f, 1.0f, 0.5f, 1.0f}));
    EXPECT_EQ(lamp()->fadeState(), kelEyeSpySet::FADE_PULSING);
}

TEST_F(kelInteractiveItemTest, AHintPointsAtTheOrderedSetsNextItemAndItsTarget)
{
    // Everything but the lamp is found: the hint can only go there.
    for (const kelEyeSpySet* set : scene.playList->rows()) {
        // Restoring every item of the other rows leaves only the lamp set open, and null rows are
        // skipped.
        if (set && set != lamp())
            for (kelEyeSpyImage* item : set->items())
                item->restoreFound();
    }
    // Collects the top-left corner of every running hint animation, less the two-pixel offset they
    // are drawn with, then clears the scene so the next hint starts empty.
    const auto hintsAt = [this]() {
        std::vector<xuiPoint> at;
        for (const kelEyeSpyAnimation* copy : scene.area->runningAnimations())
            at.push_back({copy->storedRect().x - 2, copy->storedRect().y - 2});
        scene.area->clearScene();
        return at;
    };
    EXPECT_TRUE(scene.area->showHint());
    // Before the pick-up the hint marks the ladder at 100,300 and its target at 300,200.
    EXPECT_EQ(hintsAt(), (std::vector<xuiPoint>{{100, 300}, {300, 200}}));
    pickUp("obj_ladder");
    // Clears the pick-up's own animation so that only the hint is collected.
    scene.area->clearScene();
    scene.area->showHint();
    // While the ladder is carried, only its target is marked.
    EXPECT_EQ(hintsAt(), (std::vector<xuiPoint>{{300, 200}})) << "not on the carried item";
    dropAt(310, 210);
    scene.run(0.5f);
    scene.area->showHint();
    // After the ladder's use the hint moves on to the bulb at 150,300 and its target at 400,200.
    EXPECT_EQ(hintsAt(), (std::vector<xuiPoint>{{150, 300}, {400, 200}})) << "the second item next";
}

TEST(kelInteractiveRestoreTest, AUseRememberedFromBeforeIsRestoredWithItsTargetAndTheNextItem)
{
    kelPlayerProfile player;
    // A record of the ladder's earlier use, with counters 0,1,1 and row 3.
    player.picked.scene = {"(hall:0,1,1):3['obj_ladder']"};
    SceneScreen resumed(taskItems(), kLampSet + test::plainSets(11));
    resumed.host.player = &player;
    resumed.play();
    auto* ladder = resumed.byId<kelInteractiveStartItem>("obj_ladder");
    // Restoring puts the ladder straight into its used state: taken, found, finished and hidden.
    EXPECT_EQ(ladder->useState(), kelInteractiveItem::USE_USED);
    EXPECT_TRUE(ladder->taken() && ladder->found() && ladder->finished());
    EXPECT_FALSE(ladder->hasFlags(XUI_FLAG_RENDER));
    EXPECT_TRUE(resumed.byId("end_ladder")->hasFlags(XUI_FLAG_RENDER)) << "its target as the use left it";
    // The restore also makes the ordered set's next item visible, as a live use would.
    EXPECT_TRUE(resumed.byId("obj_bulb")->hasFlags(XUI_FLAG_RENDER)) << "the next item is out";

    // A target that vanishes on use is hidden by the restore.
    auto* bulb = resumed.byId<kelInteractiveStartItem>("obj_bulb");
    // Finishing the bulb directly hides its target at once, since showOnUse is off, and marks the
    // bulb used.
    bulb->setFinished(true);
    EXPECT_FALSE(resumed.byId("end_bulb")->hasFlags(XUI_FLAG_RENDER));
    EXPECT_EQ(bulb->useState(), kelInteractiveItem::USE_USED);
}

TEST(kelInteractiveRestoreTest, ARetiredSetHidesItsItemsAndLeavesItsTargetsAsEveryUseWould)
{
    // The scene is not played; both sets are read and then retired directly.
    SceneScreen scene(taskItems(), kLampSet + kToolSet);
    // Each target starts the other way round from where the retire must leave it.
    setDrawn(scene.byId("end_ladder"), true);
    setDrawn(scene.byId("end_bulb"), false);
    setDrawn(scene.byId("end_saw"), false);
    const struct {
        const char* item;
        const char* firstTarget;
        // Whether the first target should end up shown.
        bool firstShown;
        // For ordered sets the last target, which must end up shown; null for the tool set.
        const char* lastTarget;
    } cases[] = {{"obj_ladder", "end_ladder", false, "end_bulb"}, {"obj_saw", "end_saw", true, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        kelInteractiveSet* set = kelInteractiveSet::cast(scene.item(c.item)->owner());
        // Retiring hides and stops every item of the set.
        set->retire();
        for (const kelEyeSpyImage* item : set->items())
            EXPECT_FALSE(item->hasFlags(XUI_FLAG_UPDATE) || item->hasFlags(XUI_FLAG_RENDER)) << item->id();
        // The lamp's first target ends hidden and the saw's target ends shown, each against its
        // starting state.
        EXPECT_EQ(scene.byId(c.firstTarget)->hasFlags(XUI_FLAG_RENDER), c.firstShown);
        if (c.lastTarget) {
            // The last target of an ordered set is shown, although end_bulb's showOnUse is off.
            EXPECT_TRUE(scene.byId(c.lastTarget)->hasFlags(XUI_FLAG_RENDER)) << "whatever its own setting";
        }
    }
}

TEST(kelInteractiveRestoreTest, AMultiStepSetCompletedOnAnEarlierVisitIsRetiredWithTheScenesOtherOldSets)
{
    kelPlayerProfile player;
    // The player is at level 2, while both records carry the counters 0,1,1.
    player.level = 2;
    // Both lamp items are recorded as found, so the whole ordered set is complete.
    player.picked.scene = {"(hall:0,1,1):0['obj_ladder']", "(hall:0,1,1):1['obj_bulb']"};
    SceneScreen scene(taskItems(), kLampSet + test::plainSets(11));
    scene.host.player = &player;
    scene.play();
    // The retired set can no longer be found by its items, and only the eleven plain sets stay
    // listed.
    EXPECT_EQ(scene.area->findSetByItemId("obj_ladder"), nullptr);
    EXPECT_EQ(scene.playList->setCount(), 11);
    EXPECT_FALSE(scene.byId("obj_ladder")->hasFlags(XUI_FLAG_RENDER));
    // The bulb's target stays shown, as the last use would have left it.
    EXPECT_FALSE(scene.byId("end_ladder")->hasFlags(XUI_FLAG_RENDER)) << "ordered: the first target gave way";
    EXPECT_TRUE(scene.byId("end_bulb")->hasFlags(XUI_FLAG_RENDER));
    // Its items take no clicks any more: a click there is a miss.
    EXPECT_TRUE(scene.click(110, 310));
}

} // namespace
} // namespace kel
