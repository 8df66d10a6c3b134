/*
 * Checks the rank rules in four parts: computeRank over a table of thresholds, loadRankThresholds
 * reading those thresholds from a key/value file, checkRankUp adding points to a profile and
 * storing its new rank, and rankCaption joining a score to a title. The rank cases share one table
 * from hundreds(), where threshold i is i * 100, so a score's rank is easy to read off. In those
 * cases the last rank is only given when every special item is found; otherwise the rank stops one
 * below it.
 */
#include "app/kelRanks.h"
#include "game/kelPlayerProfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace kel {
namespace {

// Threshold i is i * 100, so a score of 250 has reached indices 0, 1 and 2 and no higher.
kelRankThresholds hundreds()
{
    kelRankThresholds thresholds{};
    for (int i = 0; i < kRankLevels; ++i)
        thresholds[static_cast<std::size_t>(i)] = i * 100;
    return thresholds;
}

struct RankCase {
    int64_t score;
    int32_t specialItems1Found;
    int32_t expected;
};

TEST(kelRanksTest, TheRuleOverTheThresholds)
{
    const kelRankThresholds thresholds = hundreds();
    // With hundreds(), 1400 reaches index 14 but gives 14 only with all 25 special items; 24
    // items, or any larger score, stop at 13. 99 reaches only index 0, so it gives rank 0, not
    // kNoRank.
    const RankCase cases[] = {
        {1400, 25, 14}, // top score and every special item
        {1400, 24, 13}, // top score without them
        {999999, 24, 13},
        {1300, 25, 13},
        {1399, 25, 13},
        {150, 25, 1},
        {99, 0, 0},
        {0, 0, 0},
        {100, 0, 1},
    };
    for (const RankCase& c : cases)
        EXPECT_EQ(computeRank(thresholds, c.score, c.specialItems1Found, 25), c.expected) << c.score;
}

TEST(kelRanksTest, BelowTheFirstThresholdThereIsNoRank)
{
    kelRankThresholds thresholds = hundreds();
    thresholds[0] = 50;
    // A negative score is below every threshold, like a score of 10 below 50.
    EXPECT_EQ(computeRank(thresholds, 10, 25, 25), kNoRank);
    EXPECT_EQ(computeRank(thresholds, -5, 25, 25), kNoRank);
}

TEST(kelRanksTest, ThresholdsThatDoNotRiseLetTheHighestReachedDecide)
{
    kelRankThresholds thresholds{}; // a file without keys: every threshold 0
    // When every threshold is 0, a score of 0 reaches them all and still gets only 13 without the
    // special items.
    EXPECT_EQ(computeRank(thresholds, 0, 0, 25), 13);
    thresholds = hundreds();
    thresholds[5] = 10000; // out of order
    // 550 reaches indices 0 to 4; index 5 asks for 10000 and index 6 for 600, so 4 is the highest
    // reached.
    EXPECT_EQ(computeRank(thresholds, 550, 0, 25), 4);
}

class kelRanksFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the name keeps test runs that share the temporary folder apart.
        path_ = std::filesystem::temp_directory_path() / ("quillmoor-ranks-" + std::to_string(::getpid()) + ".xml");
    }
    void TearDown() override { std::filesystem::remove(path_); }

    kelRankThresholds read(const std::string& text, kelRankThresholds thresholds)
    {
        // The temporary stream is flushed and closed at the end of this statement, before
        // loadRankThresholds opens the file.
        std::ofstream(path_, std::ios::binary) << text;
        loadRankThresholds(path_.string(), thresholds);
        return thresholds;
    }

    std::filesystem::path path_;
};

TEST_F(kelRanksFileTest, KeysAreReadAndMissingKeysKeepTheirThresholds)
{
    kelRankThresholds before{};
    before.fill(7);
    // The file starts with a UTF-8 byte order mark and a CRLF after its declaration. Key kRankN
    // fills index N - 1, the digits that open "1000pts" are taken, and kRank3 is missing, so index
    // 2 keeps its 7.
    const kelRankThresholds read1 = read("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                                         "<xui><kRank1>0</kRank1><kRank2>1000pts</kRank2><kRank15>140000</kRank15></xui>",
                                         before);
    EXPECT_EQ(read1[0], 0);
    EXPECT_EQ(read1[1], 1000);
    EXPECT_EQ(read1[2], 7);
    EXPECT_EQ(read1[14], 140000);
}

TEST_F(kelRanksFileTest, AMissingOrBrokenFileKeepsEveryThreshold)
{
    kelRankThresholds before = hundreds();
    ::testing::internal::CaptureStderr();
    // The text is cut off before </xui>. Loading it changes nothing, and the message on stderr
    // must name the file.
    EXPECT_EQ(read("<xui><kRank1>5</kRank1>", before), before);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find(path_.string()), std::string::npos);
    std::filesystem::remove(path_);
    kelRankThresholds after = before;
    // A file that no longer exists and an empty path both leave the thresholds as they were.
    loadRankThresholds(path_.string(), after);
    loadRankThresholds("", after);
    EXPECT_EQ(after, before);
}

TEST(kelRanksTest, CheckRankUpFollowsTheHeldPointsBothWays)
{
    kelVNR4PlayerProfile profile;
    profile.rankThresholds = hundreds();
    profile.score = 120;
    profile.rank = 1;
    // 120 + 250 = 370 reaches index 3, so the rank goes from 1 to 3; rose is a single flag,
    // however many thresholds were crossed.
    kelRankChange change = checkRankUp(profile, 250); // across two thresholds: one rise
    EXPECT_EQ(change.rank, 3);
    EXPECT_TRUE(change.rose);
    EXPECT_EQ(profile.rank, 3);
    profile.score = 50;
    // 50 + 0 reaches only index 0: the rank falls to 0, rose stays false, and the profile takes
    // the lower rank.
    change = checkRankUp(profile, 0);
    EXPECT_EQ(change.rank, 0);
    EXPECT_FALSE(change.rose);
    EXPECT_EQ(profile.rank, 0);
    profile.score = INT32_MAX;
    // INT32_MAX + INT32_MAX must not wrap to a negative total; it lies above every threshold and
    // gives 13, as there are no special items.
    EXPECT_EQ(checkRankUp(profile, INT32_MAX).rank, 13); // no wrap to a negative total
}

TEST(kelRanksTest, TheCaptionShowsTheScoreAloneWithoutATitle)
{
    const std::vector<std::string> titles = {"Constable", "", "Sergeant"};
    // A title is joined to the score with " - ". An empty title, kNoRank, or a rank with no entry
    // in the list (9 of 3) gives the score alone.
    EXPECT_EQ(rankCaption("1,500", 0, titles), "1,500 - Constable");
    EXPECT_EQ(rankCaption("1,500", 2, titles), "1,500 - Sergeant");
    EXPECT_EQ(rankCaption("10", kNoRank, titles), "10");
    EXPECT_EQ(rankCaption("1,500", 1, titles), "1,500");
    EXPECT_EQ(rankCaption("1,500", 9, titles), "1,500");
}

} // namespace
} // namespace kel
