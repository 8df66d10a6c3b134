/*
 * Walks the tree from a root and adds each visible control's paint rectangles, shifted by its
 * parent's origin, to the document's dirty region.
 */
#include "xuiInvalidateTraversal.h"

namespace kel {

void xuiInvalidateTraversal::traverse(xuiNode* root)
{
    if (root == nullptr) {
        return;
    }
    begin();
    visitNode(root);
}

void xuiInvalidateTraversal::visitControl(xuiControl& control)
{
    if (document() == nullptr || !visible() || control.paintRects().empty()) {
        return;
    }
    // Translating a copy leaves the control's own list in its local coordinates.
    xuiRectList onScreen = control.paintRects();
    const xuiPoint origin = control.parentOrigin();
    onScreen.translate(origin.x, origin.y);
    document()->addDirtyRects(onScreen);
}

} // namespace kel
