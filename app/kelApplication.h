// The one application object: owns the display and the screen, runs the main loop, draws each
// frame, dispatches input, pauses and resumes, and switches the display mode.
#pragma once

#include "app/kelFrameClock.h"
#include "app/kelOptions.h"
#include "platform/gf/gfTypes.h"
#include "xui/xuiEvent.h"

#include <cstdint>
#include <string>

namespace kel {

class xuiRenderContext;

// Which kind of screen is active.
enum kelMode : int32_t {
    kModeTitle = 0,
    kModeMainMenu = 1,
    kModeMap = 2,
    kModeMissionSummary = 3,
    kModeScene = 4,
};

// dialogState values.
enum kelDialogState : int32_t {
    kDialogNone = 0,
    kDialogFadingIn = 1,
    kDialogShown = 2,
    kDialogFadingOut = 3,
};

class kelApplication {
public:
    using UpdateHook = void (*)(void* context, void* argument, float seconds);
    // Returns true when the normal drawing of the frame should happen too.
    using RenderHook = bool (*)(xuiRenderContext* drawing, void* context, void* argument, float seconds);

    static kelApplication* instance;

    kelApplication();
    virtual ~kelApplication();
    kelApplication(const kelApplication&) = delete;
    kelApplication& operator=(const kelApplication&) = delete;

    virtual void shutdown();
    virtual void update() {}

    // Opens the 1024 x 768 display and takes its screen. Throws Exception when it cannot.
    void openDisplay();
    void start();

    void run();
    void renderFrame();
    void dispatchEvent(const xuiEvent& event);
    void requestQuit();
    void pause();
    void resume();
    void setFullScreen(bool full);
    std::string formatNumber(int32_t value) const;

    // Start-up results.
    std::string exeFolder;
    std::string dataFolder;
    std::string versionText;
    std::string numberSeparator = ",";
    kelOptions options;
    int32_t nextSaveNumber = 0;

    // Display.
    GfDisplay* display = nullptr;
    GfTexture* screenTexture = nullptr;

    // Flow.
    int32_t currentScreen = 0;
    int32_t previousScreen = 0;
    int32_t requestedScreen = 0;
    int32_t mode = kModeTitle;
    int32_t dialogState = kDialogNone;
    std::string shownDialogId;

    // Flags.
    bool showVersion = true;
    bool pointerActive = true;
    bool quitRequested = false;
    bool paused = false;
    bool pauseAtTitle = false;
    bool inactive = false;
    bool fadeInProgress = false;
    bool deactivatePending = false;

    float fadeDelay = 0.0f;
    float frameElapsed = 0.0f;

    // Frame hooks.
    UpdateHook updateHook = nullptr;
    RenderHook renderHook = nullptr;
    void* hookContext = nullptr;
    void* updateArgument = nullptr;
    void* renderArgument = nullptr;

    // The name of the current player, empty without one.
    std::string currentPlayerName;

    uint32_t framesDrawn() const { return framesDrawn_; }

private:
    void handleWindowMessage(const GfWindowEvent& message);
    void drawRootDocument(xuiRenderContext* drawing);
    void takeScreenTexture();
    void releaseScreenTexture();

    kelFrameClock frameClock_;
    uint32_t framesDrawn_ = 0;
};

} // namespace kel
