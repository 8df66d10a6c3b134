/*
 * Checks how geometry changes and repaint requests on an xuiControl mark its document's dirty
 * region and fire hooks. Scene builds a document holding one screen container at (100, 50) with
 * one control inside, then clears the dirty region and the log. Dirty rectangles are in screen
 * coordinates, so control rectangles appear offset by the screen's origin. Later tests cover
 * detached controls, absolute rectangles through nested containers and a group, and the clipping
 * of paint rectangles.
 */
#include "xui/xuiContainer.h"
#include "xui/xuiDocument.h"
#include "xui/xuiGroup.h"
#include "xuiTestSupport.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

using test::Log;

// document > screen container at (100, 50) > control; the region starts empty.
struct Scene {
    Log log;
    xuiDocument document;
    test::LoggingContainer* screen = new test::LoggingContainer(log, "screen");
    test::LoggingControl* control = new test::LoggingControl(log, "c", {10, 20, 30, 40});

    Scene()
    {
        document.addChild(screen);
        for (int i = 0; i < 4; ++i) {
            screen->setAutoLayout(i, 0);
        }
        screen->setRect(100, 50, 800, 600, false);
        screen->addChild(control);
        // Adding the nodes and setting the rect already invalidate areas and log hooks; clearing
        // both here limits each test's expectations to its own change.
        document.clearDirty();
        log.clear();
    }
    std::vector<xuiRect> dirty() const { return document.dirtyRegion().rects(); }
};

TEST(xuiControlTest, GeometryChangesInvalidateTheOldAndNewArea)
{
    struct Case {
        const char* name;
        void (*change)(xuiControl&);
        std::vector<xuiRect> dirty;
        Log hooks;
    };
    // The control's old area {10, 20, 30, 40} shows as {110, 70, 30, 40}. Overlapping old and new
    // areas come back as one union: {110, 70, 40, 40} for the move to x = 20. A repaint request is
    // cut to the control, so {0, 0, 15, 25} keeps {10, 20, 5, 5}, while {0, 0, 10, 100} only
    // touches its left edge and marks nothing. Without notify the same areas are dirtied, but no
    // hook is logged.
    const Case cases[] = {
        {"setRect with notify", [](xuiControl& c) { c.setRect(200, 20, 30, 10, true); },
         {{110, 70, 30, 40}, {300, 70, 30, 10}}, {"screen.childRect(c)", "c.rect=200,20,30,10"}},
        {"setRect without notify", [](xuiControl& c) { c.setRect(200, 20, 30, 10, false); },
         {{110, 70, 30, 40}, {300, 70, 30, 10}}, {}},
        {"overlapping move", [](xuiControl& c) { c.setPosition(20, 20); },
         {{110, 70, 40, 40}}, {"screen.childRect(c)", "c.rect=20,20,30,40"}},
        {"growth", [](xuiControl& c) { c.setSize(30, 60); }, {{110, 70, 30, 60}},
         {"screen.childRect(c)", "c.rect=10,20,30,60"}},
        {"shrink to nothing", [](xuiControl& c) { c.setSize(0, 0); }, {{110, 70, 30, 40}},
         {"screen.childRect(c)", "c.rect=10,20,0,0"}},
        {"partial repaint", [](xuiControl& c) { c.invalidateRect({0, 0, 15, 25}); }, {{110, 70, 5, 5}}, {}},
        {"repaint outside the control", [](xuiControl& c) { c.invalidateRect({0, 0, 10, 100}); }, {}, {}},
    };
    for (const Case& c : cases) {
        Scene scene;
        c.change(*scene.control);
        EXPECT_EQ(scene.dirty(), c.dirty) << c.name;
        EXPECT_EQ(scene.log, c.hooks) << c.name;
    }
}

TEST(xuiControlTest, UntrackedOrDetachedControlsInvalidateNothing)
{
    Scene scene;
    scene.control->setTracksChanges(false);
    scene.control->setRect(0, 0, 500, 500, true);
    EXPECT_TRUE(scene.dirty().empty());

    test::LoggingControl loose(scene.log, "loose", {0, 0, 10, 10});
    loose.setRect(5, 5, 10, 10, true);
    loose.invalidate();
    EXPECT_EQ(loose.findDocument(), nullptr);
    EXPECT_EQ(scene.control->findDocument(), &scene.document);
    EXPECT_TRUE(scene.dirty().empty());
}

TEST(xuiControlTest, ContainerMoveInvalidatesOnlyTheNewArea)
{
    Scene scene;
    // Shrinking the screen in place from 800x600 to 10x10 marks nothing. Moving it to the origin
    // then marks only its new area, not the old one at (100, 50).
    scene.screen->setRect(100, 50, 10, 10, true);
    EXPECT_TRUE(scene.dirty().empty()) << "a pure size change";
    scene.screen->setRect(0, 0, 10, 10, true);
    EXPECT_EQ(scene.dirty(), (std::vector<xuiRect>{{0, 0, 10, 10}}));
}

TEST(xuiControlTest, AbsoluteRectanglesAddOnlyContainerAncestors)
{
    xuiDocument document;
    xuiGroup* group = new xuiGroup;
    document.addChild(group);
    xuiContainer* outer = new xuiContainer;
    group->addChild(outer);
    xuiContainer* inner = new xuiContainer;
    outer->addChild(inner);
    xuiControl* control = new xuiControl;
    inner->addChild(control);
    for (xuiContainer* c : {outer, inner}) {
        c->setAutoLayout(xuiContainer::AUTO_X, 0);
        c->setAutoLayout(xuiContainer::AUTO_Y, 0);
    }
    outer->setRect(300, 200, 0, 0, true);
    inner->setRect(-350, 20, 0, 0, true);
    control->setRect(10, -250, 5, 6, true);

    EXPECT_EQ(control->getRect(false), (xuiRect{10, -250, 5, 6}));
    // Only the two containers add their origins: x = 300 - 350 + 10 = -40 and y = 200 + 20 - 250 =
    // -30. The group between the document and outer contributes nothing.
    EXPECT_EQ(control->getRect(true), (xuiRect{-40, -30, 5, 6}));
    EXPECT_EQ(control->lastAbsoluteRect(), (xuiRect{-40, -30, 5, 6}));
    // Auto size gives inner a width of 10 + 5 = 15 and a height of -250 + 6 = -244.
    EXPECT_EQ(inner->getRect(true), (xuiRect{-50, 220, 15, -244})) << "auto size reaches the child's far edges";
    EXPECT_EQ(control->parentOrigin(), (xuiPoint{-50, 220}));

    document.clearDirty();
    // The new absolute area {-5, 20, 10, 10} is cut at x = 0 to {0, 20, 5, 10}. The old area {-40,
    // -30, 5, 6} lies wholly at negative coordinates and adds nothing.
    control->setRect(45, -200, 10, 10, true);
    EXPECT_EQ(document.dirtyRegion().rects(), (std::vector<xuiRect>{{0, 20, 5, 10}}))
        << "old area off screen, new one cut to it";
}

TEST(xuiControlTest, PaintRectsKeepTheInsideOfTheControl)
{
    xuiControl control;
    control.setRect(10, 10, 20, 20, false);
    xuiRectList list;
    list.add({0, 0, 15, 15});
    list.add({100, 100, 5, 5});
    list.add({25, 25, 50, 50});
    // Each listed rectangle is intersected with the control's {10, 10, 20, 20}, and the one at
    // (100, 100) misses it and is dropped.
    control.addPaintRects(list);
    EXPECT_EQ(control.paintRects().rects(), (std::vector<xuiRect>{{10, 10, 5, 5}, {25, 25, 5, 5}}));
}

} // namespace
} // namespace kel
