// The rules of match three on a plain grid of piece kinds, without nodes: which lines of like
// pieces form runs, which swaps are moves, which power-up a long run earns, how pieces fall past
// holes, how a new piece is drawn without forming a run, and how a clear set is paid.
//
// A grid cell holds a piece kind (1 and up), kEmpty (0, no piece; kind 0 never matches) or
// kHole (no cell at all). Lengths are counted in pieces, the cell itself included.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace kel::matchthree {

inline constexpr int32_t kHole = -1;
inline constexpr int32_t kEmpty = 0;
// Three like pieces in a line make a run; four earn a line power-up, five a cross.
inline constexpr int32_t kRunLength = 3;
inline constexpr int32_t kLinePowerUpLength = 4;
inline constexpr int32_t kCrossPowerUpLength = 5;

struct Cell {
    int32_t row = 0;
    int32_t col = 0;
    friend constexpr bool operator==(const Cell&, const Cell&) = default;
};

enum class Axis { Horizontal, Vertical };

// The power-up kinds as the board keeps them.
enum class PowerUp : int32_t { Vertical = 0, Horizontal = 1, Cross = 2, None = 4 };

class Grid {
public:
    Grid() = default;
    Grid(int32_t rows, int32_t cols, int32_t fill = kEmpty);

    int32_t rows() const { return rows_; }
    int32_t cols() const { return cols_; }
    bool inside(Cell cell) const { return cell.row >= 0 && cell.col >= 0 && cell.row < rows_ && cell.col < cols_; }
    // kHole outside the grid.
    int32_t at(Cell cell) const;
    void set(Cell cell, int32_t kind);
    bool isHole(Cell cell) const { return at(cell) == kHole; }
    bool holdsPiece(Cell cell) const { return at(cell) > kEmpty; }
    int32_t index(Cell cell) const { return cell.row * cols_ + cell.col; }

private:
    int32_t rows_ = 0;
    int32_t cols_ = 0;
    std::vector<int32_t> kinds_;
};

// The pieces of `kind` in the line through cell along axis, the cell itself counted as holding
// `kind` whatever it holds; a hole, an empty cell or another kind ends the line. 0 for kind 0.
int32_t runLength(const Grid& grid, Cell cell, int32_t kind, Axis axis);
// `kind` at cell would stand in a run of three or more along either axis.
bool formsRun(const Grid& grid, Cell cell, int32_t kind);
bool areNeighbours(Cell a, Cell b);
// Both cells hold pieces, are neighbours, and after swapping them one of the two stands in a run.
bool swapFormsRun(const Grid& grid, Cell a, Cell b);
// The first neighbour (left, right, up, down) whose swap with cell forms a run.
std::optional<Cell> findMovePartner(const Grid& grid, Cell cell);
bool hasValidMove(const Grid& grid);
// The first move in row-major order, if any.
std::optional<std::pair<Cell, Cell>> firstMove(const Grid& grid);

// The power-up a piece earns from the lengths of its horizontal and vertical lines: the
// horizontal line decides first; four in a line marks along it, five or more is a cross.
PowerUp powerUpFor(int32_t horizontalLength, int32_t verticalLength);

// One flag per cell (row-major): the cell stands in a run of three or more.
std::vector<uint8_t> matchedCells(const Grid& grid);

// Gravity: every piece falls to the lowest free cell below it in its column, passing holes.
struct Fall {
    Cell from;
    Cell to;
};
// Moves the pieces in grid and returns the falls, bottom first. Empty cells are left at the top.
std::vector<Fall> applyGravity(Grid& grid);

// A kind from 1 to kindCount for an empty cell that forms no run with the pieces already there,
// drawn uniformly from those that do not; when every kind would form one, any kind. `random(n)`
// answers 0 .. n-1.
int32_t drawKind(const Grid& grid, Cell cell, int32_t kindCount, const std::function<int32_t(int32_t)>& random);

// The payment of a clear set, scanned by rows and then by columns with a run counter that starts
// at 0 on each line and a newly-cleared counter shared by both scans. A flagged cell adds 1 to
// the run and, the first time a newly-cleared cell is met, 1 to the newly-cleared count. An
// unflagged cell or a hole closes the run only when it has reached three (shorter counts carry
// on across it); the end of a line closes a run of three or more.
struct Award {
    Axis axis = Axis::Horizontal;
    Cell closing;    // the cell that closed the run, or one past the line's end
    int32_t length = 0;
    int32_t newlyCleared = 0;
};
// flagged: one flag per cell, whether it is in the set with the flag being paid. newly: one
// flag per cell, consumed as it is counted.
std::vector<Award> matchAwards(const Grid& grid, const std::vector<uint8_t>& flagged, std::vector<uint8_t>& newly);

} // namespace kel::matchthree
