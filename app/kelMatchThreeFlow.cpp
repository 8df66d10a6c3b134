// Match three as the application drives it: its tuning, the HUD's shuffle button and the
// no-more-moves offer, the rank after a kept swap, pausing, and the bonus game played from the
// main menu, board after board ("puzzles/matchthree01.mtg" onwards) until the last.
#include "kelApplication.h"

#include "app/kelDialogIds.h"
#include "game/kelClock.h"
#include "game/kelPda.h"
#include "game/kelPlayerProfile.h"
#include "game/kelScore.h"
#include "game/minigames/matchthree/kelMatchThreeGame.h"
#include "game/minigames/matchthree/kelMatchThreeTuning.h"
#include "platform/Exception.h"
#include "xui/game/kelButtonNames.h"

#include <algorithm>
#include <cstdio>

namespace kel {

namespace {

constexpr float kNoMoreMovesFadeSeconds = 0.2f;

} // namespace

kelMatchThreeGame* kelApplication::matchThree() const
{
    return kelMatchThreeGame::cast(puzzles.game(kModeMatchThree));
}

bool kelApplication::playingBonusGame() const
{
    const kelPlayerProfile* profile = currentProfile();
    return profile && profile->unlimitedRunning && profile->unlimitedMode == kUnlimitedBonusGame;
}

// The tuning is read once; the number of bonus boards comes from the game's screen.
void kelApplication::prepareMatchThree()
{
    kelMatchThreeGame* game = matchThree();
    if (!game)
        return;
    if (!matchThreeTuned_) {
        game->loadTuning(kelMatchThreeTuning::kFileName);
        matchThreeTuned_ = true;
    }
    kelPlayerProfile* profile = currentProfile();
    if (!profile)
        return;
    if (game->bonusLevels() > 0)
        profile->maxBonusGameLevel = game->bonusLevels();
    const bool firstTime = !playingBonusGame() && profile->flagValue("isfirsttimematchthreegame");
    game->setFirstTime(firstTime);
    if (firstTime)
        *profile->flag("isfirsttimematchthreegame") = false;
}

std::string kelApplication::bonusLevelFile(int32_t level)
{
    char name[48];
    std::snprintf(name, sizeof name, "puzzles/matchthree%02d.mtg", std::max(level, 1));
    return name;
}

// The board of the player's bonus level, brought back into the boards there are.
// A board that cannot be read is reported and the bonus game is not entered.
bool kelApplication::loadBonusLevel()
{
    kelPlayerProfile* profile = currentProfile();
    if (!profile)
        return false;
    prepareMatchThree();
    profile->bonusGameLevel = std::clamp(profile->bonusGameLevel, 1, std::max(profile->maxBonusGameLevel, 1));
    try {
        puzzles.load(kModeMatchThree, bonusLevelFile(profile->bonusGameLevel), &strings);
    } catch (const Exception& error) {
        std::fprintf(stderr, "%s\n", error.text().c_str());
        return false;
    }
    return true;
}

// ---- What the game asks ----

void kelApplication::onMatchThreeMoveKept()
{
    checkRankUp();
}

void kelApplication::onMatchThreeNoMoreMoves()
{
    if (mode == kModeMatchThree && dialog(kMatchThreeGameNoMoreMovesDlg) && !dialogOpen(kMatchThreeGameNoMoreMovesDlg))
        openDialog(kMatchThreeGameNoMoreMovesDlg, kDimNone, kNoMoreMovesFadeSeconds);
}

void kelApplication::setMatchThreeButtonsEnabled(bool enabled)
{
    kelPda* pda = environment.pda;
    if (!pda)
        return;
    for (int button : {kelPda::BUTTON_HINT, kelPda::BUTTON_SHUFFLE, kelPda::BUTTON_SKIP})
        pda->enableButton(button, enabled && hudButtonBelongs(button));
}

void kelApplication::pauseMatchThree(bool paused)
{
    if (kelMatchThreeGame* game = matchThree(); game && mode == kModeMatchThree)
        game->setPaused(paused);
}

// ---- Buttons ----

bool kelApplication::pressMatchThreeButton(std::string_view name)
{
    kelMatchThreeGame* game = matchThree();
    if (name == kPdaShuffleBtn) {
        if (game && mode == kModeMatchThree && game->shuffle()) {
            if (kelScore* score = scoreKeeper())
                score->shufflePenalty();
        }
        return true;
    }
    if (name == kMatch3Help2OkBtn) {
        if (game && mode == kModeMatchThree)
            game->continueAfterDialog();
        return true;
    }
    if (name == kMatch3NoMoreMovesOkBtn) {
        closeDialog(kMatchThreeGameNoMoreMovesDlg, 0.0f);
        if (game && mode == kModeMatchThree)
            game->shuffle();
        return true;
    }
    if (name == kNextBonusGameYesBtn) {
        closeDialog(kNextBonusGameLevelDlg, 0.0f);
        if (!loadBonusLevel()) {
            gotoScreen(kScreenMainMenu, true);
            return true;
        }
        startPuzzle(kModeMatchThree);
        onPuzzleScreenFadedIn();
        return true;
    }
    if (name == kNextBonusGameNoBtn || name == kFinishBonusGameMainMenuBtn) {
        closeDialog(name == kNextBonusGameNoBtn ? kNextBonusGameLevelDlg : kFinishBonusGameDlg, 0.0f);
        gotoScreen(kScreenMainMenu, true);
        return true;
    }
    return false;
}

// ---- The bonus game ----

// The board is cleared: its score and time are kept (and the best of them), and the next board
// is offered; after the last the game says so and starts again from the first next time.
void kelApplication::onBonusLevelFinished()
{
    kelPlayerProfile* profile = currentProfile();
    if (!profile)
        return;
    if (const kelScore* score = scoreKeeper()) {
        profile->unlimitedBonusScore = score->score();
        profile->bestUnlimitedBonusScore = std::max(profile->bestUnlimitedBonusScore, score->score());
    }
    if (const kelClock* clock = environment.pda ? environment.pda->clock() : nullptr)
        profile->unlimitedBonusTime = clock->elapsed();
    const bool last = profile->bonusGameLevel >= profile->maxBonusGameLevel;
    if (last) {
        profile->bonusGameLevel = 1;
        *profile->flag("isunlimitedbonusrestarted") = true;
    } else {
        ++profile->bonusGameLevel;
    }
    saveProfile(false);
    const std::string_view next = last ? kFinishBonusGameDlg : kNextBonusGameLevelDlg;
    if (dialog(next))
        openDialog(next, kDimNone, kNoMoreMovesFadeSeconds);
    else
        gotoScreen(kScreenMainMenu, true);
}

} // namespace kel
