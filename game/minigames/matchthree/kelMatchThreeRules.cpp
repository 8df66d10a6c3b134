/*
 * Pure board logic on a Grid of kind numbers, with no drawing. Grid stores one kind per cell row
 * by row and answers kHole outside its bounds, so scans can walk off the edge and stop there. Runs
 * are counted through a probed cell along a row or column, and the swap checks, move search, match
 * flags, refill draws and award scans all build on that count. Only applyGravity changes the grid
 * it is given; swapFormsRun tests a swap on a copy.
 */
#include "kelMatchThreeRules.h"

#include <array>

namespace kel::matchthree {

namespace {

// The neighbours in the order a move partner is looked for: left, right, up, down.
constexpr std::array<Cell, 4> kNeighbourSteps = {{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};

Cell step(Cell cell, Cell by)
{
    return {cell.row + by.row, cell.col + by.col};
}

} // namespace

// Negative sizes become 0, giving an empty grid on which every lookup is kHole.
Grid::Grid(int32_t rows, int32_t cols, int32_t fill)
    : rows_(rows > 0 ? rows : 0), cols_(cols > 0 ? cols : 0),
      kinds_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_), fill)
{
}

int32_t Grid::at(Cell cell) const
{
    // Outside cells read as kHole, and set drops writes to them.
    return inside(cell) ? kinds_[static_cast<std::size_t>(index(cell))] : kHole;
}

void Grid::set(Cell cell, int32_t kind)
{
    if (inside(cell))
        kinds_[static_cast<std::size_t>(index(cell))] = kind;
}

int32_t runLength(const Grid& grid, Cell cell, int32_t kind, Axis axis)
{
    // Empty cells, and any kind at or below kEmpty, count no run.
    if (kind <= kEmpty)
        return 0;
    const Cell forward = axis == Axis::Horizontal ? Cell{0, 1} : Cell{1, 0};
    const Cell backward = {-forward.row, -forward.col};
    // The probed cell counts as 1 whatever it holds, so a kind can be tested before it is placed,
    // as drawKind does; e.g. row A A _ A probed at the gap for A gives 1 + 2 + 1 = 4.
    int32_t length = 1;
    for (Cell c = step(cell, forward); grid.at(c) == kind; c = step(c, forward))
        ++length;
    for (Cell c = step(cell, backward); grid.at(c) == kind; c = step(c, backward))
        ++length;
    return length;
}

bool formsRun(const Grid& grid, Cell cell, int32_t kind)
{
    return runLength(grid, cell, kind, Axis::Horizontal) >= kRunLength
           || runLength(grid, cell, kind, Axis::Vertical) >= kRunLength;
}

bool areNeighbours(Cell a, Cell b)
{
    const int32_t rows = a.row > b.row ? a.row - b.row : b.row - a.row;
    const int32_t cols = a.col > b.col ? a.col - b.col : b.col - a.col;
    // Only a single orthogonal step counts: diagonals give 2 and the same cell gives 0.
    return rows + cols == 1;
}

bool swapFormsRun(const Grid& grid, Cell a, Cell b)
{
    // Both cells must hold pieces; holes, empty cells and cells off the grid never swap.
    if (!areNeighbours(a, b) || !grid.holdsPiece(a) || !grid.holdsPiece(b))
        return false;
    // The swap is tried on a copy, so the caller's grid is untouched.
    Grid swapped = grid;
    swapped.set(a, grid.at(b));
    swapped.set(b, grid.at(a));
    return formsRun(swapped, a, swapped.at(a)) || formsRun(swapped, b, swapped.at(b));
}

std::optional<Cell> findMovePartner(const Grid& grid, Cell cell)
{
    // The first partner in left, right, up, down order wins.
    for (const Cell by : kNeighbourSteps) {
        const Cell partner = step(cell, by);
        if (swapFormsRun(grid, cell, partner))
            return partner;
    }
    return std::nullopt;
}

std::optional<std::pair<Cell, Cell>> firstMove(const Grid& grid)
{
    // Scans row by row from the top left and returns the first cell that has any partner.
    for (int32_t row = 0; row < grid.rows(); ++row) {
        for (int32_t col = 0; col < grid.cols(); ++col) {
            if (const std::optional<Cell> partner = findMovePartner(grid, {row, col}))
                return std::pair{Cell{row, col}, *partner};
        }
    }
    return std::nullopt;
}

bool hasValidMove(const Grid& grid)
{
    return firstMove(grid).has_value();
}

PowerUp powerUpFor(int32_t horizontalLength, int32_t verticalLength)
{
    // Horizontal length is checked first, so a horizontal run of exactly line length gives
    // Horizontal even when the vertical run would give Cross.
    if (horizontalLength >= kCrossPowerUpLength)
        return PowerUp::Cross;
    if (horizontalLength == kLinePowerUpLength)
        return PowerUp::Horizontal;
    if (verticalLength >= kCrossPowerUpLength)
        return PowerUp::Cross;
    if (verticalLength == kLinePowerUpLength)
        return PowerUp::Vertical;
    return PowerUp::None;
}

std::vector<uint8_t> matchedCells(const Grid& grid)
{
    // One flag per cell, indexed the same way as the grid.
    std::vector<uint8_t> matched(static_cast<std::size_t>(grid.rows() * grid.cols()), 0);
    for (int32_t row = 0; row < grid.rows(); ++row) {
        for (int32_t col = 0; col < grid.cols(); ++col) {
            const Cell cell{row, col};
            if (grid.holdsPiece(cell) && formsRun(grid, cell, grid.at(cell)))
                matched[static_cast<std::size_t>(grid.index(cell))] = 1;
        }
    }
    return matched;
}

std::vector<Fall> applyGravity(Grid& grid)
{
    std::vector<Fall> falls;
    for (int32_t col = 0; col < grid.cols(); ++col) {
        // Each column is walked from the bottom, and every empty cell takes the nearest piece
        // above it, which may leave a higher cell empty for a later row of the same walk. Example:
        // column A, empty, B, empty gives falls 2 to 3 and 0 to 2, leaving row 1 empty. Row 0 is
        // never a target.
        for (int32_t row = grid.rows() - 1; row > 0; --row) {
            const Cell empty{row, col};
            if (grid.at(empty) != kEmpty)
                continue;
            for (int32_t above = row - 1; above >= 0; --above) {
                const Cell from{above, col};
                // Cells for which holdsPiece is false are passed over, so a piece falls past them.
                if (!grid.holdsPiece(from))
                    continue;
                grid.set(empty, grid.at(from));
                grid.set(from, kEmpty);
                falls.push_back({from, empty});
                break;
            }
        }
    }
    return falls;
}

int32_t drawKind(const Grid& grid, Cell cell, int32_t kindCount, const std::function<int32_t(int32_t)>& random)
{
    if (kindCount <= 0)
        return kEmpty;
    // Kinds that would complete a run at the cell are left out, so refills do not create matches.
    std::vector<int32_t> open;
    for (int32_t kind = 1; kind <= kindCount; ++kind) {
        if (!formsRun(grid, cell, kind))
            open.push_back(kind);
    }
    // If every kind would make a run, any kind is drawn.
    if (open.empty())
        return 1 + random(kindCount);
    // random(n) is used as an index into n choices, so it must return 0 to n-1.
    return open[static_cast<std::size_t>(random(static_cast<int32_t>(open.size())))];
}

namespace {

// Walks rows and then columns over the flagged cells, collecting one Award per closed run. run
// counts flagged cells in the current line, and newlyCleared counts those still set in newly,
// which are zeroed as they are counted, so a cell in both a row run and a column run is counted
// once.
struct AwardScan {
    const Grid& grid;
    const std::vector<uint8_t>& flagged;
    std::vector<uint8_t>& newly;
    std::vector<Award> awards;
    int32_t run = 0;
    int32_t newlyCleared = 0;

    void close(Axis axis, Cell closing)
    {
        // closing is the cell after the run: the first unflagged cell, or one past the line's end.
        awards.push_back({axis, closing, run, newlyCleared});
        run = 0;
        newlyCleared = 0;
    }

    void visit(Axis axis, Cell cell)
    {
        // Holes are skipped without ending a run.
        if (grid.isHole(cell))
            return;
        const std::size_t i = static_cast<std::size_t>(grid.index(cell));
        if (flagged[i]) {
            ++run;
            if (newly[i]) {
                newly[i] = 0;
                ++newlyCleared;
            }
        } else if (run >= kRunLength) {
            close(axis, cell);
        }
    }

    void line(Axis axis, int32_t fixed, int32_t length)
    {
        run = 0;
        for (int32_t i = 0; i < length; ++i)
            visit(axis, axis == Axis::Horizontal ? Cell{fixed, i} : Cell{i, fixed});
        if (run >= kRunLength)
            close(axis, axis == Axis::Horizontal ? Cell{fixed, length} : Cell{length, fixed});
    }
};

} // namespace

std::vector<Award> matchAwards(const Grid& grid, const std::vector<uint8_t>& flagged, std::vector<uint8_t>& newly)
{
    const std::size_t cells = static_cast<std::size_t>(grid.rows() * grid.cols());
    // Flag vectors that do not match the grid's size give no awards and leave newly untouched.
    if (flagged.size() != cells || newly.size() != cells)
        return {};
    AwardScan scan{grid, flagged, newly, {}};
    for (int32_t row = 0; row < grid.rows(); ++row)
        scan.line(Axis::Horizontal, row, grid.cols());
    for (int32_t col = 0; col < grid.cols(); ++col)
        scan.line(Axis::Vertical, col, grid.rows());
    return scan.awards;
}

} // namespace kel::matchthree
