/*
 * Drives a map location's button and the layout-slot parts assigned to it. State changes from the
 * base button, from setDone and from the pointer check in update lead to applyLook. applyLook
 * picks one picture and one label column per state from the tables, then calls applyAlpha to give
 * each part its alpha. setCount and setAlpha go straight to applyAlpha, since the dimmed look
 * depends on the count and the alpha. shownState_ records the state whose look was applied, so
 * update re-applies it only on a change.
 */
#include "kelSceneButton.h"

#include "kelGameHost.h"

#include "platform/gfLibrary.h"
#include "platform/safeFormat.h"
#include "xui/game/kelKinds.h"
#include "xui/xuiContainer.h"
#include "xui/xuiImage.h"
#include "xui/xuiLabel.h"
#include "xui/xuiRenderContext.h"
#include "xui/xuiTexture.h"
#include "xui/xuiXMLAttributes.h"

namespace kel {

namespace {

// Which picture and which label of each row a state shows (see the header's table).
constexpr int kPictureOfState[xuiButton::kStateCount] = {0, 1, 2, 2, 2};
constexpr int kLabelOfState[xuiButton::kStateCount] = {0, 1, 2, 2, 0};
// Index 3 is the fourth picture; the state tables never yield it, so it follows done_ alone.
constexpr int kDonePicture = 3;

// Indices are 0-based: state 4 (disabled) gives the third picture and the first label column. A
// state outside the table, such as kNoStateShown (5), takes normal's entry.
int lookIndex(const int (&table)[xuiButton::kStateCount], int32_t state)
{
    return state >= 0 && state < xuiButton::kStateCount ? table[state] : table[xuiButton::STATE_NORMAL];
}

template <typename Node>
void setPartShown(Node* part, bool shown)
{
    if (part)
        part->setShown(shown);
}

} // namespace

// ---- Slot -----------------------------------------------------------------------------------

kelSceneSlot kelSceneSlot::of(const xuiContainer& slot)
{
    // Children 0-3 become the pictures, 4-6 the count labels and 7-9 the name labels; a child's
    // position decides its part.
    kelSceneSlot parts;
    int child = 0;
    for (xuiImage*& picture : parts.pictures)
        picture = xuiImage::cast(slot.childAt(child++));
    for (xuiLabel*& label : parts.countLabels)
        label = xuiLabel::cast(slot.childAt(child++));
    for (xuiLabel*& label : parts.nameLabels)
        label = xuiLabel::cast(slot.childAt(child++));
    return parts;
}

void kelSceneSlot::hideAll() const
{
    for (xuiImage* picture : pictures)
        setPartShown(picture, false);
    for (int i = 0; i < kLabelCount; ++i) {
        setPartShown(countLabels[i], false);
        setPartShown(nameLabels[i], false);
    }
}

// ---- Button ---------------------------------------------------------------------------------

kelSceneButton::kelSceneButton() : xuiButton(KEL_TYPE_SCENEBUTTON)
{
}

kelSceneButton* kelSceneButton::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_SCENEBUTTON) ? static_cast<kelSceneButton*>(node) : nullptr;
}

bool kelSceneButton::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL, XUI_TYPE_BUTTON});
}

void kelSceneButton::setCount(int32_t count)
{
    count_ = count;
    // Captions are written only while XUI_FLAG_RENDER is set, but alpha is always re-applied: a
    // disabled button whose count drops to 0 becomes dimmed.
    if (hasFlags(XUI_FLAG_RENDER)) {
        const std::string text = safeFormat("%d", {count});
        for (xuiLabel* label : slot_.countLabels) {
            if (label)
                label->setCaption(text);
        }
    }
    applyAlpha();
}

void kelSceneButton::setDone(bool done)
{
    done_ = done;
    // Undoing re-enables only a disabled button, so a hover or press state is left alone.
    if (done)
        setState(STATE_DISABLED);
    else if (state() == STATE_DISABLED)
        setState(STATE_NORMAL);
    applyLook();
}

void kelSceneButton::setAlpha(float alpha)
{
    setTextureAlpha(alpha);
    applyAlpha();
}

void kelSceneButton::fadeIn(float delay, float duration)
{
    setAlpha(0.0f);
    fadeTo(1.0f, duration, delay);
    // Without a duration the fade would never run: the button appears at the end of the delay
    // only through a fade, so a zero duration shows it at once.
    if (duration <= 0.0f)
        setAlpha(1.0f);
}

void kelSceneButton::reset()
{
    done_ = false;
    setState(STATE_NORMAL);
    // A zero duration stops any running fade before the alpha is set to 1.
    fadeRecord().duration = 0.0f;
    setAlpha(1.0f);
    // The parts are hidden before slot_ is cleared, so the hiding reaches the old slot's parts.
    showParts(false);
    slot_ = {};
}

void kelSceneButton::showParts(bool show)
{
    partsShown_ = show;
    if (!show) {
        slot_.hideAll();
        shownState_ = kNoStateShown;
        return;
    }
    applyLook();
}

void kelSceneButton::setSlot(const kelSceneSlot& slot)
{
    slot_ = slot;
    for (xuiLabel* label : slot_.nameLabels) {
        if (label)
            label->setCaption(caption());
    }
    // The new parts have no look yet; update applies one on its next frame if the parts are shown.
    shownState_ = kNoStateShown;
}

// ---- Looks ----------------------------------------------------------------------------------

void kelSceneButton::applyLook()
{
    if (!partsShown_)
        return;
    const int picture = lookIndex(kPictureOfState, state());
    const int label = lookIndex(kLabelOfState, state());
    for (int i = 0; i < kelSceneSlot::kPictureCount; ++i)
        setPartShown(slot_.pictures[i], i == kDonePicture ? done_ : i == picture);
    for (int i = 0; i < kelSceneSlot::kLabelCount; ++i) {
        setPartShown(slot_.countLabels[i], i == label);
        setPartShown(slot_.nameLabels[i], i == label);
    }
    shownState_ = state();
    applyAlpha();
}

void kelSceneButton::applyAlpha()
{
    const float a = alpha();
    const bool dim = dimmed();
    // Example at alpha 1 while dimmed: picture 4 and the first labels get 0.7, the other labels
    // get 0, and the other pictures get 1. When not dimmed, every part gets the plain alpha.
    const float firstAlpha = dim ? a * kDimmedAlpha : a;
    const float otherAlpha = dim ? 0.0f : a;
    for (int i = 0; i < kelSceneSlot::kPictureCount; ++i) {
        if (slot_.pictures[i])
            slot_.pictures[i]->setAlpha(i == kDonePicture ? firstAlpha : a);
    }
    for (int i = 0; i < kelSceneSlot::kLabelCount; ++i) {
        for (xuiLabel* label : {slot_.countLabels[i], slot_.nameLabels[i]}) {
            if (label)
                label->setAlpha(i == 0 ? firstAlpha : otherAlpha);
        }
    }
    invalidate();
}

// ---- Frame steps ----------------------------------------------------------------------------

void kelSceneButton::update(float dt)
{
    // The fade runs first so the look below uses this frame's alpha; the base update runs last,
    // once the look matches the state.
    float faded = 0.0f;
    if (advanceButtonFade(fadeRecord(), dt, faded))
        setAlpha(faded);
    dropLeftPointer();
    if (partsShown_ && state() != shownState_)
        applyLook();
    xuiButton::update(dt);
}

// A hover or press whose pointer has gone (the map moved, a dialog took the motion) goes back
// to normal, so no icon keeps a lit look nobody points at.
void kelSceneButton::dropLeftPointer()
{
    if (state() == STATE_NORMAL || state() == STATE_DISABLED)
        return;
    int x = 0;
    int y = 0;
    gfSDLGetMouseState(&x, &y);
    if (!getRect(true).containsPoint(x, y))
        setState(STATE_NORMAL);
}

xuiPoint kelSceneButton::pictureOrigin() const
{
    const xuiRect& r = storedRect();
    const int32_t shift = state() == STATE_PRESSED ? kPressedShift : 0;
    // The sums are taken in 64 bits and saturated, so a rectangle near the int32 limit cannot
    // overflow. Example: x 100, offset 5, pressed, gives 107.
    return {xuiRect::saturate(int64_t{r.x} + iconOffset_.x + shift),
            xuiRect::saturate(int64_t{r.y} + iconOffset_.y + shift)};
}

// The picture is drawn inside the button's rectangle at the offset; like any control's drawing,
// what would fall outside it is clipped.
void kelSceneButton::render(xuiRenderContext& context)
{
    // A state without a texture draws nothing, but the button is still marked drawn.
    if (xuiTexture* picture = texture(state())) {
        // State textures may be shared between buttons: each draws with its own alpha.
        picture->setDrawAlpha(alpha());
        const xuiPoint origin = pictureOrigin();
        context.drawTexture({0, 0, picture->width(), picture->height()}, *picture, origin.x, origin.y);
    }
    markDrawn();
}

void kelSceneButton::onClick()
{
    // The look is refreshed before the host may switch scenes; with no host, the click does
    // nothing more.
    applyLook();
    if (host_)
        host_->goToScene(name_);
}

// ---- Reading --------------------------------------------------------------------------------

void kelSceneButton::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache&)
{
    name_ = attributes.getAttribute("name");
}

} // namespace kel
