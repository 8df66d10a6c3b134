#include "kelHintTarget.h"

#include "xui/xuiNode.h"

namespace kel {

// One case per game class that gives hints, each added with its class: the scene (eye-spy area)
// and the spot-the-difference, tile, place, word-search and match-three games. None of them
// exists yet, so no node gives hints so far.
kelHintTarget* hintTargetOf(xuiNode* node)
{
    if (node == nullptr)
        return nullptr;
    switch (node->typeId()) {
    default:
        return nullptr;
    }
}

} // namespace kel
