/*
 * Fills a kerning pair from the element's attributes and adds it to the font found by id in the
 * node cache.
 */
#include "xuiKern.h"

#include "xuiCharInfo.h"
#include "xuiFont.h"
#include "xuiValueSyntax.h"
#include "xuiXMLAttributes.h"
#include "xuiXMLNodeCache.h"

namespace kel {

xuiKern::xuiKern() : xuiNode(XUI_TYPE_KERN)
{
}

void xuiKern::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    pair_.first = firstCharacter(attributes.getAttribute("char1"));
    pair_.second = firstCharacter(attributes.getAttribute("char2"));
    pair_.spacing = decimalAttribute(attributes, "spacing");
    // A missing font id, or one naming a node that is not a font, drops the pair; the node still
    // keeps its copy.
    if (xuiFont* font = cache.lookupAs<xuiFont>(attributes.getAttribute("font"), XUI_TYPE_FONT))
        font->addKern(pair_);
    // Hidden whether or not a font took the pair.
    hide();
}

} // namespace kel
