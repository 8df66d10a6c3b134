// xuiview: shows one document of the game's format, for content authors. In a window by default;
// with --png, headless: runs a number of virtual seconds and writes the screen as a PNG; with
// --headless, driven by the automation commands.
#include "app/kelApplication.h"
#include "app/kelCommandLine.h"
#include "app/kelStartup.h"
#include "game/kelXMLExtension.h"
#include "xui/game/kelOwnership.h"
#include "platform/Exception.h"
#include "platform/errorReport.h"
#include "platform/numberReaders.h"
#include "platform/sglPath.h"
#include "xui/xuiDocument.h"
#include "xui/xuiXMLParser.h"

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Printed to standard output with exit status 0 for help, and to standard error after an error
// message with exit status 1.
constexpr const char* kUsage =
    "Usage: xuiview [--data DIR] DOCUMENT [--png OUT] [--seconds S] [OPTION]...\n"
    "Shows a document of the game's format.\n"
    "\n"
    "  --data DIR     read documents, pictures, fonts and sounds from DIR, or from its\n"
    "                 Vantorbay.z when it has one (default: the current folder)\n"
    "  --png OUT      run headless for S virtual seconds, then write the screen to OUT\n"
    "  --seconds S    how long --png runs (default 1)\n"
    "  --headless     read automation commands from standard input (see quillmoor --help)\n"
    "  and quillmoor's --script, --seed, --trace, --window, --fullscreen\n";

// document is the first argument not starting with "--". pngPath is empty unless --png was given,
// and a non-empty pngPath is what switches on picture mode. seconds is how long --png waits.
// launch holds the game's own options.
struct ViewerOptions {
    std::string document;
    std::string pngPath;
    double seconds = 1.0;
    kel::kelLaunchOptions launch;
};

// These game options carry a value in the next argument. They are passed on in pairs, so that
// value is never taken for the document.
bool takesValue(const std::string& argument)
{
    return argument == "--data" || argument == "--script" || argument == "--seed" || argument == "--wav" ||
           argument == "--user-dir";
}

// Takes the viewer's own arguments; the rest are the game's and are read by its parser.
ViewerOptions parseViewerOptions(int argc, char** argv)
{
    ViewerOptions options;
    // The parser receives an argument list of its own, which starts with the program name just
    // like argv does.
    std::vector<const char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // Consumes the next argument by advancing i, so the loop skips it. If no argument is left,
        // it throws, and main prints the message with the usage text.
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                throw std::invalid_argument(argument + " needs a value");
            return argv[++i];
        };
        // Made absolute before it is written into the automation script below.
        if (argument == "--png")
            options.pngPath = kel::absolutePath(value());
        else if (argument == "--seconds")
            options.seconds = kel::readDecimal(value());
        else if (argument == "--help" || argument == "-h")
            throw std::invalid_argument("");
        else if (argument.rfind("--", 0) != 0 && options.document.empty())
            options.document = argument;
        else if (takesValue(argument)) {
            rest.push_back(argv[i]);
            // An option left without a value at the end is still passed on alone, for the game's
            // parser to judge.
            if (i + 1 < argc)
                rest.push_back(argv[++i]);
        } else {
            rest.push_back(argv[i]);
        }
    }
    if (options.document.empty())
        throw std::invalid_argument("no document given");
    if (options.seconds < 0.0)
        throw std::invalid_argument("--seconds takes a time of 0 or more");
    const bool writesPicture = !options.pngPath.empty();
    // --png always runs headless, whatever window options were given.
    if (writesPicture)
        rest.push_back("--headless");
    options.launch = kel::parseCommandLine(static_cast<int>(rest.size()), rest.data());
    // With no --data, documents and assets are read from the current folder.
    if (options.launch.dataFolder.empty())
        options.launch.dataFolder = kel::currentFolder();
    if (writesPicture) {
        // The time is rounded to whole milliseconds: 1.25 s waits 1250 ms, and 0.0004 s waits 0.
        // The three-line script replaces whatever scriptText the parser set, then takes the shot
        // and quits.
        const long milliseconds = static_cast<long>(options.seconds * 1000.0 + 0.5);
        options.launch.scriptText = "wait " + std::to_string(milliseconds) + "\nshot " + options.pngPath + "\nquit\n";
    }
    return options;
}

// Loads the document with the game's XML extensions registered, and throws when the parser returns
// null. The document is adopted while still owned here, and only then is it released into the root
// document, which takes it over. invalidateAll then marks the whole tree for redrawing.
void showDocument(kel::kelApplication& application, const std::string& path)
{
    kel::xuiXMLParser parser;
    kel::registerGameExtensions(parser);
    std::unique_ptr<kel::xuiDocument> document = parser.loadDocument(path);
    if (!document)
        KEL_THROW(IOException, "cannot load the document " + path);
    // The viewer owns the document's game buttons: their presses are traced.
    kel::adoptGameControls(document.get(), &application);
    application.rootDocument.addChild(document.release());
    application.rootDocument.invalidateAll();
}

} // namespace

int main(int argc, char** argv)
{
    // Installed before parsing, so faults anywhere after this point are reported.
    kel::installProcessorFaultHandlers();
    ViewerOptions options;
    try {
        options = parseViewerOptions(argc, argv);
    } catch (const std::invalid_argument& error) {
        // A non-empty message is an error: it is printed, followed by the usage text, and the exit
        // status is 1. An empty message is a help request.
        if (*error.what())
            std::fprintf(stderr, "xuiview: %s\n", error.what());
        std::fputs(kUsage, *error.what() ? stderr : stdout);
        return *error.what() ? 1 : 0;
    }
    // Copied into a local so the lambda captured by reference has something to point at.
    // runQuillmoor calls the lambda with its application.
    const std::string document = options.document;
    return kel::runQuillmoor(options.launch, kel::currentFolder(),
                             [&document](kel::kelApplication& application) { showDocument(application, document); });
}
