/*
 * Checks the base kind test, the kind and cast answers of the engine node classes, the flag
 * operations and the use node. baseKindsOf gives, for each type id, the set of ids the base
 * isKindOf must answer true for. The first test compares every own id from 1 to 24 with every
 * query from -1 to 30. cast is shown to go by isKindOf rather than by the C++ class, even for a
 * derived game class. The remaining tests check that flag changes store then notify and dirty the
 * control's screen area in its document, and that a use takes its target's rectangle and refuses
 * cycles.
 */
#include "xui/xuiContainer.h"
#include "xui/xuiDocument.h"
#include "xui/xuiGroup.h"
#include "xui/xuiUse.h"
#include "xuiTestSupport.h"

#include <gtest/gtest.h>

#include <set>

namespace kel {
namespace {

// The kinds each engine type id counts as under the base test.
std::set<int32_t> baseKindsOf(int32_t typeId)
{
    // Ids 1, 13, 16 and 17 and any id outside 1 to 24 fall to the default and answer only
    // themselves; 6 is the one id here that does not answer itself.
    switch (typeId) {
    case 2: case 3: case 4: case 7: case 8: case 9: case 10: case 11: case 12:
        return {2, typeId};
    case 5:
        return {2, 5};
    case 6:
        return {5};
    case 14:
        return {14};
    case 15:
        return {14, 15};
    case 18:
        return {18};
    case 19: case 20: case 21: case 22: case 23: case 24:
        return {18, typeId};
    default:
        return {typeId};
    }
}

TEST(xuiNodeTest, BaseKindTestCoversEveryEngineTypeId)
{
    for (int32_t own = 1; own <= 24; ++own) {
        const xuiNode node(own);
        const std::set<int32_t> kinds = baseKindsOf(own);
        // Queries run past both ends of the id range, so -1, 0 and 25 to 30 must answer false for
        // every own id from 1 to 24.
        for (int32_t queried = -1; queried <= 30; ++queried) {
            EXPECT_EQ(node.isKindOf(queried), kinds.count(queried) == 1) << "type " << own << " as " << queried;
        }
    }
    // Id 0 is not even its own kind, while an unlisted id such as 150 answers itself and nothing
    // else.
    EXPECT_FALSE(xuiNode(0).isKindOf(0));
    EXPECT_TRUE(xuiNode(150).isKindOf(150));
    EXPECT_FALSE(xuiNode(150).isKindOf(2));
}

TEST(xuiNodeTest, EngineClassesAnswerTheirKinds)
{
    struct Case {
        const char* name;
        xuiNode* node;
        std::set<int32_t> kinds;
    };
    xuiControl control;
    xuiContainer container;
    xuiGroup group;
    xuiDocument document;
    xuiUse use;
    // A use answers the same 2 as a control plus 11, and a document answers the group's 14 plus
    // 15.
    const Case cases[] = {
        {"control", &control, {2}},
        {"container", &container, {2, 5}},
        {"group", &group, {14}},
        {"document", &document, {14, 15}},
        {"use", &use, {2, 11}},
    };
    for (const Case& c : cases) {
        for (int32_t queried = 0; queried <= 24; ++queried) {
            EXPECT_EQ(c.node->isKindOf(queried), c.kinds.count(queried) == 1) << c.name << " as " << queried;
        }
    }
    // cast returns the pointer when the node answers the class's kind and null otherwise: a
    // container answers the control's 2, a control lacks the container's 5, and null stays null.
    EXPECT_EQ(xuiControl::cast(&container), &container);
    EXPECT_EQ(xuiContainer::cast(&control), nullptr);
    EXPECT_EQ(xuiGroup::cast(&document), &document);
    EXPECT_EQ(xuiDocument::cast(&group), nullptr);
    EXPECT_EQ(xuiControl::cast(nullptr), nullptr);
}

// A game class answers its own id and the kinds it stands for, and defers to the base test.
class GameDialog : public xuiContainer {
public:
    GameDialog() : xuiContainer(180) {}
    // Built with id 180, for which the base test answers only 180; the override adds 2 and 6 but
    // not 5.
    bool isKindOf(int32_t typeId) const override
    {
        return typeId == 2 || typeId == 6 || typeId == 180 || xuiNode::isKindOf(typeId);
    }
};

TEST(xuiNodeTest, GameClassesAnswerOnlyWhatTheirOverrideSays)
{
    GameDialog dialog;
    EXPECT_TRUE(dialog.isKindOf(2));
    EXPECT_TRUE(dialog.isKindOf(6));
    EXPECT_TRUE(dialog.isKindOf(180));
    EXPECT_FALSE(dialog.isKindOf(5));
    // Although GameDialog derives from xuiContainer, cast goes by isKindOf, which answers false
    // for 5, so the cast fails.
    EXPECT_EQ(xuiContainer::cast(&dialog), nullptr);
    EXPECT_EQ(xuiControl::cast(&dialog), &dialog);
}

TEST(xuiNodeTest, FlagOperationsStoreThenNotify)
{
    struct Case {
        const char* name;
        int32_t before;
        void (xuiNode::*change)();
        int32_t after;
    };
    // Hide keeps only the value 1, which the checks below show is the traverse flag; show sets 14
    // and leaves that bit as it was; freeze takes 15 to 5.
    const Case cases[] = {
        {"hide", 15, &xuiNode::hide, 1},
        {"show", 1, &xuiNode::show, 15},
        {"show keeps traverse off", 0, &xuiNode::show, 14},
        {"freeze", 15, &xuiNode::freeze, 5},
        {"hide after freeze", 5, &xuiNode::hide, 1},
        {"show after freeze", 5, &xuiNode::show, 15},
    };
    for (const Case& c : cases) {
        test::Log log;
        test::LoggingControl control(log, "c");
        control.setFlags(c.before);
        // Clearing after setFlags drops its own notification, so the log must hold exactly the one
        // entry from the change under test.
        log.clear();
        (control.*c.change)();
        EXPECT_EQ(control.flags(), c.after) << c.name;
        EXPECT_EQ(log, test::Log{"c.flags=" + std::to_string(c.after)}) << c.name;
    }
    test::Log log;
    test::LoggingControl control(log, "c");
    EXPECT_EQ(control.flags(), 15);
    EXPECT_TRUE(control.hasFlags(XUI_FLAG_RENDER | XUI_FLAG_EVENTS));
    control.hide();
    EXPECT_FALSE(control.hasFlags(XUI_FLAG_RENDER));
    EXPECT_TRUE(control.hasFlags(XUI_FLAG_TRAVERSE));
}

TEST(xuiNodeTest, FlagChangesInvalidateTheControlsArea)
{
    xuiDocument document;
    xuiContainer* screen = new xuiContainer;
    document.addChild(screen);
    screen->setAutoLayout(xuiContainer::AUTO_X, 0);
    screen->setAutoLayout(xuiContainer::AUTO_Y, 0);
    screen->setRect(100, 50, 500, 500, true);
    xuiControl* control = new xuiControl;
    control->setRect(10, 20, 30, 40, false);
    screen->addChild(control);
    // Cleared so that only the hide is measured: the control at (10, 20) inside the screen at
    // (100, 50) dirties (110, 70, 30, 40).
    document.clearDirty();

    control->hide();
    EXPECT_EQ(document.dirtyRegion().rects(), (std::vector<xuiRect>{{110, 70, 30, 40}}));
    document.clearDirty();
    // With change tracking off, show still changes the flags but adds nothing to the dirty region.
    control->setTracksChanges(false);
    control->show();
    EXPECT_FALSE(document.isDirty());
}

TEST(xuiNodeTest, UseAnswersItsTargetsRectangleAndRefusesLoops)
{
    xuiContainer root;
    root.setAutoLayout(xuiContainer::AUTO_X, 0);
    root.setRect(100, 0, 50, 50, true);
    xuiControl* target = new xuiControl;
    target->setRect(5, 6, 7, 8, false);
    root.addChild(target);
    xuiUse* use = new xuiUse;
    use->setRect(1, 1, 1, 1, false);
    root.addChild(use);

    // Without a target the use answers an empty rectangle, not the (1, 1, 1, 1) set on it.
    EXPECT_EQ(use->getRect(false), (xuiRect{}));
    ASSERT_TRUE(use->setTarget(target));
    EXPECT_EQ(use->getRect(false), (xuiRect{5, 6, 7, 8}));
    // The absolute rectangle adds the root's x of 100 to the target's 5.
    EXPECT_EQ(use->getRect(true), (xuiRect{105, 6, 7, 8}));

    xuiUse* second = new xuiUse;
    root.addChild(second);
    EXPECT_TRUE(second->setTarget(use));
    // second already targets use, so pointing use at second would close a cycle; every refusal
    // leaves the earlier target in place.
    EXPECT_FALSE(use->setTarget(second)) << "a chain of uses back to itself";
    EXPECT_FALSE(use->setTarget(use));
    EXPECT_FALSE(use->setTarget(&root)) << "its own container";
    EXPECT_EQ(use->target(), target);
}

} // namespace
} // namespace kel
