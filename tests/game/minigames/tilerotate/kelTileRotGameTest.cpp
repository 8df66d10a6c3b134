// The tile rotation: the deal, turning both ways, lines locking, scoring and the end.
#include "../tiles/kelTileTestSupport.h"

#include "game/minigames/tilerotate/kelTileRotGame.h"
#include "game/minigames/tilerotate/kelTileRotGameObject.h"

namespace kel {
namespace {

// Fixture over two rows of three square tiles; the positions asserted below put cell 0 at (100,
// 50) with tiles 20 pixels wide, so its centre is (110, 60).
class kelTileRotGameTest : public ::testing::Test {
protected:
    kelTileRotGame& game() const { return *kelTileRotGame::cast(screen.game); }
    // Reads the tile now standing in the cell, which need not be the tile whose home it is.
    int32_t quarters(int32_t cell) const { return game().tileIn(cell)->quarters(); }
    // One press and the turn's time.
    void turn(int32_t cell, uint8_t button)
    {
        screen.press(screen.centreOf(cell), button);
        // Running just past kTurnSeconds lets the turn end, since presses made while a tile turns
        // are refused.
        screen.run(kelTileRotGameObject::kTurnSeconds + 0.05f);
    }
    // Upright the shorter way: the wheel from three quarters, clicks otherwise.
    void upright(int32_t cell)
    {
        // Button 1 takes a quarter off and button 4 adds one, so from 3 the wheel reaches 0 in one
        // turn, while from 2 two clicks are needed; the loop also ends once the tile locks.
        while (!game().tileIn(cell)->locked() && quarters(cell) != 0)
            turn(cell, quarters(cell) == 3 ? 4 : 1);
    }

    test::TileScreen screen{"tilerotgame", {"tilerotgameobjects", "2", "3", "issquare=\"true\""}};
};

TEST_F(kelTileRotGameTest, EveryTileStartsTurnedInItsOwnCell)
{
    screen.deal();
    EXPECT_EQ(game().state(), kelTilePuzzle::STATE_READY);
    ASSERT_EQ(game().tiles().size(), 6u);
    for (int32_t cell = 0; cell < 6; ++cell) {
        kelTileRotGameObject* tile = game().tileIn(cell);
        EXPECT_EQ(tile->home(), cell);
        EXPECT_GE(tile->quarters(), 1);
        EXPECT_LE(tile->quarters(), 3);
        EXPECT_FLOAT_EQ(tile->angle(), 90.0f * static_cast<float>(tile->quarters()));
        EXPECT_EQ(tile->getRect(true).x, 100 + 20 * (cell % 3)) << "a square tile turned stays on its cell";
    }
}

TEST_F(kelTileRotGameTest, AClickTurnsBackAndTheWheelForwardTurnsOnOtherButtonsDoNothing)
{
    screen.deal();
    const int32_t before = quarters(4);
    turn(4, 1);
    EXPECT_EQ(quarters(4), turnedQuarters(before, -1));
    // A click that uprights the tile may lock its line, so the wheel is tried only while the tile
    // is unlocked.
    if (!game().tileIn(4)->locked()) {
        turn(4, 4);
        EXPECT_EQ(quarters(4), before);
    }
    const int32_t now = quarters(2);
    EXPECT_FALSE(screen.press(screen.centreOf(2), 5));
    // x 99 is one pixel left of the grid.
    EXPECT_FALSE(screen.press({99, 60}, 1)) << "off the picture";
    screen.run(0.3f);
    EXPECT_EQ(quarters(2), now);
}

TEST_F(kelTileRotGameTest, WhileATileTurnsItStaysCentredAndOtherPressesWait)
{
    screen.deal(5);
    ASSERT_TRUE(screen.press(screen.centreOf(0), 1));
    EXPECT_EQ(game().state(), kelTilePuzzle::STATE_TURNING);
    screen.run(kelTileRotGameObject::kTurnSeconds / 2);
    kelTileRotGameObject* tile = game().tileIn(0);
    const xuiRect r = tile->getRect(true);
    // At 45 degrees the bounding box of a 20-pixel square is about 28 pixels wide.
    EXPECT_GT(r.w, 20) << "half-way the turned picture is wider";
    EXPECT_NEAR(r.x + r.w / 2.0, 110.0, 1.0);
    EXPECT_NEAR(r.y + r.h / 2.0, 60.0, 1.0);
    EXPECT_FALSE(screen.press(screen.centreOf(1), 1));
}

TEST_F(kelTileRotGameTest, AnUprightTileStaysTurnableUntilItsLineIsUpright)
{
    screen.deal(7);
    upright(0);
    // Under seed 7 the rest of row 0 and column 0 stays turned, so the wheel still turns cell 0
    // from 0 to 1.
    ASSERT_FALSE(game().tileIn(0)->locked()) << "no other tile of its row or column is upright";
    turn(0, 4);
    EXPECT_EQ(quarters(0), 1);
}

TEST_F(kelTileRotGameTest, ASeededLevelIsSolvedByScriptedTurnsLineByLineScoringEachTurnThatLocks)
{
    screen.deal(7);
    for (int32_t cell = 0; cell < 3; ++cell)
        upright(cell);
    EXPECT_TRUE(game().tileIn(0)->locked() && game().tileIn(2)->locked()) << "the top row locks";
    EXPECT_FALSE(game().tileIn(3)->locked());
    EXPECT_EQ(screen.score.score(), test::kPointsPerTile);
    // Below the locked row each tile made upright completes its column; the last completes its
    // row and its column at once and scores once.
    for (int32_t cell = 3; cell < 6; ++cell) {
        upright(cell);
        EXPECT_TRUE(game().tileIn(cell)->locked());
    }
    // The top row's locking turn plus one each for cells 3, 4 and 5 gives 4; cell 5 completes row
    // 1 and column 2 together but scores once.
    EXPECT_EQ(screen.score.score(), 4 * test::kPointsPerTile);
    EXPECT_EQ(screen.host.count("points"), 4);
    EXPECT_EQ(game().state(), kelTilePuzzle::STATE_SOLVED);
    EXPECT_EQ(screen.host.count("hud 0 0 0"), 1);
    screen.run(kelTilePuzzle::kEndSeconds + 0.1f);
    EXPECT_EQ(screen.host.count("finished"), 1);
}

TEST_F(kelTileRotGameTest, SolvingMidTurnEndsCleanly)
{
    screen.deal();
    // Button 4 starts a turn on cell 3, so solve() comes while a tile is still turning.
    screen.press(screen.centreOf(3), 4);
    screen.game->solve();
    screen.run(kelTilePuzzle::kEndSeconds + 0.3f);
    EXPECT_EQ(screen.host.count("finished"), 1);
    EXPECT_EQ(screen.game->tilesLeft(), 0);
    for (const kelTilePiece* tile : screen.game->tiles())
        EXPECT_FALSE(tile->hasFlags(XUI_FLAGS_SHOWN));
}

} // namespace
} // namespace kel
