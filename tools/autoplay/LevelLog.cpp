#include "LevelLog.h"

#include "Places.h"

#include <algorithm>

namespace kel::autoplay {

std::optional<LevelReport> LevelLog::observe(const Situation& now, int64_t clock)
{
    if (now.probe && now.probe->head.integer("level") > 0)
        announced_ = now.probe->head.integer("level");
    const Place place = placeOf(now.state.mode);
    if (!level_ && place != Place::Scene && place != Place::Puzzle)
        return std::nullopt;
    if (!level_)
        begin(clock);

    if (place == Place::Scene)
        noteScene();
    if (place == Place::Puzzle) {
        puzzleMode_ = now.state.mode;
        if (now.probe && now.probe->game != "none")
            level_->puzzle = now.probe->game;
    }
    if ((place == Place::Scene || place == Place::Puzzle) && now.probe && now.probe->head.has("score"))
        level_->score = now.probe->head.integer("score");

    const bool leftPuzzle = puzzleMode_ && now.state.mode != *puzzleMode_;
    const bool backOnMapWithoutPuzzle = scenesEndOnMap_ && !puzzleMode_ && place == Place::Map;
    if (leftPuzzle || backOnMapWithoutPuzzle) {
        level_->solved = leftPuzzle && !skipped_;
        return endHere(clock);
    }
    return std::nullopt;
}

void LevelLog::addTally(const SolverTally& tally)
{
    if (!level_)
        return;
    level_->found += tally.found;
    level_->misses += tally.misses;
}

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

void LevelLog::noteScene()
{
    if (location_.empty())
        return;
    if (std::find(level_->scenes.begin(), level_->scenes.end(), location_) == level_->scenes.end())
        level_->scenes.push_back(location_);
    location_.clear();
}

} // namespace kel::autoplay
