/*
 * Drives an image fader. Pointer motion decides, by a rectangle or circle test, whether the
 * pointer is over the hot spot, and so which alpha is the target. Each update moves the image's
 * alpha one fixed step toward that target. Crossing into or out of the hot spot also restarts the
 * label's fade. The image, label, hot spot and alphas come from readAttributes or the setters;
 * without an image, update does nothing.
 */
#include "kelImageFader.h"

#include "kelKinds.h"

#include "xui/xuiEvent.h"
#include "xui/xuiImage.h"
#include "xui/xuiLabel.h"
#include "xui/xuiValueSyntax.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

#include <algorithm>

namespace kel {

kelImageFader::kelImageFader() : xuiControl(KEL_TYPE_IMAGEFADER)
{
}

kelImageFader* kelImageFader::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_IMAGEFADER) ? static_cast<kelImageFader*>(node) : nullptr;
}

bool kelImageFader::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL});
}

void kelImageFader::setHotSpot(int32_t shape, const xuiRect& rect, float radius)
{
    shape_ = shape;
    hotSpot_ = rect;
    radius_ = radius;
}

void kelImageFader::setAlphas(float outer, float hotSpot, float speed)
{
    outerAlpha_ = outer;
    hotSpotAlpha_ = hotSpot;
    speed_ = speed;
}

// ---- Pointer --------------------------------------------------------------------------------

bool kelImageFader::handleEvent(const xuiEvent& event)
{
    // Every other event is ignored, and motion is only observed, so controls behind this one still
    // receive it.
    if (event.type != XUI_EVENT_MOUSEMOTION)
        return false;
    if (hotSpotHolds(event.x, event.y))
        enter();
    else
        leave();
    return false;
}

bool kelImageFader::hotSpotHolds(int32_t x, int32_t y) const
{
    // The hot spot is written relative to the image it belongs to.
    int64_t left = hotSpot_.x;
    // The corner is held in 64 bits, so adding the image's position cannot overflow.
    int64_t top = hotSpot_.y;
    if (image_) {
        left += image_->storedRect().x;
        top += image_->storedRect().y;
    }
    // Half-open: a rectangle at x 10 with width 20 holds x 10 through 29.
    if (shape_ == SHAPE_RECT)
        return x >= left && x < left + hotSpot_.w && y >= top && y < top + hotSpot_.h;
    const double dx = static_cast<double>(x - left);
    const double dy = static_cast<double>(y - top);
    // Strictly inside the circle: radius 10 and an offset of (6,8) give 100, which is not below
    // 100, so the edge counts as outside; a radius of 0 never holds.
    return dx * dx + dy * dy < static_cast<double>(radius_) * radius_;
}

void kelImageFader::enter()
{
    // The target is set on every motion, even when already inside, so alphas changed meanwhile
    // take effect.
    targetAlpha_ = hotSpotAlpha_;
    // The label restarts only on the crossing, not on each motion inside.
    if (inside_)
        return;
    inside_ = true;
    if (label_) {
        // The label is switched on for update and render, set clear, then faded up to full over
        // kLabelFadeSeconds.
        label_->setFlags(label_->flags() | XUI_FLAG_UPDATE | XUI_FLAG_RENDER);
        label_->setAlpha(0.0f);
        label_->fadeTo(labelFullAlpha_, kLabelFadeSeconds, 0.0f);
    }
}

void kelImageFader::leave()
{
    targetAlpha_ = outerAlpha_;
    if (!inside_)
        return;
    inside_ = false;
    if (label_) {
        // The fade out always starts from full, even if the fade in had not finished.
        label_->setAlpha(labelFullAlpha_);
        label_->fadeTo(0.0f, kLabelFadeSeconds, 0.0f);
    }
}

// ---- Frame step -----------------------------------------------------------------------------

void kelImageFader::update(float)
{
    if (!image_)
        return;
    // A speed of zero or less snaps at once; otherwise dt is not used, so current 0, target 1 and
    // speed 0.25 reach the target on the fourth update, and min/max stop exactly on it.
    if (speed_ <= 0.0f)
        currentAlpha_ = targetAlpha_;
    else if (currentAlpha_ < targetAlpha_)
        currentAlpha_ = std::min(currentAlpha_ + speed_, targetAlpha_);
    else
        currentAlpha_ = std::max(currentAlpha_ - speed_, targetAlpha_);
    image_->setAlpha(currentAlpha_);
}

// ---- Reading --------------------------------------------------------------------------------

void kelImageFader::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    image_ = cache.lookupAs<xuiImage>(attributes.getAttribute("image"), XUI_TYPE_IMAGE);
    label_ = cache.lookupAs<xuiLabel>(attributes.getAttribute("label"), XUI_TYPE_LABEL);
    const xuiRect rect{integerAttribute(attributes, "hotspotx"), integerAttribute(attributes, "hotspoty"),
                       integerAttribute(attributes, "hotspotw"), integerAttribute(attributes, "hotspoth")};
    // Any hotspot value but "rect" gives the radial shape.
    const int32_t shape = attributes.getAttribute("hotspot") == "rect" ? SHAPE_RECT : SHAPE_RADIAL;
    setHotSpot(shape, rect, static_cast<float>(integerAttribute(attributes, "radius")));
    // Both alphas are read as whole numbers; only the speed may have a fraction.
    setAlphas(static_cast<float>(integerAttribute(attributes, "outeralpha")),
              static_cast<float>(integerAttribute(attributes, "hotspotalpha")), decimalAttribute(attributes, "speed"));
}

} // namespace kel
