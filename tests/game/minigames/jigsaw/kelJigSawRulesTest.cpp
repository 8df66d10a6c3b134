// The jigsaw's deciding rules as tables: where a dropped piece lands home, where the held piece
// may go and be dropped, turning, the tray's return index, view and scale.
#include "game/minigames/jigsaw/kelJigSawRules.h"

#include <gtest/gtest.h>

namespace kel::jigsaw {
namespace {

TEST(JigSawRules, aDropLandsHomeWithinHalfAPieceOfItsTargetAndOnlyUpright)
{
    constexpr xuiPoint kTarget{300, 200};
    constexpr int32_t kHalf = 62; // a 124-pixel piece
    const struct {
        int32_t x, y, angle;
        bool home;
    } cases[] = {
        {300, 200, 0, true},
        {300, 200, 90, false},  // right place, turned: back to the tray
        {300, 200, 360, true},  // a full turn is upright
        {300 + 5 - kHalf, 200, 0, false},
        {300 + 6 - kHalf, 200, 0, true},
        {300 + 5 + kHalf, 200, 0, false},
        {300 + 4 + kHalf, 200, 0, true},
        {300, 200 + 5 - kHalf, 0, false},
        {300, 200 + 6 - kHalf, 0, true},
        {300, 200 + 5 + kHalf, 0, false},
        {300, 200 + 4 + kHalf, 0, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(landsHome({c.x, c.y, 2 * kHalf, 2 * kHalf}, kTarget, c.angle), c.home) << c.x << "," << c.y << " " << c.angle;
}

TEST(JigSawRules, theHeldPieceStaysOnTheScreenAndIsDroppedOnlyRightOfTheTray)
{
    constexpr xuiRect kArea{0, 0, 1024, 620};
    const struct {
        int32_t x, y;
        bool moves, drops;
    } cases[] = {
        {500, 300, true, true},
        {50, 300, true, false},     // left edge 0: on the screen, over the tray
        {49, 300, false, false},    // its left edge would leave the screen
        {210, 300, true, true},     // left edge exactly 160
        {209, 300, true, false},
        {500, 91, true, true},      // top edge exactly 41
        {500, 90, false, true},
        {1023, 300, true, true},
        {1024, 300, false, false},
        {500, 619, true, true},
        {500, 620, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(heldMayMoveTo(c.x, c.y, 100, 100, kArea), c.moves) << c.x << "," << c.y;
        EXPECT_EQ(droppableAt(c.x, c.y, 100, 100, kArea), c.drops) << c.x << "," << c.y;
    }
}

TEST(JigSawRules, fourWheelStepsTurnAPieceRoundAndCountTheStepsToUpright)
{
    int32_t angle = 0;
    const int32_t expected[] = {270, 180, 90, 0};
    for (int32_t next : expected) {
        angle = turnedOnce(angle);
        EXPECT_EQ(angle, next);
    }
    EXPECT_EQ(turnedOnce(360), 270);
    const struct {
        int32_t angle, steps;
    } cases[] = {{0, 0}, {90, 1}, {180, 2}, {270, 3}, {360, 0}, {-90, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(stepsToUpright(c.angle), c.steps) << c.angle;
        int32_t turned = c.angle;
        for (int32_t i = 0; i < c.steps; ++i)
            turned = turnedOnce(turned);
        EXPECT_EQ(turned % 360, 0) << c.angle;
    }
}

TEST(JigSawRules, aPieceGoesBackToItsTrayPlaceOrToTheEndOfAShrunkTray)
{
    const struct {
        int32_t former, count, index;
    } cases[] = {{2, 5, 2}, {0, 0, 0}, {5, 5, 5}, {7, 3, 3}, {-1, 3, 0}, {4, -2, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(trayReturnIndex(c.former, c.count), c.index) << c.former << " of " << c.count;
}

TEST(JigSawRules, theTrayViewStaysFullAndItsEndsStopTheScrolling)
{
    const struct {
        int32_t first, count, capacity;
        kelTrayView view;
        bool up, down;
    } cases[] = {
        {0, 5, 3, {0, 3}, false, true},
        {2, 5, 3, {2, 3}, true, false},
        {4, 5, 3, {2, 3}, true, false}, // a piece taken at the end: the view closes the gap
        {1, 2, 3, {0, 2}, false, false},
        {3, 0, 3, {0, 0}, false, false}, // emptied
        {0, 4, 0, {0, 0}, false, false}, // no capacity: nothing shown, nothing divided
    };
    for (const auto& c : cases) {
        const kelTrayView view = settleView(c.first, c.count, c.capacity);
        EXPECT_EQ(view.first, c.view.first) << c.first << " " << c.count;
        EXPECT_EQ(view.shown, c.view.shown) << c.first << " " << c.count;
        EXPECT_EQ(canScrollUp(view), c.up);
        EXPECT_EQ(canScrollDown(view, c.count), c.down);
    }
    EXPECT_EQ(viewShowing(0, 4, 6, 3).first, 2);
    EXPECT_EQ(viewShowing(3, 1, 6, 3).first, 1);
    EXPECT_EQ(viewShowing(1, 2, 6, 3).first, 1);
}

TEST(JigSawRules, aSlotHasRoomOrNoneAndTheTrayScaleNeverGrowsBack)
{
    EXPECT_EQ(slotHeight(380, 3), 124);
    EXPECT_EQ(slotHeight(380, 0), 0);
    EXPECT_EQ(slotHeight(4, 3), 0);
    EXPECT_FLOAT_EQ(fittingScale(1.0f, 100, 100, 140, 124), 1.0f);
    EXPECT_FLOAT_EQ(fittingScale(1.0f, 132, 132, 140, 124), 124.0f / 132.0f);
    EXPECT_FLOAT_EQ(fittingScale(0.5f, 100, 100, 140, 124), 0.5f);
    EXPECT_FLOAT_EQ(fittingScale(1.0f, 100, 100, 140, 0), 0.0f);
}

} // namespace
} // namespace kel::jigsaw
