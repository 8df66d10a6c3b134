/*
 * Runs the windowless back end on virtual time. waitEvent hands out queued events first and
 * updates the tracked mouse position and held buttons from each one. When the queue is empty it
 * runs the earliest timer due within the run limit, moving the clock to that timer's due time.
 * When no timer is due, the idle handler decides whether waiting goes on.
 */
#include "gfHeadlessBackend.h"

#include "platform/gf/gfEventQueue.h"

#include <algorithm>

namespace kel::gf {

void GfHeadlessBackend::setIdleHandler(IdleHandler handler, void* user)
{
    idleHandler_ = handler;
    idleUser_ = user;
}

void GfHeadlessBackend::shutdown()
{
    timers_.clear();
}

bool GfHeadlessBackend::openWindow(const GfDisplayDescription& description)
{
    screenWidth_ = description.width;
    screenHeight_ = description.height;
    return true;
}

bool GfHeadlessBackend::waitEvent(GfEvent& event)
{
    // A non-zero return from the idle handler starts the whole sequence again, so events it pushes
    // or a limit it raises take effect at once.
    for (;;) {
        if (events_.tryPop(event)) {
            trackMouse(event);
            return true;
        }
        if (runDueTimer())
            continue;
        if (!idleHandler_ || idleHandler_(idleUser_) == 0)
            return false;
    }
}

int GfHeadlessBackend::addTimer(uint32_t interval, GfTimerCallback callback, void* user)
{
    // A timer that is due again at once would keep virtual time from moving.
    if (interval == 0 || !callback)
        return 0;
    int id = nextTimerId_++;
    // The due time is kept in 64 bits so clock plus interval cannot wrap: 4294967000 plus 1000
    // stays above any 32-bit run limit.
    timers_.push_back({id, interval, uint64_t{clock_} + interval, callback, user});
    return id;
}

bool GfHeadlessBackend::removeTimer(int id)
{
    auto removed = std::remove_if(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; });
    bool found = removed != timers_.end();
    timers_.erase(removed, timers_.end());
    return found;
}

const uint8_t* GfHeadlessBackend::keyState(int* count)
{
    if (count)
        *count = 0;
    return nullptr;
}

void* GfHeadlessBackend::createCursor(const uint8_t*, const uint8_t*, int, int, int, int)
{
    // Nothing to draw; the library's cursor record is all the identity a cursor needs here.
    static int dummy;
    return &dummy;
}

uint32_t GfHeadlessBackend::mouseState(int* x, int* y)
{
    if (x)
        *x = mouseX_;
    if (y)
        *y = mouseY_;
    return mouseButtons_;
}

void GfHeadlessBackend::moveMouse(int x, int y)
{
    // Positions are clamped to the screen: with width 1024, x = 2000 becomes 1023. The max with 0
    // keeps the range valid when the width is 0.
    mouseX_ = std::clamp(x, 0, std::max(screenWidth_ - 1, 0));
    mouseY_ = std::clamp(y, 0, std::max(screenHeight_ - 1, 0));
}

void GfHeadlessBackend::trackMouse(const GfEvent& event)
{
    if (event.type == kGfMouseMotion) {
        moveMouse(event.motion.x, event.motion.y);
        mouseButtons_ = event.motion.buttons;
    } else if (event.type == kGfButtonDown || event.type == kGfButtonUp) {
        moveMouse(event.button.x, event.button.y);
        // The wheel buttons are momentary and never count as held.
        uint8_t button = event.button.button;
        if (button >= 1 && button <= 3) {
            // Buttons 1 to 3 map to bits 1, 2 and 4.
            uint32_t bit = 1u << (button - 1);
            mouseButtons_ = event.type == kGfButtonDown ? (mouseButtons_ | bit) : (mouseButtons_ & ~bit);
        }
    }
}

bool GfHeadlessBackend::runDueTimer()
{
    auto earliest = std::min_element(timers_.begin(), timers_.end(),
                                     [](const Timer& a, const Timer& b) { return a.due < b.due; });
    if (earliest == timers_.end() || earliest->due > runLimit_)
        return false;
    // The cast is exact because due is no more than runLimit_. The max keeps the clock from moving
    // backwards.
    clock_ = std::max(clock_, static_cast<uint32_t>(earliest->due));
    Timer timer = *earliest;
    // The callback may add or remove timers, so the record is looked up again afterwards.
    uint32_t next = timer.callback(timer.interval, timer.user);
    Timer* still = findTimer(timer.id);
    if (!still)
        return true;
    if (next == 0) {
        removeTimer(timer.id);
    } else {
        still->interval = next;
        // Counting from the old due time keeps the period from drifting: due 100 with next 16
        // gives 116.
        still->due = timer.due + next;
    }
    return true;
}

GfHeadlessBackend::Timer* GfHeadlessBackend::findTimer(int id)
{
    auto found = std::find_if(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; });
    // The pointer stays valid only until timers_ is next changed.
    return found == timers_.end() ? nullptr : &*found;
}

} // namespace kel::gf
