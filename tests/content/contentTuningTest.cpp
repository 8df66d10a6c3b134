// The demo's tuning files as the game reads them: every scoring key has its amount, the rank
// thresholds rise from the first to the fifteenth, and the default high-score table is exactly
// what the game itself would write, in score order, each row with the rank its score earns.
#include "ContentArchive.h"

#include "app/kelHighScores.h"
#include "app/kelRanks.h"
#include "xui/xmlConfigParser.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace kel {
namespace {

using test::ContentArchive;

// Every key here must be in scoring.xml and hold an amount above zero.
constexpr std::string_view kScoringKeys[] = {
    "kStdObjectFound", "kStdSpeedBonusIncr", "kStdSpeedBonusMax", "kStdSpeedBonusMin", "kTileGameTileSwap",
    "kTileGameSpeedBonus", "kTileRotationInPlace", "kTileRotationSpeedBonus", "kWordSearchWordFound",
    "kWordSearchSpeedBonus", "kMatchOneMatchItem", "kMatchOneSpeedBonus", "kMatchOneNoMatch", "kMatchTwoMatchItem",
    "kMatchTwoSpeedBonus", "kMatchThree", "kMatchThreePerCascade", "kMatchThreeClearTile", "kMatchThreeShufflePenalty",
    "kJigsawPieceInPlace", "kJigsawSpeedBonus", "kISpySearchBonus", "kISpyObjectPicked", "kISpySpeedBonusIncr",
    "kISpySpeedBonusMax", "kISpySpeedBonusMin", "kISpyObjectRandomClickPenalty", "kLevelTimeBonus", "kHintPenalty",
    "kSpecialItem1Found", "kSpecialItem2Found", "kUnlockedUnlimited", "kHiddenItemFound", "kHiddenItemAllFound",
    "kSkipPuzzlePenalty", "kFinalePuzzle",
};

class ContentTuningTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(archive_.error().empty())
            << "cannot open the demo's archive " << ContentArchive::path() << ": " << archive_.error();
    }

    ContentArchive archive_;
};

TEST_F(ContentTuningTest, ScoringGivesEveryEventAnAmount)
{
    xmlConfigParser scoring;
    ASSERT_TRUE(scoring.load("scoring.xml"));
    for (std::string_view key : kScoringKeys) {
        // The amount starts at -1, so a key whose value is not written here still fails the check
        // for a positive amount.
        int32_t amount = -1;
        EXPECT_TRUE(scoring.getInt(std::string(key), amount)) << "scoring.xml lacks " << key;
        EXPECT_GT(amount, 0) << key;
    }
    // low and high are shared by both prefixes and getInt's results are ignored. A missing Min or
    // Max key is reported only by the loop above. For example, Min 5 and Max 50 pass, while 50 and
    // 50 fail.
    int32_t low = 0, high = 0;
    for (const char* prefix : {"kStdSpeedBonus", "kISpySpeedBonus"}) {
        scoring.getInt(std::string(prefix) + "Min", low);
        scoring.getInt(std::string(prefix) + "Max", high);
        EXPECT_LT(low, high) << prefix << ": the speed bonus cannot grow";
    }
}

TEST_F(ContentTuningTest, RankThresholdsRiseFromTheFirstToTheLast)
{
    kelRankThresholds thresholds;
    // Filling with -1 leaves any rank that loadRankThresholds does not set negative, so the check
    // below reports it as kRank with its one-based number.
    thresholds.fill(-1);
    loadRankThresholds("rankings.xml", thresholds);
    for (int rank = 0; rank < kRankLevels; ++rank) {
        EXPECT_GE(thresholds[rank], 0) << "rankings.xml lacks kRank" << rank + 1;
        if (rank > 0) {
            // The rise must be strict: 1000 followed by 1000 fails.
            EXPECT_GT(thresholds[rank], thresholds[rank - 1]) << "kRank" << rank + 1;
        }
    }
}

TEST_F(ContentTuningTest, TheDefaultHighScoresAreWhatTheGameWritesInScoreOrderAndRankedByScore)
{
    // The raw bytes are kept so they can be compared with what the game writes from the parsed
    // rows.
    const std::string text = archive_.read(kelHighScores::kFileName);
    std::vector<kelHighScoreRow> rows;
    ASSERT_TRUE(kelHighScores::readFile(kelHighScores::kFileName, rows));
    ASSERT_FALSE(rows.empty());

    // The comment line holds the version of the program that wrote the file.
    const std::size_t open = text.find("<!-- "), close = text.find(" -->");
    // Only close is checked. The version lies between "<!-- " (5 characters) and " -->", so "<!--
    // V1 -->" at 0 gives substr(5, 2), which is "V1".
    ASSERT_NE(close, std::string::npos);
    // Equality means byte for byte, including line endings and the comment.
    EXPECT_EQ(kelHighScores::fileText(rows, text.substr(open + 5, close - open - 5)), text);

    kelRankThresholds thresholds{};
    loadRankThresholds("rankings.xml", thresholds);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const kelHighScoreRow& row = rows[i];
        if (i > 0) {
            // Scores must not rise down the table, though equal neighbours pass.
            EXPECT_LE(row.score, rows[i - 1].score) << row.name << " is above a lower score";
        }
        // Each stored rank must match what computeRank derives from the thresholds, the score and
        // the special-item counts.
        EXPECT_EQ(row.rank, computeRank(thresholds, row.score, row.specialItem1, row.maxSpecialItem1)) << row.name;
        EXPECT_LE(row.specialItem1, row.maxSpecialItem1) << row.name;
    }
}

} // namespace
} // namespace kel
