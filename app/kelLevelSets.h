// The level sets the application plays: the adventure's missions ("levels1.xui" on a first
// playthrough, "levels2.xui" on the next; the profile's "levels" chooses) and the endless
// search's locations ("unlimited.xui"). Each is a document of its own, read through the game's
// factory and kept out of the screen tree: it is data, never drawn.
//
// The adventure's level set is the mission being played; its levels follow each other, and the
// mission after it takes over when it is done. The profile counts levels across the whole
// adventure (level 7 is the second level of mission 2 when missions have five levels).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace kel {

class kelLevel;
class kelLevels;
class kelMission;
class kelMissionLevels;
class kelMissions;
class xuiDocument;

class kelLevelSets {
public:
    static constexpr const char* kUnlimitedFile = "unlimited.xui";

    kelLevelSets();
    ~kelLevelSets();
    kelLevelSets(const kelLevelSets&) = delete;
    kelLevelSets& operator=(const kelLevelSets&) = delete;

    // "levels<set>.xui". Throws Exception naming the file when it is missing, cannot be read or
    // holds no mission with a level: the adventure cannot be played without it.
    void loadMissions(int32_t set);
    // "unlimited.xui", the same way; it must hold a level list with at least one location.
    void loadUnlimited();
    static std::string missionsFileName(int32_t set);

    // ---- The adventure ----
    int32_t missionCount() const;
    // Levels of every mission together.
    int32_t levelCount() const;
    // 1-based, across missions; null outside 1..levelCount().
    kelLevel* levelAt(int32_t level) const;
    // The mission (1-based) that holds level; 0 outside the adventure.
    int32_t missionOf(int32_t level) const;
    // 1-based; null outside 1..missionCount().
    kelMission* mission(int32_t number) const;
    // Makes level the current one: its mission becomes the current level set, positioned on it.
    // Answers the level, or null outside 1..levelCount().
    kelLevel* goToLevel(int32_t level);
    // The level after the current one, crossing into the next mission; null after the last.
    // Does not move.
    kelLevel* levelAfterCurrent() const;
    // The first level of its mission.
    bool currentStartsMission() const;

    // ---- What is being played ----
    // The current mission or, in an endless search, the list of its locations.
    kelMissionLevels* current() const { return current_; }
    kelLevel* currentLevel() const;
    // 1-based across the adventure; 0 when an endless search is played.
    int32_t currentLevelNumber() const { return currentLevelNumber_; }
    kelLevels* unlimited() const { return unlimited_; }
    // Plays the endless search's locations; loads them first when needed.
    void playUnlimited();
    bool playingUnlimited() const;

private:
    std::unique_ptr<xuiDocument> load(const std::string& path) const;

    std::unique_ptr<xuiDocument> missionsDocument_;
    std::unique_ptr<xuiDocument> unlimitedDocument_;
    kelMissions* missions_ = nullptr;
    kelLevels* unlimited_ = nullptr;
    kelMissionLevels* current_ = nullptr;
    int32_t currentLevelNumber_ = 0;
};

} // namespace kel
