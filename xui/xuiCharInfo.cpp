/*
 * Reads a charinfo element into a character and its glyph metrics, registers them with the font
 * named by id, then hides the node.
 */
#include "xuiCharInfo.h"

#include "xuiFont.h"
#include "xuiValueSyntax.h"
#include "xuiXMLAttributes.h"
#include "xuiXMLNodeCache.h"

#include "platform/utf8.h"

namespace kel {

char32_t firstCharacter(const std::string& text)
{
    // The whole text is decoded, though only its first code point is kept.
    const std::u32string characters = decodeUtf8(text);
    return characters.empty() ? 0 : characters.front();
}

xuiCharInfo::xuiCharInfo() : xuiNode(XUI_TYPE_CHARINFO)
{
}

void xuiCharInfo::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    character_ = firstCharacter(attributes.getAttribute("char"));
    metrics_.offset = integerAttribute(attributes, "offset");
    metrics_.width = integerAttribute(attributes, "width");
    metrics_.xAdjust = integerAttribute(attributes, "xadj");
    // When the lookup finds no font, the metrics stay only on this node.
    if (xuiFont* font = cache.lookupAs<xuiFont>(attributes.getAttribute("font"), XUI_TYPE_FONT))
        font->addCharInfo(character_, metrics_);
    hide();
}

} // namespace kel
