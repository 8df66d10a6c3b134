// Starting a level: the level set a game plays (the adventure's missions or the endless search's
// locations), the level a saved game resumes at, the HUD, score and clock of a level's start, and
// leaving the scene for the level's puzzle.
#include "kelApplication.h"

#include "app/kelLevelSets.h"
#include "app/kelPuzzleFiles.h"
#include "game/kelClock.h"
#include "game/kelHint.h"
#include "game/kelLevel.h"
#include "game/kelMissionLevels.h"
#include "game/kelPda.h"
#include "game/kelPlayerProfile.h"
#include "game/kelScore.h"
#include "xui/xuiNodeSearch.h"

#include <cstdio>

namespace kel {

namespace {

// The game beyond the last level's time: what the level results measure a whole game against.
constexpr float kDeadlineMargin = 1800.0f;

} // namespace

// ---- The level sets ----

bool kelApplication::unlimitedRunning() const
{
    const kelPlayerProfile* profile = currentProfile();
    return profile && profile->unlimitedRunning;
}

// The adventure's missions of the set the profile plays, positioned at its level. A saved game
// whose level lies beyond the set is brought back into it, and says so.
void kelApplication::prepareMissionLevels()
{
    kelPlayerProfile* profile = currentProfile();
    if (!profile)
        return;
    levelSets.loadMissions(profile->levels);
    const std::vector<std::string> changed = profile->clampProgress(levelSets.missionCount(), levelSets.levelCount());
    for (const std::string& name : changed)
        std::fprintf(stderr, "%s: \"%s\" lies outside the level set; corrected\n", profile->fileName.c_str(), name.c_str());
    levelSets.goToLevel(profile->level);
    profile->mission = levelSets.missionOf(profile->level);
}

// ---- A level starts ----

void kelApplication::onLevelStart(bool resume)
{
    kelPlayerProfile* profile = currentProfile();
    kelLevel* level = levelSets.currentLevel();
    if (!profile || !level)
        return;
    const bool unlimited = levelSets.playingUnlimited();
    float elapsed = 0.0f;
    if (unlimited)
        elapsed = profile->unlimitedMode == kUnlimitedBonusGame ? profile->unlimitedBonusTime : profile->unlimitedSafTime;
    else if (resume && !profile->flagValue("isfirsttimemap"))
        elapsed = profile->levelTime;

    if (!unlimited) {
        perfectLevel = 10 * level->sceneCount() == profile->pickedObjectsLevels;
        solveReady = level->totalObjects() - profile->pickedObjectsLevels < 1;
        profile->objects = std::max(level->totalObjects() - profile->pickedObjectsLevels, 0);
    }
    kelPda* pda = environment.pda;
    if (!pda)
        return;
    if (kelScore* score = pda->score()) {
        score->setScore(unlimited ? profile->unlimitedSafScore : profile->levelScore);
        score->resetSpeedBonuses(false);
    }
    if (kelClock* clock = pda->clock()) {
        clock->setLimit(unlimited ? 0.0f : static_cast<float>(level->time()));
        clock->setDeadline(static_cast<float>(levelSets.current()->totalTime()) + kDeadlineMargin);
        clock->setElapsed(elapsed);
    }
    if (kelHint* hint = kelHint::cast(pda->button(kelPda::BUTTON_HINT)))
        hint->resetMeter();
    // The level's special items: still to find, or already found in this level.
    pda->showSpecialItemFound(1, profile->levelSpecialItem1 > 0, !unlimited);
    pda->showSpecialItemFound(2, profile->levelSpecialItem2 > 0, !unlimited);
    pda->fillSpecialItemBar(1, 0.0f);
    pda->fillSpecialItemBar(2, 0.0f);
    pda->refreshCounters();
}

// ---- Leaving the scene for the puzzle ----

void kelApplication::startLevelGame()
{
    kelPlayerProfile* profile = currentProfile();
    kelLevel* level = levelSets.currentLevel();
    if (!profile || !level)
        return;
    if (const kelClock* clock = environment.pda ? environment.pda->clock() : nullptr)
        profile->miniGameLevelStartTime = clock->elapsed();
    profile->miniGameScore = 0;
    *profile->flag("isminigame") = true;
    const int32_t screen = puzzleScreenOf(level->miniGame());
    const kelScreenEntry* entry = findScreenEntry(screen);
    if (!entry)
        return;
    puzzles.load(entry->mode, level->miniGame(), &strings);
    gotoScreen(screen, true);
}

void kelApplication::onLevelDone()
{
    kelPlayerProfile* profile = currentProfile();
    kelScore* score = scoreKeeper();
    if (!profile)
        return;
    *profile->flag("isminigame") = false;
    if (!score)
        return;
    if (!levelSets.playingUnlimited()) {
        profile->levelScore = score->score();
        solveReady = false;
        if (kelPda* pda = environment.pda) {
            pda->showButton(kelPda::BUTTON_SOLVE, false);
            pda->enableButton(kelPda::BUTTON_SOLVE, false);
        }
        startLevelGame();
        return;
    }
    const bool bonus = profile->unlimitedMode == kUnlimitedBonusGame;
    profile->unlimitedSafScore = score->score();
    int32_t& best = bonus ? profile->bestUnlimitedBonusScore : profile->bestUnlimitedSafScore;
    best = std::max(best, bonus ? profile->unlimitedBonusScore : profile->unlimitedSafScore);
    gotoScreen(kScreenMap, true);
}

} // namespace kel
