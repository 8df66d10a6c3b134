// The adventure's missions, in play order, as a data document lists them; the application walks
// them mission by mission (kelMission) and level by level.
#pragma once

#include "kelMissionLevels.h"

#include "xui/game/kelTypeIds.h"
#include "xui/xuiContainer.h"

namespace kel {

class kelMission;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class kelMissions : public xuiContainer {
public:
    kelMissions();

    static kelMissions* cast(xuiNode* node);
    bool isKindOf(int32_t kind) const override;

    // "mode", as for a level list.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    kelLevelSetMode mode() const { return mode_; }
    // The mission at index among the mission children; null outside them.
    kelMission* missionAt(int index) const;
    int missionCount() const;

private:
    kelLevelSetMode mode_ = kelLevelSetMode::SeekFind;
};

} // namespace kel
