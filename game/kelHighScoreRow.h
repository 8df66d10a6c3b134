// One row of the high-score table as a value: who played, how well, and the size the row is
// shown at. The table's rules (ordering, replacing) live with the table that keeps the rows.
#pragma once

#include "kelPlayerProfile.h"

#include <cstdint>
#include <string>

namespace kel {

class xuiXMLAttributes;

struct kelHighScoreRow {
    int32_t width = 1024;
    int32_t height = 0;
    std::string name;
    int32_t score = 0;
    int32_t rank = 0;
    float time = 0.0f; // seconds
    int32_t specialItem1 = 0;
    int32_t specialItem2 = 0;
    int32_t hiddenItem = 0;
    int32_t maxSpecialItem1 = 0;
    int32_t gamesPlayed = 0; // the player's game number when the row was recorded
    int32_t gender = kGenderGeneric;

    bool operator==(const kelHighScoreRow&) const = default;
};

// A row as the high-score file writes it (a "hscorerow" element). Texts are taken as written: a
// name that starts with '@' is a player's name, not a string table key.
kelHighScoreRow readHighScoreRow(const xuiXMLAttributes& attributes);

} // namespace kel
