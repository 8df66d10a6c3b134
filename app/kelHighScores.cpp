#include "kelHighScores.h"

#include "app/kelDocumentWriter.h"
#include "app/kelRanks.h"
#include "platform/atomicFile.h"
#include "platform/numberReaders.h"
#include "platform/sglPath.h"
#include "xui/xmlParser.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace kel {

namespace {

constexpr std::string_view kRowElement = "vnr:hscorerow";

// Empty for a gender that has no word.
std::string_view genderName(int32_t gender)
{
    const auto words = genderWords();
    return gender >= 0 && static_cast<size_t>(gender) < words.size() ? words[static_cast<size_t>(gender)] : std::string_view();
}

// Reads every row element directly under the root; anything else is passed over.
class RowReader : public xmlParser {
public:
    void startElement(const std::string& name, const xuiXMLAttributes& attributes) override
    {
        if (depth_ == 0 && name != "xui")
            stopParse("the outermost element is not \"xui\"");
        if (depth_++ == 1 && name == kRowElement)
            rows.push_back(readHighScoreRow(attributes));
    }
    void endElement(const std::string&) override { --depth_; }

    std::vector<kelHighScoreRow> rows;

private:
    int depth_ = 0;
};

void appendAttribute(std::string& out, std::string_view name, std::string_view value)
{
    out.append(" ").append(name).append("=\"").append(value).append("\"");
}

void appendRow(std::string& out, const kelHighScoreRow& row)
{
    out.append("\t<").append(kRowElement);
    appendAttribute(out, "w", std::to_string(row.width));
    appendAttribute(out, "h", std::to_string(row.height));
    appendAttribute(out, "name", kelDocumentWriter::escape(row.name));
    appendAttribute(out, "score", std::to_string(row.score));
    appendAttribute(out, "rank", std::to_string(row.rank));
    appendAttribute(out, "time", kelDocumentWriter::decimalText(row.time));
    appendAttribute(out, "specialitem1", std::to_string(row.specialItem1));
    appendAttribute(out, "specialitem2", std::to_string(row.specialItem2));
    appendAttribute(out, "hiddenitem", std::to_string(row.hiddenItem));
    appendAttribute(out, "maxspecialitem1", std::to_string(row.maxSpecialItem1));
    appendAttribute(out, "gamesplayed", std::to_string(row.gamesPlayed));
    if (const std::string_view gender = genderName(row.gender); !gender.empty())
        appendAttribute(out, "gender", gender);
    out.append(" />\r\n");
}

bool isHostFile(const std::string& path)
{
    std::error_code error;
    return std::filesystem::exists(path, error);
}

} // namespace

bool kelHighScores::record(const kelHighScoreRow& game)
{
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (row->name != game.name || row->gamesPlayed != game.gamesPlayed)
            continue;
        if (row->score >= game.score)
            return false;
        rows.erase(std::next(row).base());
        break;
    }
    kelHighScoreRow added = game;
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
    return static_cast<int>(std::erase_if(rows, [&](const kelHighScoreRow& row) { return row.name == name; }));
}

void kelHighScores::load(const std::string& userFolder, const std::string& defaultPath, const std::string& versionText)
{
    const std::string userPath = userFolder.empty() ? std::string() : combine(userFolder, kFileName);
    if (!userPath.empty() && readFile(userPath, rows))
        return;
    // Whatever the player had is kept before the default takes its place.
    const bool blocked = !userPath.empty() && isHostFile(userPath) && keepAside(userPath).empty();
    readFile(defaultPath, rows);
    if (!userPath.empty() && !blocked)
        save(userFolder, versionText);
}

void kelHighScores::save(const std::string& userFolder, const std::string& versionText) const
{
    writeFileAtomically(combine(userFolder, kFileName), fileText(rows, versionText));
}

bool kelHighScores::readFile(const std::string& path, std::vector<kelHighScoreRow>& rows)
{
    RowReader reader;
    if (!parseFile(path, reader, 0))
        return false;
    rows.insert(rows.end(), reader.rows.begin(), reader.rows.end());
    return true;
}

std::string kelHighScores::fileText(const std::vector<kelHighScoreRow>& rows, const std::string& versionText)
{
    std::string out = kelDocumentWriter::head(versionText);
    for (const kelHighScoreRow& row : rows)
        appendRow(out, row);
    out.append("</xui>\r\n");
    return out;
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
    profile.rank = std::max(profile.rank, computeRank(profile, profile.score));
    profile.bestTotalScore = std::max(profile.bestTotalScore, profile.score);
    table.record(highScoreRowOf(profile));
}

} // namespace kel
