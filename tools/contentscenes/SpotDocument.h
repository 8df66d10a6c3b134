// The documents of the spot-the-difference levels: one for every scene ("spot_" name ".std", the
// level the menu's spot-the-difference variant plays in that scene), and one for every puzzle the
// level sets name with the extension "std", made from the scene the level names for its puzzle.
// Both hold the same content: the two sides, each the picture with every candidate place of a
// difference on it, the i-th thing of one side at the place of the i-th of the other.
#pragma once

#include "SpotBuild.h"

#include <filesystem>
#include <string>
#include <vector>

namespace kel::scenes {

// A spot-the-difference puzzle a level set names.
struct SpotPuzzle {
    std::string file;     // as the level names it: "puzzles/p1_01.std"
    std::string scene;    // the scene it is made from
    std::string levelSet; // the level set's file name
    int level = 0;        // the level's number in it, from 1
};

// The spot-the-difference puzzles of a level set. Throws std::runtime_error naming the file when
// it cannot be read or a spot-the-difference level names no scene.
std::vector<SpotPuzzle> spotPuzzlesIn(const std::filesystem::path& levelSet);

// The level's document; `about` says what it is, for its comment.
std::string spotDocument(const BuiltSpot& built, const std::string& about);
// What the scene's own level is, for its comment.
std::string aboutSceneLevel(const BuiltSpot& built);
std::string aboutPuzzle(const BuiltSpot& built, const SpotPuzzle& puzzle);

} // namespace kel::scenes
