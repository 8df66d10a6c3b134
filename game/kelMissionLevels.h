// The level sets: a mission of the adventure (kelMission) and a list of levels (kelLevels), which
// in the unlimited mode is the endless search's list of locations. Both are data holders whose
// children are kelLevel records, with the few walking helpers the application needs: the current
// level, the next one, a shuffled visiting order and look-ups by location.
//
// Indexes count the level children only; anything else listed in a set is skipped by every
// operation here.
#pragma once

#include "xui/game/kelTypeIds.h"
#include "xui/xuiContainer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kel {

class kelLevel;
class xuiXMLAttributes;
class xuiXMLNodeCache;

enum class kelLevelSetMode : int32_t { SeekFind = 0, Unlimited = 1 };

// "unlimited" and "seekfind" choose a mode; any other word leaves mode as it was.
kelLevelSetMode readLevelSetMode(std::string_view word, kelLevelSetMode mode);

class kelMissionLevels : public xuiContainer {
public:
    // The node as a level set (a mission or a level list), else null.
    static kelMissionLevels* cast(xuiNode* node);

    // The level at index, null outside 0..count()-1. Hides the container's childAt on purpose:
    // seen as a level set, the children are its levels.
    kelLevel* childAt(int index) const;
    // The number of levels.
    int count() const;
    std::vector<kelLevel*> levels() const;

    int current() const { return current_; }
    // Clamped to the levels there are (0 without any).
    void setCurrent(int index);
    kelLevel* currentChild() const { return childAt(current_); }
    // Moves to the next level and answers it; after the last one the set starts again at the
    // first level and answers null.
    kelLevel* next();
    bool hasNext() const;
    // The levels' times added up, in seconds (saturated).
    int32_t totalTime() const;
    // The first level whose location is name; null when none is.
    kelLevel* findLevel(std::string_view name) const;

    // A new visiting order: every level index once, shuffled with the project's generator.
    void shuffleOrder();
    const std::vector<int>& order() const { return order_; }
    // The location of the k-th level in the visiting order, k wrapping around it in both
    // directions; nothing before the order is shuffled.
    std::optional<std::string> locationAt(int k) const;

    // The sets of objects left per location, as the profile keeps them: pairs of a location, a
    // colon and a count, separated by commas ("library:3,harbour:0"). Each named level takes its
    // count; a pair without a colon, with a count that is no number or naming no level is
    // skipped, and a negative count is taken as 0. This sits on the base class because both a
    // mission and the unlimited game's location list (a level list in the unlimited mode) keep
    // sets per location.
    void applySets(std::string_view text);
    // The levels' sets added up (saturated).
    int32_t totalSets() const;

protected:
    explicit kelMissionLevels(int32_t typeId);

private:
    int current_ = 0;
    std::vector<int> order_;
};

// A mission of the adventure: its levels in play order. No attributes of its own.
class kelMission : public kelMissionLevels {
public:
    kelMission();

    static kelMission* cast(xuiNode* node);
    bool isKindOf(int32_t kind) const override;
};

// A list of levels: a mission's levels in "seekfind" mode (the default), or the unlimited game's
// locations in "unlimited" mode.
class kelLevels : public kelMissionLevels {
public:
    kelLevels();

    static kelLevels* cast(xuiNode* node);
    bool isKindOf(int32_t kind) const override;

    // "mode".
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    kelLevelSetMode mode() const { return mode_; }
    void setMode(kelLevelSetMode mode) { mode_ = mode; }
    bool unlimited() const { return mode_ == kelLevelSetMode::Unlimited; }

private:
    kelLevelSetMode mode_ = kelLevelSetMode::SeekFind;
};

} // namespace kel
