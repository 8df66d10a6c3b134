/*
 * Runs the HUD hint button. A click finds the hint target for the host's current mode and asks it
 * to show a hint; only when one was shown does it charge the penalty and start the recharge meter.
 * targetOfMode maps a mode to its kTargets entry, and that entry's index also indexes targets_,
 * the nodes read from the attributes. update advances elapsed_ each frame, and finishRecharge
 * makes the button ready again and lengthens the next wait. While recharging, render draws the
 * meter in place of the normal button, and handleEvent and applyCursor refuse input.
 */
#include "kelHint.h"

#include "kelDefaultHost.h"
#include "kelHintTarget.h"
#include "kelScore.h"

#include "platform/utf8.h"
#include "xui/game/kelKinds.h"
#include "xui/xuiCursor.h"
#include "xui/xuiImage.h"
#include "xui/xuiSFX.h"
#include "xui/xuiTexture.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

#include <algorithm>
#include <cmath>

namespace kel {

namespace {

// This is a linear search: it returns the first entry with the mode, or null for a mode without a
// screen.
const kelHint::Target* targetOfMode(int32_t mode)
{
    const auto found = std::find_if(kelHint::kTargets.begin(), kelHint::kTargets.end(),
                                    [mode](const kelHint::Target& target) { return target.mode == mode; });
    return found != kelHint::kTargets.end() ? &*found : nullptr;
}

} // namespace

kelHint::kelHint() : xuiButton(KEL_TYPE_HINT)
{
}

kelHint* kelHint::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_HINT) ? static_cast<kelHint*>(node) : nullptr;
}

bool kelHint::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL, XUI_TYPE_BUTTON});
}

kelGameHost& kelHint::host() const
{
    // host_ stays null until setHost is called, and every use of the host goes through
    // hostOrDefault with it.
    return hostOrDefault(host_);
}

xuiNode* kelHint::targetNode(int32_t mode) const
{
    const Target* target = targetOfMode(mode);
    // An entry's offset in kTargets is its slot in targets_: mode 6 is entry 2, so targets_[2]
    // holds the tile game node.
    return target ? targets_[target - kTargets.data()] : nullptr;
}

kelHintTarget* kelHint::hintTarget(int32_t mode) const
{
    return hintTargetOf(targetNode(mode));
}

// ---- Click ----------------------------------------------------------------------------------

void kelHint::onClick()
{
    const int32_t mode = host().currentMode();
    // hintTarget is virtual, so a subclass can supply the target in place of the node lookup.
    kelHintTarget* target = hintTarget(mode);
    // A hint that shows nothing must not cost the player anything.
    if (!target || !target->showHint())
        return;
    // Only entries marked costsPenalty charge the score keeper, so a hint in match three (mode 14)
    // is free.
    if (const Target* row = targetOfMode(mode); row && row->costsPenalty) {
        if (kelScore* score = host().scoreKeeper())
            score->hintUsed();
    }
    // With unlimited hints no recharge starts and the button stays usable. Otherwise the meter
    // restarts from empty.
    if (!host().unlimitedHints()) {
        recharging_ = true;
        elapsed_ = 0.0f;
        invalidate();
    }
    // The divider is shown here, but update sets its alpha to zero every frame.
    if (divider_)
        divider_->show();
}

bool kelHint::handleEvent(const xuiEvent& event)
{
    // The check short-circuits, so while recharging the base button sees no events at all and no
    // second click can reach onClick.
    return !recharging_ && xuiButton::handleEvent(event);
}

bool kelHint::applyCursor(xuiCursor* cursor)
{
    // Returning false leaves the cursor untouched while the button cannot be used.
    if (recharging_ || state() == STATE_DISABLED)
        return false;
    if (cursor)
        cursor->setHardwareCursor("hand");
    return true;
}

// ---- Recharge -------------------------------------------------------------------------------

void kelHint::update(float dt)
{
    xuiButton::update(dt);
    // The base update runs first, then the meter advances.
    recharge(dt);
    if (divider_)
        divider_->setAlpha(0.0f);
}

void kelHint::recharge(float dt)
{
    // A disabled button (the game is paused, a dialog is up) holds its meter where it is.
    if (!recharging_ || state() == STATE_DISABLED)
        return;
    elapsed_ += dt;
    invalidate();
    // With a 20-second wait, the frame that brings elapsed_ to 20 or past it finishes the
    // recharge.
    if (elapsed_ >= rechargeTime_)
        finishRecharge();
}

void kelHint::finishRecharge()
{
    playControlSound(meterSound_);
    // Each wait grows by half and is capped at 90 seconds: 20, 30, 45, 67.5, then 90 instead of
    // 101.25. With unlimited hints the wait is left unchanged.
    if (!host().unlimitedHints())
        rechargeTime_ = std::min(rechargeTime_ * kRechargeGrowth, kLongestRechargeSeconds);
    recharging_ = false;
    // Restoring STATE_NORMAL makes the button usable and drawn normally again.
    setState(STATE_NORMAL);
}

void kelHint::resetRecharge()
{
    // With unlimited hints the wait is 1 second; otherwise it returns to 20 seconds.
    rechargeTime_ = host().unlimitedHints() ? kUnlimitedRechargeSeconds : kFirstRechargeSeconds;
}

void kelHint::resetMeter()
{
    resetRecharge();
    elapsed_ = 0.0f;
    recharging_ = false;
    setState(STATE_NORMAL);
}

// ---- Drawing --------------------------------------------------------------------------------

void kelHint::render(xuiRenderContext& context)
{
    if (!recharging_ || state() == STATE_DISABLED) {
        xuiButton::render(context);
        return;
    }
    const xuiRect r = getRect(false);
    if (const xuiTexture* empty = texture(STATE_DISABLED))
        context.drawTexture({0, 0, r.w, r.h}, *empty, r.x, r.y);
    // share is elapsed_ over the wait, kept within 0..1, and a wait of zero or less counts as
    // full. With a width of 200 and 10 of 20 seconds gone, filled is 100 pixels.
    const float share = rechargeTime_ > 0.0f ? std::clamp(elapsed_ / rechargeTime_, 0.0f, 1.0f) : 1.0f;
    const int32_t filled = static_cast<int32_t>(std::floor(share * static_cast<float>(r.w)));
    // The normal picture is drawn only once at least one pixel is recharged, clipped to the filled
    // width.
    if (const xuiTexture* full = texture(STATE_NORMAL); full && filled > 0)
        context.drawTexture({0, 0, filled, r.h}, *full, r.x, r.y);
    drawCaption(context);
}

// As the button draws it: centred on its anchor, with the caption's alpha.
void kelHint::drawCaption(xuiRenderContext& context)
{
    if (caption().empty())
        return;
    context.setFont(currentFont());
    context.setTextAlign(XUI_ALIGN_CENTER);
    context.setTextPlacement(XUI_PLACE_MIDDLE);
    // captionAlpha in 0..1 is scaled to 0..255 and floored, so 0.5 gives 127.
    context.setTextAlpha(static_cast<int32_t>(std::clamp(std::floor(captionAlpha() * 255.0f), 0.0f, 255.0f)));
    const xuiPoint anchor = captionAnchor();
    // The caption is stored as UTF-8 and decoded before drawing.
    context.drawText(decodeUtf8(caption()), anchor.x, anchor.y);
}

// ---- Reading --------------------------------------------------------------------------------

void kelHint::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    meterSound_ = cache.lookupAs<xuiSFX>(attributes.getAttribute("hintmetersfx"), XUI_TYPE_SFX);
    // Each screen is looked up with the kind from its kTargets entry and stored at the same index,
    // which is the index targetNode reads back.
    for (std::size_t i = 0; i < kTargets.size(); ++i)
        targets_[i] = cache.lookup(attributes.getAttribute(kTargets[i].attribute), kTargets[i].kind);
    divider_ = cache.lookupAs<xuiImage>(attributes.getAttribute("hintdivider"), XUI_TYPE_IMAGE);
}

} // namespace kel
