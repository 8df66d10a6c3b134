// Tile rotation (element "tilerotgame"): the level's picture is cut into tiles that stay in their
// cells but start turned by one, two or three quarter turns. A left click turns a tile a quarter
// back (clockwise), the wheel forward a quarter on (counter-clockwise). When a turn leaves a whole
// row or column upright, that line locks and vanishes (one score however many lines lock at
// once). The puzzle is solved when every tile is locked.
//
// States: idle -> waiting (behind the doors) -> ready -> turning -> ready or solved.
#pragma once

#include "game/minigames/tiles/kelTilePuzzle.h"

namespace kel {

class kelTileRotGameObject;

class kelTileRotGame : public kelTilePuzzle {
public:
    static constexpr const char* kSelectMark = "tile_select";
    static constexpr const char* kFrame = "tile_background_overlay";
    // What one press does to a tile's quarter turns.
    static constexpr int32_t kClickStep = -1;
    static constexpr int32_t kWheelForwardStep = 1;

    kelTileRotGame();
    ~kelTileRotGame() override;

    // The node as a tile rotation when it is one, else null.
    static kelTileRotGame* cast(xuiNode* node);

    // Pointer motion shows the mark over the tile beneath; a left press or the wheel forward turns it.
    bool handleEvent(const xuiEvent& event) override;
    void update(float dt) override;

    // The tile in a cell as this game's tile, or null.
    kelTileRotGameObject* tileIn(int32_t cell) const;

protected:
    std::unique_ptr<kelTilePiece> makeTile() const override;
    const xuiTexture* cuttingMask(xuiPoint& at) const override;
    void deal() override;
    void hideMarks() override;

private:
    void turn(int32_t cell, int32_t step);
    void finishTurn();

    xuiImage* select_ = nullptr;
    xuiImage* frame_ = nullptr;
    int32_t current_ = -1;
};

} // namespace kel
