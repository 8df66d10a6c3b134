// The tile rotation's board (element "tilerotgameobjects"); its first child holds the mark
// "tile_select" and the frame "tile_background_overlay". Besides the grid it names the mask that
// shapes every tile ("mask", read at "maskx", "masky") and whether the tiles are square.
#pragma once

#include "game/minigames/tiles/kelTileBoard.h"

namespace kel {

class xuiTexture;

class kelTileRotGameObjects : public kelTileBoard {
public:
    kelTileRotGameObjects();
    ~kelTileRotGameObjects() override;

    // The node as a tile rotation's board when it is one, else null.
    static kelTileRotGameObjects* cast(xuiNode* node);

    // The grid's attributes and "mask", "maskx", "masky", "issquare".
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    xuiTexture* mask() const { return mask_; }
    xuiPoint maskAt() const { return maskAt_; }
    bool square() const { return square_; }

private:
    xuiTexture* mask_ = nullptr;
    xuiPoint maskAt_;
    bool square_ = false;
};

} // namespace kel
