// A container the application opens and closes with fades. The game's dialog class derives from
// it, passing its own type id, and hands out the panel to fade (the overlay), the part of the
// screen frozen behind it (the underlay) and the dim control drawn between them.
#pragma once

#include "xui/xuiContainer.h"

namespace kel {

class xuiDialog : public xuiContainer {
public:
    explicit xuiDialog(int32_t typeId) : xuiContainer(typeId) {}

    // Called when the application brings the dialog up, and when it takes it down.
    virtual void onOpen() {}
    virtual void onReady() {}
    virtual xuiNode* getOverlay() { return nullptr; }
    virtual xuiNode* getUnderlay() { return nullptr; }
    virtual xuiControl* getDimControl() { return nullptr; }

    // The node as a dialog when it counts as one, else null.
    static xuiDialog* cast(xuiNode* node)
    {
        return node && node->isKindOf(XUI_TYPE_DIALOG) ? static_cast<xuiDialog*>(node) : nullptr;
    }
};

} // namespace kel
