// Sections: names and numbers; the player list; loading a saved game; writing a saved game;
// creating, choosing and deleting players.
#include "kelPlayers.h"

#include "kelDocumentWriter.h"
#include "kelRanks.h"
#include "kelUserFiles.h"

#include "game/kelXMLExtension.h"
#include "platform/Exception.h"
#include "platform/atomicFile.h"
#include "platform/numberReaders.h"
#include "platform/sglPath.h"
#include "xui/xuiContainer.h"
#include "xui/xuiDocument.h"
#include "xui/xuiLabel.h"
#include "xui/xuiNodeSearch.h"
#include "xui/xuiTypes.h"
#include "xui/xuiXMLParser.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace kel {

namespace {
// The score thresholds of the ranks, among the game's data.
constexpr const char* kRankingsFile = "rankings.xml";
}

namespace {

// Saved game file names take the form prefix, decimal digits, suffix, such as "save12.mse".
constexpr std::string_view kSavePrefix = "save";
constexpr std::string_view kSaveSuffix = ".mse";
// More digits than any int32 has: such a name can never come from newProfileFileName.
constexpr size_t kMaxSaveDigits = 10;

// Only the ASCII digits 0 to 9 count; signs and spaces make a name fail.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Messages go to the standard error stream as the file's path, a colon, and the message.
void complain(const std::string& path, const std::string& what)
{
    std::fprintf(stderr, "%s: %s\n", path.c_str(), what.c_str());
}

std::vector<std::string> captionsOf(const xuiContainer& container)
{
    // Only label children give a caption; other kinds of child are skipped, and the order of the
    // labels is kept.
    std::vector<std::string> captions;
    for (int i = 0; i < container.childCount(); ++i) {
        xuiNode* child = container.childAt(i);
        if (child != nullptr && child->isKindOf(XUI_TYPE_LABEL))
            captions.push_back(static_cast<xuiLabel*>(child)->caption());
    }
    return captions;
}

// The nested "std" + location containers of a difference list.
kelLocationLists differencesOf(const xuiContainer& list)
{
    kelLocationLists lists;
    for (int i = 0; i < list.childCount(); ++i) {
        const xuiContainer* location = xuiContainer::cast(list.childAt(i));
        // A container with id "stdkitchen" gives the key "kitchen"; children whose id does not
        // start with "std" are skipped.
        if (location != nullptr && location->id().starts_with("std"))
            lists[location->id().substr(3)] = captionsOf(*location);
    }
    return lists;
}

void writeLabels(kelDocumentWriter& writer, const std::vector<std::string>& captions, int indent)
{
    for (const std::string& caption : captions)
        writer.label(caption, indent);
}

void writeFoundLists(kelDocumentWriter& writer, std::string_view id, const kelFoundLists& lists)
{
    // The scene's names go in a container with the list's own id, and each location follows as its
    // own top-level container, the order readFoundLists relies on.
    writer.openContainer(id);
    writeLabels(writer, lists.scene, 0);
    writer.closeContainer();
    for (const auto& [location, names] : lists.locations) {
        writer.openContainer(location);
        writeLabels(writer, names, 0);
        writer.closeContainer();
    }
}

void writeDifferences(kelDocumentWriter& writer, std::string_view id, const kelLocationLists& lists)
{
    writer.openContainer(id);
    for (const auto& [location, names] : lists) {
        // Each location is written as "std" plus its name, nested one step deeper with its labels
        // two steps deep, the shape differencesOf reads back.
        writer.openContainer("std" + location, 1);
        writeLabels(writer, names, 2);
        writer.closeContainer(1);
    }
    writer.closeContainer();
}

void writeField(kelDocumentWriter& writer, const kelProfileField& field, const kelPlayerProfile& profile)
{
    using K = kelProfileField::Kind;
    // Each kind reads its value through the field's member pointer or flag index on the profile.
    switch (field.kind) {
    case K::Integer: writer.integer(field.name, profile.*field.integer); break;
    case K::Decimal: writer.decimal(field.name, profile.*field.decimal); break;
    case K::Text:
        // An optional text field that is empty is left out; a required one is written even when
        // empty.
        if (!field.optional || !(profile.*field.text).empty())
            writer.text(field.name, profile.*field.text);
        break;
    case K::Flag: writer.flag(field.name, profile.flags[static_cast<size_t>(field.flagIndex)]); break;
    case K::Choice: {
        const int32_t value = profile.*field.integer;
        // A stored number outside the field's word list is written as the first word; for example
        // 5 with three words gives words[0].
        const bool known = value >= 0 && static_cast<size_t>(value) < field.words.size();
        writer.text(field.name, field.words[known ? static_cast<size_t>(value) : 0]);
        break;
    }
    }
}

} // namespace

// ---- Names and numbers ----

kelPlayers::kelPlayers(std::string folder, std::string versionText, std::string productVersionText,
                       int32_t& nextSaveNumber)
    : folder_(std::move(folder)), versionText_(std::move(versionText)),
      productVersionText_(std::move(productVersionText)), nextSaveNumber_(nextSaveNumber)
{
}

kelPlayers::~kelPlayers() = default;

kelNameRuling kelPlayers::checkName(std::string_view typed, const std::vector<kelPlayerEntry>& players)
{
    // Only spaces are trimmed; a name of spaces alone, or an empty one, is refused as Empty.
    const size_t first = typed.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {kelNameCheck::Empty, {}};
    const size_t last = typed.find_last_not_of(' ');
    // For "  Ann " first is 2 and last is 4, so the name is "Ann"; it is compared exactly, case
    // included, with every player's name.
    std::string name(typed.substr(first, last - first + 1));
    const bool taken = std::any_of(players.begin(), players.end(),
                                   [&](const kelPlayerEntry& player) { return player.name == name; });
    return {taken ? kelNameCheck::Duplicate : kelNameCheck::Accepted, std::move(name)};
}

bool kelPlayers::isSaveFileName(std::string_view name)
{
    // The name must begin with the prefix and end with the suffix, and between them hold one to
    // ten digits and nothing else.
    if (!name.starts_with(kSavePrefix) || !name.ends_with(kSaveSuffix))
        return false;
    const size_t digitsLength = name.size() - kSavePrefix.size() - kSaveSuffix.size();
    if (name.size() < kSavePrefix.size() + kSaveSuffix.size() || digitsLength == 0 || digitsLength > kMaxSaveDigits)
        return false;
    const std::string_view digits = name.substr(kSavePrefix.size(), digitsLength);
    return std::all_of(digits.begin(), digits.end(), isDigit);
}

// Files kept aside (".bad") or left half-written (".tmp") count too: their number stays taken.
int32_t kelPlayers::findNextSaveNumber(const std::string& folder)
{
    int32_t next = 0;
    std::error_code error;
    // An unreadable folder sets error and yields no items, so the next number stays 0.
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = item.path().filename().string();
        // A name must have a digit straight after the prefix; "savegame.mse" is passed over.
        if (!name.starts_with(kSavePrefix) || name.size() <= kSavePrefix.size() || !isDigit(name[kSavePrefix.size()]))
            continue;
        const std::string_view numbered = std::string_view(name).substr(kSavePrefix.size());
        const size_t digits = numbered.find_first_not_of("0123456789");
        // The digits must be followed by the suffix, though more may come after it, so
        // "save12.mse.bad" counts and gives 13.
        if (digits == std::string_view::npos || !numbered.substr(digits).starts_with(kSaveSuffix))
            continue;
        const int32_t number = readInteger(numbered.substr(0, digits));
        // A number at the very top of the range would make the next one overflow; skip it.
        if (number < INT32_MAX)
            next = std::max(next, number + 1);
    }
    // One more than the highest number found, or 0 when the folder holds no such file.
    return next;
}

// Two players must never share a file: deleting one would delete the other's game. So a new name
// is one that no entry of the list names and no file in the folder has, kept aside or not.
std::string kelPlayers::newProfileFileName()
{
    // Tries one number after another until a name is free in both the list and the folder; every
    // tried number is used up, even when taken.
    for (;;) {
        const std::string name = std::string(kSavePrefix) + std::to_string(nextSaveNumber_) + std::string(kSaveSuffix);
        // At the top of the int32 range the counter goes back to 0 instead of overflowing.
        nextSaveNumber_ = nextSaveNumber_ < INT32_MAX ? nextSaveNumber_ + 1 : 0;
        const bool listed = std::any_of(entries_.begin(), entries_.end(),
                                        [&](const kelPlayerEntry& entry) { return entry.file == name; });
        std::error_code error;
        const bool onDisk = std::filesystem::exists(pathOf(name), error)
                            || std::filesystem::exists(pathOf(name + ".bad"), error);
        if (!listed && !onDisk)
            return name;
    }
}

std::string kelPlayers::pathOf(std::string_view fileName) const
{
    // The name is joined to the player folder, which all saved games and the list file share.
    return combine(folder_, std::string(fileName));
}

// ---- The player list ----

bool kelPlayers::loadPlayerList()
{
    // The list and the selection are cleared first, so a failed load leaves no player chosen.
    entries_.clear();
    selected_ = -1;
    const std::string path = pathOf(kListFileName);
    std::unique_ptr<xuiDocument> document = loadUserDocumentKeepingBadOnes(path);
    if (!document)
        return false;
    // Each player entry in the document is copied over in document order, which is the order of
    // the list rows.
    for (xuiNode* node : findAllNodes(document.get(), KEL_TYPE_PLAYERONLIST))
        entries_.push_back(static_cast<kelPlayerOnList*>(node)->entry);
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [](const kelPlayerEntry& entry) { return entry.isDefault; });
    // Without a default entry no player is chosen, though the entries that were read stay listed.
    if (found == entries_.end())
        return false;
    selected_ = static_cast<int>(found - entries_.begin());
    // The default player's saved game is loaded, and the result becomes the result of loading the
    // list.
    return loadProfile();
}

void kelPlayers::savePlayerList() const
{
    kelDocumentWriter writer(versionText_, productVersionText_);
    for (const kelPlayerEntry& entry : entries_) {
        // One element per player, in list order, which becomes the order read back by
        // loadPlayerList.
        writer.beginElement("playeronlist")
            .text("file", entry.file)
            .text("name", entry.name)
            .text("gender", genderWords()[static_cast<size_t>(std::clamp(entry.gender, 0, 2))])
            .flag("default", entry.isDefault)
            .endElement();
    }
    writer.writeTo(pathOf(kListFileName));
}

// ---- Loading a saved game ----

bool kelPlayers::loadProfile()
{
    // The previous profile is released before anything is checked, so every failure below leaves
    // no profile loaded.
    releaseProfile();
    if (selected_ < 0 || static_cast<size_t>(selected_) >= entries_.size())
        return false;
    const std::string& file = entries_[static_cast<size_t>(selected_)].file;
    // The file name comes from the list file, so it is checked against the saved game form before
    // any path is made from it.
    if (!isSaveFileName(file)) {
        complain(pathOf(kListFileName), "refused saved game file name \"" + file + "\"");
        return false;
    }
    const std::string path = pathOf(file);
    kelUnreadable kept = kelUnreadable::Missing;
    std::unique_ptr<xuiDocument> document = loadUserDocumentKeepingBadOnes(path, &kept);
    // The profile is searched for anywhere in the document; a document without one counts as
    // unreadable.
    kelPlayerProfile* profile = document ? kelPlayerProfile::cast(findNode(document.get(), KEL_TYPE_PLAYERPROFILE))
                                         : nullptr;
    if (profile == nullptr) {
        // A document without a saved game in it cannot be played either; it is kept like any
        // unreadable one.
        if (document && userFileExists(path))
            keepAside(path);
        else if (!document && kept == kelUnreadable::Missing)
            complain(path, "saved game is missing");
        return false;
    }
    // Values outside their ranges are corrected in place, and the names of the corrected fields
    // are reported together.
    const std::vector<std::string> changed = profile->clampToUsableRanges();
    if (!changed.empty()) {
        std::string names;
        for (const std::string& name : changed)
            names += (names.empty() ? "" : ", ") + name;
        complain(path, "values out of range corrected: " + names);
    }
    // The list decides which file a player's game lives in.
    profile->fileName = file;
    // The document owns the profile node, so it is kept alive in profileDocument_ for as long as
    // profile_ points into it.
    profileDocument_ = std::move(document);
    profile_ = profile;
    // This must come after profile_ is set, since the found lists are written into it.
    readFoundLists(*profileDocument_);
    loadRankThresholds(kRankingsFile, profile_->rankThresholds);
    return true;
}

void kelPlayers::readFoundLists(xuiDocument& document)
{
    // Location containers follow the list container they belong to.
    kelFoundLists* target = nullptr;
    // For example, children pickedlist, kitchen, hall, stdlist give the scene list and the
    // "kitchen" and "hall" locations of picked, then stop adding locations.
    for (int i = 0; i < document.childCount(); ++i) {
        const xuiContainer* container = xuiContainer::cast(document.childAt(i));
        if (container == nullptr)
            continue;
        const std::string& id = container->id();
        if (id == "pickedlist" || id == "unlimitedpickedlist") {
            target = id == "pickedlist" ? &profile_->picked : &profile_->unlimitedPicked;
            target->scene = captionsOf(*container);
        } else if (id == "stdlist" || id == "unlimitedstdlist") {
            (id == "stdlist" ? profile_->differences : profile_->unlimitedDifferences) = differencesOf(*container);
            target = nullptr;
        } else if (target != nullptr) {
            target->locations[id] = captionsOf(*container);
        }
    }
}

void kelPlayers::releaseProfile()
{
    // The pointer is cleared along with both possible owners of the profile, a loaded document or
    // a newly created profile.
    profile_ = nullptr;
    profileDocument_.reset();
    createdProfile_.reset();
}

// ---- Writing a saved game ----

void kelPlayers::takeLiveValues(const kelLiveValues& live)
{
    // The caller makes sure a profile is loaded; saveProfile checks for one before calling.
    kelPlayerProfile& p = *profile_;
    if (p.unlimitedRunning) {
        // An unlimited game stores its score and time in the bonus fields or the other unlimited
        // fields, depending on its mode.
        const bool bonus = p.unlimitedMode == kUnlimitedBonusGame;
        (bonus ? p.unlimitedBonusScore : p.unlimitedSafScore) = live.score;
        (bonus ? p.unlimitedBonusTime : p.unlimitedSafTime) = live.clock;
    } else if (live.inPuzzleGame) {
        // A puzzle game is restarted on loading, so its time so far does not count.
        p.levelTime = p.miniGameLevelStartTime;
    } else {
        // Otherwise the live score and clock become the level's.
        p.levelScore = live.score;
        p.levelTime = live.clock;
    }
}

void kelPlayers::writeProfile(kelDocumentWriter& writer, const kelPlayerProfile& profile) const
{
    // The profile's fields come first, in the order profileFields gives, followed by the two found
    // lists and the two difference lists.
    writer.beginElement("playerprofile");
    for (const kelProfileField& field : profileFields())
        writeField(writer, field, profile);
    writer.endElement();
    writeFoundLists(writer, "pickedlist", profile.picked);
    writeFoundLists(writer, "unlimitedpickedlist", profile.unlimitedPicked);
    writeDifferences(writer, "stdlist", profile.differences);
    writeDifferences(writer, "unlimitedstdlist", profile.unlimitedDifferences);
}

void kelPlayers::saveProfile(const std::string& path, const kelLiveValues* live)
{
    if (profile_ == nullptr)
        return;
    // Live values go into the profile itself before it is written, so they stay there after the
    // save.
    if (live != nullptr)
        takeLiveValues(*live);
    kelDocumentWriter writer(versionText_, productVersionText_);
    writeProfile(writer, *profile_);
    writer.writeTo(path);
}

void kelPlayers::saveCurrentProfile(const kelLiveValues* live)
{
    if (profile_ == nullptr)
        return;
    // The stored file name is checked again before it becomes a path; a refused one throws and
    // nothing is written.
    if (!isSaveFileName(profile_->fileName))
        throw ArgumentException("refused saved game file name", __FILE_NAME__, __LINE__, profile_->fileName);
    saveProfile(pathOf(profile_->fileName), live);
}

void kelPlayers::saveOnQuit(bool takeLiveValues)
{
    if (profile_ == nullptr)
        return;
    // A saved game left during the final puzzle is marked as being at the final jigsaw.
    if (profile_->flagValue("isfinalpuzzle"))
        *profile_->flag("isfinaljigsaw") = true;
    kelLiveValues live;
    // Live values are used only when asked for, when the callback is set and when it reports that
    // it filled them in.
    const bool haveLive = takeLiveValues && liveValues && liveValues(live);
    saveCurrentProfile(haveLive ? &live : nullptr);
}

// ---- Creating, choosing and deleting players ----

void kelPlayers::makeOnlyDefault(int index)
{
    // Exactly the entry at index is marked default, and it becomes the selection.
    for (size_t i = 0; i < entries_.size(); ++i)
        entries_[i].isDefault = static_cast<int>(i) == index;
    selected_ = index;
}

kelNameCheck kelPlayers::createPlayer(std::string_view typed, int32_t gender, int32_t maxBonusGameLevel)
{
    // Duplicate and empty names return here, before any profile or file is changed.
    kelNameRuling ruling = checkName(typed, entries_);
    if (ruling.check != kelNameCheck::Accepted)
        return ruling.check;
    // Any loaded profile is dropped; the new player's profile is owned by createdProfile_ instead
    // of a document.
    releaseProfile();
    createdProfile_ = std::make_unique<kelVNR4PlayerProfile>();
    profile_ = createdProfile_.get();
    profile_->userName = ruling.name;
    profile_->fileName = newProfileFileName();
    profile_->maxBonusGameLevel = maxBonusGameLevel;
    // Any gender other than male or female is stored as generic.
    profile_->gender = gender == kGenderMale || gender == kGenderFemale ? gender : kGenderGeneric;
    loadRankThresholds(kRankingsFile, profile_->rankThresholds);
    // The new entry goes at the end, so its row is the last one.
    entries_.push_back({ruling.name, profile_->fileName, true, profile_->gender});
    // The new player is the one to come back to after a restart, not an older default.
    makeOnlyDefault(static_cast<int>(entries_.size()) - 1);
    // The list is written before the saved game; if either write throws, the player already exists
    // in memory and is current.
    savePlayerList();
    saveProfile(pathOf(profile_->fileName), nullptr);
    return kelNameCheck::Accepted;
}

bool kelPlayers::selectPlayer(int index)
{
    // An index outside the list changes nothing and returns false.
    if (index < 0 || static_cast<size_t>(index) >= entries_.size())
        return false;
    selected_ = index;
    const bool loaded = loadProfile();
    // The player becomes the default and the list is saved even when their saved game did not
    // load; the result says whether it did.
    makeOnlyDefault(index);
    savePlayerList();
    return loaded;
}

void kelPlayers::deletePlayer(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= entries_.size())
        return;
    // Copied by value, because the entry is erased below while its name and file are still needed.
    const kelPlayerEntry entry = entries_[static_cast<size_t>(index)];
    if (!isSaveFileName(entry.file)) {
        complain(pathOf(kListFileName), "refused saved game file name \"" + entry.file + "\"; no file deleted");
    } else if (std::remove(pathOf(entry.file).c_str()) != 0 && errno != ENOENT) {
        // Before anything else changes, so a failure leaves the player, the list and the scores whole.
        throw IOException(std::strerror(errno), __FILE_NAME__, __LINE__, pathOf(entry.file));
    }
    // A loaded game that belongs to the deleted player is released, so profile_ never points at a
    // player who is gone.
    if (profile_ != nullptr && profile_->fileName == entry.file)
        releaseProfile();
    if (onPlayerDeleted)
        onPlayerDeleted(entry.name);
    entries_.erase(entries_.begin() + index);
    // The selection follows its player: with player 3 chosen, deleting player 1 leaves 2 chosen;
    // deleting the chosen one leaves none.
    if (selected_ == index)
        selected_ = -1;
    else if (selected_ > index)
        --selected_;
    savePlayerList();
}

} // namespace kel
