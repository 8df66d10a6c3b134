// One level of a mission, or one location of the unlimited game: a data record written as a
// "level" element inside its level set. Which attributes it takes depends on the set it stands in:
// inside a level set in the unlimited mode it is a location ("location", "sets", "stdobjects");
// anywhere else it is a mission level ("scenes", "mapbg", "clue", "time", "objects", "minigame",
// "minigamescene"). The set's mode is read in the same attribute pass, before its children, so it
// is known when the level reads its own attributes.
#pragma once

#include "xui/game/kelTypeIds.h"
#include "xui/xuiControl.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kel {

class xuiXMLAttributes;

class kelLevel : public xuiControl {
public:
    static constexpr int32_t kDefaultObjects = 10;
    static constexpr int32_t kDefaultStdObjects = 10;
    static constexpr int32_t kDefaultMapBackground = 1;

    kelLevel();

    // The node as a level when it is one, else null.
    static kelLevel* cast(xuiNode* node);

    bool isKindOf(int32_t kind) const override;

    // parent is the node the level is listed in: the attribute group follows its kind and mode.
    // Missing numbers keep their defaults; numbers that cannot be read are 0.
    void readAttributes(const xuiXMLAttributes& attributes, xuiNode* parent);

    // The location's name: its "location", or the level's id when it has none.
    const std::string& location() const;
    int32_t sets() const { return sets_; }
    void setSets(int32_t sets) { sets_ = sets; }
    int32_t stdObjects() const { return stdObjects_; }

    // The scenes to visit, in order, as written in "scenes".
    const std::vector<std::string>& scenes() const { return scenes_; }
    int32_t sceneCount() const { return static_cast<int32_t>(scenes_.size()); }
    // The map background ("mapbgstart%02d" and "mapbgend%02d") the level is shown on.
    int32_t mapBackground() const { return mapBackground_; }
    int32_t clue() const { return clue_; }
    // Seconds.
    int32_t time() const { return time_; }
    // The objects to find in the whole level.
    int32_t totalObjects() const { return objects_; }
    // The puzzle file that follows the scenes; its extension chooses the game.
    const std::string& miniGame() const { return miniGame_; }
    const std::string& miniGameScene() const { return miniGameScene_; }

private:
    void readLocation(const xuiXMLAttributes& attributes);
    void readMissionLevel(const xuiXMLAttributes& attributes);

    std::string location_;
    bool hasLocation_ = false;
    int32_t sets_ = 0;
    int32_t stdObjects_ = kDefaultStdObjects;
    std::vector<std::string> scenes_;
    int32_t mapBackground_ = kDefaultMapBackground;
    int32_t clue_ = 0;
    int32_t time_ = 0;
    int32_t objects_ = kDefaultObjects;
    std::string miniGame_;
    std::string miniGameScene_;
};

} // namespace kel
