/*
 * Reads a placement by exact string match of the side name, then reads both offsets through
 * integerAttribute.
 */
#include "kelSpotDiffPlacement.h"

#include "xui/xuiValueSyntax.h"
#include "xui/xuiXMLAttributes.h"

namespace kel {

void kelSpotDiffPlacement::read(const xuiXMLAttributes& attributes)
{
    const std::string sideName = attributes.getAttribute("side");
    // The match is case-sensitive, so "Left" leaves the side unchanged.
    if (sideName == "left")
        side = SIDE_LEFT;
    else if (sideName == "right")
        side = SIDE_RIGHT;
    ox = integerAttribute(attributes, "ox");
    oy = integerAttribute(attributes, "oy");
}

} // namespace kel
