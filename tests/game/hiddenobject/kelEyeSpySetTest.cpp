// Object sets: what their reader accepts, the captions as items finish, the font of a caption,
// the line through a completed set's caption, and the row's fades.
#include "kelSceneTestSupport.h"

#include "../kelTestPointer.h"

#include "xui/xuiRenderContext.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

using test::SceneItem;
using test::SceneScreen;

// Nine items in one row at y 0, thirty pixels apart: three plain finds at x 0, 30 and 60, then six
// start items from x 90 to 240, none with extra attributes.
std::vector<SceneItem> readingItems()
{
    return {{"eyespyimage", "obj_a", 0, 0, ""},       {"eyespyimage", "obj_b", 30, 0, ""},
            {"eyespyimage", "obj_c", 60, 0, ""},      {"interactivestart", "obj_s1", 90, 0, ""},
            {"interactivestart", "obj_s2", 120, 0, ""}, {"interactivestart", "obj_s3", 150, 0, ""},
            {"interactivestart", "obj_s4", 180, 0, ""}, {"interactivestart", "obj_s5", 210, 0, ""},
            {"interactivestart", "obj_s6", 240, 0, ""}};
}

// Captions are split on commas and kept untrimmed, and a set keeps only those listed ids that name
// an already read node of the kind it takes.
TEST(kelEyeSpySetTest, ASetTakesItsCaptionsAsWrittenAndOnlyItemsOfItsKindWrittenBeforeIt)
{
    // The third argument is read after the sets, so obj_late exists in the scene but was not yet
    // known when the sets read their object lists.
    SceneScreen scene(readingItems(), R"xml(
      <vnr:eyespyset id="candles" itemnamelist="Candles (3), Candles (2),,Candles (1)" objects="obj_a,obj_b"/>
      <vnr:eyespyset id="mixed" itemnamelist="Key" objects="obj_s1,obj_late,nothing,obj_c"/>
      <vnr:interactiveset id="lamp" itemnamelist="Lamp" objects="obj_s1,obj_s2,obj_c"/>
      <vnr:interactiveset id="ordered" ismultistep="true" itemnamelist="Ladder,Bulb" objects="obj_s3,obj_s4"/>
      <vnr:interactiveset id="silent" objects="obj_s5,obj_s6"/>)xml",
                      R"(<vnr:eyespyimage id="obj_late"/>)");
    auto* candles = scene.byId<kelEyeSpySet>("candles");
    // Three commas give four captions: the space after the first comma stays in the second
    // caption, and the empty text between two adjacent commas is kept as a caption of its own.
    EXPECT_EQ(candles->captions(), (std::vector<std::string>{"Candles (3)", " Candles (2)", "", "Candles (1)"}));
    // Items keep the order of the objects attribute.
    EXPECT_EQ(candles->items(), (std::vector<kelEyeSpyImage*>{scene.item("obj_a"), scene.item("obj_b")}));
    // Reading the set also points each taken item back at the set as its owner.
    EXPECT_EQ(scene.item("obj_a")->owner(), candles);

    // A start item, an item written later and an unknown id are no items of a plain set.
    auto* mixed = scene.byId<kelEyeSpySet>("mixed");
    // Of the four ids only obj_c is kept: obj_s1 is a start item, obj_late was read after the set,
    // and nothing matches no node at all.
    EXPECT_EQ(mixed->items(), (std::vector<kelEyeSpyImage*>{scene.item("obj_c")}));

    // A multi-step set takes start items only; unordered, its first caption stands for every
    // item: three ids, three captions.
    auto* lamp = scene.byId<kelInteractiveSet>("lamp");
    // obj_c is a plain item, so this set drops it and keeps its two start items.
    EXPECT_EQ(lamp->items(), (std::vector<kelEyeSpyImage*>{scene.item("obj_s1"), scene.item("obj_s2")}));
    // The single caption is repeated once per id written in objects, not once per item kept: three
    // ids give three captions although only two items remain.
    EXPECT_EQ(lamp->captions(), (std::vector<std::string>{"Lamp", "Lamp", "Lamp"}));
    EXPECT_FALSE(lamp->ordered());
    // The interactive set does not report the eye-spy set type, yet the eye-spy set's cast below
    // still accepts it.
    EXPECT_FALSE(lamp->isKindOf(KEL_TYPE_EYESPYSET));
    EXPECT_TRUE(lamp->isKindOf(KEL_TYPE_INTERACTIVESET));
    EXPECT_EQ(kelEyeSpySet::cast(lamp), lamp);

    auto* ordered = scene.byId<kelInteractiveSet>("ordered");
    // ismultistep="true" makes the set ordered, and an ordered set keeps one caption per written
    // entry instead of repeating the first.
    EXPECT_TRUE(ordered->ordered());
    EXPECT_EQ(ordered->captions(), (std::vector<std::string>{"Ladder", "Bulb"}));
    // Without an itemnamelist there is no first caption to repeat, so the list stays empty.
    EXPECT_TRUE(scene.byId<kelInteractiveSet>("silent")->captions().empty()) << "nothing to repeat";
}

TEST(kelEyeSpySetTest, TheCaptionFollowsTheItemsThatHaveFinished)
{
    SceneScreen scene(readingItems(), R"(
      <vnr:eyespyset id="abc" itemnamelist="A,B,C" objects="obj_a,obj_b,obj_c"/>
      <vnr:eyespyset id="short" itemnamelist="Only" objects="obj_s1"/>)");
    // The caption shown is the one at the index given by how many items have finished, not by
    // which ones, capped at the last caption.
    auto* abc = scene.byId<kelEyeSpySet>("abc");
    // A found item still flying counts only once it has finished.
    const struct {
        // One flag per item of the set, in item order.
        bool finished[3];
        // Expected caption once the flags are applied.
        const char* caption;
    } cases[] = {
        {{false, false, false}, "A"}, {{true, false, false}, "B"}, {{false, false, true}, "B"},
        {{true, true, false}, "C"},   {{true, true, true}, "C"},
    };
    // Each case sets all three items afresh, so no state carries over from the previous case.
    for (const auto& c : cases) {
        for (int i = 0; i < 3; ++i)
            abc->itemAt(i)->setFinished(c.finished[i]);
        // With only the third item finished the count is one, giving B. With all three finished
        // the count of 3 is past the end and is held at C.
        EXPECT_EQ(abc->caption(), c.caption);
        // The expected index is the letter's position in "ABC": A is 0, B is 1, C is 2, matching
        // the capped count.
        EXPECT_EQ(abc->refreshCaptionIndex(), static_cast<int32_t>(std::string("ABC").find(c.caption)));
    }

    // Fewer captions than items: the last one stays; no captions or no items: no caption.
    kelEyeSpySet twoItems;
    xuiXMLNodeCache cache;
    cache.put("obj_a", scene.item("obj_a"));
    cache.put("obj_b", scene.item("obj_b"));
    // One caption for two items: one finished item asks for index 1, which is past the single
    // caption, so the last caption, "One", is held.
    twoItems.readAttributes(xuiXMLAttributes({{"itemnamelist", "One"}, {"objects", "obj_a,obj_b"}}, nullptr), cache);
    scene.item("obj_a")->setFinished(true);
    scene.item("obj_b")->setFinished(false);
    EXPECT_EQ(twoItems.caption(), "One");
    // Items but no itemnamelist: the caption is empty.
    kelEyeSpySet none;
    none.readAttributes(xuiXMLAttributes({{"objects", "obj_a"}}, nullptr), cache);
    EXPECT_EQ(none.caption(), "");
    // A caption but no objects: the caption is still empty, so both lists must be non-empty for a
    // caption to show.
    kelEyeSpySet empty;
    empty.readAttributes(xuiXMLAttributes({{"itemnamelist", "Ghost"}}, nullptr), cache);
    EXPECT_EQ(empty.caption(), "");
    // Index access checks both bounds and returns null instead of reading outside the item list.
    EXPECT_EQ(empty.itemAt(0), nullptr);
    EXPECT_EQ(empty.itemAt(-1), nullptr);
}

// The area's fonts for the caption tests, each character one pixel wide.
class CaptionFontTest : public ::testing::Test {
protected:
    // The area reads its two caption fonts by id from a cache that holds only these two fonts.
    CaptionFontTest()
    {
        xuiXMLNodeCache cache;
        cache.put("narrow", &first.font);
        cache.put("wide", &second.font);
        area.readAttributes(xuiXMLAttributes({{"font1", "narrow"}, {"font2", "wide"}}, nullptr), cache);
    }
    // Builds a fresh one-item set with the given caption on each call, hangs it under the shared
    // area, and asks which font it would draw with into a throwaway texture.
    xuiFont* fontFor(const std::string& caption)
    {
        xuiXMLNodeCache cache;
        cache.put("obj_x", &item);
        kelEyeSpySet captioned;
        captioned.readAttributes(xuiXMLAttributes({{"itemnamelist", caption}, {"objects", "obj_x"}}, nullptr), cache);
        captioned.setArea(&area);
        xuiTexture target;
        xuiRenderContext context(target);
        return captioned.captionFont(context);
    }

    test::TestPointer graphics;
    // The two fonts measure alike, so only the width rule decides which one is chosen.
    test::MeasuredFont first{1, 10};
    test::MeasuredFont second{1, 10};
    kelEyeSpyImage item;
    kelEyeSpyArea area;
};

// At one pixel per character, the caption's length is its width in pixels.
TEST_F(CaptionFontTest, ACaptionNarrowerThan131PixelsTakesTheFirstFontElseTheSecond)
{
    const struct {
        int width;
        // True when the first (narrow) font is expected.
        bool first;
    } cases[] = {{1, true}, {130, true}, {131, false}, {400, false}};
    for (const auto& c : cases)
        EXPECT_EQ(fontFor(std::string(static_cast<std::size_t>(c.width), 'x')), c.first ? &first.font : &second.font)
            << c.width << " pixels";
}

TEST_F(CaptionFontTest, WithoutTheFontTheRulePicksNoCaptionIsDrawn)
{
    xuiXMLNodeCache cache;
    cache.put("wide", &second.font);
    // Reading again without font1 leaves the area with no first font, so the old narrow font is
    // not kept.
    area.readAttributes(xuiXMLAttributes({{"font2", "wide"}}, nullptr), cache);
    // A five-pixel caption would take the first font, which is absent, so the result is null
    // instead of falling back to the second font.
    EXPECT_EQ(fontFor("short"), nullptr) << "measured 0 wide without a first font, which is missing";
    cache.put("narrow", &first.font);
    // This read sets font1 again and drops font2, since it no longer lists it.
    area.readAttributes(xuiXMLAttributes({{"font1", "narrow"}}, nullptr), cache);
    // 200 pixels asks for the second font, which is now absent, so again there is no font.
    EXPECT_EQ(fontFor(std::string(200, 'x')), nullptr);
    EXPECT_EQ(fontFor("short"), &first.font);
}

TEST(kelEyeSpySetDrawingTest, ACompletedSetsCaptionIsStruckThroughWhileItFades)
{
    SceneScreen scene(test::plainItems(12), test::plainSets(12));
    // Every character 10 pixels wide, drawn from a picture of the library's own.
    const std::unique_ptr<xuiTexture> glyphs = test::solidTexture(256, 10, test::kOpaqueRed);
    xuiFont font;
    // The font draws its glyphs from this solid red texture.
    font.setTexture(glyphs.get());
    font.setSpaceWidth(10);
    // Every printable ASCII character from ! to ~ gets a glyph, so captions of letters, digits and
    // spaces measure ten pixels per character.
    for (char32_t c = U'!'; c <= U'~'; ++c)
        font.addCharInfo(c, {0, 10, 0});
    xuiXMLNodeCache cache;
    cache.put("font", &font);
    // Both caption fonts are the same font, so the width rule cannot change how the row is drawn,
    // and the area covers a 1024 by 600 screen from its origin.
    scene.area->readAttributes(
        xuiXMLAttributes({{"font1", "font"}, {"font2", "font"}, {"px", "0"}, {"py", "0"}, {"pw", "1024"}, {"ph", "600"}},
                         nullptr),
        cache);
    scene.play();
    // Row 4 of the twelve laid out plain sets.
    kelEyeSpySet* set = scene.playList->rows()[4];
    const xuiRect row = set->storedRect();
    // "Thing N" or "Thing NN" centred on the row's middle line, one pixel left of its centre.
    const int32_t x = row.x + row.w / 2 - 1;
    // A strike is taken to be ink on two pixel rows, y and y + 1, with no ink on the row below.
    const int32_t y = row.y + row.h / 2 - 2;
    // Colour of the line through the caption; the red glyphs never match it.
    const uint32_t ink = 0xFF3C2814u;
    // Clears the screen, renders the row in the given fade state, and reports whether the
    // two-pixel strike is at the probe point.
    const auto drawn = [&](int32_t state) {
        scene.screen.fill(*scene.screen.texture, test::kBackground);
        set->setFadeState(state);
        set->render(scene.screen.context);
        return scene.screen.at(x, y) == ink && scene.screen.at(x, y + 1) == ink && scene.screen.at(x, y + 2) != ink;
    };
    // No strike while the set is steady, fading in or handed over.
    for (int32_t state : {kelEyeSpySet::FADE_STEADY, kelEyeSpySet::FADE_IN, kelEyeSpySet::FADE_HANDED_OVER})
        EXPECT_FALSE(drawn(state)) << state;
    // The strike is drawn while the set fades out, waits for the tick and once it is completed.
    for (int32_t state : {kelEyeSpySet::FADE_OUT, kelEyeSpySet::FADE_WAIT_TICK, kelEyeSpySet::FADE_COMPLETED})
        EXPECT_TRUE(drawn(state)) << state;
    // As wide as the caption, and gone once the caption has faded.
    const int32_t width = static_cast<int32_t>(set->caption().size()) * 10;
    // The line's left end is here and the pixel just before it has no ink, so the line is no wider
    // than the caption.
    EXPECT_EQ(scene.screen.at(x - width / 2, y), ink);
    EXPECT_NE(scene.screen.at(x - width / 2 - 1, y), ink);
    // At zero alpha even the fade-out state draws no strike.
    set->setAlpha(0.0f);
    EXPECT_FALSE(drawn(kelEyeSpySet::FADE_OUT));
}

TEST(kelEyeSpySetTest, AnItemThatHasFinishedRedrawsItsRowWithTheNextCaption)
{
    // Two sets over three plain items; only the first is checked.
    SceneScreen scene(test::plainItems(3), R"(<vnr:eyespyset id="pair" itemnamelist="Two,One" objects="obj0,obj1"/>
        <vnr:eyespyset itemnamelist="Thing" objects="obj2"/>)");
    scene.play();
    auto* pair = scene.byId<kelEyeSpySet>("pair");
    // Clearing first leaves only what the finish marks dirty.
    scene.document()->clearDirty();
    pair->itemAt(0)->setFinished(true);
    // Finishing one of two items moves the caption from index 0 to 1.
    pair->onItemFinished();
    EXPECT_EQ(pair->caption(), "One");
    // Only the set's own row is marked for redraw, as exactly one rectangle.
    EXPECT_EQ(scene.document()->dirtyRegion().rects(), std::vector<xuiRect>{pair->getRect(true)});
}

TEST(kelEyeSpySetTest, ASetFadesOutWhenItsLastItemHasFinishedAndIsDoneOnceTheTickHasPlayed)
{
    SceneScreen scene(test::plainItems(12), test::plainSets(12));
    scene.play();
    // A slow tick: four frames of a second each.
    scene.byId<kelEyeSpyAnimation>("eyespyanimpda")->setFrameDuration(1.0f);
    // Takes the id of an item of the first listed set, which then owns it.
    const std::string id = scene.listedId(0);
    kelEyeSpySet* set = scene.setOf(id);
    scene.clickItem(id);
    EXPECT_EQ(scene.running(kelEyeSpyArea::ANIMATION_PDA), 1);
    // Records the fade state only when it changes, so each entry is one step the set went through.
    std::vector<int32_t> states{set->fadeState()};
    int waited = 0;
    for (int frame = 0; frame < 180; ++frame) {
        scene.frame();
        if (states.back() != set->fadeState())
            states.push_back(set->fadeState());
        // Past the frame it arrived in, the set waits only while the tick runs.
        if (set->fadeState() == kelEyeSpySet::FADE_WAIT_TICK && ++waited > 1) {
            EXPECT_EQ(scene.running(kelEyeSpyArea::ANIMATION_PDA), 1);
        }
    }
    // More than thirty waiting frames show that the wait lasts as long as the slow tick.
    EXPECT_GT(waited, 30);
    EXPECT_EQ(scene.running(kelEyeSpyArea::ANIMATION_PDA), 0);
    // The exact order of changes, with no state repeated or skipped beyond these four values.
    EXPECT_EQ(states, (std::vector<int32_t>{0, 2, 3, 4}));
    EXPECT_TRUE(set->done());
    EXPECT_FLOAT_EQ(set->alpha(), 0.0f);
    // Once done, the set's row is no longer rendered.
    EXPECT_FALSE(set->hasFlags(XUI_FLAG_RENDER)) << "left the list";
    // The host is told of the completion once, not once per frame.
    EXPECT_EQ(scene.host.count("completed " + id), 1);
}

} // namespace
} // namespace kel
