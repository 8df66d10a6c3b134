/*
 * Finds where to click an image item so that the click lands on its own opaque pixel and on no
 * other listed item. clickPointOn scans square rings outward from the item's centre in steps of
 * two pixels. coveredByAnother rejects any point that another listed image hits.
 */
#include "kelClickPoint.h"

#include "xui/xuiImage.h"

#include <algorithm>
#include <cstdlib>

namespace kel {

namespace {

bool coveredByAnother(const xuiImage& item, const std::vector<const xuiImage*>& others, int32_t x, int32_t y)
{
    return std::any_of(others.begin(), others.end(),
                       [&](const xuiImage* other) { return other != &item && other->hitTest(x, y); });
}

} // namespace

std::optional<xuiPoint> clickPointOn(const xuiImage& item, const std::vector<const xuiImage*>& others)
{
    const xuiRect r = const_cast<xuiImage&>(item).getRect(false);
    const int32_t cx = r.x + r.w / 2, cy = r.y + r.h / 2;
    const int32_t reach = std::max(r.w, r.h) / 2;
    for (int32_t ring = 0; ring <= reach; ring += 2) {
        for (int32_t dy = -ring; dy <= ring; dy += 2) {
            for (int32_t dx = -ring; dx <= ring; dx += 2) {
                // Only points on the ring's border are tried, because the inner points were
                // already tried at smaller rings.
                if (std::max(std::abs(dx), std::abs(dy)) != ring)
                    continue;
                if (item.hitTest(cx + dx, cy + dy) && !coveredByAnother(item, others, cx + dx, cy + dy))
                    return xuiPoint{cx + dx, cy + dy};
            }
        }
    }
    return std::nullopt;
}

} // namespace kel
