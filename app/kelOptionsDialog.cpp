/*
 * Moves option values between a kelOptionChoices and an options dialog's controls, and ties the
 * application's options to both dialogs. fillOptionsDialog shows the stored choices and gives the
 * game sliders an owner, so moving them changes volumes at once. readOptionsDialog collects the
 * controls on top of the stored values. kelApplication::applyOptionsDialog stores them,
 * restoreVolumes puts the mixer back to the stored volumes, and releaseOptionsDialog clears the
 * sliders' owner. Every lookup goes through findNodeById on the dialog's overlay.
 */
#include "kelOptionsDialog.h"

#include "app/kelApplication.h"
#include "platform/Exception.h"
#include "platform/audio/AudioMixer.h"
#include "xui/game/kelSlider.h"
#include "xui/xuiCheckbox.h"
#include "xui/xuiDialog.h"
#include "xui/xuiNodeSearch.h"

#include <cstdio>

namespace kel {

namespace {

constexpr const char* kMusicSlider = "slidermusic";
constexpr const char* kSoundSlider = "slidersound";

xuiCheckbox* checkbox(xuiNode* overlay, const char* id)
{
    // dynamic_cast gives null when no node is found or it is not a checkbox; every caller then
    // treats the control as missing.
    return dynamic_cast<xuiCheckbox*>(findNodeById(overlay, id, XUI_TYPE_CHECKBOX));
}

xuiSlider* slider(xuiNode* overlay, const char* id)
{
    return xuiSlider::cast(findNodeById(overlay, id, XUI_TYPE_SLIDER));
}

void setSliderOwner(xuiNode* overlay, const char* id, kelOwner* owner)
{
    // Only a kelSlider takes an owner; a plain xuiSlider is filled and read but never changes a
    // volume while it moves.
    if (auto* gameSlider = dynamic_cast<kelSlider*>(slider(overlay, id)))
        gameSlider->setOwner(owner);
}

void fillCheckbox(xuiNode* overlay, const char* id, bool ticked)
{
    if (xuiCheckbox* box = checkbox(overlay, id))
        box->setState(ticked ? xuiCheckbox::STATE_ON : xuiCheckbox::STATE_OFF);
}

// The value is set before the owner, so showing the stored volume changes no volume.
void fillSlider(xuiNode* overlay, const char* id, int32_t value, kelOwner* owner)
{
    if (xuiSlider* control = slider(overlay, id))
        control->setValue(value);
    // setSliderOwner does its own lookup, so a missing slider gets neither a value nor an owner.
    setSliderOwner(overlay, id, owner);
}

void readCheckbox(xuiNode* overlay, const char* id, bool& out)
{
    if (const xuiCheckbox* box = checkbox(overlay, id))
        out = box->isChecked();
}

void readSlider(xuiNode* overlay, const char* id, int32_t& out)
{
    if (const xuiSlider* control = slider(overlay, id))
        out = control->value();
}

} // namespace

void fillOptionsDialog(xuiNode* overlay, const kelOptionChoices& shown, kelOwner* owner)
{
    fillSlider(overlay, kMusicSlider, shown.musicVolume, owner);
    fillSlider(overlay, kSoundSlider, shown.soundVolume, owner);
    fillCheckbox(overlay, "checkboxrelaxed", shown.relaxedMode);
    fillCheckbox(overlay, "checkboxhints", shown.unlimitedHints);
    fillCheckbox(overlay, "checkboxfullscreen", shown.fullScreen);
    fillCheckbox(overlay, "checkboxacceleration", shown.hardwareAcceleration);
}

void setOptionsSliderOwner(xuiNode* overlay, kelOwner* owner)
{
    setSliderOwner(overlay, kMusicSlider, owner);
    setSliderOwner(overlay, kSoundSlider, owner);
}

kelOptionChoices readOptionsDialog(xuiNode* overlay, const kelOptionChoices& current)
{
    kelOptionChoices chosen = current;
    readSlider(overlay, kMusicSlider, chosen.musicVolume);
    readSlider(overlay, kSoundSlider, chosen.soundVolume);
    readCheckbox(overlay, "checkboxrelaxed", chosen.relaxedMode);
    readCheckbox(overlay, "checkboxhints", chosen.unlimitedHints);
    readCheckbox(overlay, "checkboxfullscreen", chosen.fullScreen);
    readCheckbox(overlay, "checkboxacceleration", chosen.hardwareAcceleration);
    return chosen;
}

// ---- The application's side ----

void kelApplication::fillOptionsDialog(xuiDialog* dialog)
{
    // Shows the stored choices and passes this application as owner, so slider moves reach it
    // while the dialog is open.
    if (dialog)
        kel::fillOptionsDialog(dialog->getOverlay(), options.choices(), this);
}

void kelApplication::applyOptionsDialog(xuiDialog* dialog)
{
    if (!dialog)
        return;
    // The stored choices are the starting point, so any control the dialog lacks keeps its stored
    // value.
    const kelOptionChoices chosen = readOptionsDialog(dialog->getOverlay(), options.choices());
    // applyChoices saves last, so when the file cannot be written the new choices are already held
    // in memory; the error is only printed and the dialog goes on.
    try {
        // The display mode changes once the frame that carried the click is over: changing it
        // draws a frame of its own.
        options.applyChoices(chosen, [this](bool full) { pendingFullScreen_ = full; });
    } catch (const Exception& error) {
        std::fprintf(stderr, "%s\n", error.text().c_str());
    }
}

void kelApplication::restoreVolumes()
{
    // Undoes the volume changes the live sliders made since the dialog opened, since nothing was
    // stored while they moved.
    options.restoreVolumes(audioMixer());
}

void kelApplication::releaseOptionsDialog(xuiDialog* dialog)
{
    // With a null owner, slider events no longer reach the application once the dialog is
    // released.
    if (dialog)
        setOptionsSliderOwner(dialog->getOverlay(), nullptr);
}

} // namespace kel
