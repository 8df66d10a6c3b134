/*
 * Drives a start item through its use states. onFound lifts it into the area as carried.
 * handleEvent then moves it with the pointer and drops it on a press. drop either uses it, which
 * fades it out and tells the target and the area, or sends it flying back. update finishes the
 * fade or steps the flight. setFinished restores a use from a saved game without any animation.
 */
#include "kelInteractiveStartItem.h"

#include "kelEyeSpyArea.h"
#include "kelInteractiveSet.h"
#include "kelItemMotion.h"
#include "kelNodeFlags.h"

#include "xui/xuiContainer.h"
#include "xui/xuiEvent.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

#include <algorithm>
#include <cmath>

namespace kel {

kelInteractiveStartItem::kelInteractiveStartItem() : kelInteractiveItem(KEL_TYPE_INTERACTIVESTARTITEM)
{
}

kelInteractiveStartItem* kelInteractiveStartItem::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_INTERACTIVESTARTITEM)
               ? static_cast<kelInteractiveStartItem*>(node)
               : nullptr;
}

void kelInteractiveStartItem::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    kelInteractiveItem::readAttributes(attributes, cache);
    // The lookup asks for an end item, so a "refers" naming any other kind leaves target_ null.
    target_ = kelInteractiveEndItem::cast(cache.lookup(attributes.getAttribute("refers"), KEL_TYPE_INTERACTIVEENDITEM));
}

// ---- Pick-up and carrying -------------------------------------------------------------------

void kelInteractiveStartItem::onFound(kelEyeSpyArea& area)
{
    // Without a container parent nothing happens: the item is not carried and its state stays the
    // same.
    if (!xuiContainer::cast(parent()))
        return;
    // The rect is read before the item leaves, so it holds the place relative to the home parent.
    homeRect_ = storedRect();
    itemHome().leave(*this, area);
    if (kelInteractiveSet* set = kelInteractiveSet::cast(owner()))
        set->startPulse();
    show();
    // The area is kept for the wrong-drop sound, for booking the use and as the sign that the item
    // left home.
    area_ = &area;
    setUseState(USE_CARRIED);
    taken_ = true;
}

bool kelInteractiveStartItem::handleEvent(const xuiEvent& event)
{
    // Events reach the item only while it is carried; in every other state they pass by.
    if (useState() != USE_CARRIED)
        return false;
    if (event.type == XUI_EVENT_MOUSEMOTION)
        followPointer(event.x, event.y);
    else if (event.type == XUI_EVENT_MOUSEBUTTONDOWN && event.button == 1)
        drop(event.x, event.y);
    // Always returns false, so other handlers also see the motion and the press.
    return false;
}

void kelInteractiveStartItem::followPointer(int32_t x, int32_t y)
{
    // Centres the picture on the pointer: a 40 x 30 picture with the pointer at (100, 100) is
    // placed at (80, 85).
    const int32_t halfW = static_cast<int32_t>(0.5 * pictureWidth());
    const int32_t halfH = static_cast<int32_t>(0.5 * pictureHeight());
    setPosition(x - halfW, y - halfH);
}

bool kelInteractiveStartItem::insideHome(int32_t x, int32_t y) const
{
    // Both ends count: the press that picked the item up lands here and must not drop it.
    return x >= homeRect_.x && x <= homeRect_.right() && y >= homeRect_.y && y <= homeRect_.bottom();
}

bool kelInteractiveStartItem::isOnTarget(int32_t x, int32_t y) const
{
    if (!target_)
        return false;
    const xuiRect& t = target_->storedRect();
    // Each edge is truncated toward zero. For a target with x = 100 and w = 40, the edges are 80
    // and 160, so x must be in [80, 160).
    const auto edge = [](int32_t origin, int32_t size, double share) {
        return static_cast<int64_t>(std::trunc(origin + share * size));
    };
    return edge(t.x, t.w, -0.5) <= x && x < edge(t.x, t.w, 1.5) && edge(t.y, t.h, -0.5) <= y && y < edge(t.y, t.h, 1.5);
}

void kelInteractiveStartItem::drop(int32_t x, int32_t y)
{
    // The target is tested first, so a press on a target that overlaps the item's home still uses
    // the item.
    if (isOnTarget(x, y)) {
        use();
        return;
    }
    // A press inside its own place does nothing and the item stays carried.
    if (insideHome(x, y))
        return;
    if (kelInteractiveSet* set = kelInteractiveSet::cast(owner()))
        set->stopPulse();
    if (area_)
        area_->playNotFoundSound();
    const xuiRect& r = storedRect();
    // The flight starts from wherever the item now stands.
    returnStart_ = {r.x, r.y};
    duration_ = kFlyBackSeconds;
    elapsed_ = 0.0f;
    setUseState(USE_FLYING_BACK);
}

void kelInteractiveStartItem::use()
{
    // update waits for this fade to reach alpha 0 before it marks the item used.
    fadeTo(0.0f, kFadeSeconds, 0.0f);
    setUseState(USE_USING);
    setFound(true);
    // The base setFinished is called directly, so this override does not jump straight to used or
    // redraw the target.
    kelEyeSpyImage::setFinished(true);
    if (target_)
        target_->onUsed();
    if (area_)
        area_->useItem(this);
}

// ---- Update ---------------------------------------------------------------------------------

void kelInteractiveStartItem::update(float dt)
{
    kelInteractiveItem::update(dt);
    // Once the fade is done, the owner is told, then the item is hidden and marked used. This runs
    // only once, because the state leaves USE_USING.
    if (useState() == USE_USING && alpha() <= 0.0f) {
        if (owner())
            owner()->onItemFinished();
        hide();
        setUseState(USE_USED);
    } else if (useState() == USE_FLYING_BACK) {
        flyBack(dt);
    }
}

void kelInteractiveStartItem::flyBack(float dt)
{
    elapsed_ += dt;
    // For example, with a duration of 0.25 s and 0.1 s elapsed, t is 0.4 and x goes from 300
    // toward home at 100, giving 220.
    const float t = std::min(elapsed_ / duration_, 1.0f);
    const float x = lerp(static_cast<float>(returnStart_.x), static_cast<float>(homeRect_.x), t);
    const float y = lerp(static_cast<float>(returnStart_.y), static_cast<float>(homeRect_.y), t);
    setPosition(static_cast<int32_t>(x), static_cast<int32_t>(y));
    if (elapsed_ < duration_)
        return;
    // At the end the item is snapped exactly onto its home and can be picked up again.
    taken_ = false;
    setUseState(USE_IN_PLACE);
    setPosition(homeRect_.x, homeRect_.y);
    // Only an item that went through onFound has an area and a recorded home to return to.
    if (area_)
        itemHome().returnHome(*this);
}

// ---- Restoring ------------------------------------------------------------------------------

void kelInteractiveStartItem::setFinished(bool finished)
{
    kelEyeSpyImage::setFinished(finished);
    // The target is set as a use leaves it, whichever value finished has.
    if (target_)
        setDrawn(target_, target_->showOnUse());
    if (!finished)
        return;
    // A remembered use skips the fade and goes straight to used.
    setUseState(USE_USED);
    taken_ = true;
    setFound(true);
}

} // namespace kel
