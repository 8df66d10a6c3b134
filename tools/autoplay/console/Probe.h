// The console's answer to "probe": what the current screen asks of the player. A first line
// "game=NAME key=value...", then a "target ID x=X y=Y key=value..." line for each thing the
// player can act on, (X, Y) a point where a click hits exactly that thing. While a dialog is open
// its buttons come first, as "target VALUE x=X y=Y kind=button". Lines of other kinds are kept
// for the games that write them.
#pragma once

#include "AnswerLine.h"

#include <optional>
#include <string>
#include <vector>

namespace kel::autoplay {

struct ProbeTarget {
    std::string id;
    int x = 0;
    int y = 0;
    AnswerLine line;

    bool isButton() const { return line.text("kind") == "button"; }
};

struct Probe {
    std::string game;          // none menu map scene spotdiff matchthree ...
    AnswerLine head{""};       // the first line, for the game's own fields
    std::vector<ProbeTarget> targets;
    std::vector<AnswerLine> others;

    // The open dialog's buttons, in the order the dialog lists them.
    std::vector<const ProbeTarget*> dialogButtons() const;
    // The targets that are not dialog buttons.
    std::vector<const ProbeTarget*> things() const;
    const ProbeTarget* target(const std::string& id) const;
};

// Nullopt when the answer has no "game=" line to begin with.
std::optional<Probe> readProbe(const std::vector<std::string>& answer);

} // namespace kel::autoplay
