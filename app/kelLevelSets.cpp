/*
 * Holds the adventure's missions (one file per set) and the endless search's locations as two
 * loaded documents, with current_ pointing at the level group being played. Adventure levels are
 * numbered from 1 across every mission in order; missionOf, levelAt and goToLevel walk the
 * missions, adding their counts to turn that number into a mission and an index within it. Each
 * load checks the new document before replacing anything, so a failing load throws and leaves the
 * previous set in place. Playing the endless search is current_ pointing at its locations.
 */
#include "kelLevelSets.h"

#include "game/kelLevel.h"
#include "game/kelMissionLevels.h"
#include "game/kelMissions.h"
#include "game/kelXMLExtension.h"
#include "platform/Exception.h"
#include "xui/xuiDocument.h"
#include "xui/xuiNodeSearch.h"
#include "xui/xuiXMLParser.h"

namespace kel {

namespace {

void fail(const std::string& path, const char* why)
{
    throw Exception("missing or bad level set file " + path, __FILE_NAME__, __LINE__, why);
}

} // namespace

kelLevelSets::kelLevelSets() = default;
kelLevelSets::~kelLevelSets() = default;

std::string kelLevelSets::missionsFileName(int32_t set)
{
    // Example: set 2 reads "levels2.xui".
    return "levels" + std::to_string(set) + ".xui";
}

std::unique_ptr<xuiDocument> kelLevelSets::load(const std::string& path) const
{
    xuiXMLParser parser;
    // The game's node types are registered so the parser can build them from the file.
    registerGameExtensions(parser);
    return parser.loadDocument(path);
}

void kelLevelSets::loadMissions(int32_t set)
{
    const std::string path = missionsFileName(set);
    std::unique_ptr<xuiDocument> document = load(path);
    if (!document)
        fail(path, "it cannot be read");
    kelMissions* missions = kelMissions::cast(findNode(document.get(), KEL_TYPE_MISSIONS));
    if (!missions)
        fail(path, "it holds no missions");
    // Every level across all missions is counted; a set whose missions are all empty is refused.
    int32_t levels = 0;
    for (int i = 0; i < missions->missionCount(); ++i)
        levels += missions->missionAt(i)->count();
    if (levels == 0)
        fail(path, "its missions hold no level");
    // current_ pointed into the document about to be freed, so it is cleared unless it is the
    // endless search's; goToLevel is needed before currentLevel answers again.
    if (current_ != unlimited_)
        current_ = nullptr;
    missionsDocument_ = std::move(document);
    missions_ = missions;
    currentLevelNumber_ = 0;
}

void kelLevelSets::loadUnlimited()
{
    std::unique_ptr<xuiDocument> document = load(kUnlimitedFile);
    if (!document)
        fail(kUnlimitedFile, "it cannot be read");
    kelLevels* levels = kelLevels::cast(findNode(document.get(), KEL_TYPE_LEVELS));
    if (!levels || levels->count() == 0)
        fail(kUnlimitedFile, "it holds no location");
    // The same for the endless search: a cursor into the old locations is dropped.
    if (current_ == unlimited_)
        current_ = nullptr;
    unlimitedDocument_ = std::move(document);
    unlimited_ = levels;
}

int32_t kelLevelSets::missionCount() const
{
    return missions_ ? missions_->missionCount() : 0;
}

kelMission* kelLevelSets::mission(int32_t number) const
{
    // Missions are numbered from 1; the loops below end at the first number for which this gives
    // null.
    return missions_ ? missions_->missionAt(number - 1) : nullptr;
}

int32_t kelLevelSets::levelCount() const
{
    int32_t count = 0;
    for (int32_t number = 1; kelMission* found = mission(number); ++number)
        count += found->count();
    return count;
}

int32_t kelLevelSets::missionOf(int32_t level) const
{
    if (level < 1)
        return 0;
    int32_t before = 0;
    for (int32_t number = 1; kelMission* found = mission(number); ++number) {
        // Example: missions of 3 and 4 levels: level 5 is past 3, so before becomes 3, and 5 is
        // within 3 + 4, giving mission 2. A level past the last gives 0.
        if (level <= before + found->count())
            return number;
        before += found->count();
    }
    return 0;
}

kelLevel* kelLevelSets::levelAt(int32_t level) const
{
    int32_t before = 0;
    for (int32_t number = 1; kelMission* found = mission(number); ++number) {
        // Example: with missions of 3 and 4 levels, level 5 is child 5 - 3 - 1 = 1, the second of
        // mission 2.
        if (level >= 1 && level <= before + found->count())
            return found->childAt(level - before - 1);
        before += found->count();
    }
    return nullptr;
}

kelLevel* kelLevelSets::goToLevel(int32_t level)
{
    int32_t before = 0;
    for (int32_t number = 1; kelMission* found = mission(number); ++number) {
        if (level >= 1 && level <= before + found->count()) {
            // The mission's own cursor, current_ and the level number move together, so
            // currentLevel and levelAfterCurrent agree.
            found->setCurrent(level - before - 1);
            current_ = found;
            currentLevelNumber_ = level;
            return found->currentChild();
        }
        before += found->count();
    }
    return nullptr;
}

kelLevel* kelLevelSets::levelAfterCurrent() const
{
    // Null at the last level, which nextLevel takes as the end of the adventure; the endless
    // search never has a next level.
    return playingUnlimited() ? nullptr : levelAt(currentLevelNumber_ + 1);
}

bool kelLevelSets::currentStartsMission() const
{
    return current_ && !playingUnlimited() && current_->current() == 0;
}

kelLevel* kelLevelSets::currentLevel() const
{
    return current_ ? current_->currentChild() : nullptr;
}

void kelLevelSets::playUnlimited()
{
    // The locations are loaded on first use.
    if (!unlimited_)
        loadUnlimited();
    current_ = unlimited_;
    currentLevelNumber_ = 0;
}

bool kelLevelSets::playingUnlimited() const
{
    // The null check matters: with neither set loaded, both pointers are null and would compare
    // equal.
    return current_ != nullptr && current_ == unlimited_;
}

} // namespace kel
