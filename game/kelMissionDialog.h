// A panel that carries the story on when the player clicks it (the start and end of a mission):
// a left press anywhere inside it gives the screen below (the underlay) its updates and input
// back, hides the panel's picture (the overlay) and tells the host to continue.
#pragma once

#include "xui/game/kelTypeIds.h"
#include "xui/xuiControl.h"

namespace kel {

class kelGameHost;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class kelMissionDialog : public xuiControl {
public:
    kelMissionDialog();

    static kelMissionDialog* cast(xuiNode* node);
    bool isKindOf(int32_t kind) const override;

    // The press is consumed; every other event passes on.
    bool handleEvent(const xuiEvent& event) override;

    // "underlay" and "overlay": ids of nodes of any kind.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    void setHost(kelGameHost* host) { host_ = host; }
    void setUnderlay(xuiNode* node) { underlay_ = node; }
    void setOverlay(xuiNode* node) { overlay_ = node; }

    kelGameHost* host() const { return host_; }
    xuiNode* underlay() const { return underlay_; }
    xuiNode* overlay() const { return overlay_; }

private:
    kelGameHost* host_ = nullptr;
    xuiNode* underlay_ = nullptr;
    xuiNode* overlay_ = nullptr;
};

} // namespace kel
