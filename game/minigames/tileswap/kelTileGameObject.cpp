/*
 * Moves a tile piece in a straight line: moveTo records the start, the target and the duration,
 * and each update adds the elapsed time and places the tile at the matching point between them
 * until it lands on the target.
 */
#include "kelTileGameObject.h"

#include "game/minigames/tiles/kelTileRules.h"
#include "xui/game/kelKinds.h"
#include "xui/game/kelTypeIds.h"

#include <cmath>

namespace kel {

kelTileGameObject::kelTileGameObject() : kelTilePiece(KEL_TYPE_TILEGAMEOBJECT)
{
}

kelTileGameObject::~kelTileGameObject() = default;

kelTileGameObject* kelTileGameObject::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_TILEGAMEOBJECT) ? static_cast<kelTileGameObject*>(node) : nullptr;
}

bool kelTileGameObject::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL, XUI_TYPE_IMAGE});
}

void kelTileGameObject::moveTo(xuiPoint target)
{
    from_ = screenPosition();
    to_ = target;
    // Example: from (0, 0) to (30, 40) the distance is 50 pixels, and tileMoveSeconds turns that
    // into the move's length.
    const float distance = std::hypot(static_cast<float>(to_.x - from_.x), static_cast<float>(to_.y - from_.y));
    duration_ = tileMoveSeconds(distance);
    elapsed_ = 0.0f;
    moving_ = true;
}

void kelTileGameObject::update(float dt)
{
    xuiImage::update(dt);
    if (!moving_)
        return;
    elapsed_ += dt;
    // At the end the tile snaps to the target, so rounding leaves no stray pixel. A zero duration
    // ends here on the first update, before any division.
    if (elapsed_ >= duration_) {
        moving_ = false;
        placeOnScreen(to_);
        return;
    }
    const float t = elapsed_ / duration_;
    placeOnScreen({from_.x + static_cast<int32_t>(std::lround((to_.x - from_.x) * t)),
                   from_.y + static_cast<int32_t>(std::lround((to_.y - from_.y) * t))});
}

} // namespace kel
