#include "kelAllButton.h"

#include "kelKinds.h"

#include "platform/gfLibrary.h"
#include "xui/xuiContainer.h"
#include "xui/xuiCursor.h"
#include "xui/xuiValueSyntax.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kel {

namespace {

// Dialogs opened by these buttons sit over a screen that stays visible, only frozen.
constexpr std::array<std::string_view, 3> kFreezingValues = {"optionsBtn", "instructionsBtn", "viewHighScoresBtn"};

bool freezesUnderlay(const std::string& value)
{
    return std::find(kFreezingValues.begin(), kFreezingValues.end(), value) != kFreezingValues.end();
}

} // namespace

kelAllButton::kelAllButton() : xuiButton(KEL_TYPE_ALLBUTTON)
{
}

kelAllButton* kelAllButton::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_ALLBUTTON) ? static_cast<kelAllButton*>(node) : nullptr;
}

bool kelAllButton::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL, XUI_TYPE_BUTTON});
}

bool kelAllButton::applyCursor(xuiCursor* cursor)
{
    if (state() == STATE_DISABLED)
        return false;
    if (cursor)
        cursor->setHardwareCursor("hand");
    return true;
}

// ---- Frame step -----------------------------------------------------------------------------

void kelAllButton::update(float dt)
{
    runFade(dt);
    xuiButton::update(dt);
}

void kelAllButton::runFade(float dt)
{
    xuiButtonFade& fade = fadeRecord();
    if (fade.duration <= 0.0f)
        return;
    fade.delay -= dt;
    if (fade.delay > 0.0f)
        return;
    fade.delay = 0.0f;
    fade.elapsed += dt;
    const float share = std::min(fade.elapsed / fade.duration, 1.0f);
    float alpha = std::clamp(fade.start + (fade.target - fade.start) * share, 0.0f, 1.0f);
    if (fade.elapsed >= fade.duration) {
        alpha = fade.target;
        fade.duration = 0.0f;
    }
    setCaptionAlpha(alpha);
    setTextureAlpha(alpha);
}

// ---- Click ----------------------------------------------------------------------------------

void kelAllButton::onClick()
{
    switchUnderlay();
    if (overlay_) {
        overlay_->show();
        if (xuiContainer* overlay = xuiContainer::cast(overlay_))
            hoverOverlayButtons(*overlay);
    }
    if (overlay2_)
        overlay2_->show();
    if (owner_ && !value_.empty())
        owner_->onButton(value_);
}

void kelAllButton::switchUnderlay()
{
    if (!underlay_)
        return;
    if (freezesUnderlay(value_))
        underlay_->freeze();
    else
        underlay_->hide();
}

void kelAllButton::hoverOverlayButtons(xuiContainer& overlay)
{
    int mouseX = 0;
    int mouseY = 0;
    gfSDLGetMouseState(&mouseX, &mouseY);
    const xuiRect& origin = overlay.storedRect();
    for (int i = 0; i < overlay.childCount(); ++i) {
        xuiButton* button = xuiButton::cast(overlay.childAt(i));
        // A disabled button keeps its look: hovering must not bring it back to life.
        if (!button || button->state() == STATE_DISABLED)
            continue;
        const xuiRect& r = button->storedRect();
        const int64_t left = int64_t{r.x} + origin.x;
        const int64_t top = int64_t{r.y} + origin.y;
        const bool inside = mouseX >= left && mouseX <= left + r.w && mouseY >= top && mouseY <= top + r.h;
        button->setState(inside ? STATE_HOVER : STATE_NORMAL);
    }
}

// ---- Reading --------------------------------------------------------------------------------

void kelAllButton::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache, xuiNode* parent)
{
    underlay_ = cache.lookup(attributes.getAttribute("underlay"));
    overlay_ = cache.lookup(attributes.getAttribute("overlay"));
    overlay2_ = cache.lookup(attributes.getAttribute("overlay2"));
    value_ = attributes.getAttribute("value");
    // Centring needs a parent with a width; a button listed directly in a document stays put.
    xuiControl* holder = xuiControl::cast(parent);
    if (attributes.getAttribute("center") == "true" && holder) {
        const xuiRect& r = storedRect();
        setPosition(holder->getRect(false).w / 2 - r.w / 2, r.y);
    }
}

} // namespace kel
