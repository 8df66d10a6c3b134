/*
 * Reads a level's attributes in one of two groups, chosen by the kind and mode of the node it is
 * listed in, and answers its location name. Only the group that is read gets set; the other keeps
 * its defaults.
 */
#include "kelLevel.h"

#include "kelMissionLevels.h"
#include "kelNameList.h"

#include "xui/game/kelKinds.h"
#include "xui/xuiValueSyntax.h"
#include "xui/xuiXMLAttributes.h"

namespace kel {

kelLevel::kelLevel() : xuiControl(KEL_TYPE_LEVEL)
{
}

kelLevel* kelLevel::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_LEVEL) ? static_cast<kelLevel*>(node) : nullptr;
}

bool kelLevel::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL});
}

const std::string& kelLevel::location() const
{
    // hasLocation_ decides here, not emptiness, so a "location" written empty gives an empty name
    // rather than the id.
    return hasLocation_ ? location_ : id();
}

// ---- Reading --------------------------------------------------------------------------------

void kelLevel::readAttributes(const xuiXMLAttributes& attributes, xuiNode* parent)
{
    // cast yields null for a parent that is not a level set, and that sends the level to the
    // mission group.
    const kelLevels* set = kelLevels::cast(parent);
    if (set && set->mode() == kelLevelSetMode::Unlimited)
        readLocation(attributes);
    else
        readMissionLevel(attributes);
}

void kelLevel::readLocation(const xuiXMLAttributes& attributes)
{
    hasLocation_ = attributes.hasAttribute("location");
    location_ = attributes.getAttribute("location");
    sets_ = integerAttribute(attributes, "sets");
    stdObjects_ = integerAttribute(attributes, "stdobjects", kDefaultStdObjects);
}

void kelLevel::readMissionLevel(const xuiXMLAttributes& attributes)
{
    scenes_ = splitNameList(attributes.getAttribute("scenes"));
    mapBackground_ = integerAttribute(attributes, "mapbg", kDefaultMapBackground);
    clue_ = integerAttribute(attributes, "clue");
    time_ = integerAttribute(attributes, "time");
    objects_ = integerAttribute(attributes, "objects", kDefaultObjects);
    miniGame_ = attributes.getAttribute("minigame");
    miniGameScene_ = attributes.getAttribute("minigamescene");
}

} // namespace kel
