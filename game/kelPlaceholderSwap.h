// A level's content takes the place of a placeholder that the screen keeps for it, and gives the
// place back when the level is let go: the hidden-object scene's objects and list, and each puzzle
// game's content.
#pragma once

namespace kel {

class xuiNode;

// Moves node (out of whatever holds it) into placeholder's place; false, and nothing moved, when
// the placeholder has no container around it.
bool standInFor(xuiNode* placeholder, xuiNode* node);
// Puts placeholder back where node stands and retires node (freed at the end of the frame); a
// null node does nothing.
void giveBackPlace(xuiNode* node, xuiNode* placeholder);

} // namespace kel
