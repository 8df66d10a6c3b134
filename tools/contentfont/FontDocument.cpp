/*
 * Serialises a FontDocument as the engine's XML: one font element, then one charinfo per cell and
 * one kerninfo per pair in their stored order, each naming the font again. Characters are written
 * as UTF-8 text inside attributes, with XML's special characters escaped; numbers are streamed as
 * plain integers.
 */
#include "FontDocument.h"

#include <sstream>

namespace kel {

namespace {

// Encodes one code point in one to four bytes, chosen by its range. For example U+00E9 is below
// 0x800 and becomes 0xC0|3 = 0xC3 followed by 0x80|0x29 = 0xA9.
std::string utf8(char32_t character)
{
    std::string out;
    if (character < 0x80) {
        out += static_cast<char>(character);
    } else if (character < 0x800) {
        out += static_cast<char>(0xc0 | (character >> 6));
        out += static_cast<char>(0x80 | (character & 0x3f));
    } else if (character < 0x10000) {
        out += static_cast<char>(0xe0 | (character >> 12));
        out += static_cast<char>(0x80 | ((character >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (character & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (character >> 18));
        out += static_cast<char>(0x80 | ((character >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((character >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (character & 0x3f));
    }
    return out;
}

// A character as UTF-8, with XML's special characters escaped for an attribute value.
std::string attributeText(char32_t character)
{
    // These five characters become entities because the text sits inside a double-quoted
    // attribute; every other character goes through utf8 unchanged.
    switch (character) {
    case U'&':
        return "&amp;";
    case U'<':
        return "&lt;";
    case U'>':
        return "&gt;";
    case U'"':
        return "&quot;";
    case U'\'':
        return "&apos;";
    default:
        return utf8(character);
    }
}

} // namespace

std::string FontDocument::text() const
{
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xui>\n";
    // spacing is always written as 1. The name is written as given, in every element.
    out << "<font id=\"" << name << "\" baseline=\"" << baseline << "\" spacing=\"1\" spacewidth=\"" << spaceWidth
        << "\"/>\n";
    for (const GlyphCell& cell : cells)
        out << "<charinfo char=\"" << attributeText(cell.character) << "\" offset=\"" << cell.offset << "\" width=\""
            << cell.width << "\" xadj=\"" << cell.xAdjust << "\" font=\"" << name << "\"/>\n";
    for (const KerningPair& pair : kerning)
        out << "<kerninfo char1=\"" << attributeText(pair.first) << "\" char2=\"" << attributeText(pair.second)
            << "\" spacing=\"" << pair.spacing << "\" font=\"" << name << "\"/>\n";
    out << "</xui>\n";
    return out.str();
}

} // namespace kel
