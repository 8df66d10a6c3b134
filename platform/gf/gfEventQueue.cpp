/*
 * A mutex-guarded deque of events, capped at kCapacity, that any thread may push into and pop
 * from. push runs the filters on a snapshot of the filter list and queues under the lock. Outside
 * the lock it then wakes one waitPop caller and calls the wake hook it copied while locked. take
 * and peek select events by type, and the filter list and hook are changed under the same mutex.
 */
#include "gfEventQueue.h"

#include <algorithm>

namespace kel::gf {

bool GfEventQueue::push(const GfEvent& event)
{
    // Filters run outside the lock: one that pushes an event of its own must not deadlock.
    if (!accepted(event))
        return false;
    WakeHook hook;
    void* user;
    {
        std::lock_guard lock(mutex_);
        // A full queue drops the event and returns false, after the filters have already seen it.
        if (events_.size() >= kCapacity)
            return false;
        events_.push_back(event);
        hook = wakeHook_;
        user = wakeUser_;
    }
    arrived_.notify_one();
    if (hook)
        hook(user);
    return true;
}

bool GfEventQueue::tryPop(GfEvent& event)
{
    std::lock_guard lock(mutex_);
    if (events_.empty())
        return false;
    event = events_.front();
    events_.pop_front();
    return true;
}

bool GfEventQueue::waitPop(GfEvent& event, std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mutex_);
    // The predicate is checked again after every wake-up, so a spurious wake-up never pops from an
    // empty deque. False means the timeout passed with nothing queued.
    if (!arrived_.wait_for(lock, timeout, [this] { return !events_.empty(); }))
        return false;
    event = events_.front();
    events_.pop_front();
    return true;
}

int GfEventQueue::take(GfEvent* events, int maximum, uint32_t type)
{
    if (!events || maximum <= 0)
        return 0;
    std::lock_guard lock(mutex_);
    int count = 0;
    // Compacts in place: events that are not taken move forward through kept, in order. Queue A B
    // A A with type A and maximum 2 returns the first two A and leaves B A.
    auto kept = events_.begin();
    for (auto it = events_.begin(); it != events_.end(); ++it) {
        if (count < maximum && it->type == type)
            events[count++] = *it;
        else
            *kept++ = *it;
    }
    events_.erase(kept, events_.end());
    return count;
}

int GfEventQueue::peek(GfEvent* events, int maximum, uint32_t type) const
{
    if (!events || maximum <= 0)
        return 0;
    std::lock_guard lock(mutex_);
    int count = 0;
    for (const GfEvent& queued : events_) {
        if (count == maximum)
            break;
        if (queued.type == type)
            events[count++] = queued;
    }
    return count;
}

std::size_t GfEventQueue::size() const
{
    std::lock_guard lock(mutex_);
    return events_.size();
}

void GfEventQueue::clear()
{
    std::lock_guard lock(mutex_);
    events_.clear();
}

bool GfEventQueue::addFilter(GfEventFilter filter, void* user)
{
    if (!filter)
        return false;
    std::lock_guard lock(mutex_);
    auto same = [&](const Filter& f) { return f.function == filter && f.user == user; };
    if (std::any_of(filters_.begin(), filters_.end(), same))
        return false;
    filters_.push_back({filter, user});
    return true;
}

bool GfEventQueue::removeFilter(GfEventFilter filter, void* user)
{
    std::lock_guard lock(mutex_);
    auto removed = std::remove_if(filters_.begin(), filters_.end(),
                                  [&](const Filter& f) { return f.function == filter && f.user == user; });
    // remove_if drops every matching entry, though addFilter lets at most one exist.
    bool found = removed != filters_.end();
    filters_.erase(removed, filters_.end());
    return found;
}

void GfEventQueue::clearFilters()
{
    std::lock_guard lock(mutex_);
    filters_.clear();
}

void GfEventQueue::setWakeHook(WakeHook hook, void* user)
{
    std::lock_guard lock(mutex_);
    wakeHook_ = hook;
    wakeUser_ = user;
}

bool GfEventQueue::accepted(const GfEvent& event) const
{
    // Filters run on a copy taken under the lock, so a filter may add or remove filters or push
    // without deadlock. all_of stops at the first filter that returns 0, and later filters never
    // see that event.
    std::vector<Filter> filters;
    {
        std::lock_guard lock(mutex_);
        if (filters_.empty())
            return true;
        filters = filters_;
    }
    return std::all_of(filters.begin(), filters.end(),
                       [&](const Filter& f) { return f.function(&event, f.user) != 0; });
}

} // namespace kel::gf
