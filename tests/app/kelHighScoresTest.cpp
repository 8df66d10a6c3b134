/*
 * Checks the high score table. It covers how record() places a row among equal scores and keeps
 * one row per game of a player, and how recordScore() raises a profile's rank and best total. It
 * also covers removing rows by name, and the table's file: written, read back, copied from a
 * default when missing, set aside when unreadable, and left whole when a write fails. The
 * in-memory tests build rows with row() and compare tables through order(). The fixture gives each
 * file test a fresh temp folder holding a user folder and a one-row default file.
 */
#include "app/kelHighScores.h"
#include "platform/Exception.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace kel {
namespace {

namespace fs = std::filesystem;

// The version passed to load() and fileText(); head() puts the same text in its comment line, so
// files written by hand match the ones fileText() produces.
const char* const kVersion = "V1.0.0.0";

// Builds a test row from a name, score and game count, with height 30 to match the default file's
// rows; width keeps the row's own default, which the written text shows as 1024.
kelHighScoreRow row(const std::string& name, int32_t score, int32_t game = 0)
{
    kelHighScoreRow made;
    made.name = name;
    made.score = score;
    // record() treats name and gamesPlayed together as one game: an offered row equal in both can
    // only replace the stored row, never add a second one.
    made.gamesPlayed = game;
    made.height = 30;
    return made;
}

// Flattens the table to "name:score" strings in row order, so one expectation checks both the
// order and the scores.
std::vector<std::string> order(const kelHighScores& table)
{
    std::vector<std::string> names;
    for (const kelHighScoreRow& r : table.rows)
        names.push_back(r.name + ":" + std::to_string(r.score));
    return names;
}

// One record() case: the row offered, whether record() must report a change, and the whole table
// expected afterwards.
struct RecordCase {
    const char* what;
    kelHighScoreRow game;
    bool changed;
    std::vector<std::string> expected;
};

TEST(kelHighScoresTest, RecordingFollowsTheRulesForTiesAndOneRowPerGame)
{
    // Every case starts from Ann 500 (game 1), Bo 300 (game 1), Cy 300 and Di 100 (game 4). A row
    // matching a stored name and game replaces it only when strictly higher, and then moves by
    // score, as Di's 600 goes to the top. A new row equal to others is placed after all of them,
    // so Ed's 300 follows Cy's, and Gil's 100 follows Di's at the end. Ann's game 2 is a separate,
    // new row.
    const RecordCase cases[] = {
        {"same game, lower score", row("Bo", 200, 1), false, {"Ann:500", "Bo:300", "Cy:300", "Di:100"}},
        {"same game, equal score", row("Bo", 300, 1), false, {"Ann:500", "Bo:300", "Cy:300", "Di:100"}},
        {"same game, higher score replaces", row("Bo", 301, 1), true, {"Ann:500", "Bo:301", "Cy:300", "Di:100"}},
        {"same game, higher score moves", row("Di", 600, 4), true, {"Di:600", "Ann:500", "Bo:300", "Cy:300"}},
        {"equal score goes below", row("Ed", 300), true, {"Ann:500", "Bo:300", "Cy:300", "Ed:300", "Di:100"}},
        {"another game of a player", row("Ann", 50, 2), true, {"Ann:500", "Bo:300", "Cy:300", "Di:100", "Ann:50"}},
        {"the top", row("Fay", 900), true, {"Fay:900", "Ann:500", "Bo:300", "Cy:300", "Di:100"}},
        {"equal to the last", row("Gil", 100), true, {"Ann:500", "Bo:300", "Cy:300", "Di:100", "Gil:100"}},
    };
    for (const RecordCase& c : cases) {
        // A fresh table for each case, since record() changes the rows in place.
        kelHighScores table;
        table.rows = {row("Ann", 500, 1), row("Bo", 300, 1), row("Cy", 300), row("Di", 100, 4)};
        EXPECT_EQ(table.record(c.game), c.changed) << c.what;
        EXPECT_EQ(order(table), c.expected) << c.what;
    }
}

TEST(kelHighScoresTest, ARecordedRowDropsTheFractionAndAnUnknownGender)
{
    kelHighScores table;
    table.rowHeight = 42;
    kelHighScoreRow game = row("Ann", 10);
    // record() keeps whole seconds only (3725.9 is stored as 3725) and turns the unknown gender 7
    // into kGenderGeneric. It also overwrites the row's own width 5 with 1024 and its height with
    // the table's rowHeight of 42.
    game.time = 3725.9f;
    game.gender = 7;
    game.width = 5;
    table.record(game);
    EXPECT_EQ(table.rows[0].time, 3725.0f);
    EXPECT_EQ(table.rows[0].gender, kGenderGeneric);
    EXPECT_EQ(table.rows[0].width, 1024);
    EXPECT_EQ(table.rows[0].height, 42);
    EXPECT_TRUE(table.record(row("", 0))); // an empty table and a score of 0 still make a row
}

// The file keeps the size the table lays its rows out at, for old rows and new ones alike.
TEST(kelHighScoresTest, RowsTakeTheSizeTheTableLaysThemOutAt)
{
    kelHighScores table;
    table.rows = {row("Ann", 500)};
    // takeRowSize() resizes the rows already in the table as well, so Ann's older row becomes 880
    // by 36, and Bo's row recorded afterwards takes the same size.
    table.takeRowSize(880, 36);
    table.record(row("Bo", 300));
    for (const kelHighScoreRow& written : table.rows) {
        EXPECT_EQ(written.width, 880) << written.name;
        EXPECT_EQ(written.height, 36) << written.name;
    }
    // fileText() writes w and h just before name, so the recorded row's new size can be found in
    // the text.
    EXPECT_NE(kelHighScores::fileText(table.rows, "V").find("w=\"880\" h=\"36\" name=\"Bo\""), std::string::npos);
}

TEST(kelHighScoresTest, RecordScoreRaisesTheRankAndKeepsTheBestTotal)
{
    kelVNR4PlayerProfile profile;
    // Threshold i is i * 100, so the rank reached is the highest index whose threshold the score
    // meets: 250 reaches only 2, and 1000 reaches 10.
    for (int i = 0; i < 15; ++i)
        profile.rankThresholds[static_cast<std::size_t>(i)] = i * 100;
    profile.userName = "Ann";
    profile.gamesPlayed = 3;
    profile.score = 250;
    profile.rank = 5; // already higher: kept
    profile.bestTotalScore = 900;
    profile.gender = kGenderFemale;
    kelHighScores table;
    // Both calls record a row for Ann's game 3. The second call scores higher in the same game, so
    // it replaces the first row, which is why only one row is left.
    recordScore(profile, table);
    EXPECT_EQ(profile.rank, 5);
    EXPECT_EQ(profile.bestTotalScore, 900);
    profile.score = 1000;
    recordScore(profile, table);
    EXPECT_EQ(profile.rank, 10);
    EXPECT_EQ(profile.bestTotalScore, 1000);
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.rows[0].score, 1000);
    EXPECT_EQ(table.rows[0].rank, 10);
    EXPECT_EQ(table.rows[0].gamesPlayed, 3);
    EXPECT_EQ(table.rows[0].gender, kGenderFemale);
}

TEST(kelHighScoresTest, RemovingAPlayerTakesEveryRowOfTheName)
{
    kelHighScores table;
    table.rows = {row("Ann", 5, 1), row("Bo", 4), row("Ann", 3, 2), row("ann", 2)};
    // Names match exactly, case included: both "Ann" rows go, "ann" stays, and the count of rows
    // removed is returned.
    EXPECT_EQ(table.removePlayer("Ann"), 2);
    EXPECT_EQ(order(table), (std::vector<std::string>{"Bo:4", "ann:2"}));
}

class kelHighScoresFileTest : public ::testing::Test {
protected:
    // The folder is named by process id. The user path ends in a slash because the file name is
    // appended to it directly, as userFile_ shows. The default file holds one row, Default 5000.
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() / ("quillmoor-scores-" + std::to_string(::getpid()));
        // Clears whatever an earlier run with the same process id left behind, before creating the
        // folders.
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "user");
        user_ = (folder_ / "user").string() + "/";
        userFile_ = user_ + kelHighScores::kFileName;
        defaultFile_ = (folder_ / "default.mse").string();
        write(defaultFile_, head() + "\t<vnr:hscorerow w=\"1024\" h=\"30\" name=\"Default\" score=\"5000\" />\r\n</xui>\r\n");
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The header fileText() writes: XML declaration, version comment and opening xui element, each
    // line ending in CRLF.
    static std::string head() { return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<!-- V1.0.0.0 -->\r\n<xui>\r\n"; }
    // Binary mode, so the CRLF line ends reach the file unchanged.
    static void write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    static std::string contents(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path folder_;
    std::string user_;
    std::string userFile_;
    std::string defaultFile_;
};

TEST_F(kelHighScoresFileTest, AFileWrittenByHandReadsEveryAttribute)
{
    // A hand-made file: a UTF-8 byte order mark before the declaration, a name with all five XML
    // entities, and a score too big for 32 bits. It also has a capitalised gender word, a row
    // holding only name and gender, and an element of another kind.
    write(userFile_, "\xEF\xBB\xBF" + head() +
                         "\t<vnr:hscorerow w=\"1024\" h=\"30\" name=\"Ann &amp; &lt;Bo&gt; &quot;&apos;\" score=\"12345\" "
                         "rank=\"3\" time=\"3725.000000\" specialitem1=\"3\" specialitem2=\"1\" hiddenitem=\"2\" "
                         "maxspecialitem1=\"25\" gamesplayed=\"4\" gender=\"female\" />\r\n"
                         "\t<vnr:hscorerow name=\"@title\" score=\"99999999999\" gender=\"Male\" />\r\n"
                         "\t<vnr:hscorerow name=\"J\xC3\xBCrgen\" gender=\"male\" />\r\n"
                         "\t<vnr:other name=\"x\" />\r\n"
                         "</xui>\r\n");
    kelHighScores table;
    table.load(user_, defaultFile_, kVersion);
    // Three rows, because the vnr:other element is skipped.
    ASSERT_EQ(table.rows.size(), 3u);
    const kelHighScoreRow& ann = table.rows[0];
    EXPECT_EQ(ann.width, 1024);
    EXPECT_EQ(ann.height, 30);
    EXPECT_EQ(ann.name, "Ann & <Bo> \"'");
    EXPECT_EQ(ann.score, 12345);
    EXPECT_EQ(ann.rank, 3);
    EXPECT_EQ(ann.time, 3725.0f);
    EXPECT_EQ(ann.specialItem1, 3);
    EXPECT_EQ(ann.specialItem2, 1);
    EXPECT_EQ(ann.hiddenItem, 2);
    EXPECT_EQ(ann.maxSpecialItem1, 25);
    EXPECT_EQ(ann.gamesPlayed, 4);
    EXPECT_EQ(ann.gender, kGenderFemale);
    EXPECT_EQ(table.rows[1].name, "@title");
    // A score beyond the 32-bit range is clamped to INT32_MAX instead of wrapping.
    EXPECT_EQ(table.rows[1].score, INT32_MAX);
    // Gender words match case-sensitively: "Male" is unknown and reads as generic, while "male"
    // reads as male.
    EXPECT_EQ(table.rows[1].gender, kGenderGeneric);
    EXPECT_EQ(table.rows[2].name, "J\xC3\xBCrgen");
    EXPECT_EQ(table.rows[2].gender, kGenderMale);
}

TEST_F(kelHighScoresFileTest, TheFileIsWrittenLineByLineAndReadsBack)
{
    kelHighScoreRow ann = row("Ann & <Bo> \"'", 12345, 4);
    ann.rank = 3;
    ann.time = 3725.0f;
    ann.specialItem1 = 3;
    ann.specialItem2 = 1;
    ann.maxSpecialItem1 = 25;
    ann.gender = kGenderFemale;
    kelHighScoreRow odd = row("J\xC3\xBCrgen", 7);
    odd.gender = 7;
    const std::vector<kelHighScoreRow> rows = {ann, odd};
    // fileText() writes every attribute in a fixed order and escapes the five special characters
    // in names. It prints time with six decimals and leaves out the gender attribute for the
    // unknown gender 7.
    const std::string text = kelHighScores::fileText(rows, kVersion);
    EXPECT_EQ(text, head() +
                        "\t<vnr:hscorerow w=\"1024\" h=\"30\" name=\"Ann &amp; &lt;Bo&gt; &quot;&apos;\" score=\"12345\" "
                        "rank=\"3\" time=\"3725.000000\" specialitem1=\"3\" specialitem2=\"1\" hiddenitem=\"0\" "
                        "maxspecialitem1=\"25\" gamesplayed=\"4\" gender=\"female\" />\r\n"
                        "\t<vnr:hscorerow w=\"1024\" h=\"30\" name=\"J\xC3\xBCrgen\" score=\"7\" rank=\"0\" "
                        "time=\"0.000000\" specialitem1=\"0\" specialitem2=\"0\" hiddenitem=\"0\" maxspecialitem1=\"0\" "
                        "gamesplayed=\"0\" />\r\n</xui>\r\n");
    write(userFile_, text);
    std::vector<kelHighScoreRow> back;
    ASSERT_TRUE(kelHighScores::readFile(userFile_, back));
    // Reading back turns the missing gender into kGenderGeneric, so only that field of the
    // expected row changes.
    odd.gender = kGenderGeneric;
    EXPECT_EQ(back, (std::vector<kelHighScoreRow>{ann, odd}));
}

TEST_F(kelHighScoresFileTest, WithoutAUserFileTheDefaultTableIsReadAndCopied)
{
    kelHighScores table;
    table.load(user_, defaultFile_, kVersion);
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.rows[0].name, "Default");
    EXPECT_EQ(table.rows[0].score, 5000);
    // The default rows are copied to the user file in the table's own format. No .bad file
    // appears, because no user file existed to set aside.
    EXPECT_EQ(contents(userFile_), kelHighScores::fileText(table.rows, kVersion));
    EXPECT_FALSE(fs::exists(userFile_ + ".bad"));
}

TEST_F(kelHighScoresFileTest, WithoutAnyFileTheTableKeepsItsRowsAndWritesThem)
{
    kelHighScores table;
    table.rows = {row("Kept", 1)};
    // With neither file present, load() keeps the rows the table already held and writes them as
    // the new user file.
    table.load(user_, (folder_ / "missing.mse").string(), kVersion);
    EXPECT_EQ(order(table), (std::vector<std::string>{"Kept:1"}));
    EXPECT_EQ(contents(userFile_), kelHighScores::fileText(table.rows, kVersion));
}

TEST_F(kelHighScoresFileTest, BrokenAndTruncatedFilesAreKeptAsideBeforeTheDefaultReplacesThem)
{
    const std::string full = kelHighScores::fileText({row("Ann", 10)}, kVersion);
    const std::string broken[] = {
        full.substr(0, full.size() / 2), // truncated
        "",                              // empty
        "<xui><vnr:hscorerow name=\"a\" score=\"1\"></xui>",
        "<players><vnr:hscorerow name=\"a\" score=\"1\" /></players>", // not a table document
    };
    // For each unreadable text, load() names the user file on stderr and renames it to .bad with
    // its bytes unchanged. It then loads the default and writes it in its place. An unclosed row
    // element and a root other than xui both count as unreadable.
    for (const std::string& text : broken) {
        write(userFile_, text);
        kelHighScores table;
        ::testing::internal::CaptureStderr();
        table.load(user_, defaultFile_, kVersion);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(userFile_), std::string::npos) << said;
        EXPECT_EQ(contents(userFile_ + ".bad"), text);
        EXPECT_EQ(order(table), (std::vector<std::string>{"Default:5000"}));
        EXPECT_EQ(contents(userFile_), kelHighScores::fileText(table.rows, kVersion));
    }
}

TEST_F(kelHighScoresFileTest, AnUnreadableFileThatCannotBeKeptAsideIsNotOverwritten)
{
    write(userFile_, "<xui><broken");
    fs::create_directories(userFile_ + ".bad/full"); // a rename onto a full folder fails
    kelHighScores table;
    ::testing::internal::CaptureStderr();
    // The broken file cannot be renamed to .bad, so load() leaves it exactly as it was; the table
    // still ends up holding one row.
    table.load(user_, defaultFile_, kVersion);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find(userFile_), std::string::npos);
    EXPECT_EQ(contents(userFile_), "<xui><broken");
    EXPECT_EQ(table.rows.size(), 1u);
}

TEST_F(kelHighScoresFileTest, AWriteThatFailsIsReportedAndLeavesTheOldFileWhole)
{
    kelHighScores table;
    table.rows = {row("Old", 1)};
    table.save(user_, kVersion);
    const std::string old = contents(userFile_);
    // The temporary file's place is taken, so the new text cannot be written.
    fs::create_directories(userFile_ + ".tmp" + std::to_string(::getpid()));
    table.rows = {row("New", 2)};
    // save() writes a temporary file named with the process id before replacing the user file.
    // When that temporary file cannot be created, save() throws Win32Exception and the old file
    // stays byte for byte.
    EXPECT_THROW(table.save(user_, kVersion), Win32Exception);
    EXPECT_EQ(contents(userFile_), old);
}

} // namespace
} // namespace kel
