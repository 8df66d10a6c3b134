// Buttons: the input machine over the event walk (positions relative to a container), the click
// delivered two frame steps after the release, the disabled state, the caption's anchor and
// alpha, and the texture alpha shared with every user of the state textures.
#include "xuiTraversalTestSupport.h"

#include "xui/xuiButton.h"
#include "xui/xuiDocument.h"
#include "xui/xuiEventTraversal.h"
#include "xui/xuiFont.h"
#include "xui/xuiInvalidateTraversal.h"
#include "xui/xuiRenderingTraversal.h"
#include "xui/xuiSFX.h"
#include "xui/xuiUpdateTraversal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kel {
namespace {

// Sound ids in the order they were played, filled by listen once SetUp installs it as the control
// sound listener.
std::vector<std::string> heard;

void listen(xuiSFX* sound)
{
    heard.push_back(sound->id());
}

// Counts onClick calls, so the tests can see when a click is delivered and not only the state
// change.
class CountingButton : public xuiButton {
public:
    void onClick() override { ++clicks; }
    int clicks = 0;
};

// DRAG is a motion with button 1 held; RIGHT_DOWN is a press of button 3, which the cases expect
// to be ignored.
enum Kind { MOVE, DRAG, DOWN, UP, RIGHT_DOWN };

// Positions are on the screen; the button lies at (110, 70)..(190, 100) through its container.
struct Step {
    Kind kind;
    int32_t x, y;
    int32_t state;  // the button's state afterwards
    // What the event walk reported, checked separately from the state because some events change
    // the state without being consumed.
    bool consumed;
};

// The inside point falls within the button's screen rectangle; x 300 is still inside the panel
// (100..499) but outside the button.
constexpr int32_t kInX = 120, kInY = 80, kOutX = 300, kOutY = 80;

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::keepRect(*panel);
        // The button's rectangle is given relative to the panel, so it lands at (100 + 10, 50 +
        // 20) = (110, 70) on the screen.
        panel->setRect(100, 50, 400, 300, false);
        button->setRect(10, 20, 80, 30, true);
        document.addChild(panel);
        panel->addChild(button);
        click.setId("click");
        hover.setId("hover");
        button->setClickSound(&click);
        button->setHoverSound(&hover);
        heard.clear();
        // The listener is global, so TearDown resets it to nullptr to keep later tests from
        // writing into heard.
        setControlSoundListener(listen);
    }
    void TearDown() override { setControlSoundListener(nullptr); }

    // Builds one event and walks the whole document from its root, as the application would, so
    // hit testing goes through the panel's offset; only presses set event.state.
    bool send(Kind kind, int32_t x, int32_t y)
    {
        xuiEvent event;
        event.x = x;
        event.y = y;
        switch (kind) {
        case MOVE:
        case DRAG:
            event.type = XUI_EVENT_MOUSEMOTION;
            event.button = kind == DRAG ? 1 : 0;
            break;
        case DOWN:
        case RIGHT_DOWN:
            event.type = XUI_EVENT_MOUSEBUTTONDOWN;
            event.button = kind == DOWN ? 1 : 3;
            event.state = 1;
            break;
        case UP:
            event.type = XUI_EVENT_MOUSEBUTTONUP;
            event.button = 1;
            break;
        }
        xuiEventTraversal walk(event);
        walk.traverse(&document);
        return walk.consumed();
    }

    // One frame as the application runs it: update, collect paint requests, draw the dirty region.
    void frame()
    {
        // A fixed step of 0.033 seconds; the click tests depend only on how many frames run, not
        // on this value.
        xuiUpdateTraversal(0.033f).traverse(&document);
        xuiInvalidateTraversal().traverse(&document);
        xuiRenderingTraversal(screen.context).traverse(&document);
    }

    test::Screen screen;
    xuiDocument document;
    xuiContainer* panel = new xuiContainer;
    CountingButton* button = new CountingButton;
    xuiSFX click;
    xuiSFX hover;
};

// States by number, as the case names show: 0 normal, 1 hover, 2 pressed, 3 pressed with the
// pointer outside, 4 disabled.
struct MachineCase {
    const char* name;
    int32_t initialState;
    std::vector<Step> steps;
    int clicks; // after two frames
    std::vector<std::string> sounds;
};

TEST_F(ButtonTest, InputMachine)
{
    // The click sound plays on the press, not on the release: the drag-out case hears "click" yet
    // counts no click, and a release with the pointer outside reaches state 0 unconsumed. The edge
    // case shows the hit rectangle is half-open: x 190 and y 100 miss, (110, 70) hits.
    const MachineCase cases[] = {
        {"hover, press and release inside",
         0,
         {{MOVE, kInX, kInY, 1, true}, {DOWN, kInX, kInY, 2, true}, {UP, kInX, kInY, 1, true}},
         1,
         {"hover", "click"}},
        {"press, drag out and release outside",
         0,
         {{MOVE, kInX, kInY, 1, true},
          {DOWN, kInX, kInY, 2, true},
          {DRAG, kOutX, kOutY, 0, true},
          {UP, kOutX, kOutY, 0, false}},
         0,
         {"hover", "click"}},
        {"leaving while held abandons the press even when coming back",
         0,
         {{MOVE, kInX, kInY, 1, true},
          {DOWN, kInX, kInY, 2, true},
          {DRAG, kOutX, kOutY, 0, true},
          {DRAG, kInX, kInY, 0, false},
          {UP, kInX, kInY, 1, true}},
         0,
         {"hover", "click"}},
        {"a press without a motion over the button does nothing",
         0,
         {{DOWN, kInX, kInY, 0, false}, {UP, kInX, kInY, 1, true}},
         0,
         {}},
        {"pressed outside comes back to pressed",
         3,
         {{DRAG, kInX, kInY, 2, true}, {UP, kInX, kInY, 1, true}},
         1,
         {}},
        {"pressed outside released outside",
         3,
         {{UP, kOutX, kOutY, 0, true}},
         0,
         {}},
        {"hover ends when the pointer leaves",
         0,
         {{MOVE, kInX, kInY, 1, true}, {MOVE, kOutX, kOutY, 0, true}, {MOVE, kOutX, kOutY, 0, false}},
         0,
         {"hover"}},
        {"a release outside ends the hover",
         0,
         {{MOVE, kInX, kInY, 1, true}, {UP, kOutX, kOutY, 0, true}},
         0,
         {"hover"}},
        {"other buttons are not presses",
         0,
         {{MOVE, kInX, kInY, 1, true}, {RIGHT_DOWN, kInX, kInY, 1, false}},
         0,
         {"hover"}},
        {"the edges: right and bottom are outside",
         0,
         {{MOVE, 190, 80, 0, false}, {MOVE, 150, 100, 0, false}, {MOVE, 110, 70, 1, true}},
         0,
         {"hover"}},
        {"disabled ignores everything",
         4,
         {{MOVE, kInX, kInY, 4, false}, {DOWN, kInX, kInY, 4, false}, {UP, kInX, kInY, 4, false}},
         0,
         {}},
    };
    // One button serves every case, so the state, the count and the sounds are reset first; the
    // two frames at the end of each case deliver any pending click before the next case starts.
    for (const MachineCase& c : cases) {
        SCOPED_TRACE(c.name);
        button->setState(c.initialState);
        button->clicks = 0;
        heard.clear();
        for (const Step& step : c.steps) {
            EXPECT_EQ(send(step.kind, step.x, step.y), step.consumed) << "step to " << step.x << "," << step.y;
            EXPECT_EQ(button->state(), step.state) << "step to " << step.x << "," << step.y;
        }
        // A release only marks the click as pending; onClick runs later, from the update walk.
        EXPECT_EQ(button->clicks, 0) << "never during the event";
        frame();
        // Two frames are needed: the first one's drawing makes the click ready, and the second
        // one's update delivers it.
        frame();
        EXPECT_EQ(button->clicks, c.clicks);
        EXPECT_EQ(heard, c.sounds);
    }
}

TEST_F(ButtonTest, TheClickArrivesInTheUpdateAfterTheButtonWasDrawn)
{
    send(MOVE, kInX, kInY);
    send(DOWN, kInX, kInY);
    send(UP, kInX, kInY);
    // Right after the release the click is pending but not yet ready.
    EXPECT_TRUE(button->clickPending());
    EXPECT_FALSE(button->clickReady());

    frame(); // the update finds nothing ready; the drawing makes the click ready
    EXPECT_EQ(button->clicks, 0);
    EXPECT_TRUE(button->clickReady());

    frame();
    EXPECT_EQ(button->clicks, 1);
    EXPECT_FALSE(button->clickPending());
    EXPECT_FALSE(button->clickReady());

    frame();
    // A third frame adds nothing, so pending and ready are both cleared once the click is
    // delivered.
    EXPECT_EQ(button->clicks, 1) << "reported once";
}

TEST_F(ButtonTest, AHiddenButtonHoldsItsClickUntilItIsDrawn)
{
    send(MOVE, kInX, kInY);
    send(DOWN, kInX, kInY);
    send(UP, kInX, kInY);
    // A hidden button is never drawn, so its click never becomes ready and stays pending through
    // any number of frames.
    button->hide();
    for (int i = 0; i < 3; ++i)
        frame();
    EXPECT_EQ(button->clicks, 0);
    EXPECT_TRUE(button->clickPending());

    button->show();
    // After show, the same two-frame sequence applies: one frame draws the button, the next
    // delivers the click.
    frame();
    frame();
    EXPECT_EQ(button->clicks, 1);
}

TEST_F(ButtonTest, DisablingFadesTheCaptionAndAnyOtherStateRestoresIt)
{
    // The 0.25 set here is not kept: disabling forces 0.6, and leaving the disabled state sets 1.0
    // rather than restoring 0.25.
    button->setCaptionAlpha(0.25f);
    button->setState(xuiButton::STATE_DISABLED);
    EXPECT_FLOAT_EQ(button->captionAlpha(), 0.6f);
    button->setState(xuiButton::STATE_NORMAL);
    EXPECT_FLOAT_EQ(button->captionAlpha(), 1.0f);
}

TEST_F(ButtonTest, DrawsTheTextureOfItsStateAtItsPlace)
{
    auto normal = test::Screen::makeTexture(80, 30);
    auto pressed = test::Screen::makeTexture(80, 30);
    test::Screen::fill(*normal, test::opaque(0xFF0000));
    test::Screen::fill(*pressed, test::opaque(0x00FF00));
    button->setTexture(normal.get(), xuiButton::STATE_NORMAL);
    button->setTexture(pressed.get(), xuiButton::STATE_PRESSED);
    // Marks the whole document dirty so the first frame draws the button.
    document.invalidateAll();
    frame();
    EXPECT_EQ(screen.at(110, 70), test::opaque(0xFF0000));
    EXPECT_EQ(screen.at(189, 99), test::opaque(0xFF0000));
    // Pixel 189 is the last column of the 80-pixel button starting at 110; column 190 keeps the
    // background.
    EXPECT_EQ(screen.at(190, 99), test::kBackground);

    button->setState(xuiButton::STATE_PRESSED);
    frame();
    EXPECT_EQ(screen.at(150, 85), test::opaque(0x00FF00));

    button->setState(xuiButton::STATE_DISABLED); // no texture: nothing drawn over what was there
    frame();
    // With no disabled texture the button draws nothing, so the pixel keeps the green drawn in the
    // previous frame.
    EXPECT_EQ(screen.at(150, 85), test::opaque(0x00FF00));
}

TEST_F(ButtonTest, CaptionAnchorAndFontFollowTheState)
{
    // Rectangle (10, 20, 80, 30): centre less one is (49, 34).
    EXPECT_EQ(button->captionAnchor(), (xuiPoint{49, 34}));
    button->setCaptionOffset(xuiButton::STATE_PRESSED, 1, 1);
    button->setGlobalCaptionOffset(2, 3);
    // The global offset applies in every state: (49 + 2, 34 + 3) = (51, 37); once pressed, the
    // state's (1, 1) is added too, giving (52, 38).
    EXPECT_EQ(button->captionAnchor(), (xuiPoint{51, 37}));
    button->setState(xuiButton::STATE_PRESSED);
    EXPECT_EQ(button->captionAnchor(), (xuiPoint{52, 38}));

    xuiFont plain;
    xuiFont bold;
    button->setDefaultFont(&plain);
    button->setFont(xuiButton::STATE_PRESSED, &bold);
    EXPECT_EQ(button->currentFont(), &bold);
    button->setState(xuiButton::STATE_HOVER);
    // Hover has no font of its own, so currentFont falls back to the default font.
    EXPECT_EQ(button->currentFont(), &plain);
}

TEST_F(ButtonTest, IndexesOutsideTheStatesAreIgnored)
{
    auto texture = test::Screen::makeTexture(4, 4);
    xuiFont font;
    // The indexes -1 and 5 both lie outside the state slots, so every setter at these indexes is
    // ignored and every getter returns nullptr.
    for (int index : {-1, 5}) {
        button->setTexture(texture.get(), index);
        button->setFont(index, &font);
        button->setCaptionOffset(index, 7, 7);
        EXPECT_EQ(button->texture(index), nullptr);
        EXPECT_EQ(button->font(index), nullptr);
    }
    // No valid slot was touched by the ignored calls: each texture stays null and each caption
    // offset stays zero.
    for (int index = 0; index < xuiButton::kStateCount; ++index) {
        EXPECT_EQ(button->texture(index), nullptr);
        EXPECT_EQ(button->captionOffset(index), (xuiPoint{0, 0}));
    }
}

TEST_F(ButtonTest, TextureAlphaIsWrittenIntoTheSharedStateTextures)
{
    auto shared = test::Screen::makeTexture(4, 4);
    xuiButton other;
    button->setTexture(shared.get(), xuiButton::STATE_NORMAL);
    // The other button uses the same texture object, so any alpha written through button also
    // changes what other draws.
    other.setTexture(shared.get(), xuiButton::STATE_HOVER);

    struct Case {
        float alpha;
        uint8_t stored;
    };
    // Alpha is scaled by 255, truncated and clamped: 0.5 gives 127.5 and stores 127, 0.1 gives
    // 25.5 and stores 25, 1.5 stores 255 and -0.2 stores 0.
    for (const Case c : {Case{0.5f, 127}, Case{1.0f, 255}, Case{1.5f, 255}, Case{-0.2f, 0}, Case{0.1f, 25}}) {
        button->setTextureAlpha(c.alpha);
        EXPECT_EQ(shared->handle()->alpha, c.stored) << c.alpha;
    }

    button->setTextureAlpha(0.75f);
    button->fadeTo(0.0f, 2.0f, 0.5f);
    const xuiButtonFade& fade = button->fade();
    // fadeTo takes its start from the current texture alpha (0.75) and records its target,
    // duration and delay with no time elapsed.
    EXPECT_FLOAT_EQ(fade.start, 0.75f);
    EXPECT_FLOAT_EQ(fade.target, 0.0f);
    EXPECT_FLOAT_EQ(fade.duration, 2.0f);
    EXPECT_FLOAT_EQ(fade.delay, 0.5f);
    EXPECT_FLOAT_EQ(fade.elapsed, 0.0f);
    frame();
    // 0.75 × 255 = 191.25 stores 191, and one frame leaves it unchanged.
    EXPECT_EQ(shared->handle()->alpha, 191) << "the engine's button stores the fade but does not run it";
}

} // namespace
} // namespace kel
