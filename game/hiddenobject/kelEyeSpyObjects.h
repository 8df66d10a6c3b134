// The container of a scene's items (element "eyespyobjects"): the scene's pictures, its findable
// items, its multi-step items and its collectibles. It has no game attributes.
//
// A found item ends its flight hidden and out of the tree, yet it stays listed by its set and
// may be put back (resetFound); the container keeps such items and destroys them with itself.
#pragma once

#include "xui/game/kelTypeIds.h"
#include "xui/xuiContainer.h"

#include <memory>
#include <vector>

namespace kel {

class kelEyeSpyObjects : public xuiContainer {
public:
    kelEyeSpyObjects();
    ~kelEyeSpyObjects() override;

    // The node as an objects container when it is one, else null.
    static kelEyeSpyObjects* cast(xuiNode* node);
    // node or its nearest ancestor that is an objects container; null when there is none.
    static kelEyeSpyObjects* holding(xuiNode* node);

    bool isKindOf(int32_t kind) const override;

    // Takes an item that left the tree; adopting it twice, or a listed node, does nothing.
    void adopt(xuiNode* item);
    // Gives an adopted item back to the caller (to list it again); false when it was not kept.
    bool release(xuiNode* item);
    bool keeps(const xuiNode* item) const;
    // The items kept out of the tree, in the order they left it.
    std::vector<xuiNode*> keptItems() const;

private:
    std::vector<std::unique_ptr<xuiNode>> kept_;
};

} // namespace kel
