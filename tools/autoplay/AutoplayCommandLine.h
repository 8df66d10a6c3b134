// The automatic player's command line, and the game's command line it makes from it.
#pragma once

#include "Autoplayer.h"

#include <string>
#include <vector>

namespace kel::autoplay {

struct AutoplayOptions {
    std::string dataFolder;  // empty: the game's own default
    std::string userFolder;  // empty: the game's own default
    std::string seed;        // empty: the game's own default; the game checks it
    std::string gameProgram; // empty: "quillmoor" beside this program
    PlayOptions play;
    bool showHelp = false;
};

// Throws std::invalid_argument with a message for the user on a bad command line.
AutoplayOptions parseAutoplayCommandLine(int argc, const char* const* argv);

// The headless game's arguments: the console on its standard input and output, traced so that
// its answers tell the virtual clock.
std::vector<std::string> gameArguments(const AutoplayOptions& options);

const char* autoplayHelp();

} // namespace kel::autoplay
