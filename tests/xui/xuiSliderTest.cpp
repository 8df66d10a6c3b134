// Sliders: the position of a value and the value of a position, dragging the knob smooth and
// discrete through the event walk (clamped at both ends, also when the pointer leaves the
// container on the left), presses on the track, and sliders without a track.
#include "xuiTraversalTestSupport.h"

#include "xui/xuiButton.h"
#include "xui/xuiDocument.h"
#include "xui/xuiEventTraversal.h"
#include "xui/xuiRenderingTraversal.h"
#include "xui/xuiSFX.h"
#include "xui/xuiSlider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kel {
namespace {

std::vector<std::string> heard;

void listen(xuiSFX* sound)
{
    heard.push_back(sound->id());
}

class CountingSlider : public xuiSlider {
public:
    void onValueChanged() override { ++changes; }
    int changes = 0;
};

// The slider lies at (110, 70) on the screen: its container starts at (100, 50).
constexpr int32_t kLeft = 110;
constexpr int32_t kTop = 70;

class SliderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::keepRect(*panel);
        panel->setRect(100, 50, 400, 300, false);
        slider->setRect(10, 20, 200, 20, true);
        document.addChild(panel);
        panel->addChild(slider);
        shape(200, 20, 20);
        slider->setRange(0, 100);
        sound.setId("knob");
        slider->setKnobSound(&sound);
        heard.clear();
        setControlSoundListener(listen);
    }
    void TearDown() override { setControlSoundListener(nullptr); }

    // A back picture and one knob picture for every knob state.
    void shape(int backWidth, int knobWidth, int draggedKnobWidth)
    {
        back = test::Screen::makeTexture(backWidth, 20);
        knob = test::Screen::makeTexture(knobWidth, 20);
        dragged = test::Screen::makeTexture(draggedKnobWidth, 20);
        slider->setBackTexture(back.get());
        slider->setTexture(knob.get(), xuiSlider::KNOB_NORMAL);
        slider->setTexture(knob.get(), xuiSlider::KNOB_HOVER);
        slider->setTexture(dragged.get(), xuiSlider::KNOB_DRAGGED);
    }

    bool send(int32_t type, int32_t x, int32_t y = kTop + 5)
    {
        xuiEvent event;
        event.type = type;
        event.button = type == XUI_EVENT_MOUSEMOTION ? 0 : 1;
        event.x = x;
        event.y = y;
        xuiEventTraversal walk(event);
        walk.traverse(&document);
        return walk.consumed();
    }

    // Presses the knob 5 pixels inside its left edge.
    void grab()
    {
        ASSERT_TRUE(send(XUI_EVENT_MOUSEBUTTONDOWN, kLeft + slider->knobPosition() + 5));
        ASSERT_EQ(slider->knobState(), xuiSlider::KNOB_DRAGGED);
    }

    // Drags so that the knob wants to be at wanted pixels from the slider's left edge.
    bool dragTo(int32_t wanted) { return send(XUI_EVENT_MOUSEMOTION, kLeft + wanted + 5); }

    test::Screen screen;
    xuiDocument document;
    xuiContainer* panel = new xuiContainer;
    CountingSlider* slider = new CountingSlider;
    std::unique_ptr<xuiTexture> back, knob, dragged;
    xuiSFX sound;
};

TEST_F(SliderTest, RoundingTakesHalvesAwayFromZero)
{
    struct Case {
        double r;
        int32_t rounded;
    };
    for (const Case c : {Case{0.0, 0}, Case{0.49, 0}, Case{0.5, 1}, Case{2.5, 3}, Case{89.99, 90}, Case{-0.4, 0},
                         Case{-0.5, -1}, Case{1e12, 2147483647}, Case{-1e12, -2147483647 - 1}}) {
        EXPECT_EQ(xuiSlider::roundHalfAway(c.r), c.rounded) << c.r;
    }
}

TEST_F(SliderTest, ValuesPlaceTheKnobClampedToTheRange)
{
    struct Case {
        int32_t value;
        int32_t stored;
        int32_t position;
    };
    // Back 200, knob 20: a track of 180 pixels for 100 units.
    for (const Case c : {Case{50, 50, 90}, Case{0, 0, 0}, Case{100, 100, 180}, Case{1, 1, 2}, Case{-7, 0, 0},
                         Case{250, 100, 180}, Case{33, 33, 59}}) {
        slider->setValue(c.value);
        EXPECT_EQ(slider->value(), c.stored) << c.value;
        EXPECT_EQ(slider->knobPosition(), c.position) << c.value;
        EXPECT_EQ(slider->knobRect(), (xuiRect{10 + c.position, 20, 20, 20})) << c.value;
    }
}

TEST_F(SliderTest, SmoothDragFollowsThePointerAndStopsAtBothEnds)
{
    slider->setValue(50);
    grab();
    EXPECT_EQ(slider->grabOffset(), 5);
    EXPECT_EQ(heard, std::vector<std::string>{"knob"});

    struct Case {
        int32_t wanted;
        int32_t position;
        int32_t value;
    };
    // The dragged knob is 20 wide as well: the track stays 180.
    for (const Case c : {Case{180, 180, 100}, Case{45, 45, 25}, Case{1000, 180, 100}, Case{-20, 0, 0},
                         Case{-5000, 0, 0}, Case{91, 91, 51}}) {
        EXPECT_TRUE(dragTo(c.wanted));
        EXPECT_EQ(slider->knobPosition(), c.position) << c.wanted;
        EXPECT_EQ(slider->value(), c.value) << c.wanted;
    }
    EXPECT_EQ(slider->changes, 6);

    EXPECT_TRUE(send(XUI_EVENT_MOUSEBUTTONUP, kLeft + 91 + 5));
    EXPECT_EQ(slider->knobState(), xuiSlider::KNOB_HOVER);
}

TEST_F(SliderTest, APointerFarLeftOfTheContainerStopsTheKnobAtTheLeftEnd)
{
    slider->setValue(100);
    grab();
    // Left of the container the relative position is negative, not a large number.
    EXPECT_TRUE(send(XUI_EVENT_MOUSEMOTION, 40));
    EXPECT_EQ(slider->knobPosition(), 0);
    EXPECT_EQ(slider->value(), 0);
    EXPECT_TRUE(send(XUI_EVENT_MOUSEBUTTONUP, 40));
    EXPECT_EQ(slider->knobState(), xuiSlider::KNOB_NORMAL);
}

TEST_F(SliderTest, DiscreteDragSnapsToWholeValues)
{
    shape(120, 20, 20); // a track of 100 pixels
    slider->setRange(0, 4);
    slider->setKind(xuiSlider::KIND_DISCRETE);
    slider->setValue(0);
    grab();
    struct Case {
        int32_t wanted;
        int32_t position;
        int32_t value;
    };
    for (const Case c : {Case{12, 0, 0}, Case{13, 25, 1}, Case{37, 25, 1}, Case{38, 50, 2}, Case{63, 75, 3},
                         Case{87, 75, 3}, Case{88, 100, 4}, Case{500, 100, 4}, Case{-30, 0, 0}}) {
        EXPECT_TRUE(dragTo(c.wanted));
        EXPECT_EQ(slider->knobPosition(), c.position) << c.wanted;
        EXPECT_EQ(slider->value(), c.value) << c.wanted;
    }
}

TEST_F(SliderTest, TheDraggedKnobPictureSetsTheTrackWhileDragging)
{
    shape(200, 20, 40);
    slider->setValue(100);
    EXPECT_EQ(slider->trackLength(), 180);
    grab();
    EXPECT_EQ(slider->trackLength(), 160);
    EXPECT_TRUE(dragTo(1000));
    EXPECT_EQ(slider->knobPosition(), 160);
    EXPECT_EQ(slider->value(), 100);
}

TEST_F(SliderTest, HoverAndPressesBesideTheKnob)
{
    slider->setValue(50); // the knob covers x 200..219 on the screen
    EXPECT_TRUE(send(XUI_EVENT_MOUSEMOTION, kLeft + 95));
    EXPECT_EQ(slider->knobState(), xuiSlider::KNOB_HOVER);
    EXPECT_FALSE(send(XUI_EVENT_MOUSEMOTION, kLeft + 150));
    EXPECT_EQ(slider->knobState(), xuiSlider::KNOB_NORMAL);

    // A press on the track beside the knob leaves the value alone, and so does its release.
    EXPECT_FALSE(send(XUI_EVENT_MOUSEBUTTONDOWN, kLeft + 150));
    EXPECT_FALSE(send(XUI_EVENT_MOUSEBUTTONUP, kLeft + 150));
    EXPECT_EQ(slider->value(), 50);
    EXPECT_EQ(slider->knobState(), xuiSlider::KNOB_NORMAL);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(slider->changes, 0);
}

TEST_F(SliderTest, WithoutATrackTheKnobStaysAtTheLeftEnd)
{
    struct Case {
        const char* name;
        int32_t minimum, maximum;
        int backWidth;
        int32_t value; // after setValue(60)
    };
    const Case cases[] = {
        {"empty range", 5, 5, 200, 5},
        {"reversed range", 10, 0, 200, 10},
        {"knob as wide as the back", 0, 100, 20, 60},
        {"no back picture", 0, 100, 0, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shape(c.backWidth > 0 ? c.backWidth : 200, 20, 20);
        if (c.backWidth == 0)
            slider->setBackTexture(nullptr);
        slider->setRange(c.minimum, c.maximum);
        slider->setValue(60);
        EXPECT_EQ(slider->value(), c.value);
        EXPECT_EQ(slider->knobPosition(), 0);
        slider->changes = 0;
        grab();
        EXPECT_TRUE(dragTo(90));
        EXPECT_EQ(slider->knobPosition(), 0);
        EXPECT_EQ(slider->value(), c.value);
        EXPECT_EQ(slider->changes, 0);
        send(XUI_EVENT_MOUSEBUTTONUP, kLeft);
        document.invalidateAll();
        xuiRenderingTraversal(screen.context).traverse(&document);
    }
}

TEST_F(SliderTest, DrawsTheBackThenTheKnobWithTheirOffsets)
{
    test::Screen::fill(*back, test::opaque(0x0000FF));
    test::Screen::fill(*knob, test::opaque(0xFF0000));
    slider->setBackOffset(0, 0);
    slider->setKnobOffset(0, 2);
    slider->setValue(50); // knob at x 90 in the slider
    document.invalidateAll();
    xuiRenderingTraversal(screen.context).traverse(&document);
    EXPECT_EQ(screen.at(kLeft, kTop), test::opaque(0x0000FF));
    EXPECT_EQ(screen.at(kLeft + 90, kTop + 1), test::opaque(0x0000FF));
    EXPECT_EQ(screen.at(kLeft + 90, kTop + 2), test::opaque(0xFF0000));
    EXPECT_EQ(screen.at(kLeft + 109, kTop + 19), test::opaque(0xFF0000));
    EXPECT_EQ(screen.at(kLeft + 110, kTop + 5), test::opaque(0x0000FF));
}

} // namespace
} // namespace kel
