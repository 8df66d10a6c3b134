// Check boxes: the four states under motion and presses through the event walk, the sounds of a
// click, the hit area (automatic or explicit, relative to the box) and the per-state offsets.
#include "xuiTraversalTestSupport.h"

#include "xui/xuiButton.h"
#include "xui/xuiCheckbox.h"
#include "xui/xuiDocument.h"
#include "xui/xuiEventTraversal.h"
#include "xui/xuiRenderingTraversal.h"
#include "xui/xuiSFX.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kel {
namespace {

// Sound ids in play order, collected by listen while it is installed as the control sound
// listener.
std::vector<std::string> heard;

void listen(xuiSFX* sound)
{
    heard.push_back(sound->id());
}

// There is no release kind, because a check box changes state on the press itself.
enum Kind { MOVE, DOWN, RIGHT_DOWN };

class CheckboxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The box lies at (110, 70)..(130, 90) on the screen.
        test::keepRect(*panel);
        // Relative to the panel at (100, 50), the box at (10, 20) of size 20 covers screen x
        // 110..129 and y 70..89.
        panel->setRect(100, 50, 400, 300, false);
        box->setRect(10, 20, 20, 20, true);
        document.addChild(panel);
        panel->addChild(box);
        click.setId("click");
        on.setId("on");
        box->setClickSound(&click);
        box->setSwitchOnSound(&on);
        heard.clear();
        setControlSoundListener(listen);
    }
    void TearDown() override { setControlSoundListener(nullptr); }

    // Unlike the button tests, presses carry no state field; DOWN is button 1 and RIGHT_DOWN is
    // button 3.
    bool send(Kind kind, int32_t x, int32_t y)
    {
        xuiEvent event;
        event.type = kind == MOVE ? XUI_EVENT_MOUSEMOTION : XUI_EVENT_MOUSEBUTTONDOWN;
        event.button = kind == MOVE ? 0 : (kind == DOWN ? 1 : 3);
        event.x = x;
        event.y = y;
        xuiEventTraversal walk(event);
        walk.traverse(&document);
        return walk.consumed();
    }

    test::Screen screen;
    xuiDocument document;
    xuiContainer* panel = new xuiContainer;
    xuiCheckbox* box = new xuiCheckbox;
    xuiSFX click;
    xuiSFX on;
};

// States by number, as the tests below show: 0 off, 1 off with hover, 2 on with hover, 3 on;
// states 2 and 3 count as checked.
struct InputCase {
    int32_t from;
    Kind kind;
    bool inside;
    int32_t to;
    bool consumed;
    std::vector<std::string> sounds;
};

TEST_F(CheckboxTest, StatesUnderMotionAndPresses)
{
    // Motion inside adds hover and is consumed; motion outside removes hover but is not consumed,
    // even when it changes 2 to 3. A left press inside toggles the checked state and drops hover:
    // turning on plays "on" before "click", and turning off plays only "click".
    const InputCase cases[] = {
        {0, MOVE, true, 1, true, {}},
        {3, MOVE, true, 2, true, {}},
        {1, MOVE, true, 1, true, {}},
        {2, MOVE, true, 2, true, {}},
        {1, MOVE, false, 0, false, {}},
        {2, MOVE, false, 3, false, {}},
        {0, MOVE, false, 0, false, {}},
        {3, MOVE, false, 3, false, {}},
        {0, DOWN, true, 3, true, {"on", "click"}},
        {1, DOWN, true, 3, true, {"on", "click"}},
        {2, DOWN, true, 0, true, {"click"}},
        {3, DOWN, true, 0, true, {"click"}},
        {1, DOWN, false, 1, false, {}},
        {1, RIGHT_DOWN, true, 1, false, {}},
    };
    for (const InputCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << ", kind " << c.kind << ", inside " << c.inside);
        box->setState(c.from);
        heard.clear();
        // At y 75, x 115 is inside the box and x 140 is outside it but still within the panel.
        EXPECT_EQ(send(c.kind, c.inside ? 115 : 140, 75), c.consumed);
        EXPECT_EQ(box->state(), c.to);
        EXPECT_EQ(heard, c.sounds);
    }
}

TEST_F(CheckboxTest, CheckedMeansOnWithOrWithoutThePointer)
{
    for (int32_t state = 0; state < xuiCheckbox::kStateCount; ++state) {
        box->setState(state);
        EXPECT_EQ(box->isChecked(), state >= 2) << state;
    }
    box->setChecked(true);
    EXPECT_EQ(box->state(), xuiCheckbox::STATE_ON);
    box->setChecked(false);
    EXPECT_EQ(box->state(), xuiCheckbox::STATE_OFF);
}

TEST_F(CheckboxTest, AClickInHoverChecksAndTheHoverLookReturnsWithTheNextMotion)
{
    send(MOVE, 115, 75);
    send(DOWN, 115, 75);
    // The press leaves the plain on state even though the pointer is still over the box.
    EXPECT_EQ(box->state(), xuiCheckbox::STATE_ON);
    send(MOVE, 116, 75);
    // Any motion inside restores the hover look, even a one-pixel move.
    EXPECT_EQ(box->state(), xuiCheckbox::STATE_ON_HOVER);
}

TEST_F(CheckboxTest, TheAutomaticHitAreaFollowsTheSizeAndAnExplicitOneStays)
{
    EXPECT_FALSE(box->hasExplicitHitArea());
    // With no explicit area the hit area is recomputed from the new size, relative to the box, so
    // it reaches screen x 110 + 39 = 149.
    box->setRect(10, 20, 40, 10, true);
    EXPECT_EQ(box->hitArea(), (xuiRect{0, 0, 40, 10}));
    EXPECT_TRUE(send(MOVE, 145, 75)) << "the new width reaches x 149";

    // An explicit area is relative to the box: x -10 of size 5 gives screen x 100..104 and y
    // 70..74, and it survives the next setRect.
    box->setHitArea(-10, 0, 5, 5);
    box->setRect(10, 20, 20, 20, true);
    EXPECT_EQ(box->hitArea(), (xuiRect{-10, 0, 5, 5}));
    // The hover left by the earlier motion is cleared, so the press starts from an unchecked state
    // and must check the box.
    box->setState(xuiCheckbox::STATE_OFF);
    EXPECT_FALSE(send(DOWN, 115, 75)) << "the box itself is outside its hit area";
    EXPECT_TRUE(send(DOWN, 100, 70)) << "hit area x 100..104 on the screen";
    EXPECT_TRUE(box->isChecked());
}

TEST_F(CheckboxTest, DrawsTheStateTextureMovedByTheStateOffset)
{
    auto off = test::Screen::makeTexture(20, 20);
    auto on = test::Screen::makeTexture(20, 20);
    test::Screen::fill(*off, test::opaque(0x0000FF));
    test::Screen::fill(*on, test::opaque(0xFFFF00));
    box->setTexture(off.get(), xuiCheckbox::STATE_OFF);
    box->setTexture(on.get(), xuiCheckbox::STATE_ON);
    box->setStateOffset(xuiCheckbox::STATE_ON, 2, 3);
    box->setStateOffset(7, 9, 9); // ignored
    document.invalidateAll();
    // Only the rendering walk runs here; invalidateAll ensures the first walk draws the box.
    xuiRenderingTraversal(screen.context).traverse(&document);
    EXPECT_EQ(screen.at(110, 70), test::opaque(0x0000FF));

    box->setChecked(true);
    xuiRenderingTraversal(screen.context).traverse(&document);
    // The on look is drawn (2, 3) from the box origin, covering 112..131 by 73..92.
    EXPECT_EQ(screen.at(112, 73), test::opaque(0xFFFF00));
    // Nothing clears the area first, so the strip uncovered by the offset keeps the pixels drawn
    // by the off texture.
    EXPECT_EQ(screen.at(111, 72), test::opaque(0x0000FF)) << "left over from the off look";
    EXPECT_EQ(screen.at(129, 89), test::opaque(0xFFFF00));
}

} // namespace
} // namespace kel
