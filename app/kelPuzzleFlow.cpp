// A level's puzzle: entering its screen (the level dealt out, the music, the doors), the puzzle
// beginning once the doors are open (the game's first-time dialog), the game's end, and skipping.
#include "kelApplication.h"

#include "app/kelDialogIds.h"
#include "game/kelLevel.h"
#include "game/kelPda.h"
#include "game/kelPlayerProfile.h"
#include "game/kelScore.h"
#include "game/minigames/doors/kelMiniGameDoors.h"
#include "game/minigames/kelPuzzleGame.h"
#include "platform/crtRand.h"

#include <string_view>

namespace kel {

namespace {

// The puzzles whose screens open behind the doors; the others come in with their screen's fade.
bool opensBehindDoors(int32_t puzzleMode)
{
    switch (puzzleMode) {
    case kModeTileSwap:
    case kModeTileRotation:
    case kModeJigsaw:
    case kModeWordSearch:
    case kModeMatchTwo:
    case kModeMatchThree:
    case kModeBlockPuzzle:
    case 16:
    case kModeSimonSays:
        return true;
    default:
        return false;
    }
}

// The first-time dialog of each game by mode, and the profile's flag that asks for it.
constexpr kelFlaggedDialog kFirstTimeDialogs[] = {
    {kModeTileSwap, "isfirsttimetilegame", kHowToPlayTileGameDlg},
    {kModeTileRotation, "isfirsttimetilerotgame", kHowToPlayTileRotGameDlg},
    {kModeJigsaw, "isfirsttimejigsaw", kHowToPlayJigSawDlg},
    {kModeMatchTwo, "isfirsttimematchtwogame", kHowToPlayMatchTwoGameDlg},
    {kModeWordSearch, "isfirsttimewordsearchgame", kHowToPlayWordSearchGameDlg},
    {kModeBlockPuzzle, "isfirsttimeblockpuzzlegame", kHowToPlayBlockPuzzleGameDlg},
    {kModeSimonSays, "isfirsttimesimonsaysgame", kHowToPlaySimonSaysGameDlg},
    {kModeSpotDifference, "isfirsttimestdgame", kHowToPlaySTDGameDlg},
    {kModePlaceGame, "isfirsttimeplacegame", kHowToPlayPlaceGameDlg},
};

const kelFlaggedDialog* firstTimeDialogOf(int32_t puzzleMode)
{
    for (const kelFlaggedDialog& entry : kFirstTimeDialogs) {
        if (entry.key == puzzleMode)
            return &entry;
    }
    return nullptr;
}

constexpr float kHowToPlaySeconds = 0.2f;

} // namespace

kelPuzzleGame* kelApplication::currentPuzzle() const
{
    return puzzles.game(mode);
}

void kelApplication::startPuzzle(int32_t puzzleMode)
{
    kelPuzzleGame* game = puzzles.game(puzzleMode);
    playTheme(kThemeMiniGame);
    crtSrand(ticks());
    if (puzzleMode == kModeMatchThree)
        prepareMatchThree();
    if (game) {
        const kelLevel* level = levelSets.currentLevel();
        kelPuzzleSettings settings;
        const int32_t objects = !level ? 0 : levelSets.playingUnlimited() ? level->stdObjects() : level->totalObjects();
        settings.objects = objects >= 1 ? objects : kelPuzzleSettings{}.objects;
        settings.name = puzzles.levelFile(puzzleMode);
        game->start(settings);
    }
    if (kelMiniGameDoors* doors = environment.doors) {
        if (opensBehindDoors(puzzleMode) && game) {
            doors->open(kelMiniGameDoors::kSeconds);
            game->waitForDoors();
        } else {
            doors->close();
        }
    }
}

// Behind doors the game waits for them; spot the difference and the place game begin here.
void kelApplication::onPuzzleScreenFadedIn()
{
    if (opensBehindDoors(mode)) {
        if (kelMiniGameDoors* doors = environment.doors)
            doors->setFlags(doors->flags() | XUI_FLAG_UPDATE);
        else
            onPuzzleBegan();
        setHudButtonsEnabled(false, false, false);
        return;
    }
    const kelFlaggedDialog* first = firstTimeDialogOf(mode);
    const kelPlayerProfile* profile = currentProfile();
    if (first && profile && profile->flagValue(first->flag) && dialog(first->dialog)) {
        openDialog(first->dialog, kDimNone, kHowToPlaySeconds);
        return;
    }
    if (mode == kModeSpotDifference)
        startSpotDifference();
}

void kelApplication::onPuzzleBegan()
{
    const kelFlaggedDialog* first = firstTimeDialogOf(mode);
    kelPlayerProfile* profile = currentProfile();
    if (first && profile && profile->flagValue(first->flag) && dialog(first->dialog)) {
        *profile->flag(first->flag) = false;
        openDialog(first->dialog, kDimNone, kHowToPlaySeconds);
        return;
    }
    setScreenControls(XUI_FLAGS_LIVE, true);
}

void kelApplication::startSpotDifference()
{
    if (kelPuzzleGame* game = puzzles.game(kModeSpotDifference))
        game->beginPlay();
}

void kelApplication::setHudButtonsEnabled(bool enabled, bool second, bool third)
{
    kelPda* pda = environment.pda;
    if (!pda)
        return;
    for (int button = 0; button < kelPda::kButtonCount; ++button) {
        bool on = enabled;
        if (button == kelPda::BUTTON_MENU)
            on = enabled || !second;
        else if (button == kelPda::BUTTON_PAUSE)
            on = enabled || !third;
        pda->enableButton(button, on && hudButtonBelongs(button));
    }
}

// Spot the difference says so with its own dialog; a game without one goes on to the clue.
void kelApplication::onGameFinished()
{
    if (mode == kModeMatchThree && playingBonusGame()) {
        onBonusLevelFinished();
        return;
    }
    if (mode == kModeSpotDifference && dialog(kSpotDiffGameDoneDlg)) {
        hideBonusDialogs();
        openDialog(kSpotDiffGameDoneDlg, kDimNone, kHowToPlaySeconds);
        return;
    }
    nextLevel();
}

void kelApplication::askToSkipPuzzle()
{
    kelPlayerProfile* profile = currentProfile();
    if (!currentPuzzle() || !profile)
        return;
    if (profile->flagValue("isfirsttimeskippuzzle") && dialog(kSkipPuzzleDlg)) {
        openDialog(kSkipPuzzleDlg, kDimNone, kHowToPlaySeconds);
        return;
    }
    skipPuzzle();
}

// The level's puzzle goes on to its clue; a puzzle played for itself (a location's variant, the
// bonus game) goes back to where it was chosen.
void kelApplication::skipPuzzle()
{
    kelPuzzleGame* game = currentPuzzle();
    const kelPlayerProfile* profile = currentProfile();
    if (!game || !profile)
        return;
    if (kelPda* pda = environment.pda)
        pda->enableButton(kelPda::BUTTON_SKIP, false);
    game->giveUp();
    if (profile->flagValue("isminigame")) {
        if (kelScore* score = scoreKeeper())
            score->skipPuzzlePenalty();
        nextLevel();
        return;
    }
    gotoScreen(profile->unlimitedRunning && mode == kModeMatchThree ? kScreenMainMenu : kScreenMap, true);
}

} // namespace kel
