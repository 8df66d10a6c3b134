/*
 * Reads one player-list entry from an element's attributes into entry, taking every value as raw
 * text; for kind checks and cast the node counts as a control.
 */
#include "kelPlayerOnList.h"

#include "xui/game/kelKinds.h"
#include "xui/xuiXMLAttributes.h"

namespace kel {

kelPlayerOnList::kelPlayerOnList() : xuiControl(KEL_TYPE_PLAYERONLIST)
{
}

kelPlayerOnList* kelPlayerOnList::cast(xuiNode* node)
{
    // The check goes through isKindOf, so any node that answers this kind is accepted.
    return node != nullptr && node->isKindOf(KEL_TYPE_PLAYERONLIST) ? static_cast<kelPlayerOnList*>(node) : nullptr;
}

bool kelPlayerOnList::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL});
}

void kelPlayerOnList::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    (void)cache;
    entry.name = attributes.rawText("name");
    entry.file = attributes.rawText("file");
    // The match is exact and case-sensitive, so "Male" or an empty value becomes generic.
    entry.gender = genderOfWord(attributes.rawText("gender"));
    entry.isDefault = attributes.rawText("default") == "true";
}

} // namespace kel
