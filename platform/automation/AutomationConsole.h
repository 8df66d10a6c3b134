// The automation console of headless runs: reads commands one per line and answers each with
// zero or more lines and then "ok" or "error: REASON". It drives the program through the
// graphics library's headless back end: it is called whenever the main loop has nothing to do
// within the time it may run, pushes input events, lets virtual time run, and reads the next
// command. Higher layers add their own commands (state, find, nodes, play).
#pragma once

#include "platform/gf/gfTypes.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace kel {

// Thrown by a command to answer "error: <what>".
struct AutomationError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct AutomationCommandLine {
    std::string name;
    std::vector<std::string> arguments; // split at spaces
    std::string rest;                   // everything after the name, as typed

    int integer(std::size_t index) const;
    int integerOr(std::size_t index, int fallback) const;
};

class AutomationConsole {
public:
    // An immediate command: writes its lines to out; throws AutomationError to fail.
    using Command = std::function<void(const AutomationCommandLine& line, std::ostream& out)>;

    // Relative file names in commands are taken from baseFolder.
    AutomationConsole(std::istream& input, std::ostream& output, std::string baseFolder);

    void addCommand(const std::string& name, Command command);

    // Becomes the headless back end's idle handler.
    void install();

    // One call of the idle protocol: true while the main loop should go on waiting.
    bool onIdle();

    const std::string& baseFolder() const { return baseFolder_; }

private:
    struct Step {
        bool isEvent = true;
        GfEvent event{};
        uint32_t milliseconds = 0;
    };

    bool startNextCommand();
    void runCommand(const AutomationCommandLine& line);
    void addTimedCommands();
    void finishCommand();

    void queueMotion(int x, int y);
    void queueButton(uint32_t type, int x, int y, uint8_t button);
    void queueKey(uint32_t code, uint8_t character);
    void queueFrames(int frames);
    void queueWait(uint32_t milliseconds);
    void queueDrag(int x1, int y1, int x2, int y2);
    void queueQuit();

    void writeScreenshot(const AutomationCommandLine& line);

    std::istream& input_;
    std::ostream& output_;
    std::string baseFolder_;
    std::map<std::string, Command> commands_;
    std::map<std::string, std::function<void(const AutomationCommandLine& line)>> timedCommands_;
    std::deque<Step> steps_;
    bool answerPending_ = false;
    bool quitQueued_ = false;
    int mouseX_ = 0;
    int mouseY_ = 0;
    uint8_t heldButtons_ = 0;
};

} // namespace kel
