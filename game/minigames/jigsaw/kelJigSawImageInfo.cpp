/*
 * Reads one piece shape's textures, picture position, tray margins and fixed flag from its
 * element. Textures are resolved through the node cache by name, and the margin text is parsed
 * here into four integers.
 */
#include "kelJigSawImageInfo.h"

#include "platform/numberReaders.h"
#include "xui/game/kelKinds.h"
#include "xui/xuiTexture.h"
#include "xui/xuiValueSyntax.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

#include <sstream>
#include <string>
#include <vector>

namespace kel {

namespace {

// "l,t,r,b" (commas or spaces); anything but four numbers leaves no margins.
kelJigSawImageInfo::Margins readMargins(const std::string& text)
{
    // Commas become spaces so "1,2,3,4" and "1 2 3 4" split alike; "1, 2 ,3,4" also gives four
    // words.
    std::string spaced = text;
    for (char& c : spaced) {
        if (c == ',')
            c = ' ';
    }
    std::istringstream words(spaced);
    std::vector<int32_t> numbers;
    for (std::string word; words >> word;)
        numbers.push_back(readInteger(word));
    // Three or five numbers, such as "1,2,3", leave all margins at zero rather than a partial set.
    if (numbers.size() != 4)
        return {};
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

} // namespace

kelJigSawImageInfo::kelJigSawImageInfo() : xuiResource(KEL_TYPE_JIGSAWIMAGEINFO)
{
}

kelJigSawImageInfo::~kelJigSawImageInfo() = default;

kelJigSawImageInfo* kelJigSawImageInfo::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_JIGSAWIMAGEINFO) ? static_cast<kelJigSawImageInfo*>(node)
                                                                        : nullptr;
}

bool kelJigSawImageInfo::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL, XUI_TYPE_RESOURCE});
}

void kelJigSawImageInfo::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    // Each texture is looked up by name in the node cache and must be of texture type.
    mask_ = cache.lookupAs<xuiTexture>(attributes.getAttribute("alpha"), XUI_TYPE_TEXTURE);
    relief_ = cache.lookupAs<xuiTexture>(attributes.getAttribute("emboss"), XUI_TYPE_TEXTURE);
    highlight_ = cache.lookupAs<xuiTexture>(attributes.getAttribute("highlight"), XUI_TYPE_TEXTURE);
    x_ = integerAttribute(attributes, "x");
    y_ = integerAttribute(attributes, "y");
    margins_ = readMargins(attributes.rawText("margin"));
    fixed_ = booleanAttribute(attributes, "isfixed");
}

} // namespace kel
