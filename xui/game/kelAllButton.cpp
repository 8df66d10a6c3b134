/*
 * A push button for the game's screens. A click hides or freezes the node given as its underlay,
 * shows up to two overlays, and finally passes its value to its owner. Each frame, the button
 * first advances its own alpha fade on both caption and texture, then runs the base button update.
 * readAttributes wires the underlay, overlays and value by looking up attribute text in the node
 * cache, so those nodes must already be cached when the button is read; the setters do the same
 * wiring from code.
 */
#include "kelAllButton.h"

#include "kelKinds.h"
#include "kelPointerHover.h"

#include "xui/game/kelButtonNames.h"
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
constexpr std::array<std::string_view, 3> kFreezingValues = {kOptionsBtn, "instructionsBtn", kViewHighScoresBtn};

// Exact, case-sensitive match against kFreezingValues. Every other value, the empty one included,
// hides the underlay.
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
    // Null and nodes of other kinds both give null.
    return node != nullptr && node->isKindOf(KEL_TYPE_ALLBUTTON) ? static_cast<kelAllButton*>(node) : nullptr;
}

bool kelAllButton::isKindOf(int32_t kind) const
{
    // Besides its own kind, the button also counts as a control and as a button.
    return countsAs(*this, kind, {XUI_TYPE_CONTROL, XUI_TYPE_BUTTON});
}

bool kelAllButton::applyCursor(xuiCursor* cursor)
{
    // A disabled button leaves the cursor as it is and reports false.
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
    float alpha = 0.0f;
    // When advanceButtonFade reports no change, both alphas keep their current values.
    if (!advanceButtonFade(fadeRecord(), dt, alpha))
        return;
    setCaptionAlpha(alpha);
    setTextureAlpha(alpha);
}

// ---- Click ----------------------------------------------------------------------------------

void kelAllButton::onClick()
{
    // The underlay is switched first, then the overlays are shown, and the owner hears of the
    // click last, once the dialog is already up.
    switchUnderlay();
    if (overlay_) {
        overlay_->show();
        // Only an overlay that is a container gets its buttons updated to the pointer's look.
        if (xuiContainer* overlay = xuiContainer::cast(overlay_))
            hoverPanelButtons(*overlay);
    }
    if (overlay2_)
        overlay2_->show();
    // With no owner or an empty value, the click changes only what is shown.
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

// ---- Reading --------------------------------------------------------------------------------

void kelAllButton::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache, xuiNode* parent)
{
    underlay_ = cache.lookup(attributes.getAttribute("underlay"));
    overlay_ = cache.lookup(attributes.getAttribute("overlay"));
    overlay2_ = cache.lookup(attributes.getAttribute("overlay2"));
    value_ = attributes.getAttribute("value");
    // Centring needs a parent with a width; a button listed directly in a document stays put.
    xuiControl* holder = xuiControl::cast(parent);
    // Centring takes effect only when the parent is a control. The x position becomes half the
    // parent's width minus half the button's, and y is kept: in a 800-wide parent, a 200-wide
    // button is placed at x 300.
    if (attributes.getAttribute("center") == "true" && holder) {
        const xuiRect& r = storedRect();
        setPosition(holder->getRect(false).w / 2 - r.w / 2, r.y);
    }
}

} // namespace kel
