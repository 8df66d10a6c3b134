// Buttons take the look the pointer calls for at once when a panel opens or closes over them, not
// at the pointer's next move. A disabled button keeps its look: hovering must not bring it back
// to life. Edges count as inside.
#pragma once

namespace kel {

class xuiContainer;

// The panel's own buttons, placed relative to the panel.
void hoverPanelButtons(xuiContainer& panel);
// Every button below root, wherever it is nested, placed where it stands on the screen.
void hoverButtonsBelow(xuiContainer& root);

} // namespace kel
