// The rendering walk on the headless screen: only what meets the dirty region is drawn, each
// control clipped to it unless its clip is off, later siblings over earlier ones, hidden subtrees
// not at all; the region is empty afterwards.
#include "xuiTraversalTestSupport.h"

#include "xui/xuiDocument.h"
#include "xui/xuiInvalidateTraversal.h"
#include "xui/xuiRenderingTraversal.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

using test::kBackground;
using test::opaque;
using test::PaintedContainer;
using test::PaintedControl;

// Colours are 0xRRGGBB; opaque() adds the alpha byte so they can be compared with screen pixels.
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0x0000FF;

// document > screen container at (0, 0) covering the screen; the region starts empty.
class RenderWalkTest : public ::testing::Test {
protected:
    RenderWalkTest()
    {
        document.addChild(root);
        // Cleared after the root is attached, so each test starts with an empty region and only
        // its own invalidate calls decide what gets drawn.
        document.clearDirty();
    }

    template <typename Node>
    Node* add(Node* node, xuiContainer* parent = nullptr)
    {
        (parent != nullptr ? parent : root)->addChild(node);
        // Cleared again after each insertion for the same reason, whatever the insertion added to
        // the region.
        document.clearDirty();
        return node;
    }

    void render() { xuiRenderingTraversal(screen.context).traverse(&document); }

    test::Screen screen;
    xuiDocument document;
    // Paints 0x101010, the same RGB as kBackground, so an area the root repaints looks like
    // untouched screen.
    xuiContainer* root = new test::PaintedContainer(0x101010, kScreenRect);
};

TEST_F(RenderWalkTest, OverlappingSiblingsInOneDirtyRectangle)
{
    // The dirty rectangle spans 150..350. first (100..300) and second (200..400) both meet it,
    // while outside at 700 does not. At (250, 250) both overlap and the later green wins; (120,
    // 120) and (380, 380) lie on a control but outside the rectangle, so they stay background.
    auto* first = add(new PaintedControl(kRed, {100, 100, 200, 200}));
    auto* second = add(new PaintedControl(kGreen, {200, 200, 200, 200}));
    auto* outside = add(new PaintedControl(kBlue, {700, 500, 50, 50}));
    document.invalidate({150, 150, 200, 200});

    render();

    EXPECT_EQ(first->renders, 1);
    EXPECT_EQ(second->renders, 1);
    EXPECT_EQ(outside->renders, 0);
    EXPECT_EQ(screen.at(160, 160), opaque(kRed));
    EXPECT_EQ(screen.at(250, 250), opaque(kGreen)) << "the later sibling is drawn over the earlier";
    EXPECT_EQ(screen.at(120, 120), kBackground) << "the first sibling is clipped to the dirty rectangle";
    EXPECT_EQ(screen.at(380, 380), kBackground) << "the second sibling is clipped to the dirty rectangle";
    EXPECT_EQ(screen.at(720, 520), kBackground);
    EXPECT_FALSE(document.isDirty());
    // The rendering walk also empties the control's pending paint list.
    EXPECT_TRUE(first->paintRects().empty());
}

TEST_F(RenderWalkTest, TwoDirtyRectanglesDrawAControlTwiceClippedOnlyWhenItsClipIsOn)
{
    for (const bool clip : {true, false}) {
        SCOPED_TRACE(clip ? "clip on" : "clip off");
        // The screen is repainted each pass, so pixels left by the clip-on pass cannot satisfy the
        // clip-off pass.
        test::Screen::fill(*screen.texture, kBackground);
        auto* wide = add(new PaintedControl(kRed, {100, 100, 400, 100}));
        wide->setClip(clip);
        document.invalidate({150, 120, 20, 20});
        document.invalidate({400, 120, 20, 20});

        render();

        // One render per dirty rectangle it meets; (300, 150) lies between the two rectangles and
        // is painted only when the clip is off.
        EXPECT_EQ(wide->renders, 2);
        EXPECT_EQ(screen.at(155, 125), opaque(kRed));
        EXPECT_EQ(screen.at(405, 125), opaque(kRed));
        EXPECT_EQ(screen.at(300, 150), clip ? kBackground : opaque(kRed));
        root->removeChild(wide);
        // Removed first, then deleted by the test, and the region is cleared, so the next pass
        // starts with an empty tree and region.
        delete wide;
        document.clearDirty();
    }
}

// The clip of a painted sibling must not linger: the control after it draws without any clip.
TEST_F(RenderWalkTest, AClipOffControlAfterAClippedSiblingIsNotCutToTheSiblingsClip)
{
    add(new PaintedControl(kRed, {100, 100, 50, 50}));
    auto* unclipped = add(new PaintedControl(kGreen, {0, 0, 300, 300}));
    unclipped->setClip(false);
    document.invalidate({100, 100, 10, 10});

    render();

    // The green control reaches (250, 250) and (5, 5), far outside both the dirty rectangle and
    // the red sibling's 100..150 area.
    EXPECT_EQ(screen.at(105, 105), opaque(kGreen));
    EXPECT_EQ(screen.at(250, 250), opaque(kGreen));
    EXPECT_EQ(screen.at(5, 5), opaque(kGreen));
}

TEST_F(RenderWalkTest, RenderFlagOffHidesTheSubtree)
{
    auto* panel = add(new PaintedContainer(kBlue, {100, 100, 300, 300}));
    auto* inner = add(new PaintedControl(kRed, {10, 10, 50, 50}), panel);
    panel->setFlags(XUI_FLAGS_DEFAULT & ~XUI_FLAG_RENDER);
    document.invalidateAll();

    render();

    // Turning off the render bit on the panel stops its own render, its overlay and its child's
    // render alike.
    EXPECT_EQ(panel->renders, 0);
    EXPECT_EQ(panel->overlays, 0);
    EXPECT_EQ(inner->renders, 0);
    // Background RGB, repainted by the root because invalidateAll covers this point.
    EXPECT_EQ(screen.at(120, 120), opaque(0x101010));
    EXPECT_FALSE(document.isDirty());
}

TEST_F(RenderWalkTest, ChildrenDrawUnderTheirContainersOriginAndOverlaysFollowPerDirtyRectangle)
{
    auto* panel = add(new PaintedContainer(kBlue, {300, 200, 200, 200}));
    auto* inner = add(new PaintedControl(kRed, {10, 20, 30, 40}), panel);
    // The first rectangle meets only the panel, and the second is exactly inner on screen: 300 +
    // 10 by 200 + 20, size 30 x 40.
    document.invalidate({300, 200, 10, 10});
    document.invalidate({310, 220, 30, 40});

    render();

    // Both rectangles meet the panel, so it renders and overlays twice, while inner meets only the
    // second rectangle.
    EXPECT_EQ(panel->renders, 2);
    EXPECT_EQ(panel->overlays, 2);
    EXPECT_EQ(inner->renders, 1);
    EXPECT_EQ(screen.at(311, 221), opaque(kRed));
    EXPECT_EQ(screen.at(339, 259), opaque(kRed));
    EXPECT_EQ(screen.at(305, 205), opaque(kBlue));
    // Inside the panel but outside both dirty rectangles, so it is left as background.
    EXPECT_EQ(screen.at(345, 225), kBackground);
}

TEST_F(RenderWalkTest, PendingPaintRectanglesReachTheRegionThroughTheInvalidateWalk)
{
    auto* panel = add(new PaintedContainer(kBlue, {300, 200, 200, 200}));
    auto* inner = add(new PaintedControl(kRed, {10, 20, 30, 40}), panel);
    xuiRectList pending;
    pending.add({0, 0, 25, 30});
    inner->addPaintRects(pending);

    xuiInvalidateTraversal().traverse(&document);
    // The pending (0, 0, 25, 30) is expected to be cut to inner's (10, 20, 30, 40), which gives
    // (10, 20, 15, 10), and then shifted by the panel origin (300, 200) to (310, 220, 15, 10).
    ASSERT_EQ(document.dirtyRegion().rects(), std::vector<xuiRect>({{310, 220, 15, 10}}));
    render();

    EXPECT_EQ(inner->renders, 1);
    EXPECT_EQ(screen.at(312, 222), opaque(kRed));
    EXPECT_EQ(screen.at(330, 235), kBackground) << "nothing outside the pending area is drawn";
}

TEST_F(RenderWalkTest, AWalkWithoutDocumentDrawsOnlyPendingPaintRectangles)
{
    auto* panel = add(new PaintedContainer(kBlue, {300, 200, 200, 200}));
    auto* inner = add(new PaintedControl(kRed, {10, 20, 30, 40}), panel);
    document.invalidateAll();
    xuiRectList pending;
    pending.add({10, 20, 5, 5});
    inner->addPaintRects(pending);

    // The walk starts at the panel, so the panel is not rendered even though the whole document is
    // dirty, and only inner's pending area is drawn.
    xuiRenderingTraversal(screen.context).traverse(panel);

    EXPECT_EQ(panel->renders, 0);
    EXPECT_EQ(inner->renders, 1);
    EXPECT_TRUE(document.isDirty()) << "only a walk that met the document empties its region";
}

} // namespace
} // namespace kel
