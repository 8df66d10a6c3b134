// The areas of a render target drawn into since they were last taken, so that a back end uploads
// only those and presents nothing after a frame that drew nothing. Kept short: overlapping areas
// merge, and past kMaxAreas everything collapses into one bounding box.
#pragma once

#include "platform/gf/gfTypes.h"

#include <cstddef>
#include <vector>

namespace kel::gf {

class ChangedAreas {
public:
    static constexpr std::size_t kMaxAreas = 8;

    void add(GfRect area); // empty areas are ignored
    std::vector<GfRect> take();
    bool empty() const { return areas_.empty(); }

private:
    std::vector<GfRect> areas_;
};

} // namespace kel::gf
