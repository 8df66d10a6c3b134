// The root of a loaded tree: a group that holds the dirty region, the screen rectangles (disjoint,
// inside the screen) that the next render pass must redraw.
#pragma once

#include "xuiGroup.h"
#include "xuiRectList.h"

namespace kel {

class xuiDocument : public xuiGroup {
public:
    explicit xuiDocument(int32_t typeId = XUI_TYPE_DOCUMENT);

    // The node as a document when it counts as one, else null.
    static xuiDocument* cast(xuiNode* node);

    // rect in screen coordinates; what lies off the screen is dropped.
    void invalidate(const xuiRect& rect);
    void invalidateAll() { invalidate(kScreenRect); }
    void addDirtyRects(const xuiRectList& list);
    // The parts of the dirty region inside rect, in region order.
    xuiRectList dirtyRectsIn(const xuiRect& rect) const { return dirtyRegion_.rectsIn(rect); }
    bool isDirty() const { return !dirtyRegion_.empty(); }
    void clearDirty() { dirtyRegion_.clear(); }
    const xuiRectList& dirtyRegion() const { return dirtyRegion_; }

    // While held, invalidation is ignored: a document being built is drawn whole once it is done,
    // so collecting the areas its nodes change on the way is wasted work.
    void holdInvalidation(bool hold) { holdingInvalidation_ = hold; }

private:
    xuiRectList dirtyRegion_;
    bool holdingInvalidation_ = false;
};

} // namespace kel
