// A use stands for its target in every walk: rectangle, update, events, drawing and picking.
// Loops (a use that would walk through itself) are refused or cut short.
#include "xuiTraversalTestSupport.h"

#include "xui/xuiDocument.h"
#include "xui/xuiEventTraversal.h"
#include "xui/xuiPickingTraversal.h"
#include "xui/xuiRenderingTraversal.h"
#include "xui/xuiUpdateTraversal.h"
#include "xui/xuiUse.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

using test::kBackground;
using test::opaque;
using test::PaintedContainer;
using test::PaintedControl;

class Counting : public test::Probe<xuiControl> {
public:
    Counting(std::vector<std::string>& log, std::string id, xuiRect r) : Probe(log, std::move(id), r) {}
    // Counts updates on top of the probe's event log, to tell whether a use forwarded update.
    void update(float) override { ++updates; }
    int updates = 0;
};

TEST(xuiUseTest, AnswersItsTargetsRectangle)
{
    PaintedContainer panel(0, {100, 50, 300, 300});
    auto* target = new PaintedControl(0, {10, 20, 30, 40});
    panel.addChild(target);
    xuiUse use;
    // Without a target the use answers an empty rectangle.
    EXPECT_EQ(use.getRect(true), xuiRect{});
    ASSERT_TRUE(use.setTarget(target));
    EXPECT_EQ(use.getRect(false), xuiRect({10, 20, 30, 40}));
    // With true the panel origin is added: 100 + 10 and 50 + 20 give (110, 70).
    EXPECT_EQ(use.getRect(true), xuiRect({110, 70, 30, 40}));
}

TEST(xuiUseTest, RefusesATargetThatWouldLoop)
{
    xuiContainer outer;
    auto* middle = new xuiContainer;
    auto* use = new xuiUse;
    outer.addChild(middle);
    middle->addChild(use);
    xuiUse other;
    ASSERT_TRUE(other.setTarget(use));

    // Refused: the use itself, its ancestors middle and outer, and other, whose target is the use.
    EXPECT_FALSE(use->setTarget(use));
    EXPECT_FALSE(use->setTarget(middle));
    EXPECT_FALSE(use->setTarget(&outer));
    EXPECT_FALSE(use->setTarget(&other)) << "a chain of uses leading back to the use";
    // A refused call leaves the target unset.
    EXPECT_EQ(use->target(), nullptr);
}

// The target was set while the use stood elsewhere; then the use was moved below its target.
// Every walk through the use must come to an end.
TEST(xuiUseTest, AUseMovedBelowItsOwnTargetDoesNotWalkForever)
{
    test::Screen screen;
    xuiDocument document;
    auto* target = new PaintedContainer(0xFF0000, {10, 10, 100, 100});
    auto* use = new xuiUse;
    document.addChild(target);
    document.addChild(use);
    ASSERT_TRUE(use->setTarget(target));
    // The target was accepted while use and target were siblings; moving the use under its target
    // creates the loop afterwards.
    target->addChild(use);
    target->setAutoLayout(xuiContainer::AUTO_W, 1);

    // The target's auto width asks the use, which must answer 0 instead of asking the target
    // again.
    EXPECT_EQ(use->getRect(false).w, 0) << "the layout asked the use, which had to answer without its target";
    xuiUpdateTraversal(0.1f).traverse(&document);
    xuiEvent click;
    click.type = XUI_EVENT_MOUSEBUTTONDOWN;
    xuiEventTraversal(click).traverse(&document);
    document.invalidateAll();
    xuiRenderingTraversal(screen.context).traverse(&document);
    use->render(screen.context);
    // Each walk and the direct render must return; a point far off every node picks nothing.
    EXPECT_EQ(pick(&document, -1, 5000, 5000), nullptr);
}

TEST(xuiUseTest, UpdatesAndFeedsItsTarget)
{
    std::vector<std::string> log;
    Counting single(log, "single", {0, 0, 10, 10});
    single.consumes = true;
    test::Probe<xuiContainer> panel(log, "panel", {100, 100, 50, 50});
    auto* child = new Counting(log, "child", {0, 0, 10, 10});
    child->consumes = true;
    panel.addChild(child);

    xuiUse use;
    xuiEvent click;
    click.type = XUI_EVENT_MOUSEBUTTONDOWN;
    click.x = 105;
    click.y = 107;

    use.update(0.1f);
    // Without a target the event is not consumed, even though it lands on single's area.
    EXPECT_FALSE(use.handleEvent(click)) << "without a target";

    use.setTarget(&single);
    use.update(0.1f);
    EXPECT_EQ(single.updates, 1);
    // single consumes, so the use reports the event as consumed.
    EXPECT_TRUE(use.handleEvent(click)) << "a control target answers for itself";

    use.setTarget(&panel);
    use.update(0.1f);
    EXPECT_EQ(child->updates, 1) << "a container target gets a walk of its own";
    // child consumes, yet the container walk's result is reported as false.
    EXPECT_FALSE(use.handleEvent(click)) << "a container target's walk is never reported as consumed";
    // single and panel see the raw point; child sees it minus the panel origin: 105 - 100 = 5 and
    // 107 - 100 = 7.
    EXPECT_EQ(log, std::vector<std::string>({"single(105,107)", "panel(105,107)", "child(5,7)"}));
}

// The target sits away from its container's origin: its children must be drawn where the target
// is drawn, each in its own place inside it. Deeper descendants are not drawn.
TEST(xuiUseTest, DrawsAContainerTargetWithItsDirectChildren)
{
    test::Screen screen;
    xuiDocument elsewhere;
    auto* target = new PaintedContainer(0x808080, {300, 200, 100, 100});
    auto* child = new PaintedControl(0xFF0000, {10, 10, 20, 20});
    auto* nested = new PaintedContainer(0x00FF00, {50, 50, 40, 40});
    auto* deep = new PaintedControl(0x0000FF, {0, 0, 10, 10});
    elsewhere.addChild(target);
    target->addChild(child);
    target->addChild(nested);
    nested->addChild(deep);

    xuiDocument overlay;
    auto* use = new xuiUse;
    overlay.addChild(use);
    // The use stands in a different document from its target; the target keeps its own parent.
    ASSERT_TRUE(use->setTarget(target));
    overlay.invalidateAll();

    xuiRenderingTraversal(screen.context).traverse(&overlay);

    // The target is drawn at its own place, (300, 200) to (400, 300); (350, 230) lies on no child.
    EXPECT_EQ(screen.at(350, 230), opaque(0x808080));
    EXPECT_EQ(child->renders, 1);
    // child is drawn at 300 + 10 and 200 + 10, so it covers 310..330, and (315, 215) and (329,
    // 229) lie inside it.
    EXPECT_EQ(screen.at(315, 215), opaque(0xFF0000));
    EXPECT_EQ(screen.at(329, 229), opaque(0xFF0000));
    // nested, a direct child, is drawn at 350..390, but its own child deep is not drawn.
    EXPECT_EQ(screen.at(355, 255), opaque(0x00FF00));
    EXPECT_EQ(deep->renders, 0);
    EXPECT_EQ(screen.at(299, 199), kBackground);
    // Just outside the target on both sides, so the screen is untouched there.
    EXPECT_EQ(screen.at(400, 300), kBackground);
}

TEST(xuiUseTest, DrawsAControlTargetInsideTheDirtyArea)
{
    test::Screen screen;
    PaintedControl target(0xFF0000, {100, 100, 50, 50});
    xuiDocument overlay;
    auto* use = new xuiUse;
    overlay.addChild(use);
    ASSERT_TRUE(use->setTarget(&target));
    // The dirty area 120..130 lies inside the target's 100..150.
    overlay.invalidate({120, 120, 10, 10});

    xuiRenderingTraversal(screen.context).traverse(&overlay);

    EXPECT_EQ(target.renders, 1);
    EXPECT_EQ(screen.at(125, 125), opaque(0xFF0000));
    // The target covers (105, 105), but that point lies outside the dirty area, so it stays
    // background.
    EXPECT_EQ(screen.at(105, 105), kBackground) << "clipped to the dirty area";
}

} // namespace
} // namespace kel
