/*
 * A puzzle tile owns the texture cut for it and borrows two companion images, an overlay and a
 * shadow, which attach links and which then follow the tile's screen position and visibility.
 * Before attach they are null, and placeOnScreen passes over them.
 */
#include "kelTilePiece.h"

#include "xui/game/kelTypeIds.h"
#include "xui/xuiTexture.h"

namespace kel {

void placeOnScreen(xuiControl* control, xuiPoint at)
{
    if (!control)
        return;
    const xuiPoint origin = control->parentOrigin();
    // The control's position counts from its parent's origin, so subtracting that origin turns a
    // screen point into a local one: parent at (100,50) and point (300,80) give (200,30).
    control->setPosition(at.x - origin.x, at.y - origin.y);
}

kelTilePiece::kelTilePiece(int32_t typeId) : xuiImage(typeId)
{
}

kelTilePiece::~kelTilePiece() = default;

kelTilePiece* kelTilePiece::cast(xuiNode* node)
{
    if (node == nullptr)
        return nullptr;
    const bool tile = node->isKindOf(KEL_TYPE_TILEGAMEOBJECT) || node->isKindOf(KEL_TYPE_TILEROTGAMEOBJECT);
    return tile ? static_cast<kelTilePiece*>(node) : nullptr;
}

void kelTilePiece::takePicture(std::unique_ptr<xuiTexture> picture)
{
    // The image is pointed at the texture before ownership moves into picture_, which keeps it
    // alive as long as the piece lives; a null picture leaves the size as it was.
    setTexture(picture.get());
    picture_ = std::move(picture);
    if (picture_)
        setSize(picture_->width(), picture_->height());
}

void kelTilePiece::lock()
{
    locked_ = true;
    setShownWithCompanions(false);
}

void kelTilePiece::attach(xuiImage* overlay, xuiImage* shadow, xuiPoint overlayOffset)
{
    overlay_ = overlay;
    shadow_ = shadow;
    overlayOffset_ = overlayOffset;
}

void kelTilePiece::placeOnScreen(xuiPoint at)
{
    kel::placeOnScreen(this, at);
    placeCompanions();
}

void kelTilePiece::placeCompanions()
{
    const xuiPoint at = screenPosition();
    // Overlay and shadow both land on the same offset point.
    for (xuiImage* companion : {overlay_, shadow_})
        kel::placeOnScreen(companion, {at.x + overlayOffset_.x, at.y + overlayOffset_.y});
}

void kelTilePiece::setShownWithCompanions(bool shown)
{
    setShown(shown);
    kel::setShown(overlay_, shown);
    kel::setShown(shadow_, shown);
}

xuiPoint kelTilePiece::screenPosition()
{
    const xuiRect r = getRect(true);
    return {r.x, r.y};
}

} // namespace kel
