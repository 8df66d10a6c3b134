// Draws what the document's dirty region asks for, and nothing else. Each control that meets the
// region gets the parts it meets as paint rectangles and is drawn once per rectangle, clipped to
// it unless its clip is off; containers draw themselves, then their children under their origin,
// then their overlay. The region is emptied at the end.
//
// A walk that starts below every document (as a use starts one at its target) adds nothing to
// the paint lists: it draws only the paint rectangles already pending.
#pragma once

#include "xuiTraversal.h"

namespace kel {

class xuiRenderContext;

class xuiRenderingTraversal : public xuiTreeTraversal {
public:
    explicit xuiRenderingTraversal(xuiRenderContext& context) : context_(context) {}

    // A null root does nothing.
    void traverse(xuiNode* root) override;

    // Draws control once per pending paint rectangle and empties its paint list.
    void paint(xuiControl& control);

protected:
    // Nodes without "traverse" and "render" are skipped with their subtree.
    void visitNode(xuiNode* node) override;
    void visitControl(xuiControl& control) override;
    void visitContainer(xuiContainer& container) override;

private:
    // The dirty rectangles inside control, in the coordinates of its parent container.
    xuiRectList dirtyRectsOf(xuiControl& control);
    void paintOverlay(xuiContainer& container);
    // Runs draw inside rect, clipped to it when clip is set; the context's clip is restored after.
    template <typename Draw>
    void drawClipped(bool clip, const xuiRect& rect, Draw&& draw);

    xuiRenderContext& context_;
};

} // namespace kel
