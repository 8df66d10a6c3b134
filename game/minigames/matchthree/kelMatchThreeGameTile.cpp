/*
 * Draws and tracks one board cell. place resets it for a cell with its looks, the container that
 * will hold its power-up mark and an optional shadow. clear starts the overlay fade, which update
 * advances each tick until the background is cleared, and render draws the background for the
 * current state. The piece pointer is only stored here, while the power-up mark is an xuiImage
 * created on first use inside the marks container and reused afterwards.
 */
#include "kelMatchThreeGameTile.h"

#include "xui/game/kelKinds.h"
#include "xui/xuiContainer.h"
#include "xui/xuiImage.h"
#include "xui/xuiRenderContext.h"
#include "xui/xuiTexture.h"

#include <algorithm>

namespace kel {

namespace {

void drawWhole(xuiRenderContext& context, const xuiTexture* texture, int32_t x, int32_t y, float alpha)
{
    if (!texture || !texture->hasPixels() || alpha <= 0.0f)
        return;
    auto* drawn = const_cast<xuiTexture*>(texture);
    drawn->setDrawAlpha(alpha);
    context.drawTexture({0, 0, texture->width(), texture->height()}, *texture, x, y);
    drawn->setDrawAlpha(1.0f);
}

} // namespace

kelMatchThreeGameTile::kelMatchThreeGameTile() : xuiControl(KEL_TYPE_MATCHTHREEGAMETILE)
{
}

kelMatchThreeGameTile::~kelMatchThreeGameTile() = default;

kelMatchThreeGameTile* kelMatchThreeGameTile::cast(xuiNode* node)
{
    return node && node->isKindOf(KEL_TYPE_MATCHTHREEGAMETILE) ? static_cast<kelMatchThreeGameTile*>(node) : nullptr;
}

bool kelMatchThreeGameTile::isKindOf(int32_t kind) const
{
    return kind == KEL_TYPE_MATCHTHREEGAMETILE || countsAs(*this, kind, {XUI_TYPE_CONTROL});
}

void kelMatchThreeGameTile::place(matchthree::Cell cell, const kelMatchThreeCellLook& look, xuiContainer* marks,
                                  xuiImage* shadow)
{
    cell_ = cell;
    look_ = look;
    marks_ = marks;
    shadow_ = shadow;
    // Placing forgets any piece and power-up and makes the cell uncleared with an opaque overlay.
    piece_ = nullptr;
    powerUp_ = matchthree::PowerUp::None;
    background_ = BACKGROUND_UNCLEARED;
    overlayAlpha_ = 1.0f;
    // The cell takes the size of its normal background texture.
    if (look.normal)
        setSize(look.normal->width(), look.normal->height());
    show();
}

void kelMatchThreeGameTile::clear(float seconds)
{
    // Only an uncleared cell starts fading, so repeated clears never restart the fade.
    if (background_ != BACKGROUND_UNCLEARED)
        return;
    background_ = BACKGROUND_CLEARING;
    fadeSeconds_ = seconds;
    overlayAlpha_ = 1.0f;
    if (shadow_)
        shadow_->hide();
}

void kelMatchThreeGameTile::update(float dt)
{
    xuiControl::update(dt);
    if (background_ != BACKGROUND_CLEARING)
        return;
    // Example: over 1.15 s with 0.1 s ticks, alpha falls about 0.087 per tick and reaches 0 on the
    // 12th; a non-positive duration clears at once.
    overlayAlpha_ = fadeSeconds_ > 0.0f ? overlayAlpha_ - dt / fadeSeconds_ : 0.0f;
    if (overlayAlpha_ <= 0.0f) {
        overlayAlpha_ = 0.0f;
        background_ = BACKGROUND_CLEARED;
    }
    // Redraws every fading tick because render reads overlayAlpha_.
    invalidate();
}

void kelMatchThreeGameTile::render(xuiRenderContext& context)
{
    const xuiRect r = getRect(false);
    // An uncleared cell draws the overlay fully opaque over the normal background.
    if (background_ == BACKGROUND_UNCLEARED) {
        drawWhole(context, look_.normal, r.x, r.y, 1.0f);
        drawWhole(context, look_.clearedOver, r.x, r.y, 1.0f);
        return;
    }
    drawWhole(context, look_.cleared, r.x, r.y, 1.0f);
    drawWhole(context, look_.clearedOver, r.x, r.y, overlayAlpha_);
}

void kelMatchThreeGameTile::setPowerUp(matchthree::PowerUp powerUp)
{
    powerUp_ = powerUp;
    // None hides the mark but keeps it for reuse.
    if (powerUp_ == matchthree::PowerUp::None) {
        if (mark_)
            mark_->hide();
        return;
    }
    showMark();
}

// The mark is centred on the cell and loops its strip.
void kelMatchThreeGameTile::showMark()
{
    xuiTexture* strip = look_.powerUps[static_cast<int32_t>(powerUp_)];
    // Nothing is shown without a strip, a marks container or a positive frame size.
    if (!strip || !marks_ || look_.powerUpWidth <= 0 || look_.powerUpHeight <= 0)
        return;
    if (!mark_) {
        auto* mark = new xuiImage();
        // If the container refuses the child, the image is deleted; otherwise the mark is added to
        // marks_ and reused on later calls.
        if (!marks_->addChild(mark)) {
            delete mark;
            return;
        }
        mark_ = mark;
    }
    mark_->setTexture(strip);
    mark_->setFrameSize(look_.powerUpWidth, look_.powerUpHeight);
    mark_->setSize(look_.powerUpWidth, look_.powerUpHeight);
    mark_->setFrameDuration(kPowerUpFrameSeconds);
    mark_->setPlayType(xuiImage::PLAY_REPEAT);
    mark_->setFlags(mark_->flags() & ~XUI_FLAG_EVENTS);
    // Converts the tile's rect into the marks container's coordinates: the tile's parent origin
    // plus its own position, minus the mark's parent origin; e.g. a 60 px tile and a 40 px mark
    // give a 10 px inset on each axis.
    const xuiRect r = storedRect();
    const xuiPoint origin = parentOrigin();
    const xuiPoint marksOrigin = mark_->parentOrigin();
    mark_->setPosition(origin.x + r.x + (r.w - look_.powerUpWidth) / 2 - marksOrigin.x,
                       origin.y + r.y + (r.h - look_.powerUpHeight) / 2 - marksOrigin.y);
    mark_->show();
    mark_->setFlags(mark_->flags() & ~XUI_FLAG_EVENTS);
}

} // namespace kel
