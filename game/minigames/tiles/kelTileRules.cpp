/*
 * Grid geometry and the rules of both tile games as integer arithmetic over cell indices numbered
 * row by row. kelTileGrid maps cells to screen rectangles and points back to cells; dealSwapOrder
 * and swapTiles work on a vector holding the home of the tile in each cell; the rotation helpers
 * work on quarter-turn counts per cell. Only the deal functions draw from crtRand.
 */
#include "kelTileRules.h"

#include "platform/crtRand.h"

#include <algorithm>
#include <utility>

namespace kel {

xuiRect kelTileGrid::cellRect(int32_t cell) const
{
    // Example: 5 columns, 160×150 tiles, origin (40,60): cell 7 is row 1, column 2, at (360,210).
    return {origin.x + tileWidth * (cell % columns), origin.y + tileHeight * (cell / columns), tileWidth, tileHeight};
}

xuiPoint kelTileGrid::cellCentre(int32_t cell) const
{
    const xuiRect r = cellRect(cell);
    return {r.x + r.w / 2, r.y + r.h / 2};
}

int32_t kelTileGrid::cellAt(int32_t x, int32_t y) const
{
    // Points left of or above the origin are rejected before dividing, because integer division
    // rounds toward zero and would put them in column or row 0.
    if (tileWidth <= 0 || tileHeight <= 0 || x < origin.x || y < origin.y)
        return -1;
    const int32_t column = (x - origin.x) / tileWidth;
    const int32_t row = (y - origin.y) / tileHeight;
    if (column >= columns || row >= rows)
        return -1;
    return row * columns + column;
}

std::optional<kelTileGrid> tileGridFor(xuiPoint origin, int32_t pictureWidth, int32_t pictureHeight, int32_t rows,
                                       int32_t columns)
{
    if (rows < 1 || columns < 1)
        return std::nullopt;
    // Remainders are dropped: 803 pixels across 5 columns give 160-pixel tiles.
    kelTileGrid grid{origin, rows, columns, pictureWidth / columns, pictureHeight / rows};
    if (grid.tileWidth < 1 || grid.tileHeight < 1)
        return std::nullopt;
    return grid;
}

// Each position in turn takes a tile from a later position until it holds a stranger's tile.
// The last position may be left with its own tile: it then changes places with an earlier one,
// which cannot be that earlier position's own tile either.
std::vector<int32_t> dealSwapOrder(int32_t count)
{
    std::vector<int32_t> homes(static_cast<std::size_t>(std::max(count, 0)));
    for (int32_t i = 0; i < count; ++i)
        homes[static_cast<std::size_t>(i)] = i;
    for (int32_t i = 0; i + 1 < count; ++i) {
        // j lies between i+1 and the last position, so positions already settled are not
        // disturbed; the swap repeats until a tile from elsewhere lands in i.
        while (homes[static_cast<std::size_t>(i)] == i) {
            const int32_t j = i + 1 + crtRand() % (count - i - 1);
            std::swap(homes[static_cast<std::size_t>(i)], homes[static_cast<std::size_t>(j)]);
        }
    }
    const int32_t last = count - 1;
    if (count >= 2 && homes[static_cast<std::size_t>(last)] == last)
        std::swap(homes[static_cast<std::size_t>(last)], homes[static_cast<std::size_t>(crtRand() % last)]);
    return homes;
}

kelSwapResult swapTiles(std::vector<int32_t>& homes, int32_t first, int32_t second)
{
    const auto size = static_cast<int32_t>(homes.size());
    // An index out of range leaves homes unchanged and reports neither cell home.
    if (first < 0 || second < 0 || first >= size || second >= size)
        return {};
    std::swap(homes[static_cast<std::size_t>(first)], homes[static_cast<std::size_t>(second)]);
    return {homes[static_cast<std::size_t>(first)] == first, homes[static_cast<std::size_t>(second)] == second};
}

float tileMoveSeconds(float distance)
{
    constexpr float kFullSpeedDistance = 1176.0f;
    // Example: 588 pixels give 0.45 × 0.5 = 0.225 s; from about 1045 pixels on, the floor of 0.05
    // s applies.
    return std::max(kLongestMoveSeconds * (1.0f - distance / kFullSpeedDistance), kShortestMoveSeconds);
}

int32_t turnedQuarters(int32_t quarters, int32_t step)
{
    // The second modulo brings a negative remainder back into range: 0 turned by -1 is 3.
    return ((quarters + step) % 4 + 4) % 4;
}

int32_t dealQuarters()
{
    return 1 + crtRand() % 3;
}

std::vector<int32_t> cellsOfCompletedLines(const std::vector<int32_t>& quarters, int32_t rows, int32_t columns,
                                           int32_t cell)
{
    std::vector<int32_t> cells;
    // The product is taken in 64 bits so a huge grid cannot overflow before it is compared with
    // the vector's size.
    if (rows < 1 || columns < 1 || static_cast<int64_t>(rows) * columns != static_cast<int64_t>(quarters.size())
        || cell < 0 || cell >= rows * columns)
        return cells;
    const auto upright = [&quarters](int32_t c) { return quarters[static_cast<std::size_t>(c)] == 0; };
    const int32_t row = cell / columns;
    const int32_t column = cell % columns;
    bool rowDone = true;
    for (int32_t c = 0; c < columns; ++c)
        rowDone = rowDone && upright(row * columns + c);
    bool columnDone = true;
    for (int32_t r = 0; r < rows; ++r)
        columnDone = columnDone && upright(r * columns + column);
    if (rowDone) {
        for (int32_t c = 0; c < columns; ++c)
            cells.push_back(row * columns + c);
    }
    if (columnDone) {
        for (int32_t r = 0; r < rows; ++r) {
            // A crossing cell already added with its row is not added again: in a 3×3 grid where
            // cell 4's row and column are both upright, five cells come back.
            if (!rowDone || r != row)
                cells.push_back(r * columns + column);
        }
    }
    return cells;
}

} // namespace kel
