// The match-three board (element "matchthreegameboard", the content of a level document): the
// grid of cells, the piece kinds, the pieces, and the board's own state machine that resolves
// runs, blasts bombs, lets pieces fall and refills, and runs the end sequence.
//
// The board holds, by id: "itemtypes" (the piece kinds), "tiles" (the cells; a cell's row and
// column come from its position), "shadows" (optional images under the cells), "backgroundtiles"
// (images faded out at the end), "powerups" (parent of the power-up marks), "items" (parent of
// the pieces) and the blast images "bombanim_up", "bombanim_down", "bombanim_left",
// "bombanim_right" (each a beam over a whole column or row).
#pragma once

#include "kelMatchThreeRules.h"
#include "kelMatchThreeGameTile.h"
#include "kelMatchThreeTuning.h"

#include "xui/game/kelTypeIds.h"
#include "xui/xuiContainer.h"
#include "xui/xuiRect.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kel {

class kelMatchThreeGameItem;
class kelMatchThreeGameItemType;
class kelScore;
class xuiImage;
class xuiSFX;
class xuiXMLAttributes;
class xuiXMLNodeCache;

// What the board hears of the game: its sounds and the score keeper.
struct kelMatchThreeBoardSounds {
    xuiSFX* match = nullptr;
    xuiSFX* powerUp = nullptr;
    xuiSFX* bomb = nullptr;
};

class kelMatchThreeGameBoard : public xuiContainer {
public:
    enum State : int32_t {
        STATE_IDLE,
        STATE_SETTLING,
        STATE_REMOVING,
        STATE_FALLING,
        STATE_CLEAR_ALL,
        STATE_WAIT_PIECES,
        STATE_WAIT_BACKGROUNDS,
        STATE_DONE,
        // A fall has settled and the next resolve waits for the game (the tutorial's second help).
        STATE_HELD,
    };
    static constexpr float kDropInPixels = 533.0f;
    static constexpr float kEndClearSeconds = 0.25f;
    static constexpr float kEndShrinkStep = 0.1f;
    static constexpr float kBackgroundFadeSeconds = 0.5f;
    static constexpr float kBoardFadeSeconds = 1.0f;
    enum Beam : int32_t { BEAM_UP, BEAM_DOWN, BEAM_LEFT, BEAM_RIGHT, kBeamCount };
    static constexpr std::array<const char*, kBeamCount> kBeamIds = {"bombanim_up", "bombanim_down", "bombanim_left",
                                                                    "bombanim_right"};

    kelMatchThreeGameBoard();
    ~kelMatchThreeGameBoard() override;

    static kelMatchThreeGameBoard* cast(xuiNode* node);
    bool isKindOf(int32_t kind) const override;
    void update(float dt) override;

    // "normal", "cleared", "clearedover", "powerupv", "poweruph", "powerupvh", "rows", "cols",
    // "tilex", "tiley", "powerupsizew", "powerupsizeh".
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    // ---- Level start ----
    // Finds the board's parts and places every cell of "tiles" on the grid by its position. A
    // cell outside the grid is left out; false, with a message naming the board, when the board
    // has no usable size (no rows, columns or cell size): it then has no cells.
    bool init(const kelMatchThreeTuning& tuning, int32_t tileWidth, int32_t tileHeight, kelScore* score,
              const kelMatchThreeBoardSounds& sounds);
    // Fills every cell with pieces that form no run and lets them drop in; with the tutorial, its
    // pieces stand in place first and nothing drops in. False when the tutorial was asked for but
    // the board cannot hold it (too small, a tutorial cell missing, fewer than four kinds): the
    // level then starts as an ordinary one.
    bool startLevel(bool tutorial = false);
    // The tutorial's move: the piece to swap and the one it swaps with.
    static constexpr matchthree::Cell kTutorialFirst = {3, 5};
    static constexpr matchthree::Cell kTutorialSecond = {3, 4};
    // The next fall that settles waits in STATE_HELD until resumeCascade.
    void holdNextCascade() { holdNextCascade_ = true; }
    void resumeCascade();
    // Puts pieces of the given kinds (1 up) in place at once, without drop-in; cells where kinds
    // has no piece, or a kind the board lacks, stay empty. Idle.
    void layOut(const matchthree::Grid& kinds);
    // The level the board comes from, for messages; the board's id without one.
    void setSource(std::string source) { source_ = std::move(source); }
    std::string source() const { return source_.empty() ? id() : source_; }
    // The random source of the fills: random(n) answers 0 .. n-1.
    void setRandom(std::function<int32_t(int32_t)> random) { random_ = std::move(random); }

    // ---- Play ----
    // Both cells hold pieces: they exchange pieces and power-ups and move over to each other.
    bool swapPieces(matchthree::Cell a, matchthree::Cell b);
    // After a kept swap: a four or five through either cell marks its piece.
    void placePowerUps(matchthree::Cell a, matchthree::Cell b);
    // Clears the runs on the board; Removing when there were any, else Idle.
    void resolve();
    // New pieces everywhere, no runs; Settling.
    void shuffle();
    // Clears every cell and lets every piece vanish, then fades the board's backgrounds: Done.
    void startEnd();
    // Hides or shows everything the board draws.
    void setPaused(bool paused);

    // ---- What the game and a probe look at ----
    State state() const { return state_; }
    bool idle() const { return state_ == STATE_IDLE; }
    int32_t rows() const { return rows_; }
    int32_t cols() const { return cols_; }
    int32_t tileWidth() const { return tileWidth_; }
    int32_t tileHeight() const { return tileHeight_; }
    kelMatchThreeGameTile* tileAt(matchthree::Cell cell) const;
    // The cell whose rectangle on screen holds the point.
    std::optional<matchthree::Cell> cellAt(int32_t x, int32_t y) const;
    xuiRect cellRect(matchthree::Cell cell) const;
    // The union of the cells' rectangles on screen.
    xuiRect area() const;
    // Kinds of the pieces, kEmpty where a cell has none, kHole where there is no cell.
    matchthree::Grid snapshot() const;
    bool allCellsCleared() const;
    int32_t cellCount() const;
    int32_t clearedCount() const;
    bool blastsFinished() const { return pendingBlasts_.empty(); }
    bool piecesAtRest() const;
    // A move for a hint: a random cell with a partner, else the first in row-major order.
    std::optional<std::pair<matchthree::Cell, matchthree::Cell>> hintMove() const;
    int32_t cascade() const { return cascade_; }
    const std::vector<kelMatchThreeGameItem*>& pieces() const { return pieces_; }
    int32_t kindCount() const { return static_cast<int32_t>(types_.size()); }

private:
    struct PendingBlast {
        matchthree::Cell cell;
        float delay = 0.0f;
    };

    // ---- Parts ----
    void findParts();
    void placeCells();
    xuiImage* shadowAt(const xuiRect& rect) const;

    // ---- Pieces ----
    kelMatchThreeGameItem* createPiece(kelMatchThreeGameTile& tile, int32_t typeIndex, bool dropIn);
    void destroyPiece(kelMatchThreeGameItem* piece);
    void destroyAllPieces();
    void fillEmptyCells(bool dropIn);
    bool placeTutorial();
    xuiPoint pieceSpot(const kelMatchThreeGameTile& tile, const kelMatchThreeGameItem& piece) const;
    void sortPieces();

    // ---- Resolve ----
    void placeCascadePowerUps();
    void blast(matchthree::Cell bomb, matchthree::PowerUp direction, std::vector<uint8_t>& blasted);
    void playBeam(Beam beam, matchthree::Cell bomb);
    void pay(const std::vector<uint8_t>& flagged, std::vector<uint8_t>& newly);
    void clearCell(kelMatchThreeGameTile& tile, float shrinkStep);

    // ---- Update ----
    void updateBlasts(float dt);
    void updateRemoving();
    void fall();
    void updateFalling();
    void updateEnd();

    std::vector<kelMatchThreeGameTile*> grid_;
    std::vector<kelMatchThreeGameItemType*> types_;
    std::vector<kelMatchThreeGameItem*> pieces_;
    std::vector<PendingBlast> pendingBlasts_;
    std::array<xuiImage*, kBeamCount> beams_{};
    std::array<float, kBeamCount> beamTime_{};
    xuiContainer* tiles_ = nullptr;
    xuiContainer* shadows_ = nullptr;
    xuiContainer* backgrounds_ = nullptr;
    xuiContainer* powerUps_ = nullptr;
    xuiContainer* items_ = nullptr;
    kelMatchThreeCellLook look_;
    kelMatchThreeTuning tuning_;
    kelMatchThreeBoardSounds sounds_;
    kelScore* score_ = nullptr;
    std::function<int32_t(int32_t)> random_;
    State state_ = STATE_IDLE;
    int32_t rows_ = 0;
    int32_t cols_ = 0;
    int32_t firstX_ = 0;
    int32_t firstY_ = 0;
    int32_t tileWidth_ = 0;
    int32_t tileHeight_ = 0;
    int32_t cascade_ = 0;
    float acceleration_ = 0.0f;
    bool ready_ = false;
    bool holdNextCascade_ = false;
    std::string source_;
};

} // namespace kel
