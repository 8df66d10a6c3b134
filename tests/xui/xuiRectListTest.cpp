/*
 * Checks the rectangle list that holds dirty regions, and the rectangle and document calls built
 * on it. add merges neighbours, skips covered or empty rectangles and cuts older ones where a new
 * one overlaps. subtract, clip, rectsIn and translate are checked on small fixed lists and at the
 * limits of int32. The document tests show every way into the dirty region is cut to the 1024 by
 * 768 screen. A last test runs seeded random adds, subtracts, clips and clears, comparing the list
 * after each step with RegionOracle, a screen-sized bitmap holding the same pixels.
 */
#include "xui/xuiDocument.h"
#include "xui/xuiRectList.h"
#include "xuiTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace kel {
namespace {

// Builds the list through add, so the rectangles come out merged and cut as add does them, not as
// written.
xuiRectList listOf(std::initializer_list<xuiRect> rects)
{
    xuiRectList list;
    for (const xuiRect& r : rects) {
        list.add(r);
    }
    return list;
}

struct AddCase {
    const char* name;
    std::vector<xuiRect> added;
    std::vector<xuiRect> expected;
};

TEST(xuiRectListTest, AddMergesContainsOrCuts)
{
    // Rows 0 to 49 and 50 to 99 touch and merge into one rectangle 100 high, while a start at 52
    // leaves rows 50 and 51 uncovered and keeps both. When a new rectangle overlaps an older one,
    // the older one is cut to its parts outside the new one (its left half, then the top of its
    // right half), and the new one follows whole.
    const AddCase cases[] = {
        {"column neighbours merge", {{0, 0, 100, 50}, {0, 50, 100, 50}}, {{0, 0, 100, 100}}},
        {"a gap of two rows stays", {{0, 0, 100, 50}, {0, 52, 100, 50}}, {{0, 0, 100, 50}, {0, 52, 100, 50}}},
        {"row neighbours merge", {{0, 0, 10, 20}, {10, 0, 30, 20}}, {{0, 0, 40, 20}}},
        {"overlapping column merges", {{5, 0, 10, 30}, {5, 20, 10, 30}}, {{5, 0, 10, 50}}},
        {"covered rectangle changes nothing", {{0, 0, 100, 100}, {10, 10, 5, 5}}, {{0, 0, 100, 100}}},
        {"empty rectangles are never added", {{0, 0, 0, 5}, {0, 0, 5, -1}}, {}},
        {"overlap cuts the older one", {{0, 0, 100, 100}, {50, 50, 100, 100}},
         {{0, 0, 50, 100}, {50, 0, 50, 50}, {50, 50, 100, 100}}},
        {"merge chains through the list", {{0, 0, 10, 10}, {20, 0, 10, 10}, {10, 0, 10, 10}}, {{0, 0, 30, 10}}},
        {"a larger one swallows a smaller", {{10, 10, 5, 5}, {0, 0, 100, 100}}, {{0, 0, 100, 100}}},
    };
    for (const AddCase& c : cases) {
        xuiRectList list;
        for (const xuiRect& r : c.added) {
            list.add(r);
        }
        EXPECT_EQ(list.rects(), c.expected) << c.name;
    }
}

TEST(xuiRectListTest, SubtractKeepsOnlyTheOutsideAndTheOrderOfUntouchedRectangles)
{
    // Only the 30 by 30 square meets the cut; it leaves four pieces around the 10 by 10 hole,
    // appended after the two untouched rectangles, which keep their order.
    xuiRectList list = listOf({{100, 100, 10, 10}, {0, 0, 30, 30}, {200, 0, 10, 10}});
    list.subtract({10, 10, 10, 10});
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[0], (xuiRect{100, 100, 10, 10}));
    EXPECT_EQ(list[1], (xuiRect{200, 0, 10, 10}));
    int64_t area = 0;
    for (const xuiRect& r : list) {
        area += int64_t{r.w} * r.h;
        EXPECT_FALSE(r.intersects({10, 10, 10, 10}));
    }
    // The two untouched 100-pixel squares plus the 900 of the large square less the 100 removed.
    EXPECT_EQ(area, 100 + 100 + 900 - 100);

    // A subtraction covering every rectangle empties the list.
    list.subtract({-1000, -1000, 5000, 5000});
    EXPECT_TRUE(list.empty());
}

TEST(xuiRectListTest, ClipCutsToTheScreenAndDropsWhatIsLeftEmpty)
{
    // (-20, 700, 100, 100) keeps x 0 to 79 and y 700 to 767, giving (0, 700, 80, 68); (2000, 0, 5,
    // 5) lies wholly right of x 1024 and is dropped; (1000, -10, 50, 20) becomes (1000, 0, 24,
    // 10).
    xuiRectList list = listOf({{-20, 700, 100, 100}, {2000, 0, 5, 5}, {1000, -10, 50, 20}, {500, 767, 5, 1}});
    list.clip();
    EXPECT_EQ(list.rects(), (std::vector<xuiRect>{{0, 700, 80, 68}, {1000, 0, 24, 10}, {500, 767, 5, 1}}));
}

TEST(xuiRectListTest, RectsInAndTranslate)
{
    xuiRectList list = listOf({{0, 0, 50, 50}, {100, 0, 50, 50}, {300, 300, 10, 10}});
    // rectsIn returns the intersections with the given rectangle in list order and drops
    // rectangles that miss it, such as the one at (300, 300).
    xuiRectList inside = list.rectsIn({25, 10, 100, 10});
    EXPECT_EQ(inside.rects(), (std::vector<xuiRect>{{25, 10, 25, 10}, {100, 10, 25, 10}}));
    inside.translate(-25, 5);
    EXPECT_EQ(inside.rects(), (std::vector<xuiRect>{{0, 15, 25, 10}, {75, 15, 25, 10}}));
}

TEST(xuiRectTest, APointIsInsideFromTheLeftAndTopEdgesUpToTheRightAndBottomOnes)
{
    const xuiRect r{10, 20, 30, 40};
    const struct {
        int64_t x, y;
        bool inside;
    } cases[] = {
        {10, 20, true},  {39, 59, true},  {9, 30, false},  {40, 30, false},
        {20, 19, false}, {20, 60, false}, {-10, -20, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(r.containsPoint(c.x, c.y), c.inside) << c.x << "," << c.y;
    const int32_t big = std::numeric_limits<int32_t>::max();
    // Here x plus w exceeds int32, so the right edge has to be computed wider than 32 bits for the
    // point at big to count as inside.
    EXPECT_TRUE((xuiRect{big - 1, 0, big, 1}).containsPoint(big, 0)) << "the right edge does not wrap";
    EXPECT_FALSE((xuiRect{0, 0, 0, 5}).containsPoint(0, 0)) << "no width, nothing inside";
}

TEST(xuiRectListTest, ExtremeCoordinatesNeitherOverflowNorWrap)
{
    const int32_t big = std::numeric_limits<int32_t>::max();
    // The first rectangle's edges run past the int32 limits and the second ends at 0, so after the
    // subtract and clip only the rectangle wholly on the screen is left.
    xuiRectList list = listOf({{big - 5, big - 5, big, big}, {-big, -big, big, big}, {0, 0, 10, 10}});
    list.subtract({big - 2, 0, big, big});
    list.clip();
    EXPECT_EQ(list.rects(), (std::vector<xuiRect>{{0, 0, 10, 10}}));
    // A rectangle starting at the largest int32 has no width left after the cut to the screen.
    EXPECT_EQ((xuiRect{big, 0, big, 1}).intersect(kScreenRect).w, 0);
}

TEST(xuiDocumentRegionTest, InvalidateCutsToTheScreen)
{
    xuiDocument document;
    EXPECT_FALSE(document.isDirty());
    // invalidate cuts to the screen before storing; a rectangle wholly off the screen adds
    // nothing, so the count stays at one.
    document.invalidate({-20, 700, 100, 100});
    EXPECT_EQ(document.dirtyRegion().rects(), (std::vector<xuiRect>{{0, 700, 80, 68}}));
    document.invalidate({5000, 0, 10, 10});
    EXPECT_EQ(document.dirtyRegion().size(), 1u);

    // addDirtyRects cuts each rectangle the same way and appends the pieces after the existing
    // one.
    document.addDirtyRects(listOf({{-5, -5, 10, 10}, {1020, 760, 100, 100}}));
    EXPECT_EQ(document.dirtyRegion().rects(),
              (std::vector<xuiRect>{{0, 700, 80, 68}, {0, 0, 5, 5}, {1020, 760, 4, 8}}));
    // dirtyRectsIn gives the parts of the dirty region inside a column 2 pixels wide, in region
    // order.
    EXPECT_EQ(document.dirtyRectsIn({0, 0, 2, 1000}).rects(), (std::vector<xuiRect>{{0, 700, 2, 68}, {0, 0, 2, 5}}));

    document.invalidateAll();
    EXPECT_EQ(document.dirtyRegion().rects(), (std::vector<xuiRect>{kScreenRect}));
    document.clearDirty();
    EXPECT_FALSE(document.isDirty());
}

// The region checked against a bitmap of the screen after every step of a seeded random run:
// pairwise disjoint, inside the screen, and covering exactly the pixels the steps left set.
// Disjoint rectangles whose pixels are all set and whose areas add up to the number of set pixels
// cover the bitmap exactly, which spares a full redraw of the screen per step.
class RegionOracle {
public:
    // Starts with every pixel clear and a count of zero, matching an empty list.
    RegionOracle() : pixels_(kPixels, 0) {}

    // Sets or clears the on-screen pixels of r, keeping setCount_ equal to the number of set
    // pixels; value is taken to be 0 or 1.
    void fill(const xuiRect& r, uint8_t value)
    {
        const xuiRect cut = r.intersect(kScreenRect);
        for (int32_t y = cut.y; y < cut.bottom(); ++y) {
            uint8_t* row = &pixels_[std::size_t(y) * kWidth + cut.x];
            const int64_t set = std::count(row, row + std::max(cut.w, 0), uint8_t{1});
            // Counted per row before writing: setting a 10-pixel row with 3 already set adds 7,
            // clearing it subtracts 3.
            setCount_ += value ? cut.w - set : -set;
            std::memset(row, value, std::size_t(std::max(cut.w, 0)));
        }
    }

    // Mirrors clip(bounds): the bitmap is copied, cleared, and only the rows of bounds cut to the
    // screen copied back, after which the count is recomputed from scratch.
    void keepOnly(const xuiRect& bounds)
    {
        const std::vector<uint8_t> before = pixels_;
        std::fill(pixels_.begin(), pixels_.end(), 0);
        const xuiRect kept = bounds.intersect(kScreenRect);
        for (int32_t y = kept.y; y < kept.bottom(); ++y) {
            const std::size_t row = std::size_t(y) * kWidth + kept.x;
            std::memcpy(&pixels_[row], &before[row], std::size_t(kept.w));
        }
        setCount_ = std::count(pixels_.begin(), pixels_.end(), uint8_t{1});
    }

    ::testing::AssertionResult matches(const xuiRectList& region) const
    {
        int64_t area = 0;
        for (std::size_t i = 0; i < region.size(); ++i) {
            const xuiRect& r = region[i];
            if (r.isEmpty() || !kScreenRect.contains(r)) {
                return ::testing::AssertionFailure() << "empty or off the screen: " << ::testing::PrintToString(r);
            }
            // Each rectangle is checked against every earlier one, so the cost grows with the
            // square of the list size.
            for (std::size_t j = 0; j < i; ++j) {
                if (r.intersects(region[j])) {
                    return ::testing::AssertionFailure() << "overlap of " << ::testing::PrintToString(r) << " and "
                                                         << ::testing::PrintToString(region[j]);
                }
            }
            for (int32_t y = r.y; y < r.bottom(); ++y) {
                // memchr finds any clear pixel in the row span of r.
                if (std::memchr(&pixels_[std::size_t(y) * kWidth + r.x], 0, std::size_t(r.w)) != nullptr) {
                    return ::testing::AssertionFailure() << "covers a clear pixel: " << ::testing::PrintToString(r);
                }
            }
            area += int64_t{r.w} * r.h;
        }
        if (area != setCount_) {
            return ::testing::AssertionFailure() << "covers " << area << " pixels of " << setCount_;
        }
        return ::testing::AssertionSuccess();
    }

private:
    // Rows of pixels_ lie kWidth bytes apart, one byte per screen pixel.
    static constexpr int32_t kWidth = 1024;
    static constexpr std::size_t kPixels = 1024 * 768;
    std::vector<uint8_t> pixels_;
    // Number of 1 bytes in pixels_, kept current by fill and recounted by keepOnly.
    int64_t setCount_ = 0;
};

TEST(xuiRectListTest, RandomAddsSubtractsAndClipsMatchABitmap)
{
    // A fixed seed gives every run the same 2500 steps, so a reported step number can be
    // reproduced.
    std::mt19937 random(20240611);
    auto between = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    // Half the rectangles snap to a coarse grid, so that columns and rows line up and merge.
    auto randomRect = [&]() {
        // Rectangles may start up to 100 pixels off the screen and have zero width or height, so
        // add also meets off-screen and empty input.
        xuiRect r{between(-100, 1100), between(-100, 850), between(0, 300), between(0, 300)};
        if (between(0, 1) == 0) {
            // Integer division truncates toward zero, so negative coordinates snap toward zero as
            // well.
            r = {r.x / 64 * 64, r.y / 64 * 64, r.w / 64 * 64, r.h / 32 * 32};
        }
        return r;
    };

    xuiRectList region;
    RegionOracle oracle;
    for (int step = 0; step < 2500; ++step) {
        // About 55 percent adds, 37 subtracts, 7 clips to random bounds and 1 clear.
        const int op = between(0, 99);
        if (op < 55) {
            const xuiRect r = randomRect();
            region.add(r);
            // add may keep parts off the screen while the oracle holds only screen pixels, so each
            // add is followed by a clip to the screen.
            region.clip();
            oracle.fill(r, 1);
        } else if (op < 92) {
            const xuiRect r = randomRect();
            region.subtract(r);
            oracle.fill(r, 0);
        } else if (op < 99) {
            // Bounds start on the screen but may run past its right and bottom edges; keepOnly
            // cuts them to the screen.
            const xuiRect bounds{between(0, 200), between(0, 200), between(600, 1024), between(500, 768)};
            region.clip(bounds);
            oracle.keepOnly(bounds);
        } else {
            region.clear();
            oracle.fill(kScreenRect, 0);
        }
        // ASSERT stops at the first mismatch, so the report names the first failing step.
        ASSERT_TRUE(oracle.matches(region)) << "after step " << step << " (op " << op << ")";
    }
}

} // namespace
} // namespace kel
