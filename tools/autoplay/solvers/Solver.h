// A solver plays one kind of game, named by the probe's "game=" field, from what the probe
// shows, and acts on it only through the person's pointer and keys. The player makes a new
// solver each time its game comes on the screen and calls play once a look while no dialog is
// open; play makes one move (a click, a drag, a few keys) and returns, so that the player can
// see what the move did.
#pragma once

#include "console/Probe.h"

namespace kel::autoplay {

class Person;

// What a solver has done in its game so far, for the level's line.
struct SolverTally {
    int found = 0;
    int misses = 0;
};

class Solver {
public:
    virtual ~Solver() = default;

    // False when the solver sees nothing to do yet (an animation runs): the player waits.
    virtual bool play(const Probe& probe, Person& person) = 0;
    virtual SolverTally tally() const { return {}; }
};

} // namespace kel::autoplay
