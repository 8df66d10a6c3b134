// The score keeper: the amounts it reads, the speed bonuses and their clocks, random clicking,
// penalties, collectibles, the bounds of the score, the pop-ups it spawns and what it draws.
#include "game/kelFloatingPoints.h"
#include "game/kelScore.h"
#include "kelGameDocument.h"
#include "kelHudTestSupport.h"
#include "kelTestPointer.h"

#include "xui/xmlConfigParser.h"
#include "xui/xmlParserTestFolder.h"
#include "xui/xuiLabel.h"
#include "xui/xuiRenderContext.h"
#include "xui/xuiValueSyntax.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace kel {
namespace {

// The score node takes its font, pop-up template and both sounds by id from nodes declared before
// it in the same document; ReadsItsAttributes checks each value written here.
const char* const kScoreDocument = R"(
  <font id="fnt"/><sfx id="penalty"/><sfx id="bonus"/>
  <vnr:floatingpoints id="points" font="fnt"/>
  <vnr:score id="score" x="430" y="8" w="200" h="30" font="fnt" points="points" penaltysfx="penalty"
      bonussfx="bonus" halign="center" valign="middle" caption="Score: " speedbonusstring="Speed bonus!"
      hiddenitemstring="%d of 25 hidden items"/>)";

// The keys as the scoring file writes them, in the order they are read, with the amounts the
// tests use.
const std::pair<const char*, int32_t> kAmounts[] = {
    {"kStdObjectFound", 150},      {"kStdSpeedBonusIncr", 25},        {"kStdSpeedBonusMax", 250},
    {"kStdSpeedBonusMin", 50},     {"kTileGameTileSwap", 50},         {"kTileGameSpeedBonus", 25},
    {"kTileRotationInPlace", 60},  {"kTileRotationSpeedBonus", 30},   {"kWordSearchWordFound", 150},
    {"kWordSearchSpeedBonus", 55}, {"kMatchOneMatchItem", 1},         {"kMatchOneSpeedBonus", 2},
    {"kMatchOneNoMatch", 3},       {"kMatchTwoMatchItem", 100},       {"kMatchTwoSpeedBonus", 45},
    {"kMatchThree", 30},           {"kMatchThreePerCascade", 20},     {"kMatchThreeClearTile", 50},
    {"kMatchThreeShufflePenalty", 200}, {"kJigsawPieceInPlace", 40},  {"kJigsawSpeedBonus", 20},
    {"kISpySearchBonus", 1000},    {"kISpyObjectPicked", 100},        {"kISpySpeedBonusIncr", 50},
    {"kISpySpeedBonusMax", 200},   {"kISpySpeedBonusMin", 50},        {"kISpyObjectRandomClickPenalty", 150},
    {"kLevelTimeBonus", 2},        {"kHintPenalty", 100},             {"kSpecialItem1Found", 500},
    {"kSpecialItem2Found", 600},   {"kUnlockedUnlimited", 2500},      {"kHiddenItemFound", 300},
    {"kHiddenItemAllFound", 2000}, {"kSkipPuzzlePenalty", 700},       {"kFinalePuzzle", 5000},
};

// Writes every key of kAmounts as one element holding its amount; with withAll false, every key
// whose name contains "Speed" is left out, so kStdObjectFound stays but kStdSpeedBonusIncr and
// kWordSearchSpeedBonus are dropped.
std::string scoringFile(bool withAll = true)
{
    std::string text = "<xui>";
    for (const auto& [key, value] : kAmounts) {
        // std::string::find is case-sensitive, so only the capitalised "Speed" in a key name drops
        // it.
        if (withAll || std::string(key).find("Speed") == std::string::npos)
            text += std::string("<") + key + ">" + std::to_string(value) + "</" + key + ">";
    }
    return text + "</xui>";
}

// Caption, stored rectangle and horizontal alignment of one pop-up line, compared as one value so
// a failing check shows all three at once.
struct Line {
    std::string text;
    xuiRect place;
    int32_t align;

    // The defaulted comparison compares text, then place, then align, member by member.
    bool operator==(const Line&) const = default;
};

// Lets gtest print a Line in a failure message instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const Line& line)
{
    const xuiRect& r = line.place;
    return out << '"' << line.text << "\" at (" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << ") align "
               << line.align;
}

// Collects the captions of a pop-up's lines in line order, for comparison with an expected list.
std::vector<std::string> texts(const kelFloatingPoints& popUp)
{
    std::vector<std::string> lines;
    for (int i = 0; i < popUp.lineCount(); ++i)
        lines.push_back(popUp.line(i).caption());
    return lines;
}

// The members are built in declaration order, not in the order of the initializer list, so the
// graphics table is bound before the document exists and is released last.
class kelScoreTest : public ::testing::Test {
protected:
    // Dereferences the cast at once, so the document must contain a node "score" of the score
    // kind.
    kelScoreTest() : doc(kScoreDocument), score(*kelScore::cast(doc.byId("score")))
    {
        doc.byId<xuiFont>("fnt")->setTexture(&glyphs.texture);
        xmlConfigParser values;
        // Writes the full scoring file to the scratch folder; a failed load is reported, but the
        // test still runs with the amounts the parser then holds.
        EXPECT_TRUE(values.load(folder.write("scoring.xml", scoringFile())));
        score.loadValues(values);
        // The host supplies the clock that after() moves forward, the number formatting and the
        // record of calls such as "randomClicking".
        score.setHost(&host);
        // As at every level start.
        score.resetSpeedBonuses(true);
    }
    ~kelScoreTest() override { releaseRetiredNodes(); }

    // The pop-ups on the screen, oldest first.
    std::vector<kelFloatingPoints*> popUps() const
    {
        std::vector<kelFloatingPoints*> shown;
        // Walks the document's top-level children until childAt returns null; the pop-ups that the
        // score spawns are added there, and only the active ones are kept.
        for (int i = 0; xuiNode* node = doc.document()->childAt(i); ++i) {
            if (kelFloatingPoints* popUp = kelFloatingPoints::cast(node); popUp && popUp->active())
                shown.push_back(popUp);
        }
        return shown;
    }
    kelFloatingPoints* lastPopUp() const
    {
        const auto shown = popUps();
        // Null when nothing is showing, so callers must check it before dereferencing it.
        return shown.empty() ? nullptr : shown.back();
    }
    // Gives an empty list when no pop-up is showing, so a comparison fails cleanly instead of
    // dereferencing null.
    std::vector<std::string> lastTexts() const { return lastPopUp() ? texts(*lastPopUp()) : std::vector<std::string>{}; }
    xuiSFX* sound(const char* id) const { return doc.byId<xuiSFX>(id); }
    // Every time gap in these tests is measured on this fake clock; nothing here depends on the
    // wall clock.
    void after(uint32_t milliseconds) { host.now += milliseconds; }

    // Declared first so that it is destroyed last: the graphics table stays bound while the
    // document and its nodes are torn down.
    test::TestPointer graphics;
    test::SizedTexture glyphs{256, 20};
    test::ScratchFolder folder;
    test::GameDocument doc;
    // Refers into doc, which is declared before it and therefore outlives it.
    kelScore& score;
    test::FakeHost host;
    // Records every sound played; tests clear it so that only the sounds of the step under test
    // are checked.
    test::SoundLog sounds;
};

// ---- Reading --------------------------------------------------------------------------------

TEST_F(kelScoreTest, ReadsItsAttributes)
{
    EXPECT_EQ(score.typeId(), KEL_TYPE_SCORE);
    EXPECT_EQ(score.pointsTemplate(), doc.byId("points"));
    EXPECT_EQ(score.penaltySound(), sound("penalty"));
    EXPECT_EQ(score.bonusSound(), sound("bonus"));
    EXPECT_EQ(score.label().font(), doc.byId("fnt"));
    EXPECT_EQ(score.label().hAlign(), XUI_HALIGN_CENTER);
    EXPECT_EQ(score.label().vAlign(), XUI_VALIGN_MIDDLE);
    EXPECT_EQ(score.caption(), "Score: ");
    EXPECT_EQ(score.speedBonusText(), "Speed bonus!");
    EXPECT_EQ(score.hiddenItemFormat(), "%d of 25 hidden items");
    // The stored rectangle is the x, y, w and h attributes as written: 430, 8, 200, 30.
    EXPECT_EQ(score.storedRect(), (xuiRect{430, 8, 200, 30}));
}

// Each reference names a node of the wrong kind, or no node at all: "sound" is an sfx used as a
// font, "fnt" is a font used as a template, and "points" is a template used as a sound. All four
// stay null.
TEST(kelScoreReadingTest, TakesAReferenceOnlyWhenItNamesANodeOfItsKind)
{
    const test::GameDocument doc(R"(<font id="fnt"/><sfx id="sound"/><vnr:floatingpoints id="points"/>
      <vnr:score id="score" font="sound" points="fnt" penaltysfx="points" bonussfx="nothing"/>)");
    const kelScore* score = kelScore::cast(doc.byId("score"));
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->label().font(), nullptr);
    EXPECT_EQ(score->pointsTemplate(), nullptr);
    EXPECT_EQ(score->penaltySound(), nullptr);
    EXPECT_EQ(score->bonusSound(), nullptr);
    EXPECT_EQ(score->label().hAlign(), XUI_HALIGN_LEFT);
    EXPECT_EQ(score->label().vAlign(), XUI_VALIGN_TOP) << "no valign is the top";
}

TEST_F(kelScoreTest, ReadsEveryKeyOfTheScoringFileInOrder)
{
    // Keeps the table and the key enumeration the same length, so indexing kAmounts by key below
    // stays in range.
    ASSERT_EQ(std::size(kAmounts), static_cast<std::size_t>(kScoringKeyCount));
    for (int i = 0; i < kScoringKeyCount; ++i)
        EXPECT_EQ(score.amount(static_cast<kelScoringKey>(i)), kAmounts[i].second) << kAmounts[i].first;
    // The count itself is not a key; asking for it gives 0.
    EXPECT_EQ(score.amount(kScoringKeyCount), 0);
}

TEST_F(kelScoreTest, AKeyTheFileLacksIsWorthNothing)
{
    xmlConfigParser partial;
    ASSERT_TRUE(partial.load(folder.write("partial.xml", scoringFile(false))));
    // Loading a second file replaces every amount: the speed keys loaded by the fixture read 0
    // afterwards rather than keeping their earlier values.
    score.loadValues(partial);
    EXPECT_EQ(score.amount(SCORING_ISPY_OBJECT_PICKED), 100);
    EXPECT_EQ(score.amount(SCORING_ISPY_SPEED_BONUS_MAX), 0);
    EXPECT_EQ(score.amount(SCORING_WORD_SPEED_BONUS), 0);

    xmlConfigParser missing;
    EXPECT_FALSE(missing.load(folder.path("nowhere.xml")));
    // A parser whose load failed holds no keys, so every amount becomes 0.
    score.loadValues(missing);
    for (int i = 0; i < kScoringKeyCount; ++i)
        EXPECT_EQ(score.amount(static_cast<kelScoringKey>(i)), 0) << kAmounts[i].first;
    // With every amount 0, a find adds nothing.
    score.objectFound(10, 10);
    EXPECT_EQ(score.score(), 0) << "the game runs without points";
}

// ---- Running speed bonus --------------------------------------------------------------------

TEST_F(kelScoreTest, ASceneFindWithinThreeSecondsOfTheLastPaysTheSpeedBonus)
{
    struct Case {
        uint32_t gap;
        bool paid;
    };
    // The edge is inclusive: a gap of exactly 3000 ms pays and 3001 does not. A gap of 0 pays too.
    for (const Case c : {Case{3000, true}, Case{3001, false}, Case{0, true}, Case{60000, false}}) {
        SCOPED_TRACE(c.gap);
        score.setScore(0);
        // Sets both bonuses back to 50 so that each case starts from the minimum.
        score.resetSpeedBonuses(false);
        score.objectFound(300, 200);
        after(c.gap);
        sounds.played().clear();
        score.objectFound(300, 200);
        if (c.paid) {
            // Two finds at kISpyObjectPicked (100 each) plus the bonus at its minimum (50) make
            // 250. The bonus then grows by the increment of 50, to 100.
            EXPECT_EQ(score.score(), 100 + 100 + 50);
            EXPECT_EQ(lastTexts(), (std::vector<std::string>{"+ 100", "Speed bonus!", "++ 50"}));
            EXPECT_EQ(sounds.played(), (std::vector<xuiSFX*>{sound("bonus")}));
            EXPECT_EQ(score.spyBonus(), 100);
        } else {
            EXPECT_EQ(score.score(), 200);
            EXPECT_EQ(lastTexts(), (std::vector<std::string>{"+ 100"}));
            EXPECT_TRUE(sounds.played().empty());
            // A find that comes too slowly pays no bonus and sets the bonus back to
            // kISpySpeedBonusMin.
            EXPECT_EQ(score.spyBonus(), 50) << "back to the minimum";
        }
        // Keeps the next case's first find from counting as quick after this one.
        after(10000);
    }
}

TEST_F(kelScoreTest, TheRunningBonusGrowsToItsMaximumAndFallsBackAfterASlowFind)
{
    score.objectFound(0, 0);
    // The first find has no earlier find to be quick after, so it pays only 100.
    EXPECT_EQ(score.score(), 100) << "nothing to be quick after";
    // The bonus starts at the minimum of 50, grows by 50 with each quick find and stops at the
    // maximum of 200. So the fourth and fifth quick finds both pay 200.
    const int32_t paid[] = {50, 100, 150, 200, 200};
    int32_t expected = 100;
    for (int32_t bonus : paid) {
        after(1000);
        score.objectFound(0, 0);
        expected += 100 + bonus;
        EXPECT_EQ(score.score(), expected);
        EXPECT_EQ(lastTexts().back(), "++ " + std::to_string(bonus));
    }
    EXPECT_EQ(score.spyBonus(), 200);
    // A find 3001 ms later pays nothing extra and resets the bonus to 50, so the next quick find
    // pays 50 again.
    after(3001);
    score.objectFound(0, 0);
    EXPECT_EQ(score.spyBonus(), 50);
    after(10);
    score.objectFound(0, 0);
    EXPECT_EQ(lastTexts().back(), "++ 50");
}

TEST_F(kelScoreTest, StandardFindsRunTheirOwnBonusOnTheSameClock)
{
    score.stdObjectFound(0, 0);
    after(500);
    score.stdObjectFound(0, 0);
    // Two standard finds of 150 each plus the standard minimum of 50. The standard bonus then
    // grows by its own increment of 25, to 75, while the scene's bonus stays at 50.
    EXPECT_EQ(score.score(), 150 + 150 + 50);
    EXPECT_EQ(score.stdBonus(), 75);
    EXPECT_EQ(score.spyBonus(), 50) << "the scene's bonus is another";
    after(500);
    score.objectFound(0, 0);
    // The scene find comes 500 ms after a standard find and still pays its speed bonus, so both
    // kinds of find are timed from the same last success.
    EXPECT_EQ(lastTexts(), (std::vector<std::string>{"+ 100", "Speed bonus!", "++ 50"})) << "one clock for both";
}

TEST_F(kelScoreTest, TheBonusesStartAtAThousandUntilTheFirstReset)
{
    // A default-built score has not yet been reset, so both bonuses hold kStartingSpeedBonus.
    kelScore fresh;
    EXPECT_EQ(fresh.stdBonus(), kelScore::kStartingSpeedBonus);
    EXPECT_EQ(fresh.spyBonus(), kelScore::kStartingSpeedBonus);
    score.setPerfectSearchCount(4);
    // A reset with false puts both bonuses at 50 and keeps the perfect-search count; with true the
    // count also goes to 0.
    score.resetSpeedBonuses(false);
    EXPECT_EQ(score.perfectSearchCount(), 4);
    EXPECT_EQ(score.stdBonus(), 50);
    EXPECT_EQ(score.spyBonus(), 50);
    score.resetSpeedBonuses(true);
    EXPECT_EQ(score.perfectSearchCount(), 0);
}

TEST_F(kelScoreTest, HintsThatRechargeAtOnceTakeOnlyTheScenesSpeedBonusAway)
{
    // With host.hints set, quick scene finds pay no bonus, as the single pop-up line shows.
    // Standard finds and puzzles are unaffected.
    host.hints = true;
    score.objectFound(0, 0);
    after(100);
    score.objectFound(0, 0);
    EXPECT_EQ(score.score(), 200);
    EXPECT_EQ(lastTexts().size(), 1u);
    after(100);
    score.stdObjectFound(0, 0);
    EXPECT_EQ(score.score(), 200 + 150 + 50) << "spot the difference still pays";
    score.tileSwapped(0, 0);
    after(100);
    score.tileSwapped(0, 0);
    // Traced: 400, plus a first tile swap of 50 with no bonus (it does not share the standard
    // find's clock), plus a second swap of 50 with the fixed tile bonus of 25, gives 525.
    EXPECT_EQ(score.score(), 400 + 50 + 50 + 25) << "so do the puzzles";
}

// ---- Fixed speed bonus ----------------------------------------------------------------------

// Called through std::invoke: GCC 12 with the undefined-behaviour checks calls a member pointer
// on a reference member through a stale object pointer.
using Scoring = void (kelScore::*)(int32_t, int32_t);

// Unlike the scene bonus, a puzzle's bonus is its fixed SpeedBonus amount and does not grow. For a
// tile swap the score goes 1050, then 1125 (1000 + 2 × 50 + 25), then 1175.
TEST_F(kelScoreTest, PuzzleSuccessesPayAFixedBonusWithinThreeSeconds)
{
    struct Case {
        const char* name;
        Scoring event;
        int32_t points;
        int32_t bonus;
    };
    const Case cases[] = {
        {"tile swap", &kelScore::tileSwapped, 50, 25},
        {"tile rotation", &kelScore::tileRotatedInPlace, 60, 30},
        {"word", &kelScore::wordFound, 150, 55},
        {"match two", &kelScore::matchTwoMatched, 100, 45},
        {"jigsaw", &kelScore::jigsawPiecePlaced, 40, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A long gap so that the previous case's last success cannot make this case's first one
        // quick.
        after(100000);
        score.setScore(1000);
        std::invoke(c.event, score, 5, 6);
        EXPECT_EQ(score.score(), 1000 + c.points);
        EXPECT_EQ(lastTexts(), (std::vector<std::string>{"+ " + std::to_string(c.points)}));
        after(3000);
        sounds.played().clear();
        std::invoke(c.event, score, 5, 6);
        EXPECT_EQ(score.score(), 1000 + 2 * c.points + c.bonus);
        EXPECT_EQ(lastTexts(), (std::vector<std::string>{"+ " + std::to_string(c.points), "Speed bonus!",
                                                         "++ " + std::to_string(c.bonus)}));
        EXPECT_EQ(sounds.played(), (std::vector<xuiSFX*>{sound("bonus")}));
        after(3001);
        std::invoke(c.event, score, 5, 6);
        // Success 3000 ms after the last pays; 3001 ms does not, so only one bonus is ever added.
        EXPECT_EQ(score.score(), 1000 + 3 * c.points + c.bonus);
    }
}

// Three lines (points, "Speed bonus!", bonus) mean the second success counted as quick after the
// first; one line means it did not. Tile swap and jigsaw share a clock, and so do both kinds of
// find with match two. Rotation and word do not share with the others.
TEST_F(kelScoreTest, SuccessesShareTheirClocksByGame)
{
    struct Case {
        const char* name;
        Scoring first;
        Scoring second;
        bool shared;
    };
    const Case cases[] = {
        {"tile swap, jigsaw", &kelScore::tileSwapped, &kelScore::jigsawPiecePlaced, true},
        {"jigsaw, tile swap", &kelScore::jigsawPiecePlaced, &kelScore::tileSwapped, true},
        {"scene find, match two", &kelScore::objectFound, &kelScore::matchTwoMatched, true},
        {"standard find, match two", &kelScore::stdObjectFound, &kelScore::matchTwoMatched, true},
        {"tile swap, rotation", &kelScore::tileSwapped, &kelScore::tileRotatedInPlace, false},
        {"rotation, word", &kelScore::tileRotatedInPlace, &kelScore::wordFound, false},
        {"word, jigsaw", &kelScore::wordFound, &kelScore::jigsawPiecePlaced, false},
        {"match two, tile swap", &kelScore::matchTwoMatched, &kelScore::tileSwapped, false},
    };
    for (const Case& c : cases) {
        after(100000);
        std::invoke(c.first, score, 0, 0);
        after(10);
        std::invoke(c.second, score, 0, 0);
        EXPECT_EQ(lastTexts().size(), c.shared ? 3u : 1u) << c.name;
    }
}

// The cases fit 30 × min(run − 2, 2), plus 20 per cascade, plus 50 per cleared tile on a second
// line. For example, run 4 with cascade 1 and 3 tiles cleared gives 60 + 20 = 80 and 150. A run of
// 2 still shows "+ 0".
TEST_F(kelScoreTest, MatchThreeCountsTheRunUpToTwoStepsAndShowsItsPopUpBriefly)
{
    struct Case {
        int32_t run;
        int32_t cleared;
        int32_t cascade;
        int32_t points;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {3, 0, 0, 30, {"+ 30"}},
        {4, 0, 0, 60, {"+ 60"}},
        {5, 0, 0, 60, {"+ 60"}},
        {9, 0, 0, 60, {"+ 60"}},
        {3, 0, 2, 70, {"+ 70"}},
        {4, 3, 1, 80 + 150, {"+ 80", "++ 150"}},
        {2, 0, 0, 0, {"+ 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        score.setScore(0);
        score.matchThreeScored(100, 100, c.run, c.cleared, c.cascade);
        EXPECT_EQ(score.score(), c.points);
        EXPECT_EQ(lastTexts(), c.lines);
        // Match-three pop-ups last 0.75 s, against 3 s for the others.
        EXPECT_FLOAT_EQ(lastPopUp()->remaining(), 0.75f);
    }
}

// ---- Random clicking ------------------------------------------------------------------------

TEST_F(kelScoreTest, SixMissesInsideTwoSecondsWarnTheFirstTimeThenCost)
{
    // Misses fall at t = 0, 100, 200, 300 and 400 ms. Five are never random clicking, however
    // close together they are.
    score.setScore(1000);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(score.miss(10, 10)) << i;
        after(100);
    }
    EXPECT_TRUE(host.calls.empty()) << "five misses are no random clicking yet";
    // The sixth comes 2000 ms after the second.
    host.now += 2000 - 400;
    // The sixth miss, at 2100 ms, only warns: the host is asked once, and the score and the screen
    // are unchanged.
    EXPECT_FALSE(score.miss(10, 10));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"randomClicking"}));
    EXPECT_EQ(score.score(), 1000) << "the first time only a warning";
    EXPECT_TRUE(popUps().empty());

    after(10);
    // The next miss, 10 ms later, costs kISpyObjectRandomClickPenalty (1000 − 150 = 850). The miss
    // returns true, the penalty sound plays and a pop-up appears.
    EXPECT_TRUE(score.miss(640, 400));
    EXPECT_EQ(score.score(), 850);
    EXPECT_EQ(sounds.played(), (std::vector<xuiSFX*>{sound("penalty")}));
    ASSERT_NE(lastPopUp(), nullptr);
    EXPECT_EQ(lastTexts(), (std::vector<std::string>{"- 150"}));
    // The penalty line sits at the click point, 200 wide and 20 high.
    EXPECT_EQ(lastPopUp()->line(0).storedRect(), (xuiRect{640, 400, 200, 20}));

    // The penalty clears the record, so six more misses are needed before the next penalty.
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(score.miss(10, 10)) << "the record starts again after a penalty";
    EXPECT_TRUE(score.miss(10, 10));
}

TEST_F(kelScoreTest, MissesSpreadWiderThanTwoSecondsCostNothing)
{
    // With warned set, the first random clicking already costs points.
    host.warned = true;
    for (int i = 0; i < 5; ++i) {
        score.miss(0, 0);
        after(100);
    }
    // 2001 ms after the second miss.
    host.now += 2001 - 400;
    EXPECT_FALSE(score.miss(0, 0));
    EXPECT_TRUE(host.calls.empty());
    after(1);
    // The sixth miss, at 2101 ms, is 2001 ms after the second and does not count. The seventh, at
    // 2102 ms, counts, because the third miss was at 200 ms.
    EXPECT_TRUE(score.miss(0, 0)) << "misses three to seven lie inside 2000 ms";
}

TEST_F(kelScoreTest, OnlyASceneFindForgetsTheMisses)
{
    host.warned = true;
    const auto fiveMisses = [&] {
        for (int i = 0; i < 5; ++i)
            score.miss(0, 0);
    };
    fiveMisses();
    // A scene find empties the miss record; after it, five misses pass free.
    score.objectFound(0, 0);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(score.miss(0, 0)) << "a find starts the record again";
    score.stdObjectFound(0, 0);
    score.tileSwapped(0, 0);
    score.matchTwoMatched(0, 0);
    // The three successes between the misses leave the record alone, so the sixth miss costs.
    EXPECT_TRUE(score.miss(0, 0)) << "other games' successes do not";
    EXPECT_EQ(host.calls, (std::vector<std::string>{"randomClicking"}));
}

// ---- Penalties and collectibles -------------------------------------------------------------

TEST_F(kelScoreTest, PenaltiesShowOverTheirButtonsAndNeverTakeTheScoreBelowZero)
{
    // Each anchor gives x, y and width for the pop-up of one penalty: hint, shuffle, skip.
    score.setPenaltyAnchors({20, 700, 64}, {120, 710, 80}, {220, 720, 96});
    struct Case {
        void (kelScore::*penalty)();
        int32_t start;
        int32_t left;
        std::string text;
        xuiRect place;
    };
    // The amounts are kHintPenalty 100, kMatchThreeShufflePenalty 200 and kSkipPuzzlePenalty 700.
    // A penalty larger than the score leaves 0 and still shows the full amount.
    const Case cases[] = {
        {&kelScore::hintUsed, 1000, 900, "- 100", {20, 700, 64, 20}},
        {&kelScore::shufflePenalty, 1000, 800, "- 200", {120, 710, 80, 20}},
        {&kelScore::skipPuzzlePenalty, 1000, 300, "- 700", {220, 720, 96, 20}},
        {&kelScore::hintUsed, 50, 0, "- 100", {20, 700, 64, 20}},
        {&kelScore::skipPuzzlePenalty, 0, 0, "- 700", {220, 720, 96, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        score.setScore(c.start);
        std::invoke(c.penalty, score);
        EXPECT_EQ(score.score(), c.left);
        ASSERT_NE(lastPopUp(), nullptr);
        const xuiLabel& line = lastPopUp()->line(0);
        // The line takes the anchor's x, y and width, a height of 20, and is centred.
        EXPECT_EQ((Line{line.caption(), line.storedRect(), line.hAlign()}), (Line{c.text, c.place, XUI_HALIGN_CENTER}));
    }
    EXPECT_EQ(score.penaltyAnchor(kelScore::PENALTY_SHUFFLE), (kelPopUpAnchor{120, 710, 80}));
}

TEST_F(kelScoreTest, CollectiblesPayTheirPointsAndTheLastHiddenItemItsOwn)
{
    score.specialItem1Found(50, 60);
    EXPECT_EQ(score.score(), 500);
    EXPECT_EQ(lastTexts(), (std::vector<std::string>{"+ 500"}));
    score.specialItem2Found(50, 60);
    EXPECT_EQ(score.score(), 1100);
    EXPECT_EQ(lastTexts(), (std::vector<std::string>{"+ 600"}));

    score.hiddenItemFound(50, 60, 3, 25);
    EXPECT_EQ(score.score(), 1400);
    ASSERT_EQ(lastTexts(), (std::vector<std::string>{"+ 300", "3 of 25 hidden items"}));
    // The second line steps 10 right and 25 down from the point (50, 60) and is 400 wide, not the
    // usual 200.
    EXPECT_EQ(lastPopUp()->line(1).storedRect(), (xuiRect{60, 85, 400, 20})) << "the hidden-item line is wide";

    const std::size_t shown = popUps().size();
    // When the count reaches the total, only kHiddenItemAllFound is paid (3400 − 1400 = 2000) and
    // no pop-up is added.
    score.hiddenItemFound(50, 60, 25, 25);
    EXPECT_EQ(score.score(), 3400);
    EXPECT_EQ(popUps().size(), shown) << "the last one has a dialog of its own";
    // A count above the total is treated the same way.
    score.hiddenItemFound(50, 60, 26, 25);
    EXPECT_EQ(score.score(), 5400);
}

TEST(kelScoreFormatTest, TheHiddenItemLineIsFormattedSafely)
{
    // The count 7 replaces the first %d. %s and a second %d print nothing, %% prints %, and text
    // without a conversion passes unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"%d found", "7 found"}, {"%s found", " found"}, {"%d of %d", "7 of "}, {"100%% %d", "100% 7"}, {"none", "none"},
    };
    for (const auto& [format, shown] : cases) {
        // Each case builds its own document, so the graphics table is bound again for each one,
        // before that document.
        test::TestPointer graphics;
        const test::GameDocument doc(std::string(R"(<vnr:floatingpoints id="points"/>
          <vnr:score id="score" points="points" hiddenitemstring=")") + format + "\"/>");
        kelScore* score = kelScore::cast(doc.byId("score"));
        score->hiddenItemFound(0, 0, 7, 25);
        // Children 0 and 1 are the template and the score, so the first pop-up is child 2.
        const kelFloatingPoints* popUp = kelFloatingPoints::cast(doc.document()->childAt(2));
        ASSERT_NE(popUp, nullptr);
        EXPECT_EQ(popUp->line(1).caption(), shown) << format;
    }
}

// ---- The score itself -----------------------------------------------------------------------

TEST_F(kelScoreTest, TheScoreStaysBetweenZeroAndTheLargestInt)
{
    const int32_t largest = std::numeric_limits<int32_t>::max();
    struct Case {
        int32_t start;
        int32_t added;
        int32_t result;
    };
    // Addition stops at the int32 maximum instead of wrapping, even for maximum + maximum, and the
    // score never drops below 0.
    const Case cases[] = {
        {100, 2500, 2600}, {50, -100, 0}, {largest - 10, 100, largest}, {largest, largest, largest}, {0, 0, 0},
    };
    for (const Case& c : cases) {
        score.setScore(c.start);
        score.addPoints(c.added);
        EXPECT_EQ(score.score(), c.result) << c.start << " + " << c.added;
    }
    // setScore clamps negative values to 0 as well.
    score.setScore(-5);
    EXPECT_EQ(score.score(), 0);
    const std::size_t shown = popUps().size();
    // addPoints spawns no pop-up.
    score.addPoints(score.amount(SCORING_UNLOCKED_UNLIMITED));
    EXPECT_EQ(score.score(), 2500);
    EXPECT_EQ(popUps().size(), shown) << "the application's bonuses have no pop-up";
}

TEST_F(kelScoreTest, DrawsTheCaptionAndTheScoreWithTheHostsSeparatorInItsRectangle)
{
    score.setScore(1234567);
    // With a host, the digits are grouped by the host's separator and the caption comes first.
    EXPECT_EQ(score.text(), "Score: 1,234,567");
    xuiTexture target;
    xuiRenderContext context(target);
    // Rendering copies the text into the label and gives the label the score's own rectangle.
    score.render(context);
    EXPECT_EQ(score.label().caption(), "Score: 1,234,567");
    EXPECT_EQ(score.label().storedRect(), score.storedRect());

    score.setHost(nullptr);
    // Without a host there is no grouping, and scoring still works.
    EXPECT_EQ(score.text(), "Score: 1234567") << "no host: plain digits";
    score.objectFound(0, 0);
    EXPECT_EQ(score.score(), 1234667);
}

// ---- Pop-ups --------------------------------------------------------------------------------

TEST_F(kelScoreTest, PopUpLinesStepDownAndRightAndLiveThreeSeconds)
{
    score.objectFound(300, 200);
    after(10);
    score.objectFound(300, 200);
    const kelFloatingPoints* popUp = lastPopUp();
    ASSERT_NE(popUp, nullptr);
    ASSERT_EQ(popUp->lineCount(), 3);
    // Each line steps 10 right and 25 down from the previous one, starting at the find's point,
    // and is 200 by 20 and left-aligned.
    const Line expected[] = {
        {"+ 100", {300, 200, 200, 20}, XUI_HALIGN_LEFT},
        {"Speed bonus!", {310, 225, 200, 20}, XUI_HALIGN_LEFT},
        {"++ 50", {320, 250, 200, 20}, XUI_HALIGN_LEFT},
    };
    for (int i = 0; i < 3; ++i) {
        const xuiLabel& line = popUp->line(i);
        EXPECT_EQ((Line{line.caption(), line.storedRect(), line.hAlign()}), expected[i]);
        EXPECT_EQ(line.font(), doc.byId("fnt"));
    }
    EXPECT_FLOAT_EQ(popUp->remaining(), 3.0f);
    // Each find left its own pop-up, and both are still active.
    EXPECT_EQ(popUps().size(), 2u);
}

TEST(kelScorePopUpTest, WithoutATemplateTheScoreChangesSilently)
{
    const test::GameDocument doc(R"(<vnr:score id="score"/>)");
    kelScore* score = kelScore::cast(doc.byId("score"));
    // The count is global, so it is compared before and after rather than against zero.
    const int before = kelFloatingPoints::activeCount();
    score->specialItem1Found(0, 0);
    score->hintUsed();
    score->matchThreeScored(0, 0, 3, 1, 1);
    EXPECT_EQ(kelFloatingPoints::activeCount(), before);
    // With no template named, nothing joins the document besides the score.
    EXPECT_EQ(doc.document()->childCount(), 1);
}

} // namespace
} // namespace kel
