// The game's picking walk: pixel tests for pictures, check boxes and sliders, rectangles for
// buttons (disabled ones too), the floating score texts never picked, and the depth limit.
#include "kelGameTestSupport.h"

#include "xui/game/kelTypeIds.h"
#include "xui/game/kelAllButton.h"
#include "xui/game/kelImage.h"
#include "xui/game/kelPickingTraversal.h"
#include "xui/xuiCheckbox.h"
#include "xui/xuiCursor.h"
#include "xui/xuiSlider.h"
#include "xui/xuiUse.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

// A game class that does not exist yet, by its kind alone.
class KindOnlyControl : public xuiControl {
public:
    // The given kind is both the type id and the only kind besides the generic control, so the
    // walk meets a node of that kind with no game class behind it.
    explicit KindOnlyControl(int32_t kind) : xuiControl(kind) {}
    bool isKindOf(int32_t kind) const override { return kind == typeId() || kind == XUI_TYPE_CONTROL; }
};

class PickingTest : public ::testing::Test {
protected:
    // The picture is 20 x 20 opaque red; the loop gives its pixels 0..9 in both directions alpha
    // 0.
    PickingTest()
    {
        // Opaque but for a transparent top-left quarter.
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                test::setPixel(*picture, x, y, 0x00FF0000u);
    }
    // Attaches node to parent, or to the scene's root when none is given, then sets its rectangle,
    // which is relative to the parent, as the panel test shows.
    template <typename Node>
    Node* add(Node* node, xuiRect r, xuiContainer* parent = nullptr)
    {
        (parent ? parent : scene.root)->addChild(node);
        test::keepRect(*node);
        node->setRect(r.x, r.y, r.w, r.h, false);
        return node;
    }
    // With the default depth of -1 the walk still finds the image two levels below the root in the
    // panel test.
    xuiControl* pick(int x, int y, int32_t depth = -1) { return pickGameControl(&scene.document, depth, x, y); }

    test::Scene scene;
    std::unique_ptr<xuiTexture> picture = test::solidTexture(20, 20, 0xFFFF0000u);
};

TEST_F(PickingTest, PicturesAreHitOnlyWhereTheyAreNotTransparent)
{
    auto* image = add(new kelImage, {100, 100, 30, 30});
    image->setTexture(picture.get());
    // Image at (100, 100), picture 20 x 20: (105, 105) is picture pixel (5, 5), transparent; (119,
    // 119) is its last pixel; (125, 125) lies in the 30 x 30 rectangle but past the picture.
    const std::tuple<int, int, bool> cases[] = {
        {105, 105, false}, // transparent pixel
        {115, 105, true},  {119, 119, true},
        {125, 125, false}, // inside the rectangle, beyond the picture
        {99, 115, false},
    };
    for (const auto& [x, y, hit] : cases)
        EXPECT_EQ(pick(x, y), hit ? image : nullptr) << x << "," << y;
}

TEST_F(PickingTest, ButtonsByRectangleEvenWhenDisabled)
{
    auto* button = add(new kelAllButton, {10, 10, 50, 20});
    button->setState(xuiButton::STATE_DISABLED);
    // A disabled button is still hit over its whole rectangle: (59, 29) is its last pixel and x 60
    // the first past it.
    EXPECT_EQ(pick(10, 10), button);
    EXPECT_EQ(pick(59, 29), button);
    EXPECT_EQ(pick(60, 29), nullptr);
    xuiCursor cursor;
    EXPECT_FALSE(button->applyCursor(&cursor)) << "picked, but the application keeps the arrow";
}

TEST_F(PickingTest, CheckboxesAndSlidersByTheirPictures)
{
    auto* checkbox = add(new xuiCheckbox, {200, 200, 20, 20});
    checkbox->setTexture(picture.get(), checkbox->state());
    // Both are hit through their pictures: local (15, 15) is opaque, and local (5, 5) lies in the
    // transparent quarter; the slider's rectangle is 40 wide but its back only 20.
    auto* slider = add(new xuiSlider, {300, 300, 40, 20});
    slider->setBackTexture(picture.get());
    EXPECT_EQ(pick(215, 215), checkbox);
    EXPECT_EQ(pick(205, 205), nullptr);
    EXPECT_EQ(pick(315, 315), slider);
    EXPECT_EQ(pick(305, 305), nullptr);
    EXPECT_EQ(pick(335, 305), nullptr) << "beyond the back picture";
    // Setting a knob texture leaves the hit at local (15, 15) unchanged.
    slider->setTexture(picture.get(), xuiSlider::KNOB_NORMAL);
    EXPECT_EQ(pick(315, 315), slider);
}

TEST_F(PickingTest, FloatingPointsAndThePlayListAreNeverPickedNorAnythingInside)
{
    for (int32_t kind : {KEL_TYPE_FLOATINGPOINTS, KEL_TYPE_EYESPYPLAYLIST}) {
        // Each blocker covers the whole screen and is topmost, yet the walk returns nothing for
        // it.
        auto* blocker = add(new KindOnlyControl(kind), {0, 0, 1024, 768});
        EXPECT_EQ(pick(500, 500), nullptr) << kind;
        blocker->hide();
    }
    auto* below = add(new xuiControl, {0, 0, 1024, 768});
    // Sent to the back, the plain control lies under both hidden blockers.
    scene.root->sendToBack(scene.root->indexOfChild(below));
    EXPECT_EQ(pick(500, 500), below) << "hidden blockers are passed over";
}

TEST_F(PickingTest, TheTopmostHitThroughContainersAndUses)
{
    auto* panel = add(new xuiContainer, {100, 100, 400, 400});
    auto* button = add(new xuiButton, {10, 10, 50, 50}, panel);
    auto* image = add(new kelImage, {5, 5, 20, 20}, panel);
    image->setTexture(picture.get());
    // Inside the panel at (100, 100), the button spans 110..159 and the image 105..124 with its
    // transparent quarter at 105..114, so (112, 112) passes through the image.
    EXPECT_EQ(pick(112, 112), button) << "the later image is transparent there";
    EXPECT_EQ(pick(120, 120), image) << "later siblings first where they are opaque";
    EXPECT_EQ(pick(130, 130), button);
    EXPECT_EQ(pick(124, 124), image);
    EXPECT_EQ(pick(124, 124, 1), nullptr) << "the image is deeper than one level below the root";

    auto* target = new xuiButton;
    target->setRect(0, 0, 30, 30, false);
    auto* holder = add(new xuiContainer, {700, 0, 100, 100});
    holder->hide();
    holder->addChild(target);
    auto* use = new xuiUse;
    scene.root->addChild(use);
    use->setTarget(target);
    // The target sits in a hidden container; through the use at the root it is picked at (10, 10),
    // inside its own 30 x 30 rectangle.
    EXPECT_EQ(pick(10, 10), target) << "a use shows its target in its own place";
}

} // namespace
} // namespace kel
