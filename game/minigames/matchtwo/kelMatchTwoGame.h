// Match two (element "matchtwogame"): a memory puzzle. The screen holds a board with what every
// level shares; a level's board, with its tiles, stands in its place and takes those settings.
// The game deals the level when its screen is entered and tells its host once the doors have
// opened (the first-time dialog) and once the last pair has been found and the end shown.
#pragma once

#include "kelMatchTwoBoard.h"

#include "game/minigames/kelPuzzleGame.h"

namespace kel {

class xuiLabel;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class kelMatchTwoGame : public kelPuzzleGame {
public:
    kelMatchTwoGame();
    ~kelMatchTwoGame() override;

    // The node as a match-two game when it is one, else null.
    static kelMatchTwoGame* cast(xuiNode* node);

    // "congratulationslbl"; the screen's board, read after the whole document.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    // ---- What the application drives ----
    // A level's board: it takes the screen board's settings.
    void takeContent(xuiNode* content) override;
    // Deals the level's board.
    void start(const kelPuzzleSettings& settings) override;
    // Play stops and the tiles go; nothing more is scored and the host is not told.
    void giveUp() override;
    void releaseLevel() override;

    // ---- What a player or a probe may look at ----
    // The level's board; null without a level.
    kelMatchTwoBoard* board() const { return board_; }
    // The screen's own board, whose settings every level takes.
    kelMatchTwoBoard* screenBoard() const { return screenBoard_; }
    xuiLabel* congratulations() const { return congratulations_; }
    // A click on a tile would be taken now: a level is in play, the doors are open and the screen
    // takes input.
    bool takesClicks() const;

private:
    kelMatchTwoBoard* screenBoard_ = nullptr;
    kelMatchTwoBoard* board_ = nullptr;
    xuiLabel* congratulations_ = nullptr;
};

} // namespace kel
