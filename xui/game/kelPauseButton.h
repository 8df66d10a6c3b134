// The pause button: freezes the screen below it (the underlay), shows the pause overlay and asks
// the owner to pause the game. The overlay is usually linked by the game's element factory (the
// container "pauseoverlay" that follows the button in its document).
#pragma once

#include "kelOwner.h"

#include "xui/game/kelTypeIds.h"
#include "xui/xuiButton.h"

namespace kel {

class kelPauseButton : public xuiButton {
public:
    kelPauseButton();

    // The node as a pause button when it is one, else null.
    static kelPauseButton* cast(xuiNode* node);

    bool isKindOf(int32_t kind) const override;
    // The hand, unless the button is disabled.
    bool applyCursor(xuiCursor* cursor) override;
    void onClick() override;

    // "underlay" and "overlay".
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    void setOwner(kelOwner* owner) { owner_ = owner; }
    void setUnderlay(xuiNode* node) { underlay_ = node; }
    void setOverlay(xuiNode* node) { overlay_ = node; }

    kelOwner* owner() const { return owner_; }
    xuiNode* underlay() const { return underlay_; }
    xuiNode* overlay() const { return overlay_; }

private:
    kelOwner* owner_ = nullptr;
    xuiNode* underlay_ = nullptr;
    xuiNode* overlay_ = nullptr;
};

} // namespace kel
