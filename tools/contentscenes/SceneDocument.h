// The two files the game reads for a scene: its document ("scene_" name ".msl": the objects
// container with the room, the things and the front layer, then the list's sets) and its string
// table ("scene_" name ".xml": the captions the sets name by key).
#pragma once

#include "SceneBuild.h"

#include <string>

namespace kel::scenes {

std::string sceneDocument(const BuiltScene& built);
std::string sceneTexts(const BuiltScene& built);
// The text with the characters XML gives a meaning escaped, for an attribute or an element.
std::string escaped(const std::string& text);

} // namespace kel::scenes
