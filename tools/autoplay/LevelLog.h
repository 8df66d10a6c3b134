// Follows the levels as the player goes through them. A level begins when the game enters a
// scene (or, in the bonus games, a puzzle) with no level open. It ends when the game leaves the
// level's puzzle; in the endless game, where scenes have no puzzle, when the map comes back (in
// the adventure the map comes between a level's scenes and its puzzle). Its number is the one
// the probe announces ("level=N"), else one more than the last.
#pragma once

#include "LevelReport.h"
#include "Situation.h"
#include "solvers/Solver.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kel::autoplay {

class LevelLog {
public:
    explicit LevelLog(bool scenesEndOnMap) : scenesEndOnMap_(scenesEndOnMap) {}

    // Notes what the player sees at the game's virtual clock; answers the level that ended.
    std::optional<LevelReport> observe(const Situation& now, int64_t clock);

    // The map location the player chose: the next scene the level searches.
    void noteLocation(const std::string& name) { location_ = name; }
    void noteSkipped() { skipped_ = true; }
    void addTally(const SolverTally& tally);
    // Ends the open level where it stands.
    LevelReport endHere(int64_t clock);

    bool isOpen() const { return level_.has_value(); }
    // The open level's number, else the next one's.
    int number() const;

private:
    void begin(int64_t clock);
    // Notes the scene, the puzzle and the score of the open level.
    void noteLevel(const Situation& now);
    bool isOver(const Situation& now) const;
    void noteScene();

    bool scenesEndOnMap_;
    std::optional<LevelReport> level_;
    std::optional<int> puzzleMode_;
    bool skipped_ = false;
    int announced_ = 0;
    int next_ = 1;
    std::string location_;
};

} // namespace kel::autoplay
