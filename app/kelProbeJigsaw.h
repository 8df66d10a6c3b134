// The jigsaw's part of a probe: its state on the first line and a target line per piece the
// player can act on (and the tray's scroll buttons when some pieces are out of view).
#pragma once

#include <string>
#include <vector>

namespace kel {

class kelApplication;

// " ready=0|1 pieces=N [held=ID]" while the jigsaw is on screen, else nothing.
std::string jigsawProbePairs(const kelApplication& application);
// "target ID x= y= kind=piece home_x= home_y= turn=N placed=0" per piece in view in the tray or
// loose on the board, where (x, y) grabs exactly that piece and (home_x, home_y) is where the
// pointer drops it home (a grabbed piece is centred on the pointer); turn counts the wheel steps
// that stand it upright. While a piece is held it is the only target, "kind=held", its point its
// home. Then "target jigsawArrowUp|jigsawArrowDown x= y= kind=scroll" for each
// usable scroll button.
void addJigsawTargets(const kelApplication& application, std::vector<std::string>& lines);

} // namespace kel
