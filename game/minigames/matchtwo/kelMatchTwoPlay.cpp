#include "kelMatchTwoPlay.h"

#include <algorithm>

namespace kel {

void kelMatchTwoPlay::deal(const std::vector<kelMatchTwoFace>& faces, int32_t pairsToFind)
{
    *this = kelMatchTwoPlay{};
    for (const kelMatchTwoFace& face : faces)
        cards_.push_back({face, {}, false});
    const int32_t onBoard = pairsOnBoard();
    pairsToFind_ = pairsToFind >= 1 && pairsToFind <= onBoard ? pairsToFind : onBoard;
    playing_ = true;
}

bool kelMatchTwoPlay::clickable(int32_t card) const
{
    if (!playing_ || won_ || !valid(card) || card == first_ || card == second_)
        return false;
    const kelMatchTwoCard& c = cards_[static_cast<std::size_t>(card)];
    return !c.gone && !c.turn.faceUp() && !c.turn.turning();
}

int32_t kelMatchTwoPlay::pairsLeft() const
{
    if (won_ || !anyPairLeft())
        return 0;
    return std::max(pairsToFind_ - matches_, 0);
}

// ---- Clicks ---------------------------------------------------------------------------------

kelMatchTwoPlay::Events kelMatchTwoPlay::click(int32_t card)
{
    Events events;
    if (!playing_ || won_ || !valid(card) || cards_[static_cast<std::size_t>(card)].gone)
        return events;
    settleBeforeClick(events);
    if (clickable(card))
        turnUp(card, events);
    return events;
}

// A click does not wait for the board: a check still waiting runs now, and a second tile still
// turning up lands face up and is checked now. Both tiles' turns end here, the first's too: a
// first tile left turning would otherwise land face up after the check turned it down, and stay
// up, out of play, for ever.
void kelMatchTwoPlay::settleBeforeClick(Events& events)
{
    if (checkWaiting_) {
        check(events);
        dropSelection();
    }
    if (dropWhenStill_)
        dropSelection();
    if (secondTurning_) {
        cards_[static_cast<std::size_t>(first_)].turn.finish();
        cards_[static_cast<std::size_t>(second_)].turn.finish();
        check(events);
        dropSelection();
    }
}

void kelMatchTwoPlay::turnUp(int32_t card, Events& events)
{
    if (first_ == kNone) {
        first_ = card;
    } else if (second_ == kNone) {
        second_ = card;
        secondTurning_ = true;
    } else {
        return;
    }
    cards_[static_cast<std::size_t>(card)].turn.turnTo(true);
    events.push_back({Happening::TurnedUp, card});
}

// ---- The check ------------------------------------------------------------------------------

void kelMatchTwoPlay::check(Events& events)
{
    checkWaiting_ = false;
    secondTurning_ = false;
    if (!valid(first_) || !valid(second_))
        return;
    ++attempts_;
    kelMatchTwoCard& a = cards_[static_cast<std::size_t>(first_)];
    kelMatchTwoCard& b = cards_[static_cast<std::size_t>(second_)];
    if (!formsPair(a.face, b.face)) {
        a.turn.turnTo(false);
        b.turn.turnTo(false);
        events.push_back({Happening::Missed, first_, second_});
        return;
    }
    a.gone = true;
    b.gone = true;
    ++matches_;
    events.push_back({Happening::Matched, first_, second_});
    if (matches_ >= pairsToFind_ || !anyPairLeft()) {
        won_ = true;
        timer_ = kEndSeconds;
        events.push_back({Happening::Won, first_, second_});
    }
}

void kelMatchTwoPlay::dropSelection()
{
    first_ = kNone;
    second_ = kNone;
    dropWhenStill_ = false;
}

// ---- Update ---------------------------------------------------------------------------------

kelMatchTwoPlay::Events kelMatchTwoPlay::update(float dt)
{
    Events events;
    for (kelMatchTwoCard& card : cards_)
        card.turn.advance(dt);
    if (!playing_)
        return events;
    const auto still = [this](int32_t card) {
        return !valid(card) || !cards_[static_cast<std::size_t>(card)].turn.turning();
    };
    if (secondTurning_ && still(first_) && still(second_)) {
        secondTurning_ = false;
        checkWaiting_ = true;
        timer_ = kCheckSeconds;
    }
    if (won_) {
        timer_ -= dt;
        if (timer_ < 0.0f) {
            playing_ = false;
            finished_ = true;
            events.push_back({Happening::Finished});
        }
        return events;
    }
    if (checkWaiting_) {
        timer_ -= dt;
        if (timer_ < 0.0f) {
            check(events);
            dropWhenStill_ = true;
        }
    }
    if (dropWhenStill_ && still(first_) && still(second_))
        dropSelection();
    // A board that holds no pair at all is over before it began.
    if (!won_ && first_ == kNone && !anyPairLeft()) {
        won_ = true;
        timer_ = kEndSeconds;
        events.push_back({Happening::Won});
    }
    return events;
}

// ---- Pairs on the board ---------------------------------------------------------------------

bool kelMatchTwoPlay::anyPairLeft() const
{
    return pairsOnBoard() > 0;
}

// Cards still in play paired off greedily, each with the first later card it pairs with.
int32_t kelMatchTwoPlay::pairsOnBoard() const
{
    std::vector<bool> used(cards_.size(), false);
    int32_t pairs = 0;
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        if (used[i] || cards_[i].gone)
            continue;
        for (std::size_t j = i + 1; j < cards_.size(); ++j) {
            if (!used[j] && !cards_[j].gone && formsPair(cards_[i].face, cards_[j].face)) {
                used[i] = used[j] = true;
                ++pairs;
                break;
            }
        }
    }
    return pairs;
}

} // namespace kel
