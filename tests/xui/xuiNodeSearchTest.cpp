// Node searches: kind and id, visiting order, descent through containers and groups only.
#include "xui/xuiContainer.h"
#include "xui/xuiDocument.h"
#include "xui/xuiGroup.h"
#include "xui/xuiNodeSearch.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

// A control of the given kind with the given id; SearchTree hands each one to a parent through
// addChild.
xuiControl* node(int32_t typeId, const char* id)
{
    auto* control = new xuiControl(typeId);
    control->setId(id);
    return control;
}

// document > [label "x", panel > [button "ok", inner > [slider "x", label "y"]], group > [slider "z"]]
struct SearchTree {
    // Members initialise in declaration order, so every node exists before the constructor body
    // links them.
    xuiDocument document;
    xuiNode* labelX = node(XUI_TYPE_LABEL, "x");
    xuiContainer* panel = new xuiContainer;
    xuiNode* button = node(XUI_TYPE_BUTTON, "ok");
    xuiContainer* inner = new xuiContainer;
    xuiNode* sliderX = node(XUI_TYPE_SLIDER, "x");
    xuiNode* labelY = node(XUI_TYPE_LABEL, "y");
    xuiGroup* group = new xuiGroup;
    xuiNode* sliderZ = node(XUI_TYPE_SLIDER, "z");

    SearchTree()
    {
        document.addChild(labelX);
        document.addChild(panel);
        panel->addChild(button);
        panel->addChild(inner);
        inner->addChild(sliderX);
        inner->addChild(labelY);
        document.addChild(group);
        group->addChild(sliderZ);
    }
};

TEST(xuiNodeSearchTest, FindNodeByIdMatchesKindAndExactId)
{
    SearchTree t;
    // The id x belongs to a top-level label and to a slider inside inner; the kind decides which
    // one is returned, and ids compare case-sensitively.
    EXPECT_EQ(findNodeById(&t.document, "x", XUI_TYPE_SLIDER), t.sliderX);
    EXPECT_EQ(findNodeById(&t.document, "x", XUI_TYPE_LABEL), t.labelX);
    EXPECT_EQ(findNodeById(&t.document, "X", XUI_TYPE_SLIDER), nullptr);
    EXPECT_EQ(findNodeById(&t.document, "z", XUI_TYPE_SLIDER), t.sliderZ);
    EXPECT_EQ(findNodeById(&t.document, "ok", XUI_TYPE_CONTROL), t.button) << "a button counts as a control";
    EXPECT_EQ(findNodeById(nullptr, "x", XUI_TYPE_SLIDER), nullptr);
}

TEST(xuiNodeSearchTest, SearchesVisitNodesBeforeTheirChildrenInListOrder)
{
    SearchTree t;
    // The document itself matches XUI_TYPE_GROUP, and the root is checked before any child.
    EXPECT_EQ(findNode(&t.document, XUI_TYPE_GROUP), &t.document) << "the root itself counts";
    EXPECT_EQ(findNode(&t.document, XUI_TYPE_CONTAINER), t.panel);
    EXPECT_EQ(findNode(&t.document, XUI_TYPE_SLIDER), t.sliderX);
    EXPECT_EQ(findNode(&t.document, XUI_TYPE_FONT), nullptr);

    // Pre-order: each node comes before its children, and siblings follow the order they were
    // added.
    EXPECT_EQ(findAllNodes(&t.document, XUI_TYPE_CONTROL),
              std::vector<xuiNode*>({t.labelX, t.panel, t.button, t.inner, t.sliderX, t.labelY, t.sliderZ}))
        << "descendants of a match are searched as well";
    EXPECT_EQ(findAllNodes(&t.document, XUI_TYPE_LABEL), std::vector<xuiNode*>({t.labelX, t.labelY}));
    EXPECT_TRUE(findAllNodes(nullptr, XUI_TYPE_LABEL).empty());

    const std::vector<xuiNode*> sliders{t.sliderX, t.sliderZ};
    for (int n = 0; n < 2; ++n) {
        // n counts from 0 in the same visiting order; -1 and any n past the last match give null,
        // and inner is container 1 because panel comes first.
        EXPECT_EQ(findNthNode(&t.document, XUI_TYPE_SLIDER, n), sliders[n]);
    }
    EXPECT_EQ(findNthNode(&t.document, XUI_TYPE_SLIDER, 2), nullptr);
    EXPECT_EQ(findNthNode(&t.document, XUI_TYPE_SLIDER, -1), nullptr);
    EXPECT_EQ(findNthNode(&t.document, XUI_TYPE_CONTAINER, 1), t.inner);
}

TEST(xuiNodeSearchTest, SearchesIgnoreFlags)
{
    SearchTree t;
    // Clearing every flag on panel does not hide its subtree from the search.
    t.panel->setFlags(0);
    EXPECT_EQ(findNodeById(&t.document, "y", XUI_TYPE_LABEL), t.labelY);
}

} // namespace
} // namespace kel
