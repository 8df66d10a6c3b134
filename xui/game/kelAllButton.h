// The game's general push button: it opens dialogs and reports its value to the application.
// A click hides or freezes the screen below it (the underlay), shows the dialog (the overlay, and
// a second one when given) and hands the value to the owner. The button also runs the alpha fade
// that the engine's button only stores, fading its pictures and its caption together.
#pragma once

#include "kelOwner.h"
#include "xui/game/kelTypeIds.h"

#include "xui/xuiButton.h"

#include <string>

namespace kel {

class xuiContainer;

class kelAllButton : public xuiButton {
public:
    kelAllButton();

    // The node as an all-button when it is one, else null.
    static kelAllButton* cast(xuiNode* node);

    bool isKindOf(int32_t kind) const override;
    // Runs the fade, then delivers a click that is ready.
    void update(float dt) override;
    // The hand, unless the button is disabled.
    bool applyCursor(xuiCursor* cursor) override;
    void onClick() override;

    // "underlay", "overlay", "overlay2", "value" and "center"; parent is where the button is
    // listed, which "center" measures.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache, xuiNode* parent);

    void setOwner(kelOwner* owner) { owner_ = owner; }
    void setUnderlay(xuiNode* node) { underlay_ = node; }
    void setOverlay(xuiNode* node) { overlay_ = node; }
    void setOverlay2(xuiNode* node) { overlay2_ = node; }
    void setValue(std::string value) { value_ = std::move(value); }

    kelOwner* owner() const { return owner_; }
    xuiNode* underlay() const { return underlay_; }
    xuiNode* overlay() const { return overlay_; }
    xuiNode* overlay2() const { return overlay2_; }
    const std::string& value() const { return value_; }

private:
    void runFade(float dt);
    void switchUnderlay();
    // The overlay's buttons take the look the pointer calls for at once, not at its next move.

    kelOwner* owner_ = nullptr;
    xuiNode* underlay_ = nullptr;
    xuiNode* overlay_ = nullptr;
    xuiNode* overlay2_ = nullptr;
    std::string value_;
};

} // namespace kel
