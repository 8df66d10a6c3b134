// The eye-spy area: its attributes, attaching a scene, the click rule, the hint, the idle tip,
// found records and what a scene visited again keeps, and the application's operations (clear,
// pause, reset, the queries, the progress report).
#include "kelSceneTestSupport.h"

#include "game/kelClock.h"
#include "game/kelHint.h"
#include "platform/Exception.h"
#include "xui/xuiSFX.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

#include <gtest/gtest.h>

#include <functional>

namespace kel {
namespace {

using test::SceneItem;
using test::SceneScreen;

// Twelve plain items plus one collectible, gem, at (400, 300); the click cases hit it at (410,
// 310) and land on a transparent pixel at (401, 301).
std::vector<SceneItem> withCollectibles()
{
    std::vector<SceneItem> items = test::plainItems(12);
    items.push_back({"specialitem1", "gem", 400, 300, ""});
    return items;
}

// ---- Reading and attaching ------------------------------------------------------------------

TEST(kelEyeSpyAreaTest, ReadsItsSoundsFontsScoreKeeperClockAndPlayRectangleByKind)
{
    // Each reference is checked by the kind of node it names: itemfillsfx names an image and font2
    // names a sound, so both read back as null.
    const test::GameDocument doc(R"(<sfx id="s1"/><sfx id="s2"/><sfx id="s3"/><sfx id="s4"/><sfx id="s5"/>
      <font id="f1"/><vnr:clock id="clock"/><vnr:score id="score"/><image id="picture"/>
      <vnr:eyespyarea id="area" foundsfx="s1" notfoundsfx="s2" interactivepickupsfx="s3" cluerevealsfx="s4"
          itemfillsfx="picture" clockeyespy="clock" scorekeeper="score" font1="f1" font2="s1"
          px="10" py="20" pw="300" ph="400"/>
      <vnr:eyespyarea id="bare"/>)");
    const auto* area = kelEyeSpyArea::cast(doc.byId("area"));
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->sound(kelEyeSpyArea::SOUND_FOUND), doc.byId("s1"));
    EXPECT_EQ(area->sound(kelEyeSpyArea::SOUND_NOT_FOUND), doc.byId("s2"));
    EXPECT_EQ(area->sound(kelEyeSpyArea::SOUND_PICKUP), doc.byId("s3"));
    EXPECT_EQ(area->sound(kelEyeSpyArea::SOUND_CLUE_REVEAL), doc.byId("s4"));
    EXPECT_EQ(area->sound(kelEyeSpyArea::SOUND_ITEM_FILL), nullptr) << "a picture is no sound";
    EXPECT_EQ(static_cast<xuiNode*>(area->clock()), doc.byId("clock"));
    EXPECT_EQ(static_cast<xuiNode*>(area->scoreKeeper()), doc.byId("score"));
    EXPECT_EQ(area->font1(), doc.byId("f1"));
    EXPECT_EQ(area->font2(), nullptr);
    // px, py, pw and ph give the play rectangle; an area without them gets an all-zero rectangle.
    EXPECT_EQ(area->playRect(), (xuiRect{10, 20, 300, 400}));
    EXPECT_TRUE(area->isKindOf(XUI_TYPE_CONTAINER));
    EXPECT_EQ(area->state(), kelEyeSpyArea::STATE_WAITING);

    const auto* bare = kelEyeSpyArea::cast(doc.byId("bare"));
    EXPECT_EQ(bare->scoreKeeper(), nullptr);
    EXPECT_EQ(bare->playRect(), (xuiRect{0, 0, 0, 0}));
}

TEST(kelEyeSpyAreaTest, AttachingLinksTheListMapsTheItemsNamesTheSceneAndDropsSetsWithoutItems)
{
    // Three plain sets, plus one whose objects id matches no item and so can never be completed.
    SceneScreen scene(test::plainItems(3), test::plainSets(3) + R"(<vnr:eyespyset itemnamelist="Ghost" objects="none"/>)");
    EXPECT_EQ(scene.playList->setCount(), 4);
    scene.attach("hall", true);
    EXPECT_EQ(scene.area->playList(), scene.playList);
    EXPECT_EQ(scene.playList->area(), scene.area);
    // Attaching as unlimited puts unlimited_ in front of the scene name; attaching again as not
    // unlimited gives the plain name.
    EXPECT_EQ(scene.area->sceneName(), "unlimited_hall");
    EXPECT_EQ(scene.playList->setCount(), 3) << "a set that could never be completed";
    for (const char* id : {"obj0", "obj1", "obj2"})
        EXPECT_EQ(scene.area->findSetByItemId(id), scene.setOf(id)) << id;
    EXPECT_EQ(scene.area->findSetByItemId("none"), nullptr);
    // Each animation kind takes its template from the node whose id is at the same index in
    // kTemplateIds.
    for (int i = 0; i < kelEyeSpyArea::kAnimationCount; ++i)
        EXPECT_EQ(scene.area->animationTemplate(static_cast<kelEyeSpyArea::Animation>(i)),
                  scene.byId(kelEyeSpyArea::kTemplateIds[static_cast<std::size_t>(i)]));
    scene.attach("hall", false);
    EXPECT_EQ(scene.area->sceneName(), "hall");
}

TEST(kelEyeSpyAreaTest, TwoSetsListingOneItemAreAnErrorNamingTheItem)
{
    // The extra set lists obj1, which a plain set already lists; the error carries a fixed message
    // and the item id as detail.
    SceneScreen scene(test::plainItems(3), test::plainSets(3) + R"(<vnr:eyespyset itemnamelist="Again" objects="obj1"/>)");
    try {
        scene.attach();
        ADD_FAILURE() << "no error";
    } catch (const ArgumentException& error) {
        EXPECT_EQ(error.message(), "non unique object id found");
        EXPECT_EQ(error.detail(), "obj1");
    }
}

// ---- The click rule -------------------------------------------------------------------------

enum class Outcome { Find, Miss, Nothing, Collect };

// One click case: where computes the point from the built scene, button is the mouse button, state
// is set on the area before the press, and outcome is what the press must produce.
struct HitCase {
    const char* name;
    std::function<xuiPoint(SceneScreen&)> where;
    uint8_t button;
    int32_t state;
    Outcome outcome;
};

// Ten pixels in from the item's stored top-left, which the cases treat as opaque; two pixels in is
// transparent.
xuiPoint centreOf(SceneScreen& scene, const std::string& id)
{
    const xuiRect& r = scene.item(id)->storedRect();
    return {r.x + 10, r.y + 10};
}

// The first item of the first set that is not in a row of the list, or an empty id when every set
// is listed.
std::string unlistedId(SceneScreen& scene)
{
    for (int i = 0; i < scene.playList->childCount(); ++i) {
        if (!scene.playList->listed(scene.playList->setAt(i)))
            return scene.playList->setAt(i)->itemAt(0)->id();
    }
    return {};
}

TEST(kelEyeSpyAreaTest, AClickFindsAListedItemOnlyOnAnOpaquePixelInsideThePlayRectangleWhilePlaying)
{
    constexpr auto playing = kelEyeSpyArea::STATE_PLAYING;
    // Find marks the item found and scores 100; Miss and Collect consume the press; Nothing leaves
    // clicked() false, as with a press below the play rectangle, the right button or a list still
    // filling.
    const HitCase cases[] = {
        {"opaque pixel", [](SceneScreen& s) { return centreOf(s, s.listedId(0)); }, 1, playing, Outcome::Find},
        {"transparent pixel", [](SceneScreen& s) { const xuiRect& r = s.item(s.listedId(0))->storedRect();
                                                   return xuiPoint{r.x + 2, r.y + 2}; }, 1, playing, Outcome::Miss},
        {"unlisted item", [](SceneScreen& s) { return centreOf(s, unlistedId(s)); }, 1, playing, Outcome::Miss},
        {"empty scenery", [](SceneScreen&) { return xuiPoint{900, 500}; }, 1, playing, Outcome::Miss},
        {"collectible", [](SceneScreen&) { return xuiPoint{410, 310}; }, 1, playing, Outcome::Collect},
        {"collectible's transparent pixel", [](SceneScreen&) { return xuiPoint{401, 301}; }, 1, playing, Outcome::Miss},
        {"below the play rectangle", [](SceneScreen&) { return xuiPoint{900, 650}; }, 1, playing, Outcome::Nothing},
        {"right button", [](SceneScreen& s) { return centreOf(s, s.listedId(0)); }, 3, playing, Outcome::Nothing},
        {"while the list fills", [](SceneScreen& s) { return centreOf(s, s.listedId(0)); }, 1,
         kelEyeSpyArea::STATE_FILLING, Outcome::Nothing},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case keeps the score, sounds and found flags of one case out of
        // the next.
        SceneScreen scene(withCollectibles(), test::plainSets(12));
        test::SoundLog sounds;
        scene.play();
        scene.area->setState(c.state);
        const xuiPoint at = c.where(scene);
        kelEyeSpyImage* target = scene.item(scene.listedId(0));
        // Sounds played while the scene was set up are dropped, so only those of the press are
        // compared.
        sounds.played().clear();

        const bool consumed = scene.press(at.x, at.y, c.button);

        // A press is reported as consumed only on a miss or a collect, not on a find.
        EXPECT_EQ(consumed, c.outcome == Outcome::Miss || c.outcome == Outcome::Collect);
        EXPECT_EQ(scene.area->clicked(), c.outcome != Outcome::Nothing);
        EXPECT_EQ(target->found(), c.outcome == Outcome::Find);
        EXPECT_EQ(scene.score.score(), c.outcome == Outcome::Find ? 100 : 0);
        EXPECT_EQ(scene.running(kelEyeSpyArea::ANIMATION_WRONG), c.outcome == Outcome::Miss ? 1 : 0);
        EXPECT_EQ(scene.running(kelEyeSpyArea::ANIMATION_SUCCESS),
                  c.outcome == Outcome::Find || c.outcome == Outcome::Collect ? 1 : 0);
        EXPECT_EQ(scene.running(kelEyeSpyArea::ANIMATION_PDA), c.outcome == Outcome::Find ? 1 : 0);
        // Only a find reports the item's id to the host.
        EXPECT_EQ(scene.host.count("found " + scene.listedId(0)), c.outcome == Outcome::Find ? 1 : 0);
        std::vector<xuiSFX*> expected;
        if (c.outcome == Outcome::Find || c.outcome == Outcome::Collect)
            expected.push_back(scene.byId<xuiSFX>("found"));
        if (c.outcome == Outcome::Miss)
            expected.push_back(scene.byId<xuiSFX>("miss"));
        EXPECT_EQ(sounds.played(), expected);
        EXPECT_EQ(scene.byId<kelSpecialItem1>("gem")->collected(), c.outcome == Outcome::Collect);
    }
}

TEST(kelEyeSpyAreaTest, AFindPlaysItsFeedbackWhereTheItemAndItsRowAre)
{
    SceneScreen scene(test::plainItems(12), test::plainSets(12));
    scene.play();
    const std::string id = scene.listedId(3);
    const xuiRect item = scene.item(id)->storedRect();
    scene.clickItem(id);
    const auto& running = scene.area->runningAnimations();
    ASSERT_EQ(running.size(), 2u);
    // Templates are 16 x 16: centred on the 20 x 20 item, and around the centre of row 3.
    EXPECT_EQ(running[0]->id(), "eyespyanimsucess");
    // A 16 x 16 copy centred on the 20 x 20 item sits (20 - 16) / 2 = 2 pixels in on each side.
    EXPECT_EQ(running[0]->storedRect(), (xuiRect{item.x + 2, item.y + 2, 16, 16}));
    const xuiRect row = scene.playList->rowRect(3);
    EXPECT_EQ(running[1]->id(), "eyespyanimpda");
    // The copy's top-left is 94 pixels right of the row's x and level with its y.
    EXPECT_EQ(running[1]->storedRect(), (xuiRect{row.x + 100 - 8 + 2, row.y + 8 - 8, 16, 16}));
    EXPECT_EQ(running[0]->parent(), scene.byId("layer")) << "beside its template";

    // A miss plays around the click point; finished copies go on the next update.
    scene.click(900, 500);
    ASSERT_EQ(running.size(), 3u);
    // The miss copy sits at the click point less half the template, moved a further 3 left and 5
    // down.
    EXPECT_EQ(running[2]->storedRect(), (xuiRect{900 - 8 - 3, 500 - 8 + 5, 16, 16}));
    scene.run(1.0f);
    // After one second all three copies have finished and have been removed from the running list.
    EXPECT_TRUE(running.empty());
}

TEST(kelEyeSpyAreaTest, EverySecondFindGivesTheHintButtonItsFirstRechargeTimeBack)
{
    SceneScreen scene(test::plainItems(12), test::plainSets(12));
    kelHint hint;
    xuiXMLNodeCache cache;
    cache.put("area", scene.area);
    // The hint finds its area through the node cache under the id given in the area attribute.
    hint.readAttributes(xuiXMLAttributes({{"area", "area"}}, nullptr), cache);
    // Hints are not free, so using one starts a recharge.
    scene.host.freeHints = false;
    hint.setHost(&scene.host);
    scene.area->setHint(&hint);
    scene.play();
    // One hint and a full recharge make the next recharge longer.
    hint.onClick();
    ASSERT_TRUE(hint.recharging());
    // Twenty-five one-second updates let the recharge run out, after which the next recharge time
    // is longer than the first.
    for (int i = 0; i < 25; ++i)
        hint.update(1.0f);
    ASSERT_GT(hint.rechargeTime(), kelHint::kFirstRechargeSeconds);
    const float longer = hint.rechargeTime();

    scene.clickItem(scene.listedId(0));
    EXPECT_FLOAT_EQ(hint.rechargeTime(), longer) << "one find";
    scene.clickItem(scene.listedId(1));
    // The second find restores the first recharge time and sets the find count back to 0.
    EXPECT_FLOAT_EQ(hint.rechargeTime(), kelHint::kFirstRechargeSeconds) << "the second find";
    EXPECT_EQ(scene.area->findCount(), 0);
}

// ---- Hints and the idle tip -----------------------------------------------------------------

// The item a hint copy is centred on; null when none.
kelEyeSpyImage* hinted(SceneScreen& scene)
{
    for (const kelEyeSpyAnimation* copy : scene.area->runningAnimations()) {
        if (copy->id() != "eyespyanimhint")
            continue;
        const xuiRect& r = copy->storedRect();
        for (int i = 0; i < scene.playList->childCount(); ++i) {
            for (kelEyeSpyImage* item : scene.playList->setAt(i)->items()) {
                const xuiRect onScreen = item->getRect(true);
                if (onScreen.x + onScreen.w / 2 == r.x + r.w / 2 && onScreen.y + onScreen.h / 2 == r.y + r.h / 2)
                    return item;
            }
        }
    }
    return nullptr;
}

TEST(kelEyeSpyAreaTest, AHintPointsAtAnUnfoundItemOfAListedSetAndNeverAtAnEmptyRow)
{
    SceneScreen scene(test::plainItems(12), test::plainSets(12));
    scene.play();
    // Three rows emptied, three items found: the hint still lands on one of the four open rows.
    std::vector<kelEyeSpySet*> rows = scene.playList->rows();
    // Three rows emptied and three rows' items already found leave 10 - 3 - 3 = 4 rows a hint may
    // point at.
    for (int row : {1, 4, 7})
        scene.playList->setRow(row, nullptr);
    for (int row : {0, 2, 3})
        scene.item(scene.listedId(row))->restoreFound();
    std::set<kelEyeSpyImage*> seen;
    for (uint32_t seed = 0; seed < 40; ++seed) {
        // The host time changes on every try, and over 40 tries all four open rows must be chosen.
        scene.host.now = seed * 131;
        EXPECT_TRUE(scene.area->showHint());
        kelEyeSpyImage* item = hinted(scene);
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->found());
        EXPECT_TRUE(scene.playList->listed(item->owner()));
        seen.insert(item);
        // Clearing removes the copy, so the next try finds only the new hint.
        scene.area->clearScene();
    }
    EXPECT_EQ(seen.size(), 4u) << "each open row in turn";
    scene.area->showHint();
    EXPECT_TRUE(scene.area->hintShowing());
    // Showing a hint also counts as a click.
    EXPECT_TRUE(scene.area->clicked());
}

TEST(kelEyeSpyAreaTest, AHintWithNothingLeftToFindShowsNothing)
{
    // A scene with no items and no sets.
    SceneScreen empty({}, "");
    empty.play();
    EXPECT_FALSE(empty.area->showHint());
    EXPECT_TRUE(empty.area->runningAnimations().empty());

    SceneScreen found(test::plainItems(2), test::plainSets(2));
    found.play();
    found.item("obj0")->restoreFound();
    found.item("obj1")->restoreFound();
    EXPECT_FALSE(found.area->showHint());
    EXPECT_TRUE(found.area->runningAnimations().empty());
    // With every listed item found, the area reports all listed sets found.
    EXPECT_TRUE(found.area->allListedSetsFound());
}

TEST(kelEyeSpyAreaTest, ThirtySecondsWithoutAClickAskForTheIdleTipOnce)
{
    // A click inside the play rectangle or a hint restarts the idle time and so blocks the tip; a
    // click at y 700 falls outside the rectangle and does not.
    const struct {
        const char* name;
        std::function<void(SceneScreen&)> before;
        int tips;
    } cases[] = {
        {"no click", [](SceneScreen&) {}, 1},
        {"a click first", [](SceneScreen& s) { s.click(900, 500); }, 0},
        {"a click outside the play rectangle", [](SceneScreen& s) { s.click(900, 700); }, 1},
        {"a hint first", [](SceneScreen& s) { s.area->showHint(); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneScreen scene(test::plainItems(12), test::plainSets(12));
        scene.play();
        c.before(scene);
        // 27 seconds stay under the limit; the further 60 pass it twice over, yet the tip is asked
        // for only once.
        scene.run(27.0f, 0.5f);
        EXPECT_EQ(scene.host.count("idleTip"), 0);
        scene.run(60.0f, 0.5f);
        EXPECT_EQ(scene.host.count("idleTip"), c.tips);
    }
}

// ---- Found records and a scene visited again ------------------------------------------------

TEST(kelEyeSpyAreaTest, AFindAppendsItsRecordWithTheSceneTheCountersAndTheRow)
{
    // The same find is recorded in the list for its mode, and the other mode's list stays empty.
    for (bool unlimited : {false, true}) {
        SceneScreen scene(test::plainItems(12), test::plainSets(12));
        kelPlayerProfile player;
        player.gamesPlayed = 3;
        player.levels = 2;
        player.level = 7;
        scene.host.player = &player;
        scene.host.unlimited = unlimited;
        scene.play("hall", unlimited);
        const std::string id = scene.listedId(6);
        scene.clickItem(id);
        const std::vector<std::string>& records = unlimited ? player.unlimitedPicked.scene : player.picked.scene;
        const std::string name = unlimited ? "unlimited_hall" : "hall";
        // A record reads (scene:gamesPlayed,levels,level):row['id'], e.g. (hall:3,2,7):6 for the
        // item of row 6.
        EXPECT_EQ(records, (std::vector<std::string>{"(" + name + ":3,2,7):6['" + id + "']"}));
        EXPECT_TRUE((unlimited ? player.picked.scene : player.unlimitedPicked.scene).empty());
        // The area hands back the profile's own list, not a copy.
        EXPECT_EQ(&scene.area->foundRecords(unlimited), &records);
    }
}

TEST(kelEyeSpyAreaTest, WithoutAPlayerTheAreaKeepsItsOwnLists)
{
    SceneScreen scene(test::plainItems(12), test::plainSets(12));
    scene.play();
    scene.clickItem(scene.listedId(0));
    EXPECT_EQ(scene.area->foundRecords(false).size(), 1u);
    EXPECT_TRUE(scene.area->foundRecords(true).empty());
    ASSERT_NE(scene.area->savedPickedList(false), nullptr);
    // Without a player, the saved picked list also lives in the area and holds nine entries after
    // one find.
    EXPECT_EQ(scene.area->savedPickedList(false)->size(), 9u);
    scene.area->setFoundRecords(true, {"(unlimited_hall:0,0,0):1['obj1']"});
    EXPECT_EQ(scene.area->foundRecords(true).size(), 1u);
    scene.area->clearFoundRecords(false);
    EXPECT_TRUE(scene.area->foundRecords(false).empty());
}

TEST(kelEyeSpyAreaTest, RecordsOfAnotherSceneWhoseNameBeginsWithThisOneAreLeftAlone)
{
    SceneScreen scene(test::plainItems(12), test::plainSets(12));
    kelPlayerProfile player;
    player.level = 2;
    scene.host.player = &player;
    // The name hallway begins with hall but belongs to another scene; none of its records may mark
    // items, drop sets or be deleted here.
    const std::vector<std::string> records = {
        "(hallway:0,1,2):0['obj3']", // current counters, another scene
        "(hallway:0,1,1):1['obj4']", // an earlier visit of another scene
        "(hallway:0,1,1):2['obj5']",
    };
    player.picked.scene = records;
    scene.play();
    for (const char* id : {"obj3", "obj4", "obj5"}) {
        EXPECT_FALSE(scene.item(id)->found()) << id;
        EXPECT_NE(scene.area->findSetByItemId(id), nullptr) << id;
    }
    EXPECT_EQ(player.picked.scene, records) << "another scene's records are never deleted";
    EXPECT_EQ(scene.playList->setCount(), 12);
}

// A profile at level 2 of "levels" 1 that found obj0 and obj1 in this scene at level 1, and obj2
// in this visit.
std::vector<std::string> revisitRecords()
{
    return {"(hall:0,1,1):0['obj0']", "(hall:0,1,1):1['obj1']", "(hall:0,1,2):4['obj2']", "(hall:0,1,1):3['obj0']"};
}

TEST(kelEyeSpyAreaTest, ASceneVisitedAgainWithMoreThanNineSetsLeftOffersOnlyNewSets)
{
    // 13 sets with obj0 and obj1 found on the earlier level 1 leave 11, more than nine, so those
    // two sets leave the list while their items stay as scenery.
    SceneScreen scene(test::plainItems(13), test::plainSets(13));
    kelPlayerProfile player;
    player.level = 2;
    player.picked.scene = revisitRecords();
    player.picked.locations["hall"] = {"obj2:0", "obj5:1"};
    scene.host.player = &player;
    scene.play();
    // 13 sets, 2 found before: 11 are left, so those two leave the scene; their items stay.
    EXPECT_EQ(scene.playList->setCount(), 11);
    for (const char* id : {"obj0", "obj1"}) {
        EXPECT_EQ(scene.area->findSetByItemId(id), nullptr) << id;
        EXPECT_EQ(scene.item(id)->owner(), nullptr) << id;
        EXPECT_FALSE(scene.item(id)->found()) << id;
        EXPECT_TRUE(scene.item(id)->hasFlags(XUI_FLAG_RENDER)) << "scenery";
    }
    EXPECT_EQ(player.picked.scene, revisitRecords()) << "the records stay for the next visit";
    EXPECT_TRUE(scene.item("obj2")->found()) << "this visit's find";
    EXPECT_FALSE(scene.item("obj2")->hasFlags(XUI_FLAG_RENDER));
}

TEST(kelEyeSpyAreaTest, ASceneVisitedAgainWithNineSetsLeftForgetsTheEarlierFinds)
{
    // 11 sets minus two earlier finds leave only nine, so hall's level 1 records are deleted and
    // the earlier items can be found again.
    SceneScreen scene(test::plainItems(11), test::plainSets(11));
    kelPlayerProfile player;
    player.level = 2;
    player.picked.scene = revisitRecords();
    player.picked.scene.push_back("(hallway:0,1,1):0['obj7']");
    scene.host.player = &player;
    scene.play();
    EXPECT_EQ(scene.playList->setCount(), 11);
    // Only this level's find and the other scene's record remain.
    EXPECT_EQ(player.picked.scene, (std::vector<std::string>{"(hall:0,1,2):4['obj2']", "(hallway:0,1,1):0['obj7']"}));
    for (const char* id : {"obj0", "obj1", "obj7"})
        EXPECT_NE(scene.area->findSetByItemId(id), nullptr) << id;
}

TEST(kelEyeSpyAreaTest, UnlimitedRecordsPlaceTheirSetsByRowAndRowsOutOfRangeAreIgnored)
{
    SceneScreen scene(test::plainItems(14), test::plainSets(14));
    kelPlayerProfile player;
    scene.host.player = &player;
    scene.host.unlimited = true;
    // All four records mark their items found; obj4's row -2 and obj8's row x are outside the
    // list's range or not a number, so those sets are not listed.
    player.unlimitedPicked.scene = {"(unlimited_hall:0,1,1):12['obj3']", "(unlimited_hall:0,1,1):-2['obj4']",
                                    "(unlimited_hall:0,1,1):7['obj6']", "(unlimited_hall:0,1,1):x['obj8']"};
    // Saved with nine open rows: row 7's set (obj6) was completed, and obj3's set stood in row 9.
    player.unlimitedPicked.locations["unlimited_hall"] = {"obj5:0", "obj9:1", "obj10:2", "obj11:3", "obj0:4",
                                                          "obj1:5", "obj2:6", "obj7:8", "obj3:9"};
    scene.play("hall", true);
    for (const char* id : {"obj3", "obj4", "obj6", "obj8"})
        EXPECT_TRUE(scene.item(id)->found()) << id;
    // The unlimited list shows ten rows.
    ASSERT_EQ(scene.playList->rows().size(), 10u);
    EXPECT_EQ(scene.playList->rows()[0], scene.setOf("obj5"));
    // The completed sets' rows went to successors, the sets not yet listed.
    EXPECT_EQ(scene.setOf("obj3")->successor(), scene.setOf("obj12"));
    EXPECT_EQ(scene.setOf("obj6")->successor(), scene.setOf("obj13"));
    EXPECT_EQ(scene.playList->rows()[9], scene.setOf("obj12"));
    EXPECT_EQ(scene.playList->rows()[7], scene.setOf("obj13"));
    // A record's row out of the list's range places nothing.
    EXPECT_FALSE(scene.playList->listed(scene.setOf("obj4")));
    EXPECT_FALSE(scene.playList->listed(scene.setOf("obj8")));
}

// ---- The application's operations -----------------------------------------------------------

TEST(kelEyeSpyAreaTest, ClearingEndsTheFeedbackTheHintAndTheRowBackgrounds)
{
    std::string backgrounds;
    // Eleven row backgrounds, scroll_line0 to scroll_line10; clearing hides only the first ten.
    for (int i = 0; i <= 10; ++i)
        backgrounds += "<vnr:haimage id=\"scroll_line" + std::to_string(i) + "\"/>";
    SceneScreen scene(test::plainItems(12), test::plainSets(12), backgrounds);
    scene.play();
    scene.area->showHint();
    scene.click(900, 500);
    scene.area->raiseProgress();
    // The hint copy and the miss copy.
    ASSERT_EQ(scene.area->runningAnimations().size(), 2u);
    scene.area->clearScene();
    EXPECT_TRUE(scene.area->runningAnimations().empty());
    EXPECT_FALSE(scene.area->hintShowing());
    EXPECT_FALSE(scene.area->progressPending());
    EXPECT_TRUE(scene.byId<kelEyeSpyAnimation>("eyespyanimhint")->finished());
    EXPECT_FALSE(scene.byId("eyespyanimhint")->hasFlags(XUI_FLAG_RENDER));
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(scene.byId("scroll_line" + std::to_string(i))->hasFlags(XUI_FLAG_RENDER)) << i;
    EXPECT_TRUE(scene.byId("scroll_line10")->hasFlags(XUI_FLAG_RENDER));
    // The cleared copies were retired, so releasing them frees at least one node.
    EXPECT_GT(releaseRetiredNodes(), 0u);
}

TEST(kelEyeSpyAreaTest, PausingHidesTheRowsAndStopsTheCollectibles)
{
    std::vector<SceneItem> items = withCollectibles();
    items.push_back({"hiddenitem", "coin", 500, 300, ""});
    SceneScreen scene(items, test::plainSets(12));
    scene.play();
    // The hidden coin must stay without input after the pause ends.
    scene.byId("coin")->hide(); // collected in an earlier visit
    scene.area->setPaused(true);
    for (const kelEyeSpySet* set : scene.playList->rows())
        EXPECT_FALSE(set->hasFlags(XUI_FLAG_RENDER) || set->hasFlags(XUI_FLAG_UPDATE));
    EXPECT_FALSE(scene.byId("gem")->hasFlags(XUI_FLAG_UPDATE) || scene.byId("gem")->hasFlags(XUI_FLAG_EVENTS));
    // A paused collectible is still drawn but neither updated nor given input.
    EXPECT_TRUE(scene.byId("gem")->hasFlags(XUI_FLAG_RENDER));
    scene.area->setPaused(false);
    for (const kelEyeSpySet* set : scene.playList->rows())
        EXPECT_TRUE(set->hasFlags(XUI_FLAG_RENDER | XUI_FLAG_UPDATE));
    EXPECT_TRUE(scene.byId("gem")->hasFlags(XUI_FLAG_UPDATE | XUI_FLAG_EVENTS));
    EXPECT_FALSE(scene.byId("coin")->hasFlags(XUI_FLAG_EVENTS)) << "not drawn, not given input";
}

TEST(kelEyeSpyAreaTest, ResettingPutsFoundItemsBackWhereverTheyAre)
{
    SceneScreen scene(test::plainItems(12), test::plainSets(12));
    scene.play();
    const std::string flown = scene.listedId(0);
    const std::string flying = scene.listedId(1);
    const std::string restored = scene.listedId(2);
    // Three found states: one flight settled, one still flying after 0.2 seconds, and one restored
    // directly.
    scene.clickItem(flown);
    scene.settle();
    scene.clickItem(flying);
    scene.run(0.2f);
    scene.item(restored)->restoreFound();
    scene.area->resetItems();
    for (const std::string& id : {flown, flying, restored}) {
        EXPECT_FALSE(scene.item(id)->found()) << id;
        // Each item goes back under the objects container, not found and drawn again.
        EXPECT_EQ(scene.item(id)->parent(), scene.objects) << id;
        EXPECT_TRUE(scene.item(id)->hasFlags(XUI_FLAG_RENDER)) << id;
    }
    EXPECT_FALSE(scene.area->clicked());
    // Resetting also clears the click flag and restarts the idle timer at its full length.
    EXPECT_FLOAT_EQ(scene.area->idleTimer(), kelEyeSpyArea::kIdleSeconds);
}

TEST(kelEyeSpyAreaTest, TheQueriesFollowASetFromItsFindToItsLeavingTheList)
{
    SceneScreen scene(test::plainItems(12), test::plainSets(12));
    scene.play();
    EXPECT_FALSE(scene.area->anyListedSetFound());
    EXPECT_FALSE(scene.area->allListedSetsFound());
    EXPECT_EQ(scene.area->countListedSetsOpen(), 10);
    scene.clickItem(scene.listedId(5));
    EXPECT_TRUE(scene.area->anyListedSetFound());
    EXPECT_EQ(scene.area->countListedSetsFoundNotDone(), 1);
    // A found set counts as open until its item has finished flying.
    EXPECT_EQ(scene.area->countListedSetsOpen(), 10) << "its item still flies";
    scene.settle();
    EXPECT_EQ(scene.area->countListedSetsFoundNotDone(), 0);
    EXPECT_EQ(scene.area->countListedSetsOpen(), 9);
    EXPECT_FALSE(scene.area->anyListedSetFound());
}

TEST(kelEyeSpyAreaTest, ProgressIsReportedOnceNothingAnimatesWhilePlayingAndNoDialogIsOpen)
{
    SceneScreen scene(test::plainItems(1), test::plainSets(1));
    scene.play();
    // While a dialog is open the report waits and only stays pending.
    scene.host.dialog = true;
    scene.clickItem("obj0");
    scene.settle();
    EXPECT_TRUE(scene.area->progressPending());
    EXPECT_EQ(scene.host.count("progress"), 0);
    scene.host.dialog = false;
    scene.area->showHint(); // nothing to hint: no animation either
    scene.click(900, 500);  // a miss plays the wrong animation
    // One frame later the miss animation is still running, so no report is made yet.
    scene.frame();
    EXPECT_EQ(scene.host.count("progress"), 0);
    scene.run(1.0f);
    // Once the animation ends, progress is reported exactly once and the pending flag clears.
    EXPECT_EQ(scene.host.count("progress"), 1);
    EXPECT_FALSE(scene.area->progressPending());
    EXPECT_FALSE(scene.area->hintShowing());
}

TEST(kelEyeSpyAreaTest, ItemsOfASceneThatIsGoneGoWithIt)
{
    SceneScreen scene(withCollectibles(), test::plainSets(12));
    scene.play();
    scene.clickItem(scene.listedId(0));
    scene.click(410, 310);
    scene.run(0.2f);
    std::vector<xuiNode*> above;
    // The found item and the collected gem have been moved to be children of the area itself.
    for (int i = 0; i < scene.area->childCount(); ++i) {
        if (kelEyeSpyImage::cast(scene.area->childAt(i)) || kelSpecialItem1::cast(scene.area->childAt(i)))
            above.push_back(scene.area->childAt(i));
    }
    ASSERT_EQ(above.size(), 2u);
    // The scene's list is released: the area lets go of it and of the scene's items above it.
    retireNode(scene.playList);
    releaseRetiredNodes();
    EXPECT_EQ(scene.area->playList(), nullptr);
    EXPECT_TRUE(scene.area->listedRows().empty());
    EXPECT_EQ(scene.area->findSetByItemId("obj0"), nullptr);
    for (int i = 0; i < scene.area->childCount(); ++i)
        EXPECT_EQ(std::find(above.begin(), above.end(), scene.area->childAt(i)), above.end());
    // The area keeps running after the list is released.
    scene.run(1.0f);
}

} // namespace
} // namespace kel
