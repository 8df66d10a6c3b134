// autoplay: plays the game headless through its automation console, as a person would, and
// prints a line for each level. For content authors and the whole-program tests.
#include "AutoplayCommandLine.h"
#include "Autoplayer.h"
#include "console/ChildProcess.h"
#include "console/ConsoleClient.h"

#include "platform/Exception.h"
#include "platform/sglPath.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <stdexcept>

namespace {

using namespace kel::autoplay;

// Real time, not virtual: the longest command runs a fraction of a second of virtual time.
constexpr std::chrono::milliseconds kAnswerLimit{30000};
constexpr std::chrono::milliseconds kQuitLimit{10000};

std::string gameProgram(const AutoplayOptions& options)
{
    if (!options.gameProgram.empty())
        return options.gameProgram;
    return kel::combine(kel::directoryOf(kel::programPath()), "quillmoor");
}

// Plays, then quits the game, also after the player got stuck, so that the game keeps the
// player's progress. Answers the exit status.
int playGame(const AutoplayOptions& options)
{
    const std::string program = gameProgram(options);
    ChildProcess game(program, gameArguments(options));
    ConsoleClient console(game, kAnswerLimit);
    std::optional<std::string> failure;
    try {
        Autoplayer(console, options.play, std::cout).play();
    } catch (const kel::Exception& error) {
        failure = error.message();
    }
    const int status = console.finish("quit", kQuitLimit);
    if (!failure && status != 0)
        failure = program + " ended with status " + std::to_string(status) + " when asked to quit";
    if (failure) {
        std::cerr << "autoplay: " << *failure << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    AutoplayOptions options;
    try {
        options = parseAutoplayCommandLine(argc, argv);
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "autoplay: %s\n", error.what());
        std::fputs(autoplayHelp(), stderr);
        return 1;
    }
    if (options.showHelp) {
        std::fputs(autoplayHelp(), stdout);
        return 0;
    }
    try {
        return playGame(options);
    } catch (const kel::Exception& error) {
        std::cerr << "autoplay: " << error.message() << '\n';
        return 1;
    }
}
