// The words the scene tables are written in: a thing lying somewhere, the list's sets and the
// tasks. Each room's tables (ScenesHarbour.cpp, ScenesOldTown.cpp) describe its scenes by day and
// at dusk with these.
#pragma once

#include "SceneCovers.h"
#include "SceneModel.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace kel::scenes::tables {

using T = Thing;

inline Placed at(Thing thing, const char* colouring, double size, double x, double y)
{
    return {thing, colouring, size, x, y};
}

inline FindSet set(std::string id, std::string caption, std::initializer_list<Placed> things)
{
    return {std::move(id), std::move(caption), things, false};
}

inline FindSet clue(std::string id, std::string caption, const Placed& thing)
{
    return {std::move(id), std::move(caption), {thing}, true};
}

// A task with a fixture standing at (x, y), `size` high.
inline Task task(TaskKind kind, std::string id, double x, double y, double size, std::initializer_list<Placed> carried)
{
    Task task;
    task.kind = kind;
    task.id = std::move(id);
    task.x = x;
    task.y = y;
    task.size = size;
    task.carried = carried;
    return task;
}

// A task on something of the room: the rope round `host`, the padlock hung at (x, y).
inline Task onHost(TaskKind kind, std::string id, const Rect& host, double x, double y, double size, std::initializer_list<Placed> carried)
{
    Task made = task(kind, std::move(id), x, y, size, carried);
    made.host = host;
    return made;
}

inline Task cobweb(std::string id, const Rect& corner, bool topRight, const Placed& duster)
{
    Task made = task(TaskKind::Sweep, std::move(id), 0, 0, 0, {duster});
    made.host = corner;
    made.mirrored = topRight;
    return made;
}

inline Task captioned(Task task, std::vector<std::string> captions)
{
    task.captions = std::move(captions);
    return task;
}

// The collectibles: the lens shard, the journal page and the gull token.
inline void collectibles(Scene& scene, const Placed& shard, const Placed& page, const Placed& token)
{
    scene.lensShard = shard;
    scene.journalPage = page;
    scene.gullToken = token;
}

inline Placed shard(double size, double x, double y)
{
    return at(Thing::LensShard, "glass", size, x, y);
}

inline Placed page(double size, double x, double y)
{
    return at(Thing::JournalPage, "page", size, x, y);
}

inline Placed token(double size, double x, double y)
{
    return at(Thing::GullToken, "brass", size, x, y);
}

} // namespace kel::scenes::tables
