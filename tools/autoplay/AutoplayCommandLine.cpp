/*
 * Turns the automatic player's argv into options, turns those options into the headless game's
 * arguments, and holds the help text. Parsing walks argv left to right, and an option that needs a
 * value takes the next word. Any bad word ends parsing with std::invalid_argument, whose message
 * is for the user.
 */
#include "AutoplayCommandLine.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

namespace kel::autoplay {

namespace {

// The whole text must be a decimal of at least 1. "3x", "0", "-2" and "+3" fail, since from_chars
// takes no plus sign, and so do values too big for int, which report out of range.
int levelNumber(std::string_view text)
{
    int level = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), level);
    if (fault != std::errc() || end != text.data() + text.size() || level < 1)
        throw std::invalid_argument("--to needs a level number from 1 on, not '" + std::string(text) + "'");
    return level;
}

void choose(PlayVariant& variant, PlayVariant chosen)
{
    // Adventure stands for nothing chosen yet, so repeating a variant is allowed, but Endless with
    // Bonus, in either order, throws.
    if (variant != PlayVariant::Adventure && variant != chosen)
        throw std::invalid_argument("--endless and --bonus exclude each other");
    variant = chosen;
}

} // namespace

AutoplayOptions parseAutoplayCommandLine(int argc, const char* const* argv)
{
    AutoplayOptions options;
    // argv[0] is skipped as the program name, and an option given twice keeps its last value.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Moves i past the value it returns, so the loop never reads a value as an option. A
        // value-taking option at the end of argv throws.
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                throw std::invalid_argument(std::string(argument) + " needs a value");
            return argv[++i];
        };
        if (argument == "--data")
            options.dataFolder = value();
        else if (argument == "--user-dir")
            options.userFolder = value();
        else if (argument == "--seed")
            options.seed = value();
        else if (argument == "--game")
            options.gameProgram = value();
        else if (argument == "--to")
            options.play.lastLevel = levelNumber(value());
        else if (argument == "--skip-puzzles")
            options.play.skipPuzzles = true;
        else if (argument == "--endless")
            choose(options.play.variant, PlayVariant::Endless);
        else if (argument == "--bonus")
            choose(options.play.variant, PlayVariant::Bonus);
        else if (argument == "--help" || argument == "-h")
            options.showHelp = true;
        else
            throw std::invalid_argument("unknown option '" + std::string(argument) + "'");
    }
    return options;
}

std::vector<std::string> gameArguments(const AutoplayOptions& options)
{
    // The two fixed switches always lead. Empty fields are left out so the game uses its defaults,
    // and the play options and game program are not passed.
    std::vector<std::string> arguments{"--headless", "--trace"};
    const auto pass = [&](const char* option, const std::string& value) {
        if (!value.empty())
            arguments.insert(arguments.end(), {option, value});
    };
    pass("--data", options.dataFolder);
    pass("--user-dir", options.userFolder);
    pass("--seed", options.seed);
    return arguments;
}

const char* autoplayHelp()
{
    return "Usage: autoplay [OPTION]...\n"
           "Plays the game headless as a person would, and prints a line for each level played.\n"
           "\n"
           "  --data DIR       the game's data folder (default: the game's own)\n"
           "  --seed N         seed the game's random generator\n"
           "  --user-dir DIR   the per-user folder; a current player there goes on with\n"
           "                   their saved game (default: the game's own)\n"
           "  --to L           stop after level L (default: play the adventure to its end)\n"
           "  --skip-puzzles   skip every puzzle with its skip button\n"
           "  --endless        play the endless seek-and-find instead\n"
           "  --bonus          play the bonus match-three levels instead\n"
           "  --game PROGRAM   the game to play (default: quillmoor beside this program)\n"
           "  --help           print this help and exit\n"
           "\n"
           "Each level prints 'level N scene=NAMES found=K misses=M puzzle=KIND solved|skipped\n"
           "score=S virtual_s=T', and the end of the adventure 'completed'. Exit status: 0 when it\n"
           "got as far as asked, 1 with a message naming the level and screen where it got stuck.\n";
}

} // namespace kel::autoplay
