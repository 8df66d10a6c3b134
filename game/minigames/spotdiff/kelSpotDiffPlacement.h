// What a spot-the-difference object or group says about its place: the picture it lies on and an
// offset ("side", "ox", "oy"). The object and its groups read the same attributes.
#pragma once

#include <cstdint>

namespace kel {

class xuiXMLAttributes;

struct kelSpotDiffPlacement {
    enum Side : int32_t { SIDE_LEFT = 0, SIDE_RIGHT = 1 };

    Side side = SIDE_LEFT;
    // Stored with the object; the game does not use them.
    int32_t ox = 0;
    int32_t oy = 0;

    // "side" ("left" or "right"; any other value leaves the side as it is), "ox" and "oy".
    void read(const xuiXMLAttributes& attributes);
};

} // namespace kel
