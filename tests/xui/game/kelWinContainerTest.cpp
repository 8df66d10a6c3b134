// The results panel: the booking arithmetic, the texts written through the safe formatter, and
// the two waves of the reveal with their sound.
#include "kelGameTestSupport.h"

#include "xui/game/kelWinContainer.h"
#include "xui/xuiButton.h"
#include "xui/xuiImage.h"
#include "xui/xuiLabel.h"
#include "xui/xuiNodeSearch.h"
#include "xui/xuiSFX.h"

#include <gtest/gtest.h>

#include <map>

namespace kel {
namespace {

// Ids of every label the panel looks up by name: the value labels that fillResults writes and the
// "...label" captions that the reveal fades in. The fixture makes one label for each id, so every
// lookup finds a node.
const char* const kLabels[] = {
    "cluescollected",  "levelscore",        "timebonus",         "totallevelscore",     "totalscore",
    "perfectwin",      "leveltime",         "specialitem1found", "specialitem2found",   "deadline",
    "rank",            "missionscompleted", "itemsfound",        "levelscorelabel",     "timebonuslabel",
    "perfectwinlabel", "totallevelscorelabel", "leveltimelabel", "specialitem1foundlabel",
    "specialitem2foundlabel", "totalscorelabel", "deadlinelabel", "ranklabel", "itemsfoundlabel",
    "cluescollectedlabel",
};

// Counts the sounds reported through the control sound listener. It sits at namespace scope
// because the listener is a lambda with no capture.
int soundsPlayed = 0;

class WinContainerTest : public ::testing::Test {
protected:
    // Builds the panel under the scene root with all the labels and the divider, then gives it the
    // text templates, the reveal flag and the sound. Played sounds are routed into the counter.
    WinContainerTest()
    {
        scene.root->addChild(panel);
        for (const char* id : kLabels) {
            auto* label = new xuiLabel;
            label->setId(id);
            panel->addChild(label);
        }
        divider->setId("divider");
        panel->addChild(divider);
        panel->setText(kelWinContainer::TEXT_YES, "Yes!");
        panel->setText(kelWinContainer::TEXT_MAYBE, "Next time");
        panel->setText(kelWinContainer::TEXT_CLUES_COLLECTED, "Clues collected: %d");
        panel->setText(kelWinContainer::TEXT_LAST_CLUE_COLLECTED, "All clues!");
        panel->setText(kelWinContainer::TEXT_RANK, "Rank: %s (%d)");
        panel->setText(kelWinContainer::TEXT_MISSION, "Missions completed: %d");
        panel->setText(kelWinContainer::TEXT_ITEMS_FOUND, "Items found: %d");
        // The panel keeps a pointer to reveal and reads it while revealing. The second wave waits
        // until the value is nonzero.
        panel->setRecord(&reveal);
        panel->setRevealSound(&sound);
        soundsPlayed = 0;
        // Each played sound bumps the counter. The destructor removes the listener so that no
        // later test counts into it.
        setControlSoundListener([](xuiSFX*) { ++soundsPlayed; });
        scoring.available = true;
        scoring.perfectBonus = 500;
        scoring.rankTitles = titles;
        // The "#" prefix marks every value that goes through number formatting, so the
        // expectations can tell formatted numbers from raw ones.
        scoring.formatNumber = [](int32_t value) { return "#" + std::to_string(value); };
    }
    ~WinContainerTest() override { setControlSoundListener(nullptr); }

    xuiLabel* label(const char* id) { return static_cast<xuiLabel*>(findNodeById(panel, id, XUI_TYPE_LABEL)); }
    std::string text(const char* id) { return label(id)->caption(); }

    test::Scene scene;
    kelWinContainer* panel = new kelWinContainer;
    xuiImage* divider = new xuiImage;
    xuiSFX sound;
    int32_t reveal = 1;
    std::vector<std::string> titles = {"Novice", "Scout", "Sleuth"};
    kelWinScoring scoring;
};

TEST_F(WinContainerTest, BookingArithmetic)
{
    // Each case gives the figures that go in and the three numbers expected out: level points,
    // level total and the new score.
    struct Case {
        int32_t pendingBonus, levelScore, minigameScore, score;
        bool perfect;
        int32_t levelPoints, total, newScore;
    };
    // Traces: 1000 plus the 200 minigame points gives 1200 level points, and the 100 bonus makes a
    // total of 1300, so 5000 becomes 6300. A perfect level takes the 500 bonus out of the level
    // points and adds it back in the total: 1000 gives 500 and 1000, while 300 floors at 0 and
    // totals 500. The last case stops at 2147483647 instead of wrapping.
    const Case cases[] = {
        {100, 1000, 200, 5000, false, 1200, 1300, 6300},
        {-50, 1000, 0, 0, false, 1000, 1000, 1000},     // a negative time bonus counts 0
        {0, 300, 0, 10, true, 0, 500, 510},             // the perfect bonus is not counted twice
        {0, 1000, 0, 0, true, 500, 1000, 1000},
        {0, -900, 0, -100, false, 0, 0, 0},             // nothing below zero
        {0, 2000000000, 2000000000, 2000000000, false, 2147483647, 2147483647, 2147483647},
    };
    for (const Case& c : cases) {
        kelWinFigures figures;
        figures.pendingTimeBonus = c.pendingBonus;
        figures.levelScore = c.levelScore;
        figures.minigameScore = c.minigameScore;
        figures.score = c.score;
        figures.levelSeconds = 12.5f;
        scoring.perfectLevel = c.perfect;
        // fillResults books the level into the figures. The checks after it show the score raised
        // by the total, and the level score and level seconds cleared to zero.
        panel->fillResults(&figures, scoring, false);
        EXPECT_EQ(text("levelscore"), "#" + std::to_string(c.levelPoints));
        EXPECT_EQ(text("totallevelscore"), "#" + std::to_string(c.total));
        EXPECT_EQ(text("totalscore"), "#" + std::to_string(c.newScore));
        EXPECT_EQ(text("timebonus"), "#" + std::to_string(std::max(c.pendingBonus, 0)));
        EXPECT_EQ(text("perfectwin"), c.perfect ? "Yes!" : "Next time");
        EXPECT_EQ(figures.score, c.newScore);
        EXPECT_EQ(figures.levelScore, 0);
        EXPECT_FLOAT_EQ(figures.levelSeconds, 0.0f);
    }
}

TEST_F(WinContainerTest, TextsThroughTheSafeFormatter)
{
    kelWinFigures figures;
    // 3725.9 seconds truncate to 3725, which is 1 h 2 min 5 s and shows as "01:02:05". The
    // expected deadline "01:00:00" equals 3700 less the 100 game seconds.
    figures.levelSeconds = 3725.9f;
    figures.gameSeconds = 100.0f;
    figures.clues = 7;
    // Mission 3 shows as 2 missions completed. Rank 1 picks the second title, "Scout", and shows
    // as 2.
    figures.mission = 3;
    figures.rank = 1;
    figures.levelSpecialItem1 = 2;
    figures.levelSpecialItem2 = 0;
    scoring.hasClock = true;
    scoring.deadlineSeconds = 3700;
    panel->fillResults(&figures, scoring, false);
    const std::map<std::string, std::string> expected = {
        {"cluescollected", "Clues collected: 7"}, {"leveltime", "01:02:05"},
        {"deadline", "01:00:00"},                 {"rank", "Rank: Scout (2)"},
        {"missionscompleted", "Missions completed: 2"}, {"itemsfound", "Items found: 7"},
        {"specialitem1found", "2"},               {"specialitem2found", "0"},
    };
    for (const auto& [id, shown] : expected) {
        EXPECT_EQ(text(id.c_str()), shown) << id;
        // Every filled value stays invisible, because only the reveal fades labels in.
        EXPECT_FLOAT_EQ(label(id.c_str())->alpha(), 0.0f) << id;
    }
}

TEST_F(WinContainerTest, EdgeTexts)
{
    label("deadline")->setCaption("kept");
    kelWinFigures figures;
    // 25 clues switch the label to the last-clue text instead of the counted one.
    figures.clues = 25;
    // Rank -1 has no title and shows as 0. Rank 99, past the three titles, also gets an empty
    // title and shows as 100.
    figures.rank = -1;
    panel->fillResults(&figures, scoring, false);
    EXPECT_EQ(text("cluescollected"), "All clues!");
    EXPECT_EQ(text("rank"), "Rank:  (0)") << "no rank has no title";
    EXPECT_EQ(text("deadline"), "kept") << "without a clock the deadline is left alone";

    figures.rank = 99;
    scoring.hasClock = true;
    scoring.relaxedCaption = "Relaxed";
    // The template now asks for a string where a number is passed, and the safe formatter puts
    // nothing in its place.
    panel->setText(kelWinContainer::TEXT_CLUES_COLLECTED, "Clues: %s");
    figures.clues = 3;
    // With a clock present, true as the third argument selects the relaxed caption for the
    // deadline.
    panel->fillResults(&figures, scoring, true);
    EXPECT_EQ(text("rank"), "Rank:  (100)");
    EXPECT_EQ(text("deadline"), "Relaxed");
    EXPECT_EQ(text("cluescollected"), "Clues: ") << "a number for %s prints nothing";

    // An empty rank template makes fillResults skip the rank label, so its old caption stays.
    panel->setText(kelWinContainer::TEXT_RANK, "");
    label("rank")->setCaption("old");
    panel->fillResults(&figures, scoring, false);
    EXPECT_EQ(text("rank"), "old") << "no rank text, no rank label";
}

TEST_F(WinContainerTest, WithoutScoringOnlyTheRevealLabelsAreHidden)
{
    kelWinFigures figures;
    figures.score = 40;
    label("levelscore")->setCaption("old");
    // With scoring unavailable nothing is booked or written. The reveal labels and the divider are
    // still hidden, and none of them is updating.
    scoring.available = false;
    panel->fillResults(&figures, scoring, false);
    EXPECT_EQ(figures.score, 40);
    EXPECT_EQ(text("levelscore"), "old");
    EXPECT_FLOAT_EQ(label("ranklabel")->alpha(), 0.0f);
    EXPECT_FALSE(label("ranklabel")->hasFlags(XUI_FLAG_UPDATE));
    EXPECT_FALSE(divider->hasFlags(XUI_FLAG_UPDATE));
    panel->fillResults(nullptr, scoring, false); // no profile: nothing at all
}

TEST_F(WinContainerTest, TheRevealComesInTwoWavesEachWithTheSound)
{
    kelWinFigures figures;
    panel->fillResults(&figures, scoring, false);
    // startReveal arms the panel and starts the first wave at once, with one sound. The
    // second-wave labels stay hidden and idle.
    panel->startReveal(&reveal);
    EXPECT_TRUE(panel->armed());
    EXPECT_EQ(soundsPlayed, 1);
    EXPECT_TRUE(label("levelscorelabel")->hasFlags(XUI_FLAG_UPDATE));
    EXPECT_FLOAT_EQ(label("ranklabel")->alpha(), 0.0f);

    int frames = 0;
    // Steps are 0.125 s, so a 2-second fade needs 16 of them, and float rounding may finish it one
    // step early. The 100-frame cap stops a fade that never finishes from looping forever.
    while (label("levelscorelabel")->alpha() < 1.0f && frames < 100) {
        scene.frame(0.125f);
        ++frames;
    }
    // The label's steady fade lands on its target within its last step of the 2 seconds.
    EXPECT_TRUE(frames == 15 || frames == 16) << frames;
    EXPECT_GT(divider->alpha(), 0.9f);
    EXPECT_TRUE(panel->armed()) << "the panel sees the label only in the next frame";
    EXPECT_FALSE(label("ranklabel")->hasFlags(XUI_FLAG_UPDATE));
    // In this frame the panel sees the first wave done and the reveal flag set. It disarms, plays
    // the sound a second time and starts the second wave.
    scene.frame(0.1f);
    EXPECT_FALSE(panel->armed());
    EXPECT_EQ(soundsPlayed, 2);
    EXPECT_TRUE(label("ranklabel")->hasFlags(XUI_FLAG_UPDATE));
    EXPECT_FALSE(label("ranklabel")->fadeFinished());
    // The sound plays once per wave and never again after the panel disarms.
    scene.frame(0.1f);
    EXPECT_EQ(soundsPlayed, 2);
}

TEST_F(WinContainerTest, TheSecondWaveWaitsForTheRecordsRevealFlag)
{
    // With the flag at 0 the second wave is held back: 3 seconds pass with the panel still armed
    // and only the first sound played.
    reveal = 0;
    panel->startReveal(&reveal);
    for (int i = 0; i < 30; ++i)
        scene.frame(0.1f);
    EXPECT_TRUE(panel->armed());
    EXPECT_EQ(soundsPlayed, 1);
    // One frame after the flag turns nonzero, the panel disarms.
    reveal = 1;
    scene.frame(0.1f);
    EXPECT_FALSE(panel->armed());
}

} // namespace
} // namespace kel
