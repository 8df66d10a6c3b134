// The one application object: owns the display and the screen, runs the main loop, draws each
// frame, dispatches input, pauses and resumes, and switches the display mode.
#pragma once

#include "app/kelFadeEvents.h"
#include "app/kelFrameClock.h"
#include "app/kelHighScores.h"
#include "app/kelOptions.h"
#include "platform/gf/gfTypes.h"
#include "xui/xuiDocument.h"
#include "xui/xuiEvent.h"
#include "xui/game/kelOwner.h"
#include "xui/xuiTexture.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace kel {

class AudioDevice;
class kelPlayers;
class xuiControl;
class xuiContainer;
class xuiCursor;
class xuiDialog;
class xuiFont;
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

class kelApplication : public kelOwner {
public:
    using UpdateHook = void (*)(void* context, void* argument, float seconds);
    // Returns true when the normal drawing of the frame should happen too.
    using RenderHook = bool (*)(xuiRenderContext* drawing, void* context, void* argument, float seconds);

    static kelApplication* instance;

    kelApplication();
    ~kelApplication() override;
    kelApplication(const kelApplication&) = delete;
    kelApplication& operator=(const kelApplication&) = delete;

    using FadeDone = std::function<void()>;

    virtual void shutdown();
    virtual void update() {}
    // Called when a screen fade ends, before its own continuation.
    virtual void onScreenFadeDone(bool fadedIn) { (void)fadedIn; }

    // Opens the 1024 x 768 display and takes its screen. Throws Exception when it cannot.
    void openDisplay();
    void start();

    void run();
    void renderFrame();
    void dispatchEvent(const xuiEvent& event);
    void requestQuit() override;
    void pause() override;
    void resume() override;
    // The handler of every game button: value names the button.
    void onButton(std::string_view value) override;
    void setFullScreen(bool full);
    std::string formatNumber(int32_t value) const;
    // Chooses the pointer's shape from what lies under it.
    void updateCursor();

    // Dialog fades: the dialog's overlay fades in or out over the screen behind it. Dim kinds
    // 2 to 5, 8 and 9 draw the dialog's dim control between the two.
    void showDialog(xuiDialog* dialog, int32_t dimKind, float seconds, FadeDone onDone = {});
    void hideDialog(xuiDialog* dialog, float seconds, FadeDone onDone = {});
    // Screen fades: a screen fades in from black or crossfades over the screen as it is, or
    // darkens to black. Screen ids without a container do nothing.
    void showScreen(int32_t screenId, float seconds, bool crossfade, FadeDone onDone = {});
    void fadeOutScreen(int32_t screenId, float seconds, FadeDone onDone = {});
    // Brings a running fade to its end at once: node back in place, final alpha, continuation run.
    void completeRunningFade();

    xuiContainer* screenContainer(int32_t screenId) const;

    // Start-up results.
    std::string exeFolder;
    std::string dataFolder;
    std::string versionText;
    std::string numberSeparator = ",";
    kelOptions options;
    int32_t nextSaveNumber = 0;

    // Display and sound.
    GfDisplay* display = nullptr;
    AudioDevice* audioDevice = nullptr;
    xuiTexture screenTexture;
    xuiDocument rootDocument;

    // Screen containers by screen id, and the font of the version text.
    std::map<int32_t, xuiContainer*> screens;
    xuiFont* debugFont = nullptr;
    // Shown while the game is paused.
    xuiNode* pauseOverlay = nullptr;
    // The pointer (kept out of the tree), and the picture that leaves full screen.
    xuiCursor* cursor = nullptr;
    xuiControl* minimizeImage = nullptr;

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
    std::string currentPlayerName() const;
    // The players and their saved games; the quit request saves the current one.
    kelPlayers* players = nullptr;
    kelHighScores highScores;

    uint32_t framesDrawn() const { return framesDrawn_; }

private:
    void handleWindowMessage(const GfWindowEvent& message);
    xuiContainer* pausableScreen() const;
    void drawRootDocument(xuiRenderContext& drawing);
    void drawVersionText(xuiRenderContext& drawing);
    xuiRect versionTextRect();
    void takeScreenTexture();
    void makeScreenSizedTexture(xuiTexture& texture);

    static bool drawDialogFade(xuiRenderContext* drawing, void* application, void* event, float seconds);
    static bool drawScreenFade(xuiRenderContext* drawing, void* application, void* event, float seconds);
    bool advanceFade(kelFadeTiming& timing, float seconds, float& alpha);
    void startDialogFade(xuiNode* overlay, float from, float to, float seconds, int32_t direction);
    void drawDim(xuiRenderContext& drawing, float alpha);
    void finishDialogFade();
    void startScreenFade(xuiContainer* container, float from, float to, float seconds, int32_t direction,
                         bool crossfade, FadeDone onDone);
    void finishScreenFade();
    void installFadeHook(RenderHook hook, void* event);
    void clearFadeHook();
    void drawRootInto(xuiTexture& target);

    void loadPlayersAndScores();
    void storeOptions();

    std::unique_ptr<kelPlayers> ownedPlayers_;
    kelFrameClock frameClock_;
    uint32_t framesDrawn_ = 0;
    kelFadeScreenEvent fadeScreenEvent_;
    kelFadeDialogEvent fadeDialogEvent_;
    int32_t lastDimKind_ = 0;
};

} // namespace kel
