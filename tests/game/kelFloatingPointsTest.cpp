// The floating points: copies of the template, their drift, fade and end, their first layout
// inside the screen, pausing, and the count of pop-ups on the screen.
#include "game/kelFloatingPoints.h"
#include "kelGameDocument.h"
#include "kelHudTestSupport.h"
#include "kelTestPointer.h"

#include "xui/xuiLabel.h"
#include "xui/xuiRenderContext.h"
#include "xui/xuiRenderingTraversal.h"
#include "xui/xuiUpdateTraversal.h"
#include "xui/xuiValueSyntax.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace kel {
namespace {

// Each test gets a document with a font, the template pop-up and a trailing container. All the
// template's lines use a measured font 10 pixels a character wide and 20 high, so "+ 100" measures
// 50 by 20.
class kelFloatingPointsTest : public ::testing::Test {
protected:
    kelFloatingPointsTest()
        : doc(R"(<font id="fnt"/><vnr:floatingpoints id="points" font="fnt"/><container id="after"/>)"),
          points(*kelFloatingPoints::cast(doc.byId("points")))
    {
        font.font.setBaseline(0);
        for (int i = 0; i < kelFloatingPoints::kLineCount; ++i)
            points.line(i).setFont(&font.font);
    }
    // Copies retired during a test are freed here, so the next test's count of retired nodes
    // starts from nothing.
    ~kelFloatingPointsTest() override { releaseRetiredNodes(); }

    // Writes the template's lines as the score keeper does: text, place 200 wide and 20 high.
    void write(int index, const std::string& text, int32_t x, int32_t y, int32_t align = XUI_HALIGN_LEFT)
    {
        points.line(index).setCaption(text);
        points.line(index).setHAlign(align);
        points.line(index).setRect(x, y, 200, 20, false);
    }
    void draw(kelFloatingPoints& popUp)
    {
        xuiTexture target;
        xuiRenderContext context(target);
        popUp.render(context);
    }
    // The top-left corner of the line's stored rectangle.
    xuiPoint placeOf(const kelFloatingPoints& popUp, int line) const
    {
        const xuiRect& r = popUp.line(line).storedRect();
        return {r.x, r.y};
    }

    test::TestPointer graphics;
    // Declared before the document, so the lines' font outlives the document and every copy made
    // from it.
    test::MeasuredFont font{10, 20};
    test::GameDocument doc;
    kelFloatingPoints& points;
};

TEST_F(kelFloatingPointsTest, ASpawnedCopyJoinsTheTemplatesParentWithItsLines)
{
    write(0, "+ 100", 300, 200);
    write(1, "Speed bonus!", 310, 225, XUI_HALIGN_CENTER);
    write(2, "++ 50", 320, 250, XUI_HALIGN_RIGHT);
    const int before = kelFloatingPoints::activeCount();
    // The copy gets the document as its parent. It becomes the fourth child after the font, the
    // template and the trailing container, and it is counted as active from the moment it is made.
    kelFloatingPoints* copy = points.spawn(3.0f, 3);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), doc.document());
    EXPECT_EQ(doc.document()->childAt(3), copy) << "after everything listed before";
    EXPECT_EQ(copy->typeId(), KEL_TYPE_FLOATINGPOINTS);
    EXPECT_EQ(kelFloatingPoints::activeCount(), before + 1);
    EXPECT_TRUE(copy->active());
    EXPECT_FALSE(copy->laidOut());
    EXPECT_FALSE(copy->paused());
    EXPECT_FLOAT_EQ(copy->remaining(), 3.0f);
    EXPECT_EQ(copy->motion(), kelFloatingPoints::MOTION_UP);
    EXPECT_EQ(copy->lineCount(), 3);
    // A copy covers the whole 1024 by 768 screen, whatever its lines' places.
    EXPECT_EQ(copy->storedRect(), (xuiRect{0, 0, 1024, 768}));
    EXPECT_FALSE(copy->hasFlags(XUI_FLAG_EVENTS)) << "a pop-up takes no input";
    EXPECT_TRUE(copy->hasFlags(XUI_FLAG_UPDATE | XUI_FLAG_RENDER));
    for (int i = 0; i < 3; ++i) {
        const xuiLabel& line = copy->line(i);
        EXPECT_EQ(line.caption(), points.line(i).caption());
        EXPECT_EQ(line.storedRect(), points.line(i).storedRect());
        EXPECT_EQ(line.hAlign(), points.line(i).hAlign());
        EXPECT_EQ(line.font(), &font.font);
        EXPECT_FLOAT_EQ(line.alpha(), 1.0f);
        EXPECT_TRUE(line.hasFlags(XUI_FLAG_RENDER));
    }
    EXPECT_FALSE(points.active()) << "the template is never shown";
    // Destroying a copy takes it back off the active count.
    delete copy;
    EXPECT_EQ(kelFloatingPoints::activeCount(), before);
}

TEST_F(kelFloatingPointsTest, ACopyShowsAtMostThreeLines)
{
    // The asked line count is clamped to 0..kLineCount: 5 gives 3, and 0 or less gives none. Lines
    // past the count lose their render flag.
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 3}, {5, 3}, {0, 0}, {-2, 0}};
    for (const auto& [asked, shown] : cases) {
        kelFloatingPoints* copy = points.spawn(1.0f, asked);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->lineCount(), shown) << asked;
        for (int i = 0; i < kelFloatingPoints::kLineCount; ++i)
            EXPECT_EQ(copy->line(i).hasFlags(XUI_FLAG_RENDER), i < shown) << asked << " line " << i;
    }
}

TEST(kelFloatingPointsAloneTest, ATemplateWithoutAParentSpawnsNothing)
{
    kelFloatingPoints loose;
    const int before = kelFloatingPoints::activeCount();
    // With no parent to join, spawn returns null and counts nothing.
    EXPECT_EQ(loose.spawn(3.0f, 1), nullptr);
    EXPECT_EQ(kelFloatingPoints::activeCount(), before);
}

TEST_F(kelFloatingPointsTest, LinesDriftTwoPixelsAFrameWhateverTheFrameTime)
{
    write(0, "+ 100", 300, 200);
    write(1, "+ 5", 310, 225);
    kelFloatingPoints* up = points.spawn(3.0f, 2);
    kelFloatingPoints* down = points.spawn(3.0f, 2);
    down->setMotion(kelFloatingPoints::MOTION_DOWN);
    const float steps[] = {0.001f, 0.1f, 0.033f};
    for (int frame = 1; frame <= 3; ++frame) {
        up->update(steps[frame - 1]);
        down->update(steps[frame - 1]);
        EXPECT_EQ(placeOf(*up, 0), (xuiPoint{300, 200 - 2 * frame}));
        EXPECT_EQ(placeOf(*up, 1), (xuiPoint{310, 225 - 2 * frame}));
        EXPECT_EQ(placeOf(*down, 0), (xuiPoint{300, 200 + 2 * frame}));
    }
}

// Each step takes the share of the alpha that the frame is of the time left after it, so the
// fade is even and ends one frame before the time does.
TEST_F(kelFloatingPointsTest, LinesFadeToNothingAsTheTimeRunsOut)
{
    kelFloatingPoints* copy = points.spawn(1.0f, 3);
    for (int step = 1; step <= 4; ++step) {
        copy->update(0.25f);
        // With a one-second life in quarter steps, the expected alpha after steps 1 to 4 is
        // 0.5/0.75, 0.25/0.75, 0 and 0.
        const float expected = std::max(0.0f, (1.0f - 0.25f * static_cast<float>(step + 1)) / 0.75f);
        for (int i = 0; i < 3; ++i) {
            const float alpha = copy->line(i).alpha();
            EXPECT_FALSE(std::isnan(alpha));
            EXPECT_NEAR(alpha, expected, 1e-5f) << "step " << step;
        }
    }
    EXPECT_FLOAT_EQ(copy->remaining(), 0.0f) << "exactly out of time: transparent, not a division by 0";
    // Reaching exactly zero remaining does not by itself retire the copy.
    EXPECT_TRUE(copy->active());
    EXPECT_EQ(copy->parent(), doc.document());
}

TEST_F(kelFloatingPointsTest, ACopyLeavesTheTreeDuringTheWalkAndIsDestroyedAfterTheFrame)
{
    const int before = kelFloatingPoints::activeCount();
    points.spawn(0.05f, 1);
    points.spawn(0.05f, 1);
    points.spawn(10.0f, 1);
    ASSERT_EQ(kelFloatingPoints::activeCount(), before + 3);
    // A 0.1 s walk ends the two 0.05 s copies mid-walk. They leave the tree and wait in the
    // retired list until released.
    xuiUpdateTraversal(0.1f).traverse(doc.document());
    EXPECT_EQ(kelFloatingPoints::activeCount(), before + 1);
    EXPECT_EQ(retiredNodeCount(), 2u);
    ASSERT_EQ(doc.document()->childCount(), 4) << "the template, its neighbours and the living copy";
    const auto* living = kelFloatingPoints::cast(doc.document()->childAt(3));
    ASSERT_NE(living, nullptr);
    // The living copy was updated in the same walk even though the two removed siblings came
    // before it, moving 10 to 9.9.
    EXPECT_FLOAT_EQ(living->remaining(), 9.9f) << "updated in the same walk as the copies that left";
    EXPECT_EQ(releaseRetiredNodes(), 2u);
}

TEST_F(kelFloatingPointsTest, ALifeThatIsNoNumberEndsAtOnce)
{
    const int before = kelFloatingPoints::activeCount();
    // NaN fails every comparison, so it must still end the copy. A negative life and zero life do
    // the same after one update.
    for (float life : {std::numeric_limits<float>::quiet_NaN(), -1.0f, 0.0f}) {
        kelFloatingPoints* copy = points.spawn(life, 1);
        copy->update(0.033f);
        EXPECT_FALSE(copy->active()) << life;
        EXPECT_TRUE(copy->isRetired()) << life;
    }
    EXPECT_EQ(kelFloatingPoints::activeCount(), before);
}

TEST_F(kelFloatingPointsTest, APausedCopyNeitherMovesNorFadesNorAges)
{
    write(0, "+ 100", 300, 200);
    kelFloatingPoints* first = points.spawn(1.0f, 1);
    kelFloatingPoints* second = points.spawn(1.0f, 1);
    // Set through the template, the pause reaches every copy but not the template itself.
    points.setCopiesPaused(true);
    EXPECT_TRUE(first->paused());
    EXPECT_TRUE(second->paused());
    EXPECT_FALSE(points.paused()) << "the template is no pop-up";
    for (int i = 0; i < 10; ++i)
        first->update(0.5f);
    EXPECT_EQ(placeOf(*first, 0), (xuiPoint{300, 200}));
    EXPECT_FLOAT_EQ(first->line(0).alpha(), 1.0f);
    EXPECT_FLOAT_EQ(first->remaining(), 1.0f);
    EXPECT_TRUE(first->active());

    points.setCopiesPaused(false);
    // Unpaused, one half-second update drifts 2 pixels to y 198 and halves the one-second life.
    first->update(0.5f);
    EXPECT_EQ(placeOf(*first, 0), (xuiPoint{300, 198}));
    EXPECT_FLOAT_EQ(first->remaining(), 0.5f);
    second->setPaused(true);
    // Pausing a single copy stops its ageing as well.
    second->update(0.5f);
    EXPECT_FLOAT_EQ(second->remaining(), 1.0f);
}

// ---- Layout ---------------------------------------------------------------------------------

TEST_F(kelFloatingPointsTest, TheFirstDrawingMovesTheTextsInsideTheScreen)
{
    // "+ 100" is 50 pixels wide and 20 high in the test font.
    struct Case {
        const char* name;
        xuiPoint at;
        int32_t align;
        xuiPoint offset;
    };
    // Offsets keep the reach of every line inside 1024 by 768. 1000 + 50 = 1050 gives -26, and 740
    // + 50 + 20 = 810 for the third line gives -42. Left and above are pushed back by the
    // overhang. The corner case gives 1020 + 20 + 50 - 1024 = 66 and 760 + 50 + 20 - 768 = 62.
    // Centred at 930, the text ends at 930 + 74 + 50 = 1054, giving -30.
    const Case cases[] = {
        {"inside", {300, 200}, XUI_HALIGN_LEFT, {0, 0}},
        {"at the right edge", {974, 200}, XUI_HALIGN_LEFT, {0, 0}},
        {"past the right edge", {1000, 200}, XUI_HALIGN_LEFT, {-26, 0}},
        {"past the bottom", {300, 740}, XUI_HALIGN_LEFT, {0, -42}},
        {"left of the screen", {-30, 200}, XUI_HALIGN_LEFT, {30, 0}},
        {"above the screen", {300, -5}, XUI_HALIGN_LEFT, {0, 5}},
        {"past the corner", {1020, 760}, XUI_HALIGN_LEFT, {-66, -62}},
        // Centred in a 200-pixel place: the text starts 99 - 25 pixels into it.
        {"centred at the right edge", {900, 200}, XUI_HALIGN_CENTER, {0, 0}},
        {"centred past the right edge", {930, 200}, XUI_HALIGN_CENTER, {-30, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(0, "+ 100", c.at.x, c.at.y, c.align);
        write(1, "+ 100", c.at.x + 10, c.at.y + 25, c.align);
        write(2, "+ 100", c.at.x + 20, c.at.y + 50, c.align);
        // Three lines only near the bottom, so that the lower lines decide the vertical offset.
        kelFloatingPoints* copy = points.spawn(3.0f, c.at.y > 700 ? 3 : 1);
        draw(*copy);
        EXPECT_TRUE(copy->laidOut());
        EXPECT_EQ(copy->layoutOffset(), c.offset);
        EXPECT_EQ(placeOf(*copy, 0), (xuiPoint{c.at.x + c.offset.x, c.at.y + c.offset.y}));
        draw(*copy);
        EXPECT_EQ(placeOf(*copy, 0), (xuiPoint{c.at.x + c.offset.x, c.at.y + c.offset.y})) << "laid out once";
    }
}

TEST_F(kelFloatingPointsTest, AllLinesMoveTogether)
{
    write(0, "+ 100", 980, 100);
    write(1, "Speed bonus!", 990, 125);
    write(2, "++ 50", 1000, 150);
    kelFloatingPoints* copy = points.spawn(3.0f, 3);
    draw(*copy);
    // The widest reach is the second line's: 990 + 120.
    EXPECT_EQ(copy->layoutOffset(), (xuiPoint{-86, 0}));
    EXPECT_EQ(placeOf(*copy, 0), (xuiPoint{894, 100}));
    EXPECT_EQ(placeOf(*copy, 1), (xuiPoint{904, 125}));
    EXPECT_EQ(placeOf(*copy, 2), (xuiPoint{914, 150}));
}

TEST_F(kelFloatingPointsTest, LinesMovedByTheLayoutAreRepaintedAtTheNextUpdateEvenWhenPaused)
{
    xuiDocument& screen = *doc.document();
    write(0, "+ 100", 1000, 200);
    kelFloatingPoints* copy = points.spawn(3.0f, 1);
    // Only the 24 pixels from 1000 to the screen's edge are checked, since the new pop-up asks for
    // its drawing at its place before layout.
    EXPECT_FALSE(screen.dirtyRectsIn({1000, 200, 24, 20}).empty()) << "a new pop-up asks for its drawing";
    xuiTexture target;
    xuiRenderContext context(target);
    xuiRenderingTraversal(context).traverse(&screen);
    ASSERT_TRUE(copy->laidOut());
    ASSERT_FALSE(screen.isDirty());
    copy->setPaused(true);
    copy->update(0.1f);
    int64_t area = 0;
    // After layout the line sits at 974. A paused update must repaint exactly that 50 by 20 place,
    // without drifting it.
    for (const xuiRect& r : screen.dirtyRectsIn({974, 200, 50, 20}))
        area += int64_t{r.w} * r.h;
    EXPECT_EQ(area, 50 * 20);
    EXPECT_EQ(placeOf(*copy, 0), (xuiPoint{974, 200})) << "paused: repainted, not moved";
}

// Fonts padded for an outline draw each glyph left of the pen by their x adjustment: a drifting
// line repaints that strip too, or its first glyph's left edge would trail behind it.
TEST_F(kelFloatingPointsTest, ADriftRepaintsWhereTheFirstGlyphIsDrawnLeftOfThePen)
{
    // 18 pixels a character and 20 high, with each glyph drawn 8 pixels left of the pen.
    test::MeasuredFont padded{18, 20, -8};
    xuiDocument& screen = *doc.document();
    write(0, "+ 100", 300, 200);
    points.line(0).setFont(&padded.font);
    kelFloatingPoints* copy = points.spawn(3.0f, 1);
    xuiTexture target;
    xuiRenderContext context(target);
    xuiRenderingTraversal(context).traverse(&screen);
    ASSERT_FALSE(screen.isDirty());
    copy->update(0.033f);
    int64_t area = 0;
    // The old place spans y 200 to 220 and the new one 198 to 218. Together they make the 22 rows
    // of the 8-pixel strip from 292 to 300.
    for (const xuiRect& r : screen.dirtyRectsIn({292, 190, 8, 30}))
        area += int64_t{r.w} * r.h;
    EXPECT_EQ(area, 8 * 22) << "the strip left of the pen, at the old place and the new";
}

TEST_F(kelFloatingPointsTest, ATemplateDrawsNothingAndNeverLaysOut)
{
    write(0, "+ 100", 1000, 200);
    // The template is never laid out or moved, whether drawn or updated.
    draw(points);
    EXPECT_FALSE(points.laidOut());
    EXPECT_EQ(placeOf(points, 0), (xuiPoint{1000, 200}));
    points.update(5.0f);
    EXPECT_EQ(placeOf(points, 0), (xuiPoint{1000, 200}));
}

TEST(kelFloatingPointsReadingTest, TheFontIsEveryLinesFont)
{
    // A font attribute pointing at a sound node leaves every line without a font.
    const test::GameDocument doc(R"(<font id="fnt"/><sfx id="sound"/>
      <vnr:floatingpoints id="points" font="fnt"/><vnr:floatingpoints id="wrong" font="sound"/>)");
    const auto* points = kelFloatingPoints::cast(doc.byId("points"));
    const auto* wrong = kelFloatingPoints::cast(doc.byId("wrong"));
    ASSERT_NE(points, nullptr);
    for (int i = 0; i < kelFloatingPoints::kLineCount; ++i) {
        EXPECT_EQ(points->line(i).font(), doc.byId("fnt"));
        EXPECT_EQ(wrong->line(i).font(), nullptr);
    }
    EXPECT_TRUE(points->isKindOf(XUI_TYPE_CONTROL));
    EXPECT_FALSE(points->isKindOf(XUI_TYPE_CONTAINER));
}

} // namespace
} // namespace kel
