// The jigsaw's pictures: the six level pictures, each a region of a room painted by day or at
// dusk; the shaped masks that cut the pieces and the relief laid over them; the tray's panel.
//
// Every piece is cut from a kJigsawCell-pixel square of the picture. Its tabs reach right and
// down into the neighbours' blanks, so one mask serves every piece with the same edges: flat on
// the picture's border, a blank on its left and top, a tab on its right and bottom. Masks are
// kJigsawPieceSize pixels square, with the cell in their top-left corner.
#pragma once

#include "ArtPictures.h"

namespace kel::art {

inline constexpr int kJigsawCell = 100;
inline constexpr int kJigsawTabReach = 24;
inline constexpr int kJigsawPieceSize = kJigsawCell + kJigsawTabReach;

// Where a piece lies along one axis of the grid: on the first line, inside, on the last line.
enum class GridEdge { First, Inner, Last };

// The level pictures, in the order of the levels that show them.
enum class JigsawPicture { Galley, FishMarketDusk, BakeryDusk, Clockmaker, CustomsDusk, Cottage };

void paintJigsawPicture(Canvas& canvas, JigsawPicture picture);
void paintJigsawMask(Canvas& canvas, GridEdge column, GridEdge row);
void paintJigsawRelief(Canvas& canvas, GridEdge column, GridEdge row);
void paintJigsawTray(Canvas& canvas);

} // namespace kel::art
