#include "kelApplication.h"

#include "app/formatNumber.h"
#include "platform/Exception.h"
#include "platform/gfLibrary.h"

#include <cstring>

namespace kel {

kelApplication* kelApplication::instance = nullptr;

namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kWindowIconResource = 102;
constexpr int kDrainBatch = 10;
constexpr int kPollRemove = 2;

void fillWindowClass(GfWindowClass* windowClass, void*)
{
    windowClass->iconResource = kWindowIconResource;
    windowClass->reserved = 0;
}

void fillDisplayDescription(GfDisplayDescription* description, void* application)
{
    const kelOptions& options = static_cast<kelApplication*>(application)->options;
    *description = GfDisplayDescription{};
    description->width = kScreenWidth;
    description->height = kScreenHeight;
    description->bitsPerPixel = 32;
    description->mode = kGfDisplayWindow;
    std::strncpy(description->title, options.windowTitle.c_str(), sizeof description->title - 1);
}

// Draws the whole of one screen-sized texture onto another.
void copyScreen(GfTexture* from, GfTexture* to)
{
    GfGeometry geometry;
    geometry.corner[0].extra = 255;
    geometry.corner[1].x = geometry.corner[1].u = kScreenWidth - 1;
    geometry.corner[1].y = geometry.corner[1].v = kScreenHeight - 1;
    GfTexture* previous = gfSDLSetRenderTarget(to);
    gfSDLSetClipRect(0, 0, kScreenWidth, kScreenHeight);
    gfSDLBindTexture(from);
    gfSDLDrawGeometry(&geometry);
    gfSDLBindTexture(nullptr);
    gfSDLSetRenderTarget(previous);
}

} // namespace

kelApplication::kelApplication()
{
    instance = this;
}

kelApplication::~kelApplication()
{
    if (instance == this)
        instance = nullptr;
}

void kelApplication::shutdown()
{
    releaseScreenTexture();
}

void kelApplication::openDisplay()
{
    gfSDLWINSetWindowClassCallback(fillWindowClass, nullptr);
    if (!SDLInitialize(""))
        KEL_THROW(Exception, "unable to initialize display driver");
    gfSDLEnable(132);
    gfSDLShowCursor(1);
    gfSDLWINSetOpenDisplayCallback(fillDisplayDescription, this);

    display = gfSDLOpenDisplay(0, 0, 32, 0);
    if (!display)
        KEL_THROW(Exception, "unable to initialize display");
    takeScreenTexture();
    gfSDLSetRenderTarget(nullptr);
    gfSDLShowDisplay(display, 1);
    gfSDLSetRenderTarget(nullptr);
    setFullScreen(options.fullScreen);
}

void kelApplication::start()
{
}

void kelApplication::takeScreenTexture()
{
    GfTexture* target = gfSDLGetRenderTarget();
    if (target)
        ++target->refCount;
    releaseScreenTexture();
    screenTexture = target;
}

void kelApplication::releaseScreenTexture()
{
    if (!screenTexture)
        return;
    --screenTexture->refCount;
    gfSDLFreeTexture(screenTexture);
    screenTexture = nullptr;
}

void kelApplication::run()
{
    GfEvent event{};
    GfEvent ticks[kDrainBatch];
    while (!quitRequested && gfSDLWaitEvent(&event)) {
        if (event.type != kGfUserEvent) {
            const xuiEvent input = translateGfEvent(event);
            if (input.type != XUI_EVENT_NONE)
                dispatchEvent(input);
        }
        // Ticks never pile up: a slow frame skips the ticks that came meanwhile.
        while (gfSDLPollEvents(ticks, kDrainBatch, kPollRemove, kGfUserEvent) > 0) {
        }
        switch (event.type) {
        case kGfQuit:
            requestQuit();
            break;
        case kGfWindowMessage:
            handleWindowMessage(event.window);
            break;
        case kGfUserEvent:
            renderFrame();
            break;
        default:
            break;
        }
    }
}

void kelApplication::handleWindowMessage(const GfWindowEvent& message)
{
    if (message.message == kGfMessageActivate) {
        if (message.parameter)
            resume();
        else
            pause();
    } else if (message.message == kGfMessageSysCommand && (message.parameter & 0xFFF0) == kGfSysCommandMaximize) {
        setFullScreen(true);
    }
}

void kelApplication::requestQuit()
{
    quitRequested = true;
}

void kelApplication::renderFrame()
{
    frameElapsed = frameClock_.advance(gfSDLGetTicks());
    update();
    if (updateHook)
        updateHook(hookContext, updateArgument, frameElapsed);

    xuiRenderContext* drawing = nullptr;
    if (!renderHook || renderHook(drawing, hookContext, renderArgument, frameElapsed))
        drawRootDocument(drawing);

    gfSDLFlip(display);
    ++framesDrawn_;
    if (deactivatePending) {
        deactivatePending = false;
        pause();
    }
}

void kelApplication::drawRootDocument(xuiRenderContext*)
{
}

void kelApplication::dispatchEvent(const xuiEvent&)
{
    if (fadeInProgress)
        return;
}

void kelApplication::pause()
{
    inactive = true;
    if (fadeInProgress || deactivatePending) {
        // The pause happens at the end of the frame in which the fade finishes.
        deactivatePending = true;
        if (mode == kModeTitle)
            pauseAtTitle = true;
        return;
    }
    if (dialogState != kDialogNone)
        return;
    if (mode == kModeTitle)
        pauseAtTitle = true;
    else
        paused = true;
}

void kelApplication::resume()
{
    // Coming back always ends the inactive state, even when the game itself was never paused,
    // so nothing stays silent after the window regains activation.
    inactive = false;
    pauseAtTitle = false;
    if (!paused)
        return;
    paused = false;
}

void kelApplication::setFullScreen(bool full)
{
    GfTexture* saved = gfSDLCreateTexture(kScreenWidth, kScreenHeight, 32, kGfFormatARGB8888.rmask,
                                          kGfFormatARGB8888.gmask, kGfFormatARGB8888.bmask, kGfFormatARGB8888.amask);
    if (saved && screenTexture)
        copyScreen(screenTexture, saved);

    GfTexture* previous = gfSDLSetRenderTarget(nullptr);
    gfSDLDisplayMode(display, full ? kGfDisplayFullScreen : kGfDisplayWindow);
    takeScreenTexture();
    gfSDLSetRenderTarget(previous);
    if (saved) {
        if (screenTexture)
            copyScreen(saved, screenTexture);
        gfSDLFreeTexture(saved);
    }

    if (full)
        gfSDLMoveMouse(kScreenWidth / 2, kScreenHeight / 2);
    options.fullScreen = full;
    renderFrame();
}

std::string kelApplication::formatNumber(int32_t value) const
{
    return kel::formatNumber(value, numberSeparator);
}

} // namespace kel
