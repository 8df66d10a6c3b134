// Pictures of a spot-the-difference level for whoever lays one out: the picture with every thing
// it may show drawn on it and outlined, and the whole room with the part the picture shows, the
// bands things may stand in (green) and the walls they may hang on (blue).
#pragma once

#include "SpotBuild.h"

#include <filesystem>

namespace kel::scenes {

void writeSpotPreviews(const BuiltSpot& built, const std::filesystem::path& folder);

} // namespace kel::scenes
