// The rules of match two as plain data: which tiles pair, the keywords of a level, a tile's turn
// and the selection cycle of kelMatchTwoPlay, driven by clicks and time.
#include "game/minigames/matchtwo/kelMatchTwoPairRule.h"
#include "game/minigames/matchtwo/kelMatchTwoPlay.h"
#include "game/minigames/matchtwo/kelMatchTwoTurn.h"

#include <gtest/gtest.h>

#include <vector>

namespace kel {
namespace {

using Happening = kelMatchTwoPlay::Happening;
using Event = kelMatchTwoPlay::Event;

// One frame at 30 frames a second, the step used by run and by the turn test.
constexpr float kFrame = 1.0f / 30.0f;

// Pairs need equal values; group 0 pairs with any group and two equal non-zero groups never pair.
// Each case is checked both ways round, so the rule must not depend on order.
TEST(kelMatchTwoRulesTest, TwoTilesPairOnEqualValuesUnlessTheyShareAGroup)
{
    struct Case {
        kelMatchTwoFace a, b;
        bool pair;
    };
    const Case cases[] = {
        {{1, 0}, {1, 0}, true},  {{1, 0}, {2, 0}, false}, // equal values, no groups
        {{1, 1}, {1, 2}, true},  {{1, 2}, {1, 3}, true},  // different groups
        {{1, 1}, {1, 1}, false}, {{1, 3}, {1, 3}, false}, // the same group never pairs
        {{1, 0}, {1, 2}, true},  {{1, 3}, {1, 0}, true},  // no group pairs with any group
        {{1, 1}, {2, 2}, false},                          // different values never pair
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a.value << "/" << c.a.group << " with " << c.b.value << "/" << c.b.group);
        EXPECT_EQ(formsPair(c.a, c.b), c.pair);
        EXPECT_EQ(formsPair(c.b, c.a), c.pair);
    }
}

// Keywords match exactly and by case; anything else, even an empty string or a digit, gives
// MATCHTWO_IDENTICAL for a kind and 0 for a group.
TEST(kelMatchTwoRulesTest, KeywordsNameKindsAndGroupsAndAnythingElseIsTheDefault)
{
    EXPECT_EQ(matchTwoKindNamed("identical"), MATCHTWO_IDENTICAL);
    EXPECT_EQ(matchTwoKindNamed("samecolor"), MATCHTWO_SAME_COLOUR);
    EXPECT_EQ(matchTwoKindNamed("sametype"), MATCHTWO_SAME_TYPE);
    EXPECT_EQ(matchTwoKindNamed("usedtogether"), MATCHTWO_USED_TOGETHER);
    for (const char* other : {"", "Identical", "same color", "3"})
        EXPECT_EQ(matchTwoKindNamed(other), MATCHTWO_IDENTICAL) << other;
    EXPECT_EQ(matchTwoGroupNamed("first"), 1);
    EXPECT_EQ(matchTwoGroupNamed("second"), 2);
    EXPECT_EQ(matchTwoGroupNamed("third"), 3);
    for (const char* other : {"", "fourth", "First", "1"})
        EXPECT_EQ(matchTwoGroupNamed(other), 0) << other;
}

TEST(kelMatchTwoRulesTest, ATurnEndsOnTheSideItWasAskedForWhateverTheTileWasDoing)
{
    kelMatchTwoTurn turn;
    turn.turnTo(true);
    turn.advance(kelMatchTwoTurn::kSeconds / 4);
    EXPECT_FALSE(turn.showsFace()) << "the face shows only in the turn's second half";
    turn.turnTo(false); // asked down while still turning up
    for (int i = 0; i < 20; ++i)
        turn.advance(kFrame);
    EXPECT_FALSE(turn.faceUp());
    EXPECT_FALSE(turn.turning());

    turn.turnTo(false); // the side it rests on: nothing to turn
    EXPECT_FALSE(turn.turning());

    // Zero and negative steps leave the turn running; advance returns true on the step that lands
    // it face up.
    turn.turnTo(true);
    turn.advance(0.0f);
    turn.advance(-1.0f);
    EXPECT_TRUE(turn.turning()) << "no time, or time running back, does not end a turn";
    EXPECT_TRUE(turn.advance(kelMatchTwoTurn::kSeconds));
    EXPECT_TRUE(turn.faceUp());
    EXPECT_TRUE(turn.showsFace());
}

// Cards 0 and 1 pair (value 1), 2 and 3 (value 2), 4 and 5 (value 3).
class kelMatchTwoPlayTest : public testing::Test {
protected:
    // Six cards as the class comment pairs them, three pairs asked; each TEST_F gets a fresh deal.
    void SetUp() override { play.deal({{1, 0}, {1, 0}, {2, 0}, {2, 0}, {3, 0}, {3, 0}}, 3); }

    // Collects every event update returns, in order, over the frames that fit in seconds.
    std::vector<Event> run(float seconds)
    {
        std::vector<Event> all;
        for (float t = 0.0f; t < seconds; t += kFrame) {
            for (const Event& e : play.update(kFrame))
                all.push_back(e);
        }
        return all;
    }
    bool faceUp(int card) const { return play.cards()[static_cast<std::size_t>(card)].turn.faceUp(); }
    // Cards marked gone are skipped, so matched cards do not count against this.
    bool allStillAndDown() const
    {
        for (const kelMatchTwoCard& card : play.cards()) {
            if (!card.gone && (card.turn.faceUp() || card.turn.turning()))
                return false;
        }
        return true;
    }

    kelMatchTwoPlay play;
};

// Clicks 0 and 2 turn up at once and nothing is reported while they turn. After kCheckSeconds the
// miss is reported, both turn back, the selection clears, one attempt counts and both can be
// clicked again.
TEST_F(kelMatchTwoPlayTest, TwoDifferentTilesAreCheckedAfterTheWaitAndTurnBack)
{
    EXPECT_EQ(play.click(0), (std::vector<Event>{{Happening::TurnedUp, 0}}));
    EXPECT_EQ(play.click(2), (std::vector<Event>{{Happening::TurnedUp, 2}}));
    EXPECT_TRUE(run(kelMatchTwoTurn::kSeconds + 0.05f).empty());
    EXPECT_TRUE(faceUp(0) && faceUp(2));
    EXPECT_TRUE(play.checkWaiting());
    EXPECT_EQ(run(kelMatchTwoPlay::kCheckSeconds), (std::vector<Event>{{Happening::Missed, 0, 2}}));
    run(kelMatchTwoTurn::kSeconds + 0.05f);
    EXPECT_TRUE(allStillAndDown());
    EXPECT_EQ(play.first(), kelMatchTwoPlay::kNone);
    EXPECT_EQ(play.attempts(), 1);
    EXPECT_TRUE(play.clickable(0) && play.clickable(2));
}

// Each of these clicks yields no events: the first card again, kNone, index 99 beyond the six
// cards, and any click after stop.
TEST_F(kelMatchTwoPlayTest, ClicksThatTurnNothing)
{
    play.click(0);
    EXPECT_TRUE(play.click(0).empty()) << "the first tile again";
    EXPECT_TRUE(play.click(kelMatchTwoPlay::kNone).empty()) << "beside every tile";
    EXPECT_TRUE(play.click(99).empty());
    play.stop();
    EXPECT_TRUE(play.click(1).empty()) << "after play stopped";
}

// The third click resolves the waiting check of 0 and 1 before turning card 2, so Matched precedes
// TurnedUp and card 2 starts the next selection.
TEST_F(kelMatchTwoPlayTest, AThirdClickWhileTheCheckWaitsResolvesItAndStartsANewSelection)
{
    play.click(0);
    play.click(1);
    run(kelMatchTwoTurn::kSeconds + 0.05f);
    ASSERT_TRUE(play.checkWaiting());
    EXPECT_EQ(play.click(2), (std::vector<Event>{{Happening::Matched, 0, 1}, {Happening::TurnedUp, 2}}));
    EXPECT_EQ(play.first(), 2);
    EXPECT_EQ(play.matches(), 1);
}

// Card 2 is still turning when 4 is clicked: the click lands it, checks 0 with 2 as one miss, then
// turns up 4; a second later 0 and 2 are down.
TEST_F(kelMatchTwoPlayTest, AClickWhileTheSecondTileTurnsLandsItAndChecksFirst)
{
    play.click(0);
    run(kelMatchTwoTurn::kSeconds + 0.05f);
    play.click(2);
    EXPECT_EQ(play.click(4), (std::vector<Event>{{Happening::Missed, 0, 2}, {Happening::TurnedUp, 4}}));
    EXPECT_EQ(play.attempts(), 1);
    run(1.0f);
    EXPECT_FALSE(faceUp(0));
    EXPECT_FALSE(faceUp(2));
}

// Three clicks faster than a turn: the first tile is still turning up when the third click
// checks the pair. It must turn down with the second and stay in play.
TEST_F(kelMatchTwoPlayTest, AFirstTileIsNeverLeftFaceUpByFastClicks)
{
    // Gaps of 0, 1 and 2 frames between clicks; SetUp deals again so each gap starts from a fresh
    // board.
    for (float gap : {0.0f, kFrame, 2 * kFrame}) {
        SCOPED_TRACE(gap);
        SetUp();
        play.click(0);
        run(gap);
        play.click(2);
        run(gap);
        play.click(4);
        run(3.0f);
        EXPECT_FALSE(faceUp(0));
        EXPECT_FALSE(faceUp(2));
        for (int card : {0, 2})
            EXPECT_TRUE(play.clickable(card)) << card;
    }
}

// The clicks on 2 and 4 each resolve the pair before them, so run sees only the last pair's check,
// Matched then Won for 4 and 5; three attempts, one per pair.
TEST_F(kelMatchTwoPlayTest, TheLastPairWinsAndTheEndWaitFinishes)
{
    for (int pair = 0; pair < 3; ++pair) {
        play.click(2 * pair);
        play.click(2 * pair + 1);
    }
    std::vector<Event> events = run(kelMatchTwoTurn::kSeconds + kelMatchTwoPlay::kCheckSeconds + 0.1f);
    EXPECT_EQ(events, (std::vector<Event>{{Happening::Matched, 4, 5}, {Happening::Won, 4, 5}}));
    EXPECT_EQ(play.matches(), 3);
    EXPECT_EQ(play.attempts(), 3);
    EXPECT_EQ(play.pairsLeft(), 0);
    EXPECT_TRUE(play.click(0).empty()) << "nothing is taken once won";
    // Nothing comes in the first kEndSeconds - 0.2 s, then Finished within the next 0.3 s.
    EXPECT_TRUE(run(kelMatchTwoPlay::kEndSeconds - 0.2f).empty());
    EXPECT_EQ(run(0.3f), (std::vector<Event>{{Happening::Finished}}));
    EXPECT_TRUE(play.finished());
}

// Asking 0 or more than the board holds means every pair, so 5 asked of 2 gives 2 and 1 asked
// gives 1; two of group 1 beside a lone value leave nothing to find, nor does an empty board, and
// then the first update reports Won.
TEST_F(kelMatchTwoPlayTest, PairsToFindOutsideTheBoardMeanEveryPairAndABoardWithoutPairsEndsAtOnce)
{
    struct Case {
        std::vector<kelMatchTwoFace> faces;
        int32_t asked;
        int32_t left;
    };
    const Case cases[] = {
        {{{1, 0}, {1, 0}, {2, 0}, {2, 0}}, 0, 2},
        {{{1, 0}, {1, 0}, {2, 0}, {2, 0}}, 5, 2},
        {{{1, 0}, {1, 0}, {2, 0}, {2, 0}}, 1, 1},
        {{{1, 1}, {1, 1}, {1, 2}, {1, 2}}, 0, 2}, // two of group 1 and two of group 2 pair across
        {{{1, 1}, {1, 1}, {2, 0}}, 0, 0},
        {{}, 3, 0},
    };
    for (const Case& c : cases) {
        play.deal(c.faces, c.asked);
        EXPECT_EQ(play.pairsLeft(), c.left) << c.faces.size() << " cards, " << c.asked << " asked";
        if (c.left == 0) {
            EXPECT_EQ(play.update(kFrame), (std::vector<Event>{{Happening::Won}}));
            EXPECT_TRUE(play.won());
        }
    }
}

} // namespace
} // namespace kel
