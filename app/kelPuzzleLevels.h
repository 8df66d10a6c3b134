// The puzzle games of the environment and the level each one plays. A game's screen keeps a
// placeholder for its level's content; loading a level reads the level's puzzle document, takes
// the content node out of it, puts it in the placeholder's place and hands it to the game.
// Releasing puts the placeholder back and lets the level go.
//
// A level's puzzle document is the game's data: one that cannot be read, or that lacks the game's
// content, is a broken installation and says so, never an empty puzzle.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kel {

class kelGameHost;
class kelMiniGameDoors;
class kelPuzzleGame;
class xmlStringTable;
class xuiDocument;
class xuiNode;

class kelPuzzleLevels {
public:
    kelPuzzleLevels();
    ~kelPuzzleLevels();
    kelPuzzleLevels(const kelPuzzleLevels&) = delete;
    kelPuzzleLevels& operator=(const kelPuzzleLevels&) = delete;

    // Finds every puzzle game below root with its content placeholder, and gives each the host
    // and the doors. A null root forgets the games (the environment is going).
    void take(xuiNode* root, kelGameHost* host, kelMiniGameDoors* doors);
    // The game played in mode; null for a mode without one.
    kelPuzzleGame* game(int32_t mode) const;

    // Reads the document at path for the game of mode (its texts from strings) and puts its content
    // in the screen. Throws Exception naming the file when it is missing, broken or lacks the
    // game's content. A mode without a game does nothing.
    void load(int32_t mode, const std::string& path, const xmlStringTable* strings);
    // Lets go of the level of mode's game; nothing without one.
    void release(int32_t mode);
    // Every game's level but that of mode except.
    void releaseAll(int32_t except = -1);

    // The level file the game of mode plays; empty without one.
    const std::string& levelFile(int32_t mode) const;

private:
    struct Slot;
    Slot* slotOf(int32_t mode) const;

    std::vector<std::unique_ptr<Slot>> slots_;
};

} // namespace kel
