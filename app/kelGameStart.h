// How the main menu starts the games: the adventure (continued, or begun anew after a finished
// case), the endless search and the bonus puzzles, each asking first when it was played to the
// end before. A game goes ahead only when the screen it is played on is there; otherwise the menu
// stays as it is and nothing about the player changes.
#pragma once

#include <cstdint>

namespace kel {

class kelApplication;
class kelPlayerProfile;

class kelGameStart {
public:
    explicit kelGameStart(kelApplication& application) : app_(application) {}

    // "adventureBtn" and the Yes of the restart question.
    void startAdventure();
    // "unlimitedBtn" and "unlimitedBonusBtn", once unlocked.
    void startUnlimited();
    void startBonusGame();
    // The Yes of their restart questions.
    void restartUnlimited();
    void restartBonusGame();

    // The screen the adventure goes on at for the profile; kScreenNone when the level flow has
    // a summary to show first.
    static int32_t adventureScreen(const kelPlayerProfile& profile);
    // A finished case begun anew: score, time and clues from zero, the scenes unvisited.
    static void beginAgain(kelPlayerProfile& profile);

private:
    bool reachable(int32_t screen) const;
    void beginSeekAndFind(kelPlayerProfile& profile);
    void beginBonusGame(kelPlayerProfile& profile);

    kelApplication& app_;
};

} // namespace kel
