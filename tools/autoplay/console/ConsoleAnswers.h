// Readers of the console's answers to "state", "find", "nodes" and "text". Each takes the lines
// of one answer and ignores lines that are not its own.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kel::autoplay {

// "mode=M screen=S dialog=D paused=0/1 fading=0/1 player=NAME"
struct GameState {
    int mode = -1;
    int screen = 0;
    std::string dialog; // the topmost open dialog; empty when none is open
    bool paused = false;
    bool fading = false;
    std::string player; // empty without a current player
};

// "node id=ID kind=K x=.. y=.. w=.. h=.. flags=F": a node's rectangle on the screen.
struct NodeBox {
    std::string id;
    int kind = 0;
    int x = 0, y = 0, w = 0, h = 0;
    int flags = 0;

    // The node itself is drawn; a parent may still hide it.
    bool drawn() const;
    int centreX() const { return x + w / 2; }
    int centreY() const { return y + h / 2; }
};

std::optional<GameState> readState(const std::vector<std::string>& answer);
// The first node of an answer to "find"; nullopt for "none".
std::optional<NodeBox> readNode(const std::vector<std::string>& answer);
// Every node of an answer to "nodes".
std::vector<NodeBox> readNodes(const std::vector<std::string>& answer);
// The text of an answer to "text": "text id=ID \"...\""; nullopt for "none".
std::optional<std::string> readText(const std::vector<std::string>& answer);

} // namespace kel::autoplay
