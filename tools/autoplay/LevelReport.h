// What the player did in one level, and the line it prints for it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kel::autoplay {

struct LevelReport {
    int number = 0;
    std::vector<std::string> scenes; // the map's names of the locations searched
    int found = 0;
    int misses = 0;
    std::string puzzle = "none";     // the probe's name of the puzzle's game
    bool solved = false;             // else skipped, or never reached
    int score = 0;
    int64_t startMilliseconds = 0;   // the game's virtual clock
    int64_t endMilliseconds = 0;

    // "level N scene=NAMES found=K misses=M puzzle=KIND solved|skipped score=S virtual_s=T"
    std::string line() const;
};

} // namespace kel::autoplay
