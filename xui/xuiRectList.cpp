#include "xuiRectList.h"

#include <array>

namespace kel {

namespace {

// Rows first..last (inclusive) of one rectangle touch or overlap the rows of q.
bool touchesRows(int64_t row, const xuiRect& q)
{
    return row >= int64_t{q.y} - 1 && row <= q.bottom();
}

bool touchesColumns(int64_t column, const xuiRect& q)
{
    return column >= int64_t{q.x} - 1 && column <= q.right();
}

// The union of q and r when they share a column (or a row) and overlap or touch: one rectangle.
bool mergeable(const xuiRect& q, const xuiRect& r, xuiRect& merged)
{
    if (q.x == r.x && q.w == r.w && (touchesRows(r.y, q) || touchesRows(r.bottom() - 1, q))) {
        merged = xuiRect::fromEdges(q.x, std::min(q.y, r.y), q.right(), std::max(q.bottom(), r.bottom()));
        return true;
    }
    if (q.y == r.y && q.h == r.h && (touchesColumns(r.x, q) || touchesColumns(r.right() - 1, q))) {
        merged = xuiRect::fromEdges(std::min(q.x, r.x), q.y, std::max(q.right(), r.right()), q.bottom());
        return true;
    }
    return false;
}

// The spans [from, to) that the cut of span [low, high) by [cutLow, cutHigh) leaves: before the
// cut, inside it, after it. Spans that do not exist are left empty (from == to).
std::array<std::array<int64_t, 2>, 3> cutSpan(int64_t low, int64_t high, int64_t cutLow, int64_t cutHigh)
{
    const int64_t innerLow = std::max(low, cutLow);
    const int64_t innerHigh = std::min(high, cutHigh);
    return {{{low, innerLow}, {innerLow, innerHigh}, {innerHigh, high}}};
}

} // namespace

void xuiRectList::add(xuiRect r)
{
    if (r.isEmpty()) {
        return;
    }
    // A merge removes one rectangle and retries with the union, so this ends after at most
    // size() rounds.
    for (std::size_t i = 0; i < rects_.size();) {
        const xuiRect q = rects_[i];
        xuiRect merged;
        if (!q.isEmpty() && q.contains(r)) {
            return;
        }
        if (mergeable(q, r, merged)) {
            rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
            r = merged;
            i = 0;
        } else {
            ++i;
        }
    }
    subtract(r);
    rects_.push_back(r);
}

void xuiRectList::subtract(const xuiRect& r)
{
    std::vector<xuiRect> pieces;
    takeOut(r, pieces);
    for (const xuiRect& piece : pieces) {
        add(piece);
    }
}

// Removes every rectangle that r crosses and collects what lies outside r, column by column
// from the left and top to bottom within a column.
void xuiRectList::takeOut(const xuiRect& r, std::vector<xuiRect>& pieces)
{
    std::vector<xuiRect> kept;
    kept.reserve(rects_.size());
    for (const xuiRect& q : rects_) {
        if (!q.intersects(r)) {
            kept.push_back(q);
            continue;
        }
        const auto columns = cutSpan(q.x, q.right(), r.x, r.right());
        const auto rows = cutSpan(q.y, q.bottom(), r.y, r.bottom());
        for (int c = 0; c < 3; ++c) {
            for (int w = 0; w < 3; ++w) {
                const xuiRect cell = xuiRect::fromEdges(columns[c][0], rows[w][0], columns[c][1], rows[w][1]);
                if ((c != 1 || w != 1) && !cell.isEmpty()) {
                    pieces.push_back(cell);
                }
            }
        }
    }
    rects_.swap(kept);
}

void xuiRectList::clip(const xuiRect& bounds)
{
    std::vector<xuiRect> kept;
    kept.reserve(rects_.size());
    for (const xuiRect& q : rects_) {
        const xuiRect cut = q.intersect(bounds);
        if (!cut.isEmpty()) {
            kept.push_back(cut);
        }
    }
    rects_.swap(kept);
}

xuiRectList xuiRectList::rectsIn(const xuiRect& r) const
{
    xuiRectList inside;
    for (const xuiRect& q : rects_) {
        inside.add(q.intersect(r));
    }
    return inside;
}

void xuiRectList::translate(int32_t dx, int32_t dy)
{
    for (xuiRect& q : rects_) {
        q = q.translated(dx, dy);
    }
}

} // namespace kel
