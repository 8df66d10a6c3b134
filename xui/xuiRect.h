// A rectangle of the engine: x, y, width and height in pixels, signed 32-bit. Edge sums are done
// in 64 bits and saturated back, so rectangles read from outlandish documents (positions near the
// int32 limits) never overflow.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kel {

struct xuiRect {
    int32_t x = 0, y = 0, w = 0, h = 0;

    static constexpr int32_t saturate(int64_t value)
    {
        return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                        std::numeric_limits<int32_t>::max()));
    }

    // The rectangle from left/top (inclusive) to right/bottom (exclusive).
    static constexpr xuiRect fromEdges(int64_t left, int64_t top, int64_t right, int64_t bottom)
    {
        return {saturate(left), saturate(top), saturate(right - left), saturate(bottom - top)};
    }

    constexpr int64_t right() const { return int64_t{x} + w; }
    constexpr int64_t bottom() const { return int64_t{y} + h; }
    constexpr bool isEmpty() const { return w < 1 || h < 1; }

    // Left and top edges inside, right and bottom edges outside.
    constexpr bool containsPoint(int64_t px, int64_t py) const
    {
        return px >= x && px < right() && py >= y && py < bottom();
    }

    constexpr bool contains(const xuiRect& r) const
    {
        return x <= r.x && r.right() <= right() && y <= r.y && r.bottom() <= bottom();
    }

    // Empty intersections come back with a width or height of 0.
    constexpr xuiRect intersect(const xuiRect& r) const
    {
        const int64_t left = std::max(x, r.x);
        const int64_t top = std::max(y, r.y);
        return fromEdges(left, top, std::max(left, std::min(right(), r.right())),
                         std::max(top, std::min(bottom(), r.bottom())));
    }

    constexpr bool intersects(const xuiRect& r) const { return !intersect(r).isEmpty(); }

    constexpr xuiRect translated(int64_t dx, int64_t dy) const
    {
        return {saturate(x + dx), saturate(y + dy), w, h};
    }

    friend constexpr bool operator==(const xuiRect&, const xuiRect&) = default;
};

struct xuiPoint {
    int32_t x = 0, y = 0;

    friend constexpr bool operator==(const xuiPoint&, const xuiPoint&) = default;
};

// The engine's fixed virtual screen.
inline constexpr xuiRect kScreenRect{0, 0, 1024, 768};

} // namespace kel
