// The high-score table and its file "highscore.mse": one row per player and game, highest score
// first. A player's later, better score for the same game replaces the row; rows with equal
// scores keep the older one above. The file is a game document with one "vnr:hscorerow" line a
// row; its names are read as written, never through a string table.
#pragma once

#include "game/kelHighScoreRow.h"
#include "game/kelPlayerProfile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kel {

class xuiDocument;

// The row a profile's game makes.
kelHighScoreRow highScoreRowOf(const kelPlayerProfile& profile);

class kelHighScores {
public:
    static constexpr const char* kFileName = "highscore.mse";

    // Records a finished game: the row of the same name and game number is kept when its score
    // is at least as high, else replaced; the new row goes below every row scoring as much.
    // The time loses its fraction, an unknown gender becomes generic, and the row takes the
    // size the table lays its rows out at. True when the table changed.
    bool record(const kelHighScoreRow& game);
    // Removes every row of a deleted player; answers how many went.
    int removePlayer(const std::string& name);

    // Fills the table from userFolder's file, or, when there is none or it cannot be read, from
    // the default file at defaultPath (a resource name or a host path); the per-user file is then
    // written from the table. An unreadable per-user file is kept aside first, and when that
    // fails nothing is written over it. Throws Win32Exception when the copy cannot be written.
    void load(const std::string& userFolder, const std::string& defaultPath, const std::string& versionText);
    // Writes the table to userFolder's file atomically; throws Win32Exception when it cannot.
    void save(const std::string& userFolder, const std::string& versionText) const;

    // The rows read from path appended to rows; false (rows unchanged) when the file is missing
    // or malformed.
    static bool readFile(const std::string& path, std::vector<kelHighScoreRow>& rows);
    // The document's rows (its root's high-score rows, in order) appended to rows.
    static void appendRows(const xuiDocument& document, std::vector<kelHighScoreRow>& rows);
    static std::string fileText(const std::vector<kelHighScoreRow>& rows, const std::string& versionText);

    // Every row, and every row recorded later, takes the size the table lays rows out at: the
    // file keeps each row's laid-out size.
    void takeRowSize(int32_t width, int32_t height);

    std::vector<kelHighScoreRow> rows; // in display order
    int32_t rowWidth = 1024;
    int32_t rowHeight = 30;
};

// Records a finished game of the profile: its rank rises to what its score earns (never falls
// here), its best total score is kept at the highest, and the table records the game. The caller
// then saves the table.
void recordScore(kelPlayerProfile& profile, kelHighScores& table);

} // namespace kel
