/*
 * Checks the child lists of containers and groups, automatic sizing of containers, and deferred
 * deletion through retireNode and releaseRetiredNodes. The logging nodes write every parent link,
 * list hook and destructor into a shared Log, so each test compares the exact order of those
 * events rather than only the final list. Most tests start from Family, whose container p already
 * holds a, b and c with an emptied log. The layout tests use plain controls and read the
 * container's rectangle back. The retirement tests show that a retired node leaves its list at
 * once but is destroyed only when the retired nodes are released.
 */
#include "xui/xuiContainer.h"
#include "xui/xuiDocument.h"
#include "xui/xuiGroup.h"
#include "xuiTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace kel {
namespace {

using test::Log;
using test::LoggingContainer;
using test::LoggingControl;

// Concatenates child ids in index order; the loop ends at the first null childAt, which happens
// just past the last child.
std::string idsOf(const xuiContainer& c)
{
    std::string ids;
    for (int i = 0; xuiNode* child = c.childAt(i); ++i) {
        ids += child->id();
    }
    return ids;
}

// The same walk, written separately for xuiGroup.
std::string idsOf(const xuiGroup& g)
{
    std::string ids;
    for (int i = 0; xuiNode* child = g.childAt(i); ++i) {
        ids += child->id();
    }
    return ids;
}

// A container "p" holding children a, b, c (each 10 x 10 at x = 0, 10, 20); the log starts empty.
struct Family {
    Log log;
    LoggingContainer parent{log, "p"};

    Family()
    {
        for (const char* id : {"a", "b", "c"}) {
            // childCount is read before each add, so the children are placed at x 0, 10 and 20.
            parent.addChild(new LoggingControl(log, id, {10 * parent.childCount(), 0, 10, 10}));
        }
        log.clear();
    }
    // The node is not linked; the test, or the container it joins, must delete it.
    LoggingControl* make(const char* id) { return new LoggingControl(log, id, {0, 0, 10, 10}); }
};

TEST(xuiContainerTest, InsertAtIndexLinksAndCallsItsHook)
{
    struct Case {
        int index;
        const char* order;
    };
    // An index past the end (99) or a negative one (-1) appends; the hook still receives the index
    // as given, for example "p.inserted(x,99)".
    for (const Case& c : {Case{0, "xabc"}, Case{1, "axbc"}, Case{2, "abxc"}, Case{3, "abcx"}, Case{99, "abcx"},
                          Case{-1, "abcx"}}) {
        Family f;
        xuiNode* x = f.make("x");
        ASSERT_TRUE(f.parent.insertChild(x, c.index));
        EXPECT_EQ(idsOf(f.parent), c.order) << c.index;
        EXPECT_EQ(x->parent(), &f.parent);
        EXPECT_EQ(f.log, (Log{"x.parent=p", "p.inserted(x," + std::to_string(c.index) + ")"}));
    }
}

TEST(xuiContainerTest, RemoveOperationsDetachWithoutDestroying)
{
    Family f;
    xuiNode* b = f.parent.childAt(1);
    // The parent link is cleared before the removed hook runs, and the node itself stays alive.
    f.parent.removeChild(b);
    EXPECT_EQ(f.log, (Log{"b.parent=null", "p.removed(b)"}));
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(idsOf(f.parent), "ac");
    f.log.clear();
    // A second removal of a node that is no longer a child does nothing, not even a hook.
    f.parent.removeChild(b);
    EXPECT_TRUE(f.log.empty()) << "not a child any more";

    // On "ac" this returns c and unlinks it, but unlike removeChild it calls no hook; out-of-range
    // indexes return nullptr.
    xuiNode* c = f.parent.removeChildAt(1);
    EXPECT_EQ(f.log, (Log{"c.parent=null"})) << "removeChildAt calls no hook";
    EXPECT_EQ(f.parent.removeChildAt(5), nullptr);
    EXPECT_EQ(f.parent.removeChildAt(-1), nullptr);

    // Put back: a taken-out node is an ordinary new child again.
    f.log.clear();
    f.parent.addChild(c);
    f.parent.insertChild(b, 0);
    EXPECT_EQ(idsOf(f.parent), "bac");
    EXPECT_EQ(f.log, (Log{"c.parent=p", "p.added(c)", "b.parent=p", "p.inserted(b,0)"}));

    f.log.clear();
    // Returns the nodes in list order (b, a, c), unlinking each one and then calling the cleared
    // hook once; the caller now owns them and must delete them.
    std::vector<xuiNode*> all = f.parent.removeAllChildren();
    EXPECT_EQ(all.size(), 3u);
    EXPECT_EQ(f.parent.childCount(), 0);
    EXPECT_EQ(f.log, (Log{"b.parent=null", "a.parent=null", "c.parent=null", "p.cleared"}));
    for (xuiNode* node : all) {
        delete node;
    }
}

TEST(xuiContainerTest, ReplaceChildSwapsInPlace)
{
    Family f;
    xuiNode* b = f.parent.childAt(1);
    xuiNode* x = f.make("x");
    // The new child takes the old one's index and is announced with the added hook, not the
    // inserted one.
    f.parent.replaceChild(b, x);
    EXPECT_EQ(idsOf(f.parent), "axc");
    EXPECT_EQ(f.log, (Log{"b.parent=null", "p.removed(b)", "x.parent=p", "p.added(x)"}));

    f.log.clear();
    LoggingControl* y = f.make("y");
    f.parent.replaceChild(b, y);
    EXPECT_EQ(idsOf(f.parent), "axc") << "absent old child";
    EXPECT_EQ(y->parent(), nullptr);
    EXPECT_EQ(f.log, Log{});
    // b was detached by the first replacement and y was never linked, so the test deletes both
    // itself.
    delete b;
    delete y;
    EXPECT_EQ(f.log, (Log{"~b", "~y"}));
}

TEST(xuiContainerTest, ReorderingAndOutOfRangeIndexes)
{
    struct Case {
        const char* name;
        void (*change)(xuiContainer&);
        const char* order;
    };
    // bringToFront moves a child to the last index; sendToBack moves it to index 0 and shifts the
    // others up, so c gives "cab". Strangers and indexes out of range leave the order unchanged.
    const Case cases[] = {
        {"bring a to front", [](xuiContainer& p) { p.bringToFront(p.childAt(0)); }, "bca"},
        {"bring by index", [](xuiContainer& p) { p.bringToFront(1); }, "acb"},
        {"bring a stranger", [](xuiContainer& p) { p.bringToFront(&p); }, "abc"},
        {"bring out of range", [](xuiContainer& p) { p.bringToFront(3); }, "abc"},
        {"send c to back", [](xuiContainer& p) { p.sendToBack(2); }, "cab"},
        {"send out of range", [](xuiContainer& p) { p.sendToBack(-1); }, "abc"},
        {"swap", [](xuiContainer& p) { p.swapChildren(0, 2); }, "cba"},
        {"swap out of range", [](xuiContainer& p) { p.swapChildren(0, 3); }, "abc"},
    };
    for (const Case& c : cases) {
        Family f;
        c.change(f.parent);
        EXPECT_EQ(idsOf(f.parent), c.order) << c.name;
    }
    Family f;
    EXPECT_EQ(f.parent.indexOfChild(f.parent.childAt(2)), 2);
    EXPECT_EQ(f.parent.indexOfChild(&f.parent), -1);
    EXPECT_EQ(f.parent.childAt(3), nullptr);
    EXPECT_EQ(f.parent.childAt(-1), nullptr);
}

TEST(xuiContainerTest, LinkingNeverMakesCyclesOrDoubleOwners)
{
    Family f;
    LoggingContainer* inner = new LoggingContainer(f.log, "i");
    f.parent.addChild(inner);
    // Each rejected link returns false and leaves both lists as they were.
    EXPECT_FALSE(inner->addChild(&f.parent)) << "an ancestor";
    EXPECT_FALSE(inner->addChild(inner));
    EXPECT_FALSE(inner->addChild(nullptr));

    // Moving a child to another container takes it out of the first list.
    f.log.clear();
    xuiNode* a = f.parent.childAt(0);
    // Adding a child that already has a parent first removes it from that parent, with the full
    // removal log, before linking it to the new one.
    inner->addChild(a);
    EXPECT_EQ(idsOf(f.parent), "bci");
    EXPECT_EQ(idsOf(*inner), "a");
    EXPECT_EQ(f.log, (Log{"a.parent=null", "p.removed(a)", "a.parent=i", "i.added(a)"}));

    // The document reader links the parent before the list; that is no second owner.
    LoggingControl* d = f.make("d");
    d->setParent(inner);
    f.log.clear();
    // d's parent already points to inner but d is not yet listed, so adding it only relinks it and
    // runs the added hook, with no removal.
    inner->addChild(d);
    EXPECT_EQ(f.log, (Log{"d.parent=i", "i.added(d)"}));
}

TEST(xuiContainerTest, DestructionDestroysChildrenFrontToBack)
{
    Log log;
    {
        LoggingContainer parent(log, "p");
        LoggingContainer* inner = new LoggingContainer(log, "i");
        parent.addChild(new LoggingControl(log, "a"));
        parent.addChild(inner);
        inner->addChild(new LoggingControl(log, "x"));
        parent.addChild(new LoggingControl(log, "b"));
        log.clear();
    }
    // The parent logs its own destructor first, then its children are destroyed in index order,
    // each subtree in full before the next sibling.
    EXPECT_EQ(log, (Log{"~p", "~a", "~i", "~x", "~b"}));
}

TEST(xuiContainerTest, DeletingAListedNodeTakesItOutOfTheList)
{
    Family f;
    // Deleting a listed node takes it out of its parent's list, so the container keeps no pointer
    // to it.
    delete f.parent.childAt(1);
    EXPECT_EQ(idsOf(f.parent), "ac");
}

// The four switches are indexed x, y, width and height: 1 means the value is computed from the
// children, 0 means the value set on the container is kept.
struct LayoutCase {
    const char* name;
    std::vector<xuiRect> children;
    int32_t switches[4];
    xuiRect before;
    xuiRect expected;
};

TEST(xuiContainerTest, AutoLayoutReachesTheChildrensFarEdges)
{
    // The computed width and height reach the farthest child edge, measured from the container's
    // own origin: in the first case max(10 + 50, 100 + 20) = 120 and max(10 + 20, 0 + 100) = 100.
    // A computed x or y becomes 0, and children with zero width or height are skipped.
    const LayoutCase cases[] = {
        {"no attributes", {{10, 10, 50, 20}, {100, 0, 20, 100}}, {1, 1, 1, 1}, {}, {0, 0, 120, 100}},
        {"width given", {{10, 10, 50, 20}, {100, 0, 20, 100}}, {1, 1, 0, 1}, {0, 0, 300, 0}, {0, 0, 300, 100}},
        {"position given", {{10, 10, 50, 20}}, {0, 0, 1, 1}, {7, 8, 1, 1}, {7, 8, 60, 30}},
        {"empty children", {{10, 10, 0, 20}, {5, 5, 20, 0}}, {1, 1, 1, 1}, {3, 3, 3, 3}, {0, 0, 0, 0}},
        {"no children", {}, {1, 1, 1, 1}, {3, 3, 3, 3}, {0, 0, 0, 0}},
        {"all given", {{10, 10, 50, 20}}, {0, 0, 0, 0}, {3, 4, 5, 6}, {3, 4, 5, 6}},
    };
    for (const LayoutCase& c : cases) {
        xuiContainer container;
        container.setRect(c.before.x, c.before.y, c.before.w, c.before.h, false);
        for (int i = 0; i < 4; ++i) {
            container.setAutoLayout(i, c.switches[i]);
        }
        for (const xuiRect& r : c.children) {
            xuiControl* child = new xuiControl;
            child->setRect(r.x, r.y, r.w, r.h, false);
            container.addChild(child);
        }
        EXPECT_EQ(container.getRect(false), c.expected) << c.name;
    }
}

TEST(xuiContainerTest, AutoLayoutFollowsChildChangesAndNestedContainers)
{
    xuiContainer outer;
    xuiContainer* inner = new xuiContainer;
    outer.addChild(inner);
    inner->setAutoLayout(xuiContainer::AUTO_X, 0);
    // The inner container's x stays at 50 because its AUTO_X is off; its width and height come
    // from its child.
    inner->setRect(50, 0, 0, 0, true);
    xuiControl* child = new xuiControl;
    inner->addChild(child);
    child->setRect(0, 0, 10, 10, true);
    // The inner container measures 10 × 10 at x 50, so the outer one reaches 50 + 10 = 60.
    EXPECT_EQ(outer.getRect(false), (xuiRect{0, 0, 60, 10}));
    EXPECT_FALSE(outer.layoutDirty());

    child->setSize(30, 40);
    // A child's size change marks its container's layout dirty, and reading the outer rectangle
    // recomputes it: 50 + 30 = 80 by 40.
    EXPECT_TRUE(inner->layoutDirty());
    EXPECT_EQ(outer.getRect(false), (xuiRect{0, 0, 80, 40}));

    xuiControl* other = new xuiControl;
    other->setRect(0, 0, 200, 5, false);
    outer.addChild(other);
    EXPECT_EQ(outer.getRect(false), (xuiRect{0, 0, 200, 40})) << "a new child counts at once";
    delete outer.removeChildAt(1);
    EXPECT_EQ(outer.getRect(false), (xuiRect{0, 0, 80, 40}));

    // Switch index 9 is out of range: setting it is ignored and reading it gives 0, while AUTO_H
    // keeps its default of 1.
    outer.setAutoLayout(9, 0);
    EXPECT_EQ(outer.autoLayout(9), 0);
    EXPECT_EQ(outer.autoLayout(xuiContainer::AUTO_H), 1);
}

TEST(xuiGroupTest, ChildOperations)
{
    Log log;
    xuiGroup group;
    group.setId("g");
    for (const char* id : {"a", "b", "c"}) {
        group.addChild(new LoggingControl(log, id));
    }
    xuiNode* c = group.childAt(2);
    // In a group, sendToBack swaps the child with the first one, so "abc" becomes "cba" rather
    // than "cab".
    group.sendToBack(c);
    EXPECT_EQ(idsOf(group), "cba") << "a swap with the first, not a shift";
    group.sendToBack(&group);
    group.swapChildren(0, 7);
    EXPECT_EQ(idsOf(group), "cba");
    group.swapChildren(0, 1);
    EXPECT_EQ(idsOf(group), "bca");

    log.clear();
    EXPECT_TRUE(group.removeChild(c));
    EXPECT_FALSE(group.removeChild(c));
    // Group removal returns whether the node was listed and logs only the cleared parent link,
    // since the group has no logging hooks.
    EXPECT_EQ(log, (Log{"c.parent=null"}));
    group.insertChild(c, 1);
    // An index past the end appends, giving "bcad".
    group.insertChild(new LoggingControl(log, "d"), 42);
    EXPECT_EQ(idsOf(group), "bcad");
    EXPECT_EQ(group.indexOfChild(c), 1);

    std::vector<xuiNode*> all = group.removeAllChildren();
    EXPECT_EQ(group.childCount(), 0);
    for (xuiNode* node : all) {
        EXPECT_EQ(node->parent(), nullptr);
        delete node;
    }
}

// A node that retires another one when it is destroyed.
class Chain : public LoggingControl {
public:
    Chain(Log& log, std::string id, xuiNode* next) : LoggingControl(log, std::move(id)), next_(next) {}
    ~Chain() override { retireNode(next_); }

private:
    xuiNode* next_;
};

TEST(xuiRetiredNodesTest, RetiredNodesLiveUntilTheFrameEnds)
{
    Family f;
    xuiDocument document;
    document.addChild(&f.parent);
    document.clearDirty();

    // A handler retires its own node and a sibling in the middle of an index walk.
    int visited = 0;
    for (int i = 0; xuiNode* child = f.parent.childAt(i); ++i) {
        ++visited;
        if (child->id() == "a") {
            // Retiring a node unlinks it at once but delays its destruction, so it stays usable
            // for the rest of the walk.
            retireNode(child);
            // After a is unlinked, index 1 holds c, so this retires c, not b.
            retireNode(f.parent.childAt(1));
            EXPECT_EQ(child->id(), "a") << "still alive for the rest of the walk";
        }
    }
    // Only b is left, at index 0, and the loop's next index (1) is past the end, so the walk stops
    // after a.
    EXPECT_EQ(visited, 1) << "b moved to index 0 and is skipped, never touched dead";
    EXPECT_EQ(idsOf(f.parent), "b");
    EXPECT_EQ(retiredNodeCount(), 2u);
    // The retired nodes' rectangles, a's at x 0 and c's at x 20, are added to the document's dirty
    // region.
    EXPECT_EQ(document.dirtyRegion().rects(), (std::vector<xuiRect>{{0, 0, 10, 10}, {20, 0, 10, 10}}));
    EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "~a"), 0);

    xuiNode* a = nullptr;
    // Picks up b, the only child still listed.
    for (xuiNode* n : {f.parent.childAt(0)}) {
        a = n;
    }
    retireNode(a);
    retireNode(a);
    EXPECT_EQ(retiredNodeCount(), 3u) << "a second retirement is ignored";
    EXPECT_FALSE(f.parent.addChild(a)) << "a retired node is not listed again";

    f.log.clear();
    EXPECT_EQ(releaseRetiredNodes(), 3u);
    // Retired nodes are destroyed in the order they were retired, and the call returns how many it
    // released.
    EXPECT_EQ(f.log, (Log{"~a", "~c", "~b"}));
    EXPECT_EQ(releaseRetiredNodes(), 0u);
    // f.parent is a member of Family, not a heap node, so it is taken out of the document before
    // both go out of scope.
    document.removeChild(&f.parent);
}

TEST(xuiRetiredNodesTest, DestructorsMayRetireMore)
{
    Log log;
    xuiNode* last = new LoggingControl(log, "z");
    retireNode(new Chain(log, "y", last));
    // The count includes z, which y's destructor retired while the release was running.
    EXPECT_EQ(releaseRetiredNodes(), 2u);
    EXPECT_EQ(log, (Log{"~y", "~z"}));
}

TEST(xuiRetiredNodesTest, RetiredSubtreesGoWithTheirRoot)
{
    Log log;
    xuiDocument document;
    LoggingContainer* screen = new LoggingContainer(log, "s");
    document.addChild(screen);
    screen->addChild(new LoggingControl(log, "a"));
    retireNode(screen);
    // A retired container leaves the document but keeps its own children.
    EXPECT_EQ(document.childCount(), 0);
    EXPECT_EQ(screen->childCount(), 1);
    log.clear();
    releaseRetiredNodes();
    // Releasing the container destroys it, and its destructor then destroys the child it still
    // holds.
    EXPECT_EQ(log, (Log{"~s", "~a"}));
}

} // namespace
} // namespace kel
