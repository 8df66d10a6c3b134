// The puzzle after a scene is named by its level as a file; the file's extension (the text after
// its last dot, case sensitive) chooses the game and the screen it is played on.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// The screen of the puzzle in fileName; kScreenNone for an extension no game plays.
int32_t puzzleScreenOf(const std::string& fileName);

} // namespace kel
