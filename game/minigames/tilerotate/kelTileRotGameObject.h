// A tile of the tile rotation (element "tilerotgameobject"): it stays in its cell and is turned
// in quarter turns. A turn takes kTurnSeconds; meanwhile the turned picture stays centred on the
// cell and the overlay is hidden.
#pragma once

#include "game/minigames/tiles/kelTilePiece.h"

namespace kel {

class kelTileRotGameObject : public kelTilePiece {
public:
    static constexpr float kTurnSeconds = 0.2f;

    kelTileRotGameObject();
    ~kelTileRotGameObject() override;

    static kelTileRotGameObject* cast(xuiNode* node);
    bool isKindOf(int32_t kind) const override;

    // Stands in the cell of that screen rectangle, turned by quarters (counter-clockwise).
    void standIn(const xuiRect& cell, int32_t quarters);
    // One quarter turn on (+1) or back (-1), animated.
    void turn(int32_t step);
    int32_t quarters() const { return quarters_; }
    bool upright() const { return quarters_ == 0; }
    bool turning() const { return turning_; }
    // The image's own update, then the turn.
    void update(float dt) override;

private:
    void showAngle(float degrees);

    xuiRect cell_;
    int32_t quarters_ = 0;
    float startAngle_ = 0.0f;
    float step_ = 0.0f;
    float elapsed_ = 0.0f;
    bool turning_ = false;
};

} // namespace kel
