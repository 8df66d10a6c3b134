// The back end over SDL2: a window whose renderer shows the screen texture at a fixed logical
// size (letterboxed in full screen), input translated into the library's queue, and timers on
// threads of their own. Waiting for input blocks in SDL; a push into the queue from another
// thread wakes it with an SDL user event, so nothing polls.
#pragma once

#include "platform/gf/gfBackend.h"
#include "platform/gf/gfSdlEventTranslation.h"
#include "platform/gf/gfTimerThreads.h"

#include <SDL2/SDL.h>

#include <atomic>
#include <thread>

namespace kel::gf {

class GfSdlBackend final : public GfBackend {
public:
    explicit GfSdlBackend(GfEventQueue& events) : events_(events) {}
    ~GfSdlBackend() override { shutdown(); }

    bool initialize() override;
    void shutdown() override;

    bool openWindow(const GfDisplayDescription& description) override;
    void closeWindow() override;
    bool showWindow(bool show) override;
    bool setDisplayMode(int32_t mode) override;
    void present(const GfTexture& screen, const std::vector<GfRect>& areas, bool whole) override;
    bool takeRedrawRequest() override;
    void* nativeWindow() override { return window_; }

    bool waitEvent(GfEvent& event) override;
    int addTimer(uint32_t interval, GfTimerCallback callback, void* user) override;
    bool removeTimer(int id) override;
    uint32_t ticks() override { return SDL_GetTicks(); }
    void sleep(uint32_t milliseconds) override { SDL_Delay(milliseconds); }
    int modifierState() override;
    const uint8_t* keyState(int* count) override { return SDL_GetKeyboardState(count); }

    void* createCursor(const uint8_t* data, const uint8_t* mask, int width, int height, int hotX,
                       int hotY) override;
    void setCursor(void* cursor) override;
    void freeCursor(void* cursor) override;
    void showCursor(bool show) override;
    bool cursorVisible() override;
    uint32_t mouseState(int* x, int* y) override;
    void moveMouse(int x, int y) override;

private:
    static void wake(void* self);
    void translatePending();
    void translate(const SDL_Event& event);
    void trackMouse(const GfEvent& event);
    bool createStreamingTexture();

    GfEventQueue& events_;
    GfTimerThreads timers_;
    bool initialized_ = false;
    uint32_t wakeEventType_ = 0;
    std::atomic<bool> wakePending_{false};
    std::thread::id waitingThread_; // the thread that initialised SDL and waits for its events
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    GfLogicalScreen screen_;
    bool redraw_ = false;
    int32_t mouseX_ = 0;
    int32_t mouseY_ = 0;
};

} // namespace kel::gf
