/*
 * Runs a findable item's found animation as a small state machine driven by update. onFound
 * records the item's rectangle, moves it above the scene through its home and starts the pulse.
 * pulse keeps the state at growing or shrinking until the pulse object reports its end, then
 * switches to flying with a fresh clock. fly moves and shrinks the item toward a point above the
 * picture, and endFlight hides it, puts it away and tells its owner. restoreFound and resetFound
 * set the same flags with no animation, so a remembered or reset item looks like one that played
 * through.
 */
#include "kelEyeSpyImage.h"

#include "kelEyeSpyArea.h"
#include "kelEyeSpySet.h"
#include "kelItemMotion.h"
#include "kelNodeFlags.h"

#include "xui/game/kelKinds.h"
#include "xui/xuiTexture.h"
#include "xui/xuiValueSyntax.h"
#include "xui/xuiXMLAttributes.h"

#include <algorithm>

namespace kel {

kelEyeSpyImage::kelEyeSpyImage() : kelEyeSpyImage(KEL_TYPE_EYESPYIMAGE)
{
}

kelEyeSpyImage::kelEyeSpyImage(int32_t typeId) : xuiImage(typeId)
{
}

// Only these four type ids pass, each by static_cast, so the multi-step item types are accepted
// without an isKindOf check.
kelEyeSpyImage* kelEyeSpyImage::cast(xuiNode* node)
{
    if (node == nullptr)
        return nullptr;
    switch (node->typeId()) {
    case KEL_TYPE_EYESPYIMAGE:
    case KEL_TYPE_INTERACTIVEITEM:
    case KEL_TYPE_INTERACTIVESTARTITEM:
    case KEL_TYPE_INTERACTIVEENDITEM:
        return static_cast<kelEyeSpyImage*>(node);
    default:
        return nullptr;
    }
}

bool kelEyeSpyImage::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL, XUI_TYPE_IMAGE});
}

bool kelEyeSpyImage::handleEvent(const xuiEvent&)
{
    return false;
}

void kelEyeSpyImage::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache&)
{
    isClue_ = booleanAttribute(attributes, "isclue");
}

void kelEyeSpyImage::render(xuiRenderContext& context)
{
    if (xuiTexture* picture = texture())
        picture->setDrawAlpha(alpha());
    if (xuiTexture* transformed = transformedTexture())
        transformed->setDrawAlpha(alpha());
    xuiImage::render(context);
}

// ---- Found animation ------------------------------------------------------------------------

void kelEyeSpyImage::onFound(kelEyeSpyArea& area)
{
    start_ = storedRect();
    // An item outside any container still plays its animation where it stands.
    home_.leave(*this, area);
    // The target is the start x and one item height above the parent's top; fly centres the item
    // on it. For example, start {100, 200, 40, 60} gives target (100, -60) and an end position of
    // (80, -90).
    flyTarget_ = {start_.x, -start_.h};
    elapsed_ = 0.0f;
    duration_ = kPulseSeconds;
    found_ = true;
    state_ = FOUND_GROWING;
    scale_ = 1.0f;
    pulse_.start(kFirstScaleStep);
}

void kelEyeSpyImage::update(float dt)
{
    xuiImage::update(dt);
    // Before onFound and after endFlight nothing animates; restoreFound sets finished_, so a
    // restored item never plays the animation.
    if (!found_ || finished_)
        return;
    elapsed_ += dt;
    if (state_ == FOUND_GROWING || state_ == FOUND_SHRINKING)
        pulse();
    else if (state_ == FOUND_FLYING)
        fly();
}

void kelEyeSpyImage::pulse()
{
    const bool ended = pulse_.advance(elapsed_, duration_);
    scale_ = pulse_.scale();
    placeScaled(start_.x, start_.y);
    if (!ended) {
        state_ = pulse_.growing() ? FOUND_GROWING : FOUND_SHRINKING;
        return;
    }
    // The flight gets its full length: its clock starts now.
    state_ = FOUND_FLYING;
    elapsed_ = 0.0f;
    duration_ = kFlightSeconds;
    scaleStart_ = scale_;
}

void kelEyeSpyImage::fly()
{
    // t stops at 1, so a long last frame does not overshoot. The scale falls linearly from
    // scaleStart_ toward 0 but is held within [0.75, 1]: from 1.0, t = 0.5 would give 0.5 and is
    // held at 0.75.
    const float t = std::min(elapsed_ / duration_, 1.0f);
    scale_ = std::clamp(lerp(scaleStart_, 0.0f, t), kSmallestFlightScale, 1.0f);
    const float endX = static_cast<float>(flyTarget_.x) - start_.w / 2.0f;
    const float endY = static_cast<float>(flyTarget_.y) - start_.h / 2.0f;
    placeScaled(static_cast<int32_t>(lerp(static_cast<float>(start_.x), endX, t)),
                static_cast<int32_t>(lerp(static_cast<float>(start_.y), endY, t)));
    if (elapsed_ >= duration_)
        endFlight();
}

void kelEyeSpyImage::endFlight()
{
    hide();
    // The owner is told last, after finished_ is set, so the set sees the item as finished.
    home_.putAway(*this);
    finished_ = true;
    if (owner_)
        owner_->onItemFinished();
}

void kelEyeSpyImage::placeScaled(int32_t x, int32_t y)
{
    applyScale(*this, scale_, scale_);
    const xuiRect r = scaledAround(x, y, start_.w, start_.h, scale_, scale_);
    setRect(r.x, r.y, r.w, r.h, true);
}

// ---- Restoring ------------------------------------------------------------------------------

void kelEyeSpyImage::restoreFound()
{
    found_ = true;
    setFinished(true);
    hide();
}

void kelEyeSpyImage::resetFound()
{
    // An unfound item is already in its scene state and is left alone.
    if (!found_)
        return;
    // Only an item that animated has a changed scale and rect; a restored item keeps FOUND_IDLE
    // and its rect was never moved.
    if (state_ != FOUND_IDLE) {
        applyScale(*this, 1.0f, 1.0f);
        setRect(start_.x, start_.y, start_.w, start_.h, true);
    }
    state_ = FOUND_IDLE;
    scale_ = 1.0f;
    found_ = false;
    finished_ = false;
    // The item returns to its home before it is drawn again, so it reappears at its place in the
    // scene.
    home_.returnHome(*this);
    setDrawn(this, true);
}

} // namespace kel
