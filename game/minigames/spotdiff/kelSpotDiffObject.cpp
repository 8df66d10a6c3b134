/*
 * An image for one spot-the-difference place that keeps a two-way link to its partner on the other
 * picture and runs its own found animation from update. deal resets it for a new round. onFound
 * lifts it out of its parent onto the game, keeping its on-screen spot, and starts the pulse.
 * update then drives pulse and fly through motion_. fly ends with comeHome, which puts it back in
 * its old parent and rect, and only then tells the game. deal also calls comeHome, so dealing an
 * object that is still animating stops the animation first.
 */
#include "kelSpotDiffObject.h"

#include "kelSpotDiffGame.h"

#include "game/hiddenobject/kelNodeFlags.h"
#include "xui/game/kelKinds.h"
#include "xui/xuiContainer.h"

#include <cmath>

namespace kel {

kelSpotDiffObject::kelSpotDiffObject() : xuiImage(KEL_TYPE_SPOTDIFFOBJECT)
{
}

// A partner outliving this object must not point at it.
kelSpotDiffObject::~kelSpotDiffObject()
{
    // Clears the partner's link back to this object, so the partner is not left pointing at a
    // destroyed object.
    unpair();
}

kelSpotDiffObject* kelSpotDiffObject::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_SPOTDIFFOBJECT) ? static_cast<kelSpotDiffObject*>(node)
                                                                       : nullptr;
}

bool kelSpotDiffObject::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL, XUI_TYPE_IMAGE});
}

void kelSpotDiffObject::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache&)
{
    placement_.read(attributes);
}

// ---- Dealing --------------------------------------------------------------------------------

void kelSpotDiffObject::deal(kelSpotDiffGame& game)
{
    // comeHome runs first, so an object dealt again mid-animation is back in its old parent before
    // show; unpair then drops the previous deal's link.
    comeHome();
    unpair();
    game_ = &game;
    found_ = false;
    show();
}

void kelSpotDiffObject::pair(kelSpotDiffObject& left, kelSpotDiffObject& right)
{
    // Each side first drops its old link, so a former partner does not keep pointing at an object
    // that now belongs to another pair.
    left.unpair();
    right.unpair();
    left.partner_ = &right;
    right.partner_ = &left;
}

void kelSpotDiffObject::unpair()
{
    // The partner's link is cleared only while it still points here, so a partner already paired
    // elsewhere keeps its new link.
    if (partner_ && partner_->partner_ == this)
        partner_->partner_ = nullptr;
    partner_ = nullptr;
}

// ---- Found animation ------------------------------------------------------------------------

void kelSpotDiffObject::onFound()
{
    found_ = true;
    // Taken before leaving the old parent; comeHome restores this rect there.
    homeRect_ = storedRect();
    const xuiRect onScreen = getRect(true);
    // On top of the game it is drawn over both pictures and their frames, where it stood.
    if (game_ && home_.leave(*this, *game_)) {
        const xuiRect gameRect = game_->getRect(true);
        // Turns the screen position into coordinates relative to the game, so after the move the
        // object appears where it stood.
        setPosition(onScreen.x - gameRect.x, onScreen.y - gameRect.y);
    }
    // Taken after the move, so the pulse and flight work in the game's coordinates.
    start_ = storedRect();
    elapsed_ = 0.0f;
    scale_ = 1.0f;
    pulse_.start(kFirstScaleStep);
    motion_ = MOTION_GROWING;
}

void kelSpotDiffObject::update(float dt)
{
    xuiImage::update(dt);
    if (motion_ == MOTION_STILL)
        return;
    elapsed_ += dt;
    if (motion_ == MOTION_FLYING)
        fly();
    else
        pulse();
}

void kelSpotDiffObject::pulse()
{
    const bool ended = pulse_.advance(elapsed_, kPulseSeconds);
    scale_ = pulse_.scale();
    placeScaled();
    if (ended)
        startFlight();
    else
        motion_ = pulse_.growing() ? MOTION_GROWING : MOTION_SHRINKING;
}

// The drawing area follows the scaled picture, its centre kept where the object's centre is.
void kelSpotDiffObject::placeScaled()
{
    applyScale(*this, scale_, scale_);
    const xuiRect r = scaledAround(start_.x, start_.y, start_.w, start_.h, scale_, scale_);
    setRect(r.x, r.y, r.w, r.h, true);
}

void kelSpotDiffObject::startFlight()
{
    motion_ = MOTION_FLYING;
    elapsed_ = 0.0f;
    scale_ = 1.0f;
    // Back to full size, so the flight starts from the unscaled start_ rect.
    placeScaled();
    flight_ = kelSpotDiffFlight(start_.y, start_.h);
    fadeTo(0.0f, kFadeSeconds, 0.0f);
}

void kelSpotDiffObject::fly()
{
    const float y = flight_.yAt(elapsed_);
    // The flight goes on while y is at or below kGoneAboveY; the fade may not be finished when it
    // stops.
    if (y >= static_cast<float>(kGoneAboveY)) {
        setPosition(start_.x, static_cast<int32_t>(std::floor(y)));
        return;
    }
    // The game may count it as gone only once it is still again.
    comeHome();
    if (game_)
        game_->onDifferenceGone();
}

void kelSpotDiffObject::comeHome()
{
    // A still object is left alone, so dealing a fresh object neither hides nor moves it.
    if (motion_ == MOTION_STILL)
        return;
    motion_ = MOTION_STILL;
    scale_ = 1.0f;
    applyScale(*this, 1.0f, 1.0f);
    // A zero-length fade to 1 stops the running fade-out before the alpha is reset.
    fadeTo(1.0f, 0.0f, 0.0f);
    setAlpha(1.0f);
    hide();
    home_.returnHome(*this);
    setRect(homeRect_.x, homeRect_.y, homeRect_.w, homeRect_.h, true);
}

} // namespace kel
