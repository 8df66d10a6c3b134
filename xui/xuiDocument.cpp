/*
 * Collects screen rectangles into the document's dirty region, dropping the parts off the screen
 * and ignoring everything while invalidation is held.
 */
#include "xuiDocument.h"

namespace kel {

xuiDocument::xuiDocument(int32_t typeId) : xuiGroup(typeId) {}

xuiDocument* xuiDocument::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(XUI_TYPE_DOCUMENT) ? static_cast<xuiDocument*>(node) : nullptr;
}

void xuiDocument::invalidate(const xuiRect& rect)
{
    if (holdingInvalidation_)
        return;
    dirtyRegion_.add(rect.intersect(kScreenRect));
    // Run after every add so the region stays disjoint.
    dirtyRegion_.clip();
}

void xuiDocument::addDirtyRects(const xuiRectList& list)
{
    if (holdingInvalidation_)
        return;
    for (const xuiRect& r : list) {
        dirtyRegion_.add(r.intersect(kScreenRect));
    }
    // Clipped once for the whole batch rather than after each rectangle.
    dirtyRegion_.clip();
}

} // namespace kel
