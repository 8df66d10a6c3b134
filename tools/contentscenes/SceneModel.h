// What a hidden-object scene is made of, as the scene tables write it: the room, the things hidden
// in it and grouped into the list's sets, the tasks the player carries things to, the three
// collectibles, and the room's own things painted in front of what is hidden.
#pragma once

#include "ArtPictures.h"
#include "ArtThings.h"

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace kel::scenes {

using art::Location;
using art::Rect;
using art::Rgba;
using art::Thing;

// A thing lying in the room: which one, how big (its longer side in pixels) and where its foot
// rests.
struct Placed {
    Thing thing;
    const char* colouring;
    double size;
    double x, y;
};

// A row of the list: one caption for a single thing, or a caption counted down for several.
struct FindSet {
    std::string id;      // the stem of its items' ids and of its caption's key
    std::string caption; // "Brass key"; "Candles" becomes "Candles (3),Candles (2),Candles (1)"
    std::vector<Placed> things;
    bool clue = false;
};

// What the player does with what they carry. The fixture stands in the front layer; its targets
// appear in it or, for the lock, the rope, the cobweb and the soot, are there and vanish.
enum class TaskKind {
    FillLamp,      // oil, then a match: the lamp's font fills and its flame burns
    SetCandle,     // a candle into the empty stick, then a match
    CleanLantern,  // a rag takes the soot off the glass, then a match
    FillVase,      // water from the jug, then the flowers
    OpenChest,     // a knife cuts the rope, then a key opens the padlock
    LightCandle,   // a match to the candle standing in its stick
    LightLantern,  // a match to the lantern
    AddFlowers,    // flowers into the vase of water
    Unlock,        // a key opens the padlock
    Sweep,         // the duster takes the cobweb away
    CutRope,       // a knife cuts the rope round a box
};

struct Task {
    TaskKind kind;
    std::string id;                    // the stem of its ids and of its caption's key
    std::vector<std::string> captions; // one for each step
    double x = 0, y = 0, size = 0;     // the fixture's foot and height; the padlock's foot and size
    Rect host{};                       // what the rope is lashed round; the cobweb's corner
    std::vector<Placed> carried;       // what the player finds and carries, one for each step
    bool mirrored = false;             // the cobweb spun in a corner at its top right
};

// The room's own things painted in front of the hidden ones.
using Cover = std::function<void(cairo_t*)>;

struct Scene {
    std::string name;        // "harbourmaster", "harbourmaster_dusk"
    Location room;
    bool dusk = false;
    std::string description; // says what the scene is, for the documents' comments
    std::vector<FindSet> sets;
    std::vector<Task> tasks; // the two-step task first
    Placed lensShard{};
    Placed journalPage{};
    Placed gullToken{};
    std::vector<Cover> covers;
};

const std::vector<Scene>& allScenes();

} // namespace kel::scenes
