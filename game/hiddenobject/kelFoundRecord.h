// One found record: the text the scene keeps for every item found, "(scene:g,ls,l):row['id']"
// with the profile's games-played, "levels" and "level" counters at the time of the find and the
// list row of the item's set. The records are saved with the player's game; on the next start of
// the scene they say which items were found in this visit and which on an earlier one.
//
// Records are written whole, however long the names: a cut record would lose its closing "']" and
// be passed over, and its item would come back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kel {

struct kelFoundRecord {
    std::string scene;
    // The three counters as written, "g,ls,l".
    std::string counters;
    // -1 when the record's row is no number.
    int32_t row = -1;
    std::string itemId;

    static std::string format(std::string_view scene, int32_t gamesPlayed, int32_t levels, int32_t level, int32_t row,
                              std::string_view itemId);
    static std::string countersText(int32_t gamesPlayed, int32_t levels, int32_t level);

    // The parts of a record of a findable item (an id beginning with "obj"); nothing for any
    // other text. The scene name is taken whole from between "(" and the counters, so a scene
    // whose name begins with another's ("hallway", "hall") is never taken for it.
    static std::optional<kelFoundRecord> parse(std::string_view record);
};

} // namespace kel
