// Missions, level lists and levels: which attributes a level takes under which set, the walking
// helpers (current, next, total time, look-up by location), the shuffled visiting order, and the
// sets per location read from the profile's text.
#include "game/kelLevel.h"
#include "game/kelMissionLevels.h"
#include "game/kelMissions.h"
#include "kelGameDocument.h"

#include "platform/crtRand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace kel {
namespace {

// ---- Which attributes a level reads ---------------------------------------------------------

struct LevelFields {
    // The defaults are what the tests expect from a level that lacks the attribute. For example, a
    // bare level in a seek-and-find list expects stdObjects 10, mapBackground 1 and objects 10.
    std::string location{};
    int32_t sets = 0;
    int32_t stdObjects = 10;
    std::vector<std::string> scenes{};
    int32_t mapBackground = 1;
    int32_t clue = 0;
    int32_t time = 0;
    int32_t objects = 10;
    std::string miniGame{};
    std::string miniGameScene{};
};

// The braced list fills LevelFields in member order, so it must follow that order. The objects
// field takes totalObjects().
LevelFields fieldsOf(const kelLevel& level)
{
    return {level.location(), level.sets(),  level.stdObjects(), level.scenes(),   level.mapBackground(),
            level.clue(),     level.time(),  level.totalObjects(), level.miniGame(), level.miniGameScene()};
}

// Each field is compared on its own, so a failure names the attribute that differs and not just
// the whole struct.
void expectFields(const LevelFields& actual, const LevelFields& expected)
{
    EXPECT_EQ(actual.location, expected.location);
    EXPECT_EQ(actual.sets, expected.sets);
    EXPECT_EQ(actual.stdObjects, expected.stdObjects);
    EXPECT_EQ(actual.scenes, expected.scenes);
    EXPECT_EQ(actual.mapBackground, expected.mapBackground);
    EXPECT_EQ(actual.clue, expected.clue);
    EXPECT_EQ(actual.time, expected.time);
    EXPECT_EQ(actual.objects, expected.objects);
    EXPECT_EQ(actual.miniGame, expected.miniGame);
    EXPECT_EQ(actual.miniGameScene, expected.miniGameScene);
}

// Every attribute of both groups, so each case shows which group was taken.
const char* const kAllAttributes =
    R"(id="lv" location="harbour" sets="3" stdobjects="7" scenes="library,attic" mapbg="4" clue="2"
       time="900" objects="20" minigame="tiles01.tgl" minigamescene="attic")";

// The group an unlimited list takes. Only these three fields come from the attributes, and every
// other field keeps its default.
const LevelFields kLocation{.location = "harbour", .sets = 3, .stdObjects = 7};
// The other group. Its location is the id "lv" because the location attribute is not read, and
// sets and stdObjects stay at 0 and 10 although the attributes give 3 and 7.
const LevelFields kMissionLevel{.location = "lv",
                                .scenes = {"library", "attic"},
                                .mapBackground = 4,
                                .clue = 2,
                                .time = 900,
                                .objects = 20,
                                .miniGame = "tiles01.tgl",
                                .miniGameScene = "attic"};

// Text is wrapped between open and close around one vnr:level, so each close must undo exactly
// what its open starts.
struct GroupCase {
    const char* name;
    const char* open; // the set the level is written in
    const char* close;
    LevelFields expected;
};

// A level reads one of two attribute groups, and the test shows which it takes. Only a level whose
// direct parent is a vnr:levels with mode exactly "unlimited" takes the location group (location,
// sets, stdobjects). A capitalised mode, a missions set in unlimited mode, or a container put
// between the list and the level all give the mission-level group.
TEST(kelLevelTest, TheSetALevelStandsInChoosesItsAttributes)
{
    const GroupCase cases[] = {
        {"unlimited list", R"(<vnr:levels mode="unlimited">)", "</vnr:levels>", kLocation},
        {"seek-and-find list", R"(<vnr:levels mode="seekfind">)", "</vnr:levels>", kMissionLevel},
        {"list without a mode", "<vnr:levels>", "</vnr:levels>", kMissionLevel},
        {"list with an unknown mode", R"(<vnr:levels mode="Unlimited">)", "</vnr:levels>", kMissionLevel},
        {"mission", "<vnr:mission>", "</vnr:mission>", kMissionLevel},
        {"missions in unlimited mode", R"(<vnr:missions mode="unlimited">)", "</vnr:missions>", kMissionLevel},
        {"plain container", "<container>", "</container>", kMissionLevel},
        {"unlimited list nested in a container", R"(<vnr:levels mode="unlimited"><container>)",
         "</container></vnr:levels>", kMissionLevel},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        // For the first case this builds the text <vnr:levels mode="unlimited"><vnr:level id="lv"
        // .../></vnr:levels>.
        const test::GameDocument doc(std::string(c.open) + "<vnr:level " + kAllAttributes + "/>" + c.close);
        const kelLevel* level = kelLevel::cast(doc.byId("lv"));
        // ASSERT_NE returns from the whole test, so one failing case skips the cases after it.
        ASSERT_NE(level, nullptr);
        expectFields(fieldsOf(*level), c.expected);
    }
}

// An absent number keeps its default. "x" and "" read as 0, "12abc" reads its leading 12, and "
// -3" allows the leading space. Scene lists are split at commas and trimmed, and empty entries are
// dropped. In the unlimited list, "two" gives sets 0 and "5x" gives stdObjects 5.
TEST(kelLevelTest, MissingNumbersKeepTheirDefaultsAndUnreadableOnesAreZero)
{
    const test::GameDocument doc(R"(
      <vnr:levels><vnr:level id="bare"/>
        <vnr:level id="odd" mapbg="x" objects="" time="12abc" clue=" -3" scenes=" library, ,harbour ,,attic , "/>
        <vnr:level id="huge" time="99999999999" objects="-99999999999"/></vnr:levels>
      <vnr:levels mode="unlimited"><vnr:level id="loc"/><vnr:level id="odd2" sets="two" stdobjects="5x"/>
        <vnr:level id="named" location=""/></vnr:levels>)");
    expectFields(fieldsOf(*kelLevel::cast(doc.byId("bare"))), {.location = "bare"});
    expectFields(fieldsOf(*kelLevel::cast(doc.byId("odd"))), {.location = "odd",
                                                              .scenes = {"library", "harbour", "attic"},
                                                              .mapBackground = 0,
                                                              .clue = -3,
                                                              .time = 12,
                                                              .objects = 0});
    // 99999999999 does not fit in 32 bits, so it saturates to INT32_MAX, and its negative
    // saturates to INT32_MIN. It does not wrap.
    const kelLevel* huge = kelLevel::cast(doc.byId("huge"));
    EXPECT_EQ(huge->time(), INT32_MAX);
    EXPECT_EQ(huge->totalObjects(), INT32_MIN);
    expectFields(fieldsOf(*kelLevel::cast(doc.byId("loc"))), {.location = "loc"});
    expectFields(fieldsOf(*kelLevel::cast(doc.byId("odd2"))), {.location = "odd2", .stdObjects = 5});
    EXPECT_EQ(kelLevel::cast(doc.byId("named"))->location(), "") << "a location written empty stays empty";
}

// A level is a control and a level but not a container. The vnr:levels set around it is not a
// level, so the cast gives nullptr.
TEST(kelLevelTest, CountsAsAControlAndALevelOnly)
{
    const test::GameDocument doc(R"(<vnr:levels id="set"><vnr:level id="lv"/></vnr:levels>)");
    const xuiNode* level = doc.byId("lv");
    EXPECT_TRUE(level->isKindOf(XUI_TYPE_CONTROL));
    EXPECT_TRUE(level->isKindOf(KEL_TYPE_LEVEL));
    EXPECT_FALSE(level->isKindOf(XUI_TYPE_CONTAINER));
    EXPECT_EQ(kelLevel::cast(doc.byId("set")), nullptr);
}

// ---- Set modes ------------------------------------------------------------------------------

TEST(kelMissionLevelsTest, ModeWordsChooseAModeAndOthersLeaveIt)
{
    using M = kelLevelSetMode;
    // Only the exact lowercase words switch the mode. An empty word, an unknown word, other
    // capitals or a leading space all return the mode passed in, unchanged.
    const struct {
        const char* word;
        M before;
        M after;
    } cases[] = {
        {"unlimited", M::SeekFind, M::Unlimited}, {"seekfind", M::Unlimited, M::SeekFind},
        {"", M::Unlimited, M::Unlimited},         {"bonus", M::SeekFind, M::SeekFind},
        {"UNLIMITED", M::SeekFind, M::SeekFind},  {" unlimited", M::SeekFind, M::SeekFind},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readLevelSetMode(c.word, c.before), c.after) << '"' << c.word << '"';
}

// missionCount and missionAt count only vnr:mission children, so the label is skipped and m2 is
// index 1. Indexes outside 0..1 give nullptr. kelMissionLevels::cast accepts a mission and a
// vnr:levels, but not the missions set that holds them.
TEST(kelMissionLevelsTest, MissionsAndListsReadTheirMode)
{
    const test::GameDocument doc(R"(
      <vnr:missions id="ms" mode="unlimited">
        <vnr:mission id="m1"><vnr:level id="a"/></vnr:mission>
        <label id="note"/>
        <vnr:mission id="m2"/>
      </vnr:missions>
      <vnr:levels id="plain"/><vnr:levels id="endless" mode="unlimited"/>)");
    const kelMissions* missions = kelMissions::cast(doc.byId("ms"));
    ASSERT_NE(missions, nullptr);
    EXPECT_EQ(missions->mode(), kelLevelSetMode::Unlimited);
    EXPECT_EQ(missions->missionCount(), 2);
    EXPECT_EQ(missions->missionAt(0), doc.byId("m1"));
    EXPECT_EQ(missions->missionAt(1), doc.byId("m2")) << "the label is no mission";
    EXPECT_EQ(missions->missionAt(2), nullptr);
    EXPECT_EQ(missions->missionAt(-1), nullptr);
    EXPECT_FALSE(kelLevels::cast(doc.byId("plain"))->unlimited());
    EXPECT_TRUE(kelLevels::cast(doc.byId("endless"))->unlimited());
    EXPECT_EQ(kelMissionLevels::cast(doc.byId("m1")), doc.byId("m1"));
    EXPECT_EQ(kelMissionLevels::cast(doc.byId("endless")), doc.byId("endless"));
    EXPECT_EQ(kelMissionLevels::cast(doc.byId("ms")), nullptr);
}

// ---- Walking the levels ---------------------------------------------------------------------

class kelMissionLevelsWalk : public ::testing::Test {
protected:
    // The label between the levels checks that indexes skip non-levels, and the empty mission
    // covers a set with no levels. set and empty are cast from doc in the initialiser list, which
    // works only because doc is declared before them.
    kelMissionLevelsWalk()
        : doc(R"(<vnr:mission id="set">
                   <vnr:level id="one" time="600"/>
                   <label id="note"/>
                   <vnr:level id="two" time="900"/>
                   <vnr:level id="three" time="300"/>
                 </vnr:mission>
                 <vnr:mission id="empty"/>)"),
          set(kelMissionLevels::cast(doc.byId("set"))), empty(kelMissionLevels::cast(doc.byId("empty")))
    {
    }

    // Returns nullptr for an id that is missing or is not a level.
    kelLevel* level(const char* id) const { return kelLevel::cast(doc.byId(id)); }

    test::GameDocument doc;
    kelMissionLevels* set;
    kelMissionLevels* empty;
};

// childAt counts levels only: "two" is index 1 even though the label stands before it. The current
// level starts at index 0.
TEST_F(kelMissionLevelsWalk, IndexesCountTheLevelsOnly)
{
    EXPECT_EQ(set->count(), 3);
    EXPECT_EQ(set->childAt(0), level("one"));
    EXPECT_EQ(set->childAt(1), level("two"));
    EXPECT_EQ(set->childAt(2), level("three"));
    EXPECT_EQ(set->childAt(3), nullptr);
    EXPECT_EQ(set->childAt(-1), nullptr);
    EXPECT_EQ(set->currentChild(), level("one"));
    EXPECT_EQ(empty->count(), 0);
    EXPECT_EQ(empty->currentChild(), nullptr);
}

// next moves current forward and returns the new level. Called on the last level, it returns
// nullptr and sets current back to 0, so currentChild is "one" again. A set with no levels gives
// nullptr at once and stays at 0.
TEST_F(kelMissionLevelsWalk, NextWalksToTheLastLevelThenStartsAgainWithNothing)
{
    EXPECT_TRUE(set->hasNext());
    EXPECT_EQ(set->next(), level("two"));
    EXPECT_EQ(set->current(), 1);
    EXPECT_TRUE(set->hasNext());
    EXPECT_EQ(set->next(), level("three"));
    EXPECT_FALSE(set->hasNext());
    EXPECT_EQ(set->next(), nullptr);
    EXPECT_EQ(set->current(), 0);
    EXPECT_EQ(set->currentChild(), level("one"));

    EXPECT_FALSE(empty->hasNext());
    EXPECT_EQ(empty->next(), nullptr);
    EXPECT_EQ(empty->current(), 0);
}

// setCurrent clamps into 0..count-1. For example, 3 and INT32_MAX both keep 2, and -5 and
// INT32_MIN keep 0. With no levels the only value kept is 0.
TEST_F(kelMissionLevelsWalk, TheCurrentLevelIsClampedToTheLevelsThereAre)
{
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 2}, {-5, 0}, {INT32_MAX, 2}, {INT32_MIN, 0}};
    for (const auto& [asked, kept] : cases) {
        set->setCurrent(asked);
        EXPECT_EQ(set->current(), kept) << asked;
    }
    empty->setCurrent(4);
    EXPECT_EQ(empty->current(), 0);
}

// 600 + 900 + 300 = 1800. In the second set, 2000000000 + 2000000000 passes INT32_MAX
// (2147483647), so the sum saturates, and the -5 read after it does not lower the result.
TEST_F(kelMissionLevelsWalk, TotalTimeAddsTheLevelsTimesAndSaturates)
{
    EXPECT_EQ(set->totalTime(), 1800);
    EXPECT_EQ(empty->totalTime(), 0);
    const test::GameDocument big(R"(<vnr:levels id="set"><vnr:level time="2000000000"/><vnr:level time="2000000000"/>
                                    <vnr:level time="-5"/></vnr:levels>)");
    EXPECT_EQ(kelMissionLevels::cast(big.byId("set"))->totalTime(), INT32_MAX);
}

// Returns the first level whose location matches exactly: library gives l1 and not l3. A level
// with no location attribute answers to its id. The match is case-sensitive, and an empty name
// finds nothing.
TEST(kelMissionLevelsFindTest, FindsALevelByItsLocation)
{
    const test::GameDocument doc(R"(<vnr:levels id="set" mode="unlimited">
        <vnr:level id="l1" location="library"/><vnr:level id="l2" location="harbour"/>
        <vnr:level id="l3" location="library"/><vnr:level id="attic"/></vnr:levels>)");
    const kelMissionLevels* set = kelMissionLevels::cast(doc.byId("set"));
    EXPECT_EQ(set->findLevel("library"), doc.byId("l1")) << "the first of two";
    EXPECT_EQ(set->findLevel("harbour"), doc.byId("l2"));
    EXPECT_EQ(set->findLevel("attic"), doc.byId("attic")) << "without a location, the id names it";
    EXPECT_EQ(set->findLevel("Library"), nullptr);
    EXPECT_EQ(set->findLevel(""), nullptr);
}

// ---- Visiting order -------------------------------------------------------------------------

const char* const kFiveLocations = R"(<vnr:levels id="set" mode="unlimited">
    <vnr:level location="a"/><vnr:level location="b"/><vnr:level location="c"/>
    <vnr:level location="d"/><vnr:level location="e"/></vnr:levels>)";

// The order is empty until the first shuffleOrder. After a shuffle it is a permutation of 0..4.
// The loop over seeds 1..19 stops at the first seed whose order differs from seed 7's, which shows
// the seed matters.
TEST(kelMissionLevelsOrderTest, ShuffleGivesEveryLevelOnceAndFollowsTheSeed)
{
    const test::GameDocument doc(kFiveLocations);
    kelMissionLevels* set = kelMissionLevels::cast(doc.byId("set"));
    EXPECT_TRUE(set->order().empty());

    crtSrand(7);
    set->shuffleOrder();
    const std::vector<int> first = set->order();
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4}));

    // The same draws by hand: entry i swaps with entry i + rand % (n - i).
    crtSrand(7);
    std::vector<int> expected(5);
    std::iota(expected.begin(), expected.end(), 0);
    // This reproduces the shuffle only if shuffleOrder draws crtRand exactly four times, in this
    // order and with these moduli. i stops at 3 because the last entry can only swap with itself.
    for (int i = 0; i < 4; ++i)
        std::swap(expected[i], expected[i + crtRand() % (5 - i)]);
    EXPECT_EQ(first, expected);

    bool someOrderDiffers = false;
    for (uint32_t seed = 1; seed < 20 && !someOrderDiffers; ++seed) {
        crtSrand(seed);
        set->shuffleOrder();
        someOrderDiffers = set->order() != first;
    }
    EXPECT_TRUE(someOrderDiffers);
}

// locationAt(k) wraps k modulo the level count, negatives included. 7 gives slot 2, -1 and -6 give
// slot 4, and INT32_MIN gives slot 2 because 2147483648 = 5 × 429496729 + 3, so -2147483648 ≡ -3 ≡
// 2 (mod 5).
TEST(kelMissionLevelsOrderTest, LocationAtFollowsTheOrderAndWrapsBothWays)
{
    const test::GameDocument doc(kFiveLocations);
    kelMissionLevels* set = kelMissionLevels::cast(doc.byId("set"));
    EXPECT_EQ(set->locationAt(0), std::nullopt) << "nothing before the order is shuffled";

    crtSrand(3);
    set->shuffleOrder();
    const std::vector<int> order = set->order();
    const std::string names = "abcde";
    // Locations a..e stand in child order, so the order entry at a slot indexes straight into
    // "abcde".
    const auto nameAt = [&](int slot) { return std::string(1, names[static_cast<std::size_t>(order[slot])]); };
    const std::pair<int, int> cases[] = {{0, 0}, {4, 4}, {5, 0}, {7, 2}, {-1, 4}, {-6, 4}, {INT32_MIN, 2}};
    for (const auto& [k, slot] : cases)
        EXPECT_EQ(set->locationAt(k), nameAt(slot)) << "k " << k;
}

// A set with no levels keeps an empty order after a shuffle and has no location for any k. A
// single level gives order {0}, and every k wraps to it.
TEST(kelMissionLevelsOrderTest, AnEmptySetHasAnEmptyOrderAndOneLevelStaysPut)
{
    const test::GameDocument doc(R"(<vnr:levels id="none"/><vnr:levels id="one" mode="unlimited">
                                    <vnr:level location="only"/></vnr:levels>)");
    kelMissionLevels* none = kelMissionLevels::cast(doc.byId("none"));
    none->shuffleOrder();
    EXPECT_TRUE(none->order().empty());
    EXPECT_EQ(none->locationAt(3), std::nullopt);
    kelMissionLevels* one = kelMissionLevels::cast(doc.byId("one"));
    one->shuffleOrder();
    EXPECT_EQ(one->order(), std::vector<int>{0});
    EXPECT_EQ(one->locationAt(9), "only");
}

TEST(kelMissionLevelsOrderTest, ALevelGoneSinceTheShuffleAnswersNothing)
{
    test::GameDocument doc(kFiveLocations);
    kelMissionLevels* set = kelMissionLevels::cast(doc.byId("set"));
    set->shuffleOrder();
    // last is the slot in the order that holds child index 4, found before the child is deleted.
    const int last = static_cast<int>(std::find(set->order().begin(), set->order().end(), 4) - set->order().begin());
    delete set->childAt(4);
    // The order still names index 4, but that level no longer exists, so locationAt answers with
    // no location.
    EXPECT_EQ(set->locationAt(last), std::nullopt);
}

// ---- Sets per location ----------------------------------------------------------------------

struct SetsCase {
    const char* text;
    // Listed in child order. Every level starts from sets="1", so a 1 in the expected values means
    // that level was left untouched.
    std::vector<int32_t> sets; // of library, harbour, attic
};

// applySets reads comma-separated name:count pairs and matches each name against a level's
// location. Spaces and a trailing comma are allowed, and a later duplicate wins (6). Pairs without
// a colon, without a number, or with trailing junk such as "2x" are skipped, unlike the attribute
// reading that took 12 from "12abc". -4 is clamped to 0 and "+2" is accepted. Unknown names are
// ignored, and overflow saturates.
TEST(kelMissionLevelsSetsTest, EachWellFormedPairGivesItsLevelItsSets)
{
    const SetsCase cases[] = {
        {"library:3,harbour:0,attic:5", {3, 0, 5}},
        {"", {1, 1, 1}},
        {"attic:2", {1, 1, 2}},
        {" library : 4 , harbour:2 ,", {4, 2, 1}},
        {"library:3,library:6", {6, 1, 1}},
        {"library3,harbour:2", {1, 2, 1}},
        {"library:,harbour:x,attic:2x", {1, 1, 1}},
        {"library:-4,harbour:+2", {0, 2, 1}},
        {"cellar:9,attic:7", {1, 1, 7}},
        {"library:99999999999", {INT32_MAX, 1, 1}},
        {":3,,,:,library::2", {1, 1, 1}},
    };
    for (const SetsCase& c : cases) {
        SCOPED_TRACE(c.text);
        // The document is rebuilt for each case, so no case sees the sets left by the one before.
        const test::GameDocument doc(R"(<vnr:levels id="set" mode="unlimited">
            <vnr:level id="l" location="library" sets="1"/><vnr:level id="h" location="harbour" sets="1"/>
            <vnr:level id="a" location="attic" sets="1"/></vnr:levels>)");
        kelMissionLevels* set = kelMissionLevels::cast(doc.byId("set"));
        set->applySets(c.text);
        EXPECT_EQ((std::vector<int32_t>{set->childAt(0)->sets(), set->childAt(1)->sets(), set->childAt(2)->sets()}),
                  c.sets);
    }
}

// Mission levels do not read sets, so the total starts at 0. applySets still matches them, by
// their location, which falls back to the ids m1 and m2, giving 4 + 3 = 7. In the list, 2 +
// 2147483647 saturates to INT32_MAX.
TEST(kelMissionLevelsSetsTest, TotalSetsAddsTheLevelsSetsOnMissionsAndLists)
{
    const test::GameDocument doc(R"(
      <vnr:mission id="mission"><vnr:level id="m1"/><vnr:level id="m2"/></vnr:mission>
      <vnr:levels id="endless" mode="unlimited"><vnr:level location="x" sets="2"/><vnr:level location="y" sets="2147483647"/>
      </vnr:levels>)");
    kelMissionLevels* mission = kelMissionLevels::cast(doc.byId("mission"));
    EXPECT_EQ(mission->totalSets(), 0);
    mission->applySets("m1:4,m2:3");
    EXPECT_EQ(mission->totalSets(), 7);
    EXPECT_EQ(kelMissionLevels::cast(doc.byId("endless"))->totalSets(), INT32_MAX);
}

} // namespace
} // namespace kel
