// The one application object: owns the display and the screen, runs the main loop, draws each
// frame, dispatches input, pauses and resumes, and switches the display mode. It loads the
// environment (kelEnvironment.cpp), runs the fades (kelApplicationFades.cpp), moves between the
// screens (kelScreenFlow.cpp) and the modes, and plays the music themes (kelModes.cpp).
#pragma once

#include "app/kelEnvironment.h"
#include "app/kelFadeEvents.h"
#include "app/kelFrameClock.h"
#include "app/kelHighScores.h"
#include "app/kelLevelSets.h"
#include "app/kelOptions.h"
#include "app/kelPuzzleLevels.h"
#include "app/kelScreenTable.h"
#include "app/kelSplashScreens.h"
#include "platform/gf/gfTypes.h"
#include "xui/xmlConfigParser.h"
#include "xui/xmlStringTable.h"
#include "xui/xuiDocument.h"
#include "xui/xuiEvent.h"
#include "game/hiddenobject/kelSceneLoader.h"
#include "game/kelGameHost.h"
#include "xui/xuiTexture.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kel {

class AudioDevice;
class kelMenuButtons;
class kelPlayButtons;
class kelEyeSpyArea;
class kelEyeSpySet;
struct kelHudLayout;
struct kelLiveValues;
class kelPlayerProfile;
class kelPuzzleGame;
class kelPlayers;
class xuiControl;
class xuiCursor;
class xuiDialog;
class xuiMusicTrack;
class xuiRenderContext;

// Music themes: what plays in the menus, the scenes and the puzzle games.
enum kelTheme : int32_t {
    kThemeNone = 0,
    kThemeMainMenu = 1,
    kThemeScene = 2, // "eyespy1" or "eyespy2" at random
    kThemeMiniGame = 3,
    kThemeBonusGame = 4,
    kThemeFinalJigsaw = 5,  // "eyespy1"
    kThemeFinalPuzzles = 6, // "eyespy2"
};

// How the locations of the map are played, as chosen in the in-game menu.
enum kelPlayVariant : int32_t {
    kPlayVariantSearch = 0,
    kPlayVariantPlace = 1,
    kPlayVariantSpotDifference = 2,
};

// dialogState values.
enum kelDialogState : int32_t {
    kDialogNone = 0,
    kDialogFadingIn = 1,
    kDialogShown = 2,
    kDialogFadingOut = 3,
};

class kelApplication : public kelGameHost {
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
    // Called when a screen fade ends, before its own continuation: decides what comes next.
    virtual void onScreenFadeDone(bool fadedIn);
    // Called once the environment's nodes are taken, before the players are loaded.
    virtual void onEnvironmentLoaded() {}
    // Called when the map and the scene are entered.
    virtual void onEnterMap() {}
    virtual void onEnterScene() {}
    // The game's dialog of that id; null when there is none.
    virtual xuiDialog* dialog(std::string_view id) const;

    // Opens the 1024 x 768 display and takes its screen. Throws Exception when it cannot.
    void openDisplay();
    // Starts the game: the splash document (ArgumentNullException when it is missing or bad),
    // the fades' pictures, and the first screen.
    void start();
    // The fades' pictures only: what a tool that shows its own documents needs.
    void prepareFades();
    // Shows the first screen of the splash screens held, loading the environment first when
    // there is no splash picture to show.
    void beginStartSequence();

    // ---- Environment ----
    // Reads the string table and the scoring values, loads the environment document, takes its
    // nodes, then the players and the high scores. Throws ArgumentNullException when the document
    // is missing or bad.
    void loadEnvironment(const std::string& path = kelEnvironment::kFileName);
    // Loads the environment unless that has happened already.
    void ensureEnvironmentLoaded();
    bool environmentLoaded() const { return environment.document != nullptr; }

    // ---- Screens and modes ----
    // Moves to a screen by the screen table; crossfade where the screen lets the caller choose.
    void gotoScreen(int32_t screen, bool crossfade = false);
    // The next splash or title screen that exists after the current one, else the main menu,
    // else kScreenNone.
    int32_t firstScreen() const;
    // Leaves the current mode and enters newMode; nothing when it is the current one.
    void setMode(int32_t newMode);
    // Asking for the current theme does nothing.
    void playTheme(int32_t theme);
    // Fades the playing track out and keeps it as the one to resume.
    void holdMusic();
    // Releases the puzzle games' level data, except the game of mode except.
    void releaseGames(int32_t except = -1);
    void refreshMainMenu();
    void refreshMainMenuPlayer();
    kelPlayerProfile* currentProfile() const;

    void run();
    void renderFrame();
    void dispatchEvent(const xuiEvent& event);
    void requestQuit() override;
    void pause() override;
    void resume() override;
    // The handler of every game button: value names the button. A name no table knows does
    // nothing.
    void onButton(std::string_view value) override;
    // Row 0 of the player list: a new player instead of one of the list.
    void onNewPlayer() override;
    void setFullScreen(bool full);
    std::string formatNumber(int32_t value) const override;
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

    // Null for a screen without a node.
    xuiControl* screenContainer(int32_t screenId) const;

    // ---- Dialogs and the controls behind them (kelScreenControls.cpp) ----
    // Gives the current mode's screen the flag bits mask, or takes them away.
    void setScreenControls(int32_t mask, bool enabled);
    // The usual way of the buttons: while a dialog is up the screen behind it neither updates nor
    // takes input. A dialog the environment lacks changes nothing.
    void openDialog(std::string_view id, int32_t dimKind = kDimNone, float seconds = 0.2f);
    void closeDialog(std::string_view id, float seconds = 0.15f);
    // Stops or resumes the animation of the game on screen.
    void freezeGame(bool frozen);
    // Whether the dialog is shown, or fading in, or under one shown above it.
    bool dialogOpen(std::string_view id) const;

    // Hides the two self-timed announcements (a perfect search, a new rank) at once.
    void hideBonusDialogs();

    // ---- What the game's screens ask (kelGameHost) ----
    kelPlayerProfile* profile() const override { return currentProfile(); }
    int32_t currentMode() const override { return mode; }
    bool unlimitedRunning() const override;
    bool unlimitedHints() const override { return options.unlimitedHints; }
    bool relaxedMode() const override { return options.relaxedMode; }
    uint32_t ticks() const override;
    kelScore* scoreKeeper() const override;

    // ---- The map (kelMapFlow.cpp) ----
    // The map has faded in: the case's letter, the next level's or mission's dialog, or the
    // map comes up to the current level.
    void onMapFadedIn();
    void prepareMap();
    void onMapShown();
    void showMapHowToPlay();
    void refreshMap();
    // Brings the map to the current level: background, locations, player card, icons after delay.
    void animateMap(float delay);
    void showBeginLevelDialog();
    void showContinueMissionDialog();
    void goToScene(const std::string& sceneName) override;
    void playLocation(const std::string& location);
    void onUnlimitedFinishedShown() override;
    void onMissionDialogContinue() override;
    // The hand over a location that has something left to find.
    void pointAtLocations();

    // ---- Levels (kelLevelStart.cpp) ----
    // The adventure's missions of the profile's set, positioned at its level; throws Exception
    // naming the file when the set cannot be played.
    void prepareMissionLevels();
    // Sets up the level's score, clock and counters: a saved level resumes with its time.
    void onLevelStart(bool resume);
    void startLevelGame();
    void onLevelDone();

    // ---- The hidden-object scene (kelSceneFlow.cpp) ----
    // Loads the scene into the game screen and starts it; throws Exception naming the file of a
    // scene that cannot be shown.
    void openScene(const std::string& sceneName);
    void leaveScene();
    bool dialogShowing() const override;
    void onListFilled() override;
    void onIdleTip() override;
    void onObjectFound(kelEyeSpySet* set) override;
    void onSetCompleted(kelEyeSpySet* set) override;
    void onSceneProgress() override;
    // "Keep searching" after the listed objects were found: the solve button waits on the HUD.
    void continueSearching();
    void onSpecialItem1Clicked(xuiNode* item, int32_t x, int32_t y) override;
    void onSpecialItem2Clicked(int32_t x, int32_t y) override;
    void onHiddenItemClicked(int32_t x, int32_t y) override;
    void onSpecialItem1Collected(bool arrived) override;
    void onSpecialItem2Collected(bool arrived) override;
    void onHiddenItemCollected(bool arrived) override;
    // Books the collectibles still flying when the scene ends or is left.
    void collectFlyingItems();

    // ---- The level's puzzle (kelPuzzleFlow.cpp) ----
    // The game of a puzzle mode being entered: its music, its level dealt out, its doors.
    void startPuzzle(int32_t puzzleMode);
    // The puzzle's screen has faded in: its doors open, or its first-time dialog shows.
    void onPuzzleScreenFadedIn();
    kelPuzzleGame* currentPuzzle() const;
    void onPuzzleBegan() override;
    void onGameFinished() override;
    void onPointsScored() override { checkRankUp(); }
    void setHudButtonsEnabled(bool enabled, bool second, bool third) override;
    // The first-time dialog of spot the difference was closed: the game starts.
    void startSpotDifference();
    // The skip button: asks the first time, then skips.
    void askToSkipPuzzle();
    // The puzzle gives up, the skip costs its penalty, and the level goes on to its clue.
    void skipPuzzle();

    // ---- Match three and its bonus game (kelMatchThreeFlow.cpp) ----
    class kelMatchThreeGame* matchThree() const;
    // The bonus game of the main menu is being played.
    bool playingBonusGame() const;
    // The game's tuning (once) and the number of bonus boards into the profile.
    void prepareMatchThree();
    // The document of bonus board level: "puzzles/matchthree01.mtg" onwards.
    static std::string bonusLevelFile(int32_t level);
    // False (and a message) when the board's document cannot be read.
    bool loadBonusLevel();
    void onBonusLevelFinished();
    // The shuffle button, the no-more-moves dialog and the bonus game's dialogs; false for others.
    bool pressMatchThreeButton(std::string_view name);
    void pauseMatchThree(bool paused);
    void onMatchThreeMoveKept() override;
    void onMatchThreeNoMoreMoves() override;
    void setMatchThreeButtonsEnabled(bool enabled) override;

    // ---- After the puzzle (kelLevelProgress.cpp) ----
    // A solved (or skipped) puzzle: the clue, then the summary, and the next level is taken.
    void nextLevel();
    void onClueDismissed();
    void showLevelSummary();
    void onLevelSummaryDismissed();
    void onMissionSummaryDismissed();
    // Sets the next level going and leaves for the map (or, after the last level, the end).
    void leaveLevelSummary(bool crossfade);
    // The clock's time of the level into the player's figures; answers the time bonus it earns.
    int32_t bookLevelTime();
    // The level just summed up ended its mission (or the adventure): the mission's summary follows.
    bool levelEndedMission() const;

    // ---- The endless search (kelEndlessSearch.cpp) ----
    void startUnlimited();
    void resumeUnlimited();
    int32_t setsLeftAt(const std::string& location) const;
    void countSetFoundAt(const std::string& sceneName);
    void showSetsLeftOnMap();

    // ---- Ranks (kelRankAnnouncement.cpp) ----
    // Re-ranks the player for the score so far; a rise is announced.
    void checkRankUp();
    void showRankUp();

    // ---- The HUD, its clock and its score keeper (kelPlayClock.cpp) ----
    // The HUD of the current mode: null where none shows.
    const kelHudLayout* hudLayout() const;
    bool offersSolve(const kelHudLayout& layout) const;
    bool hudButtonBelongs(int button) const;
    void applyHudLayout();
    void revealHud();
    void refreshHud();
    // The level counter's text: "Level 7".
    std::string hudLevelTitle() const;
    // The HUD's buttons and clock stop while a dialog is up or the game is paused.
    void setHudLive(bool live);
    void onTimeUp() override;
    void onTimeWarning(int32_t kind) override;
    // The time-up dialog was answered: the level's clock starts again.
    void restartAfterTimeUp();
    bool onRandomClicking() override;

    // ---- Options dialogs (kelOptionsDialog.cpp) ----
    // The options into the dialog's controls; its volume sliders are live while it is open.
    void fillOptionsDialog(xuiDialog* dialog);
    // The dialog's choices become the options and are stored.
    void applyOptionsDialog(xuiDialog* dialog);
    // The mixer's volumes back to the stored ones, as Cancel wants after the sliders moved.
    void restoreVolumes();
    // The sliders of a closed dialog no longer change the volume.
    void releaseOptionsDialog(xuiDialog* dialog);

    // The high-score table shows the rows held.
    void refreshHighScoreTable();
    void stopSoundEffects();

    // Start-up results.
    std::string exeFolder;
    std::string dataFolder;
    std::string versionText;
    std::string numberSeparator = ",";
    kelOptions options;
    int32_t nextSaveNumber = 0;
    // The launch seeded the generator: the title is then chosen from that seed.
    bool randomSeedGiven = false;

    // Display and sound.
    GfDisplay* display = nullptr;
    AudioDevice* audioDevice = nullptr;
    xuiTexture screenTexture;
    xuiDocument rootDocument;

    // The nodes of the screens by screen id: pictures for the splash screens, containers after.
    std::map<int32_t, xuiControl*> screens;
    kelSplashScreens splashScreens;
    kelEnvironment environment;
    // The texts of the documents ('@' values) and the scoring values, read with the environment.
    xmlStringTable strings;
    xmlConfigParser scoring;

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

    // The levels being played, and the scene loaded into the game screen.
    kelLevelSets levelSets;
    kelSceneLoader sceneLoader;
    // The puzzle games and the level each plays.
    kelPuzzleLevels puzzles;
    // Match three's tuning file has been read.
    bool matchThreeTuned_ = false;
    // Nothing of the level is left to find: the HUD's solve button shows.
    bool solveReady = false;
    // Every set of the level was found without any left over.
    bool perfectLevel = false;

    // How the scenes of the missions are played: 0 finding objects, 1 placing them, 2 spotting
    // differences; chosen in the in-game menu.
    int32_t missionPlayVariant = kPlayVariantSearch;

    // Music.
    int32_t currentTheme = kThemeNone;
    xuiMusicTrack* heldTrack = nullptr;
    // The music track of each scene by scene name, and the scene to open next.
    std::map<std::string, std::string> sceneMusic;
    std::string nextSceneName;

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
    xuiControl* pausableScreen() const;
    void showMinimizeForDisplayMode();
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
    void startScreenFade(xuiControl* container, float from, float to, float seconds, int32_t direction,
                         bool crossfade, FadeDone onDone);
    void finishScreenFade();
    // Puts faded nodes back without running what follows the fades: for the end of the program.
    void abandonRunningFades();
    void noteDialogOpen(const std::string& id, bool open);
    void installFadeHook(RenderHook hook, void* event);
    void clearFadeHook();
    void drawRootInto(xuiTexture& target);

    void loadPlayersAndScores();
    bool takeLiveValues(kelLiveValues& live) const;
    void storeOptions();

    // Environment (kelEnvironment.cpp).
    void loadStringsAndScoring();
    void takeEnvironment(xuiDocument& document);
    void hideModeScreens();
    void linkGameScreens();

    // Screens (kelScreenFlow.cpp).
    void setCurrentScreen(int32_t screen);
    bool screenExists(int32_t screen) const;
    void updateOnce();
    void revealScreen(int32_t screen);
    void showSplashScreen(int32_t screen, float seconds, bool crossfade);
    void gotoMainMenuScreen();
    void gotoSceneScreen();
    void gotoModeScreen(const kelScreenEntry& entry, bool crossfade);
    // The start sequence, from the first splash to the main menu.
    int32_t chooseNextStartScreen();
    void leaveSplashStage();
    void showStartScreen(int32_t screen);
    void continueStartSequence(int32_t leaving);
    void onSplashFadeDone(bool fadedIn);
    void onMakerSplashFadeDone(bool fadedIn);
    void onTitleBackgroundFadeDone(bool fadedIn);
    void onTitleFadeDone(bool fadedIn);
    void finishTitle();
    void onMainMenuFadeDone(bool fadedIn);
    void onMapFadeDone(bool fadedIn);
    void releaseSplashScreens();
    void showArrivalDialog(int32_t screen);

    // Modes (kelModes.cpp).
    void leaveMode(int32_t oldMode, int32_t newMode);
    void enterMode(int32_t oldMode, int32_t newMode);
    xuiControl* modeScreen(int32_t someMode) const;
    void saveProfile(bool withLiveValues);

    void runHudClock(bool runs);
    void wireCollectibles(const std::string& sceneName, bool unlimited);
    void showSceneDialog(std::string_view id);
    void endScene();
    std::string_view endOfSceneDialog(const kelPlayerProfile& profile, const kelEyeSpyArea& area, bool unlimited);
    void bookSpecialItem(int item, bool arrived);
    void checkSpecialItem(int item);
    bool allSpecialItemsCollected(const kelPlayerProfile& profile) const;
    bool bothEndlessGamesOpen(const kelPlayerProfile& profile) const;
    void openEndlessGames(kelPlayerProfile& profile);
    void showHudPieces(const kelHudLayout& shown);
    void pauseFloatingPoints(bool paused);

    std::unique_ptr<kelMenuButtons> menuButtons_;
    std::unique_ptr<kelPlayButtons> playButtons_;
    std::vector<std::string> openDialogIds_; // in the order opened
    std::unique_ptr<kelPlayers> ownedPlayers_;
    std::unique_ptr<xuiCursor> ownedCursor_;
    kelFrameClock frameClock_;
    uint32_t framesDrawn_ = 0;
    kelFadeScreenEvent fadeScreenEvent_;
    kelFadeDialogEvent fadeDialogEvent_;
    int32_t lastDimKind_ = 0;
    // A display mode chosen in the middle of a frame, taken once the frame is over.
    std::optional<bool> pendingFullScreen_;
};

} // namespace kel
