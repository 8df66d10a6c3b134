// Where a spot-the-difference picture looks into each room, and where in that room a thing can be
// added so that it looks as if it had always been there: the bands its foot may rest in (a shelf, a
// table top, the floor in front of the furniture) and the stretches of bare wall it may hang on.
// Everything is in the room's pixels, as ArtScenes.cpp paints the rooms.
#pragma once

#include "ArtPictures.h"

#include <vector>

namespace kel::scenes {

using art::Location;
using art::Rect;

struct SpotRoom {
    Location room;
    double dayLeft;  // the left edge of the part of the room the day's picture shows
    double duskLeft; // and the evening's, so that the two pictures of a room differ
    std::vector<Rect> stands; // where a standing thing's foot may rest
    std::vector<Rect> walls;  // where a hanging thing may hang, wholly inside
};

const SpotRoom& spotRoom(Location room);

} // namespace kel::scenes
