/*
 * Drives the collect sequence of the three collectibles. handleEvent accepts a button-1 press that
 * hits the idle item, starts collecting and reports the click. update then steps the pulse through
 * kelItemPulse, and after it the flight, which moves, scales and fades the item to flyTarget_,
 * hides it and reports the arrival. The two subclasses differ only in their type id and in which
 * host call they make.
 */
#include "kelSpecialItem1.h"

#include "kelEyeSpyArea.h"
#include "kelItemMotion.h"

#include "game/kelDefaultHost.h"
#include "game/kelGameHost.h"
#include "xui/game/kelKinds.h"
#include "xui/xuiEvent.h"

#include <algorithm>

namespace kel {

kelSpecialItem1::kelSpecialItem1() : kelSpecialItem1(KEL_TYPE_SPECIALITEM1)
{
}

// Each subclass passes its own id here, and isKindOf then answers that id plus control and image.
kelSpecialItem1::kelSpecialItem1(int32_t typeId) : xuiImage(typeId)
{
}

kelSpecialItem2::kelSpecialItem2() : kelSpecialItem1(KEL_TYPE_SPECIALITEM2)
{
}

kelHiddenItem::kelHiddenItem() : kelSpecialItem1(KEL_TYPE_HIDDENITEM)
{
}

kelSpecialItem1* kelSpecialItem1::cast(xuiNode* node)
{
    if (node == nullptr)
        return nullptr;
    const int32_t id = node->typeId();
    // Exact type ids are used rather than isKindOf, because a special item 2 or a hidden item does
    // not count as a special item 1.
    const bool collectible = id == KEL_TYPE_SPECIALITEM1 || id == KEL_TYPE_SPECIALITEM2 || id == KEL_TYPE_HIDDENITEM;
    return collectible ? static_cast<kelSpecialItem1*>(node) : nullptr;
}

bool kelSpecialItem1::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL, XUI_TYPE_IMAGE});
}

void kelSpecialItem1::readAttributes(const xuiXMLAttributes&, const xuiXMLNodeCache&)
{
    // The attributes themselves are unused; the events flag is added to whatever flags the item
    // already has.
    setFlags(flags() | XUI_FLAG_EVENTS);
}

// ---- Click ----------------------------------------------------------------------------------

bool kelSpecialItem1::handleEvent(const xuiEvent& event)
{
    // Only the idle state accepts a press, so a click during the pulse, the flight or after
    // collection returns false and is passed on.
    if (event.type != XUI_EVENT_MOUSEBUTTONDOWN || event.button != 1 || state_ != COLLECT_IDLE)
        return false;
    if (!hitTest(event.x, event.y))
        return false;
    // The state leaves idle before the host hears the click, so the host already sees collected()
    // as true.
    startCollecting();
    onClicked(event.x, event.y);
    return true;
}

void kelSpecialItem1::onClicked(int32_t x, int32_t y)
{
    hostOrDefault(host_).onSpecialItem1Clicked(this, x, y);
}

void kelSpecialItem2::onClicked(int32_t x, int32_t y)
{
    hostOrDefault(host()).onSpecialItem2Clicked(x, y);
}

void kelHiddenItem::onClicked(int32_t x, int32_t y)
{
    hostOrDefault(host()).onHiddenItemClicked(x, y);
}

void kelSpecialItem1::onCollected()
{
    hostOrDefault(host_).onSpecialItem1Collected(true);
}

void kelSpecialItem2::onCollected()
{
    hostOrDefault(host()).onSpecialItem2Collected(true);
}

void kelHiddenItem::onCollected()
{
    kelGameHost& owner = hostOrDefault(host());
    // Without a profile the arrival is dropped and the host hears nothing.
    if (owner.profile())
        owner.onHiddenItemCollected(true);
}

void kelSpecialItem1::startCollecting()
{
    elapsed_ = 0.0f;
    duration_ = kPulseSeconds;
    scale_ = 1.0f;
    pulse_.start(kFirstScaleStep);
    collected_ = true;
    alphaStart_ = 1.0f;
    alphaEnd_ = 0.0f;
    state_ = COLLECT_GROWING;
    // The pulse scales around this rectangle and the flight starts from its position, so it is
    // taken before any scaling.
    start_ = storedRect();
    // Without an area above it the item collects where it stands, with no feedback.
    kelEyeSpyArea* area = kelEyeSpyArea::above(parent());
    if (!area)
        return;
    // The on-screen rectangle passed to playSuccess is the one the item had when it was clicked.
    const xuiRect onScreen = getRect(true);
    home_.leave(*this, *area);
    area->playSuccess(onScreen);
}

// ---- Collect animation ----------------------------------------------------------------------

void kelSpecialItem1::update(float dt)
{
    xuiImage::update(dt);
    elapsed_ += dt;
    if (state_ == COLLECT_GROWING || state_ == COLLECT_SHRINKING)
        pulse();
    else if (state_ == COLLECT_FLYING)
        fly();
}

void kelSpecialItem1::pulse()
{
    // advance returns true once the pulses are done. The new scale goes both to the drawing and to
    // the stored rectangle.
    const bool ended = pulse_.advance(elapsed_, duration_);
    scale_ = pulse_.scale();
    applyScale(*this, scale_, scale_);
    const xuiRect r = scaledAround(start_.x, start_.y, start_.w, start_.h, scale_, scale_);
    setRect(r.x, r.y, r.w, r.h, true);
    if (!ended) {
        // While the pulse is still running, the state follows the pulse's direction.
        state_ = pulse_.growing() ? COLLECT_GROWING : COLLECT_SHRINKING;
        return;
    }
    state_ = COLLECT_FLYING;
    elapsed_ = 0.0f;
    duration_ = kFlightSeconds;
    scaleStart_ = scale_;
    // Against the picture's own size, so that it lands exactly the size of its slot.
    targetScaleX_ = frameWidth() > 0 ? static_cast<float>(flyTarget_.w) / frameWidth() : 1.0f;
    targetScaleY_ = frameHeight() > 0 ? static_cast<float>(flyTarget_.h) / frameHeight() : 1.0f;
}

void kelSpecialItem1::fly()
{
    // t is capped at 1, so a late frame lands exactly on the target. At 0.425 of 0.85 seconds, t
    // is 0.5 and the item is halfway between start_ and the slot.
    const float t = std::min(elapsed_ / duration_, 1.0f);
    const float scaleX = std::clamp(lerp(scaleStart_, targetScaleX_, t), 0.0f, kLargestFlightScale);
    const float scaleY = std::clamp(lerp(scaleStart_, targetScaleY_, t), 0.0f, kLargestFlightScale);
    applyScale(*this, scaleX, scaleY);
    const int32_t x = static_cast<int32_t>(lerp(static_cast<float>(start_.x), static_cast<float>(flyTarget_.x), t));
    const int32_t y = static_cast<int32_t>(lerp(static_cast<float>(start_.y), static_cast<float>(flyTarget_.y), t));
    setRect(x, y, static_cast<int32_t>(frameWidth() * scaleX), static_cast<int32_t>(frameHeight() * scaleY), true);
    setAlpha(std::clamp(lerp(alphaStart_, alphaEnd_, t), 0.0f, 1.0f));
    // The state leaves FLYING here, so onCollected runs only once.
    if (elapsed_ >= duration_) {
        hide();
        state_ = COLLECT_DONE;
        onCollected();
    }
}

} // namespace kel
