// What the current screen asks of the player, for automatic players: the console's "probe"
// answer. A first line names the game on screen with key=value pairs of its state; then one line
// per thing the player can act on, "target ID x=X y=Y" plus key=value pairs, where (X, Y) is a
// point at which a click hits exactly that thing. While a dialog is open its buttons come first.
//
// The game holds no solver: a probe only reads what a player could see.
#pragma once

#include <string>
#include <vector>

namespace kel {

class kelApplication;

// The lines of one probe, without line ends.
std::vector<std::string> probeLines(const kelApplication& application);

// The text a label, button, clock or score of that id shows now, as drawn; nothing for an id
// that names none of them.
bool shownText(const kelApplication& application, const std::string& id, std::string& text);

} // namespace kel
