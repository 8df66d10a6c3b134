// The rules a scene keeps before it is written, checked on the very pictures that are written:
// every thing can be seen for the most part, the things hardly lie on one another, nothing lies
// under the list's notebook, a carried thing lies away from where the tasks take it, and the list
// holds what the level needs. A broken rule is one message naming the scene and the thing.
#pragma once

#include "SceneBuild.h"

#include <string>
#include <vector>

namespace kel::scenes {

// At least this much of every thing is left in view by the front layer and the things over it.
inline constexpr double kLeastInView = 0.35;
// No thing hides more than this much of another.
inline constexpr double kMostHiddenByAnother = 0.10;
// The notebook of the list rises over the room below this line.
inline constexpr int kPlayBottom = 545;

struct InView {
    std::string id;
    double share = 1; // of the thing's body that can be seen
};

struct Review {
    std::vector<std::string> broken;
    std::vector<InView> inView; // one for each piece, in the scene's order
};

Review review(const BuiltScene& built);

// How much of a piece would be in view moved by (dx, dy), for whoever lays a scene out.
double inViewMoved(const BuiltScene& built, size_t piece, int dx, int dy);

// The width of a caption as the list writes it, in pixels.
double captionWidth(const std::string& caption);

} // namespace kel::scenes
