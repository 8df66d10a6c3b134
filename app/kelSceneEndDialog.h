// Which dialog ends a search of a room, from what the level and the room's list stand at when a
// set is completed. A story level is perfect when the sets booked in it so far and the listed
// sets found whose rows still fade make up all the sets of its rooms.
#pragma once

#include <cstdint>
#include <string_view>

namespace kel {

struct kelSceneEndFacts {
    bool unlimited = false;          // the endless search
    int32_t objectsLeft = 0;         // the level's sets still to find ("objects")
    int32_t setsOfLevel = 0;         // ten for each room of the level
    int32_t pickedObjectsLevels = 0; // sets found in the level so far
    int32_t setsFoundNotDone = 0;    // listed sets found whose rows still fade
    bool anyListedSetFound = false;
    bool anyListedSetOpen = false;
    bool solveReady = false;         // the HUD offers the puzzle already
};

struct kelSceneEnd {
    std::string_view dialog; // empty: the search goes on without a dialog
    bool perfectLevel = false;
};

kelSceneEnd chooseSceneEnd(const kelSceneEndFacts& facts);

} // namespace kel
