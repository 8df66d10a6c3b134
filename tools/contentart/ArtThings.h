// The small things hidden in the rooms: about fifty kinds, each drawn as vector art in a box of
// its own proportions, lit from the upper left, in a few colourings. A finished picture of a thing
// hugs its outline: the thing and its soft contact shadow, and nothing but transparency round
// them, so that a click beside the thing misses it.
#pragma once

#include "ArtToolkit.h"

#include <vector>

namespace kel::art {

enum class Thing {
    // What the lists ask for.
    Key,
    Quill,
    Lantern,
    Anchor,
    Shell,
    PocketWatch,
    Spectacles,
    Teacup,
    Candle,
    Compass,
    Coin,
    Feather,
    HandBell,
    Scissors,
    Ring,
    Bottle,
    Map,
    Hat,
    Pipe,
    Die,
    PlayingCard,
    Envelope,
    Spoon,
    Thimble,
    Starfish,
    Pear,
    Mushroom,
    Leaf,
    Gear,
    Hourglass,
    Crab,
    FishHook,
    Horseshoe,
    BosunsCall,
    Apple,
    Magnifier,
    Bow,
    Hammer,
    Acorn,
    Button,
    // The keeper's trail.
    Ticket,
    CapBadge,
    Glove,
    TobaccoTin,
    // What the player carries to a task.
    OilCan,
    Matchbox,
    Knife,
    Jug,
    Posy,
    Rag,
    Duster,
    // What a task opens or takes away.
    Padlock,
    Cobweb,
    // The collectibles.
    LensShard,
    JournalPage,
    GullToken,
};

// One way a kind is coloured: its name in file names and its two colours.
struct Colouring {
    const char* name;
    Rgba main;
    Rgba accent;
};

struct ThingKind {
    const char* name;   // in file names
    double width = 100; // the box the thing is drawn in, in its own units
    double height = 100;
    std::vector<Colouring> colourings;
};

const ThingKind& thingKind(Thing thing);
const Colouring& colouringOf(Thing thing, const char* colouring);

// Paints the thing, without its shadow, filling `box` (best of the kind's proportions).
void paintThing(cairo_t* cr, Thing thing, const Colouring& colouring, const Rect& box);

// A finished picture of a thing whose longer side is `size` pixels: the thing, its contact
// shadow and a clear margin round both. The foot is the point on the picture where the thing
// rests on the surface under it (the middle of its box's bottom edge).
struct ThingPicture {
    Surface image;
    double footX = 0, footY = 0;
    int width() const;
    int height() const;
};
ThingPicture thingPicture(Thing thing, const Colouring& colouring, double size);

} // namespace kel::art
