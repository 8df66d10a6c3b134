// Match three (element "matchthreegame"): a board of cells, each holding a piece. The player
// swaps two neighbouring pieces, by clicking one and then the other or by dragging; a swap stands
// only when it lines up three or more like pieces. Lined-up pieces vanish and clear their cells,
// pieces above fall and new ones drop in, which may line up more (cascades). Four in a line marks
// a piece with a power-up; matching it again makes it a bomb that blasts its row, column or both.
// The level is won when every cell is cleared; when no swap can make a run the player is offered
// a reshuffle.
//
// States: inactive; waiting (for the doors); starting (the first fill drops in); playing;
// selected (one cell chosen); swapping and swapping back; resolving (runs, falls, cascades);
// finishing (the end sequence) and the final delay, after which the host hears onGameFinished.
//
// On the first visit the tutorial's pieces stand ready: help 1 ("match3_help_db1", a container
// in the game) points at the two pieces to swap and goes with any press; after the first fall help
// 2 ("match3_help_db2") waits for its button (the application calls continueAfterDialog). The
// images "match3_help_arrowup" and "match3_help_arrowdown" in a help point at the pieces.
//
// The level's content is the board (kelMatchThreeGameBoard). The completion picture, an image
// "minigame_" + the level name, is looked for in the board and then below the game's first child;
// it is also the board's area for clicks (without it the cells' union is).
#pragma once

#include "kelMatchThreeRules.h"
#include "kelMatchThreeTuning.h"

#include "game/kelHintTarget.h"
#include "game/minigames/kelPuzzleGame.h"
#include "xui/xuiRect.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kel {

class kelClock;
class kelMatchThreeGameBoard;
class kelScore;
class xuiImage;
class xuiSFX;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class kelMatchThreeGame : public kelPuzzleGame, public kelHintTarget {
public:
    enum State : int32_t {
        STATE_INACTIVE,
        STATE_WAITING,
        STATE_STARTING,
        STATE_HELP1,
        STATE_HELP2,
        STATE_PLAYING,
        STATE_SELECTED,
        STATE_SWAPPING,
        STATE_SWAPPING_BACK,
        STATE_RESOLVING,
        STATE_FINISHING,
        STATE_FINAL_DELAY,
    };
    static constexpr float kHintSeconds = 30.0f;
    static constexpr float kEndDelaySeconds = 1.0f;
    static constexpr float kPictureFadeSeconds = 1.0f;
    static constexpr const char* kPicturePrefix = "minigame_";

    kelMatchThreeGame();
    ~kelMatchThreeGame() override;

    static kelMatchThreeGame* cast(xuiNode* node);
    bool isKindOf(int32_t kind) const override;
    void update(float dt) override;
    bool handleEvent(const xuiEvent& event) override;

    // "clickedsfx", "match3startsfx", "itemdropinsfx", "matchsfx", "matchpowerupsfx",
    // "matchbombsfx", "dialogsfx", "clock", "scorekeeper", "numbonuslevels", "tilew", "tileh".
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);
    void loadTuning(const std::string& path) { tuning_.load(path); }
    void setTuning(const kelMatchThreeTuning& tuning) { tuning_ = tuning; }
    // The cell size "tilew" and "tileh" give, for a game made in code.
    void setCellSize(int32_t width, int32_t height)
    {
        tileWidth_ = width;
        tileHeight_ = height;
    }

    // ---- What the application drives ----
    // Starts the level whose file the settings name (its name is the file's stem).
    void start(const kelPuzzleSettings& settings) override;
    void start(const std::string& levelName);
    void beginPlay() override {}
    // The next start shows the tutorial (when the board can hold it).
    void setFirstTime(bool firstTime) { firstTime_ = firstTime; }
    bool firstTime() const { return firstTime_; }
    // Help 2's button: the tutorial's cascade goes on.
    void continueAfterDialog();
    static constexpr const char* kHelpIds[2] = {"match3_help_db1", "match3_help_db2"};
    // A pair of pieces that would make a run is highlighted; with none, the no-more-moves offer.
    bool showHint() override;
    // New pieces everywhere; only while playing. False when refused.
    bool shuffle();
    bool canShuffle() const { return state_ == STATE_PLAYING || state_ == STATE_SELECTED; }
    void setPaused(bool paused);
    // Every cell clears at once and the level completes as usual.
    void skipToEnd();
    void giveUp() override;
    void releaseLevel() override;

    // ---- What a player or a probe may look at ----
    State state() const { return state_; }
    bool ready() const { return state_ == STATE_PLAYING || state_ == STATE_SELECTED; }
    kelMatchThreeGameBoard* board() const { return board_; }
    xuiImage* completionPicture() const { return picture_; }
    int32_t bonusLevels() const { return bonusLevels_; }
    std::optional<matchthree::Cell> selected() const { return first_; }
    const kelMatchThreeTuning& tuning() const { return tuning_; }
    // The "scorekeeper" named by the document, else the host's.
    kelScore* scoreKeeper() const;
    // The board's area on screen: the completion picture, else the cells' union.
    xuiRect boardArea() const;

private:
    void findCompletionPicture(const std::string& levelName);
    void restorePicture();
    void enterPlaying();
    void select(int32_t x, int32_t y);
    void pressWhileSelected(int32_t x, int32_t y);
    void dragWhileSelected(int32_t x, int32_t y);
    std::optional<matchthree::Cell> neighbourAt(int32_t x, int32_t y) const;
    void beginSwap(matchthree::Cell second);
    void dropSelection();
    void onSwapSettled();
    void updatePlaying(float dt);
    void startFinishing();
    void updateFinishing(float dt);
    void clearHint();
    void highlightTutorial(bool on);
    void showHelp(int which, bool show);
    void dismissHelp1();

    kelMatchThreeTuning tuning_;
    kelMatchThreeGameBoard* board_ = nullptr;
    xuiImage* picture_ = nullptr;
    float pictureAlpha_ = 1.0f;
    xuiImage* selectMark_ = nullptr;
    xuiImage* selectMarks_[2] = {};
    std::optional<matchthree::Cell> first_;
    std::optional<matchthree::Cell> second_;
    xuiSFX* clickedSound_ = nullptr;
    xuiSFX* startSound_ = nullptr;
    xuiSFX* dropInSound_ = nullptr;
    xuiSFX* matchSound_ = nullptr;
    xuiSFX* powerUpSound_ = nullptr;
    xuiSFX* bombSound_ = nullptr;
    xuiSFX* dialogSound_ = nullptr;
    kelClock* clock_ = nullptr;
    kelScore* scoreKeeper_ = nullptr;
    State state_ = STATE_INACTIVE;
    int32_t bonusLevels_ = 0;
    int32_t tileWidth_ = 0;
    int32_t tileHeight_ = 0;
    bool dragging_ = false;
    bool paused_ = false;
    bool firstTime_ = false;
    bool tutorial_ = false;
    float hintTimer_ = kHintSeconds;
    float endDelay_ = 0.0f;
};

} // namespace kel
