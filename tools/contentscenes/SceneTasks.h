// How each kind of task stands in a room: the fixture painted in the front layer, what the player
// sees there at first and what a step changes, and the words of each step in the list.
#pragma once

#include "SceneModel.h"

#include <string>
#include <vector>

namespace kel::scenes {

// What one step of a task changes in the room: a picture that appears, or one that is there
// until the step is done.
struct Target {
    std::string name;   // the end of its id: "oil", "flame", "padlock"
    art::Surface image;
    int x = 0, y = 0;
    bool vanishes = false;
    bool glows = false; // a flame gives its own light, so the room's light does not dim it
};

int stepsOf(TaskKind kind);
std::vector<std::string> defaultCaptions(TaskKind kind);

// Paints the task's fixture into the front layer and makes the pictures of its targets, one for
// each step.
std::vector<Target> layOutTask(cairo_t* front, const Task& task);

} // namespace kel::scenes
