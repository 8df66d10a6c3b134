// What the game's screens (the map, the HUD, the score keeper, the clock) ask of the application
// that runs them. The application is their host; it sets itself on them after loading its
// documents. A node without a host works but reports to no one and reads defaults.
#pragma once

#include "xui/game/kelOwner.h"

#include <cstdint>
#include <string>

namespace kel {

class kelEyeSpySet;
class kelPlayerProfile;
class kelScore;
class xuiNode;

class kelGameHost : public kelOwner {
public:
    // ---- What the game is doing ----
    // The current player's profile; null without a player.
    virtual kelPlayerProfile* profile() const { return nullptr; }
    // The kind of screen that is active (0 title, 1 main menu, 2 map, 4 scene, 5..20 puzzles).
    virtual int32_t currentMode() const { return 0; }
    // An endless search or a bonus game is being played.
    virtual bool unlimitedRunning() const { return false; }
    // The "checkboxhints" option: hints recharge at once and finds pay no speed bonus.
    virtual bool unlimitedHints() const { return false; }
    // The option that hides the clock.
    virtual bool relaxedMode() const { return false; }
    // A number with the configured thousands separator.
    virtual std::string formatNumber(int32_t value) const { return std::to_string(value); }
    // Milliseconds of the graphics library's clock.
    virtual uint32_t ticks() const { return 0; }
    // The HUD's score keeper; null before the HUD is loaded.
    virtual kelScore* scoreKeeper() const { return nullptr; }

    // ---- The map ----
    // A location's button was clicked.
    virtual void goToScene(const std::string& sceneName) { (void)sceneName; }
    // The map's icons have appeared after an unlimited game ended, as it asked.
    virtual void onUnlimitedFinishedShown() {}
    // A mission dialog's panel was clicked.
    virtual void onMissionDialogContinue() {}

    // ---- The clock ----
    virtual void onTimeUp() {}
    // kind 3: three minutes left (the warning dialog); 2, 1 and 4: the two-minute, one-minute and
    // ten-second sounds.
    virtual void onTimeWarning(int32_t kind) { (void)kind; }

    // ---- The hidden-object scene ----
    // Some dialog of the application is open or on its way in or out.
    virtual bool dialogShowing() const { return false; }
    // The list's rows have faded in at a scene's start.
    virtual void onListFilled() {}
    // Thirty seconds without a click at a scene's start.
    virtual void onIdleTip() {}
    // An item of a plain set was found, or a multi-step item was used on its target.
    virtual void onObjectFound(kelEyeSpySet* set) { (void)set; }
    // A completed set has left the list.
    virtual void onSetCompleted(kelEyeSpySet* set) { (void)set; }
    // The scene's progress is pending and nothing animates any more: the application decides
    // whether the scene is over.
    virtual void onSceneProgress() {}
    // A special or hidden item was clicked at (x, y): it flies to the HUD.
    virtual void onSpecialItem1Clicked(xuiNode* item, int32_t x, int32_t y)
    {
        (void)item, (void)x, (void)y;
    }
    virtual void onSpecialItem2Clicked(int32_t x, int32_t y) { (void)x, (void)y; }
    virtual void onHiddenItemClicked(int32_t x, int32_t y) { (void)x, (void)y; }
    // The item reached the HUD (arrived), or the scene ended while it flew.
    virtual void onSpecialItem1Collected(bool arrived) { (void)arrived; }
    virtual void onSpecialItem2Collected(bool arrived) { (void)arrived; }
    virtual void onHiddenItemCollected(bool arrived) { (void)arrived; }

    // ---- The puzzle games ----
    // The doors over the puzzle have opened: the puzzle begins (its first-time dialog, if any).
    virtual void onPuzzleBegan() {}
    // The puzzle of the level is solved (its completion has settled).
    virtual void onGameFinished() {}
    // A found difference or piece has finished its flight.
    virtual void decrementObjectsLeft() {}
    // A puzzle scored points: the player's rank may have risen.
    virtual void onPointsScored() {}
    // Enables or disables the HUD's buttons; second and third gate two of them (the game menu and
    // the pause button).
    virtual void setHudButtonsEnabled(bool enabled, bool second, bool third)
    {
        (void)enabled, (void)second, (void)third;
    }

    // ---- Match three ----
    // A swap was kept: the player's rank may have grown.
    virtual void onMatchThreeMoveKept() {}
    // No swap can make a run: the player is offered a reshuffle.
    virtual void onMatchThreeNoMoreMoves() {}
    // The HUD's hint, shuffle and skip buttons may (or may not) be used while the board settles.
    virtual void setMatchThreeButtonsEnabled(bool enabled) { (void)enabled; }

    // ---- The score keeper ----
    // Five quick misses: true when the penalty is to be taken (false the first time, when the
    // player is only warned).
    virtual bool onRandomClicking() { return true; }

protected:
    kelGameHost() = default;
};

} // namespace kel
