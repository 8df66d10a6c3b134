// How the map splits its location icons into pages. In the story mode up to nine icons share one
// page; in the unlimited mode, and from ten icons on, the icons are split by this table:
//
//   icons  1-8  one page     13  7 6       18  6 6 6     22  8 7 7
//           9   5 4          14  7 7       19  7 6 6     23  8 8 7
//          10   5 5          15  8 7       20  7 7 6     24  8 8 8
//          11   6 5          16  8 8       21  7 7 7     25  8 9 8
//          12   6 6          17  6 6 5
//
// More than 25 icons, or none, give no page at all. The current page always lies within the
// pages there are (0 without any).
#pragma once

#include <cstdint>
#include <vector>

namespace kel {

class kelMapPages {
public:
    static constexpr int32_t kMaxIcons = 25;
    static constexpr int32_t kMaxPageSize = 9;
    static constexpr int32_t kStoryPageSize = 9;

    // The page sizes for iconCount icons, in page order; empty when they cannot be shown.
    static std::vector<int32_t> pageSizes(int32_t iconCount, bool unlimited);

    // Splits iconCount icons into pages, keeping the current page where it can.
    void split(int32_t iconCount, bool unlimited);
    // Clamped to the pages there are.
    void setCurrent(int32_t page);
    // Each answers whether the page changed.
    bool next();
    bool previous();

    int32_t count() const { return static_cast<int32_t>(sizes_.size()); }
    int32_t current() const { return current_; }
    const std::vector<int32_t>& sizes() const { return sizes_; }
    // The current page's size, 0 without pages.
    int32_t currentSize() const;
    // The index of the current page's first icon.
    int32_t currentFirst() const;
    bool onFirst() const { return current_ <= 0; }
    bool onLast() const { return current_ >= count() - 1; }

private:
    std::vector<int32_t> sizes_;
    int32_t current_ = 0;
};

} // namespace kel
