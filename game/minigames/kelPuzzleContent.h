// A puzzle level's content for a game whose play is not built yet: a container of the content's
// type id that shows what the level document holds, as written.
#pragma once

#include "xui/game/kelKinds.h"
#include "xui/xuiContainer.h"

#include <cstdint>

namespace kel {

class kelPuzzleContent : public xuiContainer {
public:
    explicit kelPuzzleContent(int32_t typeId) : xuiContainer(typeId) {}

    bool isKindOf(int32_t kind) const override
    {
        return countsAs(*this, kind, {XUI_TYPE_CONTROL, XUI_TYPE_CONTAINER});
    }
};

} // namespace kel
