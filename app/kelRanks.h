// The ranks a player climbs: fifteen score thresholds from "rankings.xml" and the rule that turns
// a score into a rank index. The top rank needs both the top score and every special item of the
// first kind; a score at the top threshold without them stays one rank below.
#pragma once

#include "game/kelPlayerProfile.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kel {

// The profile keeps the ranks' thresholds and the rank reached.
inline constexpr int kRankLevels = kelPlayerProfile::kRankCount;
// The rank of a score below the first threshold: there is no title for it.
inline constexpr int32_t kNoRank = kelPlayerProfile::kNoRank;

using kelRankThresholds = std::array<int32_t, kRankLevels>;

// Reads the keys "kRank1" to "kRank15" of the key/value file at path. A missing key keeps its
// threshold; a missing or malformed file keeps them all; an empty path reads nothing.
void loadRankThresholds(const std::string& path, kelRankThresholds& thresholds);

// -1 below the first threshold, else 0..13 from the thresholds 1 to 14 (the highest reached
// decides), and 14 at the last threshold with every special item 1 found.
int32_t computeRank(const kelRankThresholds& thresholds, int64_t score, int32_t specialItems1Found,
                    int32_t maxSpecialItem1);
// The same for the profile's thresholds and special items.
int32_t computeRank(const kelPlayerProfile& profile, int64_t score);

// The outcome of re-ranking during play.
struct kelRankChange {
    int32_t rank = kNoRank;
    bool rose = false;
};

// Re-ranks the profile for its score plus the points the score display still holds. The rank
// may fall as well as rise; only a rise is to be announced.
kelRankChange checkRankUp(kelPlayerProfile& profile, int32_t heldPoints);

// The text of the rank-up notice: the score and the rank's title, "%s - %s". A rank without a
// title (below the first threshold, or a map without that label) shows the score alone.
std::string rankCaption(const std::string& scoreText, int32_t rank, const std::vector<std::string>& titles);

} // namespace kel
