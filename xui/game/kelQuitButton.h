// The quit button: asks the owner to end the game after the current frame.
#pragma once

#include "kelOwner.h"

#include "xui/game/kelTypeIds.h"
#include "xui/xuiButton.h"

namespace kel {

class kelQuitButton : public xuiButton {
public:
    kelQuitButton();

    // The node as a quit button when it is one, else null.
    static kelQuitButton* cast(xuiNode* node);

    bool isKindOf(int32_t kind) const override;
    // Always the hand: leaving is offered even while the button is disabled.
    bool applyCursor(xuiCursor* cursor) override;
    void onClick() override;

    void setOwner(kelOwner* owner) { owner_ = owner; }
    kelOwner* owner() const { return owner_; }

private:
    kelOwner* owner_ = nullptr;
};

} // namespace kel
