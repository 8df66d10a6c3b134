/*
 * Tests GfTimerThreads, which runs timer callbacks on threads of its own. add takes an interval, a
 * callback and a user pointer and returns a nonzero id. Each callback's return value is its next
 * interval. The tests share state with callbacks only through atomics. They poll with a ten-second
 * limit instead of timing the period, so a slow machine fails only on a real hang.
 */
#include "platform/gf/gfTimerThreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace kel::gf {
namespace {

// Shared by the test thread and the timer thread, so the flags are atomic. calledAfterRemove
// records any call that starts once the test has set removed.
struct Counter {
    std::atomic<int> calls{0};
    std::atomic<bool> removed{false};
    std::atomic<bool> calledAfterRemove{false};
    uint32_t nextInterval = 1;
};

uint32_t countCall(uint32_t, void* user)
{
    auto* counter = static_cast<Counter*>(user);
    if (counter->removed)
        counter->calledAfterRemove = true;
    ++counter->calls;
    // Returning nextInterval rearms the timer with that many milliseconds, or ends it when the
    // value is 0.
    return counter->nextInterval;
}

// Waits (boundedly) until the counter reaches the value; the timer's period is not measured.
bool waitForCalls(const Counter& counter, int calls)
{
    auto give = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (counter.calls < calls && std::chrono::steady_clock::now() < give)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return counter.calls >= calls;
}

TEST(GfTimerThreads, RearmsUntilRemovedAndNeverCallsAfterRemoval)
{
    GfTimerThreads timers;
    Counter counter;
    int id = timers.add(1, countCall, &counter);
    ASSERT_NE(id, 0);
    EXPECT_TRUE(waitForCalls(counter, 3));
    EXPECT_TRUE(timers.remove(id));
    counter.removed = true;
    // The 20 ms pause gives a 1 ms timer that was still armed many chances to fire.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(counter.calledAfterRemove);
    // A second remove of the same id reports false, so ids are not left registered.
    EXPECT_FALSE(timers.remove(id));
}

TEST(GfTimerThreads, ACallbackReturningZeroEndsItsTimer)
{
    GfTimerThreads timers;
    Counter counter;
    counter.nextInterval = 0;
    int id = timers.add(1, countCall, &counter);
    EXPECT_TRUE(waitForCalls(counter, 1));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(counter.calls, 1);
    // A timer that ended itself by returning 0 can still be removed by id, and remove returns
    // true.
    EXPECT_TRUE(timers.remove(id));
}

TEST(GfTimerThreads, RefusesZeroIntervalAndNoCallback)
{
    GfTimerThreads timers;
    Counter counter;
    // Both refusals come back as id 0, the same value the other tests treat as failure.
    EXPECT_EQ(timers.add(0, countCall, &counter), 0);
    EXPECT_EQ(timers.add(10, nullptr, &counter), 0);
}

// timers points back at the object that owns the timer, so the callback can remove itself; id and
// calls are atomic because the callback reads them on the timer thread.
struct SelfRemoval {
    GfTimerThreads* timers;
    std::atomic<int> id{0};
    std::atomic<int> calls{0};
};

uint32_t removeOwnTimer(uint32_t interval, void* user)
{
    auto* self = static_cast<SelfRemoval*>(user);
    int id = self->id;
    if (id == 0) // the test has not stored the id yet
        return interval;
    // Counted only once the id is known, so a second counted call would mean the timer fired after
    // removing itself.
    ++self->calls;
    self->timers->remove(id);
    return interval;
}

TEST(GfTimerThreads, ACallbackMayRemoveItsOwnTimer)
{
    GfTimerThreads timers;
    SelfRemoval self{&timers};
    self.id = timers.add(1, removeOwnTimer, &self);
    auto give = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (self.calls == 0 && std::chrono::steady_clock::now() < give)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Exactly one counted call shows that removing from inside the callback wins over the nonzero
    // interval the callback then returns.
    EXPECT_EQ(self.calls, 1);
}

} // namespace
} // namespace kel::gf
