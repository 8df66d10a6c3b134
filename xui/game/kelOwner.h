// What the game's controls (buttons, the resume spot, the text entry and the player list) may ask of
// the application that owns them. The application sets itself as their owner after loading its
// documents; a control without an owner works but reports to no one.
#pragma once

#include <string_view>

namespace kel {

class kelOwner {
public:
    virtual ~kelOwner() = default;

    // A game button was clicked (or return was pressed in the name entry box): value names it.
    virtual void onButton(std::string_view value) { (void)value; }
    // The pause button: freeze the game and show the pause overlay.
    virtual void pause() {}
    // The resume spot on the pause overlay.
    virtual void resume() {}
    // The quit button: the main loop ends after the current frame.
    virtual void requestQuit() {}
    // The player list box: the selected row changed (or was confirmed by a click).
    virtual void onPlayerSelected() {}
    // The player list box: row 0, "new player", was clicked.
    virtual void onNewPlayer() {}

protected:
    kelOwner() = default;
    kelOwner(const kelOwner&) = default;
    kelOwner& operator=(const kelOwner&) = default;
};

} // namespace kel
