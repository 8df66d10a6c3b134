/*
 * Runs each periodic timer on a thread of its own. add creates a Timer record that is shared
 * between the registry list and the timer's thread, so the record outlives its removal from the
 * list. remove and removeAll take records out of the list under the registry mutex, then call stop
 * outside it. stop sets the flag under the timer's own mutex, wakes the thread, and joins it; the
 * destructor runs removeAll.
 */
#include "gfTimerThreads.h"

#include <algorithm>
#include <chrono>

namespace kel::gf {

int GfTimerThreads::add(uint32_t interval, GfTimerCallback callback, void* user)
{
    if (interval == 0 || !callback)
        return 0;
    auto timer = std::make_shared<Timer>();
    std::lock_guard lock(mutex_);
    timer->id = nextId_++;
    timer->thread = std::thread(run, timer, interval, callback, user);
    timers_.push_back(timer);
    return timer->id;
}

bool GfTimerThreads::remove(int id)
{
    std::shared_ptr<Timer> timer;
    {
        std::lock_guard lock(mutex_);
        auto found = std::find_if(timers_.begin(), timers_.end(), [id](const auto& t) { return t->id == id; });
        if (found == timers_.end())
            return false;
        timer = *found;
        timers_.erase(found);
    }
    // Joining happens after mutex_ is released, so add or remove called from a callback does not
    // block on it.
    stop(*timer);
    return true;
}

void GfTimerThreads::removeAll()
{
    std::vector<std::shared_ptr<Timer>> timers;
    {
        std::lock_guard lock(mutex_);
        timers.swap(timers_);
    }
    for (const auto& timer : timers)
        stop(*timer);
}

void GfTimerThreads::stop(Timer& timer)
{
    {
        std::lock_guard lock(timer.mutex);
        timer.stopped = true;
    }
    timer.wake.notify_all();
    // A callback stopping its own timer would wait on itself forever, so that thread is detached
    // instead.
    if (timer.thread.get_id() == std::this_thread::get_id())
        timer.thread.detach();
    else if (timer.thread.joinable())
        timer.thread.join();
}

void GfTimerThreads::run(const std::shared_ptr<Timer>& timer, uint32_t interval, GfTimerCallback callback,
                         void* user)
{
    using Clock = std::chrono::steady_clock;
    auto deadline = Clock::now() + std::chrono::milliseconds(interval);
    std::unique_lock lock(timer->mutex);
    // wait_until returns true only once stopped is set; a timeout fires the callback. The lock is
    // dropped while the callback runs so that stop can set the flag.
    while (!timer->wake.wait_until(lock, deadline, [&] { return timer->stopped; })) {
        lock.unlock();
        interval = callback(interval, user);
        lock.lock();
        if (interval == 0 || timer->stopped)
            break;
        deadline += std::chrono::milliseconds(interval);
        // After a long stall (a suspended machine) start afresh instead of firing a burst.
        auto now = Clock::now();
        // Example: with interval 100, deadline T+200 and now T+1000, T+300 is earlier than now, so
        // the deadline becomes T+1100 and the callback fires once rather than in a rapid burst.
        if (deadline + std::chrono::milliseconds(interval) < now)
            deadline = now + std::chrono::milliseconds(interval);
    }
}

} // namespace kel::gf
