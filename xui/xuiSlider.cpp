/*
 * Keeps the slider's value and knob position in step. setValue derives the position from the
 * value, and drags derive the value from the position, both through the track length and the range
 * width. Geometry is computed on demand from the knob picture of the current state, so a state
 * change can change the track length. handleEvent sorts pointer events by whether they hit the
 * knob rectangle: a left press on the knob starts a drag, motion drags or sets hover, and a
 * release ends the drag. readAttributes sets everything else before the value.
 */
#include "xuiSlider.h"

#include "xuiButton.h"
#include "xuiEvent.h"
#include "xuiRenderContext.h"
#include "xuiSFX.h"
#include "xuiTexture.h"
#include "xuiValueSyntax.h"
#include "xuiXMLAttributes.h"
#include "xuiXMLNodeCache.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kel {

namespace {

// Presses and releases with any other button number are declined.
constexpr uint8_t kLeftButton = 1;

bool validIndex(int index)
{
    return index >= 0 && index < xuiSlider::kKnobStateCount;
}

// Half-open: a knob 20 wide at x 100 covers x 100 to 119, and x 120 is outside.
bool inside(const xuiRect& r, int32_t x, int32_t y)
{
    return x >= r.x && x < r.right() && y >= r.y && y < r.bottom();
}

} // namespace

xuiSlider::xuiSlider(int32_t typeId) : xuiControl(typeId)
{
}

xuiSlider* xuiSlider::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(XUI_TYPE_SLIDER) ? static_cast<xuiSlider*>(node) : nullptr;
}

void xuiSlider::onValueChanged()
{
}

int32_t xuiSlider::roundHalfAway(double r)
{
    // NaN has no integer to round to and maps to 0.
    if (std::isnan(r))
        return 0;
    const double magnitude = std::fabs(r);
    const double whole = std::trunc(magnitude);
    // Rounding the magnitude sends halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    const double rounded = magnitude - whole >= 0.5 ? whole + 1.0 : whole;
    // Clamping in double before the cast keeps huge inputs such as 1e10 defined, giving the int32
    // maximum.
    const double limited = std::clamp(r < 0.0 ? -rounded : rounded, double{std::numeric_limits<int32_t>::min()},
                                      double{std::numeric_limits<int32_t>::max()});
    return static_cast<int32_t>(limited);
}

// ---- Geometry -------------------------------------------------------------------------------

xuiTexture* xuiSlider::texture(int index) const
{
    return validIndex(index) ? knobTextures_[index] : nullptr;
}

int32_t xuiSlider::trackLength() const
{
    const xuiTexture* knob = texture(knobState_);
    const int64_t back = backTexture_ ? backTexture_->width() : 0;
    // The difference is taken in 64 bits and saturated back to 32. With a back 200 wide and a knob
    // 20 wide, T is 180.
    return xuiRect::saturate(back - (knob ? knob->width() : 0));
}

bool xuiSlider::hasTrack() const
{
    // Both tests matter: scale divides by the range width, and valueAt divides by trackLength.
    return maximum_ > minimum_ && trackLength() > 0;
}

float xuiSlider::scale() const
{
    // The range width is taken in 64 bits, so a range from the int32 minimum to the int32 maximum
    // does not overflow. With T 180 and range 0..9, the scale is 20 pixels per unit.
    return static_cast<float>(trackLength()) / static_cast<float>(int64_t{maximum_} - minimum_);
}

int32_t xuiSlider::positionOf(int32_t value) const
{
    if (!hasTrack())
        return 0;
    // With scale 20 and minimum 0, value 3 gives 3 x 20 = 60 pixels.
    return roundHalfAway(static_cast<float>(int64_t{value} - minimum_) * scale());
}

int32_t xuiSlider::valueAt(int32_t position) const
{
    if (!hasTrack())
        return minimum_;
    const double range = static_cast<double>(int64_t{maximum_} - minimum_);
    // Divides by T in double instead of using the float scale. Position 60, T 180 and range width
    // 9 give 60 / 180 x 9 = 3.
    return roundHalfAway(static_cast<double>(position) / trackLength() * range + minimum_);
}

xuiRect xuiSlider::knobRect() const
{
    const xuiRect& r = storedRect();
    const xuiTexture* knob = texture(knobState_);
    // The knob offset is not included, so hit tests use the undrawn place. Only render adds the
    // offset.
    return {xuiRect::saturate(int64_t{r.x} + knobPosition_), r.y, knob ? knob->width() : 0, knob ? knob->height() : 0};
}

// ---- Setters --------------------------------------------------------------------------------

void xuiSlider::setValue(int32_t value)
{
    // An empty or reversed range has one value: its minimum.
    value_ = maximum_ > minimum_ ? std::clamp(value, minimum_, maximum_) : minimum_;
    // The knob is placed from the clamped value; without a track positionOf gives 0.
    knobPosition_ = positionOf(value_);
    invalidate();
}

void xuiSlider::setRange(int32_t minimum, int32_t maximum)
{
    // Value and knob position are left as they were, which is why readAttributes calls setValue
    // last.
    minimum_ = minimum;
    maximum_ = maximum;
    invalidate();
}

void xuiSlider::setKind(int32_t kind)
{
    // Any integer is stored; dragTo treats only KIND_DISCRETE specially, and every other kind
    // drags smoothly.
    kind_ = kind;
    invalidate();
}

void xuiSlider::setBackTexture(xuiTexture* texture)
{
    backTexture_ = texture;
    invalidate();
}

void xuiSlider::setTexture(xuiTexture* texture, int index)
{
    // Out-of-range indexes are dropped without invalidating.
    if (!validIndex(index))
        return;
    knobTextures_[index] = texture;
    invalidate();
}

void xuiSlider::setKnobOffset(int32_t x, int32_t y)
{
    knobOffset_ = {x, y};
    invalidate();
}

void xuiSlider::setBackOffset(int32_t x, int32_t y)
{
    backOffset_ = {x, y};
    invalidate();
}

void xuiSlider::setKnobState(int32_t state)
{
    // Skipping an unchanged state avoids a redraw on each motion event that keeps the same state.
    if (state == knobState_)
        return;
    knobState_ = state;
    invalidate();
}

// ---- Drawing --------------------------------------------------------------------------------

void xuiSlider::render(xuiRenderContext& context)
{
    // The relative rectangle: the slider draws in its parent container's coordinates.
    const xuiRect r = getRect(false);
    if (backTexture_) {
        context.drawTexture({0, 0, r.w, r.h}, *backTexture_, xuiRect::saturate(int64_t{r.x} + backOffset_.x),
                            xuiRect::saturate(int64_t{r.y} + backOffset_.y));
    }
    if (xuiTexture* knob = texture(knobState_)) {
        const xuiRect k = knobRect();
        // The knob offset shifts only the picture; the hit area stays at knobRect.
        context.drawTexture({0, 0, k.w, k.h}, *knob, xuiRect::saturate(int64_t{k.x} + knobOffset_.x),
                            xuiRect::saturate(int64_t{k.y} + knobOffset_.y));
    }
}

// ---- Input ----------------------------------------------------------------------------------

bool xuiSlider::handleEvent(const xuiEvent& event)
{
    // Only pointer events count; anything without a position is declined.
    if (!event.hasPosition())
        return false;
    const xuiRect knob = knobRect();
    // Computed before any state change, so the hit test uses the knob picture in use when the
    // event arrived.
    const bool overKnob = inside(knob, event.x, event.y);
    switch (event.type) {
    case XUI_EVENT_MOUSEMOTION:
        return handleMotion(event, overKnob);
    case XUI_EVENT_MOUSEBUTTONDOWN:
        // A press on the track beside the knob does nothing: only the knob is dragged.
        if (event.button != kLeftButton || !overKnob)
            return false;
        setKnobState(KNOB_DRAGGED);
        // Where on the knob it was grabbed: a press at x 130 on a knob at x 100 gives 30, so the
        // knob does not jump under the pointer.
        grabOffset_ = xuiRect::saturate(int64_t{event.x} - knob.x);
        playControlSound(knobSound_);
        return true;
    case XUI_EVENT_MOUSEBUTTONUP:
        // A release is taken only while this slider is dragging, so releases that follow a press
        // elsewhere are declined.
        if (event.button != kLeftButton || knobState_ != KNOB_DRAGGED)
            return false;
        // Hover if the pointer is still over the knob, else normal.
        setKnobState(overKnob ? KNOB_HOVER : KNOB_NORMAL);
        return true;
    default:
        return false;
    }
}

bool xuiSlider::handleMotion(const xuiEvent& event, bool overKnob)
{
    // While dragging, every motion is taken, on the knob or off it. With the slider at x 100 and a
    // grab of 30, a pointer at x 180 asks for position 50.
    if (knobState_ == KNOB_DRAGGED) {
        // Signed coordinates: a pointer dragged left of the slider's container wants a negative
        // position and the knob stops at the left end.
        dragTo(int64_t{event.x} - grabOffset_ - storedRect().x);
        return true;
    }
    setKnobState(overKnob ? KNOB_HOVER : KNOB_NORMAL);
    // Leaving the knob still resets the state to normal, but only motion over the knob counts as
    // handled.
    return overKnob;
}

void xuiSlider::dragTo(int64_t wanted)
{
    if (!hasTrack())
        return;
    if (kind_ == KIND_DISCRETE) {
        // Pixels divided by pixels per unit gives units from the minimum. With scale 20, wanted 50
        // gives 2.5, rounded to 3, so the knob snaps to 60.
        const int64_t steps = roundHalfAway(static_cast<double>(wanted) / scale());
        // Clamped in 64 bits: a drag far to the left gives negative steps and stops at the
        // minimum.
        const int64_t snapped = std::clamp<int64_t>(steps + minimum_, minimum_, maximum_);
        knobPosition_ = positionOf(static_cast<int32_t>(snapped));
    } else {
        // Smooth: the knob follows the pointer pixel for pixel within 0..T.
        knobPosition_ = static_cast<int32_t>(std::clamp<int64_t>(wanted, 0, trackLength()));
    }
    // The value follows the knob. In smooth mode with T 180 and range 0..9, position 50 gives 50 /
    // 180 x 9 = 2.5, so the value becomes 3 while the knob stays at 50.
    value_ = valueAt(knobPosition_);
    invalidate();
    // Called after value_ and the knob are updated, so an override reads the new value.
    onValueChanged();
}

// ---- Reading --------------------------------------------------------------------------------

void xuiSlider::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    const auto texture = [&](const char* name) {
        // Each picture attribute holds an id, looked up in the cache as a texture node.
        return cache.lookupAs<xuiTexture>(attributes.getAttribute(name), XUI_TYPE_TEXTURE);
    };

    // Any type other than exactly "discrete" reads as smooth.
    setKind(attributes.getAttribute("type") == "discrete" ? KIND_DISCRETE : KIND_SMOOTH);
    setRange(integerAttribute(attributes, "min"), integerAttribute(attributes, "max"));
    setBackTexture(texture("texback"));
    setTexture(texture("texnob"), KNOB_NORMAL);
    setTexture(texture("texnobover"), KNOB_HOVER);
    setTexture(texture("texnobtrack"), KNOB_DRAGGED);
    setKnobSound(cache.lookupAs<xuiSFX>(attributes.getAttribute("clicknobsfx"), XUI_TYPE_SFX));
    setKnobOffset(integerAttribute(attributes, "noboffsetx"), integerAttribute(attributes, "noboffsety"));
    setBackOffset(integerAttribute(attributes, "backoffsetx"), integerAttribute(attributes, "backoffsety"));
    // Last: the knob's place depends on the range and the pictures.
    setValue(integerAttribute(attributes, "value"));
}

} // namespace kel
