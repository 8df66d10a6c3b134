/*
 * Splits location icons into pages and keeps the index of the current page. pageSizes picks the
 * sizes, either one story page or a row of the split table. split stores those sizes and clamps
 * the current page again, and every page move goes through the clamp in setCurrent.
 */
#include "kelMapPages.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace kel {

namespace {

using PageRow = std::array<int8_t, 3>; // page sizes, 0 for no page

// Row n: the pages of n icons once they are split (rows 1 to 8 are one page of all icons).
constexpr std::array<PageRow, kelMapPages::kMaxIcons + 1> kSplitPages = {{
    {0, 0, 0},                                                         // 0: nothing to show
    {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}, {7, 0, 0}, {8, 0, 0},
    {5, 4, 0}, {5, 5, 0}, {6, 5, 0}, {6, 6, 0}, {7, 6, 0}, {7, 7, 0}, {8, 7, 0}, {8, 8, 0},
    {6, 6, 5}, {6, 6, 6}, {7, 6, 6}, {7, 7, 6}, {7, 7, 7}, {8, 7, 7}, {8, 8, 7}, {8, 8, 8},
    {8, 9, 8},
}};

} // namespace

std::vector<int32_t> kelMapPages::pageSizes(int32_t iconCount, bool unlimited)
{
    if (iconCount <= 0 || iconCount > kMaxIcons)
        return {};
    // In story mode 9 icons stay on one page. In unlimited mode the same 9 icons take table row 9,
    // which gives pages of 5 and 4.
    if (!unlimited && iconCount <= kStoryPageSize)
        return {iconCount};
    std::vector<int32_t> sizes;
    for (int8_t size : kSplitPages[static_cast<std::size_t>(iconCount)]) {
        if (size > 0)
            sizes.push_back(size);
    }
    return sizes;
}

void kelMapPages::split(int32_t iconCount, bool unlimited)
{
    sizes_ = pageSizes(iconCount, unlimited);
    setCurrent(current_);
}

void kelMapPages::setCurrent(int32_t page)
{
    current_ = std::clamp(page, 0, std::max(count() - 1, 0));
}

bool kelMapPages::next()
{
    const int32_t before = current_;
    setCurrent(current_ + 1);
    return current_ != before;
}

bool kelMapPages::previous()
{
    const int32_t before = current_;
    setCurrent(current_ - 1);
    return current_ != before;
}

int32_t kelMapPages::currentSize() const
{
    return sizes_.empty() ? 0 : sizes_[static_cast<std::size_t>(current_)];
}

int32_t kelMapPages::currentFirst() const
{
    // Adds up the sizes of the pages before the current one: with sizes 6, 6, 5 and page 2
    // current, the first icon is at index 12.
    return std::accumulate(sizes_.begin(), sizes_.begin() + current_, 0);
}

} // namespace kel
