// The pictures of the tile puzzles: each level's picture (a framed view of the room the level
// was searched in) and its thumbnail, the bevel laid over every tile, the marks of the tile under
// the pointer and of the chosen tile, and the mount the picture lies on. The tile pieces take the
// canvas's size, so one painter serves every grid.
#pragma once

#include "ArtToolkit.h"

namespace kel::art {

// The tile puzzles' levels in the order of kTilePuzzles (ArtTiles.cpp).
enum class TilePuzzle { P1_03, P1_13, P2_01, P2_11, P2_23, P1_06, P1_16, P1_25, P2_05, P2_15 };

// The level's picture or its thumbnail: the same view, at the canvas's size.
void paintTilePicture(Canvas& canvas, TilePuzzle puzzle);
void paintTileBevel(Canvas& canvas);
void paintTileHover(Canvas& canvas);
void paintTileChosen(Canvas& canvas);
void paintTileMount(Canvas& canvas);

} // namespace kel::art
