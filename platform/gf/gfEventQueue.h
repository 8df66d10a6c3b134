// The library's event queue. Timer threads and the program push from any thread; the main thread
// pops. Filters installed by the program see every event before it is queued.
#pragma once

#include "platform/gf/gfTypes.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <vector>

namespace kel::gf {

class GfEventQueue {
public:
    // A main loop that stalls must not let the timer grow the queue without end.
    static constexpr std::size_t kCapacity = 4096;

    using WakeHook = void (*)(void* user);

    // Queues the event unless a filter rejects it or the queue is full, then wakes a waiter and
    // calls the wake hook. True when the event was queued.
    bool push(const GfEvent& event);
    bool tryPop(GfEvent& event);
    // Blocks until an event arrives or the timeout passes.
    bool waitPop(GfEvent& event, std::chrono::milliseconds timeout);
    // Removes up to maximum events of the type, keeping the order of all the others.
    int take(GfEvent* events, int maximum, uint32_t type);
    // Copies up to maximum events of the type without removing them.
    int peek(GfEvent* events, int maximum, uint32_t type) const;
    std::size_t size() const;
    void clear();

    // A filter returns 0 to drop the event. The same filter and user are installed once.
    bool addFilter(GfEventFilter filter, void* user);
    bool removeFilter(GfEventFilter filter, void* user);
    void clearFilters();

    // Lets a back end that blocks outside this queue (in the window system) be woken by a push.
    void setWakeHook(WakeHook hook, void* user);

private:
    struct Filter {
        GfEventFilter function;
        void* user;
    };

    bool accepted(const GfEvent& event) const;

    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<GfEvent> events_;
    std::vector<Filter> filters_;
    WakeHook wakeHook_ = nullptr;
    void* wakeUser_ = nullptr;
};

} // namespace kel::gf
