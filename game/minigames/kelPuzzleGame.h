// What every puzzle game of a level offers the application. The application reads the level's
// puzzle document, hands the game its content node (which it has put in place of the game's
// placeholder), starts the game when its screen is entered, and lets go of the level's state when
// the game is left. The game tells its host when it is solved; skipping asks it to give up.
//
// A game whose play is not built yet is a plain kelPuzzleGame of the game's type id: its screen
// opens behind the doors with what its level shows, and only the skip button moves on.
#pragma once

#include "xui/game/kelTypeIds.h"
#include "xui/xuiContainer.h"

#include <cstdint>
#include <string>

namespace kel {

class kelGameHost;
class kelMiniGameDoors;

// What a level tells its puzzle at the start.
struct kelPuzzleSettings {
    int32_t objects = 10; // the level's count of things to find or place
    std::string name;     // the puzzle's level file
};

class kelPuzzleGame : public xuiContainer {
public:
    explicit kelPuzzleGame(int32_t typeId);
    ~kelPuzzleGame() override;

    // The node as a puzzle game when it is one, else null.
    static kelPuzzleGame* cast(xuiNode* node);
    // Answers the container kinds, the puzzle games' common kind and its own type id.
    bool isKindOf(int32_t kind) const override;

    void setHost(kelGameHost* host) { host_ = host; }
    kelGameHost* host() const { return host_; }
    void setDoors(kelMiniGameDoors* doors) { doors_ = doors; }
    kelMiniGameDoors* doors() const { return doors_; }
    // The doors over the puzzle have opened, or there are none to wait for.
    bool doorsOpen() const;
    // Tells the host that the puzzle began once the doors have opened (at the next update).
    void waitForDoors() { waitingForDoors_ = true; }
    bool waitingForDoors() const { return waitingForDoors_; }
    // A game that updates itself calls this first.
    void update(float dt) override;

    // The level's content: a node the application has already put in the screen.
    virtual void takeContent(xuiNode* content) { content_ = content; }
    xuiNode* content() const { return content_; }
    // Deals the level out and gets ready to be played.
    virtual void start(const kelPuzzleSettings& settings) { (void)settings; }
    // The player has been told how to play (or needs no telling): play starts. Games that start by
    // themselves ignore it.
    virtual void beginPlay() {}
    // The player skipped the puzzle: play stops where it is, nothing more is scored.
    virtual void giveUp() {}
    // Forgets the level's state and content; the application destroys the content after.
    virtual void releaseLevel() { content_ = nullptr; }

private:
    kelGameHost* host_ = nullptr;
    kelMiniGameDoors* doors_ = nullptr;
    xuiNode* content_ = nullptr;
    bool waitingForDoors_ = false;
};

} // namespace kel
