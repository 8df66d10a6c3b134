/*
 * Draws a check box from the texture of its current state. Pointer motion moves it between its
 * plain and hovered looks, and a left press inside its hit area switches it between on and off.
 * Every state change goes through setState, which invalidates the box. readAttributes fills the
 * four textures, both sounds and the on and off offsets, then sizes the box from the textures
 * where the element gave no size.
 */
#include "xuiCheckbox.h"

#include "xuiButton.h"
#include "xuiEvent.h"
#include "xuiRenderContext.h"
#include "xuiSFX.h"
#include "xuiTexture.h"
#include "xuiValueSyntax.h"
#include "xuiXMLAttributes.h"
#include "xuiXMLNodeCache.h"

namespace kel {

namespace {

constexpr uint8_t kLeftButton = 1;

// Guards every per-state array access, so a state outside 0..3 draws nothing and has no offset.
bool validIndex(int index)
{
    return index >= 0 && index < xuiCheckbox::kStateCount;
}

} // namespace

xuiCheckbox::xuiCheckbox(int32_t typeId) : xuiControl(typeId)
{
}

xuiCheckbox* xuiCheckbox::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(XUI_TYPE_CHECKBOX) ? static_cast<xuiCheckbox*>(node) : nullptr;
}

void xuiCheckbox::setChecked(bool checked)
{
    setState(checked ? STATE_ON : STATE_OFF);
}

void xuiCheckbox::setState(int32_t state)
{
    state_ = state;
    invalidate();
}

void xuiCheckbox::setTexture(xuiTexture* texture, int index)
{
    if (!validIndex(index))
        return;
    textures_[index] = texture;
    invalidate();
}

void xuiCheckbox::setStateOffset(int index, int32_t x, int32_t y)
{
    if (!validIndex(index))
        return;
    offsets_[index] = {x, y};
    invalidate();
}

void xuiCheckbox::setHitArea(int32_t x, int32_t y, int32_t w, int32_t h)
{
    hitArea_ = {x, y, w, h};
    explicitHitArea_ = true;
}

xuiTexture* xuiCheckbox::texture(int index) const
{
    return validIndex(index) ? textures_[index] : nullptr;
}

xuiPoint xuiCheckbox::stateOffset(int index) const
{
    return validIndex(index) ? offsets_[index] : xuiPoint{};
}

// Only the size is used, because the hit area is relative to the box's position and hits adds that
// position back.
void xuiCheckbox::onRectChanged(int32_t, int32_t, int32_t w, int32_t h)
{
    if (!explicitHitArea_)
        hitArea_ = {0, 0, w, h};
}

void xuiCheckbox::render(xuiRenderContext& context)
{
    xuiTexture* shown = texture(state_);
    // A state without a texture draws nothing.
    if (!shown)
        return;
    const xuiRect r = getRect(false);
    const xuiPoint offset = stateOffset(state_);
    // The state offset moves the whole drawing. The sum is taken in 64 bits and saturated, so a
    // box near the integer limits does not wrap. For example, a box at x 10 with an offset of 3
    // draws at 13.
    context.drawTexture({0, 0, r.w, r.h}, *shown, xuiRect::saturate(int64_t{r.x} + offset.x),
                        xuiRect::saturate(int64_t{r.y} + offset.y));
}

// ---- Input ----------------------------------------------------------------------------------

bool xuiCheckbox::hits(int32_t x, int32_t y) const
{
    const xuiRect& r = storedRect();
    // For a box at (100, 50) with the automatic area {0, 0, 20, 20}, x 100..119 and y 50..69 hit;
    // the right and bottom edges fall outside.
    const xuiRect area = hitArea_.translated(r.x, r.y);
    return x >= area.x && x < area.right() && y >= area.y && y < area.bottom();
}

bool xuiCheckbox::handleEvent(const xuiEvent& event)
{
    if (!event.hasPosition())
        return false;
    const bool inside = hits(event.x, event.y);
    switch (event.type) {
    case XUI_EVENT_MOUSEMOTION:
        return handleMotion(inside);
    case XUI_EVENT_MOUSEBUTTONDOWN:
        // Presses with other buttons or outside the box pass on, and releases reach the default
        // case, so only the press itself toggles.
        if (event.button != kLeftButton || !inside)
            return false;
        toggle();
        return true;
    default:
        return false;
    }
}

// Leaving is not consumed: whatever lies under the pointer now gets to light up.
bool xuiCheckbox::handleMotion(bool inside)
{
    if (inside) {
        if (state_ == STATE_OFF)
            setState(STATE_OFF_HOVER);
        else if (state_ == STATE_ON)
            setState(STATE_ON_HOVER);
        // Consumed even when the box is already in a hovered state.
        return true;
    }
    if (state_ == STATE_OFF_HOVER)
        setState(STATE_OFF);
    else if (state_ == STATE_ON_HOVER)
        setState(STATE_ON);
    return false;
}

// The box shows its plain look until the pointer moves again.
void xuiCheckbox::toggle()
{
    if (isChecked()) {
        setState(STATE_OFF);
    } else {
        // The switch-on sound plays only when turning on, and it plays before the click sound that
        // every toggle plays.
        playControlSound(switchOnSound_);
        setState(STATE_ON);
    }
    playControlSound(clickSound_);
}

// ---- Reading --------------------------------------------------------------------------------

void xuiCheckbox::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    const auto texture = [&](const char* name) {
        return cache.lookupAs<xuiTexture>(attributes.getAttribute(name), XUI_TYPE_TEXTURE);
    };
    const auto sound = [&](const char* name) { return cache.lookupAs<xuiSFX>(attributes.getAttribute(name), XUI_TYPE_SFX); };

    // The hover states get no offset here, so they draw at the box's own position.
    setTexture(texture("texoff"), STATE_OFF);
    setTexture(texture("texoffover"), STATE_OFF_HOVER);
    setTexture(texture("texonover"), STATE_ON_HOVER);
    setTexture(texture("texon"), STATE_ON);
    setClickSound(sound("sfx"));
    setSwitchOnSound(sound("sfxon"));
    setStateOffset(STATE_ON, integerAttribute(attributes, "onoffsetx"), integerAttribute(attributes, "onoffsety"));
    setStateOffset(STATE_OFF, integerAttribute(attributes, "offoffsetx"), integerAttribute(attributes, "offoffsety"));
    // All four state textures are passed, so a missing dimension becomes the largest among them.
    takeMissingSize(*this, textures_, attributes.hasAttribute("w"), attributes.hasAttribute("h"));
}

} // namespace kel
