// A spot-the-difference level made ready to write: the picture both sides show, a part of a
// scene's room with the room's own clutter, and the things only one side shows, each where it
// fits in the room (SpotRooms.h), lit as the picture is lit where it lies.
#pragma once

#include "SceneModel.h"
#include "SpotThings.h"

#include <string>
#include <vector>

namespace kel::scenes {

// The two pictures on the game's screen: the left one's top-left corner, how far right of it the
// right one lies, and their size.
inline constexpr int kSpotLeft = 191, kSpotTop = 138, kSpotOffset = 402;
inline constexpr int kSpotWidth = 398, kSpotHeight = 480;
// What a level holds: how many differences, how big each is (its picture's longer side) and how
// far apart the things of one side keep.
inline constexpr int kFewestDifferences = 12, kMostDifferences = 14;
inline constexpr int kSmallestDifference = 28, kLargestDifference = 70;
inline constexpr int kDifferenceGap = 6;

struct Difference {
    DrawnThing drawn;
    int x = 0, y = 0; // its top-left on the picture
    std::string file; // the archive member its picture is written to
};

struct BuiltSpot {
    const Scene* scene = nullptr;
    art::Rect region;        // the part of the room the picture shows, in the room's pixels
    std::string pictureFile; // the archive member of the picture
    art::Surface picture;
    std::vector<Difference> differences;
};

BuiltSpot buildSpot(const Scene& scene);

// A pair's number (from 1) as the names of its files and nodes write it: "01".
std::string pairNumber(size_t pair);

// The rules a level keeps: its number of differences, their sizes, each inside the picture and
// apart from the others. Each broken rule is one message naming the level and the thing.
std::vector<std::string> reviewSpot(const BuiltSpot& built);

} // namespace kel::scenes
