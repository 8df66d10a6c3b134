/*
 * Each walk starts fresh through begin; controls are updated only while updating() holds.
 */
#include "xuiUpdateTraversal.h"

namespace kel {

void xuiUpdateTraversal::traverse(xuiNode* root)
{
    if (root == nullptr) {
        return;
    }
    begin();
    visitNode(root);
}

void xuiUpdateTraversal::visitControl(xuiControl& control)
{
    if (updating()) {
        control.update(dt_);
    }
}

} // namespace kel
