// The rules both tile puzzles share, as plain functions over cell indices so that they can be
// checked without a screen: the grid's geometry, the deal, a swap's result, quarter turns and
// the lines a turn completes. Cells are numbered row by row from 0; a tile's home is the cell
// it was cut from.
#pragma once

#include "xui/xuiRect.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kel {

// How a picture is cut: its grid and the size of one tile.
struct kelTileGrid {
    xuiPoint origin; // the picture's top-left corner on the screen
    int32_t rows = 0;
    int32_t columns = 0;
    int32_t tileWidth = 0;
    int32_t tileHeight = 0;

    int32_t cellCount() const { return rows * columns; }
    // The cell's rectangle on the screen.
    xuiRect cellRect(int32_t cell) const;
    xuiPoint cellCentre(int32_t cell) const;
    // The cell under a screen point, or -1 off the grid (a remainder of the picture the tiles do
    // not cover is off the grid too).
    int32_t cellAt(int32_t x, int32_t y) const;
};

// The grid for a picture of that size, or nothing when it cannot be cut: fewer than one row or
// column, or tiles smaller than a pixel.
std::optional<kelTileGrid> tileGridFor(xuiPoint origin, int32_t pictureWidth, int32_t pictureHeight, int32_t rows,
                                       int32_t columns);

// ---- Tile swap ----

// The home of the tile dealt to each cell, from the project's generator: every tile leaves its
// home, so a deal of two or more tiles never starts with a tile in place. One tile stays.
std::vector<int32_t> dealSwapOrder(int32_t count);

// Which of the two cells hold their own tile after a swap.
struct kelSwapResult {
    bool firstHome = false;
    bool secondHome = false;
};
// Exchanges the tiles of the two cells of homes (the home of the tile in each cell).
kelSwapResult swapTiles(std::vector<int32_t>& homes, int32_t first, int32_t second);

// How long a tile takes to travel that many pixels: quicker the further it goes, but never
// less than kShortestMoveSeconds, so that even a screen-wide move is seen and takes time.
inline constexpr float kLongestMoveSeconds = 0.45f;
inline constexpr float kShortestMoveSeconds = 0.05f;
float tileMoveSeconds(float distance);

// ---- Tile rotation ----

// A tile's turn in quarter turns counter-clockwise from upright, 0 to 3.
// One step on: +1 (the wheel forward) or -1 (a click), wrapping round.
int32_t turnedQuarters(int32_t quarters, int32_t step);
// A random start that is never upright: 1, 2 or 3.
int32_t dealQuarters();

// The cells a turn of cell locks: its row when every tile of the row is upright, and its column
// likewise (each cell once). Nothing when the grid and the turns do not match.
std::vector<int32_t> cellsOfCompletedLines(const std::vector<int32_t>& quarters, int32_t rows, int32_t columns,
                                           int32_t cell);

} // namespace kel
