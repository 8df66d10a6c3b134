/*
 * The tile rotation's board. The base board reads the grid and offset, and this adds the mask
 * texture found by name in the node cache, the point it is read from, and the square flag.
 */
#include "kelTileRotGameObjects.h"

#include "xui/game/kelTypeIds.h"
#include "xui/xuiTexture.h"
#include "xui/xuiValueSyntax.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

namespace kel {

kelTileRotGameObjects::kelTileRotGameObjects() : kelTileBoard(KEL_TYPE_TILEROTGAMEOBJECTS)
{
}

kelTileRotGameObjects::~kelTileRotGameObjects() = default;

kelTileRotGameObjects* kelTileRotGameObjects::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_TILEROTGAMEOBJECTS) ? static_cast<kelTileRotGameObjects*>(node)
                                                                           : nullptr;
}

void kelTileRotGameObjects::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    kelTileBoard::readAttributes(attributes, cache);
    mask_ = cache.lookupAs<xuiTexture>(attributes.getAttribute("mask"), XUI_TYPE_TEXTURE);
    // maskx and masky are read as one point; an absent attribute goes through integerAttribute
    // like any other.
    maskAt_ = {integerAttribute(attributes, "maskx"), integerAttribute(attributes, "masky")};
    square_ = booleanAttribute(attributes, "issquare");
}

} // namespace kel
