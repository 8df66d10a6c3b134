// The game's automation console as its users see it: a command goes in, its answer comes back.
// The real one talks to a game over pipes (ConsoleClient); tests answer from a script.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kel::autoplay {

struct ConsoleAnswer {
    std::vector<std::string> lines;   // before the closing "ok" or "error: ..."
    std::vector<std::string> traces;  // "trace T ..." lines the game printed meanwhile
    std::optional<std::string> error; // the reason after "error: "

    bool ok() const { return !error; }
};

class GameConsole {
public:
    virtual ~GameConsole() = default;
    // Throws IOException when the game can no longer answer: it ended or stayed silent.
    virtual ConsoleAnswer ask(const std::string& command) = 0;
};

} // namespace kel::autoplay
