// The back end without a window. Time is virtual: it starts at 0 and, whenever no event is
// queued, jumps to the next timer that is due within the run limit, so a program's main loop runs
// frame by frame, deterministically and as fast as the machine allows. When nothing is due, an
// idle handler may feed input or raise the limit; without one the event wait ends.
#pragma once

#include "platform/gf/gfBackend.h"

#include <cstdint>
#include <vector>

namespace kel::gf {

class GfHeadlessBackend final : public GfBackend {
public:
    using IdleHandler = int (*)(void* user);

    explicit GfHeadlessBackend(GfEventQueue& events) : events_(events) {}

    void setIdleHandler(IdleHandler handler, void* user);
    void runUntil(uint32_t ticks) { runLimit_ = ticks; }
    uint32_t runLimit() const { return runLimit_; }
    uint32_t presentCount() const { return presentCount_; }

    bool initialize() override { return true; }
    void shutdown() override;

    bool openWindow(const GfDisplayDescription& description) override;
    void closeWindow() override {}
    bool showWindow(bool) override { return true; }
    bool setDisplayMode(int32_t) override { return true; }
    void present(const GfTexture&, const std::vector<GfRect>&, bool) override { ++presentCount_; }
    bool takeRedrawRequest() override { return false; }
    void* nativeWindow() override { return nullptr; }

    bool waitEvent(GfEvent& event) override;
    int addTimer(uint32_t interval, GfTimerCallback callback, void* user) override;
    bool removeTimer(int id) override;
    uint32_t ticks() override { return clock_; }
    void sleep(uint32_t) override {}
    int modifierState() override { return 0; }
    const uint8_t* keyState(int* count) override;

    void* createCursor(const uint8_t*, const uint8_t*, int, int, int, int) override;
    void setCursor(void*) override {}
    void freeCursor(void*) override {}
    void showCursor(bool show) override { cursorVisible_ = show; }
    bool cursorVisible() override { return cursorVisible_; }
    uint32_t mouseState(int* x, int* y) override;
    void moveMouse(int x, int y) override;

private:
    struct Timer {
        int id;
        uint32_t interval;
        uint64_t due;
        GfTimerCallback callback;
        void* user;
    };

    void trackMouse(const GfEvent& event);
    bool runDueTimer();
    Timer* findTimer(int id);

    GfEventQueue& events_;
    std::vector<Timer> timers_;
    int nextTimerId_ = 1;
    uint32_t clock_ = 0;
    uint32_t runLimit_ = 0;
    uint32_t presentCount_ = 0;
    IdleHandler idleHandler_ = nullptr;
    void* idleUser_ = nullptr;
    int32_t screenWidth_ = 1024;
    int32_t screenHeight_ = 768;
    int32_t mouseX_ = 0;
    int32_t mouseY_ = 0;
    uint32_t mouseButtons_ = 0;
    bool cursorVisible_ = true;
};

} // namespace kel::gf
