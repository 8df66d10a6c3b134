// The two options dialogs, the main menu's and the game menu's: their controls are found by id in
// the dialog's panel (the overlay): the sliders "slidermusic" and "slidersound", the check boxes
// "checkboxrelaxed", "checkboxhints", "checkboxfullscreen" and "checkboxacceleration". A control
// that is missing is skipped. The application's side (kelApplication::fillOptionsDialog and its
// neighbours) is in the .cpp beside these.
#pragma once

#include "app/kelOptions.h"

namespace kel {

class kelOwner;
class xuiNode;

// The sliders get owner, so moving them changes the volume at once; a null owner makes them
// silent again.
void fillOptionsDialog(xuiNode* overlay, const kelOptionChoices& shown, kelOwner* owner);
void setOptionsSliderOwner(xuiNode* overlay, kelOwner* owner);
// What the controls show; a missing control keeps current's value.
kelOptionChoices readOptionsDialog(xuiNode* overlay, const kelOptionChoices& current);

} // namespace kel
