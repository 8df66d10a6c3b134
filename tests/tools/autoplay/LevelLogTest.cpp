// The levels as the player's looks go through them, and the line each one prints.
#include "LevelLog.h"
#include "StallWatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kel::autoplay {
namespace {

// Builds a situation from a mode and some probe lines; with no lines there is no game= head, so
// the probe is empty.
Situation at(int mode, const std::vector<std::string>& probe = {})
{
    Situation now;
    now.state.mode = mode;
    now.probe = readProbe(probe);
    return now;
}

TEST(LevelReportTest, PrintsOneLineWithEveryField)
{
    LevelReport level;
    level.number = 3;
    level.scenes = {"harbour", "old market"};
    level.found = 20;
    level.misses = 2;
    level.puzzle = "jigsaw";
    level.solved = true;
    level.score = 12500;
    level.startMilliseconds = 1000;
    level.endMilliseconds = 96460;
    // The duration is 96460 - 1000 = 95460 ms, which prints as virtual_s=95.5 with one decimal.
    EXPECT_EQ(level.line(), "level 3 scene=harbour,old market found=20 misses=2 puzzle=jigsaw solved score=12500 "
                            "virtual_s=95.5");
    // In a default report, empty names print as none and an unsolved puzzle prints as skipped.
    EXPECT_EQ(LevelReport{}.line(), "level 0 scene=none found=0 misses=0 puzzle=none skipped score=0 virtual_s=0.0");
}

TEST(LevelLogTest, AnAdventureLevelRunsFromItsFirstSceneToTheEndOfItsPuzzle)
{
    LevelLog log(false);
    EXPECT_FALSE(log.observe(at(2, {"game=map"}), 0));
    log.noteLocation("harbour");
    EXPECT_FALSE(log.observe(at(4, {"game=scene score=100"}), 1000));
    log.addTally({5, 1});
    // Mode 2 with game=map between two scenes leaves the level open.
    EXPECT_FALSE(log.observe(at(2, {"game=map"}), 5000)) << "the map comes between the scenes of a level";
    log.noteLocation("market");
    EXPECT_FALSE(log.observe(at(4, {"game=scene score=300"}), 6000));
    log.addTally({4, 0});
    EXPECT_FALSE(log.observe(at(4, {"game=scene score=400"}), 7000));
    EXPECT_FALSE(log.observe(at(6, {"game=tileswap score=900"}), 9000));
    EXPECT_FALSE(log.observe(at(6, {"game=tileswap score=1200"}), 12000));
    EXPECT_TRUE(log.isOpen());
    EXPECT_EQ(log.number(), 1);

    // The return of the map after the puzzle closes the level. The level started at its first
    // scene at 1000 ms, not at the map at 0, and ends at 15000 ms, giving virtual_s=14.0. found is
    // 5 + 4 and misses 1 + 0 from the two tallies, and the score is the last one seen, 1200.
    const std::optional<LevelReport> level = log.observe(at(2, {"game=map level=2"}), 15000);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->line(), "level 1 scene=harbour,market found=9 misses=1 puzzle=tileswap solved score=1200 "
                             "virtual_s=14.0");
    EXPECT_FALSE(log.isOpen());
    EXPECT_EQ(log.number(), 2);
}

TEST(LevelLogTest, ASkippedPuzzleAndNumbersTheProbeAnnounces)
{
    LevelLog log(false);
    // level=7 in the map's probe sets the number this level reports, so the next level becomes 8.
    log.observe(at(2, {"game=map level=7"}), 0);
    log.observe(at(4, {"game=scene"}), 0);
    log.observe(at(13, {"game=matchtwo"}), 0);
    log.noteSkipped();
    // The finaljigsaw closes the level with matchtwo as its unsolved puzzle, since noteSkipped was
    // called, and it opens no new level.
    const std::optional<LevelReport> level = log.observe(at(18, {"game=finaljigsaw"}), 0);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->number, 7);
    EXPECT_EQ(level->puzzle, "matchtwo");
    EXPECT_FALSE(level->solved);
    EXPECT_FALSE(log.isOpen()) << "the finale opens no level";
    EXPECT_EQ(log.number(), 8);
}

TEST(LevelLogTest, AnEndlessSceneEndsWhenTheMapComesBack)
{
    // With this flag set, a scene followed by the map ends the level with no puzzle. No map came
    // first, so the level opened at the scene, and 4000 - 2000 ms gives 2.0 virtual seconds.
    LevelLog log(true);
    log.noteLocation("harbour");
    log.observe(at(4, {"game=scene score=50"}), 2000);
    const std::optional<LevelReport> level = log.observe(at(2, {"game=map"}), 4000);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->line(), "level 1 scene=harbour found=0 misses=0 puzzle=none skipped score=50 virtual_s=2.0");
}

TEST(LevelLogTest, ALevelEndedWhereItStands)
{
    LevelLog log(false);
    // endHere on a log that has seen nothing still reports level 1 and moves the count on to 2.
    const LevelReport nothing = log.endHere(500);
    EXPECT_EQ(nothing.number, 1);
    EXPECT_EQ(log.number(), 2);
}

struct StallStep {
    const char* seen;
    int64_t waited;
    bool stalled;
};

TEST(StallWatchTest, OnlyTheSameSightForLongerThanTheLimitIsAStall)
{
    // With the 1000 ms limit, "a" seen since 0 stalls only at 1001 and not at 1000. A different
    // sight restarts the count, so "a" seen again from 2600 first stalls at 3601.
    const StallStep steps[] = {
        {"a", 0, false},     {"a", 1000, false}, {"a", 1001, true}, {"b", 1500, false},
        {"b", 2500, false},  {"a", 2600, false}, {"a", 3600, false}, {"a", 3601, true},
    };
    StallWatch watch(1000);
    for (const StallStep& step : steps)
        EXPECT_EQ(watch.stalled(step.seen, step.waited), step.stalled) << step.seen << " at " << step.waited;
}

TEST(SituationTest, TheClocksAreNoChangeButEverythingElseIs)
{
    // Changing only clock= and time= leaves the fingerprint the same, while a new score, a moved
    // target, another mode, or no probe at all each change it.
    const Situation before = at(4, {"game=scene clock=10 time=3 score=5", "target a x=1 y=2"});
    EXPECT_EQ(before.fingerprint(), at(4, {"game=scene clock=11 time=4 score=5", "target a x=1 y=2"}).fingerprint());
    EXPECT_NE(before.fingerprint(), at(4, {"game=scene clock=10 time=3 score=6", "target a x=1 y=2"}).fingerprint());
    EXPECT_NE(before.fingerprint(), at(4, {"game=scene clock=10 time=3 score=5", "target a x=1 y=3"}).fingerprint());
    EXPECT_NE(before.fingerprint(), at(5, {"game=scene clock=10 time=3 score=5", "target a x=1 y=2"}).fingerprint());
    EXPECT_NE(before.fingerprint(), at(4).fingerprint());
}

} // namespace
} // namespace kel::autoplay
