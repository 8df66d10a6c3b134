/*
 * Keeps the high-score table in display order and moves it between memory and the user's file.
 * record inserts a finished game under every row scoring at least as much, replacing the same
 * player's row for the same game only when the new score is higher; load fills the table from the
 * user's file or the default one and then writes the user's copy, and save and fileText write
 * every row through writeRow. The table's rowWidth and rowHeight are stamped into each row it
 * records or resizes. recordScore raises a profile's rank and best total before recording.
 */
#include "kelHighScores.h"

#include "app/kelDocumentWriter.h"
#include "app/kelUserFiles.h"
#include "game/kelHScoreRow.h"
#include "app/kelRanks.h"
#include "platform/atomicFile.h"
#include "platform/numberReaders.h"
#include "platform/sglPath.h"
#include "xui/xuiDocument.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace kel {

namespace {

// Empty for a gender that has no word.
std::string_view genderName(int32_t gender)
{
    // A negative or too large index gives an empty view, which record treats as an unknown gender.
    const auto words = genderWords();
    return gender >= 0 && static_cast<size_t>(gender) < words.size() ? words[static_cast<size_t>(gender)] : std::string_view();
}

void writeRow(kelDocumentWriter& writer, const kelHighScoreRow& row)
{
    writer.beginElement("hscorerow", 1)
        .integer("w", row.width)
        .integer("h", row.height)
        .text("name", row.name)
        .integer("score", row.score)
        .integer("rank", row.rank)
        .decimal("time", row.time)
        .integer("specialitem1", row.specialItem1)
        .integer("specialitem2", row.specialItem2)
        .integer("hiddenitem", row.hiddenItem)
        .integer("maxspecialitem1", row.maxSpecialItem1)
        .integer("gamesplayed", row.gamesPlayed);
    // A row whose gender has no word is written without the gender attribute.
    if (const std::string_view gender = genderName(row.gender); !gender.empty())
        writer.text("gender", gender);
    writer.endElement(kelDocumentWriter::Close::Spaced);
}

} // namespace

bool kelHighScores::record(const kelHighScoreRow& game)
{
    // Searched from the bottom; only the first row with the same name and games-played count is
    // considered.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (row->name != game.name || row->gamesPlayed != game.gamesPlayed)
            continue;
        // An equal score keeps the old row: the table is left untouched and the answer is false.
        if (row->score >= game.score)
            return false;
        // std::next(row).base() is the forward iterator of the same row; erasing before the
        // placement search means the old row cannot affect where the new one lands.
        rows.erase(std::next(row).base());
        break;
    }
    kelHighScoreRow added = game;
    // Example: 125.9 seconds is stored as 125.
    added.time = std::trunc(game.time);
    if (genderName(added.gender).empty())
        added.gender = kGenderGeneric;
    added.width = rowWidth;
    added.height = rowHeight;
    // Below every row scoring at least as much, so among equals the older row stays above.
    auto place = std::find_if(rows.rbegin(), rows.rend(), [&](const kelHighScoreRow& row) {
        return row.score >= added.score;
    });
    rows.insert(place.base(), std::move(added));
    return true;
}

void kelHighScores::takeRowSize(int32_t width, int32_t height)
{
    rowWidth = width;
    rowHeight = height;
    for (kelHighScoreRow& row : rows) {
        row.width = width;
        row.height = height;
    }
}

int kelHighScores::removePlayer(const std::string& name)
{
    // std::erase_if returns how many rows were removed.
    return static_cast<int>(std::erase_if(rows, [&](const kelHighScoreRow& row) { return row.name == name; }));
}

void kelHighScores::load(const std::string& userFolder, const std::string& defaultPath, const std::string& versionText)
{
    // With no user folder only the default file is read and nothing is saved.
    const std::string userPath = userFolder.empty() ? std::string() : combine(userFolder, kFileName);
    // Whatever the player had is kept before the default takes its place; what cannot be kept
    // is not written over.
    kelUnreadable kept = kelUnreadable::Missing;
    if (!userPath.empty()) {
        // Rows are appended to whatever the table already holds; a readable user file is not
        // written back.
        if (const std::unique_ptr<xuiDocument> document = loadUserDocumentKeepingBadOnes(userPath, &kept)) {
            appendRows(*document, rows);
            return;
        }
    }
    // A missing default file leaves the rows as they were, and the save below still runs.
    readFile(defaultPath, rows);
    if (!userPath.empty() && kept != kelUnreadable::NotKept)
        save(userFolder, versionText);
}

void kelHighScores::save(const std::string& userFolder, const std::string& versionText) const
{
    writeFileAtomically(combine(userFolder, kFileName), fileText(rows, versionText));
}

bool kelHighScores::readFile(const std::string& path, std::vector<kelHighScoreRow>& rows)
{
    const std::unique_ptr<xuiDocument> document = loadUserDocument(path);
    if (!document)
        return false;
    appendRows(*document, rows);
    return true;
}

void kelHighScores::appendRows(const xuiDocument& document, std::vector<kelHighScoreRow>& rows)
{
    // Only the document's direct children that are high-score rows are taken, in order; other
    // children are skipped.
    for (int i = 0; i < document.childCount(); ++i) {
        if (const kelHScoreRow* row = kelHScoreRow::cast(document.childAt(i)))
            rows.push_back(row->data());
    }
}

std::string kelHighScores::fileText(const std::vector<kelHighScoreRow>& rows, const std::string& versionText)
{
    kelDocumentWriter writer(versionText);
    for (const kelHighScoreRow& row : rows)
        writeRow(writer, row);
    return writer.finish();
}

kelHighScoreRow highScoreRowOf(const kelPlayerProfile& profile)
{
    kelHighScoreRow row;
    row.name = profile.userName;
    row.gamesPlayed = profile.gamesPlayed;
    row.score = profile.score;
    row.rank = profile.rank;
    row.time = profile.time;
    row.specialItem1 = profile.specialItem1;
    row.specialItem2 = profile.specialItem2;
    row.hiddenItem = profile.hiddenItem;
    row.maxSpecialItem1 = profile.maxSpecialItem1;
    row.gender = profile.gender;
    return row;
}

void recordScore(kelPlayerProfile& profile, kelHighScores& table)
{
    // The rank only rises: a profile already ranked above what its score earns keeps its rank.
    profile.rank = std::max(profile.rank, computeRank(profile, profile.score));
    profile.bestTotalScore = std::max(profile.bestTotalScore, profile.score);
    // Whether the table changed is not used; saving is left to the caller.
    table.record(highScoreRowOf(profile));
}

} // namespace kel
