// The metrics of one character of a font, as a "charinfo" element writes them. The node exists
// only to be read: it hands a copy of its metrics to its font and hides itself.
#pragma once

#include "xuiNode.h"

#include <cstdint>
#include <string>

namespace kel {

class xuiXMLAttributes;
class xuiXMLNodeCache;

// Where a glyph lies in its font's strip and how far it is shifted when set after another.
struct xuiGlyphMetrics {
    int32_t offset = 0;
    int32_t width = 0;
    int32_t xAdjust = 0;

    friend constexpr bool operator==(const xuiGlyphMetrics&, const xuiGlyphMetrics&) = default;
};

class xuiCharInfo : public xuiNode {
public:
    xuiCharInfo();

    // "char" (its first character; empty gives 0), "offset", "width", "xadj", then "font": the
    // metrics go to that font (a font that is not found leaves them unused).
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    char32_t character() const { return character_; }
    const xuiGlyphMetrics& metrics() const { return metrics_; }

private:
    xuiGlyphMetrics metrics_;
    char32_t character_ = 0;
};

// The first character of a UTF-8 text, 0 when it is empty.
char32_t firstCharacter(const std::string& text);

} // namespace kel
