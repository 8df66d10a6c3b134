/*
 * Drives the game image's extra display states. The setters and animation starters record targets
 * and a state. update adds up time and hands the finished share of the duration to the step for
 * the current state. render picks a drawing path from that same state. A duration above zero is
 * what keeps update stepping; each step's last frame sets it back to zero and snaps to the target,
 * after which bar and move fall back to plain and a fill animation becomes a still fill.
 */
#include "kelImage.h"

#include "kelKinds.h"

#include "xui/xuiRenderContext.h"
#include "xui/xuiTexture.h"
#include "xui/xuiValueSyntax.h"
#include "xui/xuiXMLAttributes.h"

#include <algorithm>
#include <cmath>

namespace kel {

namespace {

// Keeps fractions inside the drawable range: 1.4 becomes 1 and -0.2 becomes 0.
float clampUnit(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

// Pixel count for a fraction of a length, rounded down: 0.5 of 101 gives 50, so partial bars and
// fills never overshoot the image.
int32_t floorTimes(float fraction, int32_t length)
{
    return static_cast<int32_t>(std::floor(fraction * static_cast<float>(length)));
}

} // namespace

kelImage::kelImage() : xuiImage(KEL_TYPE_IMAGE)
{
}

kelImage* kelImage::cast(xuiNode* node)
{
    // The kind test guards the downcast; a null node, or a node of another kind, yields null.
    return node != nullptr && node->isKindOf(KEL_TYPE_IMAGE) ? static_cast<kelImage*>(node) : nullptr;
}

bool kelImage::isKindOf(int32_t kind) const
{
    // Also answers true for the engine's control and image kinds, so engine code looking for
    // images finds this one too.
    return countsAs(*this, kind, {XUI_TYPE_CONTROL, XUI_TYPE_IMAGE});
}

// ---- Operations -----------------------------------------------------------------------------

void kelImage::setFill(float fraction, int32_t mode)
{
    fillMode_ = mode;
    fillFraction_ = clampUnit(fraction);
    displayState_ = DISPLAY_FILL;
    invalidate();
}

void kelImage::fillTo(float target, float seconds)
{
    fillMode_ = FILL_BOTTOM_UP;
    // Starts from the level shown now, so a fillTo issued during a running one continues without a
    // jump.
    fillStart_ = fillFraction_;
    // The target is not clamped here; stepFill clamps every value it produces.
    fillTarget_ = target;
    startAnimation(seconds, DISPLAY_FILL_ANIMATION);
}

void kelImage::barTo(float start, float target, float seconds)
{
    // The bar jumps to start at once; only the way to target is animated.
    barFraction_ = start;
    barTarget_ = target;
    startAnimation(seconds, DISPLAY_BAR_ANIMATION);
}

void kelImage::moveTo(int32_t x, int32_t y, float seconds)
{
    const xuiRect& r = storedRect();
    moveStart_ = {r.x, r.y};
    moveEnd_ = {x, y};
    // Resets duration and elapsed first while the state stays plain, so a jump leaves no animation
    // running; the move state is set only once the slide below is chosen.
    startAnimation(seconds, DISPLAY_PLAIN);
    if (seconds <= 0.0f) {
        duration_ = 0.0f;
        setPosition(x, y);
        return;
    }
    // The image is shown before it slides, so it is visible for the whole move.
    show();
    displayState_ = DISPLAY_MOVE_ANIMATION;
}

void kelImage::startAnimation(float seconds, int32_t state)
{
    duration_ = seconds;
    elapsed_ = 0.0f;
    displayState_ = state;
}

void kelImage::setWindowOrigin(int32_t x, int32_t y)
{
    windowOrigin_ = {x, y};
    invalidate();
}

void kelImage::setFillMargins(int32_t x, int32_t y)
{
    fillMargins_ = {x, y};
    invalidate();
}

void kelImage::setDisplayState(int32_t state)
{
    displayState_ = state;
    invalidate();
}

// ---- Frame step -----------------------------------------------------------------------------

void kelImage::update(float dt)
{
    xuiImage::update(dt);
    if (duration_ <= 0.0f)
        return;
    // dt adds up toward the duration and the share caps at 1: 0.5 s into a 2 s animation gives
    // 0.25.
    elapsed_ += dt;
    const float share = std::min(elapsed_ / duration_, 1.0f);
    switch (displayState_) {
    case DISPLAY_BAR_ANIMATION:
        stepBar(share);
        break;
    case DISPLAY_FILL_ANIMATION:
        stepFill(share);
        break;
    case DISPLAY_MOVE_ANIMATION:
        stepMove(share);
        break;
    // Plain, window and still fill states have nothing to step, and no repaint is requested for
    // them.
    default:
        return;
    }
    invalidate();
}

// Each step starts from the current value, so the bar slows as it nears its target.
void kelImage::stepBar(float share)
{
    if (elapsed_ >= duration_) {
        startAnimation(0.0f, DISPLAY_PLAIN);
        // Snaps to the exact target once time is up.
        barFraction_ = barTarget_;
        return;
    }
    // Example: from 1 toward 0, share 0.25 gives 0.75; the next frame at share 0.5 gives 0.375,
    // measured from 0.75 rather than from 1.
    barFraction_ = clampUnit(barFraction_ + (barTarget_ - barFraction_) * share);
}

void kelImage::stepFill(float share)
{
    // Linear from the level fillTo started at: start 0.2, target 0.8 and share 0.5 give 0.5.
    fillFraction_ = clampUnit(fillStart_ + (fillTarget_ - fillStart_) * share);
    if (elapsed_ >= duration_) {
        // A zero duration stops update from stepping again, and the image stays in the still fill
        // state.
        startAnimation(0.0f, DISPLAY_FILL);
        // The meter never shows more than full, whatever target it was sent to.
        fillFraction_ = clampUnit(fillTarget_);
    }
}

void kelImage::stepMove(float share)
{
    if (elapsed_ >= duration_) {
        startAnimation(0.0f, DISPLAY_PLAIN);
        // The last frame lands exactly on the end point, whatever truncation did on earlier
        // frames.
        setPosition(moveEnd_.x, moveEnd_.y);
        return;
    }
    // Linear in float, then truncated toward zero: from (0,0) to (100,-50) at share 0.25 gives
    // (25,-12).
    const float x = static_cast<float>(moveStart_.x) + static_cast<float>(moveEnd_.x - moveStart_.x) * share;
    const float y = static_cast<float>(moveStart_.y) + static_cast<float>(moveEnd_.y - moveStart_.y) * share;
    setPosition(static_cast<int32_t>(x), static_cast<int32_t>(y));
}

// ---- Drawing --------------------------------------------------------------------------------

void kelImage::render(xuiRenderContext& context)
{
    const xuiRect r = getRect(false);
    const xuiPoint o = windowOrigin_;
    switch (displayState_) {
    case DISPLAY_WINDOW:
        // The window copies an image-sized region of the texture, starting at the window origin,
        // to the image's place.
        if (texture())
            context.drawTexture({o.x, o.y, r.w, r.h}, *texture(), r.x, r.y);
        return;
    case DISPLAY_BAR_ANIMATION:
        // The bar shows the window's region cut to floor(barFraction × width) columns, drawn
        // shifted right by the origin's x.
        if (texture())
            context.drawTexture({o.x, o.y, floorTimes(barFraction_, r.w), r.h}, *texture(), r.x + o.x, r.y);
        return;
    case DISPLAY_FILL_ANIMATION:
    case DISPLAY_FILL:
        renderFill(context, r);
        return;
    default:
        // Plain and move states draw as an ordinary image.
        xuiImage::render(context);
        return;
    }
}

void kelImage::renderFill(xuiRenderContext& context, const xuiRect& r)
{
    if (fillMode_ == FILL_BOTTOM_UP) {
        // A transformed copy, when there is one, is drawn in place of the plain texture.
        const xuiTexture* shown = transformedTexture() ? transformedTexture() : texture();
        const int32_t top = fillMargins_.y;
        const int32_t depth = r.h - top;
        // A margin as tall as the image leaves nothing to fill.
        if (!shown || depth <= 0)
            return;
        // Height 100 with margin 10 gives depth 90; at 0.5, empty is 45, so source rows 55 to 99
        // are drawn at the same offset inside the image.
        const int32_t empty = floorTimes(1.0f - fillFraction_, depth);
        context.drawTexture({0, top + empty, r.w, floorTimes(fillFraction_, depth)}, *shown, r.x, r.y + top + empty);
    } else if (fillMode_ == FILL_FROM_LEFT) {
        // From the left, the transformed copy is used only while the image is turned.
        const bool turned = angle() != 0.0f && transformedTexture();
        const xuiTexture* shown = turned ? transformedTexture() : texture();
        if (shown)
            context.drawTexture({0, 0, floorTimes(fillFraction_, r.w), r.h}, *shown, r.x, r.y);
    }
}

// ---- Reading --------------------------------------------------------------------------------

void kelImage::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache&)
{
    // The origin changes only when either key is present; the fill margins are set on every read.
    if (attributes.hasAttribute("ox") || attributes.hasAttribute("oy"))
        setWindowOrigin(integerAttribute(attributes, "ox"), integerAttribute(attributes, "oy"));
    setFillMargins(integerAttribute(attributes, "sx"), integerAttribute(attributes, "sy"));
    // Any other state value leaves the display state as it was.
    if (attributes.getAttribute("state") == "offset")
        setDisplayState(DISPLAY_WINDOW);
}

} // namespace kel
