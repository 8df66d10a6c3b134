/*
 * Animates one match-three piece as an xuiImage whose logical position (x_, y_) and scale are
 * pushed to the image through moveImage. makeOf copies the looks and kind from an item type. The
 * board then drives motion with placeAt, fallTo, swapTo, vanish and highlight, each of which only
 * sets a state and its parameters. update advances whichever state is current once per tick, with
 * falls and shrinks measured in 60ths of a second and swaps and highlights in seconds. Hover is
 * found by polling the mouse rather than through events.
 */
#include "kelMatchThreeGameItem.h"

#include "kelMatchThreeGameItemType.h"

#include "platform/gfLibrary.h"
#include "xui/game/kelKinds.h"
#include "xui/xuiTexture.h"

#include <algorithm>
#include <cmath>

namespace kel {

kelMatchThreeGameItem::kelMatchThreeGameItem() : xuiImage(KEL_TYPE_MATCHTHREEGAMEITEM)
{
}

kelMatchThreeGameItem::~kelMatchThreeGameItem() = default;

kelMatchThreeGameItem* kelMatchThreeGameItem::cast(xuiNode* node)
{
    return node && node->isKindOf(KEL_TYPE_MATCHTHREEGAMEITEM) ? static_cast<kelMatchThreeGameItem*>(node) : nullptr;
}

bool kelMatchThreeGameItem::isKindOf(int32_t kind) const
{
    // Also answers yes for the control and image kinds it inherits, via countsAs.
    return kind == KEL_TYPE_MATCHTHREEGAMEITEM || countsAs(*this, kind, {XUI_TYPE_CONTROL, XUI_TYPE_IMAGE});
}

void kelMatchThreeGameItem::makeOf(const kelMatchThreeGameItemType& type)
{
    normal_ = type.normal();
    hover_ = type.hover();
    bombLook_ = type.bomb();
    kind_ = type.kind();
    offsetX_ = type.offsetX();
    offsetY_ = type.offsetY();
    setTexture(normal_);
    // Only when both frame sizes are positive is the texture played as a repeating strip of
    // frames, each frameSeconds long.
    if (type.frameWidth() > 0 && type.frameHeight() > 0) {
        setFrameSize(type.frameWidth(), type.frameHeight());
        setFrameDuration(type.frameSeconds());
        setPlayType(PLAY_REPEAT);
    }
    // The size is one frame when frames are given, else the whole normal texture; e.g. framew 0
    // with a 64-wide texture gives width 64.
    if (normal_)
        setSize(type.frameWidth() > 0 ? type.frameWidth() : normal_->width(),
                type.frameHeight() > 0 ? type.frameHeight() : normal_->height());
    // Clears XUI_FLAG_EVENTS from the flags; the hover look is found instead by polling the mouse
    // in updateHover.
    setFlags(flags() & ~XUI_FLAG_EVENTS);
}

void kelMatchThreeGameItem::setBomb(bool bomb)
{
    bomb_ = bomb;
    // showLook ignores a null look, so a missing bomb texture leaves the current texture in place.
    showLook(bomb_ ? bombLook_ : normal_);
}

void kelMatchThreeGameItem::showLook(xuiTexture* look)
{
    // Skips null looks and re-setting the texture already shown.
    if (look && look != texture())
        setTexture(look);
}

void kelMatchThreeGameItem::placeAt(float x, float y)
{
    // Snaps both the current and the target position, cancelling any fall, swap or highlight.
    x_ = targetX_ = x;
    y_ = targetY_ = y;
    state_ = STATE_REST;
    moveImage();
}

void kelMatchThreeGameItem::fallTo(float x, float y, float speed, const float* acceleration)
{
    targetX_ = x;
    targetY_ = y;
    // Only y animates in a fall; x jumps straight to the target column.
    x_ = x;
    velocity_ = speed;
    // The acceleration is read through this pointer at every step, so the board can change it
    // mid-fall; the value it points at must outlive the fall.
    acceleration_ = acceleration;
    state_ = STATE_FALLING;
    moveImage();
}

void kelMatchThreeGameItem::swapTo(float x, float y)
{
    // The swap starts from wherever the piece is now; the image does not move until the next
    // update.
    startX_ = x_;
    startY_ = y_;
    targetX_ = x;
    targetY_ = y;
    elapsed_ = 0.0f;
    state_ = STATE_MOVING;
}

void kelMatchThreeGameItem::vanish(float step, float stepGrowth)
{
    // A second call keeps the first shrink parameters rather than restarting.
    if (vanishing())
        return;
    shrinkStep_ = step;
    shrinkGrowth_ = stepGrowth;
    state_ = STATE_VANISHING;
}

void kelMatchThreeGameItem::highlight(bool on)
{
    // Only a resting piece can be highlighted, and turning off affects only a highlighted one, so
    // a fall or swap is never interrupted here.
    if (on && atRest()) {
        state_ = STATE_HIGHLIGHTED;
        elapsed_ = 0.0f;
        pointerPassed_ = false;
        if (!bomb_)
            showLook(hover_);
    } else if (!on && state_ == STATE_HIGHLIGHTED) {
        state_ = STATE_REST;
        showLook(bomb_ ? bombLook_ : normal_);
    }
}

void kelMatchThreeGameItem::update(float dt)
{
    xuiImage::update(dt);
    // At dt 1/60 s, frames is 1; at dt 1/30 s it is 2, so a fall covers twice the distance.
    const float frames = dt * kFramesPerSecond;
    switch (state_) {
    case STATE_FALLING:
        updateFall(frames);
        break;
    case STATE_BOUNCE_UP:
        // A landing stops 2 px short; this tick snaps to the target and the next one rests.
        y_ = targetY_;
        state_ = STATE_BOUNCE_DOWN;
        moveImage();
        break;
    case STATE_BOUNCE_DOWN:
        state_ = STATE_REST;
        break;
    case STATE_MOVING:
        updateSwap(dt);
        break;
    case STATE_VANISHING:
        updateVanish(frames);
        break;
    case STATE_REST:
    case STATE_HIGHLIGHTED:
        updateHover(dt);
        break;
    case STATE_GONE:
        break;
    }
}

// A fall that would never move (no speed and no acceleration) lands at once.
void kelMatchThreeGameItem::updateFall(float frames)
{
    const float acceleration = acceleration_ ? *acceleration_ : 0.0f;
    if (velocity_ <= 0.0f && acceleration <= 0.0f)
        y_ = targetY_;
    y_ += velocity_ * frames;
    velocity_ += acceleration * frames;
    // Example: y 100, velocity 4, acceleration 0.5, frames 1 gives y 104 and velocity 4.5; once y
    // reaches or passes the target it is set kBouncePixels above it.
    if (y_ >= targetY_) {
        y_ = targetY_ - kBouncePixels;
        state_ = STATE_BOUNCE_UP;
    }
    moveImage();
}

void kelMatchThreeGameItem::updateSwap(float dt)
{
    elapsed_ += dt;
    // t is clamped at 1: with kSwapSeconds 0.25 and 0.1 s ticks, t runs 0.4, 0.8, 1.0 and then the
    // piece rests on its target.
    const float t = std::min(elapsed_ / kSwapSeconds, 1.0f);
    x_ = startX_ + (targetX_ - startX_) * t;
    y_ = startY_ + (targetY_ - startY_) * t;
    if (t >= 1.0f)
        state_ = STATE_REST;
    moveImage();
}

// A step that never shrinks would leave the piece for ever: the shrink always moves on.
void kelMatchThreeGameItem::updateVanish(float frames)
{
    constexpr float kLeastStep = 0.01f;
    // Example: step 0.05, growth 0.01, frames 1: scale 1 becomes 0.95 and the step 0.06, so each
    // tick shrinks faster.
    scale_ -= std::max(shrinkStep_, kLeastStep) * frames;
    shrinkStep_ += shrinkGrowth_ * frames;
    if (scale_ <= 0.0f) {
        scale_ = 0.0f;
        state_ = STATE_GONE;
        hide();
        return;
    }
    setScale(scale_, scale_);
    setAngle(0.0f);
    moveImage();
}

// The hover look under the pointer; a hint's highlight ends after its time or once the pointer
// has passed over the piece and left it.
void kelMatchThreeGameItem::updateHover(float dt)
{
    if (bomb_)
        return;
    int mouseX = 0;
    int mouseY = 0;
    gfSDLGetMouseState(&mouseX, &mouseY);
    const xuiRect r = getRect(true);
    // Only the kHoverSize square at the top-left of the screen rect counts, not the whole image.
    const bool over = mouseX >= r.x && mouseY >= r.y && mouseX < r.x + kHoverSize && mouseY < r.y + kHoverSize;
    if (state_ == STATE_HIGHLIGHTED) {
        elapsed_ += dt;
        // Latches once the pointer has been over the piece during this highlight.
        pointerPassed_ = pointerPassed_ || over;
        if (elapsed_ >= kHighlightSeconds || (pointerPassed_ && !over))
            highlight(false);
        return;
    }
    // At rest the look follows the pointer every tick.
    showLook(over ? hover_ : normal_);
}

// The image stays centred on its place while it shrinks.
void kelMatchThreeGameItem::moveImage()
{
    const xuiRect r = storedRect();
    // Example: scale 0.5 and width 60 give inset 0.25, so the image is placed 15 px right of x_.
    const float inset = (1.0f - scale_) * 0.5f;
    setPosition(static_cast<int32_t>(std::lround(x_ + r.w * inset)), static_cast<int32_t>(std::lround(y_ + r.h * inset)));
}

} // namespace kel
