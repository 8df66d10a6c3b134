// The probe of match two: whether a click is taken and how many pairs are left, and one target
// per tile still in play. A tile's face is named only while the screen shows it: a player has to
// remember the faces it has seen, as a person does.
#pragma once

#include "xui/xuiRect.h"

#include <string>
#include <vector>

namespace kel {

class kelApplication;

// How the probe writes a target line: its id, the point a click hits it at and its pairs.
using kelProbeTargetLine = std::string (*)(const std::string& id, xuiPoint at, const std::string& pairs);

// " ready=R pairs=N" while match two is on screen, else nothing.
std::string matchTwoProbePairs(const kelApplication& application);
// "target tileN x= y= kind=tile face=NAME", the face "?" while the tile shows its cover.
void addMatchTwoTiles(const kelApplication& application, kelProbeTargetLine targetLine,
                      std::vector<std::string>& lines);

} // namespace kel
