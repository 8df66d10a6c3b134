/*
 * A missions node that answers to its own kind and to a container's, finds missions by counting
 * only its mission children, and reads its level-set mode from the "mode" attribute.
 */
#include "kelMissions.h"

#include "xui/game/kelKinds.h"
#include "xui/xuiXMLAttributes.h"

namespace kel {

kelMissions::kelMissions() : xuiContainer(KEL_TYPE_MISSIONS)
{
}

kelMissions* kelMissions::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_MISSIONS) ? static_cast<kelMissions*>(node) : nullptr;
}

bool kelMissions::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTAINER});
}

kelMission* kelMissions::missionAt(int index) const
{
    if (index < 0)
        return nullptr;
    for (int i = 0; i < childCount(); ++i) {
        kelMission* mission = kelMission::cast(childAt(i));
        // index counts down on mission children only: with children text, A, B, index 1 skips the
        // text and returns B.
        if (mission && index-- == 0)
            return mission;
    }
    return nullptr;
}

int kelMissions::missionCount() const
{
    int count = 0;
    for (int i = 0; i < childCount(); ++i)
        count += kelMission::cast(childAt(i)) != nullptr ? 1 : 0;
    return count;
}

void kelMissions::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache&)
{
    mode_ = readLevelSetMode(attributes.getAttribute("mode"), mode_);
}

} // namespace kel
