// What the tile swap and the tile rotation share: the level's picture "minigame_" + level name
// and its thumbnail "minigame_thumb_" + level name below the game's first child, the picture cut
// into a grid of tiles laid over it, the sounds, the score keeper, the hover mark and its pulse,
// and the end: when every tile is locked the HUD's buttons go grey, the picture shows whole and
// after kEndSeconds the host is told the game is finished.
//
// States: idle; waiting (dealt, behind the doors); then each game's own states of play; solved
// (the end runs) and idle again. Play starts by itself once the doors have opened.
//
// A level that cannot be cut (no picture, no board, fewer than one row or column, tiles smaller
// than a pixel) deals no tiles and says so on the error stream: the puzzle can only be skipped.
#pragma once

#include "kelTileRules.h"

#include "game/minigames/kelPuzzleGame.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kel {

class kelClock;
class kelScore;
class kelTileBoard;
class kelTilePiece;
class xuiImage;
class xuiSFX;
class xuiTexture;
class xuiXMLAttributes;
class xuiXMLNodeCache;
struct xuiEvent;

class kelTilePuzzle : public kelPuzzleGame {
public:
    enum State : int32_t {
        STATE_IDLE,
        STATE_WAITING,
        STATE_READY,
        STATE_SELECTED, // tile swap: one tile chosen
        STATE_SWAPPING, // tile swap: two tiles on their way
        STATE_HINT,     // tile swap: the hint blinks
        STATE_TURNING,  // tile rotation: a tile turns
        STATE_SOLVED,
    };
    static constexpr float kEndSeconds = 2.0f;
    static constexpr float kPictureFadeSeconds = 1.5f;
    static constexpr float kPulseSeconds = 0.7f;
    static constexpr float kPulseLow = 0.3f;

    ~kelTilePuzzle() override;

    // "foundsfx", "clickedsfx", "clock", "scorekeeper".
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    // ---- What the application drives ----
    // Cuts the level's picture (named by the level file without its extension) and deals it.
    void start(const kelPuzzleSettings& settings) override;
    // Play starts at once if the game still waits.
    void beginPlay() override;
    // Play stops where it is; nothing more is scored and the host is not told.
    void giveUp() override;
    // Forgets the tiles and the level's parts: the application destroys the content.
    void releaseLevel() override;
    // The end at once, as when the last tile locks.
    void solve();

    // ---- What a player or a probe may look at ----
    State state() const { return state_; }
    // The player may click.
    virtual bool acceptsInput() const { return state_ == STATE_READY; }
    const kelTileGrid& grid() const { return grid_; }
    // The tile in each cell (row-major); empty when nothing is dealt.
    const std::vector<kelTilePiece*>& tiles() const { return tiles_; }
    int32_t tilesLeft() const;
    xuiImage* picture() const { return picture_; }
    xuiImage* thumbnail() const { return thumbnail_; }
    xuiSFX* foundSound() const { return foundSound_; }
    xuiSFX* clickedSound() const { return clickedSound_; }
    kelClock* clock() const { return clock_; }
    // The "scorekeeper" named by the document, else the host's.
    kelScore* scoreKeeper() const;

    // The state machine; the end's timer.
    void update(float dt) override;

protected:
    explicit kelTilePuzzle(int32_t typeId);

    // ---- What each game adds ----
    // A new tile of the game's own class.
    virtual std::unique_ptr<kelTilePiece> makeTile() const = 0;
    // The mask that shapes each tile and where the grid's first tile reads it; null: plain copies.
    virtual const xuiTexture* cuttingMask(xuiPoint& at) const;
    // Spreads the tiles, freshly cut and lying in their homes, over the grid.
    virtual void deal() = 0;
    // Hides what the game shows besides the tiles at the end.
    virtual void hideMarks() = 0;

    // ---- For the games ----
    kelTileBoard* board() const { return board_; }
    std::vector<kelTilePiece*>& cells() { return tiles_; }
    void setState(State state) { state_ = state; }
    // Dealt, the doors open and not yet solved or given up: clicks on the grid are the game's.
    bool inPlay() const;
    // The cell under an event's position while the picture is there, else -1.
    int32_t cellUnder(const xuiEvent& event);
    // Shows mark over cell (moved by the board's offset) at full alpha, ready to pulse.
    void showMark(xuiImage* mark, int32_t cell);
    // A shown mark fades between full and kPulseLow.
    static void pulse(xuiImage* mark);
    bool hovering() const { return hovering_; }
    void setHovering(bool hovering) { hovering_ = hovering; }
    // Shown marks hidden and stopped.
    static void hideMark(xuiImage* mark);
    bool allLocked() const;
    // Locks the tile of cell and scores nothing.
    void lockCell(int32_t cell);
    void playClicked() const;
    void playFound() const;
    // The end sequence: the HUD greys out, the picture shows whole, the host hears after kEndSeconds.
    void finish();

private:
    void discardTiles();
    void findPictures(const std::string& levelName);
    bool cutTiles();
    void updateEnd(float dt);

    std::vector<kelTilePiece*> tiles_;
    kelTileBoard* board_ = nullptr;
    kelTileGrid grid_;
    xuiImage* picture_ = nullptr;
    xuiImage* thumbnail_ = nullptr;
    float pictureAlpha_ = 1.0f;
    xuiSFX* foundSound_ = nullptr;
    xuiSFX* clickedSound_ = nullptr;
    kelClock* clock_ = nullptr;
    kelScore* scoreKeeper_ = nullptr;
    State state_ = STATE_IDLE;
    float endTimer_ = 0.0f;
    bool hovering_ = false;
};

// The level's name: its file's name without the extension.
std::string tileLevelName(const std::string& levelFile);

} // namespace kel
