// The spot on the pause overlay that ends the pause: a left press inside it gives the screen
// below back its updates and input, hides the overlay and asks the owner to resume.
#pragma once

#include "kelOwner.h"
#include "kelPauseLayers.h"

#include "xui/game/kelTypeIds.h"
#include "xui/xuiControl.h"

namespace kel {

class xuiXMLAttributes;
class xuiXMLNodeCache;

class kelUnpauseHotSpot : public xuiControl {
public:
    kelUnpauseHotSpot();

    // The node as a resume spot when it is one, else null.
    static kelUnpauseHotSpot* cast(xuiNode* node);

    bool isKindOf(int32_t kind) const override;
    // Consumes the left press inside the spot, nothing else.
    bool handleEvent(const xuiEvent& event) override;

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
