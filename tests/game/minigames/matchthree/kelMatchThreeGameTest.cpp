// Match three as a player meets it: swaps kept and undone, power-ups and bombs, holes, the
// level's end, hints, shuffles, and boards or tunings that would have stopped the game.
#include "kelMatchThreeTestSupport.h"

#include "game/minigames/matchthree/kelMatchThreeRules.h"

namespace kel::test {
namespace {

using matchthree::Cell;
using matchthree::PowerUp;

// A board no swap of which makes a run except where the test puts one.
const std::vector<std::string> kQuiet = {
    "123451", "451234", "234512", "512345", "345123", "123451",
};

// screen.swap returns whether the board settled back to play, not whether the swap was kept. So a
// true result here, together with no "kept" call and an unchanged grid, shows that the swap was
// undone.
TEST(MatchThreeGame, ASwapThatMakesNoRunGoesBackAndChangesNothing)
{
    MatchThreeScreen screen;
    screen.start();
    screen.layOut(kQuiet);
    // The snapshot is taken before the swap so that every cell can be compared afterwards. An
    // undone swap must put each piece back exactly where it was.
    const matchthree::Grid before = screen.board->snapshot();
    const int32_t score = screen.score.score();
    // This guards the premise of the test. If kQuiet were edited so that this pair made a run, the
    // test would be checking a kept swap instead.
    ASSERT_FALSE(matchthree::swapFormsRun(before, {0, 0}, {0, 1}));
    EXPECT_TRUE(screen.swap({0, 0}, {0, 1}));
    const matchthree::Grid after = screen.board->snapshot();
    for (int32_t r = 0; r < after.rows(); ++r)
        for (int32_t c = 0; c < after.cols(); ++c)
            EXPECT_EQ(after.at({r, c}), before.at({r, c})) << r << "," << c;
    EXPECT_EQ(screen.score.score(), score);
    EXPECT_EQ(screen.board->clearedCount(), 0);
    EXPECT_EQ(screen.host.count("kept"), 0);
    EXPECT_EQ(screen.game->state(), kelMatchThreeGame::STATE_PLAYING);
}

// Row 1 of kQuiet is "451234", so (1,2) holds a 1. Swapping it with (0,2) turns row 0 into
// "111451", a run across columns 0 to 2. Row 1 becomes "452234", which holds no run.
TEST(MatchThreeGame, AKeptSwapClearsItsRunPaysItAndRefillsTheCells)
{
    MatchThreeScreen screen;
    screen.start();
    std::vector<std::string> rows = kQuiet;
    rows[0] = "112451"; // (1,2) holds a 1: swapped up it finishes the row
    screen.layOut(rows);
    ASSERT_TRUE(matchthree::swapFormsRun(screen.board->snapshot(), {0, 2}, {1, 2}));
    EXPECT_TRUE(screen.swap({0, 2}, {1, 2}));
    EXPECT_EQ(screen.host.count("kept"), 1);
    // The count is at least three rather than exactly three, because the refill may form further
    // runs that clear as well.
    EXPECT_GE(screen.board->clearedCount(), 3);
    for (int32_t c = 0; c < 3; ++c)
        EXPECT_TRUE(screen.board->tileAt({0, c})->cleared()) << c;
    EXPECT_GT(screen.score.score(), 0);
    // Every cell holds a piece again.
    EXPECT_EQ(screen.board->pieces().size(), 36u);
}

// Row 2 is "112153" and (1,2) holds a 1. The swap makes row 2 "111153", four in a row, which
// powerUpFor(4, 1) turns into a Horizontal power-up. The marked cell is (2,2), where the swapped
// piece lands.
TEST(MatchThreeGame, AFourFromASwapMarksTheSwappedPieceThatThenStaysAsABomb)
{
    MatchThreeScreen screen;
    screen.start();
    std::vector<std::string> rows = kQuiet;
    rows[2] = "112153"; // (1,2) holds a 1: swapped down it makes four in row 2
    screen.layOut(rows);
    ASSERT_TRUE(matchthree::swapFormsRun(screen.board->snapshot(), {1, 2}, {2, 2}));
    screen.click({1, 2});
    screen.click({2, 2});
    // The loop stops at STATE_RESOLVING, within 60 frames, so the mark and the cleared flags can
    // be read before the board refills.
    for (int i = 0; i < 60 && screen.game->state() != kelMatchThreeGame::STATE_RESOLVING; ++i)
        screen.frame();
    const kelMatchThreeGameTile* marked = screen.board->tileAt({2, 2});
    EXPECT_EQ(marked->powerUp(), PowerUp::Horizontal);
    ASSERT_NE(marked->piece(), nullptr);
    EXPECT_TRUE(marked->piece()->bomb());
    EXPECT_TRUE(marked->cleared());
    for (int32_t c : {0, 1, 3})
        EXPECT_TRUE(screen.board->tileAt({2, c})->cleared()) << c;
}

TEST(MatchThreeGame, AMatchedBombBlastsItsWholeRowAndGoes)
{
    MatchThreeScreen screen;
    screen.start();
    std::vector<std::string> rows = kQuiet;
    // Row 3 becomes "512545" and row 2 already has a 5 in column 3. Moving the 5 from (4,2) into
    // (4,3) then completes a vertical run of three through the bomb cell.
    rows[3][3] = '5'; // (4,2) holds a 5: swapped right it lines up (2,3), (3,3), (4,3)
    screen.layOut(rows);
    kelMatchThreeGameTile* bombCell = screen.board->tileAt({2, 3});
    // A bomb is made here by hand: both the tile's power-up and the piece's bomb flag are set, so
    // the test does not depend on first playing a four.
    bombCell->setPowerUp(PowerUp::Horizontal);
    bombCell->piece()->setBomb(true);
    ASSERT_TRUE(matchthree::swapFormsRun(screen.board->snapshot(), {4, 2}, {4, 3}));
    EXPECT_TRUE(screen.swap({4, 2}, {4, 3}));
    for (int32_t c = 0; c < 6; ++c)
        EXPECT_TRUE(screen.board->tileAt({2, c})->cleared()) << c;
    // Blasting uses up the power-up, so the tile has none afterwards.
    EXPECT_FALSE(bombCell->hasPowerUp());
    // No piece on the refilled board carries the bomb flag, which shows the bomb piece itself was
    // removed.
    for (const kelMatchThreeGameItem* piece : screen.board->pieces())
        EXPECT_FALSE(piece->bomb());
}

TEST(MatchThreeGame, HolesAreNeverFilledNorClearedAndPiecesFallPastThem)
{
    // The holes are left out of the document altogether. That is why tileAt returns null for them,
    // and why 36 - 2 = 34 cells remain.
    BoardShape shape;
    shape.holes = {{3, 0}, {3, 1}};
    MatchThreeScreen screen(shape);
    screen.start();
    EXPECT_EQ(screen.board->tileAt({3, 0}), nullptr);
    EXPECT_EQ(screen.board->cellCount(), 34);
    EXPECT_EQ(screen.board->pieces().size(), 34u);
    std::vector<std::string> rows = kQuiet;
    // The run of 2s fills columns 0 to 2 of row 4, directly under the holes at (3,0) and (3,1).
    // The piece at (2,0) therefore has to drop two rows, past a hole, to reach (4,0).
    rows[4] = "222123"; // a run under the holes
    screen.layOut(rows);
    const kelMatchThreeGameItem* above = screen.board->tileAt({2, 0})->piece();
    // resolve() is called directly because layOut leaves a ready-made run; no swap is needed to
    // start the clearing.
    screen.board->resolve();
    ASSERT_TRUE(screen.settle());
    // The piece above the hole fell past it into the emptied cell below.
    EXPECT_EQ(screen.board->tileAt({4, 0})->piece(), above);
    EXPECT_EQ(screen.board->pieces().size(), 34u);
}

TEST(MatchThreeGame, ASeededBoardIsClearedByAShortRunOfSwapsAndTheLevelEndsOnce)
{
    // A 4 by 4 board with three kinds and seed 11 keeps the playthrough short and the same on
    // every run.
    BoardShape shape;
    shape.rows = 4;
    shape.cols = 4;
    shape.kinds = 3;
    MatchThreeScreen screen(shape);
    screen.start(11);
    int moves = 0;
    // Each pass plays the first move the rules find. When there is none, the loop shuffles and
    // settles without counting a move. The cap of 60 moves keeps the test from looping forever.
    while (!screen.board->allCellsCleared() && moves < 60) {
        const auto move = matchthree::firstMove(screen.board->snapshot());
        if (!move) {
            ASSERT_TRUE(screen.game->shuffle());
            ASSERT_TRUE(screen.settle());
            continue;
        }
        screen.swap(move->first, move->second);
        ++moves;
    }
    EXPECT_TRUE(screen.board->allCellsCleared()) << moves << " moves";
    // After six seconds of frames the level must report "finished" exactly once and the game must
    // fall back to STATE_INACTIVE.
    screen.run(6.0f);
    EXPECT_EQ(screen.host.count("finished"), 1);
    EXPECT_EQ(screen.game->state(), kelMatchThreeGame::STATE_INACTIVE);
    EXPECT_GT(screen.score.score(), 0);
}

TEST(MatchThreeGame, FillsWithFewKindsStillEndAndOtherwiseFormNoRun)
{
    // Each fill is seeded with its own kind count. With only two kinds the fill cannot always
    // avoid a run (see the drawKind rule test), so for that case only the piece count is checked.
    for (const int32_t kinds : {2, 3, 5}) {
        BoardShape shape;
        shape.kinds = kinds;
        MatchThreeScreen screen(shape);
        screen.start(static_cast<uint32_t>(kinds));
        EXPECT_EQ(screen.board->pieces().size(), 36u) << kinds;
        if (kinds >= 3) {
            const std::vector<uint8_t> matched = matchthree::matchedCells(screen.board->snapshot());
            EXPECT_EQ(std::count(matched.begin(), matched.end(), 1), 0) << kinds;
        }
    }
}

TEST(MatchThreeGame, AHintIsShownOnlyWhileTheBoardStandsStillAndWithoutMovesTheShuffleIsOffered)
{
    MatchThreeScreen screen;
    screen.start();
    std::vector<std::string> rows = kQuiet;
    rows[0] = "112451";
    screen.layOut(rows);
    // Clicking (1,2) and then (0,2) starts the same kept swap as before. The hint query is made
    // while the pieces are still moving.
    screen.click({1, 2});
    screen.click({0, 2});
    EXPECT_FALSE(screen.game->showHint()); // mid-swap
    ASSERT_TRUE(screen.settle());
    // The kept swap changed the board, so the same rows are laid out again to restore a board that
    // has a move.
    screen.layOut(rows);
    EXPECT_TRUE(screen.game->showHint());
    // kQuiet has no move at all. The hint therefore fails, and the host must be told "nomoves"
    // exactly once.
    screen.layOut(kQuiet);
    EXPECT_FALSE(screen.game->showHint());
    EXPECT_EQ(screen.host.count("nomoves"), 1);
    EXPECT_TRUE(screen.game->shuffle());
    EXPECT_TRUE(screen.settle());
    EXPECT_EQ(screen.board->pieces().size(), 36u);
}

TEST(MatchThreeGame, SkipEndsTheLevelFromAnyStateEvenMidFall)
{
    MatchThreeScreen screen;
    // The level is started by hand rather than through start(), because start() would settle the
    // board before the skip.
    crtSrand(3);
    screen.game->takeContent(screen.board);
    screen.game->start(std::string("lvl"));
    screen.run(0.1f); // pieces still dropping in
    screen.game->skipToEnd();
    screen.run(6.0f);
    EXPECT_EQ(screen.host.count("finished"), 1);
}

// Documents that would have divided by zero, put cells off the grid, or never let pieces fall:
// the game goes on and the level can still end.
TEST(MatchThreeGame, BadBoardsAndTuningsNeitherCrashNorHang)
{
    {
        BoardShape shape;
        // A tile width of 0 is written into the game's tilew attribute. The board is expected to
        // end up with no cells, and skipToEnd must still finish the level.
        shape.tileWidth = 0;
        MatchThreeScreen screen(shape);
        crtSrand(1);
        screen.game->takeContent(screen.board);
        screen.game->start(std::string("lvl"));
        screen.run(0.5f);
        EXPECT_EQ(screen.board->cellCount(), 0);
        screen.game->skipToEnd();
        screen.run(4.0f);
        EXPECT_EQ(screen.host.count("finished"), 1);
    }
    {
        BoardShape shape;
        // Both strays lie outside the 6 by 6 grid. The cell count staying at 36 shows they are not
        // taken as cells.
        shape.strays = {{7, 7}, {0, 9}};
        MatchThreeScreen screen(shape);
        screen.start();
        EXPECT_EQ(screen.board->cellCount(), 36);
    }
    {
        MatchThreeScreen screen;
        // A tuning with every fall speed and shrink step at zero replaces the quick tuning. The
        // board must still settle within settle's 600 frames.
        kelMatchThreeTuning still;
        still.dropInSpeed = 0.0f;
        still.dropAcceleration = 0.0f;
        still.shrinkStep = 0.0f;
        still.shrinkStepGrowth = 0.0f;
        screen.game->setTuning(still);
        screen.start();
        EXPECT_TRUE(screen.settle());
        screen.game->skipToEnd();
        screen.run(6.0f);
        EXPECT_EQ(screen.host.count("finished"), 1);
    }
}

// The first visit: the tutorial's pieces stand in place, a press dismisses the first help, the
// tutorial swap makes four and the first fall waits for the second help's button.
TEST(MatchThreeGame, TheFirstVisitWalksThroughBothHelpsAndAnUnfitBoardSkipsThem)
{
    MatchThreeScreen screen;
    // setFirstTime is called before the start, because the tutorial layout and the helps are
    // decided when the level begins.
    screen.game->setFirstTime(true);
    crtSrand(5);
    screen.game->takeContent(screen.board);
    screen.game->start(std::string("lvl"));
    screen.run(0.2f);
    ASSERT_EQ(screen.game->state(), kelMatchThreeGame::STATE_HELP1);
    const matchthree::Grid laid = screen.board->snapshot();
    // The tutorial board puts 4s at (2,4), (4,4), (5,4) and (3,5), with a 3 at (3,4). Swapping
    // (3,5) into (3,4) gives column 4 four 4s in rows 2 to 5.
    for (const Cell cell : {Cell{2, 4}, Cell{3, 5}, Cell{4, 4}, Cell{5, 4}})
        EXPECT_EQ(laid.at(cell), 4) << cell.row << "," << cell.col;
    EXPECT_EQ(laid.at({3, 4}), 3);
    EXPECT_TRUE(screen.board->tileAt({3, 5})->piece()->state() == kelMatchThreeGameItem::STATE_HIGHLIGHTED);
    // The press lands at pixel (5,5), off the board, which begins at 100. It still dismisses the
    // first help.
    screen.mouse(XUI_EVENT_MOUSEBUTTONDOWN, {5, 5});
    EXPECT_EQ(screen.game->state(), kelMatchThreeGame::STATE_PLAYING);
    screen.click({3, 5});
    screen.click({3, 4});
    // Up to 300 frames are allowed for the swap, the clear and the fall before the second help
    // must appear.
    for (int i = 0; i < 300 && screen.game->state() != kelMatchThreeGame::STATE_HELP2; ++i)
        screen.frame();
    ASSERT_EQ(screen.game->state(), kelMatchThreeGame::STATE_HELP2);
    // The marked piece, now a bomb, fell with its power-up to the foot of the emptied column.
    EXPECT_EQ(screen.board->tileAt({5, 4})->powerUp(), PowerUp::Vertical);
    // A further second of frames must not move the game past HELP2. Only continueAfterDialog
    // releases the board.
    screen.run(1.0f);
    EXPECT_EQ(screen.game->state(), kelMatchThreeGame::STATE_HELP2) << "the board waits for the button";
    screen.game->continueAfterDialog();
    EXPECT_TRUE(screen.settle());

    BoardShape small;
    // A 5 by 5 board has no row 5 or column 5 for the tutorial cells. The helps are skipped, and
    // the board is filled normally with 25 pieces.
    small.rows = 5;
    small.cols = 5;
    MatchThreeScreen unfit(small);
    unfit.game->setFirstTime(true);
    unfit.start();
    EXPECT_EQ(unfit.game->state(), kelMatchThreeGame::STATE_PLAYING);
    EXPECT_EQ(unfit.board->pieces().size(), 25u);
}

TEST(MatchThreeTuning, KeysMissingFromTheFileKeepTheirBuiltInValues)
{
    ScratchFolder folder;
    kelMatchThreeTuning tuning;
    // The file sets only kDropInVel. Every other field is compared with a freshly built tuning, to
    // show it kept its built-in value.
    ASSERT_TRUE(tuning.load(folder.write("match3.xml", "<xui><kDropInVel>9</kDropInVel></xui>")));
    EXPECT_FLOAT_EQ(tuning.dropInSpeed, 9.0f);
    EXPECT_FLOAT_EQ(tuning.dropAcceleration, kelMatchThreeTuning{}.dropAcceleration);
    EXPECT_FLOAT_EQ(tuning.shrinkStep, kelMatchThreeTuning{}.shrinkStep);
    kelMatchThreeTuning missing;
    // Loading a missing file returns false and leaves every field at its default.
    EXPECT_FALSE(missing.load(folder.path("absent.xml")));
    EXPECT_FLOAT_EQ(missing.dropInSpeed, kelMatchThreeTuning{}.dropInSpeed);
}

} // namespace
} // namespace kel::test
