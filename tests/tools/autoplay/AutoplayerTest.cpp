// The player's decisions on canned answers: from the main menu to a scene, dialogs, puzzles
// without a solver, a solver's moves and tally, and the messages of a player that gets stuck.
#include "Autoplayer.h"

#include "CannedGame.h"

#include "platform/Exception.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace kel::autoplay {
namespace {

using test::CannedGame;
using Moves = std::vector<std::string>;

// Builds the state line the canned game reports: mode, screen, open dialog, pause, fade and
// player; an empty player stands for no player yet.
std::string stateLine(int mode, int screen, const std::string& dialog = "", const std::string& player = "Ann",
                      bool fading = false)
{
    return "mode=" + std::to_string(mode) + " screen=" + std::to_string(screen) + " dialog=" + dialog +
           " paused=0 fading=" + (fading ? "1" : "0") + " player=" + player;
}

// Options that end the play after the given level.
PlayOptions toLevel(int level)
{
    PlayOptions options;
    options.lastLevel = level;
    return options;
}

// A maker that refuses every probe kind, so scenes go unplayed and puzzles must be skipped.
std::unique_ptr<Solver> noSolver(std::string_view)
{
    return nullptr;
}

// Clicks the first thing the probe offers and counts it as found.
class ClickFirstSolver : public Solver {
public:
    // Reports false when the probe lists no thing; otherwise clicks the first and adds one to
    // found.
    bool play(const Probe& probe, Person& person) override
    {
        const std::vector<const ProbeTarget*> things = probe.things();
        if (things.empty())
            return false;
        person.click(*things.front());
        ++tally_.found;
        return true;
    }
    SolverTally tally() const override { return tally_; }

private:
    SolverTally tally_;
};

// Gives a ClickFirstSolver only when the probe kind asked for equals game, for example "scene",
// and nothing for any other kind.
SolverMaker solverFor(const std::string& game)
{
    return [game](std::string_view asked) -> std::unique_ptr<Solver> {
        return asked == game ? std::make_unique<ClickFirstSolver>() : nullptr;
    };
}

// Runs one whole play and returns the report it wrote.
std::string play(CannedGame& game, const PlayOptions& options, SolverMaker solvers = noSolver)
{
    std::ostringstream report;
    Autoplayer(game, options, report, std::move(solvers)).play();
    return report.str();
}

// Returns the message of the Exception a stuck player raises, or "not stuck" when the play ends
// normally.
std::string stuckMessage(CannedGame& game, const PlayOptions& options, SolverMaker solvers = noSolver)
{
    try {
        play(game, options, std::move(solvers));
    } catch (const Exception& error) {
        return error.message();
    }
    return "not stuck";
}

// Sets movesWanted so the play is cut short with CannedGame::Enough, which is swallowed, and
// returns the moves made up to then.
Moves firstMoves(CannedGame& game, std::size_t count, const PlayOptions& options = {})
{
    game.movesWanted = count;
    try {
        play(game, options);
    } catch (const CannedGame::Enough&) {
    }
    return game.moves;
}

// The seconds a level line gives, or -1.
double virtualSeconds(const std::string& line)
{
    // Captures the digits and dots after "virtual_s=", so "virtual_s=0.0" gives 0.0.
    std::smatch seconds;
    return std::regex_search(line, seconds, std::regex("virtual_s=([0-9.]+)")) ? std::stod(seconds[1]) : -1.0;
}

TEST(AutoplayerTest, MakesAPlayerPressesPlayAndChoosesALocationWithSomethingLeft)
{
    CannedGame game;
    game.state = stateLine(1, 6, "", "");
    game.probe = {"game=menu"};
    // Buttons are given as left, top, width, height and clicked at their centre: 100 200 with 40
    // by 20 becomes "click 120 210".
    game.button("createPlayerBtn", 100, 200, 40, 20);
    // The edit box's centre, 250 270, is clicked before the name is typed.
    game.editBox(200, 250, 100, 40);
    game.button("newPlayerOkBtn", 300, 300, 20, 20);
    game.button("adventureBtn", 500, 100, 100, 50);
    game.on("click 120 210", [&] { game.state = stateLine(1, 6, "newPlayerDlg", ""); });
    game.on("click 310 310", [&] { game.state = stateLine(1, 6, "", "Autoplay"); });
    game.on("click 550 125", [&] {
        game.state = stateLine(2, 7, "", "Autoplay");
        // Harbour has nothing left and the old market has 3, so the player must pick the market at
        // 70 80.
        game.probe = {"game=map", "target harbour x=40 y=60 left=0", "target old market x=70 y=80 left=3"};
    });
    game.on("click 70 80", [&] {
        game.state = stateLine(4, 8, "", "Autoplay");
        game.probe = {"game=scene clock=1 score=250 left=12"};
    });

    // On the last level asked, a scene with no solver ends the play with its report line instead
    // of a stuck error; the score is taken from the probe's score=250.
    EXPECT_EQ(play(game, toLevel(1)),
              "level 1 scene=old market found=0 misses=0 puzzle=none skipped score=250 virtual_s=0.0\n");
    EXPECT_EQ(game.moves,
              (Moves{"click 120 210", "click 250 270", "type Autoplay", "click 310 310", "click 550 125", "click 70 80"}));
}

// The endless search's map holds its locations on pages: the player waits for the icons to
// appear, and turns to another page when nothing is left on this one.
TEST(AutoplayerTest, TurnsTheMapsPageWhenNothingIsLeftOnIt)
{
    // Each case gives a map probe and the single move expected from it; page, pages and ready come
    // from the probe's first line.
    const struct {
        const char* name;
        std::vector<std::string> probe;
        const char* move;
    } cases[] = {
        {"the icons appearing", {"game=map page=1 pages=2 ready=0"}, "none"},
        {"the first page searched",
         {"game=map page=1 pages=2 ready=1", "target harbour x=40 y=60 left=0",
          "target unlimitedMapArrowRight x=990 y=530 kind=button"},
         "click 990 530"},
        {"the last page searched",
         {"game=map page=2 pages=2 ready=1", "target chapel x=40 y=60 left=0",
          "target unlimitedMapArrowLeft x=30 y=530 kind=button"},
         "click 30 530"},
        {"a location left", {"game=map page=2 pages=2 ready=1", "target chapel x=40 y=60 left=4"}, "click 40 60"},
    };
    for (const auto& c : cases) {
        CannedGame game;
        game.state = stateLine(2, 7);
        game.probe = c.probe;
        // The arrows are registered so that their centres match the probe's targets at 990 530 and
        // 30 530.
        game.button("unlimitedMapArrowRight", 980, 520, 20, 20);
        game.button("unlimitedMapArrowLeft", 20, 520, 20, 20);
        PlayOptions options;
        options.variant = PlayVariant::Endless;
        game.movesWanted = 1;
        // Exception is caught as well because in the waiting case the player may end stuck without
        // making a move.
        try {
            play(game, options);
        } catch (const CannedGame::Enough&) {
        } catch (const Exception&) {
        }
        // "none" stands for no move at all.
        EXPECT_EQ(game.moves.empty() ? "none" : game.moves.front(), c.move) << c.name;
    }
}

TEST(AutoplayerTest, WaitsForFadesAndTheSplashScreensToEnd)
{
    CannedGame game;
    game.state = stateLine(0, 1, "", "");
    game.button("createPlayerBtn", 100, 200, 40, 20);
    // The menu appears at 5000 ms but still fading; the fade ends only at 6000 ms, so an earlier
    // click fails the check below.
    game.at(5000, [&] { game.state = stateLine(1, 6, "", "", true); });
    game.at(6000, [&] { game.state = stateLine(1, 6, "", ""); });
    int64_t clickedAt = -1;
    // Records the virtual clock at the moment of the click.
    game.on("click 120 210", [&] { clickedAt = game.clock; });
    EXPECT_EQ(firstMoves(game, 1), Moves{"click 120 210"});
    EXPECT_GE(clickedAt, 6000);
}

struct MenuCase {
    const char* name;
    PlayVariant variant;
    const char* player;
    const char* button; // the one clicked
};

// With no player the create button wins whatever variant is asked; "Ann Bo" shows a player name
// with a space is still a player.
const MenuCase kMenuCases[] = {
    {"no player yet", PlayVariant::Adventure, "", "createPlayerBtn"},
    {"no player yet, endless", PlayVariant::Endless, "", "createPlayerBtn"},
    {"the adventure", PlayVariant::Adventure, "Ann", "adventureBtn"},
    {"the endless game", PlayVariant::Endless, "Ann Bo", "unlimitedBtn"},
    {"the bonus game", PlayVariant::Bonus, "Ann", "unlimitedBonusBtn"},
};

TEST(AutoplayerTest, TheMainMenuButtonFollowsThePlayerAndTheGameAskedFor)
{
    const std::string buttons[] = {"createPlayerBtn", "adventureBtn", "unlimitedBtn", "unlimitedBonusBtn"};
    for (const MenuCase& expected : kMenuCases) {
        CannedGame game;
        game.state = stateLine(1, 6, "", expected.player);
        std::string expectedMove;
        // Button i sits at x = 100 * i with a width of 20, so its centre is 100 * i + 10, 10.
        for (int i = 0; i < 4; ++i) {
            game.button(buttons[i], 100 * i, 0, 20, 20);
            if (buttons[i] == expected.button)
                expectedMove = "click " + std::to_string(100 * i + 10) + " 10";
        }
        PlayOptions options;
        options.variant = expected.variant;
        EXPECT_EQ(firstMoves(game, 1, options), Moves{expectedMove}) << expected.name;
    }
}

struct DialogCase {
    const char* name;
    const char* dialog;
    std::vector<std::string> probe;
    const char* move;
};

// The known answer sits at 400 400 (centre 410 410) wherever the table names one.
const DialogCase kDialogCases[] = {
    {"the first button", "beginLevelDlg",
     {"game=map", "target beginLevelOkBtn x=500 y=450 kind=button", "target other x=9 y=9 kind=button"},
     "click 500 450"},
    {"a restart: yes", "restartGameDlg",
     {"game=menu", "target restartGameNoBtn x=600 y=450 kind=button", "target restartGameYesBtn x=410 y=410 kind=button"},
     "click 410 410"},
    {"a restart without a probe", "restartGameDlg", {}, "click 410 410"},
    {"a skip: yes", "skipPuzzleDlg",
     {"game=tileswap", "target skipPuzzleNoBtn x=1 y=1 kind=button", "target skipPuzzleYesBtn x=410 y=410 kind=button"},
     "click 410 410"},
    {"leaving the game: no", "leaveGameDlg",
     {"game=scene", "target leaveGameYesBtn x=1 y=1 kind=button", "target leaveGameNoBtn x=410 y=410 kind=button"},
     "click 410 410"},
    {"a locations's targets are not the dialog's", "howToPlayGameDlg",
     {"game=map", "target harbour x=5 y=5 left=3", "target howToPlayMapOkBtn x=700 y=600 kind=button"},
     "click 700 600"},
};

TEST(AutoplayerTest, AnswersADialogWithItsFirstButtonUnlessAnotherIsTheWayOn)
{
    // Each dialog case expects either its first listed button or, where the table names a known
    // answer, that answer at 410 410.
    for (const DialogCase& expected : kDialogCases) {
        CannedGame game;
        game.state = stateLine(2, 7, expected.dialog);
        // With no probe set the player has only the registered buttons to go by.
        if (!expected.probe.empty())
            game.probe = expected.probe;
        // Putting every known answer at 400 400 means a 410 410 click shows the known button was
        // preferred over the first one in the probe.
        for (const char* known : {"restartGameYesBtn", "skipPuzzleYesBtn", "leaveGameNoBtn"})
            game.button(known, 400, 400, 20, 20);
        EXPECT_EQ(firstMoves(game, 1), Moves{expected.move}) << expected.name;
    }
}

TEST(AutoplayerTest, ANameTakenIsTakenBackAndAnotherTyped)
{
    CannedGame game;
    game.state = stateLine(1, 6, "newPlayerDlg", "");
    game.editBox(0, 0, 100, 20);
    game.button("newPlayerOkBtn", 300, 300, 20, 20);
    // Fourteen moves: click the box, type, OK; the dialog stays open, so the name counts as taken:
    // click the box, 8 backspaces erase the 8 letters of "Autoplay", type "Autoplay 2", OK.
    const Moves moves = firstMoves(game, 14);
    const Moves backspaces(8, "key 8");
    Moves expected{"click 50 10", "type Autoplay", "click 310 310", "click 50 10"};
    expected.insert(expected.end(), backspaces.begin(), backspaces.end());
    expected.insert(expected.end(), {"type Autoplay 2", "click 310 310"});
    EXPECT_EQ(moves, expected);
}

TEST(AutoplayerTest, ASolverPlaysTheSceneAndAPuzzleWithoutOneIsSkipped)
{
    CannedGame game;
    game.state = stateLine(2, 7);
    // The map is at level 2, which is also the last level asked, so this level's scene and puzzle
    // are played before the report.
    game.probe = {"game=map level=2", "target market x=70 y=80 left=2"};
    // Centre 500 500, clicked to close the dialog once everything in the scene has been picked.
    game.button("allObjectsPickedOkBtn", 490, 490, 20, 20);
    // Centre 920 720; this click takes the player from the emptied map to the tileswap puzzle.
    game.button("pdaSolveBtn", 900, 700, 40, 40);
    game.button("pdaSkipBtn", 950, 700, 40, 40);
    game.button("skipPuzzleYesBtn", 400, 400, 20, 20);
    game.on("click 70 80", [&] {
        game.state = stateLine(4, 8);
        // Two things remain; the solver clicks the first each time, the key at 10 10 and then the
        // cup at 20 20.
        game.probe = {"game=scene score=0 left=2", "target key x=10 y=10", "target cup x=20 y=20"};
    });
    game.on("click 10 10", [&] { game.probe = {"game=scene score=100 left=1", "target cup x=20 y=20"}; });
    game.on("click 20 20", [&] {
        game.state = stateLine(4, 8, "allObjectsPickedDlg");
        game.probe = {"game=scene score=200 left=0"};
    });
    game.on("click 500 500", [&] {
        game.state = stateLine(2, 7);
        game.probe = {"game=map level=2", "target market x=70 y=80 left=0"};
    });
    game.on("click 920 720", [&] {
        game.state = stateLine(6, 10);
        // No solver is given for tileswap, so the player clicks the skip target at 970 720.
        game.probe = {"game=tileswap score=200", "target pdaSkipBtn x=970 y=720 kind=button"};
    });
    game.on("click 970 720", [&] { game.state = stateLine(6, 10, "skipPuzzleDlg"); });
    game.on("click 410 410", [&] {
        game.state = stateLine(6, 10, "clueFoundDlg");
        game.probe = {"game=tileswap score=150", "target clueFoundBtnOk x=300 y=300 kind=button"};
    });
    game.on("click 300 300", [&] {
        game.state = stateLine(2, 7);
        // Level 3 appearing ends the play after level 2, and the report carries the puzzle's last
        // score of 150.
        game.probe = {"game=map level=3", "target docks x=90 y=90 left=4"};
    });

    const std::string report = play(game, toLevel(2), solverFor("scene"));
    EXPECT_TRUE(report.starts_with("level 2 scene=market found=2 misses=0 puzzle=tileswap skipped score=150 virtual_s="))
        << report;
    // Virtual time must have moved on while the level was played.
    EXPECT_GT(virtualSeconds(report), 0.0) << report;
    EXPECT_EQ(game.moves, (Moves{"click 70 80", "click 10 10", "click 20 20", "click 500 500", "click 920 720",
                                 "click 970 720", "click 410 410", "click 300 300"}));
}

// With skipPuzzles set, the skip button is the first move even though a tileswap solver exists and
// a tile is offered.
TEST(AutoplayerTest, APuzzleIsSkippedWhenAskedEvenWithASolver)
{
    CannedGame game;
    game.state = stateLine(6, 10);
    game.probe = {"game=tileswap", "target tile x=5 y=5", "target pdaSkipBtn x=970 y=720 kind=button"};
    PlayOptions options;
    options.skipPuzzles = true;
    game.movesWanted = 1;
    EXPECT_THROW(play(game, options, solverFor("tileswap")), CannedGame::Enough);
    EXPECT_EQ(game.moves, Moves{"click 970 720"});
}

// The end dialog alone yields "completed" and the play stops without a single move.
TEST(AutoplayerTest, TheEndOfTheAdventureIsReportedAndEndsThePlay)
{
    CannedGame game;
    game.state = stateLine(20, 25, "endMissionDlg");
    EXPECT_EQ(play(game, {}), "completed\n");
    EXPECT_TRUE(game.moves.empty());
}

struct StuckCase {
    const char* name;
    std::string state;
    std::optional<std::vector<std::string>> probe;
    std::optional<int> lastLevel;
    const char* message;
};

// Each case gives a state, an optional probe and an optional last level; a missing probe means the
// game answers none, and the scene case is stuck because level 3 is before the last level, 4.
const StuckCase kStuckCases[] = {
    {"Play does nothing", stateLine(1, 6), std::nullopt, std::nullopt,
     "stuck at level 1 on screen 6 (mode 1): nothing changed for 60 virtual seconds; the last move: clicked adventureBtn"},
    {"a dialog without buttons", stateLine(2, 7, "howToPlayGameDlg"), std::vector<std::string>{"game=map"}, 1,
     "stuck at level 1 on screen 7 (mode 2, dialog howToPlayGameDlg): nothing changed for 60 virtual seconds of "
     "waiting for a button of howToPlayGameDlg"},
    {"a map without a probe", stateLine(2, 7), std::nullopt, 1,
     "stuck at level 1 on screen 7 (mode 2): the game answers no probe on the map"},
    {"a scene without a solver before the last level", stateLine(4, 8),
     std::vector<std::string>{"game=scene level=3"}, 4,
     "stuck at level 3 on screen 8 (mode 4): no solver plays the scene (probe: scene)"},
    {"a puzzle without a skip button", stateLine(7, 11), std::vector<std::string>{"game=tilerotate"}, 1,
     "stuck at level 1 on screen 11 (mode 7): nothing changed for 60 virtual seconds of waiting for the skip "
     "button of tilerotate, which no solver plays"},
};

TEST(AutoplayerTest, APlayerThatCannotGoOnSaysWhereAndWhy)
{
    for (const StuckCase& expected : kStuckCases) {
        CannedGame game;
        game.state = expected.state;
        game.probe = expected.probe;
        // The only button offered, so "Play does nothing" can name adventureBtn as the last move.
        game.button("adventureBtn", 0, 0, 10, 10);
        PlayOptions options;
        options.lastLevel = expected.lastLevel;
        // Only the start of the message is compared, up to the expected length, so any detail
        // after it is free.
        EXPECT_EQ(stuckMessage(game, options).substr(0, std::string(expected.message).size()), expected.message)
            << expected.name;
    }
}

TEST(AutoplayerTest, AClockThatTicksIsNoProgress)
{
    CannedGame game;
    game.state = stateLine(6, 10);
    game.probe = {"game=tileswap clock=0"};
    // The probe's clock changes each second up to 199 s, yet a changing clock alone must not count
    // as progress.
    for (int second = 1; second < 200; ++second)
        game.at(second * 1000, [&game, second] { game.probe = {"game=tileswap clock=" + std::to_string(second)}; });
    EXPECT_NE(stuckMessage(game, toLevel(1)).find("nothing changed for 60 virtual seconds"), std::string::npos);
    // The stuck verdict must come near 60 virtual seconds, well before the probe stops changing.
    EXPECT_LT(game.clock, 70000);
}

} // namespace
} // namespace kel::autoplay
