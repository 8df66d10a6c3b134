/*
 * Loads rank thresholds from a key/value file and turns a score into a rank index. checkRankUp
 * writes that index back into the profile, and rankCaption turns it into the notice's text.
 */
#include "kelRanks.h"

#include "game/kelPlayerProfile.h"
#include "xui/xmlConfigParser.h"

namespace kel {

void loadRankThresholds(const std::string& path, kelRankThresholds& thresholds)
{
    if (path.empty())
        return;
    xmlConfigParser config;
    if (!config.load(path))
        return;
    // Keys count from 1: thresholds[0] reads kRank1 and thresholds[14] reads kRank15. A missing
    // key keeps the value already there.
    for (std::size_t i = 0; i < thresholds.size(); ++i)
        config.getInt("kRank" + std::to_string(i + 1), thresholds[i]);
}

int32_t computeRank(const kelRankThresholds& thresholds, int64_t score, int32_t specialItems1Found,
                    int32_t maxSpecialItem1)
{
    // The top rank needs both conditions. For example, with thresholds[14]=50000, a score of 60000
    // that is one special item short falls through to the loop and gets rank 13 if it reaches
    // thresholds[13].
    if (score >= thresholds[kRankLevels - 1] && specialItems1Found >= maxSpecialItem1)
        return kRankLevels - 1;
    // Thresholds that do not rise are allowed: the highest one reached still decides.
    for (int32_t i = kRankLevels - 2; i >= 0; --i) {
        if (score >= thresholds[static_cast<std::size_t>(i)])
            return i;
    }
    return kNoRank;
}

int32_t computeRank(const kelPlayerProfile& profile, int64_t score)
{
    return computeRank(profile.rankThresholds, score, profile.specialItem1, profile.maxSpecialItem1);
}

kelRankChange checkRankUp(kelPlayerProfile& profile, int32_t heldPoints)
{
    // Summed wide, so a huge score cannot wrap round to a low rank.
    const int64_t total = static_cast<int64_t>(profile.score) + heldPoints;
    kelRankChange change;
    change.rank = computeRank(profile, total);
    // An equal or lower rank gives rose=false, but a lower rank is still stored in the profile.
    change.rose = change.rank > profile.rank;
    profile.rank = change.rank;
    return change;
}

std::string rankCaption(const std::string& scoreText, int32_t rank, const std::vector<std::string>& titles)
{
    const auto index = static_cast<std::size_t>(rank);
    // A negative rank is tested before its index is used, so kNoRank gives the score alone. For
    // example, rank 2 whose title is "Scout" gives "1200 - Scout".
    if (rank < 0 || index >= titles.size() || titles[index].empty())
        return scoreText;
    return scoreText + " - " + titles[index];
}

} // namespace kel
