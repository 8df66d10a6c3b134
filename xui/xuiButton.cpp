/*
 * Implements a push button with five looks, one per state, each with its own texture, font and
 * caption offset. Pointer events drive the state machine in handleEvent and its helpers. A left
 * release inside a pressed button marks a click pending, render marks it ready, and the next
 * update calls onClick, so the click runs only after a frame showing the released look.
 * readAttributes fills the per-state arrays from the node cache.
 */
#include "xuiButton.h"

#include "xuiEvent.h"
#include "xuiFont.h"
#include "xuiSFX.h"
#include "xuiTexture.h"
#include "xuiValueSyntax.h"
#include "xuiXMLAttributes.h"
#include "xuiXMLNodeCache.h"

#include "platform/utf8.h"

#include <algorithm>
#include <cmath>

namespace kel {

namespace {

// This is the button number of a left press or release event; motion events carry the held buttons
// as a bit mask instead, checked with kLeftHeldBit.
constexpr uint8_t kLeftButton = 1;
constexpr uint8_t kLeftHeldBit = 1;
constexpr float kDisabledCaptionAlpha = 0.6f;

// Shared by every control and told about each sound just before it plays.
xuiControlSoundListener soundListener = nullptr;

// Guards every per-state array: setters given an index outside 0..kStateCount-1 do nothing, and
// getters answer null or the zero point.
bool validIndex(int index)
{
    return index >= 0 && index < xuiButton::kStateCount;
}

} // namespace

xuiButton::xuiButton(int32_t typeId) : xuiControl(typeId)
{
}

xuiButton* xuiButton::cast(xuiNode* node)
{
    // A null node, or a node not of the button kind, gives null.
    return node != nullptr && node->isKindOf(XUI_TYPE_BUTTON) ? static_cast<xuiButton*>(node) : nullptr;
}

// ---- State and looks ------------------------------------------------------------------------

void xuiButton::setState(int32_t state)
{
    state_ = state;
    // Every state change rewrites the caption alpha, so a value from setCaptionAlpha or the
    // alphatext attribute lasts only until the next setState.
    captionAlpha_ = state == STATE_DISABLED ? kDisabledCaptionAlpha : 1.0f;
    invalidate();
}

bool xuiButton::applyCursor(xuiCursor*)
{
    return false;
}

void xuiButton::onClick()
{
}

void xuiButton::setTexture(xuiTexture* texture, int index)
{
    if (!validIndex(index))
        return;
    textures_[index] = texture;
    invalidate();
}

void xuiButton::setFont(int index, xuiFont* font)
{
    if (!validIndex(index))
        return;
    fonts_[index] = font;
    invalidate();
}

void xuiButton::setCaptionOffset(int index, int32_t x, int32_t y)
{
    if (!validIndex(index))
        return;
    captionOffsets_[index] = {x, y};
    invalidate();
}

void xuiButton::setDefaultFont(xuiFont* font)
{
    defaultFont_ = font;
    invalidate();
}

void xuiButton::setCaption(const std::string& caption)
{
    caption_ = caption;
    characters_ = decodeUtf8(caption);
    invalidate();
}

void xuiButton::setGlobalCaptionOffset(int32_t x, int32_t y)
{
    globalCaptionOffset_ = {x, y};
    invalidate();
}

void xuiButton::setCaptionAlpha(float alpha)
{
    captionAlpha_ = alpha;
    invalidate();
}

void xuiButton::setTextureAlpha(float alpha)
{
    // Stored so that a later fadeTo starts from this alpha.
    fade_.alpha = alpha;
    for (xuiTexture* texture : textures_) {
        if (texture)
            texture->setDrawAlpha(alpha);
    }
    invalidate();
}

void xuiButton::fadeTo(float target, float duration, float delay)
{
    // Only records the fade; advanceButtonFade moves it on, starting from the alpha last stored in
    // fade_.
    fade_.start = fade_.alpha;
    fade_.target = target;
    fade_.duration = duration;
    fade_.elapsed = 0.0f;
    fade_.delay = delay;
}

xuiTexture* xuiButton::texture(int index) const
{
    return validIndex(index) ? textures_[index] : nullptr;
}

xuiFont* xuiButton::font(int index) const
{
    return validIndex(index) ? fonts_[index] : nullptr;
}

xuiFont* xuiButton::currentFont() const
{
    xuiFont* own = font(state_);
    // A state without a font of its own falls back to the default font, which may itself be null.
    return own ? own : defaultFont_;
}

xuiPoint xuiButton::captionOffset(int index) const
{
    return validIndex(index) ? captionOffsets_[index] : xuiPoint{};
}

xuiPoint xuiButton::captionAnchor() const
{
    const xuiRect& r = storedRect();
    const xuiPoint own = captionOffset(state_);
    // Summed in 64 bits and then saturated, so large rectangles and offsets cannot overflow.
    // Example: x 10, w 101 and no offsets give 50 + 10 - 1 = 59.
    const int64_t x = int64_t{r.w / 2} + r.x - 1 + own.x + globalCaptionOffset_.x;
    const int64_t y = int64_t{r.h / 2} + r.y - 1 + own.y + globalCaptionOffset_.y;
    return {xuiRect::saturate(x), xuiRect::saturate(y)};
}

// ---- Frame steps ----------------------------------------------------------------------------

void xuiButton::update(float)
{
    // A click becomes ready only in render, so it fires on the first update after the frame drawn
    // once the button was released.
    if (!clickReady_)
        return;
    clickPending_ = false;
    clickReady_ = false;
    onClick();
}

void xuiButton::render(xuiRenderContext& context)
{
    const xuiRect r = getRect(false);
    if (xuiTexture* shown = texture(state_))
        context.drawTexture({0, 0, r.w, r.h}, *shown, r.x, r.y);
    context.setFont(currentFont());
    context.setTextAlign(XUI_ALIGN_CENTER);
    context.setTextPlacement(XUI_PLACE_MIDDLE);
    // Example: alpha 0.5 gives floor(127.5) = 127; results outside 0..255 are clamped.
    const float alpha = std::clamp(std::floor(captionAlpha_ * 255.0f), 0.0f, 255.0f);
    context.setTextAlpha(static_cast<int32_t>(alpha));
    if (!characters_.empty()) {
        const xuiPoint anchor = captionAnchor();
        context.drawText(characters_, anchor.x, anchor.y);
    }
    markDrawn();
}

void xuiButton::markDrawn()
{
    if (clickPending_)
        clickReady_ = true;
}

bool advanceButtonFade(xuiButtonFade& fade, float dt, float& alpha)
{
    // A duration of zero or less means no fade runs, and alpha is left untouched.
    if (fade.duration <= 0.0f)
        return false;
    fade.delay -= dt;
    // Example: delay 0.5 and dt 0.25 wait one call. The next call brings delay to 0 and adds the
    // full 0.25 to elapsed, so with start 0, target 1 and duration 1, alpha becomes 0.25.
    if (fade.delay > 0.0f)
        return false;
    fade.delay = 0.0f;
    fade.elapsed += dt;
    const float share = std::min(fade.elapsed / fade.duration, 1.0f);
    alpha = std::clamp(fade.start + (fade.target - fade.start) * share, 0.0f, 1.0f);
    // The last step lands on target exactly and zeroes duration, so later calls return false until
    // fadeTo starts another fade.
    if (fade.elapsed >= fade.duration) {
        alpha = fade.target;
        fade.duration = 0.0f;
    }
    return true;
}

// ---- Input ----------------------------------------------------------------------------------

bool xuiButton::contains(int32_t x, int32_t y) const
{
    return storedRect().containsPoint(x, y);
}

bool xuiButton::handleEvent(const xuiEvent& event)
{
    // A disabled button ignores all input, and events without a pointer position are never
    // handled.
    if (state_ == STATE_DISABLED || !event.hasPosition())
        return false;
    const bool inside = contains(event.x, event.y);
    switch (event.type) {
    case XUI_EVENT_MOUSEMOTION:
        return handleMotion(event, inside);
    case XUI_EVENT_MOUSEBUTTONDOWN:
        return event.button == kLeftButton && handleLeftDown(inside);
    case XUI_EVENT_MOUSEBUTTONUP:
        return event.button == kLeftButton && handleLeftUp(inside);
    default:
        return false;
    }
}

bool xuiButton::handleMotion(const xuiEvent& event, bool inside)
{
    // With the left button held, only crossing the edge during a press changes state.
    if (event.button & kLeftHeldBit) {
        if (state_ == STATE_PRESSED_OUTSIDE && inside) {
            setState(STATE_PRESSED);
            return true;
        }
        if (state_ == STATE_PRESSED && !inside) {
            // Leaving while held abandons the press.
            setState(STATE_NORMAL);
            return true;
        }
        return false;
    }
    // Motion with some other button held changes nothing.
    if (event.button != 0)
        return false;
    if (state_ == STATE_NORMAL && inside) {
        setState(STATE_HOVER);
        playControlSound(hoverSound_);
        return true;
    }
    if (state_ == STATE_HOVER && !inside) {
        setState(STATE_NORMAL);
        return true;
    }
    return false;
}

// A press before any motion over the button finds it still normal and does nothing.
bool xuiButton::handleLeftDown(bool inside)
{
    if (state_ != STATE_HOVER || !inside)
        return false;
    setState(STATE_PRESSED);
    playControlSound(clickSound_);
    return true;
}

bool xuiButton::handleLeftUp(bool inside)
{
    if (state_ == STATE_PRESSED) {
        setState(inside ? STATE_HOVER : STATE_NORMAL);
        // Kept set if already pending, so a release outside cannot cancel a click not yet
        // delivered.
        clickPending_ = clickPending_ || inside;
        return true;
    }
    // A release inside without a press here, such as a press that began off the button, still
    // shows the hover look.
    if (inside) {
        setState(STATE_HOVER);
        return true;
    }
    if (state_ == STATE_HOVER || state_ == STATE_PRESSED_OUTSIDE) {
        setState(STATE_NORMAL);
        return true;
    }
    return false;
}

// ---- Reading --------------------------------------------------------------------------------

void xuiButton::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    const auto texture = [&](const char* name) {
        return cache.lookupAs<xuiTexture>(attributes.getAttribute(name), XUI_TYPE_TEXTURE);
    };
    const auto font = [&](const char* name) { return cache.lookupAs<xuiFont>(attributes.getAttribute(name), XUI_TYPE_FONT); };
    const auto sound = [&](const char* name) { return cache.lookupAs<xuiSFX>(attributes.getAttribute(name), XUI_TYPE_SFX); };

    // The hover look also stands for a press whose pointer went outside.
    setTexture(texture("texnormal"), STATE_NORMAL);
    setTexture(texture("texhover"), STATE_HOVER);
    setTexture(texture("texhover"), STATE_PRESSED_OUTSIDE);
    setTexture(texture("texpushed"), STATE_PRESSED);
    setTexture(texture("texdisabled"), STATE_DISABLED);
    setClickSound(sound("sfx"));
    setHoverSound(sound("sfxrollover"));
    setCaption(attributes.getAttribute("caption"));
    setDefaultFont(font("font"));
    setFont(STATE_NORMAL, font("fontnormal"));
    setFont(STATE_HOVER, font("fonthover"));
    setFont(STATE_PRESSED_OUTSIDE, font("fonthover"));
    setFont(STATE_PRESSED, font("fontpushed"));
    setFont(STATE_DISABLED, font("fontdisabled"));
    // Only the pressed caption moves: it follows the picture pressed in.
    setCaptionOffset(STATE_PRESSED, integerAttribute(attributes, "captionoffsetx"),
                     integerAttribute(attributes, "captionoffsety"));
    if (attributes.hasAttribute("alphatext"))
        setCaptionAlpha(1.0f - decimalAttribute(attributes, "alphatext"));
    setGlobalCaptionOffset(integerAttribute(attributes, "globalcaptionoffsetx"),
                           integerAttribute(attributes, "globalcaptionoffsety"));
    // Applied after the caption alpha, so a disabled button shows 0.6 whatever alphatext said.
    if (booleanAttribute(attributes, "disabled"))
        setState(STATE_DISABLED);
    takeMissingSize(*this, textures_, attributes.hasAttribute("w"), attributes.hasAttribute("h"));
}

// ---- Shared by the controls -----------------------------------------------------------------

void playControlSound(xuiSFX* sound)
{
    // A null sound reaches neither the listener nor the sound itself.
    if (!sound)
        return;
    if (soundListener)
        soundListener(sound);
    sound->play();
}

void setControlSoundListener(xuiControlSoundListener listener)
{
    soundListener = listener;
}

xuiSize largestTextureSize(std::span<xuiTexture* const> textures)
{
    xuiSize size;
    // Null entries are skipped. Width and height are maximised separately, so the result may match
    // no single texture.
    for (const xuiTexture* texture : textures) {
        if (texture) {
            size.w = std::max(size.w, texture->width());
            size.h = std::max(size.h, texture->height());
        }
    }
    return size;
}

void takeMissingSize(xuiControl& control, std::span<xuiTexture* const> textures, bool hasWidth, bool hasHeight)
{
    if (hasWidth && hasHeight)
        return;
    // Example: textures 120x40 and 128x36 with only w given keep the stored width and take height
    // 40.
    const xuiSize largest = largestTextureSize(textures);
    const xuiRect& r = control.storedRect();
    control.setSize(hasWidth ? r.w : largest.w, hasHeight ? r.h : largest.h);
}

} // namespace kel
