// A scene made ready to write: every picture laid over the room painted, lit as the room is lit
// where it lies and named by the archive member it is written to; the front layer painted; and
// the list's rows as the document writes them.
#pragma once

#include "SceneModel.h"

#include <string>
#include <vector>

namespace kel::scenes {

enum class Role {
    Find,    // a thing of one of the list's sets
    Carry,   // what the player carries to a task
    Target,  // what a task changes
    Collect, // the lens shard, the journal page and the gull token
};

// A picture laid over the room: a node of the scene's objects container.
struct Piece {
    Role role = Role::Find;
    std::string element; // "vnr:eyespyimage", "vnr:interactivestart", ...
    std::string id;
    std::string file; // the archive member its picture is written to
    art::Surface image;
    int x = 0, y = 0;
    bool clue = false;
    bool startsHidden = false; // a target that appears when its step is done
    bool vanishes = false;     // a target that is there until its step is done
    std::string refers;        // what a carried thing is used on
    int task = -1;             // the task a carried thing or a target belongs to
    std::string what;          // says what it is, for messages

    int width() const;
    int height() const;
};

// A row the list can show: a set of things, or a task.
struct ListRow {
    bool task = false;
    bool ordered = false;
    std::string captionKey;
    std::vector<std::string> captions; // one for each item
    std::vector<std::string> items;
};

struct BuiltScene {
    const Scene* scene = nullptr;
    std::vector<Piece> pieces; // in the order they are drawn
    std::vector<ListRow> rows; // the tasks first
    art::Surface front;
};

BuiltScene build(const Scene& scene);

} // namespace kel::scenes
