// A kerning pair of a font, as a "kerninfo" element writes it. The node exists only to be read:
// it hands a copy of the pair to its font and hides itself.
#pragma once

#include "xuiNode.h"

namespace kel {

class xuiXMLAttributes;
class xuiXMLNodeCache;

// The extra distance between two characters set one after the other.
struct xuiKernPair {
    char32_t first = 0;
    char32_t second = 0;
    float spacing = 0.0f;
};

class xuiKern : public xuiNode {
public:
    xuiKern();

    // "char1", "char2" (first character of each), "spacing", then "font": the pair goes to that font.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    const xuiKernPair& pair() const { return pair_; }

private:
    xuiKernPair pair_;
};

} // namespace kel
