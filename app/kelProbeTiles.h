// The probe's part for the tile puzzles: the first line's state of the tile swap and the tile
// rotation, and a target per tile still to place (and, for the swap, per cell).
#pragma once

#include <string>
#include <vector>

namespace kel {

class kelApplication;

// " ready=0/1 tiles=N ..." for a tile puzzle on screen, else nothing.
std::string tilePuzzlePairs(const kelApplication& application);
// The tiles and cells a click may act on, while the puzzle takes clicks.
void addTileTargets(const kelApplication& application, std::vector<std::string>& lines);

} // namespace kel
