// An ordered list of rectangles: the document's dirty region and each control's paint list. The
// add and subtract operations keep the rectangles pairwise disjoint, so no pixel is listed twice;
// rectangles that line up exactly in a column or a row are merged.
#pragma once

#include "xuiRect.h"

#include <cstddef>
#include <vector>

namespace kel {

class xuiRectList {
public:
    using const_iterator = std::vector<xuiRect>::const_iterator;

    // Adds r (an empty r changes nothing). Covered by one rectangle: nothing changes. Same
    // column or row as one that it overlaps or touches: the two merge. Otherwise every
    // rectangle loses what r covers and r is appended.
    void add(xuiRect r);
    // Removes the area of r, cutting each rectangle it crosses into the pieces outside r.
    void subtract(const xuiRect& r);
    // Cuts every rectangle to bounds and drops the ones left empty; the order is kept.
    void clip(const xuiRect& bounds = kScreenRect);
    // The parts of the list inside r, as a new list in this list's order.
    xuiRectList rectsIn(const xuiRect& r) const;
    void translate(int32_t dx, int32_t dy);

    void clear() { rects_.clear(); }
    bool empty() const { return rects_.empty(); }
    std::size_t size() const { return rects_.size(); }
    const xuiRect& operator[](std::size_t index) const { return rects_[index]; }
    const_iterator begin() const { return rects_.begin(); }
    const_iterator end() const { return rects_.end(); }
    const std::vector<xuiRect>& rects() const { return rects_; }

private:
    void takeOut(const xuiRect& r, std::vector<xuiRect>& pieces);

    std::vector<xuiRect> rects_;
};

} // namespace kel
