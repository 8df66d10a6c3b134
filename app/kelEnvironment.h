// The environment document ("envs.mse" unless another name is given): every screen, dialog and
// resource of the game but the splash screens. The application loads it once, adds it to its root
// document and takes the nodes it works with. A node the document lacks stays null, and every use
// of it is null-safe; so do the nodes of classes the game does not have yet.
#pragma once

namespace kel {

class kelEditBox;
class kelEyeSpyArea;
class kelHScoreTable;
class kelListBox;
class kelMainMenu;
class kelMap;
class kelMiniGameDoors;
class kelPda;
class kelPauseButton;
class kelQuitButton;
class kelUnpauseHotSpot;
class xuiContainer;
class xuiControl;
class xuiCursor;
class xuiDocument;
class xuiFont;
class xuiMusicPlayer;
class xuiNode;

struct kelEnvironment {
    static constexpr const char* kFileName = "envs.mse";

    xuiDocument* document = nullptr;     // a child of the root document
    xuiControl* minimizeImage = nullptr; // "minimize": shown only in full screen
    xuiMusicPlayer* musicPlayer = nullptr;
    xuiCursor* cursor = nullptr;         // kept out of the tree
    kelMainMenu* mainMenu = nullptr;
    kelPauseButton* pauseButton = nullptr;
    xuiNode* pauseOverlay = nullptr;     // shown while the game is paused
    kelUnpauseHotSpot* resumeSpot = nullptr;
    kelListBox* playerList = nullptr;
    kelEditBox* nameBox = nullptr;
    kelQuitButton* quitButton = nullptr;
    kelHScoreTable* highScoreTable = nullptr;
    kelMap* map = nullptr;
    kelEyeSpyArea* eyeSpyArea = nullptr;    // the hidden-object scene's screen
    xuiNode* sceneObjectsSlot = nullptr;    // where a scene's objects stand in
    xuiNode* scenePlayListSlot = nullptr;   // where a scene's list of objects stands in
    kelPda* pda = nullptr;                  // the HUD, with its score keeper and clock
    xuiContainer* missionSummary = nullptr; // "missionsummary"
    kelMiniGameDoors* doors = nullptr;      // the curtain over the puzzle screens
    xuiFont* debugFont = nullptr;           // "fnt_debug": the version text
};

// The references of a loaded environment document. The cursor is taken out of the tree: the
// caller owns it from then on.
kelEnvironment takeEnvironmentNodes(xuiDocument& document);

} // namespace kel
