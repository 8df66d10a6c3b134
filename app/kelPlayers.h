// The players and their saved games: the player list "players.mse", one saved game per player
// ("save" + number + ".mse"), both in the per-user folder, and the rules for creating, choosing
// and deleting players.
//
// Nothing the player had is ever lost silently: every file is written atomically, a file that
// cannot be read is kept aside as ".bad" before anything replaces it, and file names taken from
// the player list are only ever plain save names inside the folder.
#pragma once

#include "game/kelPlayerOnList.h"
#include "game/kelPlayerProfile.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kel {

class kelDocumentWriter;
class xuiDocument;

// What the screens know and the profile does not yet: taken into a save with live values.
struct kelLiveValues {
    bool inPuzzleGame = false;
    int32_t score = 0;
    float clock = 0.0f; // seconds
};

enum class kelNameCheck { Accepted, Empty, Duplicate };

struct kelNameRuling {
    kelNameCheck check = kelNameCheck::Empty;
    std::string name; // trimmed
};

class kelPlayers {
public:
    static constexpr std::string_view kListFileName = "players.mse";

    // nextSaveNumber is the application's counter of save file numbers.
    kelPlayers(std::string folder, std::string versionText, std::string productVersionText,
               int32_t& nextSaveNumber);
    ~kelPlayers();

    // Leading and trailing spaces (only the space character) are dropped; names compare exactly.
    static kelNameRuling checkName(std::string_view typed, const std::vector<kelPlayerEntry>& players);
    // "save" + decimal digits + ".mse", nothing more: no folder, no other name.
    static bool isSaveFileName(std::string_view name);
    // One more than the largest number of a "save<number>.mse" in folder, or 0 when there is none.
    static int32_t findNextSaveNumber(const std::string& folder);
    std::string newProfileFileName();

    // Reads the list; selects the (first) default player and loads their saved game. A missing
    // or unreadable list gives no players. Answers whether a profile was loaded.
    bool loadPlayerList();
    // Throws Win32Exception when the list cannot be written; the old list stays.
    void savePlayerList() const;

    // Loads the selected player's saved game; on failure there is no current profile and the
    // player stays listed.
    bool loadProfile();
    // live null: the profile's own values only.
    void saveProfile(const std::string& path, const kelLiveValues* live);
    void saveCurrentProfile(const kelLiveValues* live);
    // The quit request's save: the final puzzle in progress resumes at the final jigsaw. Live
    // values come from liveValues when it is set and answers true.
    void saveOnQuit(bool takeLiveValues);

    // With an accepted name: a new profile, the only default entry, both files written.
    kelNameCheck createPlayer(std::string_view typed, int32_t gender, int32_t maxBonusGameLevel);
    // Loads the entry's saved game and makes it the only default.
    bool selectPlayer(int index);
    // The saved game's file goes first; when it cannot be removed (for another reason than its
    // being gone already) IOException is thrown and nothing else changes.
    void deletePlayer(int index);
    void releaseProfile();

    const std::vector<kelPlayerEntry>& entries() const { return entries_; }
    int selected() const { return selected_; } // -1: none
    kelPlayerProfile* profile() const { return profile_; }
    const std::string& folder() const { return folder_; }
    std::string pathOf(std::string_view fileName) const;

    // Set by whoever owns the score display and the clock.
    std::function<bool(kelLiveValues& values)> liveValues;
    // Told the name of a player about to leave the list: their high scores go with them.
    std::function<void(const std::string& name)> onPlayerDeleted;

private:
    void readFoundLists(xuiDocument& document);
    void writeProfile(kelDocumentWriter& writer, const kelPlayerProfile& profile) const;
    void makeOnlyDefault(int index);
    void takeLiveValues(const kelLiveValues& live);

    std::string folder_;
    std::string versionText_;
    std::string productVersionText_;
    int32_t& nextSaveNumber_;
    std::vector<kelPlayerEntry> entries_;
    int selected_ = -1;
    std::unique_ptr<xuiDocument> profileDocument_;
    std::unique_ptr<kelPlayerProfile> createdProfile_;
    kelPlayerProfile* profile_ = nullptr;
};

} // namespace kel
