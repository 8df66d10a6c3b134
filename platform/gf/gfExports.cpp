// The library's exported functions. Each checks its arguments and the library's state and hands
// the work to the state, the back end or the raster code; every one is safe with null arguments
// and before SDLInitialize (it then does nothing and returns 0 or null).
//
// Sections: start and end · display · drawing · textures · cursor and mouse · events and time ·
// headless back end.
#include "gfExports.h"

#include "platform/gf/gfHeadlessBackend.h"
#include "platform/gf/gfLibraryState.h"
#include "platform/gf/gfRaster.h"

#include <utility>

using kel::GfCursor;
using kel::GfDisplay;
using kel::GfEvent;
using kel::GfRect;
using kel::GfTexture;
using kel::gf::GfLibraryState;

namespace {

// Every export reaches the library through this one instance.
GfLibraryState& state()
{
    return GfLibraryState::instance();
}

// Can be null; every export below that calls through it checks for that first.
kel::gf::GfBackend* backend()
{
    return state().backend();
}

// Compares only the four masks; gfSDLCreateTexture checks bits per pixel on its own.
bool sameFormat(const kel::GfPixelFormat& a, const kel::GfPixelFormat& b)
{
    return a.rmask == b.rmask && a.gmask == b.gmask && a.bmask == b.bmask && a.amask == b.amask;
}

} // namespace

// ---- Start and end ------------------------------------------------------------------------------

int SDLInitialize(const char* mode)
{
    // Collapses the state's result to 1 or 0 for the C caller.
    return state().initialize(mode) ? 1 : 0;
}

void SDLTerminate(void)
{
    state().terminate();
}

void gfSDLSetCallBacksForRWOps(decltype(kel::GfFileCallbacks::open) open,
                               decltype(kel::GfFileCallbacks::seek) seek,
                               decltype(kel::GfFileCallbacks::read) read,
                               decltype(kel::GfFileCallbacks::write) write,
                               decltype(kel::GfFileCallbacks::close) close)
{
    state().setFileCallbacks({open, seek, read, write, close});
}

// ---- Display ------------------------------------------------------------------------------------

void gfSDLWINSetWindowClassCallback(kel::GfWindowClassCallback callback, void* user)
{
    state().setWindowClassCallback(callback, user);
}

void gfSDLWINSetOpenDisplayCallback(kel::GfOpenDisplayCallback callback, void* user)
{
    state().setOpenDisplayCallback(callback, user);
}

// The four int arguments are ignored; the state opens the display without them.
GfDisplay* gfSDLOpenDisplay(int, int, int, int)
{
    return state().openDisplay();
}

void gfSDLCloseDisplay(GfDisplay* display)
{
    state().closeDisplay(display);
}

int gfSDLShowDisplay(GfDisplay* display, int show)
{
    // Any nonzero show means show.
    return state().showDisplay(display, show != 0) ? 1 : 0;
}

int gfSDLDisplayMode(GfDisplay* display, int mode)
{
    return state().setDisplayMode(display, mode) ? 1 : 0;
}

void gfSDLFlip(GfDisplay* display)
{
    state().flip(display);
}

GfDisplay* gfSDLGetActiveDisplay(void)
{
    return state().display();
}

void gfSDLSetActiveDisplay(GfDisplay*)
{
    // There is only ever one display, and it is always the active one.
}

void* gfSDLWINGetDisplayHWND(GfDisplay* display)
{
    // Any pointer that is not the library's display gets null rather than the window.
    return state().isDisplay(display) ? backend()->nativeWindow() : nullptr;
}

void gfSDLUpdateRect(GfDisplay* display, int x, int y, int w, int h)
{
    state().markUpdated(display, GfRect{x, y, w, h});
}

// A null rects, or a count of zero or less, marks nothing.
void gfSDLUpdateRects(GfDisplay* display, int count, const GfRect* rects)
{
    for (int i = 0; rects && i < count; ++i)
        state().markUpdated(display, rects[i]);
}

// ---- Drawing ------------------------------------------------------------------------------------

GfTexture* gfSDLGetRenderTarget(void)
{
    return state().renderTarget();
}

GfTexture* gfSDLSetRenderTarget(GfTexture* target)
{
    return state().setRenderTarget(target);
}

void gfSDLEnable(uint32_t bits)
{
    state().settings.enabled |= bits;
}

void gfSDLDisable(uint32_t bits)
{
    state().settings.enabled &= ~bits;
}

void gfSDLSetClipRect(int x, int y, int w, int h)
{
    // The clip belongs to the current render target; with none set, the call does nothing.
    if (GfTexture* target = state().renderTarget())
        kel::gf::setClip(target, GfRect{x, y, w, h});
}

void gfSDLGetClipRect(GfRect* clip)
{
    if (!clip)
        return;
    // Without a render target, the answer is an all-zero rectangle.
    GfTexture* target = state().renderTarget();
    *clip = target ? kel::gf::getClip(target) : GfRect{};
}

void gfSDLBindTexture(GfTexture* texture)
{
    state().bindTexture(texture);
}

void gfSDLDrawGeometry(const kel::GfGeometry* geometry)
{
    GfTexture* target = state().renderTarget();
    // The bound texture may be null. In that case drawGeometry fills the rectangle with the colour
    // in the first corner's extra field.
    if (geometry && target)
        kel::gf::drawGeometry(target, state().boundTexture(), *geometry);
}

void gfSDLDrawGeometries(const kel::GfGeometry* geometries, int count)
{
    // Each one goes through gfSDLDrawGeometry, so the target and bound texture are read again for
    // every geometry.
    for (int i = 0; geometries && i < count; ++i)
        gfSDLDrawGeometry(&geometries[i]);
}

void gfSDLClearColor(uint32_t rgba)
{
    // The colour is only stored here; gfSDLClear reads it when it clears.
    state().settings.clearColor = rgba;
}

void gfSDLClear(void)
{
    if (GfTexture* target = state().renderTarget())
        kel::gf::clearTexture(target, state().settings.clearColor);
}

int gfSDLBlendMode(int mode)
{
    // Returns the previous mode. Example: after gfSDLBlendMode(2), a call to gfSDLBlendMode(0)
    // returns 2.
    return std::exchange(state().settings.blendMode, mode);
}

int gfSDLStretchMode(int mode)
{
    return std::exchange(state().settings.stretchMode, mode);
}

// ---- Textures -----------------------------------------------------------------------------------

GfTexture* gfSDLLoadTexture(const char* path)
{
    return state().loadTexture(path);
}

GfTexture* gfSDLCreateTexture(int width, int height, int bitsPerPixel, uint32_t rmask, uint32_t gmask,
                              uint32_t bmask, uint32_t amask)
{
    kel::GfPixelFormat format{rmask, gmask, bmask, amask};
    // Only 32-bit pixels in one of the two accepted mask layouts pass. Any other depth or masks,
    // such as 24 bits, gives null.
    if (bitsPerPixel != 32 ||
        !(sameFormat(format, kel::kGfFormatARGB8888) || sameFormat(format, kel::kGfFormatABGR8888)))
        return nullptr;
    return kel::gf::createTexture(width, height, format);
}

GfTexture* gfSDLCreateTextureFrom(const GfTexture* texture)
{
    return kel::gf::copyTexture(texture);
}

void* gfSDLLockTexture(GfTexture* texture)
{
    return texture ? kel::gf::lockTexture(texture) : nullptr;
}

void gfSDLUnlockTexture(GfTexture* texture)
{
    if (texture)
        kel::gf::unlockTexture(texture);
}

// The trailing int argument here and in the two functions below is ignored.
GfTexture* gfSDLRotateTexture(const GfTexture* texture, float degrees, int)
{
    return kel::gf::rotateTexture(texture, degrees);
}

GfTexture* gfSDLScaleTexture(const GfTexture* texture, float scaleX, float scaleY, int)
{
    return kel::gf::scaleTexture(texture, scaleX, scaleY);
}

GfTexture* gfSDLTransformTexture(const GfTexture* texture, float degrees, float scaleX, float scaleY, int)
{
    return kel::gf::transformTexture(texture, degrees, scaleX, scaleY);
}

void gfSDLFreeTexture(GfTexture* texture)
{
    state().freeTexture(texture);
}

void gfSDLFlushTextureCache(void)
{
    // Textures live in memory only; there is no cache to flush.
}

// Always 0, because nothing is ever cached.
int gfSDLTextureCacheSize(void)
{
    return 0;
}

int gfSDLSaveTexture(const GfTexture* texture, const char* path)
{
    // Returns 1 only when both arguments are non-null and savePng succeeds.
    return texture && path && kel::gf::savePng(texture, path) ? 1 : 0;
}

// ---- Cursor and mouse ---------------------------------------------------------------------------

GfCursor* gfSDLCreateCursor(const uint8_t* data, const uint8_t* mask, int width, int height, int hotX, int hotY)
{
    return state().createCursor(data, mask, width, height, hotX, hotY);
}

void gfSDLSetCursor(GfCursor* cursor)
{
    state().setCursor(cursor);
}

GfCursor* gfSDLGetCursor(void)
{
    return state().cursor();
}

void gfSDLFreeCursor(GfCursor* cursor)
{
    state().freeCursor(cursor);
}

int gfSDLShowCursor(int show)
{
    // show < 0 only asks; the answer is whether the cursor was visible before the call.
    if (!backend())
        return 0;
    // Read before any change, so gfSDLShowCursor(1) with a hidden cursor shows it and returns 0.
    bool wasVisible = backend()->cursorVisible();
    if (show >= 0)
        backend()->showCursor(show != 0);
    return wasVisible ? 1 : 0;
}

int gfSDLIsCursorVisible(void)
{
    return backend() && backend()->cursorVisible() ? 1 : 0;
}

uint32_t gfSDLGetMouseState(int* x, int* y)
{
    // Outputs are zeroed rather than left as they were, so callers never read stale coordinates.
    if (!backend()) {
        if (x)
            *x = 0;
        if (y)
            *y = 0;
        return 0;
    }
    return backend()->mouseState(x, y);
}

void gfSDLMoveMouse(int x, int y)
{
    if (backend())
        backend()->moveMouse(x, y);
}

// ---- Events and time ----------------------------------------------------------------------------

int gfSDLWaitEvent(GfEvent* event)
{
    // Also 0 when the back end reports that no more events will come.
    return event && backend() && backend()->waitEvent(*event) ? 1 : 0;
}

int gfSDLPollEvents(GfEvent* events, int maximum, int action, uint32_t type)
{
    // kAdd pushes the caller's events and ignores type; kPeek copies and kGet removes up to
    // maximum events of that type.
    enum Action { kAdd = 0, kPeek = 1, kGet = 2 };
    if (!events || maximum <= 0)
        return 0;
    switch (action) {
    case kAdd: {
        int added = 0;
        // Each of the maximum events is pushed separately. One rejected by a filter or by a full
        // queue is skipped and the rest still go in, so the result counts only those queued.
        for (int i = 0; i < maximum; ++i)
            added += state().events().push(events[i]) ? 1 : 0;
        return added;
    }
    case kPeek:
        // Peek and get work on the queue alone and need no back end.
        return state().events().peek(events, maximum, type);
    case kGet:
        return state().events().take(events, maximum, type);
    default:
        // An unknown action touches nothing and returns 0.
        return 0;
    }
}

int gfSDLPushEvent(const GfEvent* event)
{
    // A push dropped by a filter or by the full queue returns 0.
    return event && state().events().push(*event) ? 1 : 0;
}

int gfSDLGetModState(void)
{
    // Without a back end, 0 reports no modifiers.
    return backend() ? backend()->modifierState() : 0;
}

const uint8_t* gfSDLGetKeyState(int* count)
{
    if (backend())
        return backend()->keyState(count);
    // Without a back end, count reports zero keys and the state pointer is null.
    if (count)
        *count = 0;
    return nullptr;
}

int gfSDLAddEventFilter(kel::GfEventFilter filter, void* user)
{
    // Adding the same filter and user pair twice returns 0 the second time.
    return state().events().addFilter(filter, user) ? 1 : 0;
}

int gfSDLRemoveEventFilter(kel::GfEventFilter filter, void* user)
{
    // Returns 0 when that filter and user pair was not installed.
    return state().events().removeFilter(filter, user) ? 1 : 0;
}

int gfSDLSetTimer(uint32_t interval, kel::GfTimerCallback callback, void* user, int)
{
    // Returns 0 without a back end; the trailing int argument is ignored.
    return backend() ? backend()->addTimer(interval, callback, user) : 0;
}

int gfSDLRemoveTimer(int timerId)
{
    return backend() && backend()->removeTimer(timerId) ? 1 : 0;
}

uint32_t gfSDLGetTicks(void)
{
    return state().ticks();
}

void gfSDLSleep(uint32_t milliseconds)
{
    // Without a back end, the call returns at once instead of sleeping.
    if (backend())
        backend()->sleep(milliseconds);
}

// ---- Headless back end --------------------------------------------------------------------------

void gfHeadlessEnable(void)
{
    state().requestHeadless();
}

void gfHeadlessSetIdleHandler(int (*handler)(void* user), void* user)
{
    // Like the next two functions, this does nothing, or returns 0, when the state reports no
    // headless back end.
    if (auto* headless = state().headless())
        headless->setIdleHandler(handler, user);
}

void gfHeadlessRunUntil(uint32_t ticks)
{
    if (auto* headless = state().headless())
        headless->runUntil(ticks);
}

uint32_t gfHeadlessPresentCount(void)
{
    auto* headless = state().headless();
    return headless ? headless->presentCount() : 0;
}

