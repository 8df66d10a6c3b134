/*
 * Runs one jigsaw piece as an image. takePicture takes ownership of the cut picture and stands the
 * piece upright and loose on its target. Each start method records a from/to pair, a duration and
 * a state, and update then advances that state each frame through animate. Every change of angle
 * or scale goes through applyTransform, which keeps the centre fixed, so turns and growth stay in
 * place on screen. The animations share elapsed_ and duration_, so starting one drops whichever
 * was running; the tray reads inTray_ and the container kept by rememberHome when it moves the
 * piece.
 */
#include "kelJigSawGamePiece.h"

#include "kelJigSawImageInfo.h"
#include "kelJigSawRules.h"

#include "xui/game/kelKinds.h"
#include "xui/xuiContainer.h"
#include "xui/xuiTexture.h"
#include "xui/xuiXMLAttributes.h"

#include <algorithm>

namespace kel {

kelJigSawGamePiece::kelJigSawGamePiece() : xuiImage(KEL_TYPE_JIGSAWGAMEPIECE)
{
}

kelJigSawGamePiece::~kelJigSawGamePiece() = default;

kelJigSawGamePiece* kelJigSawGamePiece::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_JIGSAWGAMEPIECE) ? static_cast<kelJigSawGamePiece*>(node)
                                                                        : nullptr;
}

bool kelJigSawGamePiece::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL, XUI_TYPE_IMAGE});
}

void kelJigSawGamePiece::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache&)
{
    imageInfoId_ = attributes.rawText("imageinfo");
}

// ---- Set-up ---------------------------------------------------------------------------------

void kelJigSawGamePiece::takePicture(GfTexture* picture, const kelJigSawImageInfo* info, xuiPoint target)
{
    info_ = info;
    target_ = target;
    // The image lets go of the old picture before it is destroyed.
    setTexture(nullptr);
    // Resetting picture_ destroys any previous texture, which is why the image was detached first;
    // a null picture leaves fullWidth and fullHeight at 0.
    picture_ = picture ? std::make_unique<xuiTexture>(picture) : nullptr;
    setTexture(picture_.get());
    setFrameSize(fullWidth(), fullHeight());
    state_ = STATE_LOOSE;
    inTray_ = false;
    turn_ = 0;
    scale_ = 1.0f;
    setAlpha(1.0f);
    fadeTo(1.0f, 0.0f, 0.0f);
    // Clears any turn or scale left from earlier use; the centre it keeps is overwritten by the
    // next line, which puts the corner on the target.
    applyTransform(0.0f, 1.0f);
    setRect(target.x, target.y, fullWidth(), fullHeight(), true);
}

xuiPoint kelJigSawGamePiece::boardPlace()
{
    // Cached on the first call, so it must first be called before anything moves the piece, or the
    // moved place is kept instead of the level's.
    if (!boardPlaceKnown_) {
        boardPlace_ = {storedRect().x, storedRect().y};
        boardPlaceKnown_ = true;
    }
    return boardPlace_;
}

void kelJigSawGamePiece::rememberHome()
{
    homeContainer_ = xuiContainer::cast(parent());
    // A parent that is not a container leaves no home, and the index falls back to 0.
    homeIndex_ = homeContainer_ ? homeContainer_->indexOfChild(this) : 0;
}

int32_t kelJigSawGamePiece::fullWidth() const
{
    return picture_ ? picture_->width() : 0;
}

int32_t kelJigSawGamePiece::fullHeight() const
{
    return picture_ ? picture_->height() : 0;
}

// ---- Placement ------------------------------------------------------------------------------

xuiPoint kelJigSawGamePiece::centre() const
{
    const xuiRect& r = storedRect();
    // Integer halves round down: a rect at x 10 with w 31 gives a centre x of 25.
    return {r.x + r.w / 2, r.y + r.h / 2};
}

void kelJigSawGamePiece::centreOn(int32_t x, int32_t y)
{
    // Uses the image's current picture size, not fullWidth and fullHeight, so the rect follows the
    // drawn size.
    const int32_t w = pictureWidth();
    const int32_t h = pictureHeight();
    setRect(x - w / 2, y - h / 2, w, h, true);
}

// The transformed picture may be larger than the plain one (mid-turn), so the centre is kept
// rather than the corner.
void kelJigSawGamePiece::applyTransform(float angle, float scale)
{
    const xuiPoint keep = centre();
    setScale(scale, scale);
    setAngle(angle);
    centreOn(keep.x, keep.y);
}

void kelJigSawGamePiece::setTurn(int32_t angle)
{
    // Normalises any multiple into 0..359, so -90 becomes 270 and 450 becomes 90.
    turn_ = ((angle % 360) + 360) % 360;
    applyTransform(static_cast<float>(turn_), scale_);
}

void kelJigSawGamePiece::setPieceScale(float scale)
{
    scale_ = scale;
    applyTransform(static_cast<float>(turn_), scale_);
}

// ---- Animations -----------------------------------------------------------------------------

void kelJigSawGamePiece::startTurn()
{
    // With turn 0 the sweep starts from 360, so it runs down to 360 minus a quarter turn rather
    // than through negative angles, ending where turnedOnce(0) wraps to.
    fromAngle_ = turn_ == 0 ? 360.0f : static_cast<float>(turn_);
    toAngle_ = fromAngle_ - static_cast<float>(jigsaw::kQuarterTurn);
    turn_ = jigsaw::turnedOnce(turn_);
    elapsed_ = 0.0f;
    duration_ = kTurnSeconds;
    state_ = STATE_TURNING;
}

void kelJigSawGamePiece::startGrowingToHeld(float fromScale)
{
    fromScale_ = fromScale;
    toScale_ = 1.0f;
    elapsed_ = 0.0f;
    duration_ = kGrowSeconds;
    state_ = STATE_GROWING_TO_HELD;
}

void kelJigSawGamePiece::standHeld()
{
    scale_ = 1.0f;
    applyTransform(static_cast<float>(turn_), scale_);
    state_ = STATE_HELD;
}

void kelJigSawGamePiece::startSnapping()
{
    fromCentre_ = centre();
    toCentre_ = {target_.x + fullWidth() / 2, target_.y + fullHeight() / 2};
    fromAngle_ = static_cast<float>(turn_);
    // Takes the shorter way upright: 270 sweeps up to 360 and 90 sweeps down to 0, while 180 goes
    // down to 0.
    toAngle_ = turn_ > 180 ? 360.0f : 0.0f;
    elapsed_ = 0.0f;
    duration_ = kSnapSeconds;
    state_ = STATE_SNAPPING;
}

void kelJigSawGamePiece::startReturning(xuiPoint from, xuiPoint to)
{
    fromCentre_ = from;
    toCentre_ = to;
    elapsed_ = 0.0f;
    duration_ = kReturnSeconds;
    state_ = STATE_RETURNING;
}

void kelJigSawGamePiece::settleHome()
{
    turn_ = 0;
    scale_ = 1.0f;
    setScale(1.0f, 1.0f);
    setAngle(0.0f);
    // The rect is set at full size on the target corner, the same place startSnapping aimed its
    // centre at.
    setRect(target_.x, target_.y, fullWidth(), fullHeight(), true);
    state_ = STATE_PLACED;
}

float kelJigSawGamePiece::progress() const
{
    // A zero duration counts as finished, so the next animate completes at once.
    return duration_ > 0.0f ? std::clamp(elapsed_ / duration_, 0.0f, 1.0f) : 1.0f;
}

void kelJigSawGamePiece::update(float dt)
{
    // The image's own update runs first, so the piece's transform for this frame is applied last.
    xuiImage::update(dt);
    animate(dt);
}

void kelJigSawGamePiece::animate(float dt)
{
    // Only the four animating states advance; loose, held, placed and the others are left
    // untouched.
    switch (state_) {
    case STATE_TURNING:
    case STATE_GROWING_TO_HELD:
    case STATE_SNAPPING:
    case STATE_RETURNING:
        break;
    default:
        return;
    }
    elapsed_ += dt;
    const float p = progress();
    const bool done = p >= 1.0f;
    if (state_ == STATE_TURNING) {
        // On completion the angle is set to turn_, which startTurn already wrapped into 0..359,
        // rather than to toAngle_.
        applyTransform(done ? static_cast<float>(turn_) : fromAngle_ + (toAngle_ - fromAngle_) * p, scale_);
        if (done)
            state_ = STATE_HELD;
    } else if (state_ == STATE_GROWING_TO_HELD) {
        scale_ = done ? toScale_ : fromScale_ + (toScale_ - fromScale_) * p;
        applyTransform(static_cast<float>(turn_), scale_);
        if (done)
            state_ = STATE_HELD;
    } else if (state_ == STATE_SNAPPING) {
        if (done) {
            // settleHome sets the exact target, so no interpolated step is applied on the last
            // frame.
            settleHome();
            return;
        }
        scale_ = 1.0f;
        setScale(1.0f, 1.0f);
        setAngle(fromAngle_ + (toAngle_ - fromAngle_) * p);
        // Offsets truncate toward zero: moving from x 0 to 10 at progress 0.55 gives x 5.
        centreOn(fromCentre_.x + static_cast<int32_t>(static_cast<float>(toCentre_.x - fromCentre_.x) * p),
                 fromCentre_.y + static_cast<int32_t>(static_cast<float>(toCentre_.y - fromCentre_.y) * p));
    } else {
        centreOn(fromCentre_.x + static_cast<int32_t>(static_cast<float>(toCentre_.x - fromCentre_.x) * p),
                 fromCentre_.y + static_cast<int32_t>(static_cast<float>(toCentre_.y - fromCentre_.y) * p));
        // At progress 1 the centre lands exactly on toCentre_ before the piece becomes loose
        // again.
        if (done)
            state_ = STATE_LOOSE;
    }
}

} // namespace kel
