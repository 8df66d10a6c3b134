/*
 * Parses the command line, answers help and version without starting the game, and otherwise runs
 * the game with the current folder as start folder, returning its exit status.
 */
#include "app/kelCommandLine.h"
#include "app/kelStartup.h"
#include "platform/errorReport.h"
#include "platform/sglPath.h"

#include <cstdio>
#include <stdexcept>

int main(int argc, char** argv)
{
    kel::installProcessorFaultHandlers();
    kel::kelLaunchOptions launch;
    try {
        launch = kel::parseCommandLine(argc, argv);
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "quillmoor: %s\nTry 'quillmoor --help'.\n", error.what());
        return 1;
    }
    if (launch.showHelp) {
        std::fputs(kel::commandLineHelp(), stdout);
        return 0;
    }
    if (launch.showVersion) {
        std::printf("Quillmoor %s\n", kel::programVersionText().c_str());
        return 0;
    }
    return kel::runQuillmoor(launch, kel::currentFolder());
}
