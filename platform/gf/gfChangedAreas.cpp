/*
 * Keeps a short list of drawn rectangles. add folds a new area into every stored one it overlaps,
 * growing it each time, until it overlaps none, so stored areas never overlap one another. An area
 * that would be the ninth collapses the whole list into one bounding box. take hands the list over
 * and leaves it empty.
 */
#include "gfChangedAreas.h"

#include <algorithm>
#include <utility>

namespace kel::gf {

namespace {

bool isEmpty(const GfRect& r)
{
    return r.w <= 0 || r.h <= 0;
}

// Edges that only touch, such as x 0..10 and x 10..20, do not count as overlapping, so such areas
// stay separate entries.
bool overlaps(const GfRect& a, const GfRect& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool contains(const GfRect& outer, const GfRect& inner)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w
        && inner.y + inner.h <= outer.y + outer.h;
}

GfRect boundingBox(const GfRect& a, const GfRect& b)
{
    const int32_t left = std::min(a.x, b.x);
    const int32_t top = std::min(a.y, b.y);
    const int32_t right = std::max(a.x + a.w, b.x + b.w);
    const int32_t bottom = std::max(a.y + a.h, b.y + b.h);
    return {left, top, right - left, bottom - top};
}

} // namespace

void ChangedAreas::add(GfRect area)
{
    if (isEmpty(area))
        return;
    // Merging can make the grown area overlap one already passed, so start over after each merge.
    for (std::size_t i = 0; i < areas_.size();) {
        // An area already covered by a stored one adds nothing.
        if (contains(areas_[i], area))
            return;
        if (overlaps(areas_[i], area)) {
            area = boundingBox(areas_[i], area);
            areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    areas_.push_back(area);
    if (areas_.size() > kMaxAreas) {
        GfRect all = areas_.front();
        for (const GfRect& r : areas_)
            all = boundingBox(all, r);
        areas_.assign(1, all);
    }
}

std::vector<GfRect> ChangedAreas::take()
{
    return std::exchange(areas_, {});
}

} // namespace kel::gf
