/*
 * Drives kelApplication through real headless frames to check screen fades, crossfades, dialog
 * fades, pausing, the pointer shape, the full-screen minimize press and the version text overlay.
 * The fixture opens the display, prepares the fades and starts a 33 ms timer whose callback pushes
 * user events. runFor moves the headless clock forward and runs the loop, and pixel reads ARGB
 * values back from the screen texture. Each screen is a container holding one full-size coloured
 * frame and is registered in application_.screens by number.
 */
#include "support/InProcessGraphics.h"

#include "app/kelApplication.h"
#include "xui/game/kelAllButton.h"
#include "xui/xuiContainer.h"
#include "xui/xuiCursor.h"
#include "xui/xuiDialog.h"
#include "xui/xuiFont.h"
#include "xui/xuiFrame.h"

#include <gtest/gtest.h>

#include <vector>

namespace kel {
namespace {

// TestDialog passes this type id to xuiDialog and also accepts it in isKindOf, next to the dialog
// and container types.
constexpr int32_t kGameDialogType = 180;

// The timer callback queues one user event per call, which the loop treats as a frame tick, and
// returns the interval it was given.
uint32_t pushTick(uint32_t interval, void*)
{
    GfEvent tick{};
    tick.type = kGfUserEvent;
    gfSDLPushEvent(&tick);
    return interval;
}

// Builds a frame at rect with the given colour. Alpha defaults to 255, so the frame is opaque
// unless a caller asks otherwise.
xuiFrame* makeFrame(xuiRect rect, int32_t red, int32_t green, int32_t blue, int32_t alpha = 255)
{
    auto* frame = new xuiFrame();
    frame->setRect(rect.x, rect.y, rect.w, rect.h, false);
    frame->setColor(red, green, blue);
    frame->setAlpha(alpha);
    return frame;
}

// Sets each of the four auto-layout entries to 0, then fills the container with one frame placed
// at its local origin and covering its full size.
xuiContainer* makeScreen(xuiRect rect, int32_t red, int32_t green, int32_t blue)
{
    auto* screen = new xuiContainer();
    screen->setRect(rect.x, rect.y, rect.w, rect.h, false);
    for (int i = 0; i < 4; ++i)
        screen->setAutoLayout(i, 0);
    screen->addChild(makeFrame({0, 0, rect.w, rect.h}, red, green, blue));
    return screen;
}

class TestDialog : public xuiDialog {
public:
    TestDialog() : xuiDialog(kGameDialogType) {}
    // Accepting kGameDialogType as well as the base types lets the application treat this test
    // dialog as a game dialog.
    bool isKindOf(int32_t typeId) const override
    {
        return typeId == XUI_TYPE_DIALOG || typeId == XUI_TYPE_CONTAINER || typeId == kGameDialogType ||
               xuiDialog::isKindOf(typeId);
    }
    // The fade code reads the overlay and the dim control through these overrides. Both stay null
    // until a test assigns them.
    xuiNode* getOverlay() override { return overlay; }
    xuiControl* getDimControl() override { return dim; }

    xuiNode* overlay = nullptr;
    xuiControl* dim = nullptr;
};

class RecordingApplication : public kelApplication {
public:
    // Records each finished screen fade in order: true for a fade-in, false for a fade-out, as the
    // tests expect.
    void onScreenFadeDone(bool fadedIn) override { screenFadesDone.push_back(fadedIn); }
    std::vector<bool> screenFadesDone;
};

class kelApplicationFramesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        application_.openDisplay();
        application_.prepareFades();
        timer_ = gfSDLSetTimer(33, pushTick, nullptr, 2);
        gfHeadlessSetIdleHandler([](void*) { return 0; }, nullptr);
    }
    void TearDown() override
    {
        gfSDLRemoveTimer(timer_);
        application_.shutdown();
    }

    void runFor(uint32_t milliseconds)
    {
        // Sets the headless clock to stop at now + milliseconds, then runs the loop over the ticks
        // queued in that time. runFor(33) with the 33 ms timer gives about one tick.
        gfHeadlessRunUntil(gfSDLGetTicks() + milliseconds);
        application_.run();
    }

    uint32_t pixel(int x, int y) const
    {
        const GfTexture* screen = application_.screenTexture.handle();
        // Row-major index: (512, 384) on a 1024-wide texture is 384 × 1024 + 512 = 393728.
        return screen->pixels[y * screen->width + x];
    }
    // Pixels are 0xAARRGGBB, so red is bits 16 to 23 and blue is the low byte.
    static int red(uint32_t argb) { return (argb >> 16) & 0xFF; }
    static int green(uint32_t argb) { return (argb >> 8) & 0xFF; }
    static int blue(uint32_t argb) { return argb & 0xFF; }

    // Two screens: 1 red, 2 blue, each covering the whole screen; screen 2 on top.
    void addTwoScreens()
    {
        // Blue is added after red, so it is drawn on top. invalidateAll makes the next frame
        // repaint everything.
        red_ = makeScreen(kScreenRect, 255, 0, 0);
        blue_ = makeScreen(kScreenRect, 0, 0, 255);
        application_.rootDocument.addChild(red_);
        application_.rootDocument.addChild(blue_);
        application_.screens[1] = red_;
        application_.screens[2] = blue_;
        application_.rootDocument.invalidateAll();
    }

    test::InProcessGraphics graphics_;
    RecordingApplication application_;
    int timer_ = 0;
    xuiContainer* red_ = nullptr;
    xuiContainer* blue_ = nullptr;
};

TEST_F(kelApplicationFramesTest, AScreenFadesInFromBlackAndReturnsToItsPlace)
{
    addTwoScreens();
    // With blue hidden, red is what shows at screen 1 before the fade starts. The 66 ms run paints
    // about two frames first.
    blue_->hide();
    runFor(66);
    bool continued = false;
    application_.showScreen(1, 0.5f, false, [&] { continued = true; });
    EXPECT_TRUE(application_.fadeInProgress);
    EXPECT_EQ(application_.currentScreen, 1);
    EXPECT_EQ(application_.rootDocument.indexOfChild(red_), -1) << "the container waits outside the tree";

    int lastRed = -1;
    for (int step = 0; step < 6; ++step) {
        runFor(33);
        // The centre pixel's red must rise strictly over each of six 33 ms frames while green
        // stays 0, which is a fade from black.
        const int now = red(pixel(512, 384));
        EXPECT_GT(now, lastRed) << "brighter every frame";
        EXPECT_EQ(green(pixel(512, 384)), 0);
        lastRed = now;
    }
    // About 0.2 s has passed of 0.5 s, so red should be near 255 × 0.4 = 102, within ±40.
    EXPECT_NEAR(lastRed, 255 * 0.2 / 0.5 * 1.0, 40); // about 6 frames of 33 ms into 500 ms
    // 600 ms is more than the roughly 300 ms left of the fade, so it must have finished and fired
    // its callback.
    runFor(600);
    EXPECT_FALSE(application_.fadeInProgress);
    EXPECT_TRUE(continued);
    EXPECT_EQ(application_.screenFadesDone, std::vector<bool>{true});
    // When the fade ends, the container is back at index 0, under blue.
    EXPECT_EQ(application_.rootDocument.indexOfChild(red_), 0);
    EXPECT_EQ(red(pixel(10, 10)), 255);
}

TEST_F(kelApplicationFramesTest, ACrossfadeBlendsOverWhatTheScreenShows)
{
    addTwoScreens();
    // Red is hidden first so blue fills the screen. Red is then shown again and crossfaded in over
    // blue.
    red_->hide();
    runFor(66);
    EXPECT_EQ(blue(pixel(100, 100)), 255);
    red_->show();
    application_.showScreen(1, 0.33f, true);
    // 165 ms is half of the 0.33 s crossfade, so both red and blue must be above 60.
    runFor(165);
    const uint32_t middle = pixel(100, 100);
    EXPECT_GT(red(middle), 60);
    EXPECT_GT(blue(middle), 60);
}

TEST_F(kelApplicationFramesTest, FadingOutDarkensToBlack)
{
    addTwoScreens();
    blue_->hide();
    runFor(66);
    application_.fadeOutScreen(1, 0.2f);
    // 400 ms is twice the 0.2 s fade-out. The single recorded false marks one finished fade-out.
    runFor(400);
    EXPECT_EQ(application_.screenFadesDone, std::vector<bool>{false});
    EXPECT_FALSE(application_.fadeInProgress);
}

TEST_F(kelApplicationFramesTest, TheFadeDelayRunsDownFirst)
{
    addTwoScreens();
    blue_->hide();
    runFor(66);
    application_.fadeDelay = 0.2f;
    application_.showScreen(1, 0.1f, false);
    // The delay and the fade together take 0.2 + 0.1 = 0.3 s, so after 132 ms the fade is still
    // pending.
    runFor(132);
    EXPECT_TRUE(application_.fadeInProgress) << "still waiting for the delay";
    runFor(400);
    EXPECT_FALSE(application_.fadeInProgress);
}

TEST_F(kelApplicationFramesTest, AFadeStartedDuringAnotherCompletesTheRunningOneFirst)
{
    addTwoScreens();
    int done = 0;
    application_.showScreen(1, 1.0f, false, [&] { ++done; });
    application_.fadeOutScreen(2, 1.0f, [&] { ++done; });
    // Starting the second fade finishes the first at once, so its callback has already run before
    // any frame.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(application_.rootDocument.indexOfChild(red_), 0) << "the first container is back in place";
    runFor(1200);
    EXPECT_EQ(done, 2);
    // After both fades, both containers are back, and the root again holds exactly two children.
    EXPECT_EQ(application_.rootDocument.childCount(), 2);
}

TEST_F(kelApplicationFramesTest, ADialogFadesInOverItsDimLayerAndHoldsInputBack)
{
    addTwoScreens();
    blue_->hide();
    auto* dialog = new TestDialog();
    dialog->setId("testDlg");
    for (int i = 0; i < 4; ++i)
        dialog->setAutoLayout(i, 0);
    // The dialog covers the whole screen, with the dim frame under the green panel.
    dialog->setRect(0, 0, 1024, 768, false);
    xuiFrame* dim = makeFrame(kScreenRect, 0, 0, 0, 255);
    xuiFrame* panel = makeFrame({400, 300, 200, 100}, 0, 255, 0);
    dialog->addChild(dim);
    dialog->addChild(panel);
    dialog->dim = dim;
    dialog->overlay = panel;
    application_.rootDocument.addChild(dialog);
    runFor(66);

    bool shown = false;
    application_.showDialog(dialog, 2, 0.2f, [&] { shown = true; });
    EXPECT_EQ(application_.dialogState, kDialogFadingIn);
    EXPECT_EQ(application_.shownDialogId, "testDlg");
    // 99 ms is about half of the 0.2 s fade, so the panel's green must be strictly between 0 and
    // 255.
    runFor(99);
    EXPECT_TRUE(application_.fadeInProgress);
    const uint32_t halfway = pixel(500, 350);
    EXPECT_GT(green(halfway), 0);
    EXPECT_LT(green(halfway), 255);
    runFor(300);
    EXPECT_TRUE(shown);
    EXPECT_EQ(application_.dialogState, kDialogShown);
    // The dim frame was created opaque at 255 and ends at 128 once the dialog is shown.
    EXPECT_EQ(dim->alpha(), 128);
    EXPECT_EQ(dialog->indexOfChild(panel), 1);
    runFor(66);
    EXPECT_EQ(green(pixel(500, 350)), 255);
    // Red 255 under black at alpha 128 gives 255 × (255 − 128) / 255 = 127.
    EXPECT_EQ(red(pixel(10, 10)), 127) << "red under a half dim";

    // A 0.1 s fade-out is done well within the 300 ms that follows.
    application_.hideDialog(dialog, 0.1f);
    EXPECT_EQ(application_.dialogState, kDialogFadingOut);
    runFor(300);
    EXPECT_EQ(application_.dialogState, kDialogNone);
    EXPECT_EQ(application_.shownDialogId, "");
}

TEST_F(kelApplicationFramesTest, ADialogShownWithoutTimeIsNotFaded)
{
    auto* dialog = new TestDialog();
    dialog->overlay = makeFrame({0, 0, 10, 10}, 1, 2, 3);
    dialog->addChild(dialog->overlay);
    application_.rootDocument.addChild(dialog);
    // With zero time, the state stays kDialogFadingIn but no fade runs and no render hook is set.
    // Hiding with zero time then goes straight to kDialogNone.
    application_.showDialog(dialog, 1, 0.0f);
    EXPECT_EQ(application_.dialogState, kDialogFadingIn);
    EXPECT_FALSE(application_.fadeInProgress);
    EXPECT_EQ(application_.renderHook, nullptr);
    application_.hideDialog(dialog, 0.0f);
    EXPECT_EQ(application_.dialogState, kDialogNone);
}

TEST_F(kelApplicationFramesTest, PausingFreezesTheScreenAndShowsThePauseOverlay)
{
    addTwoScreens();
    xuiFrame* overlay = makeFrame({0, 0, 10, 10}, 9, 9, 9);
    overlay->hide();
    application_.rootDocument.addChild(overlay);
    application_.environment.pauseOverlay = overlay;
    // Screen 2 is blue, so blue_ is the container whose flags show the freeze.
    application_.currentScreen = 2;

    struct Case {
        int32_t mode;
        bool pauses;
        bool freezes;
    };
    // The case table lists, for each mode, whether pause() pauses and whether it also freezes the
    // current screen and shows the overlay. Raw modes 12 and 14 are included as they stand.
    const Case cases[] = {{kModeTitle, false, false}, {kModeMainMenu, true, false}, {kModeMap, true, true},
                          {kModeScene, true, true},   {12, false, false},           {14, true, true}};
    for (const Case& c : cases) {
        application_.mode = c.mode;
        application_.pause();
        EXPECT_EQ(application_.paused, c.pauses) << c.mode;
        // A frozen screen keeps only the traverse and render flags. An unfrozen one keeps the
        // defaults, and resume() restores the defaults in every case.
        EXPECT_EQ(blue_->flags(), c.freezes ? XUI_FLAG_TRAVERSE | XUI_FLAG_RENDER : XUI_FLAGS_DEFAULT) << c.mode;
        EXPECT_EQ(overlay->hasFlags(XUI_FLAG_RENDER), c.freezes) << c.mode;
        application_.resume();
        EXPECT_FALSE(application_.paused);
        EXPECT_FALSE(application_.inactive);
        EXPECT_EQ(blue_->flags(), XUI_FLAGS_DEFAULT) << c.mode;
        EXPECT_FALSE(overlay->hasFlags(XUI_FLAG_RENDER)) << c.mode;
    }
    application_.environment.pauseOverlay = nullptr;
}

TEST_F(kelApplicationFramesTest, ThePointerTakesTheShapeOfWhatLiesUnderIt)
{
    xuiCursor cursor;
    application_.environment.cursor = &cursor;
    auto* button = new kelAllButton();
    button->setRect(100, 100, 40, 20, false);
    auto* disabled = new kelAllButton();
    disabled->setRect(200, 100, 40, 20, false);
    // A button in state 4 gives the arrow rather than the hand.
    disabled->setState(4);
    xuiFrame* minimize = makeFrame({1000, 0, 24, 24}, 1, 1, 1);
    application_.rootDocument.addChild(button);
    application_.rootDocument.addChild(disabled);
    application_.rootDocument.addChild(minimize);
    application_.environment.minimizeImage = minimize;

    struct Case {
        int x, y;
        const char* shape;
    };
    const Case cases[] = {{110, 110, "hand"}, {210, 110, "arrow"}, {1010, 10, "hand"}, {10, 10, "arrow"}};
    for (const Case& c : cases) {
        GfEvent motion{};
        // Coordinates are narrowed to uint16_t for the motion event. Each run of 40 ms lets the
        // loop handle the event.
        motion.motion = GfMotionEvent{kGfMouseMotion, 0, 0, static_cast<uint16_t>(c.x), static_cast<uint16_t>(c.y), 0, 0};
        gfSDLPushEvent(&motion);
        runFor(40);
        EXPECT_EQ(cursor.hardwareCursorName(), c.shape) << c.x << "," << c.y;
    }
    application_.fadeInProgress = true; // no choice while a fade runs
    GfEvent motion{};
    motion.motion = GfMotionEvent{kGfMouseMotion, 0, 0, 110, 110, 0, 0};
    gfSDLPushEvent(&motion);
    runFor(40);
    EXPECT_EQ(cursor.hardwareCursorName(), "arrow") << "kept from before the fade";
    application_.fadeInProgress = false;
    application_.environment.cursor = nullptr;
    application_.environment.minimizeImage = nullptr;
}

TEST_F(kelApplicationFramesTest, InFullScreenAPressOnTheMinimizePictureReturnsToTheWindow)
{
    xuiFrame* minimize = makeFrame({1000, 0, 24, 24}, 1, 1, 1);
    application_.rootDocument.addChild(minimize);
    application_.environment.minimizeImage = minimize;
    application_.setFullScreen(true);

    xuiEvent motion;
    motion.type = XUI_EVENT_MOUSEMOTION;
    motion.x = 1010;
    motion.y = 10;
    application_.dispatchEvent(motion);
    xuiEvent key;
    key.type = XUI_EVENT_KEYDOWN;
    // The key code matches the pointer's x. That shows a key press over the picture does not leave
    // full screen.
    key.key = 1010;
    application_.dispatchEvent(key);
    EXPECT_TRUE(application_.options.fullScreen) << "motion and keys never leave full screen";

    // The press copies the motion event, so it lands at the same point (1010, 10) over the
    // minimize picture.
    xuiEvent press = motion;
    press.type = XUI_EVENT_MOUSEBUTTONDOWN;
    press.button = 1;
    application_.dispatchEvent(press);
    EXPECT_FALSE(application_.options.fullScreen);
    application_.environment.minimizeImage = nullptr;
}

TEST_F(kelApplicationFramesTest, TheVersionTextIsDrawnOnceOverEachRepaint)
{
    // A font whose every glyph is a 4 x 8 block of half-transparent white.
    GfTexture* strip = gfSDLCreateTexture(4, 8, 32, kGfFormatARGB8888.rmask, kGfFormatARGB8888.gmask,
                                          kGfFormatARGB8888.bmask, kGfFormatARGB8888.amask);
    auto* pixels = static_cast<uint32_t*>(gfSDLLockTexture(strip));
    // 0x80FFFFFF is white at alpha 0x80, which is about half.
    for (int i = 0; i < 4 * 8; ++i)
        pixels[i] = 0x80FFFFFF;
    gfSDLUnlockTexture(strip);
    xuiTexture glyphs(strip);
    xuiFont font;
    font.setTexture(&glyphs);
    for (char32_t character : std::u32string(U"V01."))
        font.addCharInfo(character, xuiGlyphMetrics{0, 4, 0});
    application_.versionText = "V1";
    application_.environment.debugFont = &font;
    application_.rootDocument.addChild(makeFrame(kScreenRect, 255, 0, 0));
    application_.rootDocument.invalidateAll();
    runFor(66);
    // (1022, 766) is near the bottom-right corner, where the version text is drawn.
    const uint32_t textPixel = pixel(1024 - 2, 768 - 2);
    EXPECT_EQ(red(textPixel), 255);
    // Half-transparent white over red keeps red at 255 and lifts green to about 128, so the check
    // allows 100 to 160.
    EXPECT_GT(green(textPixel), 100);
    EXPECT_LT(green(textPixel), 160);

    const uint32_t presentsBefore = gfHeadlessPresentCount();
    runFor(66);
    EXPECT_EQ(gfHeadlessPresentCount(), presentsBefore) << "nothing changed, nothing drawn";

    // Only a 2 × 2 corner of the text is repainted. Blending the text again there would change the
    // pixel.
    application_.rootDocument.invalidate(xuiRect{1020, 764, 2, 2}); // a corner of the text
    runFor(33);
    EXPECT_EQ(pixel(1024 - 2, 768 - 2), textPixel) << "the text is not blended twice";
    // (1017, 761) lies outside the repainted rectangle and must still match the once-blended
    // pixel.
    EXPECT_EQ(pixel(1024 - 7, 768 - 7), textPixel);
    application_.environment.debugFont = nullptr;
}

} // namespace
} // namespace kel
