/*
 * Runs kelApplication's event loop headlessly over queued events. It checks that a backlog of
 * ticks draws one frame, that quit ends the loop, how losing activation interacts with a running
 * fade or a shown dialog, and that maximising keeps the screen picture. runWith queues every event
 * and then runs the loop. framesSinceStart counts frames drawn since SetUp.
 */
#include "support/InProcessGraphics.h"

#include "app/kelApplication.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

GfEvent tick()
{
    GfEvent event{};
    event.type = kGfUserEvent;
    return event;
}

// Builds a window event carrying the message and its parameter. For activation, 0 deactivates and
// 1 activates.
GfEvent windowMessage(uint32_t message, uint32_t parameter)
{
    GfEvent event{};
    event.window = GfWindowEvent{kGfWindowMessage, 0, message, parameter};
    return event;
}

class kelApplicationLoopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        application_.openDisplay();
        // The baseline is taken after openDisplay, so frames drawn while opening are not counted.
        framesAtStart_ = application_.framesDrawn();
    }
    void TearDown() override { application_.shutdown(); }

    // Queues the events and runs the loop until they are all handled.
    void runWith(std::initializer_list<GfEvent> events)
    {
        for (const GfEvent& event : events)
            gfSDLPushEvent(&event);
        gfHeadlessSetIdleHandler([](void*) { return 0; }, nullptr);
        application_.run();
    }

    uint32_t framesSinceStart() const { return application_.framesDrawn() - framesAtStart_; }

    test::InProcessGraphics graphics_;
    kelApplication application_;
    uint32_t framesAtStart_ = 0;
};

TEST_F(kelApplicationLoopTest, QueuedTicksAreDrainedSoOneFrameIsDrawn)
{
    GfEvent click{};
    click.button = GfButtonEvent{kGfButtonDown, 0, kGfButtonLeft, 1, 0, 100, 100};
    // Ten ticks and one click still draw exactly one frame.
    runWith({tick(), tick(), tick(), tick(), tick(), tick(), tick(), tick(), tick(), tick(), click});
    EXPECT_EQ(framesSinceStart(), 1u);
    GfEvent left{};
    // No button-down event is left in the queue, so the loop consumed the click.
    EXPECT_EQ(gfSDLPollEvents(&left, 1, 2, kGfButtonDown), 0) << "the click was taken from the queue";

    runWith({tick()});
    EXPECT_EQ(framesSinceStart(), 2u);
}

TEST_F(kelApplicationLoopTest, TheQuitRequestEndsTheLoop)
{
    GfEvent quit{};
    quit.type = kGfQuit;
    runWith({quit, tick()});
    EXPECT_TRUE(application_.quitRequested);
    EXPECT_EQ(framesSinceStart(), 0u);
}

TEST_F(kelApplicationLoopTest, LosingActivationDuringAFadePausesAtTheEndOfTheFadesLastFrame)
{
    application_.mode = kModeMainMenu;
    application_.fadeInProgress = true;
    application_.hookContext = &application_;
    // The hook runs in the next frame and ends the fade there. The deactivation, held back as
    // deactivatePending, may apply only after that frame.
    application_.renderHook = [](xuiRenderContext*, void* context, void*, float) {
        auto& application = *static_cast<kelApplication*>(context);
        EXPECT_FALSE(application.paused) << "not while the fade runs";
        application.fadeInProgress = false; // the fade ends in this frame
        application.renderHook = nullptr;
        return false;
    };
    runWith({windowMessage(kGfMessageActivate, 0)});
    EXPECT_FALSE(application_.paused);
    EXPECT_TRUE(application_.deactivatePending);
    // The tick draws the frame in which the hook ends the fade, and the pending pause takes effect
    // at its end.
    runWith({tick()});
    EXPECT_TRUE(application_.paused);
    EXPECT_TRUE(application_.inactive);

    runWith({windowMessage(kGfMessageActivate, 1)});
    EXPECT_FALSE(application_.paused);
    EXPECT_FALSE(application_.inactive);
}

TEST_F(kelApplicationLoopTest, ADialogOnScreenKeepsTheGameRunningButMarksItInactive)
{
    application_.mode = kModeMainMenu;
    // While a dialog is shown, deactivation sets inactive but does not pause.
    application_.dialogState = kDialogShown;
    runWith({windowMessage(kGfMessageActivate, 0)});
    EXPECT_FALSE(application_.paused);
    EXPECT_TRUE(application_.inactive);
    runWith({windowMessage(kGfMessageActivate, 1)});
    EXPECT_FALSE(application_.inactive);
}

TEST_F(kelApplicationLoopTest, MaximiseSwitchesToFullScreenAndKeepsThePicture)
{
    GfTexture* screen = application_.screenTexture.handle();
    ASSERT_NE(screen, nullptr);
    // A marker in the screen texture shows whether the picture survives the switch to full screen.
    screen->pixels[5] = 0xFF123456;
    runWith({windowMessage(kGfMessageSysCommand, kGfSysCommandMaximize | 0x2)});
    EXPECT_TRUE(application_.options.fullScreen);
    ASSERT_NE(application_.screenTexture.handle(), nullptr);
    EXPECT_EQ(application_.screenTexture.handle()->pixels[5], 0xFF123456u);
    int x = 0, y = 0;
    gfSDLGetMouseState(&x, &y);
    // The pointer is moved to the centre of the 1024 × 768 screen.
    EXPECT_EQ(x, 512);
    EXPECT_EQ(y, 384);
}

} // namespace
} // namespace kel
