// The application's screen and dialog fades. While a fade runs it owns the drawing (through the
// render hook) and input is held back; it draws two pictures prepared when it began, and at its
// end puts the faded node back and runs its continuation.
#include "kelApplication.h"

#include "app/kelTrace.h"
#include "platform/gfLibrary.h"
#include "xui/xuiDialog.h"
#include "xui/xuiFrame.h"
#include "xui/xuiRenderContext.h"
#include "xui/xuiRenderingTraversal.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace kel {

namespace {

// Tests a numeric span, so which kinds count rests on the values of the kDim constants: a kind
// declared between the two ends joins it, and one outside does not.
bool dimFadesWithAlpha(int32_t dimKind)
{
    return dimKind >= kDimHalfFading && dimKind <= kDimThreeQuarter;
}

// Clamps to 0..255 and then truncates toward zero: 95.5 gives 95, 300 gives 255 and -4 gives 0.
int32_t clampByte(float value)
{
    return value < 0.0f ? 0 : (value > 255.0f ? 255 : static_cast<int32_t>(value));
}

// The dim control's alpha for a fade at alpha; -1 for kinds that draw no dim control.
int32_t dimAlpha(int32_t dimKind, float alpha, int32_t ownAlpha)
{
    // The fading kinds scale their full strength by the fade's alpha, and the fixed kinds ignore
    // it: at alpha 0.5, kDimThreeQuarterFading gives 95 while kDimThreeQuarter stays 191.
    switch (dimKind) {
    case kDimHalfFading:
        return clampByte(alpha * 128.0f);
    case kDimThreeQuarterFading:
        return clampByte(alpha * 191.0f);
    case kDimHalf:
        return 128;
    case kDimThreeQuarter:
        return 191;
    case kDimOwnAlphaFading:
        return clampByte(alpha * static_cast<float>(ownAlpha));
    case kDimOwnAlpha:
        return ownAlpha;
    default:
        return -1;
    }
}

// A null control, or a control of another kind, gives null, so drawDim and the dim set-up skip dim
// controls that are not frames.
xuiFrame* asFrame(xuiControl* control)
{
    return control && control->isKindOf(XUI_TYPE_FRAME) ? static_cast<xuiFrame*>(control) : nullptr;
}

void drawWholeTexture(xuiRenderContext& drawing, const xuiTexture& texture)
{
    drawing.drawTexture(xuiRect{0, 0, texture.width(), texture.height()}, texture, 0, 0);
}

} // namespace

xuiControl* kelApplication::screenContainer(int32_t screenId) const
{
    // An unknown screen id gives null, and showScreen and fadeOutScreen then return without
    // starting anything or calling onDone.
    const auto found = screens.find(screenId);
    return found == screens.end() ? nullptr : found->second;
}

// ---- Shared ----

void kelApplication::installFadeHook(RenderHook hook, void* event)
{
    // drawDialogFade and drawScreenFade cast the event argument back to their own event type, so
    // each hook must be installed together with its matching event.
    renderHook = hook;
    hookContext = this;
    renderArgument = event;
    fadeInProgress = true;
}

void kelApplication::clearFadeHook()
{
    renderHook = nullptr;
    renderArgument = nullptr;
    fadeInProgress = false;
    // The fade drew over the screen; the tree draws it whole again.
    rootDocument.invalidateAll();
}

// Moves a fade on by one frame and gives its alpha; false while the delay before it runs down
// (the tree is drawn meanwhile).
bool kelApplication::advanceFade(kelFadeTiming& timing, float seconds, float& alpha)
{
    // fadeDelay is shared by both fades and counts down in frame time, and the frame that takes it
    // below zero is still skipped with no carry-over: from 0.05 with 0.033-second frames it goes
    // to 0.017, then to -0.016, and only the third frame advances the fade.
    if (fadeDelay > 0.0f) {
        fadeDelay -= seconds;
        return false;
    }
    timing.elapsed += seconds;
    alpha = timing.alpha();
    return true;
}

void kelApplication::drawRootInto(xuiTexture& target)
{
    rootDocument.invalidateAll();
    xuiRenderContext context(target);
    xuiRenderingTraversal(context).traverse(&rootDocument);
}

void kelApplication::completeRunningFade()
{
    // The dialog is finished first, then the screen; each finish puts its node back and runs its
    // continuation at once, so the fade about to start reuses an idle event.
    if (fadeDialogEvent_.running) {
        fadeDialogEvent_.timing.elapsed = 1.0f / fadeDialogEvent_.timing.rate;
        finishDialogFade();
    }
    if (fadeScreenEvent_.running) {
        fadeScreenEvent_.timing.elapsed = 1.0f / fadeScreenEvent_.timing.rate;
        finishScreenFade();
    }
}

void kelApplication::abandonRunningFades()
{
    // Unlike completeRunningFade, the continuations are dropped without being run, and dialogState
    // is left as it was.
    for (kelFadeEvent* fade : std::initializer_list<kelFadeEvent*>{&fadeScreenEvent_, &fadeDialogEvent_}) {
        fade->running = false;
        fade->onDone = nullptr;
    }
    fadeScreenEvent_.container.putBack();
    fadeDialogEvent_.overlay.putBack();
    clearFadeHook();
}

// ---- Dialogs ----

// A dialog opened from another (deleting a player from the player list) closes back onto it, so
// the open ones are kept in order and the topmost is the one shown.
void kelApplication::noteDialogOpen(const std::string& id, bool open)
{
    // Erasing before appending keeps each id once and moves a reopened one to the top: opening A
    // then B gives [A, B] and shows B; closing B shows A; reopening A while both are open gives
    // [B, A] and shows A.
    std::erase(openDialogIds_, id);
    if (open)
        openDialogIds_.push_back(id);
    shownDialogId = openDialogIds_.empty() ? std::string() : openDialogIds_.back();
}

bool kelApplication::dialogOpen(std::string_view id) const
{
    return std::find(openDialogIds_.begin(), openDialogIds_.end(), id) != openDialogIds_.end();
}

void kelApplication::showDialog(xuiDialog* dialog, int32_t dimKind, float seconds, FadeDone onDone)
{
    if (!dialog)
        return;
    // A fade that is still running, such as this dialog's own fade-out, ends here before the
    // dialog is noted as open.
    completeRunningFade();
    noteDialogOpen(dialog->id(), true);
    trace("dialog " + dialog->id() + " show");
    // onOpen runs before startDialogFade takes the picture, so whatever it changes shows in the
    // fade.
    dialog->onOpen();
    // Kept for hideDialog, which takes no kind and fades the dim the way it was shown.
    lastDimKind_ = dimKind;
    xuiNode* overlay = dialog->getOverlay();
    dialogState = kDialogFadingIn;
    // With no overlay or no positive length, no fade starts and onDone is never called.
    if (!overlay || seconds <= 0.0f)
        return;

    fadeDialogEvent_.dimKind = dimKind;
    fadeDialogEvent_.dimNode = dialog->getDimControl();
    // Kinds that fade with alpha start the frame at alpha 0, and kDimOwnAlphaFading stops the tree
    // from rendering the dim control, since drawDim paints the dim while the fade runs;
    // finishDialogFade sets both for the end.
    if (xuiFrame* dim = asFrame(fadeDialogEvent_.dimNode); dim && dimFadesWithAlpha(dimKind))
        dim->setAlpha(0);
    if (fadeDialogEvent_.dimNode && dimKind == kDimOwnAlphaFading)
        fadeDialogEvent_.dimNode->setFlags(fadeDialogEvent_.dimNode->flags() & ~XUI_FLAG_RENDER);
    fadeDialogEvent_.onDone = std::move(onDone);
    startDialogFade(overlay, 0.0f, 1.0f, seconds, kFadeTowardsVisible);
}

void kelApplication::hideDialog(xuiDialog* dialog, float seconds, FadeDone onDone)
{
    if (!dialog)
        return;
    completeRunningFade();
    trace("dialog " + dialog->id() + " hide");
    noteDialogOpen(dialog->id(), false);
    dialog->onReady();
    xuiNode* overlay = dialog->getOverlay();
    // Without a fade the dialog is gone at once: the state becomes kDialogNone and onDone is not
    // called.
    if (!overlay || seconds <= 0.0f) {
        dialogState = kDialogNone;
        return;
    }
    fadeDialogEvent_.dimKind = lastDimKind_;
    fadeDialogEvent_.dimNode = dialog->getDimControl();
    fadeDialogEvent_.onDone = std::move(onDone);
    startDialogFade(overlay, 1.0f, 0.0f, seconds, kFadeTowardsHidden);
    dialogState = kDialogFadingOut;
}

void kelApplication::startDialogFade(xuiNode* overlay, float from, float to, float seconds, int32_t direction)
{
    kelFadeDialogEvent& fade = fadeDialogEvent_;
    fade.timing.start(from, to, seconds, direction);
    // take lifts the overlay out before drawRootInto runs, so the background is the tree without
    // the dialog and the picture fades in over it.
    fade.overlay.take(overlay);
    fade.overlay.drawInto(fade.picture);
    drawRootInto(fade.background);
    fade.running = true;
    installFadeHook(drawDialogFade, &fade);
}

bool kelApplication::drawDialogFade(xuiRenderContext* drawing, void* application, void* event, float seconds)
{
    auto& self = *static_cast<kelApplication*>(application);
    auto& fade = *static_cast<kelFadeDialogEvent*>(event);
    float alpha = 0.0f;
    // During the delay true is returned and nothing is drawn here; once the fade runs, it draws
    // every frame itself and returns false.
    if (!self.advanceFade(fade.timing, seconds, alpha))
        return true;
    if (drawing) {
        drawing->setClip(kScreenRect);
        drawWholeTexture(*drawing, fade.background);
        // The order matters: first the background, then the dim at this frame's strength, then the
        // dialog picture on top at alpha.
        self.drawDim(*drawing, alpha);
        fade.picture.setDrawAlpha(alpha);
        drawWholeTexture(*drawing, fade.picture);
    }
    // Finishing from inside the hook means the continuation runs during this draw call.
    if (fade.timing.reached(alpha))
        self.finishDialogFade();
    return false;
}

void kelApplication::drawDim(xuiRenderContext& drawing, float alpha)
{
    xuiFrame* dim = asFrame(fadeDialogEvent_.dimNode);
    if (!dim)
        return;
    const int32_t dimAlphaNow = dimAlpha(fadeDialogEvent_.dimKind, alpha, dim->alpha());
    if (dimAlphaNow < 0)
        return;
    drawing.setFillColor(dim->red(), dim->green(), dim->blue(), dimAlphaNow);
    drawing.fillRect(dim->getRect(true));
}

void kelApplication::finishDialogFade()
{
    kelFadeDialogEvent& fade = fadeDialogEvent_;
    fade.running = false;
    fade.overlay.putBack();
    const bool fadedIn = fade.timing.direction == kFadeTowardsVisible;
    if (fade.dimNode) {
        if (xuiFrame* dim = asFrame(fade.dimNode); dim && dimFadesWithAlpha(fade.dimKind))
            dim->setAlpha(dimAlpha(fade.dimKind, fade.timing.to, 0));
        if (fade.dimKind == kDimOwnAlphaFading || fade.dimKind == kDimOwnAlpha) {
            const int32_t flags = fade.dimNode->flags();
            // Own-alpha kinds end up rendered by the tree after fading in and hidden after fading
            // out.
            fade.dimNode->setFlags(fadedIn ? (flags | XUI_FLAG_RENDER) : (flags & ~XUI_FLAG_RENDER));
        }
    }
    // The hook is cleared before the continuation runs, so a fade it starts installs its own hook
    // afterwards and is not undone.
    clearFadeHook();
    dialogState = fadedIn ? kDialogShown : kDialogNone;
    // The continuation may start the next fade, which reuses this event.
    FadeDone onDone = std::move(fade.onDone);
    fade.onDone = nullptr;
    if (onDone)
        onDone();
}

// ---- Screens ----

void kelApplication::showScreen(int32_t screenId, float seconds, bool crossfade, FadeDone onDone)
{
    xuiControl* container = screenContainer(screenId);
    if (!container)
        return;
    completeRunningFade();
    setCurrentScreen(screenId);
    startScreenFade(container, 0.0f, 1.0f, seconds, kFadeTowardsVisible, crossfade, std::move(onDone));
}

void kelApplication::fadeOutScreen(int32_t screenId, float seconds, FadeDone onDone)
{
    xuiControl* container = screenContainer(screenId);
    if (!container)
        return;
    completeRunningFade();
    startScreenFade(container, 1.0f, 0.0f, seconds, kFadeTowardsHidden, false, std::move(onDone));
}

void kelApplication::startScreenFade(xuiControl* container, float from, float to, float seconds,
                                     int32_t direction, bool crossfade, FadeDone onDone)
{
    kelFadeScreenEvent& fade = fadeScreenEvent_;
    // A fade of no length still runs one frame, so its continuation comes from the main loop.
    fade.timing.start(from, to, seconds > 0.0f ? seconds : 0.001f, direction);
    fade.crossfade = crossfade;
    fade.onDone = std::move(onDone);
    // Only a crossfade needs the background; otherwise each frame starts from black.
    if (crossfade)
        drawRootInto(fade.background);
    fade.container.take(container);
    fade.container.drawInto(fade.picture);
    fade.running = true;
    installFadeHook(drawScreenFade, &fade);
}

bool kelApplication::drawScreenFade(xuiRenderContext* drawing, void* application, void* event, float seconds)
{
    auto& self = *static_cast<kelApplication*>(application);
    auto& fade = *static_cast<kelFadeScreenEvent*>(event);
    float alpha = 0.0f;
    if (!self.advanceFade(fade.timing, seconds, alpha))
        return true;
    if (drawing) {
        drawing->setClip(kScreenRect);
        if (fade.crossfade) {
            drawWholeTexture(*drawing, fade.background);
            fade.picture.setDrawAlpha(alpha);
            drawWholeTexture(*drawing, fade.picture);
        } else {
            // Without a crossfade, the opaque picture is covered by black at (1 - alpha) * 255:
            // alpha 0.25 gives 191 and alpha 1 gives 0.
            drawing->setFillColor(0, 0, 0, 255);
            drawing->fillRect(kScreenRect);
            fade.picture.setDrawAlpha(1.0f);
            drawWholeTexture(*drawing, fade.picture);
            drawing->setFillColor(0, 0, 0, clampByte((1.0f - alpha) * 255.0f));
            drawing->fillRect(kScreenRect);
        }
    }
    if (fade.timing.reached(alpha))
        self.finishScreenFade();
    return false;
}

void kelApplication::finishScreenFade()
{
    kelFadeScreenEvent& fade = fadeScreenEvent_;
    fade.running = false;
    fade.container.putBack();
    clearFadeHook();
    const bool fadedIn = fade.timing.direction == kFadeTowardsVisible;
    FadeDone onDone = std::move(fade.onDone);
    fade.onDone = nullptr;
    onScreenFadeDone(fadedIn);
    if (onDone)
        onDone();
}

} // namespace kel
