// Periodic timers on threads of their own, for the back end with a real clock. Each timer sleeps
// to steady deadlines, so its period does not drift with the callback's run time, and re-arms
// with the interval its callback returns (0 ends it).
#pragma once

#include "platform/gf/gfTypes.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace kel::gf {

class GfTimerThreads {
public:
    GfTimerThreads() = default;
    GfTimerThreads(const GfTimerThreads&) = delete;
    GfTimerThreads& operator=(const GfTimerThreads&) = delete;
    ~GfTimerThreads() { removeAll(); }

    // The new timer's id, or 0 for a zero interval or no callback.
    int add(uint32_t interval, GfTimerCallback callback, void* user);
    // Once this returns, the timer's callback is not running and never runs again (unless the
    // callback removes its own timer, which cannot wait for itself).
    bool remove(int id);
    void removeAll();

private:
    struct Timer {
        int id = 0;
        std::mutex mutex;
        std::condition_variable wake;
        bool stopped = false;
        std::thread thread;
    };

    static void run(const std::shared_ptr<Timer>& timer, uint32_t interval, GfTimerCallback callback, void* user);
    static void stop(Timer& timer);

    std::mutex mutex_;
    std::vector<std::shared_ptr<Timer>> timers_;
    int nextId_ = 1;
};

} // namespace kel::gf
