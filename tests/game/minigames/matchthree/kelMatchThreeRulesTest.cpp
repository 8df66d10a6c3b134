// The rules of match three on plain grids: runs, moves, power-ups, falls, fills and payment.
// A grid is written as rows of characters: a digit is a piece of that kind, '.' an empty cell,
// '#' a hole.
#include "game/minigames/matchthree/kelMatchThreeRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kel::matchthree {
namespace {

// Every row must be at least as long as the first one, because the width is taken from
// rows.front(). Any character other than '#' or '.' becomes its digit value.
Grid gridOf(const std::vector<std::string>& rows)
{
    Grid grid(static_cast<int32_t>(rows.size()), static_cast<int32_t>(rows.front().size()));
    for (int32_t r = 0; r < grid.rows(); ++r) {
        for (int32_t c = 0; c < grid.cols(); ++c) {
            const char ch = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            grid.set({r, c}, ch == '#' ? kHole : ch == '.' ? kEmpty : ch - '0');
        }
    }
    return grid;
}

// This is the inverse of gridOf, so a grid can be compared with the expected text row by row.
std::vector<std::string> textOf(const Grid& grid)
{
    std::vector<std::string> rows;
    for (int32_t r = 0; r < grid.rows(); ++r) {
        std::string row;
        for (int32_t c = 0; c < grid.cols(); ++c) {
            const int32_t kind = grid.at({r, c});
            row += kind == kHole ? '#' : kind == kEmpty ? '.' : static_cast<char>('0' + kind);
        }
        rows.push_back(row);
    }
    return rows;
}

// flags is read at grid.index of each cell, so it must use the same order as the vectors the rules
// return.
std::vector<std::string> flagsOf(const Grid& grid, const std::vector<uint8_t>& flags)
{
    std::vector<std::string> rows;
    for (int32_t r = 0; r < grid.rows(); ++r) {
        std::string row;
        for (int32_t c = 0; c < grid.cols(); ++c)
            row += flags[static_cast<std::size_t>(grid.index({r, c}))] ? 'x' : '-';
        rows.push_back(row);
    }
    return rows;
}

// The count runs both ways from the cell along the axis. For example, "11121" at (0,0) counts
// columns 0 to 2, giving 3, and stops at the 2.
TEST(MatchThreeRules, RunLengthCountsLikePiecesUntilAHoleOrAnotherKind)
{
    struct Case {
        std::vector<std::string> grid;
        Cell cell;
        int32_t kind;
        Axis axis;
        int32_t length;
    };
    const Case cases[] = {
        {{"11121"}, {0, 0}, 1, Axis::Horizontal, 3},
        {{"11121"}, {0, 4}, 1, Axis::Horizontal, 1},
        // The cell itself counts as the kind asked about, whatever it holds.
        {{"11211"}, {0, 2}, 1, Axis::Horizontal, 5},
        {{"11#11"}, {0, 1}, 1, Axis::Horizontal, 2},
        {{"11.11"}, {0, 4}, 1, Axis::Horizontal, 2},
        {{"1", "1", "#", "1"}, {3, 0}, 1, Axis::Vertical, 1},
        {{"2", "1", "1", "1"}, {1, 0}, 1, Axis::Vertical, 3},
        // Kind 0 never matches.
        {{"...."}, {0, 1}, kEmpty, Axis::Horizontal, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runLength(gridOf(c.grid), c.cell, c.kind, c.axis), c.length)
            << c.grid.front() << " at " << c.cell.row << "," << c.cell.col;
    }
}

TEST(MatchThreeRules, MatchedCellsAreTheRunsOfThreeOrMoreAndHolesEndThem)
{
    struct Case {
        std::vector<std::string> grid;
        std::vector<std::string> matched;
    };
    // In the L case, column 3 holds three 2s, so it is flagged too. That is why the top row reads
    // "xxxx".
    const Case cases[] = {
        {{"1112", "3452", "3415"}, {"xxx-", "----", "----"}},
        {{"11#1", "2345", "2345"}, {"----", "----", "----"}},
        {{"1231", "1451", "1671"}, {"x--x", "x--x", "x--x"}},
        // An L of three and three.
        {{"1112", "1342", "1562"}, {"xxxx", "x--x", "x--x"}},
        {{"1.11", "2342", "5672"}, {"----", "----", "----"}},
    };
    for (const Case& c : cases) {
        const Grid grid = gridOf(c.grid);
        EXPECT_EQ(flagsOf(grid, matchedCells(grid)), c.matched) << c.grid.front();
    }
}

TEST(MatchThreeRules, ASwapIsAMoveOnlyWhenItMakesARun)
{
    struct Case {
        std::vector<std::string> grid;
        Cell a;
        Cell b;
        bool move;
    };
    // "1121" with (0,2) and (0,3) swapped gives "1112", a run. Swapping the two 1s at (0,1) and
    // (0,3) is refused because they are not neighbours.
    const Case cases[] = {
        {{"1121"}, {0, 2}, {0, 3}, true},
        {{"1212"}, {0, 0}, {0, 1}, false},
        {{"1", "1", "2", "1"}, {2, 0}, {3, 0}, true},
        // Not neighbours, or a hole or an empty cell on one side.
        {{"1121"}, {0, 1}, {0, 3}, false},
        {{"11#1"}, {0, 2}, {0, 3}, false},
        {{"11.1"}, {0, 2}, {0, 3}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(swapFormsRun(gridOf(c.grid), c.a, c.b), c.move) << c.grid.front();
}

TEST(MatchThreeRules, AMovePartnerIsLookedForLeftRightUpDownAndABoardWithoutOneHasNoMove)
{
    const Grid grid = gridOf({"1121", "3456"});
    // For (0,2) the left neighbour is tried first, but swapping it gives "1211", which has no run.
    // The right neighbour gives "1112", so (0,3) is returned.
    EXPECT_EQ(findMovePartner(grid, {0, 2}), std::optional<Cell>(Cell{0, 3}));
    EXPECT_EQ(findMovePartner(grid, {0, 3}), std::optional<Cell>(Cell{0, 2}));
    EXPECT_EQ(findMovePartner(grid, {1, 0}), std::nullopt);
    EXPECT_TRUE(hasValidMove(grid));
    EXPECT_FALSE(hasValidMove(gridOf({"1212", "3434", "1212"})));
    // The only kind that could line up is 1, and the hole blocks every swap that would join its
    // pieces.
    EXPECT_FALSE(hasValidMove(gridOf({"11#1"})));
}

TEST(MatchThreeRules, PowerUpsComeFromTheLengthsTheHorizontalLineFirst)
{
    struct Case {
        int32_t across;
        int32_t down;
        PowerUp powerUp;
    };
    // The table encodes this order: across 5 or more gives Cross, across 4 gives Horizontal, then
    // down 5 or more gives Cross, down 4 gives Vertical, and anything else gives None. So (4,5)
    // gives Horizontal, while (3,5) gives Cross.
    const Case cases[] = {
        {3, 1, PowerUp::None},       {1, 3, PowerUp::None},       {3, 3, PowerUp::None},
        {4, 1, PowerUp::Horizontal}, {1, 4, PowerUp::Vertical},   {5, 1, PowerUp::Cross},
        {1, 6, PowerUp::Cross},      {3, 5, PowerUp::Cross},      {4, 5, PowerUp::Horizontal},
        {5, 3, PowerUp::Cross},      {3, 4, PowerUp::Vertical},
    };
    for (const Case& c : cases)
        EXPECT_EQ(powerUpFor(c.across, c.down), c.powerUp) << c.across << " across, " << c.down << " down";
}

TEST(MatchThreeRules, PiecesFallPastHolesAndLeaveTheEmptyCellsAtTheTop)
{
    struct Case {
        std::vector<std::string> before;
        std::vector<std::string> after;
        std::size_t falls;
    };
    // One Fall is expected for each piece that moves. In {"12","3."} only the 2 drops, so there is
    // one fall. A column already packed to the bottom gives none.
    const Case cases[] = {
        {{"1", ".", "2", "."}, {".", ".", "1", "2"}, 2},
        {{"1", "#", "."}, {".", "#", "1"}, 1},
        {{"1", "2", "#", ".", "."}, {".", ".", "#", "1", "2"}, 2},
        {{"12", "3."}, {"1.", "32"}, 1},
        {{"1", "2", "3"}, {"1", "2", "3"}, 0},
    };
    for (const Case& c : cases) {
        Grid grid = gridOf(c.before);
        const std::vector<Fall> falls = applyGravity(grid);
        EXPECT_EQ(textOf(grid), c.after) << c.before.front();
        EXPECT_EQ(falls.size(), c.falls) << c.before.front();
    }
}

TEST(MatchThreeRules, ADrawnKindFormsNoRunWhenAnyKindCanAndStopsWhenNoneCan)
{
    const Grid open = gridOf({"11.", "..2", "..2"});
    int32_t calls = 0;
    // firstChoice always answers 0, so drawKind's result is the first kind it offers. The counter
    // records how many times a choice was asked for.
    const auto firstChoice = [&calls](int32_t) {
        ++calls;
        return 0;
    };
    // Kind 1 would finish the row and kind 2 the column: kind 3 is the only one left.
    EXPECT_EQ(drawKind(open, {0, 2}, 3, firstChoice), 3);
    // Every kind blocked: a kind is still drawn, once.
    const Grid blocked = gridOf({"11.", "..2", "..2"});
    calls = 0;
    const int32_t kind = drawKind(blocked, {0, 2}, 2, firstChoice);
    EXPECT_TRUE(kind == 1 || kind == 2);
    EXPECT_EQ(calls, 1);
    // With zero kinds there is nothing to draw, so the cell is left empty.
    EXPECT_EQ(drawKind(open, {0, 2}, 0, firstChoice), kEmpty);
}

TEST(MatchThreeRules, AClearSetIsPaidRunByRunWithCountersSharedAsTheScanGoes)
{
    struct Case {
        const char* name;
        std::vector<std::string> grid;
        std::vector<std::string> flagged;
        std::vector<std::string> newly;
        std::vector<int32_t> lengths;
        std::vector<int32_t> newlyCounts;
    };
    // In "two runs apart" the three newly cleared cells belong to the first run, so the second
    // run's award counts 0.
    const Case cases[] = {
        {"one run", {"1111"}, {"xxx-"}, {"xx--"}, {3}, {2}},
        {"two runs apart", {"1111111"}, {"xxx-xxx"}, {"xxx----"}, {3, 3}, {3, 0}},
        {"a run to the line's end", {"1111"}, {"-xxx"}, {"----"}, {3}, {0}},
        // Single cells of vertical runs, apart in a row, add up to three.
        {"singles add up", {"1111111", "1111111", "1111111"}, {"x-x-x--", "x-x-x--", "x-x-x--"}, {"-------", "-------", "-------"},
         {3, 3, 3, 3, 3, 3}, {0, 0, 0, 0, 0, 0}},
        {"holes are passed over", {"11#11"}, {"xx#x-"}, {"-----"}, {3}, {0}},
        {"a short count is not paid", {"1111"}, {"xx--"}, {"xx--"}, {}, {}},
    };
    for (const Case& c : cases) {
        const Grid grid = gridOf(c.grid);
        std::vector<uint8_t> flagged;
        std::vector<uint8_t> newly;
        // The two expected maps are flattened row by row into the flag vectors that matchAwards
        // takes.
        for (std::size_t r = 0; r < c.grid.size(); ++r) {
            for (std::size_t col = 0; col < c.grid[r].size(); ++col) {
                flagged.push_back(c.flagged[r][col] == 'x');
                newly.push_back(c.newly[r][col] == 'x');
            }
        }
        std::vector<int32_t> lengths;
        std::vector<int32_t> newlyCounts;
        for (const Award& award : matchAwards(grid, flagged, newly)) {
            lengths.push_back(award.length);
            newlyCounts.push_back(award.newlyCleared);
        }
        EXPECT_EQ(lengths, c.lengths) << c.name;
        EXPECT_EQ(newlyCounts, c.newlyCounts) << c.name;
    }
}

} // namespace
} // namespace kel::matchthree
