// The update and invalidate walks (order, flag gating, the document's bookkeeping), the child
// iteration they share, and picking.
#include "xuiTraversalTestSupport.h"

#include "xui/xuiDocument.h"
#include "xui/xuiGroup.h"
#include "xui/xuiInvalidateTraversal.h"
#include "xui/xuiPickingTraversal.h"
#include "xui/xuiUpdateTraversal.h"
#include "xui/xuiUse.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

using Log = std::vector<std::string>;

// Logs its updates; may run an action on update.
template <typename Base>
class Ticking : public Base {
public:
    Ticking(Log& log, std::string id) : log_(log) { this->setId(std::move(id)); }
    void update(float dt) override
    {
        // dt is logged in whole milliseconds, truncated; the cases expect 33 for 0.033.
        log_.push_back(this->id() + "@" + std::to_string(static_cast<int>(dt * 1000)));
        if (onUpdate) {
            // Runs after the entry is logged, so a node that retires itself during update still
            // appears in the log.
            onUpdate();
        }
    }
    std::function<void()> onUpdate;

private:
    Log& log_;
};

// document > group > [a > [a1, a2], b > [b1], c]
struct UpdateTree {
    Log log;
    xuiDocument document;
    xuiGroup* group = new xuiGroup;
    Ticking<xuiContainer>* a = new Ticking<xuiContainer>(log, "a");
    Ticking<xuiControl>* a1 = new Ticking<xuiControl>(log, "a1");
    Ticking<xuiControl>* a2 = new Ticking<xuiControl>(log, "a2");
    Ticking<xuiContainer>* b = new Ticking<xuiContainer>(log, "b");
    Ticking<xuiControl>* b1 = new Ticking<xuiControl>(log, "b1");
    Ticking<xuiControl>* c = new Ticking<xuiControl>(log, "c");

    UpdateTree()
    {
        document.addChild(group);
        group->addChild(a);
        a->addChild(a1);
        a->addChild(a2);
        group->addChild(b);
        b->addChild(b1);
        group->addChild(c);
    }

    Log update()
    {
        // Cleared first, so each call returns only the updates of this walk.
        log.clear();
        xuiUpdateTraversal(0.033f).traverse(&document);
        return log;
    }
};

TEST(xuiTraversalTest, UpdateWalkOrderAndGating)
{
    struct Case {
        const char* name;
        void (*prepare)(UpdateTree&);
        Log updated;
    };
    // The expected lines are what each flag setting leaves updated: without the update bit, a
    // stops itself and its children; b without the render bit still updates; the group with only
    // the traverse bit, or with XUI_FLAGS_SHOWN, lets nothing below it update.
    const Case cases[] = {
        {"containers before children, first to last", [](UpdateTree&) {},
         {"a@33", "a1@33", "a2@33", "b@33", "b1@33", "c@33"}},
        {"no update bit stops the subtree", [](UpdateTree& t) { t.a->setFlags(XUI_FLAG_TRAVERSE | XUI_FLAG_RENDER); },
         {"b@33", "b1@33", "c@33"}},
        {"hidden nodes keep updating", [](UpdateTree& t) { t.b->setFlags(XUI_FLAG_TRAVERSE | XUI_FLAG_UPDATE); },
         {"a@33", "a1@33", "a2@33", "b@33", "b1@33", "c@33"}},
        {"no traverse bit skips the subtree", [](UpdateTree& t) { t.group->setFlags(XUI_FLAGS_SHOWN); }, {}},
        {"a group without the update bit stops its children",
         [](UpdateTree& t) { t.group->setFlags(XUI_FLAG_TRAVERSE); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpdateTree tree;
        c.prepare(tree);
        EXPECT_EQ(tree.update(), c.updated);
    }
}

TEST(xuiTraversalTest, UpdatesMayRemoveAndRetireNodesDuringTheWalk)
{
    UpdateTree tree;
    std::unique_ptr<xuiNode> removed;
    // a1 retires itself; its entry is logged, and a2 after it is still reached.
    tree.a1->onUpdate = [&tree] { retireNode(tree.a1); };
    // On the first pass b detaches b1 and takes it into removed, which deletes it at the end of
    // the test, then retires c; neither b1 nor c updates. Once removed is set, later passes do
    // nothing here.
    tree.b->onUpdate = [&tree, &removed] {
        if (removed) {
            return;
        }
        tree.b->removeChild(tree.b1);
        removed.reset(tree.b1);
        retireNode(tree.c);
    };

    EXPECT_EQ(tree.update(), Log({"a@33", "a1@33", "a2@33", "b@33"}));
    // Two retired nodes, a1 and c, are released; b1 was removed, not retired.
    EXPECT_EQ(releaseRetiredNodes(), 2u);
    // The second walk sees the tree without a1, b1 and c.
    EXPECT_EQ(tree.update(), Log({"a@33", "a2@33", "b@33"}));
}

TEST(xuiTraversalTest, ChildIterationVisitsEachListedChildOnceWhenOneLeaves)
{
    xuiGroup group;
    std::vector<xuiNode*> nodes;
    for (int i = 0; i < 4; ++i) {
        nodes.push_back(new xuiControl);
        group.addChild(nodes.back());
    }
    std::vector<xuiNode*> seen;
    // Returning true lets the iteration go on; nodes[1] retires itself partway, and all four
    // children must still be seen once, in order.
    forEachChild(group, [&](xuiNode* child) {
        seen.push_back(child);
        if (child == nodes[1]) {
            retireNode(child);
        }
        return true;
    });
    EXPECT_EQ(seen, nodes);
    releaseRetiredNodes();
}

// document > panel at (100, 50) > control at (10, 20, 30, 40)
struct InvalidateTree {
    xuiDocument document;
    test::PaintedContainer* panel = new test::PaintedContainer(0, {100, 50, 200, 200});
    // pending (0, 0, 20, 30) is expected to be cut to the control's (10, 20, 30, 40), giving (10,
    // 20, 10, 10), and then shifted by the panel origin (100, 50) to (110, 70, 10, 10).
    test::PaintedControl* control = new test::PaintedControl(0, {10, 20, 30, 40});

    InvalidateTree()
    {
        document.addChild(panel);
        panel->addChild(control);
        document.clearDirty();
        xuiRectList pending;
        pending.add({0, 0, 20, 30});
        control->addPaintRects(pending);
    }
};

TEST(xuiTraversalTest, InvalidateWalkMovesPendingPaintAreasToTheScreen)
{
    InvalidateTree tree;
    xuiInvalidateTraversal().traverse(&tree.document);
    EXPECT_EQ(tree.document.dirtyRegion().rects(), std::vector<xuiRect>({{110, 70, 10, 10}}));
    // The invalidate walk copies the pending area to the region but leaves the list in place.
    EXPECT_EQ(tree.control->paintRects().size(), 1u) << "the rendering walk consumes the paint list";
}

TEST(xuiTraversalTest, InvalidateWalkIgnoresHiddenControlsAndWalksWithoutDocument)
{
    InvalidateTree hidden;
    hidden.panel->setFlags(XUI_FLAG_TRAVERSE | XUI_FLAG_UPDATE | XUI_FLAG_EVENTS);
    // Cleared again after setFlags, so only the walk itself could make the region dirty.
    hidden.document.clearDirty();
    xuiInvalidateTraversal().traverse(&hidden.document);
    EXPECT_FALSE(hidden.document.isDirty());

    InvalidateTree below;
    // Starting below the document, the walk has no region to write to, so the document stays
    // clean.
    xuiInvalidateTraversal().traverse(below.panel);
    EXPECT_FALSE(below.document.isDirty());
}

// root container at (10, 10) > [a (0, 0, 50, 50), box at (100, 100) > [d (0, 0, 20, 20)], use of t]
// with t, the use's target, at (300, 300, 10, 10) in a tree of its own.
struct PickTree {
    Log log;
    test::PaintedContainer root{0, {10, 10, 1000, 700}};
    test::PaintedControl* a = new test::PaintedControl(0, {0, 0, 50, 50});
    test::PaintedContainer* box = new test::PaintedContainer(0, {100, 100, 100, 100});
    test::PaintedControl* d = new test::PaintedControl(0, {0, 0, 20, 20});
    xuiUse* use = new xuiUse;
    test::PaintedControl target{0, {300, 300, 10, 10}};

    PickTree()
    {
        root.addChild(a);
        root.addChild(box);
        box->addChild(d);
        root.addChild(use);
        use->setTarget(&target);
    }
};

TEST(xuiTraversalTest, PickingFindsTheTopmostControlUnderThePoint)
{
    using Answer = xuiControl* (*)(PickTree&);
    struct Case {
        const char* name;
        int32_t maximumDepth;
        int32_t x, y;
        void (*prepare)(PickTree&);
        Answer expected;
    };
    const auto keep = [](PickTree&) {};
    const Answer none = [](PickTree&) -> xuiControl* { return nullptr; };
    const Answer a = [](PickTree& t) -> xuiControl* { return t.a; };
    // Points are offset by the root origin (10, 10): a covers 10..60, so 60 is just outside, and d
    // covers 110..130. (150, 150) lies in box but on no control. Depth 1 reaches a but not d, and
    // -1 sets no limit here. The target answers at 310..320 through the use.
    const Case cases[] = {
        {"a direct child", -1, 15, 15, keep, a},
        {"a grandchild", -1, 115, 115, keep, [](PickTree& t) -> xuiControl* { return t.d; }},
        {"the right edge is outside", -1, 60, 15, keep, none},
        {"a container is never the answer", -1, 150, 150, keep, none},
        {"depth 1 finds only the root's children", 1, 115, 115, keep, none},
        {"depth 1 still finds a direct child", 1, 15, 15, keep, a},
        {"hidden nodes cannot be hit", -1, 15, 15, [](PickTree& t) { t.a->hide(); }, none},
        {"a use passes through to its target", -1, 315, 315, keep,
         [](PickTree& t) -> xuiControl* { return &t.target; }},
        {"a use without a target hits nothing", -1, 315, 315, [](PickTree& t) { t.use->setTarget(nullptr); }, none},
        {"the topmost of two overlapping controls", -1, 15, 15,
         [](PickTree& t) { t.root.addChild(new test::PaintedControl(0, {0, 0, 10, 10})); },
         [](PickTree& t) -> xuiControl* { return xuiControl::cast(t.root.childAt(3)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh tree per case, so hide, setTarget and the added child stay in their own case.
        PickTree tree;
        c.prepare(tree);
        EXPECT_EQ(pick(&tree.root, c.maximumDepth, c.x, c.y), c.expected(tree));
    }
}

} // namespace
} // namespace kel
