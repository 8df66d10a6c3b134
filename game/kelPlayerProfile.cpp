/*
 * Describes every saved-game attribute once, as a compile-time table of fields pointing at profile
 * members, and reads a profile element by walking that table. Each field fetches its raw
 * attribute, falling back to an older name, and stores it according to its kind. The table holds
 * the 41 leading fields, then the 36 flags in flag order, then gender and finalpuzzle. After
 * reading, clampToUsableRanges bounds what needs no level set; clampProgress, once the set's
 * mission and level counts are known, bounds mission and level.
 */
#include "kelPlayerProfile.h"

#include "platform/numberReaders.h"
#include "xui/game/kelKinds.h"
#include "xui/xuiXMLAttributes.h"

#include <algorithm>
#include <cmath>

namespace kel {

namespace {

using P = kelPlayerProfile;
using K = kelProfileField::Kind;

// A name's index here is its index in flags and its place in the written order; the array size is
// fixed at kFlagCount, so more names than that will not compile.
constexpr std::array<std::string_view, kelPlayerProfile::kFlagCount> kFlagNames = {
    "isshownmissedpenalty", "isimmediateexit", "isgamerestarted", "isunlimitedsafrestarted",
    "isunlimitedbonusrestarted", "isunlimitedsaffinish", "isunlimitedbonusfinish", "isunlimitedsafunlocked",
    "isunlimitedbonusunlocked", "isfinaljigsaw", "isfinalpuzzle", "isminigame", "isfirsttimerestartgame",
    "isfirsttimemap", "isnewmissionlevel", "islevelsummary", "isfirsttimeeyespy", "isfirsttimetilegame",
    "isfirsttimetilerotgame", "isfirsttimewordsearchgame", "isfirsttimematchonegame",
    "isfirsttimematchtwogame", "isfirsttimematchthreegame", "isfirsttimeblockpuzzlegame",
    "isfirsttimesimonsaysgame", "isfirsttimestdgame", "isfirsttimeplacegame", "isfirsttimejigsaw",
    "isfirsttimeskippuzzle", "isfirsttimefoundspecialitem1", "isfirsttimefoundspecialitem2",
    "isfirsttimefoundhiddenitem", "isfirsttimehintsaf", "isfirsttimehintunlimited", "isspecialitem1found",
    "isspecialitem2found"};

// A new profile has "isfirsttimemap", "isnewmissionlevel" and every first-time flag from
// "isfirsttimeeyespy" to "isfirsttimehintunlimited" set.
constexpr std::array<int, 2> kSetFlags = {13, 14};
// The range is inclusive and covers 18 flags; with the two above, a new profile starts with 20
// flags set.
constexpr int kFirstSetFlag = 16;
constexpr int kLastSetFlag = 33;

// A choice stores the index of the matching word, so this order must match kelGender: generic 0,
// male 1, female 2.
constexpr std::array<std::string_view, 3> kGenderWords = {"generic", "male", "female"};
constexpr std::array<std::string_view, 2> kUnlimitedModeWords = {"seekandfind", "bonusgame"};
constexpr std::array<std::string_view, 3> kFinalPuzzleWords = {"stage1", "stage2", "stage3"};

// Builders for the field table: each sets the kind and the one member pointer that kind uses, and
// leaves the other pointers null.
constexpr kelProfileField integer(std::string_view name, int32_t P::*member, std::string_view olderName = {})
{
    return {.name = name, .kind = K::Integer, .integer = member, .olderName = olderName};
}
constexpr kelProfileField decimal(std::string_view name, float P::*member)
{
    return {.name = name, .kind = K::Decimal, .decimal = member};
}
constexpr kelProfileField text(std::string_view name, std::string P::*member, bool optional = false)
{
    return {.name = name, .kind = K::Text, .text = member, .optional = optional};
}
constexpr kelProfileField choice(std::string_view name, int32_t P::*member, std::span<const std::string_view> words,
                                 int32_t missingChoice)
{
    return {.name = name, .kind = K::Choice, .integer = member, .words = words, .missingChoice = missingChoice};
}

// Must equal the number of entries in kLeadingFields; with fewer entries the array would keep
// empty fields, and makeFields would copy them too.
constexpr int kFieldsBeforeFlags = 41;

constexpr std::array<kelProfileField, kFieldsBeforeFlags> kLeadingFields = {
    integer("gamesplayed", &P::gamesPlayed),
    integer("missions", &P::missions),
    integer("mission", &P::mission),
    integer("levels", &P::levels),
    integer("level", &P::level),
    integer("bonusgamelevel", &P::bonusGameLevel),
    integer("maxbonusgamelevel", &P::maxBonusGameLevel),
    integer("score", &P::score),
    integer("rank", &P::rank),
    text("username", &P::userName),
    text("filename", &P::fileName),
    integer("clues", &P::clues),
    integer("perfectsearch", &P::perfectSearch),
    integer("levelscore", &P::levelScore),
    integer("minigamescore", &P::miniGameScore),
    decimal("time", &P::time),
    decimal("leveltime", &P::levelTime),
    decimal("mglevelstarttime", &P::miniGameLevelStartTime),
    integer("specialitem1", &P::specialItem1),
    integer("specialitem2", &P::specialItem2),
    integer("hiddenitem", &P::hiddenItem),
    integer("levelspecialitem1", &P::levelSpecialItem1),
    integer("levelspecialitem2", &P::levelSpecialItem2),
    text("scenes", &P::scenes),
    integer("objects", &P::objects),
    integer("pickedobjectslevels", &P::pickedObjectsLevels),
    integer("pickedobjectsunlimited", &P::pickedObjectsUnlimited),
    integer("bestunlimitedsafscore", &P::bestUnlimitedSafScore),
    // Written under these two names from the start; the other names were read by older builds
    // that never wrote them, so they are only a fallback.
    integer("bestunlimitedstdscore", &P::bestUnlimitedBonusScore, "bestunlimitedbonusscore"),
    integer("gemhint", &P::specialItemHint, "specialitemhint"),
    integer("besttotalscore", &P::bestTotalScore),
    choice("unlimitedmode", &P::unlimitedMode, kUnlimitedModeWords, kUnlimitedSeekAndFind),
    integer("unlimitedsafscore", &P::unlimitedSafScore),
    integer("unlimitedbonusscore", &P::unlimitedBonusScore),
    decimal("unlimitedsaftime", &P::unlimitedSafTime),
    decimal("unlimitedbonustime", &P::unlimitedBonusTime),
    text("unlimitedscenes", &P::unlimitedScenes),
    text("setsinlocations", &P::setsInLocations, true),
    text("specialitem1picked", &P::specialItem1Picked),
    text("specialitem2picked", &P::specialItem2Picked),
    text("hiddenitempicked", &P::hiddenItemPicked),
};

// Assembles the whole table at compile time: the leading fields, one Flag field per name carrying
// its index, then the two closing choices. The size, 41 + 36 + 2 = 79, is exactly what these three
// steps fill.
constexpr std::array<kelProfileField, kFieldsBeforeFlags + kelPlayerProfile::kFlagCount + 2> makeFields()
{
    std::array<kelProfileField, kFieldsBeforeFlags + kelPlayerProfile::kFlagCount + 2> fields{};
    size_t at = 0;
    for (const kelProfileField& field : kLeadingFields)
        fields[at++] = field;
    for (int i = 0; i < kelPlayerProfile::kFlagCount; ++i)
        fields[at++] = {.name = kFlagNames[static_cast<size_t>(i)], .kind = K::Flag, .flagIndex = i};
    // Both closing choices keep the member as it is when their attribute is missing, so a new
    // profile keeps gender generic and finalPuzzle at 0.
    fields[at++] = choice("gender", &P::gender, kGenderWords, -1);
    fields[at++] = choice("finalpuzzle", &P::finalPuzzle, kFinalPuzzleWords, -1);
    return fields;
}

constexpr auto kFields = makeFields();

// Example: gender "female" stores 2; a word such as "unknown" is not in the list and leaves the
// member unchanged; with no attribute, unlimitedmode becomes kUnlimitedSeekAndFind, while gender
// and finalpuzzle keep their values.
void readChoice(kelPlayerProfile& profile, const kelProfileField& field, const std::string* value)
{
    int32_t& target = profile.*field.integer;
    if (value == nullptr) {
        if (field.missingChoice >= 0)
            target = field.missingChoice;
        return;
    }
    const auto found = std::find(field.words.begin(), field.words.end(), *value);
    if (found != field.words.end())
        target = static_cast<int32_t>(found - field.words.begin());
}

void readField(kelPlayerProfile& profile, const kelProfileField& field, const xuiXMLAttributes& attributes)
{
    // User data is never looked up in a string table: a name starting with "@" stays a name.
    const std::string* value = attributes.rawValue(field.name);
    // Only a missing attribute falls back: an empty value under the current name wins over a
    // filled older one. A file with only "specialitemhint" still fills specialItemHint.
    if (value == nullptr && !field.olderName.empty())
        value = attributes.rawValue(field.olderName);
    // From here on, a missing attribute reads as empty text: Text stores an empty string and Flag
    // stores false. Choice still gets the null pointer, so it can tell a missing attribute from an
    // unknown word.
    const std::string_view text = value ? std::string_view(*value) : std::string_view();
    switch (field.kind) {
    case K::Integer: profile.*field.integer = readInteger(text); break;
    case K::Decimal: profile.*field.decimal = static_cast<float>(readDecimal(text)); break;
    case K::Text: profile.*field.text = std::string(text); break;
    // Only the exact text "true" sets a flag; "True" or "1" clears it.
    case K::Flag: profile.flags[static_cast<size_t>(field.flagIndex)] = text == "true"; break;
    case K::Choice: readChoice(profile, field, value); break;
    }
}

// Clamps value into [low, high]; records name when it had to.
void clampInto(int32_t& value, int32_t low, int32_t high, std::string_view name, std::vector<std::string>& changed)
{
    // std::clamp needs low <= high, and the callers keep that. Example: a rank of 20 with bounds
    // -1..14 becomes 14, and "rank" is recorded.
    const int32_t clamped = std::clamp(value, low, high);
    if (clamped != value) {
        value = clamped;
        changed.emplace_back(name);
    }
}

void clampTime(float& value, std::string_view name, std::vector<std::string>& changed)
{
    // NaN and infinities fail isfinite, and negatives are reset too: -3.5 becomes 0 and the name
    // is recorded. Large finite times are kept.
    if (!std::isfinite(value) || value < 0.0f) {
        value = 0.0f;
        changed.emplace_back(name);
    }
}

} // namespace

std::span<const kelProfileField> profileFields()
{
    return kFields;
}

std::span<const std::string_view> flagNames()
{
    return kFlagNames;
}

std::span<const std::string_view> genderWords()
{
    return kGenderWords;
}

// "male" gives 1; any word not in the list, including an empty one, gives generic.
int32_t genderOfWord(std::string_view word)
{
    const auto found = std::find(kGenderWords.begin(), kGenderWords.end(), word);
    return found == kGenderWords.end() ? kGenderGeneric : static_cast<int32_t>(found - kGenderWords.begin());
}

// Sets isfirsttimemap and isnewmissionlevel, then flags 16 through 33; all other flags start
// false. readAttributes assigns every flag, so a loaded file without a flag's attribute clears
// that default.
kelPlayerProfile::kelPlayerProfile() : xuiControl(KEL_TYPE_PLAYERPROFILE)
{
    for (int i : kSetFlags)
        flags[static_cast<size_t>(i)] = true;
    for (int i = kFirstSetFlag; i <= kLastSetFlag; ++i)
        flags[static_cast<size_t>(i)] = true;
}

kelPlayerProfile* kelPlayerProfile::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_PLAYERPROFILE) ? static_cast<kelPlayerProfile*>(node) : nullptr;
}

bool kelPlayerProfile::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL});
}

// Only the per-location maps are emptied; the scene lists of picked and unlimitedPicked are left
// as they are.
void kelPlayerProfile::clearSceneLists()
{
    picked.locations.clear();
    unlimitedPicked.locations.clear();
    differences.clear();
    unlimitedDifferences.clear();
}

void kelPlayerProfile::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    (void)cache;
    for (const kelProfileField& field : kFields)
        readField(*this, field, attributes);
}

std::vector<std::string> kelPlayerProfile::clampToUsableRanges()
{
    // Generous bounds: no adventure comes near them, and indexes and counts built from them stay
    // far from overflow. "missions" and "levels" choose the set of missions and levels played
    // (they switch at the end of a game), so they are no bounds of "mission" and "level": those
    // are checked against the level set once it is loaded.
    constexpr int32_t kMaxProgress = 1000;
    constexpr int32_t kMaxCount = 1000000;
    std::vector<std::string> changed;
    clampInto(missions, kFirstLevelSet, kLastLevelSet, "missions", changed);
    clampInto(mission, 1, kMaxProgress, "mission", changed);
    clampInto(levels, kFirstLevelSet, kLastLevelSet, "levels", changed);
    clampInto(level, 1, kMaxProgress, "level", changed);
    // maxBonusGameLevel is clamped before bonusGameLevel because it is the latter's upper bound. A
    // stored 0 first becomes 1, so bonusGameLevel is clamped into 1..1, and std::clamp never sees
    // a high below its low.
    clampInto(maxBonusGameLevel, 1, kMaxProgress, "maxbonusgamelevel", changed);
    clampInto(bonusGameLevel, 1, maxBonusGameLevel, "bonusgamelevel", changed);
    // rank may run from kNoRank (-1) to the last rank index, 14.
    clampInto(rank, kNoRank, kRankCount - 1, "rank", changed);
    // Each counter is paired with its attribute name, so the names returned match the file, such
    // as "gemhint" for specialItemHint.
    for (auto [member, name] : {std::pair{&P::clues, "clues"}, {&P::objects, "objects"},
                                {&P::pickedObjectsLevels, "pickedobjectslevels"},
                                {&P::pickedObjectsUnlimited, "pickedobjectsunlimited"},
                                {&P::specialItem1, "specialitem1"}, {&P::specialItem2, "specialitem2"},
                                {&P::hiddenItem, "hiddenitem"}, {&P::levelSpecialItem1, "levelspecialitem1"},
                                {&P::levelSpecialItem2, "levelspecialitem2"}, {&P::gamesPlayed, "gamesplayed"},
                                {&P::specialItemHint, "gemhint"}})
        clampInto(this->*member, 0, kMaxCount, name, changed);
    // Time fields only lose NaN, infinite or negative values; they have no upper bound.
    for (auto [member, name] : {std::pair{&P::time, "time"}, {&P::levelTime, "leveltime"},
                                {&P::miniGameLevelStartTime, "mglevelstarttime"},
                                {&P::unlimitedSafTime, "unlimitedsaftime"},
                                {&P::unlimitedBonusTime, "unlimitedbonustime"}})
        clampTime(this->*member, name, changed);
    return changed;
}

// Needs the counts of the loaded level set. A count of 0 or less still allows 1, so std::clamp
// keeps low <= high: with missionCount 0, a mission of 5 becomes 1.
std::vector<std::string> kelPlayerProfile::clampProgress(int32_t missionCount, int32_t levelCount)
{
    std::vector<std::string> changed;
    clampInto(mission, 1, std::max(missionCount, 1), "mission", changed);
    clampInto(level, 1, std::max(levelCount, 1), "level", changed);
    return changed;
}

// A linear search over the 36 names; an unknown name gives -1.
int kelPlayerProfile::flagIndex(std::string_view name)
{
    const auto found = std::find(kFlagNames.begin(), kFlagNames.end(), name);
    return found == kFlagNames.end() ? -1 : static_cast<int>(found - kFlagNames.begin());
}

// The pointer addresses this profile's flags array and lets a caller set the flag; it stays valid
// as long as the profile does.
bool* kelPlayerProfile::flag(std::string_view name)
{
    const int index = flagIndex(name);
    return index < 0 ? nullptr : &flags[static_cast<size_t>(index)];
}

bool kelPlayerProfile::flagValue(std::string_view name) const
{
    const int index = flagIndex(name);
    return index >= 0 && flags[static_cast<size_t>(index)];
}

} // namespace kel
