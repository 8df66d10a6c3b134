// The things a spot-the-difference picture shows on one side only: the small things hidden in the
// rooms (ArtThings) and pieces of the rooms' own furniture (ArtProps) that stand on a shelf, a table
// or the floor, or hang on a wall. Each is drawn at the size asked for and cut to its outline:
// nothing but transparency round it and its shadow, so that a click beside it misses.
#pragma once

#include "ArtToolkit.h"

#include <functional>
#include <string>
#include <vector>

namespace kel::scenes {

enum class Hold {
    Stands, // its foot rests on a shelf, a table or the floor
    Hangs,  // on a wall
};

// A thing drawn: its picture and where its foot is on the picture (the middle of its base).
struct DrawnThing {
    art::Surface image;
    double footX = 0, footY = 0;
    std::string what;

    int width() const;
    int height() const;
};

struct SpotThing {
    const char* name;
    Hold hold;
    // The longer side of its drawing in the picture's pixels, with the shadow it draws itself but
    // without the one it casts.
    double least, most;
    // Chooses a colouring (or a clock's hour, a picture's view) and draws the thing the way it is
    // chosen, in its own units: a standing thing with its foot at the origin.
    std::function<std::function<void(cairo_t*)>(art::Random&)> variant;
    bool castsShadow = false; // true when the drawing has no shadow of its own
};

const std::vector<SpotThing>& spotThings();

// The thing drawn with its longer side `size` pixels long, its colouring chosen by `random`.
DrawnThing drawSpotThing(const SpotThing& thing, double size, art::Random& random);

} // namespace kel::scenes
