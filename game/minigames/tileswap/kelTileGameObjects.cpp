/*
 * Constructs the tile swap's board under its own type id, nothing more.
 */
#include "kelTileGameObjects.h"

#include "xui/game/kelTypeIds.h"

namespace kel {

kelTileGameObjects::kelTileGameObjects() : kelTileBoard(KEL_TYPE_TILEGAMEOBJECTS)
{
}

kelTileGameObjects::~kelTileGameObjects() = default;

} // namespace kel
