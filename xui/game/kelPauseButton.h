// The pause button: freezes the screen below it (the underlay), shows the pause overlay and asks
// the owner to pause the game. The overlay is usually linked by the game's element factory (the
// container "pauseoverlay" that follows the button in its document).
#pragma once

#include "kelOwner.h"
#include "kelPauseLayers.h"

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
    void setUnderlay(xuiNode* node) { layers_.underlay = node; }
    void setOverlay(xuiNode* node) { layers_.overlay = node; }

    kelOwner* owner() const { return owner_; }
    xuiNode* underlay() const { return layers_.underlay; }
    xuiNode* overlay() const { return layers_.overlay; }

private:
    kelOwner* owner_ = nullptr;
    kelPauseLayers layers_;
};

} // namespace kel
