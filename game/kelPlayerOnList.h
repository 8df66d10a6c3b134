// One entry of the player list file: a player's name, the file of their saved game, their
// gender and whether they are the one loaded at start-up.
#pragma once

#include "kelPlayerProfile.h"

#include "xui/game/kelTypeIds.h"
#include "xui/xuiControl.h"

#include <cstdint>
#include <string>

namespace kel {

class xuiXMLAttributes;
class xuiXMLNodeCache;

struct kelPlayerEntry {
    std::string name;
    std::string file;
    bool isDefault = false;
    int32_t gender = kGenderGeneric;

    bool operator==(const kelPlayerEntry&) const = default;
};

class kelPlayerOnList : public xuiControl {
public:
    kelPlayerOnList();

    static kelPlayerOnList* cast(xuiNode* node);
    bool isKindOf(int32_t kind) const override;

    // "name", "file", "gender" (anything but "male" or "female" is generic) and "default" (true
    // only for "true"). Never through the string table: these are the player's own words.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    kelPlayerEntry entry;
};

} // namespace kel
