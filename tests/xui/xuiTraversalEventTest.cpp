// The event walk: topmost first, a container before its children, the first consumer ends the
// walk, positions relative to each handler's parent container (signed), flags gate whole
// subtrees; handlers may retire nodes while the walk runs.
#include "xuiTraversalTestSupport.h"

#include "xui/xuiDocument.h"
#include "xui/xuiEventTraversal.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

using Log = std::vector<std::string>;
using ProbeContainer = test::Probe<xuiContainer>;
using ProbeControl = test::Probe<xuiControl>;

// Button is always 1; key and none events built here keep the given x and y, which lets a test see
// whether those positions get shifted.
xuiEvent mouseAt(int32_t type, int32_t x, int32_t y)
{
    xuiEvent event;
    event.type = type;
    event.button = 1;
    event.x = x;
    event.y = y;
    return event;
}

// document > panel at (250, 150) > first button at (20, 30), second button at (60, 60).
struct Tree {
    Log log;
    xuiDocument document;
    ProbeContainer* panel = new ProbeContainer(log, "panel", {250, 150, 400, 400});
    ProbeControl* first = new ProbeControl(log, "first", {20, 30, 100, 100});
    ProbeControl* second = new ProbeControl(log, "second", {60, 60, 100, 100});

    // second is added after first, so it is the later and topmost sibling and is visited before
    // first.
    Tree()
    {
        document.addChild(panel);
        panel->addChild(first);
        panel->addChild(second);
    }

    bool send(const xuiEvent& event)
    {
        xuiEventTraversal walk(event);
        walk.traverse(&document);
        // True when any handler returned true, which also ends the walk early.
        return walk.consumed();
    }
};

struct RoutingCase {
    const char* name;
    xuiEvent event;
    void (*prepare)(Tree&);
    // The expected log lines, in the order the handlers were reached.
    Log received;
    bool consumed;
};

void nothing(Tree&) {}

TEST(xuiTraversalEventTest, RoutesTopmostFirstWithRelativeSignedPositions)
{
    // Panel is a child of the document, so it sees the raw point (300, 200); its children see the
    // point minus the panel origin (250, 150), that is (50, 50), and (240, 140) gives (-10, -10).
    // A flag set without XUI_FLAG_EVENTS or without traverse silences the whole subtree, and a
    // none event reaches no one.
    const RoutingCase cases[] = {
        {"a click reaches every handler in its own space", mouseAt(XUI_EVENT_MOUSEBUTTONDOWN, 300, 200), nothing,
         {"panel(300,200)", "second(50,50)", "first(50,50)"}, false},
        {"only the later of two overlapping buttons gets a consumed click",
         mouseAt(XUI_EVENT_MOUSEBUTTONDOWN, 300, 200), [](Tree& t) { t.second->consumes = true; },
         {"panel(300,200)", "second(50,50)"}, true},
        {"a consuming container shields its children", mouseAt(XUI_EVENT_MOUSEBUTTONUP, 300, 200),
         [](Tree& t) { t.panel->consumes = true; }, {"panel(300,200)"}, true},
        {"a node without events is passed over", mouseAt(XUI_EVENT_MOUSEMOTION, 300, 200),
         [](Tree& t) { t.second->setFlags(XUI_FLAGS_DEFAULT & ~XUI_FLAG_EVENTS); },
         {"panel(300,200)", "first(50,50)"}, false},
        {"a container without events keeps them from its subtree", mouseAt(XUI_EVENT_MOUSEBUTTONDOWN, 300, 200),
         [](Tree& t) { t.panel->setFlags(XUI_FLAG_TRAVERSE | XUI_FLAG_RENDER); }, {}, false},
        {"a container without traverse is skipped with its subtree", mouseAt(XUI_EVENT_MOUSEBUTTONDOWN, 300, 200),
         [](Tree& t) { t.panel->setFlags(XUI_FLAGS_SHOWN); }, {}, false},
        {"points left of and above a container arrive negative", mouseAt(XUI_EVENT_MOUSEMOTION, 240, 140), nothing,
         {"panel(240,140)", "second(-10,-10)", "first(-10,-10)"}, false},
        {"keys carry no position to move", mouseAt(XUI_EVENT_KEYDOWN, 0, 0), nothing,
         {"panel(0,0)", "second(0,0)", "first(0,0)"}, false},
        {"an event of type none goes nowhere", mouseAt(XUI_EVENT_NONE, 300, 200), nothing, {}, false},
    };
    for (const RoutingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh tree for each case, so flags and consumes set in one case never carry into the
        // next.
        Tree tree;
        c.prepare(tree);
        // Cleared after prepare, so only entries written during the send are compared.
        tree.log.clear();
        EXPECT_EQ(tree.send(c.event), c.consumed);
        EXPECT_EQ(tree.log, c.received);
    }
}

TEST(xuiTraversalEventTest, NestedContainersAddTheirOffsets)
{
    Tree tree;
    auto* inner = new ProbeContainer(tree.log, "inner", {100, 100, 50, 50});
    auto* deep = new ProbeControl(tree.log, "deep", {5, 5, 10, 10});
    tree.panel->addChild(inner);
    inner->addChild(deep);
    deep->consumes = true;

    EXPECT_TRUE(tree.send(mouseAt(XUI_EVENT_MOUSEBUTTONDOWN, 360, 260)));
    // Offsets add up: 360 - 250 = 110 for inner, then 110 - 100 = 10 for deep. deep gets (10, 10)
    // and not (5, 5), because a point is given relative to the handler's parent container, not to
    // the handler itself.
    EXPECT_EQ(tree.log, Log({"panel(360,260)", "inner(110,110)", "deep(10,10)"}));
}

// The retired panel and its children stay alive until the frame ends, so the walk may go on to
// the panel's other children and back up through the document without touching freed memory.
TEST(xuiTraversalEventTest, AHandlerMayRetireItsOwnParentDuringTheWalk)
{
    Tree tree;
    tree.second->onEvent = [&tree] { retireNode(tree.panel); };
    auto* sibling = new ProbeControl(tree.log, "sibling", {0, 0, 10, 10});
    // Inserted at index 0, so sibling is under the panel and is visited after the panel's subtree,
    // with document positions.
    tree.document.insertChild(sibling, 0);

    EXPECT_FALSE(tree.send(mouseAt(XUI_EVENT_MOUSEBUTTONDOWN, 300, 200)));

    // second retires the panel, yet first and sibling still receive the event.
    EXPECT_EQ(tree.log, Log({"panel(300,200)", "second(50,50)", "first(50,50)", "sibling(300,200)"}));
    // The retired panel is already gone from the document, but it is released only here, as one
    // node.
    EXPECT_EQ(tree.document.childCount(), 1);
    EXPECT_EQ(releaseRetiredNodes(), 1u);
}

TEST(xuiTraversalEventTest, AHandlerMayRetireItselfAndItsSiblings)
{
    Tree tree;
    auto* third = new ProbeControl(tree.log, "third", {0, 0, 10, 10});
    tree.panel->addChild(third);
    // third is added last, so it is visited first; it retires itself and second, the next sibling
    // due, so second never receives the event while first still does.
    third->onEvent = [&tree, third] {
        retireNode(tree.second);
        retireNode(third);
    };

    tree.send(mouseAt(XUI_EVENT_MOUSEBUTTONDOWN, 300, 200));

    EXPECT_EQ(tree.log, Log({"panel(300,200)", "third(50,50)", "first(50,50)"}));
    EXPECT_EQ(releaseRetiredNodes(), 2u);
    EXPECT_EQ(tree.panel->childCount(), 1);
}

} // namespace
} // namespace kel
