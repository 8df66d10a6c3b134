/*
 * Drives SDL2 for the graphics library. initialize starts only the video and events subsystems and
 * registers a user event type that wakes waitEvent. openWindow builds a hidden window with a
 * renderer at a fixed logical size and a streaming ARGB8888 texture, which present fills from the
 * screen's pixels before drawing it. waitEvent drains SDL's queue through translate, which turns
 * SDL events into library events, tracks the mouse and pushes them into the shared queue, then
 * blocks in SDL_WaitEvent when nothing is queued; pushes from other threads reach it through wake.
 * shutdown stops the timers before removing the wake hook and quitting SDL.
 */
#include "gfSdlBackend.h"

#include "platform/gf/gfEventQueue.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

namespace kel::gf {

namespace {

void reportSdlError(const char* what)
{
    std::fprintf(stderr, "gf: %s failed: %s\n", what, SDL_GetError());
}

// Only what this back end started: the program may use SDL's audio at the same time.
constexpr uint32_t kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

} // namespace

bool GfSdlBackend::initialize()
{
    if (initialized_)
        return true;
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        reportSdlError("SDL_InitSubSystem");
        return false;
    }
    // SDL_RegisterEvents returns (Uint32)-1 when no user event numbers remain.
    wakeEventType_ = SDL_RegisterEvents(1);
    if (wakeEventType_ == static_cast<uint32_t>(-1)) {
        reportSdlError("SDL_RegisterEvents");
        SDL_QuitSubSystem(kSubsystems);
        return false;
    }
    // The thread calling initialize is taken as the waiting thread; wake skips pushes made from
    // it.
    waitingThread_ = std::this_thread::get_id();
    events_.setWakeHook(&GfSdlBackend::wake, this);
    initialized_ = true;
    return true;
}

void GfSdlBackend::shutdown()
{
    if (!initialized_)
        return;
    // Timers first: once joined, nothing can reach the wake hook or SDL from another thread.
    timers_.removeAll();
    // The hook is removed before SDL quits so nothing posts into a stopped SDL.
    events_.setWakeHook(nullptr, nullptr);
    closeWindow();
    SDL_QuitSubSystem(kSubsystems);
    initialized_ = false;
}

bool GfSdlBackend::openWindow(const GfDisplayDescription& description)
{
    // Any earlier window is closed first, so at most one exists.
    closeWindow();
    screen_ = {description.width, description.height};
    std::string title(description.title, strnlen(description.title, sizeof description.title));
    // Created hidden; showWindow reveals it.
    uint32_t flags = SDL_WINDOW_HIDDEN;
    if (description.mode == kGfDisplayFullScreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screen_.width,
                               screen_.height, flags);
    if (!window_) {
        reportSdlError("SDL_CreateWindow");
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_)
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    // The logical size makes the renderer scale the screen-sized texture into the window,
    // letterboxed when the aspect differs.
    if (!renderer_ || SDL_RenderSetLogicalSize(renderer_, screen_.width, screen_.height) != 0 ||
        !createStreamingTexture()) {
        reportSdlError("creating the renderer");
        closeWindow();
        return false;
    }
    SDL_StartTextInput();
    // The first present then sends the whole screen.
    redraw_ = true;
    return true;
}

void GfSdlBackend::closeWindow()
{
    // Destroyed in reverse order of creation: texture, renderer, window.
    if (texture_)
        SDL_DestroyTexture(texture_);
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (window_) {
        SDL_StopTextInput();
        SDL_DestroyWindow(window_);
    }
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
}

bool GfSdlBackend::showWindow(bool show)
{
    if (!window_)
        return false;
    if (show) {
        SDL_ShowWindow(window_);
        SDL_RaiseWindow(window_);
    } else {
        SDL_HideWindow(window_);
    }
    redraw_ = true;
    return true;
}

bool GfSdlBackend::setDisplayMode(int32_t mode)
{
    if (!window_)
        return false;
    uint32_t flags = mode == kGfDisplayFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    if (SDL_SetWindowFullscreen(window_, flags) != 0) {
        reportSdlError("SDL_SetWindowFullscreen");
        return false;
    }
    redraw_ = true;
    return true;
}

void GfSdlBackend::present(const GfTexture& screen, const std::vector<GfRect>& areas, bool whole)
{
    // Skipped when the screen's size differs from the window's logical size, e.g. an 800x600
    // screen against a 1024x768 window.
    if (!texture_ || !screen.pixels || screen.width != screen_.width || screen.height != screen_.height)
        return;
    const auto* pixels = reinterpret_cast<const uint8_t*>(screen.pixels);
    if (whole) {
        SDL_UpdateTexture(texture_, nullptr, pixels, screen.pitch);
    } else {
        for (const GfRect& area : areas) {
            // Each area is clipped to the screen: x=-10, w=30 on a 640-wide screen gives columns
            // 0..19.
            int32_t x0 = std::max(area.x, 0), y0 = std::max(area.y, 0);
            int32_t x1 = std::min(area.x + area.w, screen.width), y1 = std::min(area.y + area.h, screen.height);
            if (x1 <= x0 || y1 <= y0)
                continue;
            SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
            // The source starts y0 rows down (pitch bytes each) and 4 bytes per pixel across.
            SDL_UpdateTexture(texture_, &rect, pixels + y0 * screen.pitch + x0 * 4, screen.pitch);
        }
    }
    // Clearing to black paints the letterbox bars; the whole texture is drawn even after a partial
    // update.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

bool GfSdlBackend::takeRedrawRequest()
{
    return std::exchange(redraw_, false);
}

bool GfSdlBackend::waitEvent(GfEvent& event)
{
    if (!initialized_)
        return false;
    for (;;) {
        // Pending SDL events are translated first, so queued input is returned without blocking;
        // the loop repeats because a translated event may push nothing, as the wake event does.
        translatePending();
        if (events_.tryPop(event))
            return true;
        SDL_Event sdlEvent;
        if (!SDL_WaitEvent(&sdlEvent)) {
            reportSdlError("SDL_WaitEvent");
            return false;
        }
        translate(sdlEvent);
    }
}

int GfSdlBackend::addTimer(uint32_t interval, GfTimerCallback callback, void* user)
{
    return timers_.add(interval, callback, user);
}

bool GfSdlBackend::removeTimer(int id)
{
    return timers_.remove(id);
}

int GfSdlBackend::modifierState()
{
    return static_cast<int>(legacyModifiers(SDL_GetModState()));
}

void* GfSdlBackend::createCursor(const uint8_t* data, const uint8_t* mask, int width, int height, int hotX,
                                 int hotY)
{
    SDL_Cursor* cursor = SDL_CreateCursor(data, mask, width, height, hotX, hotY);
    if (!cursor)
        reportSdlError("SDL_CreateCursor");
    return cursor;
}

void GfSdlBackend::setCursor(void* cursor)
{
    SDL_SetCursor(static_cast<SDL_Cursor*>(cursor));
}

void GfSdlBackend::freeCursor(void* cursor)
{
    SDL_FreeCursor(static_cast<SDL_Cursor*>(cursor));
}

void GfSdlBackend::showCursor(bool show)
{
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

bool GfSdlBackend::cursorVisible()
{
    return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE;
}

uint32_t GfSdlBackend::mouseState(int* x, int* y)
{
    int windowX = 0, windowY = 0;
    uint32_t buttons = SDL_GetMouseState(&windowX, &windowY);
    float logicalX = static_cast<float>(windowX), logicalY = static_cast<float>(windowY);
    // Window coordinates become logical screen coordinates, floored and clamped: a pointer in a
    // bar left of the picture gives x=0.
    if (renderer_)
        SDL_RenderWindowToLogical(renderer_, windowX, windowY, &logicalX, &logicalY);
    if (x)
        *x = std::clamp(static_cast<int>(std::floor(logicalX)), 0, std::max(screen_.width - 1, 0));
    if (y)
        *y = std::clamp(static_cast<int>(std::floor(logicalY)), 0, std::max(screen_.height - 1, 0));
    // Only the low 8 button bits are kept.
    return buttons & 0xFF;
}

void GfSdlBackend::moveMouse(int x, int y)
{
    if (!window_ || !renderer_)
        return;
    int windowX = 0, windowY = 0;
    SDL_RenderLogicalToWindow(renderer_, static_cast<float>(x), static_cast<float>(y), &windowX, &windowY);
    SDL_WarpMouseInWindow(window_, windowX, windowY);
    // The tracked position takes the requested logical point at once.
    mouseX_ = x;
    mouseY_ = y;
}

void GfSdlBackend::wake(void* self)
{
    auto* backend = static_cast<GfSdlBackend*>(self);
    // The waiting thread looks at the queue before it blocks, so its own pushes (translated
    // input among them) need no wake-up; and one wake-up in flight is enough for the others.
    if (std::this_thread::get_id() == backend->waitingThread_ || backend->wakePending_.exchange(true))
        return;
    SDL_Event event{};
    event.type = backend->wakeEventType_;
    // If the push fails the flag is cleared so a later push tries again.
    if (SDL_PushEvent(&event) != 1)
        backend->wakePending_ = false;
}

void GfSdlBackend::translatePending()
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
        translate(event);
}

void GfSdlBackend::translate(const SDL_Event& event)
{
    if (event.type == wakeEventType_) {
        // A wake event only clears the flag; it yields nothing for the queue.
        wakePending_ = false;
        return;
    }
    // After a render device reset the streaming texture is recreated, which also requests a
    // redraw.
    if (event.type == SDL_RENDER_DEVICE_RESET && renderer_)
        createStreamingTexture();
    SDL_Event next;
    // For a key press the next SDL event is peeked so translateSdlEvent can pair it; if it used
    // it, the matching text input event is removed from SDL's queue.
    bool hasNext = event.type == SDL_KEYDOWN &&
                   SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1;
    GfSdlTranslation result = translateSdlEvent(event, hasNext ? &next : nullptr, mouseX_, mouseY_, screen_);
    if (result.consumedNext)
        SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
    // Redraw requests accumulate until takeRedrawRequest clears them.
    redraw_ = redraw_ || result.redraw;
    for (int i = 0; i < result.count; ++i) {
        // The mouse is tracked before the push so later translations use the newest position.
        trackMouse(result.events[i]);
        events_.push(result.events[i]);
    }
}

void GfSdlBackend::trackMouse(const GfEvent& event)
{
    if (event.type == kGfMouseMotion) {
        mouseX_ = event.motion.x;
        mouseY_ = event.motion.y;
    } else if (event.type == kGfButtonDown || event.type == kGfButtonUp) {
        mouseX_ = event.button.x;
        mouseY_ = event.button.y;
    }
}

bool GfSdlBackend::createStreamingTexture()
{
    if (texture_)
        SDL_DestroyTexture(texture_);
    // Smooth scaling when full screen stretches the picture to the desktop's size.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The hint applies to textures created after it; the format matches the ARGB8888 screen, so
    // present copies rows without conversion.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, screen_.width,
                                 screen_.height);
    redraw_ = true;
    return texture_ != nullptr;
}

} // namespace kel::gf
