// The graphics library's exported functions, looked up by name by the program that loads it.
// KEL_GF_FUNCTIONS lists the 59 functions of the program's table; the gfHeadless* functions
// beyond it serve the headless back end and are looked up only when it is used.
#pragma once

#include "gfTypes.h"

#define KEL_GF_EXPORT extern "C" __attribute__((visibility("default")))

// Start and end.
KEL_GF_EXPORT int SDLInitialize(const char* mode);
KEL_GF_EXPORT void SDLTerminate(void);
KEL_GF_EXPORT void gfSDLSetCallBacksForRWOps(decltype(kel::GfFileCallbacks::open) open,
                                             decltype(kel::GfFileCallbacks::seek) seek,
                                             decltype(kel::GfFileCallbacks::read) read,
                                             decltype(kel::GfFileCallbacks::write) write,
                                             decltype(kel::GfFileCallbacks::close) close);

// Display.
KEL_GF_EXPORT void gfSDLWINSetWindowClassCallback(kel::GfWindowClassCallback callback, void* user);
KEL_GF_EXPORT void gfSDLWINSetOpenDisplayCallback(kel::GfOpenDisplayCallback callback, void* user);
KEL_GF_EXPORT kel::GfDisplay* gfSDLOpenDisplay(int x, int y, int bitsPerPixel, int flags);
KEL_GF_EXPORT void gfSDLCloseDisplay(kel::GfDisplay* display);
KEL_GF_EXPORT int gfSDLShowDisplay(kel::GfDisplay* display, int show);
KEL_GF_EXPORT int gfSDLDisplayMode(kel::GfDisplay* display, int mode);
KEL_GF_EXPORT void gfSDLFlip(kel::GfDisplay* display);
KEL_GF_EXPORT kel::GfDisplay* gfSDLGetActiveDisplay(void);
KEL_GF_EXPORT void gfSDLSetActiveDisplay(kel::GfDisplay* display);
KEL_GF_EXPORT void* gfSDLWINGetDisplayHWND(kel::GfDisplay* display);
KEL_GF_EXPORT void gfSDLUpdateRect(kel::GfDisplay* display, int x, int y, int w, int h);
KEL_GF_EXPORT void gfSDLUpdateRects(kel::GfDisplay* display, int count, const kel::GfRect* rects);

// Drawing.
KEL_GF_EXPORT kel::GfTexture* gfSDLGetRenderTarget(void);
KEL_GF_EXPORT kel::GfTexture* gfSDLSetRenderTarget(kel::GfTexture* target); // null: the screen; returns the previous one
KEL_GF_EXPORT void gfSDLEnable(uint32_t bits);
KEL_GF_EXPORT void gfSDLDisable(uint32_t bits);
KEL_GF_EXPORT void gfSDLSetClipRect(int x, int y, int w, int h);
KEL_GF_EXPORT void gfSDLGetClipRect(kel::GfRect* clip);
KEL_GF_EXPORT void gfSDLBindTexture(kel::GfTexture* texture);
KEL_GF_EXPORT void gfSDLDrawGeometry(const kel::GfGeometry* geometry);
KEL_GF_EXPORT void gfSDLDrawGeometries(const kel::GfGeometry* geometries, int count);
KEL_GF_EXPORT void gfSDLClearColor(uint32_t rgba);
KEL_GF_EXPORT void gfSDLClear(void);
KEL_GF_EXPORT int gfSDLBlendMode(int mode);
KEL_GF_EXPORT int gfSDLStretchMode(int mode);

// Textures.
KEL_GF_EXPORT kel::GfTexture* gfSDLLoadTexture(const char* path);
KEL_GF_EXPORT kel::GfTexture* gfSDLCreateTexture(int width, int height, int bitsPerPixel, uint32_t rmask,
                                                 uint32_t gmask, uint32_t bmask, uint32_t amask);
KEL_GF_EXPORT kel::GfTexture* gfSDLCreateTextureFrom(const kel::GfTexture* texture);
KEL_GF_EXPORT void* gfSDLLockTexture(kel::GfTexture* texture);
KEL_GF_EXPORT void gfSDLUnlockTexture(kel::GfTexture* texture);
KEL_GF_EXPORT kel::GfTexture* gfSDLRotateTexture(const kel::GfTexture* texture, float degrees, int smooth);
KEL_GF_EXPORT kel::GfTexture* gfSDLScaleTexture(const kel::GfTexture* texture, float scaleX, float scaleY, int smooth);
KEL_GF_EXPORT kel::GfTexture* gfSDLTransformTexture(const kel::GfTexture* texture, float degrees, float scaleX,
                                                    float scaleY, int smooth);
KEL_GF_EXPORT void gfSDLFreeTexture(kel::GfTexture* texture);
KEL_GF_EXPORT void gfSDLFlushTextureCache(void);
KEL_GF_EXPORT int gfSDLTextureCacheSize(void);
KEL_GF_EXPORT int gfSDLSaveTexture(const kel::GfTexture* texture, const char* path); // PNG; non-zero = success

// Cursor and mouse.
KEL_GF_EXPORT kel::GfCursor* gfSDLCreateCursor(const uint8_t* data, const uint8_t* mask, int width, int height,
                                               int hotX, int hotY);
KEL_GF_EXPORT void gfSDLSetCursor(kel::GfCursor* cursor);
KEL_GF_EXPORT kel::GfCursor* gfSDLGetCursor(void);
KEL_GF_EXPORT void gfSDLFreeCursor(kel::GfCursor* cursor);
KEL_GF_EXPORT int gfSDLShowCursor(int show);
KEL_GF_EXPORT int gfSDLIsCursorVisible(void);
KEL_GF_EXPORT uint32_t gfSDLGetMouseState(int* x, int* y); // screen coordinates; returns the held buttons
KEL_GF_EXPORT void gfSDLMoveMouse(int x, int y);

// Events and time.
KEL_GF_EXPORT int gfSDLWaitEvent(kel::GfEvent* event); // 0 = failure
KEL_GF_EXPORT int gfSDLPollEvents(kel::GfEvent* events, int maximum, int action, uint32_t type);
KEL_GF_EXPORT int gfSDLPushEvent(const kel::GfEvent* event); // any thread
KEL_GF_EXPORT int gfSDLGetModState(void);
KEL_GF_EXPORT const uint8_t* gfSDLGetKeyState(int* count);
KEL_GF_EXPORT int gfSDLAddEventFilter(kel::GfEventFilter filter, void* user);
KEL_GF_EXPORT int gfSDLRemoveEventFilter(kel::GfEventFilter filter, void* user);
KEL_GF_EXPORT int gfSDLSetTimer(uint32_t interval, kel::GfTimerCallback callback, void* user, int flags);
KEL_GF_EXPORT int gfSDLRemoveTimer(int timerId);
KEL_GF_EXPORT uint32_t gfSDLGetTicks(void);
KEL_GF_EXPORT void gfSDLSleep(uint32_t milliseconds);

// Headless back end (not part of the table).
// Selects the headless back end; call before SDLInitialize. No window: a virtual clock that,
// when no event is queued, jumps to the next due timer as long as it stays within the run limit.
KEL_GF_EXPORT void gfHeadlessEnable(void);
// Called by gfSDLWaitEvent when no event is queued and no timer is due within the run limit.
// The handler may push events or raise the limit; returning 0 makes gfSDLWaitEvent return 0.
KEL_GF_EXPORT void gfHeadlessSetIdleHandler(int (*handler)(void* user), void* user);
// Lets the virtual clock run up to the given tick count.
KEL_GF_EXPORT void gfHeadlessRunUntil(uint32_t ticks);
// The number of frames presented so far (flips that drew something).
KEL_GF_EXPORT uint32_t gfHeadlessPresentCount(void);

#define KEL_GF_FUNCTIONS(X)                                                                         \
    X(SDLInitialize) X(SDLTerminate) X(gfSDLSetCallBacksForRWOps)                                   \
    X(gfSDLWINSetWindowClassCallback) X(gfSDLWINSetOpenDisplayCallback) X(gfSDLOpenDisplay)         \
    X(gfSDLCloseDisplay) X(gfSDLShowDisplay) X(gfSDLDisplayMode) X(gfSDLFlip)                       \
    X(gfSDLGetActiveDisplay) X(gfSDLSetActiveDisplay) X(gfSDLWINGetDisplayHWND) X(gfSDLUpdateRect)  \
    X(gfSDLUpdateRects) X(gfSDLGetRenderTarget) X(gfSDLSetRenderTarget) X(gfSDLEnable)              \
    X(gfSDLDisable) X(gfSDLSetClipRect) X(gfSDLGetClipRect) X(gfSDLBindTexture)                     \
    X(gfSDLDrawGeometry) X(gfSDLDrawGeometries) X(gfSDLClearColor) X(gfSDLClear)                    \
    X(gfSDLBlendMode) X(gfSDLStretchMode) X(gfSDLLoadTexture) X(gfSDLCreateTexture)                 \
    X(gfSDLCreateTextureFrom) X(gfSDLLockTexture) X(gfSDLUnlockTexture) X(gfSDLRotateTexture)       \
    X(gfSDLScaleTexture) X(gfSDLTransformTexture) X(gfSDLFreeTexture) X(gfSDLFlushTextureCache)     \
    X(gfSDLTextureCacheSize) X(gfSDLSaveTexture) X(gfSDLCreateCursor) X(gfSDLSetCursor)             \
    X(gfSDLGetCursor) X(gfSDLFreeCursor) X(gfSDLShowCursor) X(gfSDLIsCursorVisible)                 \
    X(gfSDLGetMouseState) X(gfSDLMoveMouse) X(gfSDLWaitEvent) X(gfSDLPollEvents)                    \
    X(gfSDLPushEvent) X(gfSDLGetModState) X(gfSDLGetKeyState) X(gfSDLAddEventFilter)                \
    X(gfSDLRemoveEventFilter) X(gfSDLSetTimer) X(gfSDLRemoveTimer) X(gfSDLGetTicks) X(gfSDLSleep)

#define KEL_GF_HEADLESS_FUNCTIONS(X) \
    X(gfHeadlessEnable) X(gfHeadlessSetIdleHandler) X(gfHeadlessRunUntil) X(gfHeadlessPresentCount)
