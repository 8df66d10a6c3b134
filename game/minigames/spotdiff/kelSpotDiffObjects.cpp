/*
 * A container for a group of spot-the-difference objects; besides its own kind for cast and
 * isKindOf, it only reads and keeps the shared placement attributes.
 */
#include "kelSpotDiffObjects.h"

#include "xui/game/kelKinds.h"

namespace kel {

kelSpotDiffObjects::kelSpotDiffObjects() : xuiContainer(KEL_TYPE_SPOTDIFFOBJECTS)
{
}

kelSpotDiffObjects::~kelSpotDiffObjects() = default;

kelSpotDiffObjects* kelSpotDiffObjects::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_SPOTDIFFOBJECTS) ? static_cast<kelSpotDiffObjects*>(node)
                                                                        : nullptr;
}

bool kelSpotDiffObjects::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL, XUI_TYPE_CONTAINER});
}

void kelSpotDiffObjects::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache&)
{
    // Uses the same reader as the object, so groups and objects accept the same attributes.
    placement_.read(attributes);
}

} // namespace kel
