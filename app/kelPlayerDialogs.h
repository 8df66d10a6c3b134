// The main menu's player dialogs: a new player (name, portrait and the two refusals), the choice
// among the players with its list, and deleting one; and how the menu shows the current player.
//
// Row 0 of the player list offers a new player; the players follow in list order, so a player's
// row is their place in the list plus one.
#pragma once

#include <cstdint>
#include <string_view>

namespace kel {

class kelApplication;
class xuiNode;

class kelPlayerDialogs {
public:
    enum class Created {
        No,         // the dialog was not open, or the name was refused
        BackToList, // made from the player choice, which is open again
        ToMenu,     // made from the menu, whose screen takes input again
    };

    explicit kelPlayerDialogs(kelApplication& application) : app_(application) {}

    // The list's rows with the current player's row chosen, the current player's portrait and
    // welcome line, and the menu's entries for them.
    void showPlayers();

    // The new-player dialog with an empty name box and neither refusal shown. Asked for from the
    // player choice (fromList), whose panel lies above this one, the choice closes meanwhile and
    // comes back once the new player is made or given up.
    void openNewPlayer(bool fromList);
    // Makes the player named in the dialog. A refused name shows its message and leaves the
    // dialog open.
    Created createPlayer();
    void cancelNewPlayer();

    // With no players, the new-player dialog instead.
    void openChoice();
    // Row 0, or no row, asks for a new player.
    void confirmChoice();
    void cancelChoice();
    // direction: kelListBox::MOVE_UP or MOVE_DOWN.
    void moveChoice(int32_t direction);

    void askDelete();
    void confirmDelete();
    void cancelDelete();

private:
    xuiNode* panel(std::string_view dialogId) const;
    // The chosen player's place in the list; -1 for row 0 or no row.
    int chosenPlayer() const;
    int32_t chosenGender() const;
    void showRefusal(bool taken, bool empty);
    void fillList();
    void showPortrait();

    kelApplication& app_;
    bool fromList_ = false;
};

} // namespace kel
