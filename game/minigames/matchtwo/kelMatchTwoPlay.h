// The rules of a match-two level as plain data: the tiles' faces and turns, the two tiles turned
// up, the check of a pair and the end of the level. The board node draws the tiles and plays
// sounds and feedback for the happenings this reports; nothing here knows a node.
//
// A selection cycle: a first tile turns up; a second tile turns up; once both are up a check waits
// kCheckSeconds so the player can look; a pair leaves the board, any other two turn down again and
// the selection is dropped once both lie still. A click in the meantime runs the waiting check at
// once (the turns of both tiles end on the spot) and then acts as a click on a still board.
// After the last pair the level waits kEndSeconds and reports Finished.
#pragma once

#include "kelMatchTwoPairRule.h"
#include "kelMatchTwoTurn.h"

#include <cstdint>
#include <vector>

namespace kel {

struct kelMatchTwoCard {
    kelMatchTwoFace face;
    kelMatchTwoTurn turn;
    bool gone = false;
};

class kelMatchTwoPlay {
public:
    static constexpr float kCheckSeconds = 0.35f;
    static constexpr float kEndSeconds = 3.3f;
    static constexpr int32_t kNone = -1;

    enum class Happening { TurnedUp, Matched, Missed, Won, Finished };
    struct Event {
        Happening what;
        int32_t first = kNone;
        int32_t second = kNone;
        bool operator==(const Event&) const = default;
    };
    using Events = std::vector<Event>;

    // A new level: every card face down. pairsToFind of 0 or more than the board can hold means
    // every pair: the level ends when no two cards left can pair.
    void deal(const std::vector<kelMatchTwoFace>& faces, int32_t pairsToFind);
    // Play stops where it is: nothing more is taken or reported.
    void stop() { playing_ = false; }

    // A click on card (an index into cards(), or kNone for a click beside every card).
    Events click(int32_t card);
    // Turns, the check's wait and the end's wait.
    Events update(float dt);

    // A click on card would turn it up: it is in play, face down and still, and play goes on.
    bool clickable(int32_t card) const;
    bool playing() const { return playing_; }
    bool won() const { return won_; }
    bool finished() const { return finished_; }
    bool checkWaiting() const { return checkWaiting_; }
    int32_t first() const { return first_; }
    int32_t second() const { return second_; }
    int32_t matches() const { return matches_; }
    int32_t attempts() const { return attempts_; }
    // Pairs still to find before the level is won.
    int32_t pairsLeft() const;
    const std::vector<kelMatchTwoCard>& cards() const { return cards_; }

private:
    bool valid(int32_t card) const { return card >= 0 && card < static_cast<int32_t>(cards_.size()); }
    void settleBeforeClick(Events& events);
    void turnUp(int32_t card, Events& events);
    void check(Events& events);
    void dropSelection();
    bool anyPairLeft() const;
    int32_t pairsOnBoard() const;

    std::vector<kelMatchTwoCard> cards_;
    int32_t first_ = kNone;
    int32_t second_ = kNone;
    int32_t pairsToFind_ = 0;
    int32_t matches_ = 0;
    int32_t attempts_ = 0;
    float timer_ = 0.0f;
    bool playing_ = false;
    bool secondTurning_ = false;
    bool checkWaiting_ = false;
    bool dropWhenStill_ = false;
    bool won_ = false;
    bool finished_ = false;
};

} // namespace kel
