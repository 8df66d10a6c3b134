/*
 * Turns text commands into queued steps for the headless main loop. Each line is split into a name
 * and arguments. Immediate commands write their answer at once, while timed commands fill steps_
 * with input events and waits. onIdle, called by the back end whenever the loop is idle, hands out
 * one step per call and reads the next line only once steps_ is empty, answering "ok" after a
 * command's last step has run. The pointer position and held buttons are tracked across commands,
 * so each motion event carries a relative move and the button state.
 */
#include "AutomationConsole.h"

#include "platform/gfLibrary.h"
#include "platform/sglPath.h"
#include "platform/utf8.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace kel {

namespace {

// queueFrames counts in these; two frames are 66 ms of virtual time.
constexpr uint32_t kFrameMilliseconds = 33;
// A drag moves in this many motions, the last landing exactly on the end point.
constexpr int kDragSteps = 8;

// Callers pass only lines with a non-blank character, so nameStart is found; rest begins right
// after the single blank that ends the name, while arguments drop all blanks.
AutomationCommandLine parseLine(const std::string& text)
{
    AutomationCommandLine line;
    const std::size_t nameStart = text.find_first_not_of(" \t");
    const std::size_t nameEnd = text.find_first_of(" \t", nameStart);
    line.name = text.substr(nameStart, nameEnd - nameStart);
    if (nameEnd != std::string::npos) {
        line.rest = text.substr(nameEnd + 1);
        std::istringstream words(line.rest);
        for (std::string word; words >> word;)
            line.arguments.push_back(word);
    }
    return line;
}

// Lines of only spaces, tabs and carriage returns, or whose first other character is '#', are
// skipped without any answer.
bool isBlankOrComment(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r");
    return first == std::string::npos || text[first] == '#';
}

// Fits the unsigned 16-bit event coordinates: -5 becomes 0 and 70000 becomes 65535.
uint16_t screenCoordinate(int value)
{
    return static_cast<uint16_t>(std::clamp(value, 0, 0xFFFF));
}

// The character a key types: a given single character, a given number, or the key's own code
// when that is printable.
uint8_t keyCharacter(const AutomationCommandLine& line, uint32_t code)
{
    // With the code alone, key 65 types 'A' while key 13 types 0, since 13 is not printable.
    if (line.arguments.size() < 2)
        return code >= 32 && code < 127 ? static_cast<uint8_t>(code) : 0;
    const std::u32string given = decodeUtf8(line.arguments[1]);
    // key 65 a uses the single character as typed when it fits one byte; a longer word such as 97
    // is read as a number.
    if (given.size() == 1)
        return given[0] <= 255 ? static_cast<uint8_t>(given[0]) : 0;
    return static_cast<uint8_t>(line.integer(1));
}

} // namespace

// std::from_chars rejects a leading '+', trailing characters and values outside int, so "5x" and
// "+5" both fail; indexes count from 0 but the message counts from 1.
int AutomationCommandLine::integer(std::size_t index) const
{
    if (index >= arguments.size())
        throw AutomationError("missing argument " + std::to_string(index + 1) + " of " + name);
    const std::string& word = arguments[index];
    int value = 0;
    const auto [end, fault] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (fault != std::errc() || end != word.data() + word.size())
        throw AutomationError("not a number: " + word);
    return value;
}

// Falls back only when the argument is absent; a present but malformed one still throws.
int AutomationCommandLine::integerOr(std::size_t index, int fallback) const
{
    return index < arguments.size() ? integer(index) : fallback;
}

AutomationConsole::AutomationConsole(std::istream& input, std::ostream& output, std::string baseFolder)
    : input_(input), output_(output), baseFolder_(std::move(baseFolder))
{
    addCommand("shot", [this](const AutomationCommandLine& line, std::ostream&) { writeScreenshot(line); });
    addTimedCommands();
}

void AutomationConsole::addCommand(const std::string& name, Command command)
{
    commands_[name] = std::move(command);
}

void AutomationConsole::install()
{
    // The captureless lambda converts to the back end's plain function pointer, with this passed
    // as the user pointer, so the console must outlive the installed handler.
    gfHeadlessSetIdleHandler([](void* console) { return static_cast<AutomationConsole*>(console)->onIdle() ? 1 : 0; },
                             this);
}

bool AutomationConsole::onIdle()
{
    for (;;) {
        if (!steps_.empty()) {
            const Step step = steps_.front();
            steps_.pop_front();
            // The loop may end with the quit request, before the console is called again.
            if (step.isEvent && step.event.type == kGfQuit)
                finishCommand();
            // A wait step runs virtual time from the current tick count, so wait 100 advances the
            // clock by 100 ms.
            if (step.isEvent)
                gfSDLPushEvent(&step.event);
            else
                gfHeadlessRunUntil(gfSDLGetTicks() + step.milliseconds);
            // The loop delivers the event or runs the time; the command goes on at the next call.
            return true;
        }
        // The steps are used up, so the command that queued them is answered here.
        finishCommand();
        // The quit step has already been pushed; false tells the back end to stop waiting.
        if (quitQueued_)
            return false;
        // False means steps were queued or the input ended, and this call returns so the first
        // step runs at the next one; true means an immediate command finished or failed, so the
        // loop answers it and reads on.
        if (!startNextCommand())
            return true;
    }
}

void AutomationConsole::finishCommand()
{
    // answerPending_ makes "ok" appear once per successful command and never for one that failed.
    if (!answerPending_)
        return;
    answerPending_ = false;
    output_ << "ok\n" << std::flush;
}

// Reads and starts one command. False when it queued steps for the loop to run.
bool AutomationConsole::startNextCommand()
{
    std::string text;
    do {
        if (!std::getline(input_, text)) {
            // The end of the commands is a quit request, as when the window is closed.
            queueQuit();
            return false;
        }
    } while (isBlankOrComment(text));
    // Strips a carriage return, so lines with CRLF endings parse the same.
    if (!text.empty() && text.back() == '\r')
        text.pop_back();

    const AutomationCommandLine line = parseLine(text);
    try {
        runCommand(line);
        // Set only when runCommand returned, so a failing command answers with its error line
        // alone.
        answerPending_ = true;
    } catch (const AutomationError& error) {
        // Drops steps a timed command queued before it threw, so a half-queued command does
        // nothing.
        steps_.clear();
        output_ << "error: " << error.what() << '\n' << std::flush;
    }
    return steps_.empty();
}

void AutomationConsole::runCommand(const AutomationCommandLine& line)
{
    // Timed names are looked up first, so they win over an immediate command added under the same
    // name.
    if (const auto timed = timedCommands_.find(line.name); timed != timedCommands_.end()) {
        timed->second(line);
        return;
    }
    const auto command = commands_.find(line.name);
    if (command == commands_.end())
        throw AutomationError("unknown command '" + line.name + "'");
    // The answer is buffered, so a command that throws halfway leaves none of its lines, only the
    // error.
    std::ostringstream answer;
    command->second(line, answer);
    output_ << answer.str();
}

// The commands that queue input events and virtual time for the main loop to run.
void AutomationConsole::addTimedCommands()
{
    timedCommands_["wait"] = [this](const AutomationCommandLine& line) {
        const int milliseconds = line.integer(0);
        if (milliseconds < 0)
            throw AutomationError("wait takes a time of 0 or more milliseconds");
        queueWait(static_cast<uint32_t>(milliseconds));
    };
    timedCommands_["move"] = [this](const AutomationCommandLine& line) { queueMotion(line.integer(0), line.integer(1)); };
    // press and release share one body, and the loop variable picks the event type; without a
    // third argument the left button is used.
    for (const char* name : {"press", "release"}) {
        const uint32_t type = std::string(name) == "press" ? kGfButtonDown : kGfButtonUp;
        timedCommands_[name] = [this, type](const AutomationCommandLine& line) {
            const int x = line.integer(0), y = line.integer(1);
            // The motion first puts the pointer at x, y, so the button event and the tracked
            // position agree.
            queueMotion(x, y);
            queueButton(type, x, y, static_cast<uint8_t>(line.integerOr(2, kGfButtonLeft)));
        };
    }
    timedCommands_["click"] = [this](const AutomationCommandLine& line) {
        const int x = line.integer(0), y = line.integer(1);
        queueMotion(x, y);
        // click queues a motion, one frame, a down and an up back to back, and then two frames (66
        // ms) before the answer.
        queueFrames(1);
        queueButton(kGfButtonDown, x, y, kGfButtonLeft);
        queueButton(kGfButtonUp, x, y, kGfButtonLeft);
        queueFrames(2);
    };
    timedCommands_["drag"] = [this](const AutomationCommandLine& line) {
        queueDrag(line.integer(0), line.integer(1), line.integer(2), line.integer(3));
    };
    timedCommands_["wheel"] = [this](const AutomationCommandLine& line) {
        const int x = line.integer(0), y = line.integer(1), steps = line.integer(2);
        queueMotion(x, y);
        // Positive steps use the wheel-up button and negative ones wheel-down, each step a down
        // and up pair; wheel x y 0 only moves the pointer and waits a frame.
        const uint8_t button = steps >= 0 ? kGfButtonWheelUp : kGfButtonWheelDown;
        for (int i = 0; i < std::abs(steps); ++i) {
            queueButton(kGfButtonDown, x, y, button);
            queueButton(kGfButtonUp, x, y, button);
        }
        queueFrames(1);
    };
    timedCommands_["key"] = [this](const AutomationCommandLine& line) {
        const uint32_t code = static_cast<uint32_t>(line.integer(0));
        queueKey(code, keyCharacter(line, code));
    };
    timedCommands_["type"] = [this](const AutomationCommandLine& line) {
        // rest is decoded as typed, so spaces between words are typed too; each character serves
        // as key code and character, and one above 255 becomes 0.
        for (char32_t character : decodeUtf8(line.rest)) {
            const uint8_t narrow = character <= 255 ? static_cast<uint8_t>(character) : 0;
            queueKey(narrow, narrow);
        }
    };
    timedCommands_["quit"] = [this](const AutomationCommandLine&) { queueQuit(); };
}

void AutomationConsole::queueMotion(int x, int y)
{
    Step step;
    // The relative move is measured from the last queued position, and the held buttons are the
    // state left by the steps queued before.
    step.event.motion = GfMotionEvent{kGfMouseMotion, 0, heldButtons_, screenCoordinate(x), screenCoordinate(y),
                                      static_cast<int16_t>(x - mouseX_), static_cast<int16_t>(y - mouseY_)};
    mouseX_ = x;
    mouseY_ = y;
    steps_.push_back(step);
}

void AutomationConsole::queueButton(uint32_t type, int x, int y, uint8_t button)
{
    const bool pressed = type == kGfButtonDown;
    // Buttons 1 to 3 map to bits 1, 2 and 4 of heldButtons_; other button numbers leave it
    // unchanged.
    if (button >= 1 && button <= 3) {
        const uint8_t bit = static_cast<uint8_t>(1u << (button - 1));
        heldButtons_ = pressed ? (heldButtons_ | bit) : (heldButtons_ & ~bit);
    }
    Step step;
    step.event.button = GfButtonEvent{type, 0, button, static_cast<uint8_t>(pressed ? 1 : 0), 0,
                                      screenCoordinate(x), screenCoordinate(y)};
    steps_.push_back(step);
}

void AutomationConsole::queueKey(uint32_t code, uint8_t character)
{
    // Each key becomes a down event with state 1 followed at once by an up event with state 0,
    // with no wait between them.
    for (uint32_t type : {static_cast<uint32_t>(kGfKeyDown), static_cast<uint32_t>(kGfKeyUp)}) {
        Step step;
        step.event.key = GfKeyEvent{type, 0, static_cast<uint8_t>(type == kGfKeyDown ? 1 : 0), 0, code, 0, character};
        steps_.push_back(step);
    }
}

void AutomationConsole::queueFrames(int frames)
{
    queueWait(static_cast<uint32_t>(frames) * kFrameMilliseconds);
}

void AutomationConsole::queueWait(uint32_t milliseconds)
{
    Step step;
    step.isEvent = false;
    step.milliseconds = milliseconds;
    steps_.push_back(step);
}

void AutomationConsole::queueDrag(int x1, int y1, int x2, int y2)
{
    queueMotion(x1, y1);
    queueFrames(1);
    queueButton(kGfButtonDown, x1, y1, kGfButtonLeft);
    queueFrames(1);
    // A drag from x 0 to 100 moves to 12, 25, 37, 50, 62, 75, 87 and 100, each followed by a
    // frame.
    for (int i = 1; i <= kDragSteps; ++i) {
        queueMotion(x1 + (x2 - x1) * i / kDragSteps, y1 + (y2 - y1) * i / kDragSteps);
        queueFrames(1);
    }
    queueButton(kGfButtonUp, x2, y2, kGfButtonLeft);
    queueFrames(2);
}

void AutomationConsole::queueQuit()
{
    Step step;
    step.event.type = kGfQuit;
    steps_.push_back(step);
    // Makes onIdle return false once the quit step has gone and nothing is left.
    quitQueued_ = true;
}

void AutomationConsole::writeScreenshot(const AutomationCommandLine& line)
{
    if (line.rest.empty())
        throw AutomationError("shot needs a file name");
    // Host paths are used as given; other paths are joined to baseFolder_.
    const std::string path = isHostPath(line.rest) ? line.rest : combine(baseFolder_, line.rest);
    // Switching to the null target and reading it back yields the texture the screen renders into;
    // the value the switch returned is restored at once, so the current target is unchanged.
    GfTexture* previous = gfSDLSetRenderTarget(nullptr);
    GfTexture* screen = gfSDLGetRenderTarget();
    gfSDLSetRenderTarget(previous);
    // A missing screen texture and a failed save give the same error.
    if (!screen || !gfSDLSaveTexture(screen, path.c_str()))
        throw AutomationError("cannot write " + path);
}

} // namespace kel
