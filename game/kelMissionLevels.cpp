/*
 * Gives the mission and level-set containers a shared view of their kelLevel children; other
 * children are skipped wherever levels are counted or indexed. A current index moves through the
 * levels, and a shuffled visiting order maps positions to locations. Per-location set counts come
 * from a name list of "name:count" pairs. Totals of times and sets are summed in 64 bits and then
 * clamped into int32.
 */
#include "kelMissionLevels.h"

#include "kelLevel.h"
#include "kelNameList.h"

#include "platform/crtRand.h"
#include "platform/numberReaders.h"
#include "xui/game/kelKinds.h"
#include "xui/xuiXMLAttributes.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <numeric>
#include <utility>

namespace kel {

namespace {

int32_t saturate(int64_t value)
{
    // Keeps large sums from wrapping: a 64-bit total of 3,000,000,000 becomes INT32_MAX.
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// A count as the profile writes it: digits, perhaps signed, and nothing else but blanks around.
std::optional<int32_t> readCount(std::string_view text)
{
    text = trimBlanks(text);
    std::string_view digits = text;
    // At most one leading sign is allowed. A lone "+" leaves no digits and so gives nothing, and
    // so does "12a".
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-'))
        digits.remove_prefix(1);
    const bool allDigits = std::all_of(digits.begin(), digits.end(),
                                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
    if (digits.empty() || !allDigits)
        return std::nullopt;
    // The sign is still in the text passed on, so "-3" is read as negative.
    return readInteger(text);
}

} // namespace

kelLevelSetMode readLevelSetMode(std::string_view word, kelLevelSetMode mode)
{
    // Any other word, the empty one included, keeps the mode passed in.
    if (word == "unlimited")
        return kelLevelSetMode::Unlimited;
    if (word == "seekfind")
        return kelLevelSetMode::SeekFind;
    return mode;
}

// ---- kelMissionLevels -----------------------------------------------------------------------

kelMissionLevels::kelMissionLevels(int32_t typeId) : xuiContainer(typeId)
{
}

kelMissionLevels* kelMissionLevels::cast(xuiNode* node)
{
    // Either kind is accepted, because kelMission and kelLevels both derive from this class.
    if (node != nullptr && (node->isKindOf(KEL_TYPE_MISSION) || node->isKindOf(KEL_TYPE_LEVELS)))
        return static_cast<kelMissionLevels*>(node);
    return nullptr;
}

std::vector<kelLevel*> kelMissionLevels::levels() const
{
    std::vector<kelLevel*> found;
    // The qualified call reaches every child; this class's own childAt counts only levels.
    for (int i = 0; i < childCount(); ++i) {
        if (kelLevel* level = kelLevel::cast(xuiContainer::childAt(i)))
            found.push_back(level);
    }
    return found;
}

kelLevel* kelMissionLevels::childAt(int index) const
{
    if (index < 0)
        return nullptr;
    for (int i = 0; i < childCount(); ++i) {
        kelLevel* level = kelLevel::cast(xuiContainer::childAt(i));
        // The index counts down only on levels: with children [label, level A, level B], index 1
        // answers B.
        if (level && index-- == 0)
            return level;
    }
    return nullptr;
}

int kelMissionLevels::count() const
{
    return static_cast<int>(levels().size());
}

void kelMissionLevels::setCurrent(int index)
{
    // With no levels the upper bound is max(-1, 0) = 0, so the clamp stays valid and current
    // becomes 0.
    current_ = std::clamp(index, 0, std::max(count() - 1, 0));
}

kelLevel* kelMissionLevels::next()
{
    // Past the last level, the index wraps to 0 and null tells the caller that the set is done.
    if (!hasNext()) {
        current_ = 0;
        return nullptr;
    }
    ++current_;
    return currentChild();
}

bool kelMissionLevels::hasNext() const
{
    // Widening to 64 bits keeps current_ + 1 from overflowing.
    return int64_t{current_} + 1 < count();
}

int32_t kelMissionLevels::totalTime() const
{
    int64_t total = 0;
    for (const kelLevel* level : levels())
        total += level->time();
    return saturate(total);
}

kelLevel* kelMissionLevels::findLevel(std::string_view name) const
{
    for (kelLevel* level : levels()) {
        if (level->location() == name)
            return level;
    }
    return nullptr;
}

// ---- Visiting order -------------------------------------------------------------------------

void kelMissionLevels::shuffleOrder()
{
    const int n = count();
    order_.resize(static_cast<std::size_t>(n));
    std::iota(order_.begin(), order_.end(), 0);
    // A Fisher–Yates pass swaps each slot with one taken from the rest of the slots; with 0 or 1
    // levels nothing is swapped.
    for (int i = 0; i + 1 < n; ++i)
        std::swap(order_[i], order_[i + crtRand() % (n - i)]);
}

std::optional<std::string> kelMissionLevels::locationAt(int k) const
{
    if (order_.empty())
        return std::nullopt;
    const int64_t size = static_cast<int64_t>(order_.size());
    // Wraps any k into range, negative ones too: with 4 entries, k = -1 gives 3 and k = 5 gives 1.
    const int64_t wrapped = (k % size + size) % size;
    // The order may be older than the levels: a level removed since answers nothing.
    const kelLevel* level = childAt(order_[static_cast<std::size_t>(wrapped)]);
    if (!level)
        return std::nullopt;
    return level->location();
}

// ---- Sets per location ----------------------------------------------------------------------

void kelMissionLevels::applySets(std::string_view text)
{
    for (const std::string& pair : splitNameList(text)) {
        // The last colon splits each pair, so a name may hold colons, and a pair without one is
        // skipped.
        const std::size_t colon = pair.rfind(':');
        if (colon == std::string::npos)
            continue;
        const std::optional<int32_t> sets = readCount(std::string_view(pair).substr(colon + 1));
        kelLevel* level = findLevel(trimBlanks(std::string_view(pair).substr(0, colon)));
        // A count that cannot be read, or a name that matches no level, leaves the levels
        // unchanged. A negative count is stored as 0, so "Dock:-2" sets 0.
        if (sets && level)
            level->setSets(std::max(*sets, 0));
    }
}

int32_t kelMissionLevels::totalSets() const
{
    int64_t total = 0;
    for (const kelLevel* level : levels())
        total += level->sets();
    return saturate(total);
}

// ---- kelMission -----------------------------------------------------------------------------

kelMission::kelMission() : kelMissionLevels(KEL_TYPE_MISSION)
{
}

kelMission* kelMission::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_MISSION) ? static_cast<kelMission*>(node) : nullptr;
}

bool kelMission::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTAINER});
}

// ---- kelLevels ------------------------------------------------------------------------------

kelLevels::kelLevels() : kelMissionLevels(KEL_TYPE_LEVELS)
{
}

kelLevels* kelLevels::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_LEVELS) ? static_cast<kelLevels*>(node) : nullptr;
}

bool kelLevels::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTAINER});
}

void kelLevels::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache&)
{
    // A word other than "unlimited" or "seekfind" keeps the mode the set already has.
    mode_ = readLevelSetMode(attributes.getAttribute("mode"), mode_);
}

} // namespace kel
