// A tile of the tile swap (element "tilegameobject"): it travels in a straight line at an even
// pace to the cell it was swapped to, its overlay and shadow arriving with it.
#pragma once

#include "game/minigames/tiles/kelTilePiece.h"

namespace kel {

class kelTileGameObject : public kelTilePiece {
public:
    kelTileGameObject();
    ~kelTileGameObject() override;

    static kelTileGameObject* cast(xuiNode* node);
    bool isKindOf(int32_t kind) const override;

    // Sets off from where the tile stands to a screen point, taking tileMoveSeconds.
    void moveTo(xuiPoint target);
    bool moving() const { return moving_; }
    // The image's own update, then the move.
    void update(float dt) override;

private:
    xuiPoint from_;
    xuiPoint to_;
    float elapsed_ = 0.0f;
    float duration_ = 0.0f;
    bool moving_ = false;
};

} // namespace kel
