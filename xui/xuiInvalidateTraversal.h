// Collects the repaint areas that controls gathered in their paint lists since the last frame
// into the document's dirty region. The paint lists stay as they are: the rendering walk draws and
// empties them. Only a walk that starts at (or passes through) a document has any effect.
#pragma once

#include "xuiTraversal.h"

namespace kel {

class xuiInvalidateTraversal : public xuiTreeTraversal {
public:
    // A null root does nothing.
    void traverse(xuiNode* root) override;

protected:
    // Hidden controls (any node on the path without "render") add nothing.
    void visitControl(xuiControl& control) override;
};

} // namespace kel
