// Tile swap (element "tilegame"): the level's picture is cut into tiles and dealt so that no tile
// lies in its own cell. The player clicks a tile, then another: the two change places. A tile
// that arrives home locks and vanishes, the picture beneath showing through; each scores. The
// puzzle is solved when every tile is home.
//
// States: idle -> waiting (behind the doors) -> ready <-> selected -> swapping -> ready or
// solved; ready -> hint -> ready. The hint (only in ready; a selection is dropped first) blinks a
// tile that is not home and the cell it belongs in for kHintSeconds.
#pragma once

#include "game/kelHintTarget.h"
#include "game/minigames/tiles/kelTilePuzzle.h"

namespace kel {

class kelTileGameObject;

class kelTileGame : public kelTilePuzzle, public kelHintTarget {
public:
    static constexpr const char* kSelectMark = "tile_select";
    static constexpr const char* kSelectedMark = "tile_selected";
    static constexpr float kHintSeconds = 2.0f;
    static constexpr float kBlinkSeconds = 0.25f;

    kelTileGame();
    ~kelTileGame() override;

    // The node as a tile swap when it is one, else null.
    static kelTileGame* cast(xuiNode* node);

    // Also "originx" and "originy", kept as read: the picture's place wins.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    // Pointer motion shows the mark over the tile beneath; left presses choose and swap.
    bool handleEvent(const xuiEvent& event) override;
    void update(float dt) override;
    bool acceptsInput() const override;
    // A tile not home and its home cell blink. Only while ready (a selection is dropped first);
    // false, and nothing shown, otherwise or when every tile is home.
    bool showHint() override;

    // The chosen cell while selected, else -1.
    int32_t selectedCell() const { return state() == STATE_SELECTED ? first_ : -1; }
    // The two cells the hint blinks, while it does.
    std::pair<int32_t, int32_t> hintCells() const { return {hintFirst_, hintSecond_}; }
    xuiPoint origin() const { return origin_; }

protected:
    std::unique_ptr<kelTilePiece> makeTile() const override;
    void deal() override;
    void hideMarks() override;

private:
    void hover(int32_t cell);
    void press(int32_t cell);
    void startSwap(int32_t second);
    void finishSwap();
    void updateHint(float dt);
    void endHint();
    kelTileGameObject* tileIn(int32_t cell);

    xuiImage* select_ = nullptr;
    xuiImage* selected_ = nullptr;
    xuiPoint origin_;
    int32_t first_ = -1;
    int32_t second_ = -1;
    int32_t hintFirst_ = -1;
    int32_t hintSecond_ = -1;
    float hintTimer_ = 0.0f;
};

} // namespace kel
