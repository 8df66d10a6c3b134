#include "kelPlayerOnList.h"

#include "xui/game/kelKinds.h"
#include "xui/xuiXMLAttributes.h"

#include <algorithm>

namespace kel {

namespace {

std::string rawText(const xuiXMLAttributes& attributes, std::string_view name)
{
    const std::string* value = attributes.rawValue(name);
    return value ? *value : std::string();
}

} // namespace

kelPlayerOnList::kelPlayerOnList() : xuiControl(KEL_TYPE_PLAYERONLIST)
{
}

kelPlayerOnList* kelPlayerOnList::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_PLAYERONLIST) ? static_cast<kelPlayerOnList*>(node) : nullptr;
}

bool kelPlayerOnList::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL});
}

void kelPlayerOnList::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    (void)cache;
    entry.name = rawText(attributes, "name");
    entry.file = rawText(attributes, "file");
    const std::string genderText = rawText(attributes, "gender");
    const auto words = genderWords();
    const auto found = std::find(words.begin(), words.end(), genderText);
    entry.gender = found == words.end() ? kGenderGeneric : static_cast<int32_t>(found - words.begin());
    entry.isDefault = rawText(attributes, "default") == "true";
}

} // namespace kel
