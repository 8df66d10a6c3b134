/*
 * Turns each look and each action into one console command and its answer. Every command passes
 * through consult, which sets the traced clock from any trace lines in the answer. ask then throws
 * on an error answer, so looks and actions stop the run when refused. Only probe calls consult
 * directly, and it turns an error into nullopt. Actions record a description in lastAction_ for
 * messages, and only wait adds to the waited total.
 */
#include "Person.h"

#include "platform/Exception.h"
#include "platform/numberReaders.h"

namespace kel::autoplay {

namespace {

// Each value gets a leading space, so {3, 4} gives " 3 4" and the command reads "move 3 4".
std::string numbers(std::initializer_list<int> values)
{
    std::string text;
    for (int value : values)
        text += " " + std::to_string(value);
    return text;
}

// "trace T ...": T, the game's virtual milliseconds.
int64_t tracedTime(const std::string& trace)
{
    // The text after the first space goes to readInteger; with no space, find gives npos, npos
    // plus one wraps to zero, and the whole text is read.
    return readInteger(std::string_view(trace).substr(trace.find(' ') + 1));
}

} // namespace

Person::Person(GameConsole& console) : console_(console)
{
}

GameState Person::state()
{
    const std::optional<GameState> state = readState(ask("state"));
    if (!state)
        KEL_THROW(Exception, "the game's answer to 'state' has no state line");
    return *state;
}

std::optional<Probe> Person::probe()
{
    const ConsoleAnswer answer = consult("probe");
    return answer.error ? std::nullopt : readProbe(answer.lines);
}

std::optional<NodeBox> Person::find(std::string_view name)
{
    return readNode(ask("find " + std::string(name)));
}

std::vector<NodeBox> Person::nodes(int kind)
{
    return readNodes(ask("nodes " + std::to_string(kind)));
}

std::optional<std::string> Person::text(std::string_view name)
{
    return readText(ask("text " + std::string(name)));
}

// The pointer arrives with a motion of its own before it clicks, as the many motions of a real
// pointer would let the thing under it see it come.
void Person::click(int x, int y)
{
    ask("move" + numbers({x, y}));
    act("click" + numbers({x, y}), "clicked at" + numbers({x, y}));
}

void Person::click(const ProbeTarget& target)
{
    click(target.x, target.y);
    // Set after the click, this replaces the coordinates that click(x, y) recorded with the
    // target's id.
    lastAction_ = "clicked " + target.id;
}

bool Person::clickButton(std::string_view name)
{
    const std::optional<NodeBox> node = find(name);
    if (!node || !node->drawn())
        return false;
    click(node->centreX(), node->centreY());
    lastAction_ = "clicked " + std::string(name);
    return true;
}

void Person::drag(int x1, int y1, int x2, int y2)
{
    act("drag" + numbers({x1, y1, x2, y2}), "dragged from" + numbers({x1, y1}) + " to" + numbers({x2, y2}));
}

void Person::wheel(int x, int y, int steps)
{
    act("wheel" + numbers({x, y, steps}), "turned the wheel" + numbers({steps}) + " at" + numbers({x, y}));
}

void Person::key(int code)
{
    act("key" + numbers({code}), "pressed key" + numbers({code}));
}

void Person::type(const std::string& text)
{
    act("type " + text, "typed \"" + text + "\"");
}

void Person::wait(int milliseconds)
{
    ask("wait" + numbers({milliseconds}));
    // Only wait adds to this total; clicks and looks leave it unchanged.
    waited_ += milliseconds;
}

void Person::act(const std::string& command, std::string description)
{
    ask(command);
    lastAction_ = std::move(description);
}

ConsoleAnswer Person::consult(const std::string& command)
{
    ConsoleAnswer answer = console_.ask(command);
    // With several traces the last one wins, since each overwrites traced_.
    for (const std::string& trace : answer.traces)
        traced_ = tracedTime(trace);
    return answer;
}

std::vector<std::string> Person::ask(const std::string& command)
{
    ConsoleAnswer answer = consult(command);
    if (answer.error)
        KEL_THROW(Exception, "the game refused '" + command + "': " + *answer.error);
    return std::move(answer.lines);
}

} // namespace kel::autoplay
