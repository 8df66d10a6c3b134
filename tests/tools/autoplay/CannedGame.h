// A game made of canned answers, for the player's decisions: the test sets the state line, the
// probe's lines and the buttons on the screen, and says how the game changes when the player
// clicks or types. Every move the player makes is recorded; looks and waits are not.
#pragma once

#include "console/GameConsole.h"

#include "platform/Exception.h"

#include <cstdint>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kel::autoplay::test {

class CannedGame : public GameConsole {
public:
    std::string state = "mode=1 screen=6 dialog= paused=0 fading=0 player=";
    std::optional<std::vector<std::string>> probe; // nullopt: a game without the probe command
    std::vector<std::string> moves;                // clicks, keys, typing, drags, wheels
    int64_t clock = 0;                             // virtual, traced at every wait
    std::size_t movesWanted = SIZE_MAX;            // then the game throws Enough

    struct Enough {};

    // A button (or any node) that "find NAME" answers, its rectangle on the screen.
    void button(const std::string& name, int x, int y, int w, int h, bool drawn = true)
    {
        nodes_[name] = "node id=" + name + " kind=101 x=" + std::to_string(x) + " y=" + std::to_string(y) +
                       " w=" + std::to_string(w) + " h=" + std::to_string(h) + " flags=" + (drawn ? "15" : "3");
    }
    void editBox(int x, int y, int w, int h)
    {
        editBoxes_.push_back("node id=namebox kind=104 x=" + std::to_string(x) + " y=" + std::to_string(y) +
                             " w=" + std::to_string(w) + " h=" + std::to_string(h) + " flags=15");
    }
    // What the game does when the player sends exactly that move ("click 10 20", "type Ann").
    void on(const std::string& move, std::function<void()> reaction) { reactions_[move] = std::move(reaction); }
    // What the game does by itself once its clock has come to milliseconds.
    void at(int64_t milliseconds, std::function<void()> change) { timed_.emplace(milliseconds, std::move(change)); }

    ConsoleAnswer ask(const std::string& command) override
    {
        // A player that never stops would hang the test: no run of these needs this many.
        if (++asked_ > 100000)
            KEL_THROW(IOException, "the player asked too much of the canned game: " + command);
        const std::string name = command.substr(0, command.find(' '));
        const std::string argument = command.size() > name.size() ? command.substr(name.size() + 1) : "";
        if (name == "state")
            return {{state}, {}, {}};
        if (name == "probe")
            return probe ? ConsoleAnswer{*probe, {}, {}} : ConsoleAnswer{{}, {}, std::string("unknown command 'probe'")};
        if (name == "find")
            return {{nodes_.contains(argument) ? nodes_[argument] : std::string("none")}, {}, {}};
        if (name == "nodes")
            return {argument == "104" ? editBoxes_ : std::vector<std::string>{}, {}, {}};
        if (name == "text")
            return {{"none"}, {}, {}};
        if (name == "wait") {
            clock += std::stoi(argument);
            for (auto due = timed_.begin(); due != timed_.end() && due->first <= clock; due = timed_.erase(due))
                due->second();
            return {{}, {"trace " + std::to_string(clock) + " frame"}, {}};
        }
        if (name == "move")
            return {};
        moves.push_back(command);
        if (const auto reaction = reactions_.find(command); reaction != reactions_.end())
            reaction->second();
        if (moves.size() >= movesWanted)
            throw Enough{};
        return {};
    }

private:
    std::map<std::string, std::string> nodes_;
    std::vector<std::string> editBoxes_;
    std::map<std::string, std::function<void()>> reactions_;
    std::multimap<int64_t, std::function<void()>> timed_;
    long asked_ = 0;
};

} // namespace kel::autoplay::test
