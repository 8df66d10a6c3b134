/*
 * Checks the headless back end, whose clock is virtual: gfSDLGetTicks starts at 0 and moves only
 * when gfSDLWaitEvent runs a due timer. gfHeadlessRunUntil sets the time limit. A wait returns 0
 * once no event is queued and no timer is due at or before that limit, unless an idle handler
 * returns 1 to continue. The tests also cover the mouse state, which changes on delivery, present
 * counting in gfSDLFlip, and cursor ids.
 */
#include "platform/gf/gfExports.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace kel {
namespace {

GfEvent tickEvent()
{
    GfEvent event;
    std::memset(&event, 0, sizeof event);
    event.user.type = kGfUserEvent;
    event.user.code = 1;
    return event;
}

// Rearms with the same interval, so one tick is queued every interval of virtual time.
uint32_t pushTick(uint32_t interval, void*)
{
    GfEvent tick = tickEvent();
    gfSDLPushEvent(&tick);
    return interval;
}

class GfHeadlessBackendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gfHeadlessEnable();
        ASSERT_EQ(SDLInitialize(""), 1);
    }
    void TearDown() override { SDLTerminate(); }
};

TEST_F(GfHeadlessBackendTest, TenVirtualSecondsOfAFrameTimer)
{
    // The virtual clock starts at zero, and the limit is raised before any timer exists.
    EXPECT_EQ(gfSDLGetTicks(), 0u);
    gfHeadlessRunUntil(10000);
    ASSERT_NE(gfSDLSetTimer(33, pushTick, nullptr, 2), 0);

    std::vector<uint32_t> tickTimes;
    GfEvent event;
    while (gfSDLWaitEvent(&event)) {
        ASSERT_EQ(event.type, kGfUserEvent);
        EXPECT_EQ(event.user.code, 1);
        tickTimes.push_back(gfSDLGetTicks());
    }
    // Ticks are due at 33 * n while that is at most 10000. 33 * 303 = 9999, and the next would be
    // 10032, past the limit.
    ASSERT_EQ(tickTimes.size(), 303u); // 33, 66, ..., 9999
    for (std::size_t i = 0; i < tickTimes.size(); ++i)
        ASSERT_EQ(tickTimes[i], 33 * (i + 1));
    // The clock stops at the last timer run and is not carried on to the limit.
    EXPECT_EQ(gfSDLGetTicks(), 9999u);
}

uint32_t slowDown(uint32_t interval, void* user)
{
    auto* calls = static_cast<std::vector<uint32_t>*>(user);
    calls->push_back(gfSDLGetTicks());
    // Doubling the interval rearms at 20 after the call at 10 and at 40 after the call at 30,
    // giving calls at 10, 30 and 70. The next would be at 150, past the limit of 100.
    return interval * 2;
}

TEST_F(GfHeadlessBackendTest, ATimerRearmsWithTheIntervalItReturns)
{
    std::vector<uint32_t> calls;
    gfHeadlessRunUntil(100);
    gfSDLSetTimer(10, slowDown, &calls, 0);
    GfEvent event;
    // The callback pushes no events, so the wait runs the three timers and then returns 0.
    EXPECT_EQ(gfSDLWaitEvent(&event), 0);
    EXPECT_EQ(calls, (std::vector<uint32_t>{10, 30, 70}));
}

TEST_F(GfHeadlessBackendTest, ARemovedTimerStops)
{
    gfHeadlessRunUntil(100);
    int id = gfSDLSetTimer(33, pushTick, nullptr, 2);
    GfEvent event;
    ASSERT_EQ(gfSDLWaitEvent(&event), 1);
    // The first removal reports 1 and the second reports 0 for the unknown id.
    EXPECT_EQ(gfSDLRemoveTimer(id), 1);
    EXPECT_EQ(gfSDLRemoveTimer(id), 0);
    EXPECT_EQ(gfSDLWaitEvent(&event), 0);
    // Nothing ran after the first tick, so the clock stays at 33.
    EXPECT_EQ(gfSDLGetTicks(), 33u);
}

// Feeds one click, then lets a second of time run, then ends the run.
struct Script {
    int calls = 0;
    uint32_t clockWhenCalled[3] = {};
};

// Called when a wait finds nothing queued or due. Each call records the clock, returns 1 to
// continue, and returns 0 from the third call on to end the wait.
int scriptStep(void* user)
{
    auto* script = static_cast<Script*>(user);
    if (script->calls < 3)
        script->clockWhenCalled[script->calls] = gfSDLGetTicks();
    switch (script->calls++) {
    case 0: {
        GfEvent press;
        std::memset(&press, 0, sizeof press);
        press.button.type = kGfButtonDown;
        press.button.button = kGfButtonLeft;
        press.button.x = 10;
        press.button.y = 20;
        gfSDLPushEvent(&press);
        return 1;
    }
    case 1:
        // Raising the limit to 1000 lets the 100 ms timer run ten times, at 100 through 1000,
        // before the handler is asked again.
        gfHeadlessRunUntil(1000);
        return 1;
    default:
        return 0;
    }
}

TEST_F(GfHeadlessBackendTest, IdleHandlerFeedsInputAndRaisesTheLimit)
{
    Script script;
    gfHeadlessSetIdleHandler(scriptStep, &script);
    gfSDLSetTimer(100, pushTick, nullptr, 2);

    std::vector<uint32_t> types;
    GfEvent event;
    while (gfSDLWaitEvent(&event))
        types.push_back(event.type);

    std::vector<uint32_t> expected{kGfButtonDown};
    expected.insert(expected.end(), 10, kGfUserEvent);
    EXPECT_EQ(types, expected);
    EXPECT_EQ(script.calls, 3);
    // The click is delivered before the second call. The timer's first run at 100 is beyond the
    // starting limit, so the clock is still at 0.
    EXPECT_EQ(script.clockWhenCalled[1], 0u);    // nothing was due before the limit rose
    EXPECT_EQ(script.clockWhenCalled[2], 1000u); // all ten ticks ran before the last call
    gfHeadlessSetIdleHandler(nullptr, nullptr);
}

TEST_F(GfHeadlessBackendTest, WithoutIdleHandlerAnEmptyWaitEnds)
{
    GfEvent event;
    // An empty queue, no timers and no idle handler end the wait at once.
    EXPECT_EQ(gfSDLWaitEvent(&event), 0);
}

TEST_F(GfHeadlessBackendTest, DeliveredMouseEventsSetTheMouseState)
{
    GfEvent motion;
    std::memset(&motion, 0, sizeof motion);
    motion.motion.type = kGfMouseMotion;
    motion.motion.x = 100;
    motion.motion.y = 200;
    GfEvent press;
    std::memset(&press, 0, sizeof press);
    press.button.type = kGfButtonDown;
    press.button.button = kGfButtonLeft;
    press.button.x = 101;
    press.button.y = 202;
    gfSDLPushEvent(&motion);
    gfSDLPushEvent(&press);

    int x = -1, y = -1;
    GfEvent event;
    // Pushing changes nothing: the position and buttons move only when gfSDLWaitEvent delivers an
    // event.
    EXPECT_EQ(gfSDLGetMouseState(&x, &y), 0u);
    EXPECT_EQ(x, 0);
    ASSERT_EQ(gfSDLWaitEvent(&event), 1);
    EXPECT_EQ(gfSDLGetMouseState(&x, &y), 0u);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 200);
    ASSERT_EQ(gfSDLWaitEvent(&event), 1);
    // After the left press is delivered, the button mask reads 1.
    EXPECT_EQ(gfSDLGetMouseState(&x, &y), 1u);
    EXPECT_EQ(x, 101);
    EXPECT_EQ(y, 202);

    // Moving the mouse sets the position at once, without an event.
    gfSDLMoveMouse(512, 384);
    gfSDLGetMouseState(&x, &y);
    EXPECT_EQ(x, 512);
    EXPECT_EQ(y, 384);
}

GfGeometry fill(int x, int y, int w, int h, uint32_t rgba)
{
    GfGeometry geometry;
    geometry.corner[0].x = x;
    geometry.corner[0].y = y;
    // Corners are inclusive, so a w-wide fill at x ends at x + w - 1; for example x 10 and w 4 end
    // at 13.
    geometry.corner[1].x = x + w - 1;
    geometry.corner[1].y = y + h - 1;
    geometry.corner[0].extra = rgba;
    return geometry;
}

TEST_F(GfHeadlessBackendTest, FlipPresentsOnlyWhatChanged)
{
    GfDisplay* display = gfSDLOpenDisplay(0, 0, 32, 0);
    ASSERT_NE(display, nullptr);
    uint32_t before = gfHeadlessPresentCount();
    gfSDLFlip(display);
    EXPECT_EQ(gfHeadlessPresentCount(), before + 1); // the new window shows its screen once
    gfSDLFlip(display);
    // A flip with nothing changed presents nothing.
    EXPECT_EQ(gfHeadlessPresentCount(), before + 1);

    GfGeometry square = fill(10, 10, 4, 4, 0xFF0000FFu);
    gfSDLBindTexture(nullptr);
    gfSDLDrawGeometry(&square);
    gfSDLFlip(display);
    EXPECT_EQ(gfHeadlessPresentCount(), before + 2);
    gfSDLFlip(display);
    EXPECT_EQ(gfHeadlessPresentCount(), before + 2);

    // A mode switch counts as a change, so the next flip presents.
    EXPECT_EQ(gfSDLDisplayMode(display, kGfDisplayFullScreen), 1);
    gfSDLFlip(display);
    EXPECT_EQ(gfHeadlessPresentCount(), before + 3);

    // Marking a rectangle as updated also makes the next flip present, and only once.
    gfSDLUpdateRect(display, 0, 0, 8, 8);
    gfSDLFlip(display);
    EXPECT_EQ(gfHeadlessPresentCount(), before + 4);
    gfSDLFlip(display);
    EXPECT_EQ(gfHeadlessPresentCount(), before + 4);
}

TEST_F(GfHeadlessBackendTest, CursorsAreIdsWithAVisibilityFlag)
{
    // A 32 x 32 one-bit picture needs 32 * 32 / 8 = 128 bytes for the data and 128 for the mask.
    uint8_t data[128] = {}, mask[128] = {};
    GfCursor* arrow = gfSDLCreateCursor(data, mask, 32, 32, 0, 0);
    GfCursor* hand = gfSDLCreateCursor(data, mask, 32, 32, 6, 0);
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(hand, nullptr);
    EXPECT_NE(arrow, hand);
    gfSDLSetCursor(hand);
    EXPECT_EQ(gfSDLGetCursor(), hand);
    gfSDLFreeCursor(hand);
    // Freeing the current cursor also clears it, and freeing the same cursor again changes
    // nothing.
    EXPECT_EQ(gfSDLGetCursor(), nullptr);
    gfSDLFreeCursor(hand); // a second free is ignored

    // Returns the visibility before the call: it was 1, and now becomes 0.
    EXPECT_EQ(gfSDLShowCursor(0), 1);
    EXPECT_EQ(gfSDLIsCursorVisible(), 0);
    // -1 only queries, so visibility stays 0, as the next call's result shows.
    EXPECT_EQ(gfSDLShowCursor(-1), 0);
    EXPECT_EQ(gfSDLShowCursor(1), 0);
    EXPECT_EQ(gfSDLIsCursorVisible(), 1);
}

TEST_F(GfHeadlessBackendTest, BadCursorPicturesAreRefused)
{
    uint8_t data[128] = {}, mask[128] = {};
    EXPECT_EQ(gfSDLCreateCursor(nullptr, mask, 32, 32, 0, 0), nullptr);
    EXPECT_EQ(gfSDLCreateCursor(data, nullptr, 32, 32, 0, 0), nullptr);
    EXPECT_EQ(gfSDLCreateCursor(data, mask, 30, 32, 0, 0), nullptr); // rows are whole bytes
    EXPECT_EQ(gfSDLCreateCursor(data, mask, 32, 0, 0, 0), nullptr);
    // A hotspot must lie inside the picture: x 32 on a 32-wide cursor and y -1 are both refused.
    EXPECT_EQ(gfSDLCreateCursor(data, mask, 32, 32, 32, 0), nullptr);
    EXPECT_EQ(gfSDLCreateCursor(data, mask, 32, 32, 0, -1), nullptr);
}

} // namespace
} // namespace kel
