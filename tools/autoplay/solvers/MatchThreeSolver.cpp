/*
 * Picks one match-three swap per call. readBoard builds a SeenBoard from the probe's "cell"
 * targets, whose ids read "r<row>c<col>", recording each cell's piece, cleared flag, bomb line and
 * target; cells the probe omits stay holes. play first clicks away the help screens, then tries
 * every swap of a cell with its right and its lower neighbour, keeps those swapFormsRun accepts,
 * scores each with worthOf and clicks the two cells of the best.
 */
#include "MatchThreeSolver.h"

#include "Person.h"

#include "game/minigames/matchthree/kelMatchThreeRules.h"
#include "xui/game/kelButtonNames.h"

#include <cstdio>
#include <optional>
#include <vector>

namespace kel::autoplay {

namespace {

using matchthree::Cell;

// The board as the probe shows it.
struct SeenBoard {
    matchthree::Grid kinds;
    // 1 where the probe marks the cell cleared; all three vectors are indexed like kinds, row by
    // row.
    std::vector<uint8_t> cleared;
    std::vector<uint8_t> bombLine; // 1 vertical, 2 horizontal, 3 both; 0 not a bomb
    // Null for cells the probe did not list; play refuses to click such a cell.
    std::vector<const ProbeTarget*> targets;

    explicit SeenBoard(int rows, int cols)
        : kinds(rows, cols, matchthree::kHole), cleared(static_cast<std::size_t>(rows * cols), 0),
          bombLine(cleared.size(), 0), targets(cleared.size(), nullptr)
    {
    }

    std::size_t index(Cell cell) const { return static_cast<std::size_t>(kinds.index(cell)); }
};

// "r3c5" gives row 3, column 5; any id that does not parse, such as a help button's, gives
// nullopt.
std::optional<Cell> cellOf(const std::string& id)
{
    int row = 0;
    int col = 0;
    if (std::sscanf(id.c_str(), "r%dc%d", &row, &col) != 2)
        return std::nullopt;
    return Cell{row, col};
}

// Only bombs count: "v" gives 1, "h" 2 and "x" 3, so bit 1 means a column blast and bit 2 a row
// blast in worthOf.
int bombLineOf(const AnswerLine& line)
{
    if (line.integer("bomb") != 1)
        return 0;
    const std::string powerUp = line.text("powerup");
    return powerUp == "v" ? 1 : powerUp == "h" ? 2 : powerUp == "x" ? 3 : 0;
}

std::optional<SeenBoard> readBoard(const Probe& probe)
{
    const int rows = probe.head.integer("rows");
    const int cols = probe.head.integer("cols");
    // A head without positive rows and cols gives no board to read.
    if (rows <= 0 || cols <= 0)
        return std::nullopt;
    SeenBoard board(rows, cols);
    for (const ProbeTarget* target : probe.things()) {
        const std::optional<Cell> cell = cellOf(target->id);
        // Targets that are not cells, or whose parsed cell lies off the grid, are skipped.
        if (target->line.text("kind") != "cell" || !cell || !board.kinds.inside(*cell))
            continue;
        board.kinds.set(*cell, target->line.integer("piece"));
        board.cleared[board.index(*cell)] = target->line.integer("cleared") == 1;
        board.bombLine[board.index(*cell)] = static_cast<uint8_t>(bombLineOf(target->line));
        board.targets[board.index(*cell)] = target;
    }
    return board;
}

// Uncleared cells cleared first; then the lower the cleared cells lie the better: more pieces
// fall after them, and falls bring cascades and new chances; then the cells cleared.
struct Worth {
    int uncleared = 0;
    int depth = 0; // the sum of the cleared cells' rows
    int cells = 0;
    // Fields compare in order: {uncleared 2, depth 9} beats {uncleared 2, depth 7}, whatever their
    // cell counts.
    bool operator>(const Worth& other) const
    {
        if (uncleared != other.uncleared)
            return uncleared > other.uncleared;
        return depth != other.depth ? depth > other.depth : cells > other.cells;
    }
};

// What the first resolve after swapping a and b clears: the runs, and the lines of matched bombs.
Worth worthOf(const SeenBoard& board, Cell a, Cell b)
{
    matchthree::Grid swapped = board.kinds;
    swapped.set(a, board.kinds.at(b));
    swapped.set(b, board.kinds.at(a));
    // Bomb lines move with their pieces, so a bomb swapped into a run blasts from its new cell.
    std::vector<uint8_t> bombs = board.bombLine;
    std::swap(bombs[board.index(a)], bombs[board.index(b)]);
    const std::vector<uint8_t> matched = matchthree::matchedCells(swapped);
    std::vector<uint8_t> clears = matched;
    for (int row = 0; row < swapped.rows(); ++row) {
        for (int col = 0; col < swapped.cols(); ++col) {
            const std::size_t i = board.index({row, col});
            // Only a bomb that is itself part of a run blasts.
            if (!matched[i] || bombs[i] == 0)
                continue;
            // Bit 1 marks each non-hole cell of the bomb's column, bit 2 each of its row: an "x"
            // bomb at (2, 3) on a full 5 by 5 board clears column 3 and row 2, 9 cells.
            for (int r = 0; r < swapped.rows() && (bombs[i] & 1); ++r)
                clears[board.index({r, col})] = swapped.at({r, col}) != matchthree::kHole;
            for (int c = 0; c < swapped.cols() && (bombs[i] & 2); ++c)
                clears[board.index({row, c})] = swapped.at({row, c}) != matchthree::kHole;
        }
    }
    Worth worth;
    for (int row = 0; row < swapped.rows(); ++row) {
        for (int col = 0; col < swapped.cols(); ++col) {
            const std::size_t i = board.index({row, col});
            if (!clears[i])
                continue;
            ++worth.cells;
            worth.depth += row;
            // depth adds row numbers, so a clear lower on the board scores higher.
            worth.uncleared += board.cleared[i] ? 0 : 1;
        }
    }
    return worth;
}

} // namespace

bool MatchThreeSolver::play(const Probe& probe, Person& person)
{
    // The first visit's helps: a press on the first, the second's button.
    if (const ProbeTarget* help = probe.target(std::string(kMatch3Help2OkBtn))) {
        person.click(*help);
        return true;
    }
    for (const ProbeTarget* target : probe.things()) {
        if (target->line.text("kind") == "help") {
            person.click(*target);
            return true;
        }
    }
    // Nothing is scored until the head reports ready=1.
    if (probe.head.integer("ready") != 1)
        return false;
    const std::optional<SeenBoard> board = readBoard(probe);
    if (!board)
        return false;
    std::optional<std::pair<Cell, Cell>> best;
    Worth bestWorth;
    for (int row = 0; row < board->kinds.rows(); ++row) {
        for (int col = 0; col < board->kinds.cols(); ++col) {
            // Only the right and lower neighbours are tried, so each adjacent pair is considered
            // once.
            for (const Cell b : {Cell{row, col + 1}, Cell{row + 1, col}}) {
                const Cell a{row, col};
                if (!matchthree::swapFormsRun(board->kinds, a, b))
                    continue;
                const Worth worth = worthOf(*board, a, b);
                // A strict comparison keeps the first of equal swaps, the one nearest the top
                // left.
                if (!best || worth > bestWorth) {
                    best = std::pair{a, b};
                    bestWorth = worth;
                }
            }
        }
    }
    if (!best)
        return false;
    const ProbeTarget* first = board->targets[board->index(best->first)];
    const ProbeTarget* second = board->targets[board->index(best->second)];
    // A cell with no target has nothing to click, so no move is made.
    if (!first || !second)
        return false;
    person.click(*first);
    person.click(*second);
    ++tally_.found;
    return true;
}

} // namespace kel::autoplay
