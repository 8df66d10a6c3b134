// The automatic player against the real game and the demo data: each test runs autoplay as a
// program, bounded in time, and reads what it printed and the per-user files it left behind.
#include "ProgramRun.h"

#include "tools/autoplay/console/ChildProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace kel {
namespace {

using namespace std::chrono_literals;
using test::ProgramRun;
using test::readText;
using test::TemporaryFolder;

// Real time for a whole run: far more than the player needs, so only a hang reaches it.
constexpr std::chrono::milliseconds kRunLimit = 300s;

// Runs autoplay with arguments, its output read as it comes; a run past the limit is killed and
// fails the test.
ProgramRun runAutoplay(const std::vector<std::string>& arguments, const std::filesystem::path& scratch)
{
    const std::filesystem::path errors = scratch / "autoplay.err";
    autoplay::ChildProcess player(std::string(QUILLMOOR_BINARY_DIR) + "/autoplay", arguments, errors.string());
    player.closeInput();
    ProgramRun run;
    const auto deadline = std::chrono::steady_clock::now() + kRunLimit;
    const auto left = [&] {
        return std::max(0ms, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()));
    };
    std::string line;
    while (player.readLine(line, left()) == autoplay::ChildProcess::Read::Line)
        run.out += line + "\n";
    const std::optional<int> status = player.waitForExit(left());
    if (!status) {
        player.kill();
        ADD_FAILURE() << "autoplay did not end within " << kRunLimit.count() << " ms\n" << run.out;
    }
    run.status = status.value_or(-1);
    run.err = readText(errors);
    return run;
}

class AutoplayTest : public ::testing::Test {
protected:
    ProgramRun play(std::vector<std::string> arguments)
    {
        const std::vector<std::string> common = {"--data", std::string(QUILLMOOR_BINARY_DIR) + "/data", "--user-dir",
                                                 user_.string(), "--seed", "1"};
        arguments.insert(arguments.begin(), common.begin(), common.end());
        return runAutoplay(arguments, folder_.path());
    }
    // Ann, the folder's current player, at the level (the first unless told), with the profile's
    // other values.
    void writePlayer(const std::string& values, int level = 1) const
    {
        const std::string head = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<!-- V1.0.0.0, V1.0.0.0 -->\r\n<xui>\r\n";
        std::filesystem::create_directories(user_);
        std::ofstream(user_ / "players.mse", std::ios::binary)
            << head << "<vnr:playeronlist file=\"save0.mse\" name=\"Ann\" gender=\"generic\" default=\"true\"/>\r\n</xui>\r\n";
        std::ofstream(user_ / "save0.mse", std::ios::binary)
            << head << "<vnr:playerprofile username=\"Ann\" filename=\"save0.mse\" missions=\"1\" mission=\"1\" "
                       "levels=\"1\" level=\"" << level << "\" " << values << "/>\r\n</xui>\r\n";
    }
    int playersListed() const
    {
        const std::string list = readText(user_ / "players.mse");
        int count = 0;
        for (std::size_t at = list.find("<vnr:playeronlist"); at != std::string::npos;
             at = list.find("<vnr:playeronlist", at + 1))
            ++count;
        return count;
    }

    TemporaryFolder folder_{"autoplay-e2e"};
    std::filesystem::path user_ = folder_.path() / "user";
};

// The word after "name=" in a level line, or an empty one.
std::string wordOf(const std::string& line, const std::string& name)
{
    const std::size_t at = line.find(" " + name + "=");
    if (at == std::string::npos)
        return {};
    const std::size_t from = at + name.size() + 2;
    return line.substr(from, line.find_first_of(" \n", from) - from);
}

// The number after "name=" in a level line, or -1.
int fieldOf(const std::string& line, const std::string& name)
{
    const std::string word = wordOf(line, name);
    return word.empty() ? -1 : std::atoi(word.c_str());
}

int occurrences(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The differences of the first level's puzzle: the level asks for ten.
constexpr int kDifferences = 10;

// From the splash screens the player makes itself a player, presses Play, answers the map's
// letter and how-to-play, searches the first level's location to the last listed row without a
// miss, collecting its special and hidden items on the way, finds every difference of its
// puzzle, and reads its clue and summary.
TEST_F(AutoplayTest, MakesAPlayerAndPlaysTheFirstLevelThroughItsPuzzleWithoutAMiss)
{
    const ProgramRun run = play({"--to", "1"});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_TRUE(run.out.starts_with("level 1 scene=harbourmaster ")) << run.out;
    EXPECT_NE(run.out.find(" puzzle=spotdiff solved "), std::string::npos) << run.out;
    EXPECT_EQ(fieldOf(run.out, "misses"), 0) << run.out;
    const std::string list = readText(user_ / "players.mse");
    EXPECT_NE(list.find("name=\"Autoplay\""), std::string::npos) << list;
    EXPECT_NE(list.find("default=\"true\""), std::string::npos) << list;

    const std::string save = readText(user_ / "save0.mse");
    EXPECT_NE(save.find("isfirsttimemap=\"false\""), std::string::npos) << "the letter and the map were read";
    EXPECT_EQ(occurrences(save, "(harbourmaster:0,1,1):"), fieldOf(run.out, "found") - kDifferences)
        << "one record a find in the room\n" << save;
    for (int row = 0; row < 10; ++row)
        EXPECT_NE(save.find("(harbourmaster:0,1,1):" + std::to_string(row) + "["), std::string::npos) << "row " << row;
    for (const char* next : {" level=\"2\"", "clues=\"1\"", "pickedobjectslevels=\"0\"", "isminigame=\"false\"",
                             "islevelsummary=\"false\""})
        EXPECT_NE(save.find(next), std::string::npos) << "the second level is next: " << next << "\n" << save;
    EXPECT_GT(fieldOf(run.out, "score"), 0) << run.out;
    for (const char* collected : {"specialitem1picked", "specialitem2picked", "hiddenitempicked"})
        EXPECT_NE(save.find(std::string(collected) + "=\"harbourmaster\""), std::string::npos) << collected;
}

// The puzzles are skipped: what is tested is who plays, not how.
TEST_F(AutoplayTest, AFolderWithACurrentPlayerGoesOnWithThatPlayer)
{
    ASSERT_EQ(play({"--to", "1", "--skip-puzzles"}).status, 0);
    ASSERT_EQ(playersListed(), 1);
    const ProgramRun again = play({"--to", "2", "--skip-puzzles"});
    EXPECT_EQ(again.status, 0) << again.out << again.err;
    EXPECT_TRUE(again.out.starts_with("level 2 scene=fishmarket ")) << "the first level was played the first time\n"
                                                                    << again.out;
    EXPECT_EQ(playersListed(), 1) << "no second player";
}

TEST_F(AutoplayTest, AFinishedAdventureIsAcknowledgedAndPlayedAgain)
{
    writePlayer("gamesplayed=\"1\" isfirsttimemap=\"true\" isgamerestarted=\"true\" isfirsttimerestartgame=\"true\"");
    const ProgramRun run = play({"--to", "1"});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_TRUE(run.out.starts_with("level 1 scene=harbourmaster ")) << run.out;
    EXPECT_NE(readText(user_ / "save0.mse").find("isfirsttimerestartgame=\"false\""), std::string::npos)
        << "the announcement answered";
    EXPECT_EQ(playersListed(), 1) << "Ann plays on";
}

// Skipping every puzzle, the player plays the first mission's five levels, each with its clue and
// summary, and the mission's summary leads on to the second mission.
TEST_F(AutoplayTest, TheFirstMissionIsPlayedWithItsPuzzlesSkipped)
{
    const ProgramRun run = play({"--to", "5", "--skip-puzzles"});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(occurrences(run.out, " skipped "), 5) << run.out;
    EXPECT_EQ(occurrences(run.out, "misses=0 "), 5) << run.out;
    const std::string save = readText(user_ / "save0.mse");
    for (const char* next : {" mission=\"2\"", " level=\"6\"", "clues=\"5\"", "isfirsttimeskippuzzle=\"false\""})
        EXPECT_NE(save.find(next), std::string::npos) << next << "\n" << save;
}

// The lines of a run that report a level.
std::vector<std::string> levelLines(const std::string& out)
{
    std::vector<std::string> lines;
    std::istringstream stream(out);
    for (std::string line; std::getline(stream, line);) {
        if (line.starts_with("level "))
            lines.push_back(line);
    }
    return lines;
}

// The whole adventure's levels, every room searched and every puzzle the player knows solved; the
// finale is not reached in this run.
TEST_F(AutoplayTest, EveryLevelOfTheAdventureIsPlayedWithItsPuzzlesSolved)
{
#ifdef QUILLMOOR_SANITIZED
    GTEST_SKIP() << "played once, in the normal build";
#endif
    const ProgramRun run = play({"--to", "25"});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    const std::vector<std::string> levels = levelLines(run.out);
    EXPECT_EQ(levels.size(), 25u) << run.out;
    const std::set<std::string> solvable = {"spotdiff", "matchthree", "jigsaw", "tileswap", "tilerotate", "matchtwo"};
    for (const std::string& level : levels) {
        EXPECT_NE(level.find("misses=0 "), std::string::npos) << level;
        if (solvable.contains(wordOf(level, "puzzle"))) {
            EXPECT_NE(level.find(" solved "), std::string::npos) << level;
        }
    }
    const std::string save = readText(user_ / "save0.mse");
    for (const char* end : {"clues=\"25\"", "isfinalpuzzle=\"true\"", "isfinaljigsaw=\"true\""})
        EXPECT_NE(save.find(end), std::string::npos) << end << "\n" << save;
}

// A player who unlocked the endless search plays three of its locations, stops, and on the
// next run goes on with the score where it stood, through every location left.
TEST_F(AutoplayTest, TheEndlessSearchIsPlayedThroughEveryLocationAndKeepsItsScoreAcrossARestart)
{
#ifdef QUILLMOOR_SANITIZED
    GTEST_SKIP() << "played in the normal build; under the sanitizers the first mission plays the same rooms";
#endif
    writePlayer("isfirsttimemap=\"false\" isunlimitedsafunlocked=\"true\" isunlimitedbonusunlocked=\"true\"");
    const ProgramRun first = play({"--endless", "--to", "3"});
    ASSERT_EQ(first.status, 0) << first.out << first.err;
    const std::vector<std::string> firstLevels = levelLines(first.out);
    ASSERT_EQ(firstLevels.size(), 3u) << first.out;
    const int scoreAtStop = fieldOf(firstLevels.back(), "score");
    EXPECT_GT(scoreAtStop, 0) << first.out;

    const ProgramRun rest = play({"--endless"});
    EXPECT_EQ(rest.status, 0) << rest.out << rest.err;
    const std::vector<std::string> restLevels = levelLines(rest.out);
    ASSERT_FALSE(restLevels.empty()) << rest.out;
    EXPECT_GT(fieldOf(restLevels.front(), "score"), scoreAtStop) << "the score goes on from the first run\n" << rest.out;
    EXPECT_TRUE(rest.out.ends_with("completed\n")) << rest.out;

    std::set<std::string> locations;
    for (const std::string& line : firstLevels)
        locations.insert(wordOf(line, "scene"));
    for (const std::string& line : restLevels) {
        locations.insert(wordOf(line, "scene"));
        EXPECT_EQ(fieldOf(line, "misses"), 0) << line;
    }
    EXPECT_EQ(locations.size(), 13u) << "every location of the endless search, each once\n" << first.out << rest.out;
    EXPECT_EQ(firstLevels.size() + restLevels.size(), 13u) << first.out << rest.out;
}

TEST_F(AutoplayTest, AGameThatCannotBeRunAndABadCommandLineAreRefusedWithAReason)
{
    const ProgramRun missing = play({"--game", "/no/such/quillmoor"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("autoplay: cannot start /no/such/quillmoor"), std::string::npos) << missing.err;

    const ProgramRun badSeed = play({"--seed", "many"});
    EXPECT_EQ(badSeed.status, 1);
    EXPECT_NE(badSeed.err.find("--seed needs a number"), std::string::npos) << "the game's own refusal\n" << badSeed.err;
    EXPECT_NE(badSeed.err.find("autoplay: "), std::string::npos) << badSeed.err;

    const ProgramRun badLevel = play({"--to", "none"});
    EXPECT_EQ(badLevel.status, 1);
    EXPECT_NE(badLevel.err.find("--to needs a level number"), std::string::npos) << badLevel.err;
    EXPECT_NE(badLevel.err.find("Usage: autoplay"), std::string::npos) << badLevel.err;
}

// The second level's puzzle is match three: the player clears every cell of its board.
TEST_F(AutoplayTest, ClearsTheMatchThreeBoardOfTheSecondLevel)
{
    writePlayer("isfirsttimemap=\"false\"", 2);
    const ProgramRun run = play({"--to", "2"});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("level 2 scene=fishmarket "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(" puzzle=matchthree solved "), std::string::npos) << run.out;
}

// The bonus game from the main menu, at its last board: the board is cleared, its score kept as
// the best, and the game starts again from the first board next time.
TEST_F(AutoplayTest, PlaysTheLastBonusBoardFromTheMainMenu)
{
    writePlayer("isfirsttimemap=\"false\" isunlimitedsafunlocked=\"true\" isunlimitedbonusunlocked=\"true\" "
                "bonusgamelevel=\"6\" maxbonusgamelevel=\"6\"",
                5);
    const ProgramRun run = play({"--bonus"});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("completed"), std::string::npos) << run.out;
    const std::string save = readText(user_ / "save0.mse");
    EXPECT_NE(save.find(" bonusgamelevel=\"1\""), std::string::npos) << save;
    EXPECT_NE(save.find("isunlimitedbonusrestarted=\"true\""), std::string::npos) << save;
    EXPECT_EQ(save.find("bestunlimitedstdscore=\"0\""), std::string::npos) << "the board's score is the best\n" << save;
}

} // namespace
} // namespace kel
