// What the library needs from the machine: a window to present the screen in, input, a clock,
// timers, a mouse and its cursors. Two implementations: SDL2 (a real window) and headless (a
// virtual clock, no window) for tests and automated runs.
#pragma once

#include "platform/gf/gfTypes.h"

#include <cstdint>
#include <vector>

namespace kel::gf {

class GfEventQueue;

class GfBackend {
public:
    virtual ~GfBackend() = default;

    // Start-up and shut-down of the machine side. shutdown stops every timer first, so no
    // callback runs once it returns.
    virtual bool initialize() = 0;
    virtual void shutdown() = 0;

    // The window. present shows the screen after uploading the given areas, or all of it when
    // whole is set; it is called only when something changed.
    virtual bool openWindow(const GfDisplayDescription& description) = 0;
    virtual void closeWindow() = 0;
    virtual bool showWindow(bool show) = 0;
    virtual bool setDisplayMode(int32_t mode) = 0;
    virtual void present(const GfTexture& screen, const std::vector<GfRect>& areas, bool whole) = 0;
    // True once after the window lost or exposed its contents, so the next flip presents all.
    virtual bool takeRedrawRequest() = 0;
    virtual void* nativeWindow() = 0;

    // Events and time. waitEvent returns false when there will be no more events.
    virtual bool waitEvent(GfEvent& event) = 0;
    virtual int addTimer(uint32_t interval, GfTimerCallback callback, void* user) = 0;
    virtual bool removeTimer(int id) = 0;
    virtual uint32_t ticks() = 0;
    virtual void sleep(uint32_t milliseconds) = 0;
    virtual int modifierState() = 0;
    virtual const uint8_t* keyState(int* count) = 0;

    // Mouse and cursors. Positions are logical screen coordinates. A cursor is a 1-bit picture
    // (checked by the caller: width a multiple of 8, hot spot inside); the back end returns its
    // own handle for it, never null on success.
    virtual void* createCursor(const uint8_t* data, const uint8_t* mask, int width, int height, int hotX,
                               int hotY) = 0;
    virtual void setCursor(void* cursor) = 0;
    virtual void freeCursor(void* cursor) = 0;
    virtual void showCursor(bool show) = 0;
    virtual bool cursorVisible() = 0;
    virtual uint32_t mouseState(int* x, int* y) = 0;
    virtual void moveMouse(int x, int y) = 0;
};

} // namespace kel::gf
