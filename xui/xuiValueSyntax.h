// The value syntaxes shared by every attribute reader: numbers with the C runtime's contract,
// booleans, alignments, colours and the node flags keywords. The *Attribute forms read a named
// attribute (after string-table substitution) and give missing when it is absent; a present but
// unreadable number gives 0.
#pragma once

#include "xuiXMLAttributes.h"

#include <cstdint>
#include <string_view>

namespace kel {

// Colour components as read; each is clamped to 0..255 after reading.
struct xuiColour {
    int32_t r = 0, g = 0, b = 0, a = 0;

    constexpr bool operator==(const xuiColour&) const = default;
    // 0xRRGGBBAA, as the graphics library takes colours.
    constexpr uint32_t packed() const
    {
        return (uint32_t(r) << 24) | (uint32_t(g) << 16) | (uint32_t(b) << 8) | uint32_t(a);
    }
};

enum xuiHAlign : int32_t { XUI_HALIGN_LEFT = 0, XUI_HALIGN_CENTER = 1, XUI_HALIGN_RIGHT = 2 };
enum xuiVAlign : int32_t { XUI_VALIGN_TOP = 0, XUI_VALIGN_MIDDLE = 1, XUI_VALIGN_BOTTOM = 2 };

// Exactly "true" is true; "True", "1" and everything else are false.
bool readBoolean(std::string_view text);
// "center" 1, "right" 2, anything else 0.
int32_t readHAlign(std::string_view text);
// "middle" 1, "bottom" 2, anything else 0.
int32_t readVAlign(std::string_view text);
// "rgba(r, g, b, a)", else "rgb(r, g, b)", blanks optional anywhere around the parts. Components
// not given keep the values colour holds; every component is then clamped to 0..255. Numbers
// beyond the 32-bit range saturate before the clamp.
void readColour(std::string_view text, xuiColour& colour);
// The node flags named by the keywords "traverse", "update", "render" and "events", separated by
// blanks or commas; unknown words add nothing, an empty text gives 0.
int32_t readFlags(std::string_view text);

int32_t integerAttribute(const xuiXMLAttributes& attributes, std::string_view name, int32_t missing = 0);
float decimalAttribute(const xuiXMLAttributes& attributes, std::string_view name, float missing = 0.0f);
bool booleanAttribute(const xuiXMLAttributes& attributes, std::string_view name, bool missing = false);
// Reads the attribute into colour when present (see readColour); absent leaves colour unchanged.
void colourAttribute(const xuiXMLAttributes& attributes, std::string_view name, xuiColour& colour);

} // namespace kel
