/*
 * Runs a leave dialog that freezes a node beneath it and shows an overlay and a frame while it is
 * open. onOpen shows the frame and overlay, freezes the underlay, resets hover on the overlay's
 * buttons, plays the open sound and marks the dialog OPEN. onReady undoes these, plays the close
 * sound, clears the update flag and marks the dialog CLOSED. popUp opens the dialog on a timer:
 * update counts elapsed_ toward time_ and calls onReady once it is reached. Every node and sound
 * comes from a named reference in readAttributes, and the dialog starts hidden.
 */
#include "kelLeaveDialog.h"

#include "xui/game/kelKinds.h"
#include "xui/game/kelPointerHover.h"
#include "xui/xuiContainer.h"
#include "xui/xuiButton.h"
#include "xui/xuiFrame.h"
#include "xui/xuiSFX.h"
#include "xui/xuiValueSyntax.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

#include <string>

namespace kel {

namespace {

// Nodes that are not controls are passed over, since only controls can be invalidated.
void invalidateControl(xuiNode* node)
{
    if (xuiControl* control = xuiControl::cast(node))
        control->invalidate();
}

} // namespace

kelLeaveDialog::kelLeaveDialog() : xuiDialog(KEL_TYPE_LEAVEDIALOG)
{
}

kelLeaveDialog* kelLeaveDialog::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_LEAVEDIALOG) ? static_cast<kelLeaveDialog*>(node) : nullptr;
}

bool kelLeaveDialog::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL, XUI_TYPE_CONTAINER, XUI_TYPE_DIALOG});
}

void kelLeaveDialog::setSounds(xuiSFX* open, xuiSFX* close)
{
    openSound_ = open;
    closeSound_ = close;
}

xuiSFX* kelLeaveDialog::specialSound(int n) const
{
    // n counts from 1, so n 1 reads specialSounds_[0]. Zero, negative values and values past
    // kSpecialSoundCount give null.
    return n >= 1 && n <= kSpecialSoundCount ? specialSounds_[n - 1] : nullptr;
}

// ---- Opening and closing --------------------------------------------------------------------

void kelLeaveDialog::onOpen()
{
    if (frame_)
        frame_->show();
    // The underlay is frozen before the overlay shows, so it stops taking input while the dialog
    // is up.
    freezeUnderlay();
    if (overlay_) {
        overlay_->show();
        invalidateControl(overlay_);
        // The hover reset applies only when the overlay is a container, since it walks the
        // overlay's buttons.
        if (xuiContainer* panel = xuiContainer::cast(overlay_))
            hoverPanelButtons(*panel);
    }
    playControlSound(openSound_);
    openState_ = OPEN;
}

void kelLeaveDialog::onReady()
{
    if (frame_)
        frame_->hide();
    releaseUnderlay();
    if (overlay_) {
        overlay_->hide();
        invalidateControl(overlay_);
    }
    playControlSound(closeSound_);
    // Clears XUI_FLAG_UPDATE, the flag popUp sets, once the dialog has closed.
    setFlags(flags() & ~XUI_FLAG_UPDATE);
    openState_ = CLOSED;
}

// Still drawn, but neither updated nor given input while the dialog is up.
void kelLeaveDialog::freezeUnderlay()
{
    if (!underlay_)
        return;
    underlay_->freeze();
    invalidateControl(underlay_);
}

void kelLeaveDialog::releaseUnderlay()
{
    if (!underlay_)
        return;
    underlay_->show();
    invalidateControl(underlay_);
    // Buttons nested anywhere in the underlay, so none keeps a hover look the pointer has left.
    xuiContainer* frozen = xuiContainer::cast(underlay_);
    // Hover is reset on the underlay's buttons only when both an overlay and a container underlay
    // exist.
    if (overlay_ && frozen)
        hoverButtonsBelow(*frozen);
}

// ---- Self-timed pop-up ----------------------------------------------------------------------

void kelLeaveDialog::popUp()
{
    // The timer is reset before opening, so calling popUp again restarts the full wait.
    elapsed_ = 0.0f;
    timing_ = true;
    onOpen();
    // The update flag is set after onOpen, because onOpen itself does not set it.
    setFlags(flags() | XUI_FLAG_UPDATE);
}

void kelLeaveDialog::update(float dt)
{
    // The base dialog updates first, then the timer advances.
    xuiDialog::update(dt);
    if (!timing_)
        return;
    elapsed_ += dt;
    // Written as "not yet" so that a time that is no number closes at once instead of never.
    if (!(elapsed_ < time_)) {
        timing_ = false;
        onReady();
    }
}

// ---- Reading --------------------------------------------------------------------------------

void kelLeaveDialog::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    underlay_ = cache.lookup(attributes.getAttribute("underlay"));
    overlay_ = cache.lookup(attributes.getAttribute("overlay"));
    frame_ = cache.lookupAs<xuiFrame>(attributes.getAttribute("frame"), XUI_TYPE_FRAME);
    openSound_ = cache.lookupAs<xuiSFX>(attributes.getAttribute("opendialogsfx"), XUI_TYPE_SFX);
    closeSound_ = cache.lookupAs<xuiSFX>(attributes.getAttribute("closedialogsfx"), XUI_TYPE_SFX);
    for (int i = 0; i < kSpecialSoundCount; ++i) {
        // Attribute names run from "specialsfx1" to "specialsfx" followed by kSpecialSoundCount,
        // matching specialSound's 1-based n.
        const std::string name = "specialsfx" + std::to_string(i + 1);
        specialSounds_[i] = cache.lookupAs<xuiSFX>(attributes.getAttribute(name), XUI_TYPE_SFX);
    }
    // time_ is compared against the sum of dt values passed to update.
    time_ = decimalAttribute(attributes, "time");
    // Width and height fall back to kDefaultWidth and kDefaultHeight when not given, and centered
    // defaults to true.
    width_ = integerAttribute(attributes, "width", kDefaultWidth);
    height_ = integerAttribute(attributes, "height", kDefaultHeight);
    centered_ = booleanAttribute(attributes, "centered", true);
    // The dialog stays hidden until it is opened.
    hide();
}

} // namespace kel
