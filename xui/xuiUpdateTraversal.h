// Advances time: every control whose path from the root lets updates through gets update(dt), a
// container before its children, children first to last.
#pragma once

#include "xuiTraversal.h"

namespace kel {

class xuiUpdateTraversal : public xuiTreeTraversal {
public:
    explicit xuiUpdateTraversal(float dt) : dt_(dt) {}

    // A null root does nothing.
    void traverse(xuiNode* root) override;

protected:
    void visitControl(xuiControl& control) override;

private:
    float dt_;
};

} // namespace kel
