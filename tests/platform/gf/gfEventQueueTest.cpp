/*
 * Tests GfEventQueue one behaviour at a time: FIFO popping, removing or copying events of one
 * type, blocking waits with a timeout, the wake hook, push filters and the capacity limit. event()
 * builds zero-filled events whose code numbers them, and drainCodes pops whatever is left so that
 * the order of the rest can be compared.
 */
#include "platform/gf/gfEventQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace kel::gf {
namespace {

GfEvent event(uint32_t type, int32_t code = 0)
{
    GfEvent e;
    // Zeroing the whole event leaves every field the test does not set at a known value.
    std::memset(&e, 0, sizeof e);
    e.user.type = type;
    e.user.code = code;
    return e;
}

std::vector<int32_t> drainCodes(GfEventQueue& queue)
{
    std::vector<int32_t> codes;
    GfEvent e;
    while (queue.tryPop(e))
        codes.push_back(e.user.code);
    return codes;
}

TEST(GfEventQueue, TakeRemovesOnlyTheTypeAtMostMaximumAndKeepsTheRestInOrder)
{
    GfEventQueue queue;
    // Codes number the events; ticks are type 24 among key and motion events.
    uint32_t types[] = {kGfUserEvent, kGfKeyDown, kGfUserEvent, kGfMouseMotion, kGfUserEvent, kGfUserEvent, kGfKeyUp};
    for (int i = 0; i < 7; ++i)
        queue.push(event(types[i], i));

    GfEvent taken[10];
    // take scans in queue order and removes matching events up to the maximum: codes 0, 2 and 4,
    // then 5, then none. The other events keep their order.
    EXPECT_EQ(queue.take(taken, 3, kGfUserEvent), 3);
    EXPECT_EQ(taken[0].user.code, 0);
    EXPECT_EQ(taken[1].user.code, 2);
    EXPECT_EQ(taken[2].user.code, 4);
    EXPECT_EQ(queue.take(taken, 10, kGfUserEvent), 1);
    EXPECT_EQ(taken[0].user.code, 5);
    EXPECT_EQ(queue.take(taken, 10, kGfUserEvent), 0);
    EXPECT_EQ(drainCodes(queue), (std::vector<int32_t>{1, 3, 6}));
}

TEST(GfEventQueue, PeekLeavesTheEventsQueued)
{
    GfEventQueue queue;
    queue.push(event(kGfKeyDown, 1));
    queue.push(event(kGfUserEvent, 2));
    GfEvent seen[4];
    EXPECT_EQ(queue.peek(seen, 4, kGfUserEvent), 1);
    EXPECT_EQ(seen[0].user.code, 2);
    // peek copies the match out but leaves both events queued; a null buffer or a zero maximum
    // takes nothing.
    EXPECT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue.take(nullptr, 4, kGfUserEvent), 0);
    EXPECT_EQ(queue.take(seen, 0, kGfUserEvent), 0);
}

TEST(GfEventQueue, PushFromAnotherThreadWakesAWaiter)
{
    GfEventQueue queue;
    std::thread pusher([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        queue.push(event(kGfUserEvent, 7));
    });
    GfEvent e;
    bool woke = queue.waitPop(e, std::chrono::seconds(10));
    pusher.join();
    ASSERT_TRUE(woke);
    EXPECT_EQ(e.user.code, 7);
    // With the queue empty again, a 1 ms wait times out and returns false.
    EXPECT_FALSE(queue.waitPop(e, std::chrono::milliseconds(1)));
}

TEST(GfEventQueue, WakeHookRunsAfterTheEventIsQueued)
{
    GfEventQueue queue;
    struct Probe {
        GfEventQueue* queue;
        std::size_t sizeSeen = 0;
    } probe{&queue};
    queue.setWakeHook([](void* user) {
        auto* p = static_cast<Probe*>(user);
        // The hook runs from inside push and sees a size of 1, so it runs after the event is
        // stored.
        p->sizeSeen = p->queue->size();
    }, &probe);
    queue.push(event(kGfUserEvent));
    EXPECT_EQ(probe.sizeSeen, 1u);
}

// Returning 0 rejects the event; key-down is the only type rejected.
int dropKeys(const GfEvent* e, void*)
{
    return e->type == kGfKeyDown ? 0 : 1;
}

TEST(GfEventQueue, FiltersDropEventsUntilRemoved)
{
    GfEventQueue queue;
    EXPECT_TRUE(queue.addFilter(dropKeys, nullptr));
    // The same filter and user pair cannot be added twice, and a null filter is refused.
    EXPECT_FALSE(queue.addFilter(dropKeys, nullptr));
    EXPECT_FALSE(queue.addFilter(nullptr, nullptr));
    // A rejected push returns false and the event never enters the queue, which is why drainCodes
    // sees only 2 and 3.
    EXPECT_FALSE(queue.push(event(kGfKeyDown, 1)));
    EXPECT_TRUE(queue.push(event(kGfUserEvent, 2)));
    EXPECT_TRUE(queue.removeFilter(dropKeys, nullptr));
    EXPECT_FALSE(queue.removeFilter(dropKeys, nullptr));
    EXPECT_TRUE(queue.push(event(kGfKeyDown, 3)));
    EXPECT_EQ(drainCodes(queue), (std::vector<int32_t>{2, 3}));
}

TEST(GfEventQueue, StopsGrowingAtItsCapacity)
{
    GfEventQueue queue;
    for (std::size_t i = 0; i < GfEventQueue::kCapacity; ++i)
        ASSERT_TRUE(queue.push(event(kGfUserEvent)));
    // Once kCapacity events are queued further pushes fail; taking 10 makes room again.
    EXPECT_FALSE(queue.push(event(kGfUserEvent)));
    GfEvent taken[10];
    EXPECT_EQ(queue.take(taken, 10, kGfUserEvent), 10);
    EXPECT_TRUE(queue.push(event(kGfUserEvent)));
}

} // namespace
} // namespace kel::gf
