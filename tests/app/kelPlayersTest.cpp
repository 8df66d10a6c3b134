// The player list and saved games on disk: round trips of every field, files written by hand,
// the name rules, save numbers and file names, broken files kept aside, failed writes, and
// creating, choosing and deleting players.
#include "app/kelPlayers.h"

#include "app/kelApplication.h"
#include "platform/Exception.h"
#include "support/InProcessGraphics.h"
#include "xui/xmlParserTestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace kel {
namespace {

// The header that every file written by the fixture's kelPlayers starts with, built from the
// version and product strings that open() passes.
constexpr const char* kHead = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<!-- V1.0.0.0, P2 -->\r\n<xui>\r\n";

class kelPlayersTest : public ::testing::Test {
protected:
    // saveNumber is handed in so tests can set the next number, and newProfileFileName advances
    // the test's copy, as SaveNumbersAndSaveFileNames shows.
    std::unique_ptr<kelPlayers> open()
    {
        return std::make_unique<kelPlayers>(folder.path(""), "V1.0.0.0", "P2", saveNumber);
    }
    std::string read(const std::string& name) const
    {
        std::stringstream content;
        content << std::ifstream(folder.path(name), std::ios::binary).rdbuf();
        return content.str();
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(folder.path(name)); }

    test::ScratchFolder folder;
    int32_t saveNumber = 0;
    // Declared after folder and saveNumber because it uses them, and members are initialised in
    // declaration order.
    std::unique_ptr<kelPlayers> players = open();
};

// Every persisted field set to something a new game never has.
void fillEveryField(kelPlayerProfile& p)
{
    // Integers and decimals draw on one counter starting at 2, so no two fields share a value and
    // an attribute read into the wrong field would show.
    int32_t next = 2;
    for (const kelProfileField& field : profileFields()) {
        using K = kelProfileField::Kind;
        switch (field.kind) {
        case K::Integer: p.*field.integer = next++; break;
        // Adding 0.25 keeps a fraction that a float holds exactly, so the comparison after the
        // round trip is exact.
        case K::Decimal: p.*field.decimal = static_cast<float>(next++) + 0.25f; break;
        // Text carries XML special characters, quotes and a non-ASCII letter to exercise escaping.
        case K::Text: p.*field.text = std::string(field.name) + " & \"<x>\" it's Zoë"; break;
        // Every third flag index is true and the rest are false, so both values are stored.
        case K::Flag: p.flags[static_cast<size_t>(field.flagIndex)] = field.flagIndex % 3 == 0; break;
        case K::Choice: p.*field.integer = 1; break;
        }
    }
    p.userName = "Ann & \"Bo\" <it's> Zoë 名前";
    // Each list holds an item list and a map from location to items; an empty location and special
    // characters are included.
    p.picked = {{"key", "a&b"}, {{"hall", {"vase", "\"cup\""}}, {"attic", {}}}};
    p.unlimitedPicked = {{"lamp"}, {{"cellar", {"rope"}}}};
    p.differences = {{"hall", {"1", "2"}}};
    p.unlimitedDifferences = {{"yard<1>", {"9"}}};
}

void expectSameFields(const kelPlayerProfile& a, const kelPlayerProfile& b)
{
    for (const kelProfileField& field : profileFields()) {
        using K = kelProfileField::Kind;
        switch (field.kind) {
        case K::Integer:
        // The field name is streamed into the failure message so that a mismatch names its
        // attribute.
        case K::Choice: EXPECT_EQ(a.*field.integer, b.*field.integer) << field.name; break;
        case K::Decimal: EXPECT_FLOAT_EQ(a.*field.decimal, b.*field.decimal) << field.name; break;
        case K::Text: EXPECT_EQ(a.*field.text, b.*field.text) << field.name; break;
        case K::Flag: EXPECT_EQ(a.flags[static_cast<size_t>(field.flagIndex)], b.flags[static_cast<size_t>(field.flagIndex)]) << field.name; break;
        }
    }
    EXPECT_EQ(a.picked, b.picked);
    EXPECT_EQ(a.unlimitedPicked, b.unlimitedPicked);
    EXPECT_EQ(a.differences, b.differences);
    EXPECT_EQ(a.unlimitedDifferences, b.unlimitedDifferences);
}

TEST_F(kelPlayersTest, EveryFieldAndListSurvivesASaveAndALoad)
{
    // The third argument becomes maxBonusGameLevel, as
    // ANewPlayerIsTheOnlyDefaultAndComesBackAfterARestart checks.
    ASSERT_EQ(players->createPlayer("Ann", kGenderFemale, 6), kelNameCheck::Accepted);
    kelVNR4PlayerProfile expected;
    fillEveryField(expected);
    fillEveryField(*players->profile());
    // Within the usable ranges, so the load changes nothing.
    for (kelPlayerProfile* p : {static_cast<kelPlayerProfile*>(&expected), players->profile()}) {
        p->missions = 2, p->mission = 9, p->levels = 2, p->level = 14, p->maxBonusGameLevel = 8;
        // The first player takes save0.mse because saveNumber starts at 0, so fileName has to
        // match it.
        p->bonusGameLevel = 5, p->rank = 7, p->fileName = "save0.mse";
    }
    // With nullptr no live values are merged, unlike the kelLiveValues pointer passed in the quit
    // test.
    players->saveCurrentProfile(nullptr);

    // A second instance reads the list and loads the default player's saved game from disk.
    auto again = open();
    ASSERT_TRUE(again->loadPlayerList());
    expectSameFields(*again->profile(), expected);
}

TEST_F(kelPlayersTest, ThePlayerListIsWrittenExactly)
{
    ASSERT_EQ(players->createPlayer("Ann & \"Bo\"", kGenderFemale, 6), kelNameCheck::Accepted);
    ASSERT_EQ(players->createPlayer("Zoë", 7, 6), kelNameCheck::Accepted);
    // Names are escaped, gender 7 is written as generic, and only the newest player is marked
    // default.
    EXPECT_EQ(read("players.mse"), std::string(kHead)
                                       + "<vnr:playeronlist file=\"save0.mse\" name=\"Ann &amp; &quot;Bo&quot;\" gender=\"female\" default=\"false\"/>\r\n"
                                         "<vnr:playeronlist file=\"save1.mse\" name=\"Zoë\" gender=\"generic\" default=\"true\"/>\r\n"
                                         "</xui>\r\n");
    const std::string save = read("save1.mse");
    EXPECT_EQ(save.rfind(kHead, 0), 0u);
    EXPECT_NE(save.find("\r\n<vnr:playerprofile gamesplayed=\"0\" missions=\"1\" mission=\"1\" levels=\"1\""), std::string::npos);
    EXPECT_NE(save.find(" username=\"Zoë\" filename=\"save1.mse\" "), std::string::npos);
    // A new game stores unlimitedmode as seekandfind and writes no setsinlocations attribute.
    EXPECT_NE(save.find(" bestunlimitedstdscore=\"0\" gemhint=\"0\" besttotalscore=\"0\" unlimitedmode=\"seekandfind\" "), std::string::npos);
    EXPECT_EQ(save.find("setsinlocations"), std::string::npos);
    // The four list containers are written even when they are empty.
    EXPECT_NE(save.find(" isspecialitem2found=\"false\" gender=\"generic\" finalpuzzle=\"stage1\"/>\r\n"
                        "<vnr:container id=\"pickedlist\">\r\n</vnr:container>\r\n"
                        "<vnr:container id=\"unlimitedpickedlist\">\r\n</vnr:container>\r\n"
                        "<vnr:container id=\"stdlist\">\r\n</vnr:container>\r\n"
                        "<vnr:container id=\"unlimitedstdlist\">\r\n</vnr:container>\r\n</xui>\r\n"),
              std::string::npos);
    // The first line break in the file is part of a CRLF pair.
    EXPECT_EQ(save.find('\n'), save.find("\r\n") + 1);
}

TEST_F(kelPlayersTest, AHandWrittenListAndSavedGameAreRead)
{
    // Leading bytes and LF line ends are accepted, entities are decoded and only the default
    // entry's saved game is loaded.
    folder.write("players.mse", std::string("\xEF\xBB\xBF") + kHead
                                    + "<vnr:playeronlist file=\"save3.mse\" name=\"Ann\" gender=\"male\" default=\"false\"/>\n"
                                      "<vnr:playeronlist file=\"save5.mse\" name=\"@Bo &amp; Cy\" gender=\"female\" default=\"true\"/>\n"
                                      "</xui>\n");
    // Containers after pickedlist and before unlimitedpickedlist are locations of the picked
    // lists, and those after it belong to the unlimited lists. A std-prefixed container inside
    // stdlist becomes a differences entry without the prefix, as hall shows.
    folder.write("save5.mse", std::string(kHead)
                                  + "<vnr:playerprofile username=\"@Bo &amp; Cy\" filename=\"save5.mse\" missions=\"2\" mission=\"2\" "
                                    "levels=\"3\" level=\"3\" bonusgamelevel=\"1\" maxbonusgamelevel=\"6\" score=\"77\"/>\r\n"
                                    "<vnr:container id=\"pickedlist\">\r\n<label caption=\"key\"/>\r\n</vnr:container>\r\n"
                                    "<vnr:container id=\"hall\">\r\n<label caption=\"vase &amp; cup\"/>\r\n</vnr:container>\r\n"
                                    "<vnr:container id=\"unlimitedpickedlist\">\r\n</vnr:container>\r\n"
                                    "<vnr:container id=\"cellar\">\r\n<label caption=\"rope\"/>\r\n</vnr:container>\r\n"
                                    "<vnr:container id=\"stdlist\">\r\n\t<vnr:container id=\"stdhall\">\r\n"
                                    "\t\t<label caption=\"3\"/>\r\n\t</vnr:container>\r\n</vnr:container>\r\n"
                                    "<vnr:container id=\"unlimitedstdlist\">\r\n</vnr:container>\r\n</xui>\r\n");
    ASSERT_TRUE(players->loadPlayerList());
    ASSERT_EQ(players->entries().size(), 2u);
    EXPECT_EQ(players->entries()[0], (kelPlayerEntry{"Ann", "save3.mse", false, kGenderMale}));
    // The second entry is marked default, so index 1 is selected.
    EXPECT_EQ(players->selected(), 1);
    kelPlayerProfile& p = *players->profile();
    EXPECT_EQ(p.userName, "@Bo & Cy");
    EXPECT_EQ(p.score, 77);
    EXPECT_EQ(p.picked, (kelFoundLists{{"key"}, {{"hall", {"vase & cup"}}}}));
    EXPECT_EQ(p.unlimitedPicked, (kelFoundLists{{}, {{"cellar", {"rope"}}}}));
    EXPECT_EQ(p.differences, (kelLocationLists{{"hall", {"3"}}}));
}

TEST_F(kelPlayersTest, NameRules)
{
    const std::vector<kelPlayerEntry> list = {{"Ann", "save0.mse", true, 0}};
    // Traced: only spaces are trimmed, so a leading tab stays, and a name that is empty after
    // trimming is Empty. The check against the list uses the trimmed name and is case-sensitive,
    // so ann is accepted but a spaced Ann is a duplicate.
    const struct {
        const char* typed;
        kelNameCheck check;
        const char* name;
    } cases[] = {
        {"   ", kelNameCheck::Empty, ""},     {"", kelNameCheck::Empty, ""},
        {" Ann ", kelNameCheck::Duplicate, "Ann"}, {"ann", kelNameCheck::Accepted, "ann"},
        {"\tAnn", kelNameCheck::Accepted, "\tAnn"}, {"  Bo Cy ", kelNameCheck::Accepted, "Bo Cy"},
    };
    for (const auto& c : cases) {
        const kelNameRuling ruling = kelPlayers::checkName(c.typed, list);
        EXPECT_EQ(ruling.check, c.check) << '"' << c.typed << '"';
        EXPECT_EQ(ruling.name, c.name) << '"' << c.typed << '"';
    }
    EXPECT_EQ(players->createPlayer("   ", 0, 6), kelNameCheck::Empty);
    // A refused name writes no player list.
    EXPECT_FALSE(exists("players.mse"));
}

TEST_F(kelPlayersTest, SaveNumbersAndSaveFileNames)
{
    EXPECT_EQ(kelPlayers::findNextSaveNumber(folder.path("")), 0);
    // Only save0 and save7 count, since savex and other9 do not match. The file numbered
    // 2147483647 does not raise the result either, so the next number is 8.
    for (const char* name : {"save0.mse", "save7.mse", "savex.mse", "save2147483647.mse", "other9.mse"})
        folder.write(name, "");
    EXPECT_EQ(kelPlayers::findNextSaveNumber(folder.path("")), 8);
    saveNumber = 8;
    // The name uses the current saveNumber and then advances it by one.
    EXPECT_EQ(players->newProfileFileName(), "save8.mse");
    EXPECT_EQ(saveNumber, 9);

    for (const char* good : {"save0.mse", "save12.mse", "save2147483647.mse"})
        EXPECT_TRUE(kelPlayers::isSaveFileName(good)) << good;
    // Rejected: a missing number, any path part, a sign, a longer extension, a capital letter,
    // eleven digits, or an empty name.
    for (const char* bad : {"save.mse", "../save1.mse", "/tmp/save1.mse", "save1.mse/x", "savex.mse", "save-1.mse",
                            "save1.msex", "Save1.mse", "save12345678901.mse", ""})
        EXPECT_FALSE(kelPlayers::isSaveFileName(bad)) << bad;
}

// A player sharing another's file would lose their game when the other is deleted.
TEST_F(kelPlayersTest, ANewPlayersFileIsNamedByNoEntryAndNoFile)
{
    folder.write("save4.mse.bad", "");
    folder.write("save5.mse.tmp", "");
    // Kept-aside .bad and .tmp files count too, so save5.mse.tmp makes the next number 6.
    EXPECT_EQ(kelPlayers::findNextSaveNumber(folder.path("")), 6);

    folder.write("players.mse", std::string(kHead)
                                    + "<vnr:playeronlist file=\"save1.mse\" name=\"Ann\" default=\"true\"/>\r\n"
                                      "<vnr:playeronlist file=\"save2.mse\" name=\"Bo\"/>\r\n</xui>\r\n");
    // The missing saved games print errors, which are captured here to keep the test output quiet.
    testing::internal::CaptureStderr();
    players->loadPlayerList(); // neither saved game is on disk
    testing::internal::GetCapturedStderr();
    folder.write("save3.mse.bad", "");
    saveNumber = 1;
    // Traced from 1: numbers 1 and 2 are named by list entries and 3 and 4 have .bad files. 5 is
    // free because a .tmp file does not block the name, so save5.mse is returned and saveNumber
    // becomes 6.
    EXPECT_EQ(players->newProfileFileName(), "save5.mse");
    EXPECT_EQ(saveNumber, 6);
}

TEST_F(kelPlayersTest, AListNamingAnyOtherFileLoadsNothing)
{
    // The entry names a path rather than a save file name, so its game is refused.
    folder.write("players.mse", std::string(kHead) + "<vnr:playeronlist file=\"../players.mse\" name=\"Ann\" default=\"true\"/>\r\n</xui>\r\n");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(players->loadPlayerList());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("refused saved game file name \"../players.mse\""), std::string::npos);
    EXPECT_EQ(players->profile(), nullptr);
    // The refused entry stays on the list even though no game was loaded.
    ASSERT_EQ(players->entries().size(), 1u);
    players->deletePlayer(0); // the entry goes, no file is touched
    EXPECT_TRUE(players->entries().empty());
}

TEST_F(kelPlayersTest, BrokenFilesAreKeptAsideBeforeAnythingReplacesThem)
{
    const std::string brokenList = std::string(kHead) + "<vnr:playeronlist file=\"save0.mse\" name=\"Ann\" defau";
    // The list is cut off in the middle of an attribute name.
    folder.write("players.mse", brokenList);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(players->loadPlayerList());
    EXPECT_NE(testing::internal::GetCapturedStderr().find(folder.path("players.mse")), std::string::npos);
    // A failed list load leaves no entries.
    EXPECT_TRUE(players->entries().empty());
    ASSERT_EQ(players->createPlayer("Bo", 0, 6), kelNameCheck::Accepted);
    // The broken list was moved to .bad before createPlayer wrote the new one.
    EXPECT_EQ(read("players.mse.bad"), brokenList);

    // The first 200 characters of a valid save, so the parse fails.
    const std::string truncatedSave = read("save0.mse").substr(0, 200);
    folder.write("save0.mse", truncatedSave);
    auto again = open();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(again->loadPlayerList());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("save0.mse.bad"), std::string::npos);
    EXPECT_EQ(again->profile(), nullptr);
    // The entry stays even though its saved game failed to load.
    EXPECT_EQ(again->entries().size(), 1u);
    EXPECT_EQ(read("save0.mse.bad"), truncatedSave);
}

TEST_F(kelPlayersTest, OutOfRangeProgressIsCorrectedWithAMessage)
{
    folder.write("players.mse", std::string(kHead) + "<vnr:playeronlist file=\"save0.mse\" name=\"Ann\" default=\"true\"/>\r\n</xui>\r\n");
    // missions 1 is in range; mission, levels and level are not.
    folder.write("save0.mse", std::string(kHead) + "<vnr:playerprofile missions=\"1\" mission=\"40000\" levels=\"0\" level=\"-2\"/>\r\n</xui>\r\n");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(players->loadPlayerList());
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("save0.mse: values out of range corrected: mission, levels, level"), std::string::npos)
        << message;
    // Traced: mission 40000 is cut to 1000, and levels 0 and level -2 are both raised to 1; the
    // message names them in file order.
    EXPECT_EQ(players->profile()->mission, 1000);
    EXPECT_EQ(players->profile()->levels, 1);
    EXPECT_EQ(players->profile()->level, 1);
}

TEST_F(kelPlayersTest, AFailedSaveIsReportedAndLeavesTheOldGame)
{
    ASSERT_EQ(players->createPlayer("Ann", 0, 6), kelNameCheck::Accepted);
    const std::string before = read("save0.mse");
    // A directory named like the temporary file blocks the write, so the exception comes before
    // save0.mse is replaced.
    std::filesystem::create_directory(folder.path("save0.mse.tmp" + std::to_string(::getpid())));
    players->profile()->score = 999;
    EXPECT_THROW(players->saveCurrentProfile(nullptr), Win32Exception);
    EXPECT_EQ(read("save0.mse"), before);
}

TEST_F(kelPlayersTest, ANewPlayerIsTheOnlyDefaultAndComesBackAfterARestart)
{
    ASSERT_EQ(players->createPlayer("Ann", kGenderMale, 9), kelNameCheck::Accepted);
    // The third createPlayer argument is stored here.
    EXPECT_EQ(players->profile()->maxBonusGameLevel, 9);
    ASSERT_EQ(players->createPlayer("Bo", kGenderFemale, 6), kelNameCheck::Accepted);
    // This is a duplicate because the leading space is trimmed before the name is compared.
    EXPECT_EQ(players->createPlayer(" Bo", 0, 6), kelNameCheck::Duplicate);
    EXPECT_FALSE(players->entries()[0].isDefault);
    int32_t restartedNumber = kelPlayers::findNextSaveNumber(folder.path(""));
    // The two files save0 and save1 make the next number 2.
    EXPECT_EQ(restartedNumber, 2);
    // Version and product strings that differ from the files' header do not stop the files being
    // read.
    kelPlayers again(folder.path(""), "V", "P", restartedNumber);
    ASSERT_TRUE(again.loadPlayerList());
    EXPECT_EQ(again.profile()->userName, "Bo");
    EXPECT_EQ(again.profile()->gender, kGenderFemale);

    // selectPlayer stores the new default, so a third instance loads Ann.
    ASSERT_TRUE(again.selectPlayer(0));
    EXPECT_EQ(again.profile()->userName, "Ann");
    kelPlayers third(folder.path(""), "V", "P", restartedNumber);
    ASSERT_TRUE(third.loadPlayerList());
    EXPECT_EQ(third.profile()->userName, "Ann");
}

TEST_F(kelPlayersTest, DeletingPlayers)
{
    std::vector<std::string> told;
    // The callback receives the deleted player's name, once for each deletion.
    players->onPlayerDeleted = [&](const std::string& name) { told.push_back(name); };
    players->createPlayer("Ann", 0, 6);
    players->createPlayer("Bo", 0, 6);
    players->createPlayer("Cy", 0, 6);
    players->deletePlayer(0); // another player: Cy stays loaded
    EXPECT_FALSE(exists("save0.mse"));
    ASSERT_NE(players->profile(), nullptr);
    EXPECT_EQ(players->profile()->userName, "Cy");
    // After Ann's removal Bo is index 0 and Cy index 1; this removes Bo's file before he is
    // deleted.
    std::filesystem::remove(folder.path("save1.mse"));
    players->deletePlayer(0); // its file gone already: still removed
    players->deletePlayer(0); // the current player: released
    EXPECT_EQ(players->profile(), nullptr);
    EXPECT_TRUE(players->entries().empty());
    EXPECT_EQ(told, (std::vector<std::string>{"Ann", "Bo", "Cy"}));
    // With every player gone the list holds only the header and the closing tag.
    EXPECT_EQ(read("players.mse"), std::string(kHead) + "</xui>\r\n");
}

TEST_F(kelPlayersTest, AFileThatCannotBeDeletedChangesNothing)
{
    players->createPlayer("Ann", 0, 6);
    std::filesystem::remove(folder.path("save0.mse"));
    // A non-empty directory under the save's name cannot be removed as a file.
    std::filesystem::create_directories(folder.path("save0.mse/inside"));
    bool told = false;
    players->onPlayerDeleted = [&](const std::string&) { told = true; };
    // The failure is thrown before the callback runs or the entry is removed.
    EXPECT_THROW(players->deletePlayer(0), IOException);
    EXPECT_FALSE(told);
    EXPECT_EQ(players->entries().size(), 1u);
}

TEST_F(kelPlayersTest, TheQuitSaveTakesLiveValuesAndResumesTheFinalPuzzleAtTheJigsaw)
{
    players->createPlayer("Ann", 0, 6);
    *players->profile()->flag("isfinalpuzzle") = true;
    // liveValues fills the running level's score and clock and returns true, and saveOnQuit(true)
    // takes them.
    players->liveValues = [](kelLiveValues& live) {
        live.score = 450;
        live.clock = 61.5f;
        return true;
    };
    players->saveOnQuit(true);
    auto again = open();
    ASSERT_TRUE(again->loadPlayerList());
    // A final puzzle in progress is stored as the jigsaw stage.
    EXPECT_TRUE(again->profile()->flagValue("isfinaljigsaw"));
    EXPECT_EQ(again->profile()->levelScore, 450);
    EXPECT_FLOAT_EQ(again->profile()->levelTime, 61.5f);

    // Each case passes a score of 10 and a clock of 5.0 and checks where they land. They go to the
    // level fields in normal play and the seek-and-find or bonus fields in the matching unlimited
    // mode. In a puzzle only the start time of 2.0 lands, in the level time.
    const struct {
        bool unlimited;
        int32_t mode;
        bool puzzle;
        int32_t levelScore, safScore, bonusScore;
        float levelTime, safTime, bonusTime;
    } cases[] = {
        {false, 0, false, 10, 0, 0, 5.0f, 0.0f, 0.0f},
        {false, 0, true, 0, 0, 0, 2.0f, 0.0f, 0.0f}, // the puzzle restarts: its time is dropped
        {true, kUnlimitedSeekAndFind, false, 0, 10, 0, 0.0f, 5.0f, 0.0f},
        {true, kUnlimitedBonusGame, false, 0, 0, 10, 0.0f, 0.0f, 5.0f},
    };
    for (const auto& c : cases) {
        kelPlayerProfile& p = *players->profile();
        // Reset on each pass so that every case sees only its own writes.
        p.levelScore = p.unlimitedSafScore = p.unlimitedBonusScore = 0;
        p.levelTime = p.unlimitedSafTime = p.unlimitedBonusTime = 0.0f;
        p.miniGameLevelStartTime = 2.0f;
        p.unlimitedRunning = c.unlimited;
        p.unlimitedMode = c.mode;
        const kelLiveValues live{c.puzzle, 10, 5.0f};
        players->saveCurrentProfile(&live);
        EXPECT_EQ(p.levelScore, c.levelScore);
        EXPECT_EQ(p.unlimitedSafScore, c.safScore);
        EXPECT_EQ(p.unlimitedBonusScore, c.bonusScore);
        EXPECT_FLOAT_EQ(p.levelTime, c.levelTime);
        EXPECT_FLOAT_EQ(p.unlimitedSafTime, c.safTime);
        EXPECT_FLOAT_EQ(p.unlimitedBonusTime, c.bonusTime);
    }
}

TEST_F(kelPlayersTest, TheApplicationsQuitRequestSavesTheCurrentGame)
{
    // kelApplication is built with in-process graphics.
    test::InProcessGraphics graphics;
    kelApplication application;
    application.players = players.get();
    players->createPlayer("Ann", 0, 6);
    players->liveValues = [](kelLiveValues& live) {
        live.score = 300;
        return true;
    };
    application.mode = kModeMainMenu;
    // From the main menu the game is saved without the live score, so levelscore stays 0.
    application.requestQuit();
    EXPECT_TRUE(application.quitRequested);
    EXPECT_NE(read("save0.mse").find(" levelscore=\"0\" "), std::string::npos);
    application.mode = kModeScene;
    // In a scene the live score of 300 is stored.
    application.requestQuit();
    EXPECT_NE(read("save0.mse").find(" levelscore=\"300\" "), std::string::npos);
}

} // namespace
} // namespace kel
