/*
 * A tile that turns in place in quarter steps. standIn sets its cell and starting quarters with no
 * animation. turn records the start angle and the new quarter count at once. update sweeps the
 * shown angle over kTurnSeconds, then snaps to the exact multiple of 90 degrees. showAngle keeps
 * the picture centred on the cell at every angle.
 */
#include "kelTileRotGameObject.h"

#include "game/minigames/tiles/kelTileRules.h"
#include "xui/game/kelKinds.h"
#include "xui/game/kelTypeIds.h"
#include "xui/xuiContainer.h"

#include <algorithm>
#include <cmath>

namespace kel {

kelTileRotGameObject::kelTileRotGameObject() : kelTilePiece(KEL_TYPE_TILEROTGAMEOBJECT)
{
}

kelTileRotGameObject::~kelTileRotGameObject() = default;

kelTileRotGameObject* kelTileRotGameObject::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_TILEROTGAMEOBJECT) ? static_cast<kelTileRotGameObject*>(node)
                                                                          : nullptr;
}

bool kelTileRotGameObject::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL, XUI_TYPE_IMAGE});
}

void kelTileRotGameObject::standIn(const xuiRect& cell, int32_t quarters)
{
    cell_ = cell;
    quarters_ = turnedQuarters(quarters, 0);
    turning_ = false;
    showAngle(90.0f * static_cast<float>(quarters_));
    placeCompanions();
}

void kelTileRotGameObject::turn(int32_t step)
{
    startAngle_ = 90.0f * static_cast<float>(quarters_);
    // Only the sign of step counts. From quarters_ 3, a step of -1 animates 270 to 180 degrees and
    // leaves quarters_ at 2.
    step_ = step > 0 ? 90.0f : -90.0f;
    // The new count is set at once, so quarters() already gives the finished turn while turning()
    // is still true.
    quarters_ = turnedQuarters(quarters_, step > 0 ? 1 : -1);
    elapsed_ = 0.0f;
    turning_ = true;
    kel::setShown(overlay(), false);
    // Underneath its neighbours while its corners reach over them.
    if (xuiContainer* parent = xuiContainer::cast(this->parent()))
        parent->sendToBack(parent->indexOfChild(this));
}

void kelTileRotGameObject::update(float dt)
{
    xuiImage::update(dt);
    if (!turning_)
        return;
    elapsed_ += dt;
    // Clamped to 1 so a long frame cannot overshoot; at 0.05 s frames a turn takes four frames.
    const float progress = std::min(elapsed_ / kTurnSeconds, 1.0f);
    showAngle(startAngle_ + step_ * progress);
    if (progress < 1.0f)
        return;
    turning_ = false;
    // Snaps to the exact angle, so no rounding from the sweep remains.
    showAngle(90.0f * static_cast<float>(quarters_));
    // The overlay comes back only on a tile that is not locked.
    kel::setShown(overlay(), !locked());
}

// The turned picture's centre stays on the cell's centre, whatever size turning gives it.
void kelTileRotGameObject::showAngle(float degrees)
{
    // Wraps into [0, 360): -90 becomes 270 and 450 becomes 90.
    const float upright = degrees - 360.0f * std::floor(degrees / 360.0f);
    setAngle(upright);
    // The size is read after setAngle because a turned picture's bounds change; a 56x56 turned
    // picture in a 40x40 cell sits 8 pixels up and left.
    const int32_t w = pictureWidth();
    const int32_t h = pictureHeight();
    setSize(w, h);
    kel::placeOnScreen(this, {cell_.x + (cell_.w - w) / 2, cell_.y + (cell_.h - h) / 2});
}

} // namespace kel
