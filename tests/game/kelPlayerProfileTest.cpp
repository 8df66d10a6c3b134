// The profile element as the document reader builds it: a new profile's values, a saved game
// written by hand read field by field, the rules for missing and unknown values, the two
// counters under either name, and the range check of values read from a file.
#include "game/kelPlayerOnList.h"
#include "game/kelPlayerProfile.h"

#include "game/kelXMLExtension.h"
#include "xui/xmlParserTestFolder.h"
#include "xui/xuiDocument.h"
#include "xui/xuiNodeSearch.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"
#include "xui/xuiXMLParser.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

// Every test file starts with this XML declaration, a comment line and the opening xui element.
// load appends the body and the closing tag, all with CRLF line ends.
constexpr const char* kHead = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<!-- V1.0.0.0, V1.0.0.0 -->\r\n<xui>\r\n";

class kelPlayerProfileTest : public ::testing::Test {
protected:
    // Writes the wrapped body to a new file in the scratch folder, parses it with the game's
    // extensions, and returns the first player-profile node found, or null when the document does
    // not load. The prefix goes before the XML declaration, which the byte-order test needs.
    kelPlayerProfile* load(const std::string& body, const std::string& prefix = {})
    {
        // The counter is bumped first, so the first file is save1.mse and no two loads in one test
        // share a name.
        const std::string path = folder.write("save" + std::to_string(++count) + ".mse",
                                              prefix + kHead + body + "</xui>\r\n");
        xuiXMLParser parser;
        // The extensions are registered before loadDocument, so the parser knows the game's
        // element types while it builds the tree.
        registerGameExtensions(parser);
        // The fixture owns the document, so the returned node lives until the next load replaces
        // it. A pointer from an earlier load must not be used after that.
        document = parser.loadDocument(path);
        return document ? kelPlayerProfile::cast(findNode(document.get(), KEL_TYPE_PLAYERPROFILE)) : nullptr;
    }
    // Feeds attribute pairs straight to readAttributes, with no parser and an empty node cache, so
    // a test can read into a profile it has already set up.
    static void read(kelPlayerProfile& profile, std::vector<xuiXMLAttribute> pairs)
    {
        profile.readAttributes(xuiXMLAttributes(std::move(pairs), nullptr), xuiXMLNodeCache());
    }

    test::ScratchFolder folder;
    std::unique_ptr<xuiDocument> document;
    int count = 0;
};

TEST_F(kelPlayerProfileTest, ANewProfileHasTheValuesOfANewGame)
{
    kelVNR4PlayerProfile profile;
    // Kind 191 is the one the player-list entry reports at the end of this file; the profile is
    // not of that kind.
    EXPECT_TRUE(profile.isKindOf(2));
    EXPECT_TRUE(profile.isKindOf(192));
    EXPECT_FALSE(profile.isKindOf(191));
    EXPECT_EQ(profile.missions, 1);
    EXPECT_EQ(profile.level, 1);
    EXPECT_EQ(profile.maxBonusGameLevel, 6);
    EXPECT_EQ(profile.maxHiddenItem, 25);
    EXPECT_FALSE(profile.flagValue("isshownmissedpenalty"));
    EXPECT_FALSE(profile.flagValue("islevelsummary"));
    EXPECT_TRUE(profile.flagValue("isfirsttimemap"));
    EXPECT_TRUE(profile.flagValue("isnewmissionlevel"));
    EXPECT_TRUE(profile.flagValue("isfirsttimehintunlimited"));
    EXPECT_FALSE(profile.flagValue("isspecialitem1found"));
    // The field table holds 79 entries in all.
    EXPECT_EQ(profileFields().size(), 41u + 36u + 2u);
}

TEST_F(kelPlayerProfileTest, AHandWrittenSavedGameReadsEveryField)
{
    // Each attribute has its own value, so a field read from the wrong attribute shows up. Both
    // the count and the current value are given for missions and levels.
    kelPlayerProfile* p = load(
        "<vnr:playerprofile gamesplayed=\"3\" missions=\"2\" mission=\"2\" levels=\"5\" level=\"4\" bonusgamelevel=\"2\" "
        "maxbonusgamelevel=\"7\" score=\"12345\" rank=\"3\" username=\"Ann &amp; &quot;Bo&quot; Zoë\" filename=\"save1.mse\" "
        "clues=\"6\" perfectsearch=\"500\" levelscore=\"900\" minigamescore=\"40\" time=\"123.500000\" leveltime=\"12.250000\" "
        "mglevelstarttime=\"10.000000\" specialitem1=\"1\" specialitem2=\"2\" hiddenitem=\"3\" levelspecialitem1=\"4\" "
        "levelspecialitem2=\"5\" scenes=\"hall,attic\" objects=\"7\" pickedobjectslevels=\"8\" pickedobjectsunlimited=\"9\" "
        "bestunlimitedsafscore=\"10\" bestunlimitedstdscore=\"11\" gemhint=\"12\" besttotalscore=\"13\" unlimitedmode=\"bonusgame\" "
        "unlimitedsafscore=\"14\" unlimitedbonusscore=\"15\" unlimitedsaftime=\"1.000000\" unlimitedbonustime=\"2.000000\" "
        "unlimitedscenes=\"cellar\" setsinlocations=\"hall:2,attic:1\" specialitem1picked=\"a,b\" specialitem2picked=\"c\" "
        "hiddenitempicked=\"d\" isshownmissedpenalty=\"true\" isfirsttimemap=\"false\" isspecialitem2found=\"true\" "
        "gender=\"female\" finalpuzzle=\"stage3\"/>\r\n");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->gamesPlayed, 3);
    EXPECT_EQ(p->missions, 2);
    EXPECT_EQ(p->levels, 5);
    EXPECT_EQ(p->level, 4);
    EXPECT_EQ(p->maxBonusGameLevel, 7);
    EXPECT_EQ(p->score, 12345);
    // The character entities are decoded, and the UTF-8 letter comes through unchanged.
    EXPECT_EQ(p->userName, "Ann & \"Bo\" Zoë");
    EXPECT_EQ(p->fileName, "save1.mse");
    EXPECT_FLOAT_EQ(p->time, 123.5f);
    EXPECT_FLOAT_EQ(p->levelTime, 12.25f);
    EXPECT_EQ(p->levelSpecialItem2, 5);
    EXPECT_EQ(p->scenes, "hall,attic");
    EXPECT_EQ(p->pickedObjectsUnlimited, 9);
    // Only the older name bestunlimitedstdscore is present here, and likewise gemhint for the hint
    // counter, so both land in the renamed fields.
    EXPECT_EQ(p->bestUnlimitedBonusScore, 11);
    EXPECT_EQ(p->specialItemHint, 12);
    EXPECT_EQ(p->unlimitedMode, kUnlimitedBonusGame);
    EXPECT_FLOAT_EQ(p->unlimitedBonusTime, 2.0f);
    EXPECT_EQ(p->setsInLocations, "hall:2,attic:1");
    EXPECT_EQ(p->specialItem1Picked, "a,b");
    EXPECT_TRUE(p->flagValue("isshownmissedpenalty"));
    EXPECT_FALSE(p->flagValue("isfirsttimemap"));
    EXPECT_FALSE(p->flagValue("isfirsttimeeyespy")); // missing: false
    EXPECT_TRUE(p->flagValue("isspecialitem2found"));
    EXPECT_EQ(p->gender, kGenderFemale);
    // The saved value stage3 reads as 2.
    EXPECT_EQ(p->finalPuzzle, 2);
}

// readAttributes resets a field whose attribute is missing to its empty value, not to a new game's
// value. The exceptions are gender and finalPuzzle, which keep what they held. Flags are set only
// by the exact lowercase text true.
TEST_F(kelPlayerProfileTest, MissingAndUnknownValuesFollowTheirFieldsRules)
{
    kelVNR4PlayerProfile profile;
    profile.gender = kGenderMale;
    profile.finalPuzzle = 1;
    profile.unlimitedMode = kUnlimitedBonusGame;
    // TRUE and 1 are not the accepted spelling, so those two flags read false.
    read(profile, {{"isfinalpuzzle", "TRUE"}, {"isminigame", "1"}, {"islevelsummary", "true"}});
    EXPECT_EQ(profile.missions, 0); // missing means 0, not a new game's 1
    EXPECT_EQ(profile.userName, "");
    // A missing unlimitedmode drops back to seek-and-find, overwriting the bonus-game value set
    // above.
    EXPECT_EQ(profile.unlimitedMode, kUnlimitedSeekAndFind);
    EXPECT_EQ(profile.gender, kGenderMale);
    EXPECT_EQ(profile.finalPuzzle, 1);
    EXPECT_FALSE(profile.flagValue("isfinalpuzzle"));
    EXPECT_FALSE(profile.flagValue("isminigame"));
    EXPECT_TRUE(profile.flagValue("islevelsummary"));

    // This is set again because the first read changed it, so the next step tests an unknown value
    // rather than a missing one.
    profile.unlimitedMode = kUnlimitedBonusGame;
    // Values the field does not know leave unlimitedMode, gender and finalPuzzle as they were. A
    // user name beginning with @ is kept as plain text.
    read(profile, {{"unlimitedmode", "endless"}, {"gender", "robot"}, {"finalpuzzle", "stage9"}, {"username", "@name"}});
    EXPECT_EQ(profile.unlimitedMode, kUnlimitedBonusGame);
    EXPECT_EQ(profile.gender, kGenderMale);
    EXPECT_EQ(profile.finalPuzzle, 1);
    EXPECT_EQ(profile.userName, "@name");
}

// bestunlimitedstdscore and gemhint are the older names of bestunlimitedbonusscore and
// specialitemhint.
TEST_F(kelPlayerProfileTest, TheTwoCountersReadUnderTheWrittenNameAndTheOlderOne)
{
    kelVNR4PlayerProfile profile;
    read(profile, {{"bestunlimitedbonusscore", "70"}, {"specialitemhint", "3"}});
    EXPECT_EQ(profile.bestUnlimitedBonusScore, 70);
    EXPECT_EQ(profile.specialItemHint, 3);
    // With both names present, the value under the older name is the one kept: 80 beats 70.
    read(profile, {{"bestunlimitedbonusscore", "70"}, {"bestunlimitedstdscore", "80"}, {"gemhint", "4"}});
    EXPECT_EQ(profile.bestUnlimitedBonusScore, 80);
    EXPECT_EQ(profile.specialItemHint, 4);
}

TEST_F(kelPlayerProfileTest, AByteOrderMarkIsAccepted)
{
    // The three bytes are the UTF-8 byte-order mark, placed before the XML declaration.
    kelPlayerProfile* profile = load("<vnr:playerprofile username=\"Ann\" level=\"3\"/>\r\n", "\xEF\xBB\xBF");
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->userName, "Ann");
    EXPECT_EQ(profile->level, 3);
}

// clampToUsableRanges fixes out-of-range values and returns the names of the fields it changed.
// The lists here are compared exactly, order included.
TEST_F(kelPlayerProfileTest, ValuesOutOfRangeAreBroughtIntoRangeAndNamed)
{
    // "missions" and "levels" choose the set played (1 or 2); they never bound "mission" and
    // "level", which a saved game at level 5 of set 1 keeps.
    const struct {
        std::vector<xuiXMLAttribute> pairs;
        std::vector<std::string> changed;
    } cases[] = {
        {{{"missions", "1"}, {"mission", "2"}, {"levels", "1"}, {"level", "7"}, {"bonusgamelevel", "1"},
          {"maxbonusgamelevel", "6"}, {"rank", "-1"}},
         {}},
        {{{"missions", "2"}, {"mission", "9"}, {"levels", "2"}, {"level", "25"}, {"rank", "14"},
          {"bonusgamelevel", "1"}, {"maxbonusgamelevel", "6"}},
         {}},
        {{{"missions", "3"}, {"mission", "0"}, {"levels", "0"}, {"level", "-2"}, {"rank", "-2"},
          {"bonusgamelevel", "1"}, {"maxbonusgamelevel", "6"}},
         {"missions", "mission", "levels", "level", "rank"}},
        {{{"missions", "99999999"}, {"mission", "1"}, {"levels", "-4"}, {"level", "1"}, {"bonusgamelevel", "1"},
          {"maxbonusgamelevel", "6"}, {"rank", "40"}, {"objects", "-1"}, {"time", "-3"}},
         {"missions", "levels", "rank", "objects", "time"}},
    };
    for (const auto& c : cases) {
        kelVNR4PlayerProfile profile;
        read(profile, c.pairs);
        // Rank -1 and 14 are left alone, while -2 and 40 are changed. Missions 3 and 99999999 and
        // levels 0 and -4 are named. bonusgamelevel 1 and maxbonusgamelevel 6 are given in every
        // case and are never named.
        EXPECT_EQ(profile.clampToUsableRanges(), c.changed);
        // Whatever the input, mission and level end at 1 or more and objects at 0 or more.
        EXPECT_GE(profile.mission, 1);
        EXPECT_GE(profile.level, 1);
        EXPECT_GE(profile.objects, 0);
    }
}

// clampProgress caps mission at missionCount and level at levelCount, limits included, and names
// what it moved. With counts of 0 the floor of 1 wins: mission 1 stays, and level 3 becomes 1, so
// only level is named.
TEST_F(kelPlayerProfileTest, ProgressIsBoundedByTheLevelSetPlayed)
{
    const struct {
        int32_t mission, level, missionCount, levelCount;
        int32_t expectedMission, expectedLevel;
        std::vector<std::string> changed;
    } cases[] = {
        {2, 7, 5, 25, 2, 7, {}},
        {5, 25, 5, 25, 5, 25, {}},
        {6, 26, 5, 25, 5, 25, {"mission", "level"}},
        {1, 3, 0, 0, 1, 1, {"level"}},
    };
    for (const auto& c : cases) {
        kelVNR4PlayerProfile profile;
        profile.mission = c.mission;
        profile.level = c.level;
        // The counts come as arguments. The new game's missions value of 1 does not stop mission 5
        // from passing against a count of 5.
        EXPECT_EQ(profile.clampProgress(c.missionCount, c.levelCount), c.changed);
        EXPECT_EQ(profile.mission, c.expectedMission);
        EXPECT_EQ(profile.level, c.expectedLevel);
    }
}

// Each expected entry lists name, file, default and gender code. Male is 1, female 2, and any
// other value or none is 0. Only lowercase true sets default, so TRUE reads false, and missing
// attributes give empty strings.
TEST_F(kelPlayerProfileTest, APlayerEntryReadsItsFourAttributes)
{
    const struct {
        std::vector<xuiXMLAttribute> pairs;
        kelPlayerEntry entry;
    } cases[] = {
        {{{"file", "save2.mse"}, {"name", "Ann"}, {"gender", "male"}, {"default", "true"}}, {"Ann", "save2.mse", true, 1}},
        {{{"name", "Bo"}, {"gender", "female"}, {"default", "TRUE"}}, {"Bo", "", false, 2}},
        {{{"name", "@key"}, {"gender", "other"}}, {"@key", "", false, 0}},
        {{}, {"", "", false, 0}},
    };
    for (const auto& c : cases) {
        kelPlayerOnList node;
        node.readAttributes(xuiXMLAttributes(c.pairs, nullptr), xuiXMLNodeCache());
        // The name is streamed so that a failure shows which case broke.
        EXPECT_EQ(node.entry, c.entry) << c.entry.name;
    }
    EXPECT_TRUE(kelPlayerOnList().isKindOf(191));
}

} // namespace
} // namespace kel
