/*
 * Follows levels through successive situations: a level opens when a scene or puzzle appears,
 * gathers its scenes, puzzle and score, and closes when the puzzle mode gives way or, with
 * scenesEndOnMap_, when the map returns. A number comes from the map's announcement, otherwise
 * from the last level plus one.
 */
#include "LevelLog.h"

#include "Places.h"

#include <algorithm>

namespace kel::autoplay {

std::optional<LevelReport> LevelLog::observe(const Situation& now, int64_t clock)
{
    std::optional<LevelReport> ended;
    if (level_) {
        noteLevel(now);
        if (isOver(now)) {
            level_->solved = puzzleMode_ && !skipped_;
            ended = endHere(clock);
        }
    }
    // Taken after the end: the map that comes back after a level announces the next one.
    if (now.probe && now.probe->head.integer("level") > 0)
        announced_ = now.probe->head.integer("level");
    const Place place = placeOf(now.state.mode);
    // No level opens in the same look that closed one; the next opens on a later look.
    if (!level_ && !ended && (place == Place::Scene || place == Place::Puzzle)) {
        begin(clock);
        noteLevel(now);
    }
    return ended;
}

void LevelLog::addTally(const SolverTally& tally)
{
    if (!level_)
        return;
    level_->found += tally.found;
    level_->misses += tally.misses;
}

// Opens a level on the spot when none is open, so a caller can report one never observed. After
// level 3 the next is 4, unless the map announces another.
LevelReport LevelLog::endHere(int64_t clock)
{
    if (!level_)
        begin(clock);
    LevelReport ended = *level_;
    ended.endMilliseconds = clock;
    next_ = ended.number + 1;
    announced_ = 0;
    level_.reset();
    puzzleMode_.reset();
    skipped_ = false;
    return ended;
}

int LevelLog::number() const
{
    if (level_)
        return level_->number;
    return announced_ > 0 ? announced_ : next_;
}

void LevelLog::begin(int64_t clock)
{
    LevelReport level;
    level.number = number();
    level.startMilliseconds = clock;
    level_ = std::move(level);
}

void LevelLog::noteLevel(const Situation& now)
{
    const Place place = placeOf(now.state.mode);
    if (place == Place::Scene)
        noteScene();
    if (place == Place::Puzzle) {
        puzzleMode_ = now.state.mode;
        if (now.probe && now.probe->game != "none")
            level_->puzzle = now.probe->game;
    }
    if ((place == Place::Scene || place == Place::Puzzle) && now.probe && now.probe->head.has("score"))
        level_->score = now.probe->head.integer("score");
}

bool LevelLog::isOver(const Situation& now) const
{
    // Once a puzzle mode has been seen, any other mode ends the level, even another puzzle mode.
    if (puzzleMode_)
        return now.state.mode != *puzzleMode_;
    return scenesEndOnMap_ && placeOf(now.state.mode) == Place::Map;
}

// Each location is recorded once per level and then cleared, so later looks at the same scene add
// nothing.
void LevelLog::noteScene()
{
    if (location_.empty())
        return;
    if (std::find(level_->scenes.begin(), level_->scenes.end(), location_) == level_->scenes.end())
        level_->scenes.push_back(location_);
    location_.clear();
}

} // namespace kel::autoplay
