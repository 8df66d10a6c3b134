// A person at the game: looks at it through the console's answers and acts on it only as a
// person would, with the pointer and the keys. Every command the player sends goes through here.
#pragma once

#include "console/ConsoleAnswers.h"
#include "console/GameConsole.h"
#include "console/Probe.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kel::autoplay {

class Person {
public:
    explicit Person(GameConsole& console);

    // ---- Looking ----
    GameState state();
    // Nullopt when the game answers no probe here.
    std::optional<Probe> probe();
    std::optional<NodeBox> find(std::string_view name);
    std::vector<NodeBox> nodes(int kind);
    std::optional<std::string> text(std::string_view name);

    // ---- Acting ----
    void click(int x, int y);
    // Clicks the probe's point of a target.
    void click(const ProbeTarget& target);
    // Clicks the centre of the node with that id, else of the button with that value; false
    // when there is none on the screen.
    bool clickButton(std::string_view name);
    void drag(int x1, int y1, int x2, int y2);
    void wheel(int x, int y, int steps);
    void key(int code);
    void type(const std::string& text);
    void wait(int milliseconds);

    // The virtual time this person has spent waiting: how long the game had to change.
    int64_t waitedMilliseconds() const { return waited_; }
    // The game's virtual clock as its trace last told it.
    int64_t tracedMilliseconds() const { return traced_; }
    // What this person did last, for messages.
    const std::string& lastAction() const { return lastAction_; }

private:
    // The whole answer, its traces read for the clock.
    ConsoleAnswer consult(const std::string& command);
    // The answer's lines; an answer "error: ..." throws Exception naming the command.
    std::vector<std::string> ask(const std::string& command);
    void act(const std::string& command, std::string description);

    GameConsole& console_;
    int64_t waited_ = 0;
    int64_t traced_ = 0;
    std::string lastAction_ = "nothing yet";
};

} // namespace kel::autoplay
