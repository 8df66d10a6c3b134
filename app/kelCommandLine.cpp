/*
 * Turns the program's arguments into launch options, reading them left to right, and an option
 * that takes a value uses up the next argument. An unknown option, a value that is absent or
 * malformed, or a headless-only option given without --headless throws std::invalid_argument with
 * a message for the player. commandLineHelp holds the usage text that matches these options.
 */
#include "kelCommandLine.h"

#include "platform/sglPath.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

namespace kel {

namespace {

// The whole text must be decimal digits that fit in 32 bits: "12x" fails the end check,
// "4294967296" fails as out of range, and an empty text, a sign or a leading space fail to parse.
uint32_t parseSeed(std::string_view text)
{
    uint32_t seed = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (fault != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("--seed needs a number from 0 to 4294967295, not '" + std::string(text) + "'");
    return seed;
}

} // namespace

kelLaunchOptions parseCommandLine(int argc, const char* const* argv)
{
    kelLaunchOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Advancing i here means the value is not read again as an option; "--data" as the last
        // argument throws instead of reading past argv.
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                throw std::invalid_argument(std::string(argument) + " needs a value");
            return argv[++i];
        };
        // A repeated option overwrites the earlier one, so "--window --fullscreen" ends full
        // screen.
        if (argument == "--data")
            options.dataFolder = absolutePath(value());
        else if (argument == "--user-dir")
            options.userFolder = absolutePath(value());
        else if (argument == "--window")
            options.fullScreen = false;
        else if (argument == "--fullscreen")
            options.fullScreen = true;
        else if (argument == "--headless")
            options.headless = true;
        else if (argument == "--seed")
            options.seed = parseSeed(value());
        else if (argument == "--script")
            options.scriptPath = absolutePath(value());
        else if (argument == "--wav")
            options.wavPath = absolutePath(value());
        else if (argument == "--trace")
            options.trace = true;
        else if (argument == "--version")
            options.showVersion = true;
        else if (argument == "--help" || argument == "-h")
            options.showHelp = true;
        else
            throw std::invalid_argument("unknown option '" + std::string(argument) + "'");
    }
    // seed is an optional, so this tests whether it was given, not its value: "--seed 0" without
    // --headless throws too.
    if (!options.headless && (options.seed || !options.scriptPath.empty() || !options.wavPath.empty()))
        throw std::invalid_argument("--seed, --script and --wav go with --headless");
    return options;
}

const char* commandLineHelp()
{
    return "Usage: quillmoor [OPTION]...\n"
           "A detective's adventure in the town of Quillmoor.\n"
           "\n"
           "  --data DIR       read the game's data from DIR (holding Vantorbay.z)\n"
           "  --user-dir DIR   keep options, players and saved games in DIR\n"
           "  --window         play in a window\n"
           "  --fullscreen     play full screen\n"
           "  --headless       run without a window or sound, driven by commands\n"
           "  --seed N         seed the random generator (with --headless)\n"
           "  --script FILE    read the commands from FILE instead of standard input\n"
           "  --wav FILE       write everything played to FILE (with --headless)\n"
           "  --trace          print screens, modes, dialogs and buttons as they happen\n"
           "  --version        print the version and exit\n"
           "  --help           print this help and exit\n"
           "\n"
           "Headless commands, one per line, each answered by 'ok' or 'error: REASON':\n"
           "  wait MS, move X Y, press X Y [BUTTON], release X Y [BUTTON], click X Y,\n"
           "  drag X1 Y1 X2 Y2, wheel X Y N, key CODE [CHAR], type TEXT, state,\n"
           "  shot FILE, quit\n";
}

} // namespace kel
