// The buttons of the main menu and of the dialogs it opens, by the name each button reports:
// the players, the games, the options, the high scores and the instruction pages; and the game
// menu's buttons that lead back to the main menu. A name the table does not know does nothing.
#pragma once

#include "app/kelGameStart.h"
#include "app/kelPlayerDialogs.h"

#include <string_view>

namespace kel {

class kelApplication;

class kelMenuButtons {
public:
    explicit kelMenuButtons(kelApplication& application);

    // Answers whether name is one of these buttons.
    bool press(std::string_view name);

    void showPlayers() { players_.showPlayers(); }
    // Row 0 of the player list.
    void openNewPlayerFromList() { players_.openNewPlayer(true); }

private:
    using Handler = void (kelMenuButtons::*)();
    struct Entry {
        std::string_view name;
        Handler handler;
    };
    static const Entry* find(std::string_view name);

    // Players.
    void newPlayerOk();
    void newPlayerCancel();
    void createPlayer();
    void selectPlayer();
    void selectPlayerOk();
    void selectPlayerCancel();
    void selectPlayerDelete();
    void deletePlayerYes();
    void deletePlayerNo();
    void listUp();
    void listDown();
    // Games.
    void adventure();
    void unlimited();
    void unlimitedBonus();
    void firstTimeRestartOk();
    void restartGameYes();
    void restartGameNo();
    void restartUnlimitedYes();
    void restartUnlimitedNo();
    void restartBonusGameYes();
    void restartBonusGameNo();
    // Options.
    void options();
    void optionsOk();
    void optionsCancel();
    void menuOptions();
    void inGameOptionsOk();
    void inGameOptionsCancel();
    void openMainOptions();
    // High scores.
    void viewHighScores();
    void highScoreClose();
    void highScoreUp();
    void highScoreDown();
    // The instruction and help pages: "instructionsBtn1" opens instruction page 1; the numbered
    // next, previous and done buttons of page n go to page n + 1 or n - 1, or close it.
    void instructions();
    bool turnPage(std::string_view name);
    // "menuIntructionsBtn" of the game menu: the help page of the mode played, if it has one.
    void modeHelp();
    int modeHelpPage() const;
    // The game menu.
    void menuResume();
    void menuMainMenu();
    void leaveGameYes();
    void leaveGameNo();
    void normalMode();
    void placeMode();
    void spotDifferenceMode();
    void choosePlayVariant(int32_t variant);
    void storeLeaveChoice();

    kelApplication& app_;
    kelPlayerDialogs players_;
    kelGameStart games_;
    // The options were asked for without a player: they open once the new player is made.
    bool optionsAsked_ = false;
};

} // namespace kel
