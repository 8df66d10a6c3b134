// The tile swap's board (element "tilegameobjects"); its first child holds the marks
// "tile_select" (the cell under the pointer) and "tile_selected" (the chosen tile).
#pragma once

#include "game/minigames/tiles/kelTileBoard.h"

namespace kel {

class kelTileGameObjects : public kelTileBoard {
public:
    kelTileGameObjects();
    ~kelTileGameObjects() override;
};

} // namespace kel
