// A player's whole game: progress through missions and levels, scores, times, the items and
// objects already found and the one-time flags. A saved game is a document holding one
// "playerprofile" element; its attributes are listed once, in the order they are written, in
// profileFields(), so the reader here and the writer of saved games can never drift apart.
#pragma once

#include "xui/game/kelTypeIds.h"
#include "xui/xuiControl.h"

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kel {

class xuiXMLAttributes;
class xuiXMLNodeCache;

enum kelGender : int32_t { kGenderGeneric = 0, kGenderMale = 1, kGenderFemale = 2 };
enum kelUnlimitedMode : int32_t { kUnlimitedSeekAndFind = 0, kUnlimitedBonusGame = 1 };

// Names found per location name, in the order they were found.
using kelLocationLists = std::map<std::string, std::vector<std::string>>;

// What was found and is saved beside the profile element as lists of labels: in the running
// scene, and per location visited before.
struct kelFoundLists {
    std::vector<std::string> scene;
    kelLocationLists locations;

    bool empty() const { return scene.empty() && locations.empty(); }
    bool operator==(const kelFoundLists&) const = default;
};

class kelPlayerProfile : public xuiControl {
public:
    static constexpr int kFlagCount = 36;
    static constexpr int32_t kNewItemMaximum = 25;
    static constexpr int kRankCount = 15;
    // Below the first rank's threshold: a valid rank without a title.
    static constexpr int32_t kNoRank = -1;
    // "missions" and "levels" choose one of the two sets of missions and levels.
    static constexpr int32_t kFirstLevelSet = 1;
    static constexpr int32_t kLastLevelSet = 2;

    kelPlayerProfile();

    static kelPlayerProfile* cast(xuiNode* node);
    bool isKindOf(int32_t kind) const override;

    // Empties the per-location maps of found objects and differences.
    virtual void clearSceneLists();
    virtual int32_t cluesFound() const { return clues; }

    // Every attribute of profileFields() is assigned: a missing one reads as 0, empty or false,
    // except those whose field says otherwise.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    // Brings progress and counters read from a file into the range the game can use. Answers
    // the names of the fields it had to change.
    std::vector<std::string> clampToUsableRanges();
    // Brings "mission" and "level" into the missions and levels of the set being played; answers
    // the names of the fields it had to change.
    std::vector<std::string> clampProgress(int32_t missionCount, int32_t levelCount);

    // Persisted.
    std::string userName;
    std::string fileName;
    int32_t gamesPlayed = 0;
    int32_t missions = 1;
    int32_t mission = 1;
    int32_t levels = 1;
    int32_t level = 1;
    int32_t bonusGameLevel = 1;
    int32_t maxBonusGameLevel = 6;
    int32_t score = 0;
    int32_t rank = 0;
    int32_t clues = 0;
    int32_t perfectSearch = 0;
    int32_t levelScore = 0;
    int32_t miniGameScore = 0;
    float time = 0.0f;
    float levelTime = 0.0f;
    float miniGameLevelStartTime = 0.0f;
    int32_t specialItem1 = 0;
    int32_t specialItem2 = 0;
    int32_t hiddenItem = 0;
    int32_t levelSpecialItem1 = 0;
    int32_t levelSpecialItem2 = 0;
    std::string scenes;
    std::string unlimitedScenes;
    int32_t objects = 0;
    int32_t pickedObjectsLevels = 0;
    int32_t pickedObjectsUnlimited = 0;
    int32_t bestTotalScore = 0;
    int32_t bestUnlimitedSafScore = 0;
    int32_t bestUnlimitedBonusScore = 0;
    int32_t specialItemHint = 0;
    int32_t unlimitedMode = kUnlimitedSeekAndFind;
    int32_t unlimitedSafScore = 0;
    int32_t unlimitedBonusScore = 0;
    float unlimitedSafTime = 0.0f;
    float unlimitedBonusTime = 0.0f;
    std::string setsInLocations;
    std::string specialItem1Picked;
    std::string specialItem2Picked;
    std::string hiddenItemPicked;
    int32_t gender = kGenderGeneric;
    int32_t finalPuzzle = 0;
    // In the order of flagNames(); see there for the values of a new profile.
    std::array<bool, kFlagCount> flags{};

    // Not persisted.
    bool unlimitedRunning = false;
    int32_t maxSpecialItem1 = kNewItemMaximum;
    int32_t maxSpecialItem2 = kNewItemMaximum;
    int32_t maxHiddenItem = kNewItemMaximum;
    std::array<int32_t, kRankCount> rankThresholds{};
    kelFoundLists picked;
    kelFoundLists unlimitedPicked;
    kelLocationLists differences;
    kelLocationLists unlimitedDifferences;

    // The flags by name; null (or false) for a name that is no flag.
    static int flagIndex(std::string_view name);
    bool* flag(std::string_view name);
    bool flagValue(std::string_view name) const;
};

// The class that is created and loaded.
class kelVNR4PlayerProfile : public kelPlayerProfile {
public:
    ~kelVNR4PlayerProfile() override = default;
};

// One persisted attribute of the profile element.
struct kelProfileField {
    enum class Kind { Integer, Decimal, Text, Flag, Choice };

    std::string_view name;
    Kind kind;
    int32_t kelPlayerProfile::*integer = nullptr; // Integer, Choice
    float kelPlayerProfile::*decimal = nullptr;
    std::string kelPlayerProfile::*text = nullptr;
    int flagIndex = -1;
    // Choice: the words in value order; a word not among them leaves the value as it was.
    std::span<const std::string_view> words = {};
    // Choice: the value when the attribute is missing, or -1 to keep the value as it was.
    int32_t missingChoice = -1;
    // Read when name is missing: the name an older writer might have used.
    std::string_view olderName = {};
    // Text written only when not empty.
    bool optional = false;
};

// Every attribute in the order it is written.
std::span<const kelProfileField> profileFields();
// The 36 flag names in their written order.
std::span<const std::string_view> flagNames();
std::span<const std::string_view> genderWords();
// The gender a word names; generic for any other word.
int32_t genderOfWord(std::string_view word);

} // namespace kel
