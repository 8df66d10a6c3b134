// The level clock: what it shows counting down and up, the whole-second ticks, and what the host
// hears at the time warnings and at the limit.
#include "game/kelClock.h"
#include "kelGameDocument.h"
#include "kelHudTestSupport.h"
#include "kelTestPointer.h"

#include "xui/xuiLabel.h"
#include "xui/xuiRenderContext.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace kel {
namespace {

// Each test gets a document with a font and one clock placed at 900,10, 100 by 24, whose caption
// is "Time ". The host is a fake that records what the clock tells it in host.calls.
class kelClockTest : public ::testing::Test {
protected:
    kelClockTest() : doc(R"(<font id="fnt"/><vnr:clock id="clock" x="900" y="10" w="100" h="24" font="fnt"
                             caption="Time "/>)"),
                     clock(*kelClock::cast(doc.byId("clock")))
    {
        // Without a host the clock sends no warnings and no time-up, as the stopped and no-host
        // test shows. Every test therefore starts with the fake host attached.
        clock.setHost(&host);
    }

    // Runs the clock in quarter seconds (exact in binary) up to time.
    void runTo(float time)
    {
        // Steps until elapsed reaches the target, so a target that is not a quarter multiple ends
        // at the next quarter. From 0, runTo(19.75f) takes 79 updates and stops at exactly 19.75.
        while (clock.elapsed() < time)
            clock.update(0.25f);
    }

    // Declared first, so it is built before the document and torn down after it.
    test::TestPointer graphics;
    test::GameDocument doc;
    // Refers to a node owned by doc, so doc must be declared, and so built, before it.
    kelClock& clock;
    test::FakeHost host;
};

TEST_F(kelClockTest, ReadsItsFontAndCaptionAndStartsWithTenMinutes)
{
    EXPECT_EQ(clock.typeId(), KEL_TYPE_CLOCK);
    EXPECT_EQ(clock.label().font(), doc.byId("fnt"));
    EXPECT_EQ(clock.caption(), "Time ");
    EXPECT_FLOAT_EQ(clock.limit(), 600.0f);
    EXPECT_FLOAT_EQ(clock.elapsed(), 0.0f);
    EXPECT_FLOAT_EQ(clock.deadline(), 0.0f);
    EXPECT_FALSE(clock.stopped());
    clock.setDeadline(4500.0f);
    clock.setStopped(true);
    EXPECT_FLOAT_EQ(clock.deadline(), 4500.0f);
    EXPECT_TRUE(clock.stopped());
}

TEST_F(kelClockTest, CountsDownToZeroAndNeverBelow)
{
    struct Case {
        float limit;
        float elapsed;
        const char* shown;
    };
    // The cases fit the whole seconds of the limit minus the whole seconds elapsed, kept at zero
    // or above. For example, 600 - 0 = 600 shows 10:00 even at 0.9, 600 - 599 = 1 shows 00:01, and
    // a 900.5 limit shows 15:00. NaN elapsed and a zero limit in a limited game both show zero.
    const Case cases[] = {
        {600.0f, 0.0f, "Time 00:10:00"},   {600.0f, 0.9f, "Time 00:10:00"},   {600.0f, 1.0f, "Time 00:09:59"},
        {600.0f, 599.5f, "Time 00:00:01"}, {600.0f, 600.0f, "Time 00:00:00"}, {600.0f, 4000.0f, "Time 00:00:00"},
        {3725.0f, 0.0f, "Time 01:02:05"},  {900.5f, 0.0f, "Time 00:15:00"},   {0.0f, 12.0f, "Time 00:00:00"},
        {600.0f, std::numeric_limits<float>::quiet_NaN(), "Time 00:00:00"},
    };
    for (const Case& c : cases) {
        clock.setLimit(c.limit);
        clock.setElapsed(c.elapsed);
        EXPECT_EQ(clock.text(), c.shown) << c.limit << " - " << c.elapsed;
    }
}

TEST_F(kelClockTest, AnUnlimitedGameCountsUp)
{
    // Counting up needs both an unlimited host and a zero limit. Then 61.7 seconds shows its whole
    // 61 seconds as 00:01:01, and a negative elapsed shows zero.
    host.unlimited = true;
    clock.setLimit(0.0f);
    const std::pair<float, const char*> cases[] = {
        {0.0f, "Time 00:00:00"}, {61.7f, "Time 00:01:01"}, {3600.0f, "Time 01:00:00"}, {-3.0f, "Time 00:00:00"},
    };
    for (const auto& [elapsed, shown] : cases) {
        clock.setElapsed(elapsed);
        EXPECT_EQ(clock.text(), shown) << elapsed;
    }
}

TEST_F(kelClockTest, DrawsItsTextInItsRectangle)
{
    clock.setElapsed(30.0f);
    xuiTexture target;
    xuiRenderContext context(target);
    // Rendering is what writes the clock's text into its label, and the label keeps the rectangle
    // given in the markup.
    clock.render(context);
    EXPECT_EQ(clock.label().caption(), "Time 00:09:30");
    EXPECT_EQ(clock.label().storedRect(), (xuiRect{900, 10, 100, 24}));
}

TEST_F(kelClockTest, WarnsAtThreeMinutesAndSoundsAtTwoMinutesOneMinuteAndTenSecondsThenTimeIsUp)
{
    // With a 200 s limit, the warnings come at 20, 80, 140 and 190 seconds elapsed, that is 180,
    // 120, 60 and 10 seconds left, and time is up at 200.
    clock.setLimit(200.0f);
    // At 19.75 there are still 180.25 seconds left, so nothing has fired yet.
    runTo(19.75f);
    EXPECT_TRUE(host.calls.empty());
    runTo(20.0f);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"warning 3"})) << "180 s left";
    runTo(199.75f);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"warning 3", "warning 2", "warning 1", "warning 4"}));
    runTo(200.0f);
    EXPECT_EQ(host.calls.back(), "timeUp");
    EXPECT_EQ(host.calls.size(), 5u) << "each warning exactly once";
}

TEST_F(kelClockTest, EachWarningFiresOnTheTickWhereItsSecondsAreLeft)
{
    struct Case {
        float limit;
        float from;
        const char* heard; // null: nothing
    };
    // Each case takes one half-second step from the given time. 419.5 to 420 lands on 180 left and
    // warns; 420.5 to 421 is past it and stays silent. 299.5 to 300 leaves five minutes, which has
    // no warning. A 181 limit lands on 181 - 1 = 180 and warns, but 180.5 lands on 180 - 1 = 179
    // and does not. Past the limit, every whole-second tick repeats timeUp.
    const Case cases[] = {
        {600.0f, 419.5f, "warning 3"}, {600.0f, 420.5f, nullptr},   {600.0f, 479.5f, "warning 2"},
        {600.0f, 539.5f, "warning 1"}, {600.0f, 589.5f, "warning 4"}, {600.0f, 299.5f, nullptr},
        {600.0f, 599.5f, "timeUp"},    {600.0f, 700.5f, "timeUp"},   {180.5f, 0.5f, nullptr},
        {181.0f, 0.5f, "warning 3"},
    };
    for (const Case& c : cases) {
        host.calls.clear();
        clock.setLimit(c.limit);
        clock.setElapsed(c.from);
        clock.update(0.5f);
        const std::vector<std::string> expected =
            c.heard ? std::vector<std::string>{c.heard} : std::vector<std::string>{};
        EXPECT_EQ(host.calls, expected) << c.limit << " from " << c.from;
    }
}

TEST_F(kelClockTest, TicksOnlyWhenTheWholeSecondChangesModuloSixty)
{
    struct Case {
        float from;
        float dt;
        bool ticks;
    };
    // A tick needs the whole second modulo 60 to differ before and after the update. 59.9 + 0.2
    // goes from 59 to 0 and ticks; 0 + 60 goes from 0 to 0 and does not; 10 + 61 goes from 10 to
    // 11 and ticks.
    const Case cases[] = {
        {0.0f, 1.0f, true}, {0.5f, 0.4f, false}, {59.9f, 0.2f, true}, {0.0f, 60.0f, false}, {10.0f, 61.0f, true},
    };
    clock.setLimit(0.0f); // every tick is time up
    for (const Case& c : cases) {
        host.calls.clear();
        clock.setElapsed(c.from);
        clock.update(c.dt);
        // Elapsed always advances by the full step, tick or not.
        EXPECT_FLOAT_EQ(clock.elapsed(), c.from + c.dt);
        EXPECT_EQ(host.calls.size(), c.ticks ? 1u : 0u) << c.from << " + " << c.dt;
    }
}

// Three runs past a 200 s limit: stopped, then with an unlimited host, then with no host. None of
// them may reach the host.
TEST_F(kelClockTest, NothingIsHeardWhileStoppedInAnUnlimitedGameOrWithoutAHost)
{
    clock.setLimit(200.0f);
    clock.setStopped(true);
    runTo(250.0f);
    EXPECT_FLOAT_EQ(clock.elapsed(), 250.0f) << "a stopped clock still counts";
    clock.setStopped(false);
    host.unlimited = true;
    clock.setElapsed(0.0f);
    runTo(250.0f);
    host.unlimited = false;
    clock.setHost(nullptr);
    clock.setElapsed(0.0f);
    runTo(250.0f);
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(kelClockTest, AHostThatSetsTheClockWhenTimeIsUpKeepsWhatItSet)
{
    // The lambda captures nothing, so it reaches the fixture's clock through a static pointer.
    static kelClock* reset = nullptr;
    reset = &clock;
    host.onTimeUpDo = [] { reset->setElapsed(0.0f); };
    clock.setLimit(10.0f);
    clock.setElapsed(9.5f);
    clock.update(0.5f);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"timeUp"}));
    // The update does not write its own elapsed back after calling the host, so the reset to zero
    // survives instead of becoming 10.
    EXPECT_FLOAT_EQ(clock.elapsed(), 0.0f);
}

} // namespace
} // namespace kel
