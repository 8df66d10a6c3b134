// The map's page table: how many icons go on which page in the story and the unlimited mode, for
// every count from none to one too many, and moving between the pages.
#include "game/kelMapPages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace kel {
namespace {

using Sizes = std::vector<int32_t>;

// For one icon count, the page sizes expected in story mode and in unlimited mode.
struct PagesCase {
    int32_t icons;
    Sizes story;
    Sizes unlimited;
};

// Up to 8 icons fit one page; 9 stay on one page in story mode but split 5 and 4 in unlimited
// mode. From 10 to 16 there are two pages and from 17 to 25 three, with the extra icons on the
// earlier pages, except that 25 puts 9 in the middle. 26, -1 and INT32_MAX give no pages at all.
const PagesCase kCases[] = {
    {0, {}, {}},
    {1, {1}, {1}},
    {2, {2}, {2}},
    {3, {3}, {3}},
    {4, {4}, {4}},
    {5, {5}, {5}},
    {6, {6}, {6}},
    {7, {7}, {7}},
    {8, {8}, {8}},
    {9, {9}, {5, 4}},
    {10, {5, 5}, {5, 5}},
    {11, {6, 5}, {6, 5}},
    {12, {6, 6}, {6, 6}},
    {13, {7, 6}, {7, 6}},
    {14, {7, 7}, {7, 7}},
    {15, {8, 7}, {8, 7}},
    {16, {8, 8}, {8, 8}},
    {17, {6, 6, 5}, {6, 6, 5}},
    {18, {6, 6, 6}, {6, 6, 6}},
    {19, {7, 6, 6}, {7, 6, 6}},
    {20, {7, 7, 6}, {7, 7, 6}},
    {21, {7, 7, 7}, {7, 7, 7}},
    {22, {8, 7, 7}, {8, 7, 7}},
    {23, {8, 8, 7}, {8, 8, 7}},
    {24, {8, 8, 8}, {8, 8, 8}},
    {25, {8, 9, 8}, {8, 9, 8}},
    {26, {}, {}},
    {-1, {}, {}},
    {INT32_MAX, {}, {}},
};

TEST(kelMapPagesTest, SplitsEveryCountByTheTable)
{
    for (const PagesCase& c : kCases) {
        EXPECT_EQ(kelMapPages::pageSizes(c.icons, false), c.story) << c.icons << " icons, story";
        EXPECT_EQ(kelMapPages::pageSizes(c.icons, true), c.unlimited) << c.icons << " icons, unlimited";
    }
}

TEST(kelMapPagesTest, EveryIconLandsOnExactlyOnePage)
{
    // For each count from 1 to kMaxIcons, every page holds 1 to kMaxPageSize icons and the sizes
    // add back to the count.
    for (int32_t icons = 1; icons <= kelMapPages::kMaxIcons; ++icons) {
        for (bool unlimited : {false, true}) {
            int32_t total = 0;
            for (int32_t size : kelMapPages::pageSizes(icons, unlimited)) {
                EXPECT_GE(size, 1);
                EXPECT_LE(size, kelMapPages::kMaxPageSize);
                total += size;
            }
            EXPECT_EQ(total, icons) << icons << (unlimited ? " unlimited" : " story");
        }
    }
}

TEST(kelMapPagesTest, MovesWithinThePagesAndKnowsWhereEachStarts)
{
    kelMapPages pages;
    // 20 unlimited icons split 7, 7 and 6, so the pages begin at 0, 7 and 14.
    pages.split(20, true);
    EXPECT_EQ(pages.count(), 3);
    EXPECT_TRUE(pages.onFirst());
    EXPECT_FALSE(pages.previous());
    EXPECT_EQ(pages.currentFirst(), 0);
    EXPECT_EQ(pages.currentSize(), 7);

    EXPECT_TRUE(pages.next());
    EXPECT_EQ(pages.currentFirst(), 7);
    EXPECT_FALSE(pages.onFirst());
    EXPECT_FALSE(pages.onLast());
    EXPECT_TRUE(pages.next());
    EXPECT_EQ(pages.currentFirst(), 14);
    EXPECT_EQ(pages.currentSize(), 6);
    EXPECT_TRUE(pages.onLast());
    // next on the last page, like previous on the first, returns false and leaves the page
    // unchanged.
    EXPECT_FALSE(pages.next());
    EXPECT_EQ(pages.current(), 2);

    // 12 icons give two pages, so current 2 becomes 1; 30 is past the limit and leaves no pages,
    // with every query at 0.
    pages.split(12, true);
    EXPECT_EQ(pages.current(), 1) << "the current page is clamped to the pages there are";
    pages.split(30, true);
    EXPECT_EQ(pages.count(), 0);
    EXPECT_EQ(pages.current(), 0);
    EXPECT_EQ(pages.currentSize(), 0);
    EXPECT_EQ(pages.currentFirst(), 0);
    EXPECT_FALSE(pages.next());
    EXPECT_FALSE(pages.previous());

    pages.split(5, false);
    // There is only one page, so both a negative index and the largest index clamp to 0.
    pages.setCurrent(-4);
    EXPECT_EQ(pages.current(), 0);
    pages.setCurrent(INT32_MAX);
    EXPECT_EQ(pages.current(), 0);
}

} // namespace
} // namespace kel
