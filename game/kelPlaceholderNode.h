// The stand-in for a game class that does not exist yet: a node of the engine class the game class
// will derive from, with the game class's type id and kinds. It takes every attribute the engine
// reads for those kinds and none of the game's, so a document keeps its tree shape, positions,
// pictures and ids until the real class replaces it.
#pragma once

#include "kelElementTable.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace kel {

template <typename Base>
class kelPlaceholderNode : public Base {
public:
    kelPlaceholderNode(int32_t typeId, kelFamily family) : Base(typeId), family_(family) {}

    bool isKindOf(int32_t kind) const override
    {
        const auto kinds = familyKinds(family_);
        return std::find(kinds.begin(), kinds.end(), kind) != kinds.end() || Base::isKindOf(kind);
    }

    kelFamily family() const { return family_; }

private:
    kelFamily family_;
};

// A placeholder of family whose own kind is typeId.
std::unique_ptr<xuiNode> makePlaceholderNode(int32_t typeId, kelFamily family);

} // namespace kel
