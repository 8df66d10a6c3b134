// The tile puzzles' rules as tables: the grid, the deal, swaps, move times, quarter turns and
// the lines a turn completes.
#include "game/minigames/tiles/kelTileRules.h"
#include "platform/crtRand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace kel {
namespace {

// The case (2, 2, 3, 1) fails because 2 pixels in 3 rows leaves tiles 0 pixels tall, while (3, 1,
// 1, 3) cuts into tiles of 1 x 1.
TEST(kelTileRulesTest, AGridNeedsARowAColumnAndTilesOfAPixelAtLeast)
{
    const struct {
        int32_t width, height, rows, columns;
        bool cuts;
    } cases[] = {
        {60, 40, 2, 3, true}, {60, 40, 0, 3, false}, {60, 40, 2, 0, false}, {60, 40, -1, 3, false},
        {2, 2, 3, 1, false},  {3, 1, 1, 3, true},    {0, 40, 2, 3, false},
    };
    for (const auto& c : cases) {
        const auto grid = tileGridFor({100, 50}, c.width, c.height, c.rows, c.columns);
        EXPECT_EQ(grid.has_value(), c.cuts) << c.width << "x" << c.height << " in " << c.rows << "x" << c.columns;
    }
}

TEST(kelTileRulesTest, CellsAreNumberedRowByRowAndARemainderIsOffTheGrid)
{
    // 62 x 41 in 2 rows of 3: tiles of 20 x 20, a strip of 2 and of 1 pixel left uncovered.
    const kelTileGrid grid = *tileGridFor({100, 50}, 62, 41, 2, 3);
    // Cell 4 is row 1, column 1, so it starts at (100 + 20, 50 + 20).
    EXPECT_EQ(grid.cellRect(4), (xuiRect{120, 70, 20, 20}));
    // (159, 89) is the last pixel of cell 5. (160, 60) lies in the 2-pixel strip right of the grid
    // and (110, 90) in the 1-pixel strip below it, so both give -1.
    const struct {
        int32_t x, y, cell;
    } points[] = {{100, 50, 0}, {119, 69, 0}, {120, 50, 1}, {159, 89, 5}, {140, 75, 5}, {99, 50, -1},
                  {100, 49, -1}, {160, 60, -1}, {161, 60, -1}, {110, 90, -1}};
    for (const auto& p : points)
        EXPECT_EQ(grid.cellAt(p.x, p.y), p.cell) << p.x << "," << p.y;
}

TEST(kelTileRulesTest, TheDealMovesEveryTileFromItsHomeAndKeepsEveryTile)
{
    for (int32_t count = 1; count <= 30; ++count) {
        for (uint32_t seed : {1u, 7u, 99u, 12345u}) {
            crtSrand(seed);
            std::vector<int32_t> homes = dealSwapOrder(count);
            ASSERT_EQ(static_cast<int32_t>(homes.size()), count);
            // The count > 1 condition skips this check for a single tile, which can only stay
            // home.
            for (int32_t cell = 0; cell < count && count > 1; ++cell)
                EXPECT_NE(homes[static_cast<std::size_t>(cell)], cell) << count << " tiles, seed " << seed;
            // Sorting back to 0 to count - 1 shows the deal is a permutation, with no tile lost or
            // doubled.
            std::sort(homes.begin(), homes.end());
            std::vector<int32_t> all(static_cast<std::size_t>(count));
            std::iota(all.begin(), all.end(), 0);
            EXPECT_EQ(homes, all);
        }
    }
    crtSrand(3);
    EXPECT_EQ(dealSwapOrder(1), std::vector<int32_t>{0}) << "one tile stays";
    EXPECT_TRUE(dealSwapOrder(0).empty());
}

TEST(kelTileRulesTest, ASwapSaysWhichOfItsCellsNowHoldTheirOwnTile)
{
    // homes[cell] is the home of the tile in that cell, and a flag is true when the cell's entry
    // equals its index after the swap. For example, {1, 2, 0} swapping 0 and 1 gives {2, 1, 0},
    // where only cell 1 is home. An index outside the vector (3 or -1) leaves the vector
    // unchanged, with both flags false.
    const struct {
        std::vector<int32_t> before;
        int32_t first, second;
        std::vector<int32_t> after;
        bool firstHome, secondHome;
    } cases[] = {
        {{1, 0, 2}, 0, 1, {0, 1, 2}, true, true},
        {{1, 2, 0}, 0, 1, {2, 1, 0}, false, true},
        {{1, 2, 0}, 2, 0, {0, 2, 1}, false, true},
        {{2, 0, 1}, 1, 2, {2, 1, 0}, true, false},
        {{1, 2, 0}, 0, 3, {1, 2, 0}, false, false},
        {{1, 2, 0}, -1, 0, {1, 2, 0}, false, false},
    };
    for (const auto& c : cases) {
        std::vector<int32_t> homes = c.before;
        const kelSwapResult result = swapTiles(homes, c.first, c.second);
        EXPECT_EQ(homes, c.after) << c.first << "<->" << c.second;
        EXPECT_EQ(result.firstHome, c.firstHome) << c.first << "<->" << c.second;
        EXPECT_EQ(result.secondHome, c.secondHome) << c.first << "<->" << c.second;
    }
}

TEST(kelTileRulesTest, AMoveIsQuickerTheFurtherItGoesButNeverInstantOrBackwards)
{
    // The table fits 0.45 × (1 − distance / 1176) seconds, floored at 0.05: 588 gives 0.225, 1000
    // gives about 0.0673, and from 1176 on the floor holds.
    const struct {
        float distance, seconds;
    } cases[] = {{0.0f, 0.45f},    {588.0f, 0.225f}, {1000.0f, 0.0673f},
                 {1176.0f, 0.05f}, {1280.0f, 0.05f}, {5000.0f, 0.05f}};
    for (const auto& c : cases)
        EXPECT_NEAR(tileMoveSeconds(c.distance), c.seconds, 0.001f) << c.distance;
}

TEST(kelTileRulesTest, QuarterTurnsWrapBothWays)
{
    // A step of 0 still wraps the count into 0 to 3, so 5 gives 1 and -1 gives 3.
    const struct {
        int32_t quarters, step, after;
    } cases[] = {{0, 1, 1}, {3, 1, 0}, {0, -1, 3}, {1, -1, 0}, {2, -1, 1}, {2, 1, 3}, {1, 0, 1}, {5, 0, 1}, {-1, 0, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(turnedQuarters(c.quarters, c.step), c.after) << c.quarters << " + " << c.step;
    // A dealt turn lies in 1 to 3, so no tile starts upright; 200 draws under seed 11 check the
    // range.
    crtSrand(11);
    for (int i = 0; i < 200; ++i) {
        const int32_t start = dealQuarters();
        EXPECT_TRUE(start >= 1 && start <= 3) << start;
    }
}

TEST(kelTileRulesTest, ATurnLocksItsRowAndItsColumnWhenEachIsUprightThroughout)
{
    // 2 rows of 3.
    const struct {
        // Only the row and column through the given cell are checked. In "another row's cell", row
        // 0 is all upright, but cell 4's row and column are not, so nothing locks. A quarters
        // vector that is not rows × columns long, or a cell off the grid, locks nothing.
        const char* what;
        std::vector<int32_t> quarters;
        int32_t cell;
        std::vector<int32_t> locked;
    } cases[] = {
        {"nothing upright", {1, 2, 3, 1, 2, 3}, 0, {}},
        {"the row", {0, 0, 0, 1, 2, 3}, 1, {0, 1, 2}},
        {"the column", {0, 1, 1, 0, 2, 3}, 3, {0, 3}},
        {"both, the shared cell once", {0, 0, 0, 0, 2, 3}, 0, {0, 1, 2, 3}},
        {"another row's cell", {0, 0, 0, 1, 2, 3}, 4, {}},
        {"a grid of the wrong size", {0, 0, 0}, 0, {}},
        {"a cell off the grid", {0, 0, 0, 0, 0, 0}, 6, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cellsOfCompletedLines(c.quarters, 2, 3, c.cell), c.locked) << c.what;
}

} // namespace
} // namespace kel
