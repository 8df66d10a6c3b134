// After a level's puzzle: the next level is taken and the clue found shows, then the level's
// summary books its scores, then (at the end of a mission) the mission's summary, and the map of
// the next level. After the last level the adventure goes on to its finale.
//
// The profile is saved as soon as the level has moved on and again once the summary has booked
// the level, so that quitting anywhere on this road loses nothing: a game left before its summary
// shows the summary again on its return, and a summary once booked is never booked twice.
#include "kelApplication.h"

#include "app/kelDialogIds.h"
#include "app/kelHighScores.h"
#include "app/kelLevelTimeBonus.h"
#include "game/kelClock.h"
#include "game/kelCluesFoundContainer.h"
#include "game/kelLevel.h"
#include "game/kelMap.h"
#include "game/kelPda.h"
#include "game/kelPlayerProfile.h"
#include "game/kelScore.h"
#include "xui/game/kelWinContainer.h"
#include "xui/xuiDialog.h"
#include "xui/xuiNodeSearch.h"

#include <cmath>
#include <string>

namespace kel {

namespace {

constexpr float kSummarySeconds = 0.2f;
constexpr float kSummaryDelay = 0.25f;
constexpr const char* kResultsPanel = "wincontainer";
// The summary's results come up in both waves.
constexpr int32_t kSummaryRevealsAll = 1;

int32_t wholeSeconds(float seconds)
{
    return static_cast<int32_t>(std::trunc(seconds));
}

} // namespace

void kelApplication::nextLevel()
{
    kelPlayerProfile* profile = currentProfile();
    kelLevel* finished = levelSets.currentLevel();
    if (!profile || !finished || levelSets.playingUnlimited())
        return;
    kelPda* pda = environment.pda;
    kelClock* clock = pda ? pda->clock() : nullptr;
    if (clock)
        clock->hide();
    if (kelScore* score = scoreKeeper())
        profile->miniGameScore = score->score() - profile->levelScore;
    solveReady = false;
    if (pda) {
        pda->showButton(kelPda::BUTTON_SOLVE, false);
        pda->enableButton(kelPda::BUTTON_SOLVE, false);
    }
    profile->pickedObjectsLevels = 0;
    *profile->flag("isnewmissionlevel") = true;
    *profile->flag("isminigame") = false;
    profile->clues = std::min(profile->clues + 1, kelWinContainer::kLastClue);
    profile->clearSceneLists();
    if (levelSets.levelAfterCurrent()) {
        profile->level += 1;
        levelSets.goToLevel(profile->level);
        profile->mission = levelSets.missionOf(profile->level);
    } else {
        *profile->flag("isfinalpuzzle") = true;
        *profile->flag("isfinaljigsaw") = true;
    }
    *profile->flag("islevelsummary") = true;
    if (clock)
        profile->levelTime = clock->elapsed();
    saveProfile(false);
    fadeDelay = 0.0f;

    xuiDialog* clueDialog = dialog(kClueFoundDlg);
    auto* clue = kelCluesFoundContainer::cast(clueDialog ? clueDialog->getOverlay() : nullptr);
    if (!clue) {
        showLevelSummary();
        return;
    }
    clue->prepare(std::to_string(finished->clue()));
    setScreenControls(XUI_FLAGS_LIVE, false);
    showDialog(clueDialog, kDimNone, 0.0f);
    clue->start(kelCluesFoundContainer::STATE_APPEARING);
}

void kelApplication::onClueDismissed()
{
    if (!dialogOpen(kClueFoundDlg))
        return;
    hideDialog(dialog(kClueFoundDlg), 0.0f);
    showLevelSummary();
}

// The level's figures into the player's, shown on the results panel. Booked once: the level's
// score, puzzle score and time bonus are spent here and the profile is saved at once.
void kelApplication::showLevelSummary()
{
    kelPlayerProfile* profile = currentProfile();
    xuiDialog* summary = dialog(kLevelSummaryDlg);
    if (!profile)
        return;
    const int32_t timeBonus = bookLevelTime();
    kelWinFigures figures{timeBonus, profile->levelTime, profile->time, profile->levelScore,
                          profile->miniGameScore, profile->score, profile->clues, profile->levelSpecialItem1,
                          profile->levelSpecialItem2, profile->mission, profile->rank};
    if (auto* results = kelWinContainer::cast(summary ? findNodeById(summary->getOverlay(), kResultsPanel) : nullptr)) {
        const std::vector<std::string> titles = environment.map ? environment.map->rankTitles() : std::vector<std::string>();
        const kelClock* clock = environment.pda ? environment.pda->clock() : nullptr;
        kelWinScoring scoring;
        scoring.available = scoreKeeper() != nullptr;
        scoring.perfectLevel = perfectLevel;
        scoring.perfectBonus = scoreKeeper() ? scoreKeeper()->amount(SCORING_ISPY_SEARCH_BONUS) : 0;
        scoring.hasClock = clock != nullptr;
        scoring.deadlineSeconds = clock ? wholeSeconds(clock->deadline()) : 0;
        strings.findText("win_relaxed", scoring.relaxedCaption);
        scoring.rankTitles = titles;
        scoring.formatNumber = [this](int32_t value) { return formatNumber(value); };
        results->setRecord(&kSummaryRevealsAll);
        results->fillResults(&figures, scoring, options.relaxedMode);
        results->startReveal(&kSummaryRevealsAll);
    } else {
        figures.score += figures.levelScore + figures.minigameScore + std::max(figures.pendingTimeBonus, 0);
        figures.levelScore = 0;
        figures.levelSeconds = 0.0f;
    }
    profile->score = figures.score;
    profile->levelScore = 0;
    profile->levelTime = 0.0f;
    profile->miniGameScore = 0;
    profile->miniGameLevelStartTime = 0.0f;
    profile->levelSpecialItem1 = 0;
    profile->levelSpecialItem2 = 0;
    recordScore(*profile, highScores);
    *profile->flag("islevelsummary") = false;
    saveProfile(false);
    if (!summary) {
        onLevelSummaryDismissed();
        return;
    }
    setScreenControls(XUI_FLAGS_LIVE, false);
    fadeDelay = kSummaryDelay;
    showDialog(summary, kDimOwnAlphaFading, kSummarySeconds);
}

// Before every results panel: the clock's time of the level becomes the player's, and what is left
// of the level's time earns its bonus.
int32_t kelApplication::bookLevelTime()
{
    kelPlayerProfile* profile = currentProfile();
    const kelClock* clock = environment.pda ? environment.pda->clock() : nullptr;
    if (!profile)
        return 0;
    if (clock) {
        profile->levelTime = clock->elapsed();
        profile->time += profile->levelTime;
    }
    const kelScore* score = scoreKeeper();
    return score && clock ? levelTimeBonus(clock->limit(), profile->levelTime, score->amount(SCORING_LEVEL_TIME_BONUS),
                                           options.relaxedMode)
                          : 0;
}

void kelApplication::onLevelSummaryDismissed()
{
    if (dialogOpen(kLevelSummaryDlg))
        hideDialog(dialog(kLevelSummaryDlg), 0.0f);
    if (levelEndedMission() && screenContainer(kScreenMissionSummary)) {
        gotoScreen(kScreenMissionSummary, true);
        return;
    }
    leaveLevelSummary(true);
}

// The level moved on at its puzzle's end: a level that starts a mission, or none left, means the
// one summed up was its mission's last.
bool kelApplication::levelEndedMission() const
{
    const kelPlayerProfile* profile = currentProfile();
    return profile && (profile->flagValue("isfinalpuzzle") || levelSets.currentStartsMission());
}

void kelApplication::onMissionSummaryDismissed()
{
    leaveLevelSummary(false);
}

// The next level is set going and the map shows it; after the last level the adventure's finale
// follows, and until it can be played the adventure ends in the main menu.
void kelApplication::leaveLevelSummary(bool crossfade)
{
    kelPlayerProfile* profile = currentProfile();
    if (!profile)
        return;
    profile->perfectSearch = 0;
    *profile->flag("islevelsummary") = false;
    if (profile->flagValue("isfinalpuzzle")) {
        saveProfile(false);
        gotoScreen(screenContainer(kScreenFinalJigsaw) ? kScreenFinalJigsaw : kScreenMainMenu, crossfade);
        return;
    }
    onLevelStart(false);
    saveProfile(false);
    if (kelPda* pda = environment.pda)
        pda->refreshCounters();
    gotoScreen(kScreenMap, crossfade);
}

} // namespace kel
