// The SDL back end on SDL's dummy video driver: no display server is needed, yet windows,
// renderers, cursors and SDL's own event queue behave as they do on a desktop.
#include "platform/gf/gfEventQueue.h"
#include "platform/gf/gfRaster.h"
#include "platform/gf/gfSdlBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace kel::gf {
namespace {

GfEvent userEvent(int32_t code)
{
    GfEvent event;
    std::memset(&event, 0, sizeof event);
    event.user.type = kGfUserEvent;
    event.user.code = code;
    return event;
}

class GfEventSdlBackendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The hint is set before initialize so SDL picks the dummy driver; if that still fails the
        // test is skipped rather than failed.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        if (!backend.initialize())
            GTEST_SKIP() << "no SDL video: " << SDL_GetError();
    }
    void TearDown() override
    {
        backend.shutdown();
        // Clears the hint so later code in the process is not held to the dummy driver.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }

    GfEventQueue queue;
    // queue is declared first, so it is built before the backend that takes it and destroyed after
    // it.
    GfSdlBackend backend{queue};
};

TEST_F(GfEventSdlBackendTest, APushFromAnotherThreadWakesTheWait)
{
    std::thread pusher([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        queue.push(userEvent(5));
    });
    GfEvent event;
    // waitEvent blocks until the event pushed from another thread after 20 ms reaches the
    // GfEventQueue.
    bool woke = backend.waitEvent(event);
    pusher.join();
    ASSERT_TRUE(woke);
    EXPECT_EQ(event.type, kGfUserEvent);
    EXPECT_EQ(event.user.code, 5);
}

uint32_t pushTick(uint32_t interval, void* user)
{
    GfEvent tick = userEvent(1);
    static_cast<GfEventQueue*>(user)->push(tick);
    // Returns the interval unchanged; the test below expects three ticks from one timer, so it
    // keeps firing.
    return interval;
}

TEST_F(GfEventSdlBackendTest, TimerTicksArriveThroughTheWait)
{
    // A nonzero id means the timer was added; removing it a second time must fail.
    int id = backend.addTimer(2, pushTick, &queue);
    ASSERT_NE(id, 0);
    GfEvent event;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(backend.waitEvent(event));
        EXPECT_EQ(event.type, kGfUserEvent);
    }
    EXPECT_TRUE(backend.removeTimer(id));
    EXPECT_FALSE(backend.removeTimer(id));
}

TEST_F(GfEventSdlBackendTest, SdlInputIsTranslatedWithTheTypedCharacter)
{
    SDL_Event press;
    std::memset(&press, 0, sizeof press);
    press.type = SDL_KEYDOWN;
    press.key.state = SDL_PRESSED;
    press.key.keysym.sym = 'q';
    SDL_Event typed;
    std::memset(&typed, 0, sizeof typed);
    typed.type = SDL_TEXTINPUT;
    std::strcpy(typed.text.text, "Q");
    SDL_Event quit;
    std::memset(&quit, 0, sizeof quit);
    quit.type = SDL_QUIT;
    // Key press, text input and quit are pushed onto SDL's queue in that order.
    SDL_PushEvent(&press);
    SDL_PushEvent(&typed);
    SDL_PushEvent(&quit);

    GfEvent event;
    ASSERT_TRUE(backend.waitEvent(event));
    EXPECT_EQ(event.type, kGfKeyDown);
    EXPECT_EQ(event.key.key, uint32_t{'q'});
    // The key event carries the typed "Q" as its character, while its key stays the pressed 'q'.
    EXPECT_EQ(event.key.character, 'Q');
    ASSERT_TRUE(backend.waitEvent(event));
    EXPECT_EQ(event.type, kGfQuit); // the text input was consumed by the key press
}

TEST_F(GfEventSdlBackendTest, WindowPresentsAndAnswersInLogicalCoordinates)
{
    GfDisplayDescription description;
    description.width = 1024;
    description.height = 768;
    description.mode = kGfDisplayWindow;
    std::strcpy(description.title, "gf test");
    ASSERT_TRUE(backend.openWindow(description)) << SDL_GetError();
    EXPECT_NE(backend.nativeWindow(), nullptr);
    // Opening the window leaves one redraw request, and taking it clears it.
    EXPECT_TRUE(backend.takeRedrawRequest());
    EXPECT_FALSE(backend.takeRedrawRequest());
    EXPECT_TRUE(backend.showWindow(true));

    GfTexture* screen = createTexture(1024, 768, kGfFormatARGB8888);
    backend.present(*screen, {}, true);
    // The second call passes rectangles that extend past the edges of the 1024 by 768 texture.
    backend.present(*screen, {GfRect{-10, -10, 20, 20}, GfRect{1000, 700, 100, 100}}, false);
    EXPECT_TRUE(backend.setDisplayMode(kGfDisplayFullScreen));
    EXPECT_TRUE(backend.setDisplayMode(kGfDisplayWindow));
    freeTexture(screen);

    int x = -1, y = -1;
    // After the full-screen round trip, the mouse position is still reported inside the 1024 by
    // 768 logical area.
    backend.mouseState(&x, &y);
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 1024);
    EXPECT_GE(y, 0);
    EXPECT_LT(y, 768);

    backend.closeWindow();
    // Closing the window clears the native handle.
    EXPECT_EQ(backend.nativeWindow(), nullptr);
}

} // namespace
} // namespace kel::gf
