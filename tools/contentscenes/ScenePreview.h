// Pictures of a scene for whoever lays it out: the room as the player first sees it, and the same
// with every thing outlined and labelled with how much of it can be seen.
#pragma once

#include "SceneBuild.h"
#include "SceneRules.h"

#include <filesystem>

namespace kel::scenes {

void writePreviews(const BuiltScene& built, const Review& review, const std::filesystem::path& folder);

} // namespace kel::scenes
