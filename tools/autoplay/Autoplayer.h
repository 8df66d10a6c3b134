// The automatic player: looks at the game a little at a time, and acts as a person would, until
// it got as far as asked. Each look waits for the game to settle (no fade running), reads its
// state and probe, then makes one move: an answer to the open dialog, a step of the main menu or
// the map, or a solver's move in a scene or a puzzle. It reports one line per level played.
#pragma once

#include "LevelLog.h"
#include "Person.h"
#include "Situation.h"
#include "StallWatch.h"
#include "console/GameConsole.h"
#include "solvers/Solver.h"
#include "solvers/SolverCatalogue.h"

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace kel::autoplay {

enum class PlayVariant { Adventure, Endless, Bonus };

struct PlayOptions {
    std::optional<int> lastLevel; // stop after this level; none: play to the adventure's end
    bool skipPuzzles = false;
    PlayVariant variant = PlayVariant::Adventure;
    std::string playerName = "Autoplay";
};

// A new solver for the game the probe names; null when there is none.
using SolverMaker = std::function<std::unique_ptr<Solver>(std::string_view game)>;

class Autoplayer {
public:
    Autoplayer(GameConsole& console, PlayOptions options, std::ostream& report, SolverMaker solvers = makeSolver);

    // Plays until it got as far as asked. Throws Exception naming the level and the screen
    // where it got stuck.
    void play();

private:
    Situation look();
    void follow(const Situation& now);
    void act(const Situation& now);

    void answerDialog(const Situation& now);
    void enterPlayerName();
    void playMenu(const Situation& now);
    void playMap(const Situation& now);
    void playGame(const Situation& now);
    void skipPuzzle(const Situation& now);

    void finishLevel(const LevelReport& level);
    void finishGame();
    std::string stallReason() const;
    [[noreturn]] void stuck(const Situation& now, const std::string& why);

    Person person_;
    PlayOptions options_;
    std::ostream& report_;
    LevelLog levels_;
    StallWatch stall_;
    SolverMaker solvers_;
    std::string solverGame_;
    std::unique_ptr<Solver> solver_;
    int pagesTurned_ = 0;      // on the map since a location was chosen
    std::string waitingFor_;
    std::size_t typed_ = 0;
    int nameAttempts_ = 0;
    bool done_ = false;
};

} // namespace kel::autoplay
