// The kind test of the game's node classes: each answers its own id and the engine kinds it
// stands for, and gives every other kind the plain node answer.
#pragma once

#include "xui/xuiNode.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace kel {

inline bool countsAs(const xuiNode& node, int32_t kind, std::initializer_list<int32_t> engineKinds)
{
    return std::find(engineKinds.begin(), engineKinds.end(), kind) != engineKinds.end()
           || node.xuiNode::isKindOf(kind);
}

} // namespace kel
