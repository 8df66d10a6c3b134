// The solvers, by the probe's name of the game each one plays.
#pragma once

#include "Solver.h"

#include <memory>
#include <string_view>

namespace kel::autoplay {

// A new solver for that game; null when there is none (a puzzle is then skipped).
std::unique_ptr<Solver> makeSolver(std::string_view game);

} // namespace kel::autoplay
