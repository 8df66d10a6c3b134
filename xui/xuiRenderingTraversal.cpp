#include "xuiRenderingTraversal.h"

#include "xuiRenderContext.h"

#include <utility>

namespace kel {

void xuiRenderingTraversal::traverse(xuiNode* root)
{
    if (root == nullptr) {
        return;
    }
    begin();
    visitNode(root);
    if (document() != nullptr) {
        document()->clearDirty();
    }
}

void xuiRenderingTraversal::visitNode(xuiNode* node)
{
    if (node->hasFlags(XUI_FLAG_TRAVERSE | XUI_FLAG_RENDER)) {
        dispatch(*node);
    }
}

void xuiRenderingTraversal::visitControl(xuiControl& control)
{
    if (document() != nullptr) {
        const xuiRectList dirty = dirtyRectsOf(control);
        if (!dirty.empty()) {
            control.addPaintRects(dirty);
        }
    }
    paint(control);
}

void xuiRenderingTraversal::visitContainer(xuiContainer& container)
{
    visitControl(container);
    // The clip is not narrowed to the container: children may draw outside it where the dirty
    // region allows.
    const xuiRect r = container.getRect(false);
    context_.enterOrigin(r.x, r.y);
    visitChildren(container);
    context_.leaveOrigin();
    if (document() != nullptr) {
        paintOverlay(container);
    }
}

void xuiRenderingTraversal::paint(xuiControl& control)
{
    // Taken out before drawing: a render that comes back to this control (through a use) finds
    // an empty list instead of one being iterated here.
    const xuiRectList rects = std::exchange(control.paintRects(), {});
    for (const xuiRect& rect : rects) {
        drawClipped(control.clip(), rect, [&] { control.render(context_); });
    }
}

void xuiRenderingTraversal::paintOverlay(xuiContainer& container)
{
    for (const xuiRect& rect : dirtyRectsOf(container)) {
        drawClipped(container.clip(), rect, [&] { container.renderOverlay(context_); });
    }
}

xuiRectList xuiRenderingTraversal::dirtyRectsOf(xuiControl& control)
{
    xuiRectList dirty = document()->dirtyRectsIn(control.getRect(true));
    if (!dirty.empty()) {
        const xuiPoint origin = control.parentOrigin();
        dirty.translate(xuiRect::saturate(-int64_t{origin.x}), xuiRect::saturate(-int64_t{origin.y}));
    }
    return dirty;
}

template <typename Draw>
void xuiRenderingTraversal::drawClipped(bool clip, const xuiRect& rect, Draw&& draw)
{
    if (clip) {
        context_.pushClip();
        context_.intersectClip(rect);
    }
    draw();
    if (clip) {
        context_.popClip();
    }
}

} // namespace kel
