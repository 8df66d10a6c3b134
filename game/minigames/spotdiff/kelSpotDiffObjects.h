// A group of spot-the-difference objects (element "spotdiffobjects"): the level's content root
// and the two pictures' groups "leftside" and "rightside" are of this kind.
#pragma once

#include "kelSpotDiffPlacement.h"

#include "xui/game/kelTypeIds.h"
#include "xui/xuiContainer.h"

namespace kel {

class xuiXMLAttributes;
class xuiXMLNodeCache;

class kelSpotDiffObjects : public xuiContainer {
public:
    kelSpotDiffObjects();
    ~kelSpotDiffObjects() override;

    // The node as a group of spot-the-difference objects when it is one, else null.
    static kelSpotDiffObjects* cast(xuiNode* node);
    bool isKindOf(int32_t kind) const override;

    // "side", "ox", "oy".
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);
    const kelSpotDiffPlacement& placement() const { return placement_; }

private:
    kelSpotDiffPlacement placement_;
};

} // namespace kel
