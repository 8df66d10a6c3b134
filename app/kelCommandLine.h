// The program's command line. Without arguments the game starts as a player expects it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kel {

struct kelLaunchOptions {
    std::string dataFolder;          // empty: "data" beside the program
    std::string userFolder;          // empty: the per-user folder
    std::optional<bool> fullScreen;  // --window / --fullscreen override the stored choice
    bool headless = false;
    std::optional<uint32_t> seed;
    std::string scriptPath;          // empty: commands from standard input
    std::string scriptText;          // commands given by a tool instead of a file
    std::string wavPath;
    bool trace = false;
    bool showVersion = false;
    bool showHelp = false;
};

// Throws std::invalid_argument with a message for the player on a bad command line.
kelLaunchOptions parseCommandLine(int argc, const char* const* argv);

const char* commandLineHelp();

} // namespace kel
