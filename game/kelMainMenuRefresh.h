// What the main menu shows: the buttons that create or pick a player, and, for the current
// player, the adventure entry (new game or continued), each unlimited mode's entry, lock picture
// and button. The application calls refreshMainMenu when it enters the menu, after a player is
// deleted and from its button handler, and refreshMainMenuPlayer after a player is selected.
#pragma once

namespace kel {

class kelMainMenu;
class kelPlayerProfile;

// profile: the current player, or null. Restarts the sweep.
void refreshMainMenu(kelMainMenu& menu, bool hasPlayers, const kelPlayerProfile* profile);
// With a player only the welcome line changes; without one the menu shows everything locked.
void refreshMainMenuPlayer(kelMainMenu& menu, const kelPlayerProfile* profile);

} // namespace kel
