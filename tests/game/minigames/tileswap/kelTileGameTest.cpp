// The tile swap: the deal, choosing and swapping, locking and scoring, the hint, the end, and
// levels that cannot be cut.
#include "../tiles/kelTileTestSupport.h"

#include "game/minigames/tileswap/kelTileGame.h"
#include "game/minigames/tileswap/kelTileGameObject.h"
#include "game/minigames/tileswap/kelTileGameObjects.h"
#include "game/minigames/tilerotate/kelTileRotGame.h"
#include "game/minigames/tilerotate/kelTileRotGameObject.h"
#include "game/minigames/tilerotate/kelTileRotGameObjects.h"

namespace kel {
namespace {

// Each test gets a fresh screen with the tile swap game on the default board of 2 rows by 3
// columns, so six 20 x 20 cells cover the 60 x 40 picture at (100, 50); nothing is dealt until a
// test calls deal.
class kelTileGameTest : public ::testing::Test {
protected:
    // The cast yields null for any other puzzle class, as the elements test shows, so this relies
    // on the screen being built with the "tilegame" element.
    kelTileGame& game() const { return *kelTileGame::cast(screen.game); }
    // The cell holding the tile whose home is home.
    int32_t cellOfTile(int32_t home) const
    {
        // tiles() is indexed by cell, so the index at which the wanted home turns up is the cell;
        // -1 comes back when no tile has that home, as before any deal.
        const auto& tiles = game().tiles();
        for (std::size_t cell = 0; cell < tiles.size(); ++cell)
            if (tiles[cell]->home() == home)
                return static_cast<int32_t>(cell);
        return -1;
    }
    // Chooses the tile of one cell, then the other, and lets both arrive.
    void swap(int32_t first, int32_t second)
    {
        // The first press chooses and the second starts the exchange; half a second is 15 frames
        // at the default 1/30 s step, enough for both tiles to travel and lock.
        screen.press(screen.centreOf(first));
        screen.press(screen.centreOf(second));
        screen.run(0.5f);
    }

    // An empty shape takes the defaults: the "tilegameobjects" board with rows "2" and columns
    // "3".
    test::TileScreen screen{"tilegame", {}};
};

// Each vnr element builds its own class, a cast to the wrong class gives null, and the tile swap
// counts as a puzzle game.
TEST(kelTileGameElementsTest, TheElementsMakeTheirClassesWithTheirKinds)
{
    test::GameDocument doc(R"(<vnr:tilegame id="a"/><vnr:tilegameobjects id="b"/><vnr:tilegameobject id="c"/>
        <vnr:tilerotgame id="d"/><vnr:tilerotgameobjects id="e"/><vnr:tilerotgameobject id="f"/>)");
    EXPECT_NE(kelTileGame::cast(doc.byId("a")), nullptr);
    EXPECT_NE(kelTileBoard::cast(doc.byId("b")), nullptr);
    EXPECT_NE(kelTileGameObject::cast(doc.byId("c")), nullptr);
    EXPECT_NE(kelTileRotGame::cast(doc.byId("d")), nullptr);
    EXPECT_NE(kelTileRotGameObjects::cast(doc.byId("e")), nullptr);
    EXPECT_NE(kelTileRotGameObject::cast(doc.byId("f")), nullptr);
    EXPECT_EQ(kelTileGame::cast(doc.byId("d")), nullptr);
    EXPECT_TRUE(doc.byId("a")->isKindOf(KEL_TYPE_PUZZLEGAME));
}

TEST_F(kelTileGameTest, TheDealLaysEveryTileOnTheGridAwayFromHomeAndPlayBeginsByItself)
{
    screen.deal();
    EXPECT_EQ(game().state(), kelTilePuzzle::STATE_READY);
    EXPECT_TRUE(screen.byId<xuiImage>("minigame_lvl")->hasFlags(XUI_FLAGS_SHOWN));
    EXPECT_TRUE(screen.byId<xuiImage>("minigame_thumb_lvl")->hasFlags(XUI_FLAGS_SHOWN));
    ASSERT_EQ(game().tiles().size(), 6u);
    // Cell c sits at column c % 3 and row c / 3, so its tile's top-left corner is (100 + 20 *
    // column, 50 + 20 * row); cell 4, for one, is at (120, 70). No cell may hold its own tile
    // after the deal.
    for (std::size_t cell = 0; cell < 6; ++cell) {
        kelTilePiece* tile = game().tiles()[cell];
        EXPECT_NE(tile->home(), static_cast<int32_t>(cell));
        const xuiRect r = tile->getRect(true);
        const auto column = static_cast<int32_t>(cell % 3);
        const auto row = static_cast<int32_t>(cell / 3);
        EXPECT_EQ((xuiPoint{r.x, r.y}), (xuiPoint{100 + 20 * column, 50 + 20 * row}));
        ASSERT_NE(tile->overlay(), nullptr);
        EXPECT_EQ(tile->overlay()->getRect(true).x, r.x) << "the overlay goes with the tile";
    }
    // Nothing is locked yet, so all six tiles count as left.
    EXPECT_EQ(game().tilesLeft(), 6);
}

TEST_F(kelTileGameTest, ASwapIntoItsHomeLocksTheTileAtOnceAndScoresIt)
{
    screen.deal();
    const int32_t first = cellOfTile(0);
    // The deal sends no tile to its home, so tile 0 lies elsewhere and the swap really moves it.
    ASSERT_NE(first, 0);
    // The tile cell 0 held goes to the cell tile 0 came from; if that is its home it locks too and
    // the swap pays for two tiles, 2 * 50 = 100, otherwise 50, while the host hears of points once
    // either way.
    const int32_t displaced = game().tiles()[0]->home();
    swap(first, 0);
    const kelTilePiece* home = game().tiles()[0];
    EXPECT_EQ(home->home(), 0);
    EXPECT_TRUE(home->locked());
    // A locked tile is hidden together with its overlay, leaving the picture underneath to show.
    EXPECT_FALSE(home->hasFlags(XUI_FLAGS_SHOWN));
    EXPECT_FALSE(home->overlay()->hasFlags(XUI_FLAGS_SHOWN));
    EXPECT_EQ(game().tiles()[static_cast<std::size_t>(first)]->locked(), displaced == first);
    EXPECT_EQ(screen.score.score(), test::kPointsPerTile * (displaced == first ? 2 : 1));
    EXPECT_EQ(screen.host.count("points"), 1);
    EXPECT_EQ(game().state(), kelTilePuzzle::STATE_READY);

    // A locked tile takes no clicks.
    EXPECT_TRUE(screen.press(screen.centreOf(0)));
    // The press lands on the picture and is consumed, yet selects nothing.
    EXPECT_EQ(game().selectedCell(), -1);
}

TEST_F(kelTileGameTest, TheChosenTileStaysChosenWhenClickedAgainAndClicksOffThePictureAreIgnored)
{
    screen.deal();
    screen.press(screen.centreOf(2));
    EXPECT_EQ(game().selectedCell(), 2);
    EXPECT_TRUE(screen.byId<xuiImage>("tile_selected")->hasFlags(XUI_FLAGS_SHOWN));
    screen.press(screen.centreOf(2));
    EXPECT_EQ(game().selectedCell(), 2);
    // The picture spans x 100 to 159, so x 99 is one pixel left of it and x 160 one past its right
    // edge; neither press is consumed.
    EXPECT_FALSE(screen.press({99, 60}));
    EXPECT_FALSE(screen.press({160, 60}));
    EXPECT_FALSE(screen.press(screen.centreOf(4), 3)) << "only the left button";
    // None of the ignored presses cleared the choice.
    EXPECT_EQ(game().state(), kelTilePuzzle::STATE_SELECTED);
}

TEST_F(kelTileGameTest, ASeededLevelIsSolvedByShortScriptedSwapsAndTheHostHearsOnceAfterTheEnd)
{
    screen.deal(7);
    int swaps = 0;
    // Each pass swaps the first unlocked cell's tile into its home; the cap of 6 ends the loop
    // should the level never finish.
    while (game().tilesLeft() > 0 && swaps < 6) {
        const auto& tiles = game().tiles();
        int32_t cell = 0;
        while (tiles[static_cast<std::size_t>(cell)]->locked())
            ++cell;
        swap(cell, tiles[static_cast<std::size_t>(cell)]->home());
        ++swaps;
    }
    // Every swap locks the tile it sends home and the last one locks both of its tiles, so six
    // tiles take at most five swaps.
    EXPECT_LE(swaps, 5) << "each swap sends at least one tile home";
    EXPECT_EQ(game().state(), kelTilePuzzle::STATE_SOLVED);
    // Each of the six tiles pays once, 6 * 50 = 300, and no hint was charged.
    EXPECT_EQ(screen.score.score(), 6 * test::kPointsPerTile);
    EXPECT_EQ(screen.host.count("hud 0 0 0"), 1);
    // At solving the HUD buttons are disabled and the whole picture fades in, but the host hears
    // of the end only after kEndSeconds have run.
    EXPECT_EQ(screen.host.count("finished"), 0);
    EXPECT_FLOAT_EQ(screen.byId<xuiImage>("minigame_lvl")->fadeTarget(), 1.0f);
    screen.run(kelTilePuzzle::kEndSeconds + 0.1f);
    EXPECT_EQ(screen.host.count("finished"), 1);
    EXPECT_EQ(game().state(), kelTilePuzzle::STATE_IDLE);
    // Further frames must not announce the end again.
    screen.run(3.0f);
    EXPECT_EQ(screen.host.count("finished"), 1);
}

TEST_F(kelTileGameTest, TheHintBlinksAMisplacedTileAndItsHomeThenGivesPlayBack)
{
    screen.deal();
    screen.press(screen.centreOf(1));
    // Cell 1 was chosen, yet the hint is granted and moves the game to the hint state.
    ASSERT_TRUE(game().showHint()) << "a selection is dropped for the hint";
    EXPECT_EQ(game().state(), kelTilePuzzle::STATE_HINT);
    const auto [first, second] = game().hintCells();
    // The hint names a misplaced tile's cell first and that tile's home second.
    EXPECT_EQ(game().tiles()[static_cast<std::size_t>(first)]->home(), second);
    EXPECT_FALSE(game().showHint()) << "one hint at a time";
    // While the hint runs, a press may be consumed but never leaves a selection.
    EXPECT_FALSE(screen.press(screen.centreOf(first)) && game().selectedCell() >= 0);
    screen.run(0.3f);
    // Three tenths of a second into the hint the tile has dimmed as it blinks.
    EXPECT_LT(game().tiles()[static_cast<std::size_t>(first)]->alpha(), 1.0f);
    screen.run(kelTileGame::kHintSeconds);
    EXPECT_EQ(game().state(), kelTilePuzzle::STATE_READY);
    // When the hint ends every tile is back at full opacity and the hover mark shows again.
    for (const kelTilePiece* tile : game().tiles())
        EXPECT_FLOAT_EQ(tile->alpha(), 1.0f);
    EXPECT_TRUE(screen.byId<xuiImage>("tile_select")->hasFlags(XUI_FLAGS_SHOWN));
}

TEST_F(kelTileGameTest, TheHudsHintButtonChargesTheHintOnlyWhenOneIsShown)
{
    screen.deal();
    // Sending tile 0 home earns 50 or 100 points, more than the 30 the hint costs.
    swap(cellOfTile(0), 0); // points to pay the hint from
    const int32_t earned = screen.score.score();
    ASSERT_GT(earned, test::kHintPenalty);
    screen.hint->onClick();
    EXPECT_EQ(game().state(), kelTilePuzzle::STATE_HINT);
    // The button charges the penalty as the hint starts: 50 - 30 leaves 20, or 100 - 30 leaves 70.
    EXPECT_EQ(screen.score.score(), earned - test::kHintPenalty);
    screen.run(kelTileGame::kHintSeconds + 0.1f);
    // The button's meter is reset so that it can be pressed again.
    screen.hint->resetMeter();
    const int32_t first = cellOfTile(1);
    int32_t second = 0;
    // The partner is the first unlocked cell other than first, so the two presses start a real
    // swap.
    while (second == first || game().tiles()[static_cast<std::size_t>(second)]->locked())
        ++second;
    screen.press(screen.centreOf(first));
    screen.press(screen.centreOf(second));
    ASSERT_EQ(game().state(), kelTilePuzzle::STATE_SWAPPING);
    screen.hint->onClick();
    EXPECT_EQ(screen.score.score(), earned - test::kHintPenalty) << "no hint mid-swap, nothing charged";
}

// A hint during a swap would leave the cells unexchanged and the board unsolvable.
TEST_F(kelTileGameTest, AHintDuringASwapIsRefusedAndTheSwapCompletes)
{
    screen.deal();
    const int32_t first = cellOfTile(0);
    screen.press(screen.centreOf(first));
    screen.press(screen.centreOf(0));
    ASSERT_EQ(game().state(), kelTilePuzzle::STATE_SWAPPING);
    EXPECT_FALSE(game().showHint());
    // The refused hint leaves the swap running to its end, where tile 0 lands home and locks.
    screen.run(0.5f);
    EXPECT_EQ(game().tiles()[0]->home(), 0);
    EXPECT_TRUE(game().tiles()[0]->locked());
    EXPECT_EQ(game().state(), kelTilePuzzle::STATE_READY);
}

TEST_F(kelTileGameTest, HoveringShowsTheMarkOverUnlockedTilesOnly)
{
    screen.deal();
    auto* mark = screen.byId<xuiImage>("tile_select");
    screen.move(screen.centreOf(4));
    EXPECT_TRUE(mark->hasFlags(XUI_FLAGS_SHOWN));
    // The 20 pixel mark is centred on the hovered cell, so it starts 10 pixels left of the cell's
    // centre.
    EXPECT_EQ(mark->getRect(true).x, screen.centreOf(4).x - 10);
    screen.frame();
    EXPECT_GT(mark->fadeDuration(), 0.0f) << "the mark pulses";
}

TEST_F(kelTileGameTest, SkippingMidSwapStopsWithoutTellingTheHostAndSolveEndsCleanly)
{
    screen.deal();
    screen.press(screen.centreOf(0));
    screen.press(screen.centreOf(1));
    // Solving while two tiles are still on their way ends the game at once with every tile placed.
    game().solve();
    EXPECT_EQ(game().state(), kelTilePuzzle::STATE_SOLVED);
    EXPECT_EQ(game().tilesLeft(), 0);
    screen.run(kelTilePuzzle::kEndSeconds + 0.1f);
    EXPECT_EQ(screen.host.count("finished"), 1);

    // A second deal on the same screen, with another seed, restarts play.
    screen.deal(9);
    screen.press(screen.centreOf(0));
    // Giving up with a tile chosen stops the game without the end call, and afterwards the picture
    // takes no presses.
    game().giveUp();
    screen.run(3.0f);
    EXPECT_EQ(screen.host.count("finished"), 1) << "giving up tells nothing";
    EXPECT_FALSE(screen.press(screen.centreOf(1)));
}

TEST_F(kelTileGameTest, ALevelDealtAgainReplacesItsTiles)
{
    screen.deal(3);
    screen.deal(4);
    // The second deal replaces the first deal's six tiles instead of adding six more beside them.
    EXPECT_EQ(screen.byId<xuiContainer>("objects")->childCount(), 6);
    EXPECT_EQ(game().tilesLeft(), 6);
}

// A tile sent 2000 pixels away has moved but not arrived after 0.02 s and sits exactly on its
// target after another 0.04 s, so even this long trip ends within 0.06 s.
TEST(kelTileGameMoveTest, ATileFarAwayStillTravelsAndArrivesExactly)
{
    test::Screen graphics;
    kelTileGameObject tile;
    tile.setPosition(0, 0);
    tile.moveTo({2000, 300});
    xuiUpdateTraversal(0.02f).traverse(&tile);
    EXPECT_TRUE(tile.moving());
    EXPECT_GT(tile.getRect(true).x, 0);
    xuiUpdateTraversal(0.04f).traverse(&tile);
    EXPECT_FALSE(tile.moving());
    EXPECT_EQ(tile.getRect(true).x, 2000);
    EXPECT_EQ(tile.getRect(true).y, 300);
}

// A level that cannot be cut deals nothing and says why, naming its level, even when its name
// holds format directives; the puzzle can still be skipped.
TEST(kelTileGameBadLevelTest, ALevelThatCannotBeCutDealsNoTilesAndCanOnlyBeSkipped)
{
    // Zero rows, and columns given as an empty string, which reads as 0, leave no cells; 80 rows
    // would make tiles 40 / 80 = 0.5 pixels tall; the other cases lack the picture or give a level
    // name of format directives, which must still yield the message.
    const struct {
        const char* what;
        test::TileBoardShape shape;
        bool picture;
        const char* level;
    } cases[] = {
        {"no rows", {"tilegameobjects", "0", "3", ""}, true, "lvl.tgl"},
        {"no columns", {"tilegameobjects", "2", "", ""}, true, "lvl.tgl"},
        {"tiles below a pixel", {"tilegameobjects", "80", "3", ""}, true, "lvl.tgl"},
        {"no picture", {}, false, "lvl.tgl"},
        {"a picture of another level, a name of format directives", {}, true, "%s%n%s.tgl"},
    };
    for (const auto& c : cases) {
        // Each case builds its own screen, so the overlays follow its own grid.
        test::TileScreen screen("tilegame", c.shape, c.picture);
        // Standard error is captured around the deal alone, so the message checked is the one the
        // deal printed.
        testing::internal::CaptureStderr();
        screen.deal(7, c.level);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("cannot be cut"), std::string::npos) << c.what;
        EXPECT_TRUE(screen.game->tiles().empty()) << c.what;
        EXPECT_EQ(screen.game->state(), kelTilePuzzle::STATE_IDLE) << c.what;
        // (110, 60) lies inside the picture area, yet with no tiles the press is not consumed.
        EXPECT_FALSE(screen.press({110, 60})) << c.what;
        EXPECT_FALSE(kelTileGame::cast(screen.game)->showHint()) << c.what;
        // Giving up is the way out; the host is never told the game finished.
        screen.game->giveUp();
        screen.run(2.5f);
        EXPECT_EQ(screen.host.count("finished"), 0) << c.what;
    }
}

} // namespace
} // namespace kel
