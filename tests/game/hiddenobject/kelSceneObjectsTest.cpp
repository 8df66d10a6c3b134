// The scene's items: a found item's pulses and flight and where it goes afterwards, putting it
// back, the collectibles' click and flight to the HUD, and the feedback animations.
#include "kelSceneTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kel {
namespace {

using test::SceneScreen;

// Twelve plain items obj0 to obj11 plus one collectible of each kind at x 400, 450 and 500, y 300.
// No set lists the collectibles.
std::vector<test::SceneItem> withCollectibles()
{
    std::vector<test::SceneItem> items = test::plainItems(12);
    items.push_back({"specialitem1", "gem", 400, 300, ""});
    items.push_back({"specialitem2", "piece", 450, 300, ""});
    items.push_back({"hiddenitem", "coin", 500, 300, ""});
    return items;
}

TEST(kelEyeSpyImageTest, AFoundItemPulsesTwiceThenFliesForItsFlightTimeAndOnlyThenCountsForItsSet)
{
    SceneScreen scene(test::plainItems(12), test::plainSets(12));
    scene.play();
    const std::string id = scene.listedId(3);
    kelEyeSpyImage* key = scene.item(id);
    kelEyeSpySet* set = key->owner();
    // The click is not reported as consumed, yet the item is found at once.
    ASSERT_FALSE(scene.clickItem(id));
    ASSERT_TRUE(key->found());
    EXPECT_EQ(key->parent(), scene.area) << "drawn above the scene";

    std::vector<int32_t> states;
    int peaks = 0;
    float lastScale = 1.0f;
    bool rising = true;
    int flightFrames = 0;
    float smallestInFlight = 1.0f;
    // The 200-frame cap makes a flight that never ends fail the test instead of hanging it.
    for (int frame = 0; frame < 200 && !key->finished(); ++frame) {
        // Checked before each frame, so the set stays steady through both pulses and the whole
        // flight.
        EXPECT_EQ(set->fadeState(), kelEyeSpySet::FADE_STEADY) << "the set waits for the flight";
        scene.frame();
        // Only changes of foundState are kept, so each stage appears once per run of frames.
        if (states.empty() || states.back() != key->foundState())
            states.push_back(key->foundState());
        // A peak is a turn from rising to falling above 1.39, near the 1.4 top of a pulse.
        if (rising && key->scale() < lastScale && lastScale > 1.39f)
            ++peaks;
        rising = key->scale() >= lastScale;
        lastScale = key->scale();
        // The frame on which the item finishes also counts as flight.
        if (key->foundState() == kelEyeSpyImage::FOUND_FLYING || key->finished()) {
            ++flightFrames;
            smallestInFlight = std::min(smallestInFlight, key->scale());
        }
    }
    ASSERT_TRUE(key->finished());
    EXPECT_EQ(key->pulses(), 2);
    EXPECT_EQ(peaks, 2) << "1.0 -> 1.4 -> 1.0, twice";
    EXPECT_EQ(states, (std::vector<int32_t>{1, 2, 1, 2, 3}));
    // 0.85 s at 30 frames a second: the frame that ends it is the 26th of the flight.
    EXPECT_GE(flightFrames, 25);
    EXPECT_LE(flightFrames, 27);
    EXPECT_FLOAT_EQ(smallestInFlight, kelEyeSpyImage::kSmallestFlightScale);
    EXPECT_EQ(set->fadeState(), kelEyeSpySet::FADE_OUT) << "counted once the flight ended";

    // Hidden and out of the tree, yet listed and kept by the scene.
    EXPECT_FALSE(key->hasFlags(XUI_FLAG_RENDER));
    // The item is out of the tree, but the objects container still owns it through keeps.
    EXPECT_EQ(key->parent(), nullptr);
    EXPECT_TRUE(scene.objects->keeps(key));
    EXPECT_EQ(set->itemAt(0), key);
    EXPECT_EQ(scene.area->findSetByItemId(id), set);
}

TEST(kelEyeSpyImageTest, AnItemPutBackReturnsToItsPlaceOrAsNearAsTheSceneStillAllows)
{
    SceneScreen scene(test::plainItems(12), test::plainSets(12));
    scene.play();
    const std::string id = scene.listedId(3);
    kelEyeSpyImage* key = scene.item(id);
    // The place and index are taken before the find, since the flight moves the item.
    const xuiRect home = key->storedRect();
    const int place = scene.objects->indexOfChild(key);
    scene.clickItem(id);
    // Lets the flight finish, so resetFound starts from a finished item.
    scene.settle();
    key->resetFound();
    EXPECT_FALSE(key->found());
    EXPECT_FALSE(key->finished());
    EXPECT_EQ(key->parent(), scene.objects);
    EXPECT_EQ(scene.objects->indexOfChild(key), place);
    EXPECT_EQ(key->storedRect(), home);
    EXPECT_TRUE(key->hasFlags(XUI_FLAG_UPDATE | XUI_FLAG_RENDER));
    EXPECT_FALSE(scene.objects->keeps(key));

    // Its old place may be past the end once other items have gone: it comes back last then.
    // (Its set has left the list by now: the item is found directly.)
    key->onFound(*scene.area);
    scene.settle();
    ASSERT_EQ(key->parent(), nullptr);
    // gone owns the detached children, so they are deleted when the test ends. One child, lamp,
    // stays.
    std::vector<std::unique_ptr<xuiNode>> gone;
    while (scene.objects->childCount() > 1) {
        gone.emplace_back(scene.objects->childAt(0));
        gone.back()->detach();
    }
    kelEyeSpyImage* lamp = kelEyeSpyImage::cast(scene.objects->childAt(0));
    key->resetFound();
    EXPECT_EQ(key->parent(), scene.objects);
    // With one child left, an old place of 3 gives min(3, 1) = 1, the last position.
    EXPECT_EQ(scene.objects->indexOfChild(key), std::min(place, 1)) << "old place " << place;

    // An item restored as found never left: it is shown where it stands.
    lamp->restoreFound();
    EXPECT_TRUE(lamp->found() && lamp->finished());
    EXPECT_FALSE(lamp->hasFlags(XUI_FLAG_RENDER));
    lamp->resetFound();
    EXPECT_EQ(lamp->parent(), scene.objects);
    EXPECT_TRUE(lamp->hasFlags(XUI_FLAG_RENDER));
}

TEST(kelEyeSpyImageTest, ReadsTheClueFlagAndNeverTakesAClick)
{
    // An empty sets string gives a scene with no sets.
    SceneScreen scene({{"eyespyimage", "obj_a", 0, 0, "isclue=\"true\""}, {"eyespyimage", "obj_b", 0, 0, "isclue=\"yes\""}},
                      "");
    EXPECT_TRUE(scene.item("obj_a")->isClue());
    EXPECT_FALSE(scene.item("obj_b")->isClue()) << "only the exact word";
    // The point (10, 10) lies outside the 5 x 5 clear corner, so even an opaque hit is refused.
    EXPECT_FALSE(scene.item("obj_a")->handleEvent(test::mouseEvent(XUI_EVENT_MOUSEBUTTONDOWN, 10, 10, 1)));
    EXPECT_TRUE(scene.item("obj_a")->isKindOf(KEL_TYPE_EYESPYIMAGE));
    EXPECT_TRUE(scene.item("obj_a")->isKindOf(XUI_TYPE_IMAGE));
    EXPECT_FALSE(scene.item("obj_a")->isKindOf(KEL_TYPE_INTERACTIVEITEM));
}

// ---- Collectibles ---------------------------------------------------------------------------

struct CollectibleCase {
    const char* id;
    const char* clicked;   // the host's call at the click, with the point
    const char* collected; // the host's call at the end of the flight
};

// Each click point is the item's place plus 10, so the gem at 400,300 is clicked at 410,310. An
// arrival reported as true prints as 1.
const CollectibleCase kCollectibles[] = {
    {"gem", "special1 410,310", "collected1 1"},
    {"piece", "special2 460,310", "collected2 1"},
    {"coin", "hidden 510,310", "collectedHidden 1"},
};

TEST(kelSpecialItemTest, AClickOnACollectiblePulsesItAndFliesItIntoItsSlotAsItFades)
{
    for (const CollectibleCase& c : kCollectibles) {
        SCOPED_TRACE(c.id);
        // A fresh scene per case keeps one case's host calls out of the next.
        SceneScreen scene(withCollectibles(), test::plainSets(12));
        kelPlayerProfile player;
        // With a player loaded, the hidden item's collection is booked too (compare the last
        // collectible test).
        scene.host.player = &player;
        scene.play();
        auto* item = scene.byId<kelSpecialItem1>(c.id);
        item->setHost(&scene.host);
        item->setFlyTarget({71, 484, 58, 34});
        const xuiRect& r = item->storedRect();

        EXPECT_TRUE(scene.click(r.x + 10, r.y + 10)) << "collecting takes the click";
        EXPECT_EQ(scene.host.calls.back(), c.clicked);
        EXPECT_EQ(item->collectState(), kelSpecialItem1::COLLECT_GROWING);
        EXPECT_EQ(item->parent(), scene.area) << "above the scene";
        EXPECT_EQ(scene.running(kelEyeSpyArea::ANIMATION_SUCCESS), 1) << "the area's success where it stood";
        EXPECT_EQ(scene.score.score(), 0) << "no find, no miss";

        // The item ignores a second click while it collects.
        const std::size_t heard = scene.host.calls.size();
        // The host hears nothing new from this click.
        scene.click(r.x + 10, r.y + 10);
        EXPECT_EQ(scene.host.calls.size(), heard);

        int flightFrames = 0;
        for (int frame = 0; frame < 200 && item->collectState() != kelSpecialItem1::COLLECT_DONE; ++frame) {
            scene.frame();
            flightFrames += item->collectState() == kelSpecialItem1::COLLECT_FLYING ? 1 : 0;
        }
        EXPECT_EQ(item->collectState(), kelSpecialItem1::COLLECT_DONE);
        EXPECT_EQ(item->pulses(), 2);
        EXPECT_GE(flightFrames, 25);
        EXPECT_LE(flightFrames, 26);
        // The item ends at the slot's rect, taking its size as well as its place.
        EXPECT_EQ(item->storedRect(), (xuiRect{71, 484, 58, 34})) << "the size of its slot";
        EXPECT_FLOAT_EQ(item->alpha(), 0.0f);
        EXPECT_FALSE(item->hasFlags(XUI_FLAG_RENDER));
        EXPECT_EQ(scene.host.count(c.collected), 1);
    }
}

TEST(kelSpecialItemTest, AClickOnATransparentPixelOfACollectibleIsPassedOnAndBecomesAMiss)
{
    SceneScreen scene(withCollectibles(), test::plainSets(12));
    scene.play();
    auto* gem = scene.byId<kelSpecialItem1>("gem");
    // (402, 302) falls in the gem's clear corner, 400 to 404 on both axes, so the area takes the
    // click as a miss.
    EXPECT_TRUE(scene.click(402, 302)) << "the area's miss takes it";
    EXPECT_EQ(gem->collectState(), kelSpecialItem1::COLLECT_IDLE);
    EXPECT_EQ(scene.running(kelEyeSpyArea::ANIMATION_WRONG), 1);
    EXPECT_FALSE(gem->handleEvent(test::mouseEvent(XUI_EVENT_MOUSEBUTTONDOWN, 402, 302, 1)));
    // Only button 1 is taken, even on an opaque pixel.
    EXPECT_FALSE(gem->handleEvent(test::mouseEvent(XUI_EVENT_MOUSEBUTTONDOWN, 410, 310, 3))) << "button 3";
    EXPECT_FALSE(gem->handleEvent(test::mouseEvent(XUI_EVENT_MOUSEBUTTONUP, 410, 310, 1)));
}

TEST(kelSpecialItemTest, EachCollectibleIsOnlyItsOwnKindAndTakesInputOnceRead)
{
    // The scene is read but never played: the events flag comes from reading alone.
    SceneScreen scene(withCollectibles(), "");
    const std::pair<const char*, int32_t> kinds[] = {
        {"gem", KEL_TYPE_SPECIALITEM1}, {"piece", KEL_TYPE_SPECIALITEM2}, {"coin", KEL_TYPE_HIDDENITEM}};
    for (const auto& [id, kind] : kinds) {
        xuiNode* node = scene.byId(id);
        EXPECT_TRUE(node->hasFlags(XUI_FLAG_EVENTS)) << id;
        for (const auto& [otherId, otherKind] : kinds)
            EXPECT_EQ(node->isKindOf(otherKind), otherKind == kind) << id << " " << otherKind;
        EXPECT_TRUE(node->isKindOf(XUI_TYPE_IMAGE));
        // The cast accepts all three kinds, so one class serves every collectible.
        EXPECT_EQ(kelSpecialItem1::cast(node), node);
    }
}

TEST(kelSpecialItemTest, TheHiddenItemIsBookedOnlyWhileAPlayerIsLoaded)
{
    // host.player is left null here, so no player is loaded.
    SceneScreen scene(withCollectibles(), test::plainSets(12));
    scene.play();
    auto* coin = scene.byId<kelSpecialItem1>("coin");
    coin->setHost(&scene.host);
    scene.click(510, 310);
    scene.settle();
    EXPECT_EQ(coin->collectState(), kelSpecialItem1::COLLECT_DONE);
    EXPECT_EQ(scene.host.count("collectedHidden 1"), 0);
    // The click is still reported to the host, only the booking is skipped.
    EXPECT_EQ(scene.host.count("hidden 510,310"), 1);
}

// ---- Feedback animations --------------------------------------------------------------------

TEST(kelEyeSpyAnimationTest, ACopyTakesTheTemplatesPictureTimingAndPlaceAndEndsHiddenAndFinished)
{
    SceneScreen scene({}, "");
    // Attaching alone is enough for the templates to take their timings from the area.
    scene.attach();
    auto* hint = scene.byId<kelEyeSpyAnimation>("eyespyanimhint");
    EXPECT_FLOAT_EQ(hint->frameDuration(), kelEyeSpyArea::kHintFrameSeconds);
    EXPECT_FLOAT_EQ(scene.byId<kelEyeSpyAnimation>("eyespyanimwrong")->frameDuration(),
                    kelEyeSpyArea::kFeedbackFrameSeconds);
    EXPECT_EQ(hint->playCount(), 1);
    hint->setPosition(30, 40);
    hint->setAlpha(0.5f);
    hint->setFinished(true);
    const auto copy = hint->clone();
    EXPECT_EQ(copy->id(), "eyespyanimhint");
    EXPECT_EQ(copy->texture(), hint->texture());
    EXPECT_EQ(copy->storedRect(), hint->storedRect());
    // The 64-pixel texture in 16-pixel frames gives 4 frames.
    EXPECT_EQ(copy->frameCount(), 4);
    EXPECT_EQ(copy->frameWidth(), 16);
    EXPECT_FLOAT_EQ(copy->frameDuration(), kelEyeSpyArea::kHintFrameSeconds);
    EXPECT_EQ(copy->playCount(), 1);
    EXPECT_FLOAT_EQ(copy->alpha(), 0.5f);
    EXPECT_TRUE(copy->finished());
    EXPECT_EQ(copy->flags(), hint->flags());

    copy->setFinished(false);
    copy->show();
    // Ten frame-lengths cover the 4 frames of its single play, so the copy finishes and hides
    // itself.
    for (int frame = 0; frame < 10; ++frame)
        copy->update(kelEyeSpyArea::kHintFrameSeconds);
    EXPECT_TRUE(copy->finished());
    EXPECT_FALSE(copy->hasFlags(XUI_FLAG_RENDER));
}

} // namespace
} // namespace kel
