// What the probe tells of match three: whether the player may act, the board's size and how
// many of its cells are cleared, and one target per cell (holes have none).
#pragma once

#include <string>
#include <vector>

namespace kel {

class kelApplication;

// " ready=0|1 rows=R cols=C cells=N cleared=K left=N-K"; empty when match three is not played.
std::string matchThreeProbePairs(const kelApplication& application);
// "target r<R>c<C> x= y= kind=cell piece=<kind> cleared=0|1 [powerup=v|h|x] [bomb=1]", while the
// player may act.
void addMatchThreeProbeTargets(const kelApplication& application, std::vector<std::string>& lines);

} // namespace kel
