// The jigsaw on a small board written in code: a 200 x 200 picture cut into four 100 x 100
// pieces through square masks (transparent in their top-left 10 x 10 corner), dealt into a tray
// of three slots, played with the pointer through the real event walk.
#include "../../kelGameDocument.h"

#include "game/kelGameHost.h"
#include "game/kelScore.h"
#include "game/minigames/jigsaw/kelJigSawGame.h"
#include "game/minigames/jigsaw/kelJigSawGamePiece.h"
#include "game/minigames/jigsaw/kelJigSawGamePuzzle.h"
#include "game/minigames/jigsaw/kelJigSawGameScrollBox.h"
#include "game/minigames/jigsaw/kelJigSawImageInfo.h"
#include "game/minigames/jigsaw/kelJigSawRules.h"
#include "platform/crtRand.h"
#include "xui/game/kelGameTestSupport.h"
#include "xui/xmlConfigParser.h"
#include "xui/xmlParserTestFolder.h"
#include "xui/xuiButton.h"
#include "xui/xuiEventTraversal.h"
#include "xui/xuiImage.h"
#include "xui/xuiUpdateTraversal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace kel::test {
namespace {

// Size of one piece and of one mask; the 200 x 200 picture holds 2 x 2 cells.
constexpr int32_t kCell = 100;
// Where the board sits on screen; it matches the puzzle's xoff and yoff and the picture's place,
// so a piece's home is kBoard plus its boardPlace.
constexpr xuiPoint kBoard{400, 150};
// Written into scoring.xml, and with the speed bonus set to 0 every placed piece scores exactly
// this.
constexpr int32_t kPointsPerPiece = 50;

// Stands in as the game's host and records each callback as a string, in order, so that tests can
// check both how many there were and which came last.
class JigsawHost : public kelGameHost {
public:
    kelScore* scoreKeeper() const override { return score; }
    void onGameFinished() override { calls.push_back("finished"); }
    void onPointsScored() override { calls.push_back("scored"); }
    void setHudButtonsEnabled(bool enabled, bool second, bool third) override
    {
        // std::to_string of a bool gives 0 or 1, so "hud 001" means the first two flags are off
        // and the third is on.
        calls.push_back("hud " + std::to_string(enabled) + std::to_string(second) + std::to_string(third));
    }
    int count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

    kelScore* score = nullptr;
    std::vector<std::string> calls;
};

// Builds the board document with one image info and one piece per cell, both at the same place,
// plus an optional stray piece whose imageinfo names strayShape.
std::string boardText(int pieces, const std::string& strayShape)
{
    std::string infos;
    std::string list;
    for (int i = 0; i < pieces; ++i) {
        // Piece i sits at column i % 2 and row i / 2; for example, piece 3 sits at 100, 100.
        const std::string at = " x=\"" + std::to_string(i % 2 * kCell) + "\" y=\"" + std::to_string(i / 2 * kCell) + "\"";
        infos += "<vnr:jswimageinfo id=\"s" + std::to_string(i) + "\"" + at + " margin=\"4,4,4,4\"/>";
        list += "<vnr:jswgamepiece id=\"p" + std::to_string(i) + "\" imageinfo=\"s" + std::to_string(i) + "\"" + at + "/>";
    }
    // An empty strayShape adds no stray piece.
    if (!strayShape.empty())
        list += "<vnr:jswgamepiece id=\"stray\" imageinfo=\"" + strayShape + "\" x=\"0\" y=\"0\"/>";
    return R"(<vnr:jswgame id="game" x="0" y="0" w="1024" h="620">
        <vnr:jswgamescrollbox id="tray" x="10" y="100" w="140" h="380" arrowup="up" arrowdown="down"/>
        <vnr:allbutton id="up" value="jigsawArrowUp" x="60" y="60" w="40" h="40"/>
        <vnr:allbutton id="down" value="jigsawArrowDown" x="60" y="480" w="40" h="40"/>
        <vnr:jswgamepuzzle id="puzzle" x="0" y="0" w="1024" h="620" xoff="400" yoff="150">
          <image id="minigame_test" x="400" y="150"/>
          <container id="imageinfos" x="0" y="0" w="1024" h="620">)"
           + infos + R"(</container>
          <container id="completed" x="0" y="0" w="1024" h="620"/>
          <container id="pieces" x="0" y="0" w="1024" h="620">)"
           + list + R"(</container>
        </vnr:jswgamepuzzle>
      </vnr:jswgame>)";
}

class JigsawBoard {
public:
    explicit JigsawBoard(int pieces = 4, const std::string& strayShape = {})
        : doc_(boardText(pieces, strayShape))
    {
        game = kelJigSawGame::cast(doc_.byId("game"));
        tray = kelJigSawGameScrollBox::cast(doc_.byId("tray"));
        picture_ = solidTexture(2 * kCell, 2 * kCell, 0xFF336699u);
        mask_ = solidTexture(kCell, kCell, 0xFFFFFFFFu);
        // Clears the mask's top-left 10 x 10 corner so the masks are not fully solid.
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                setPixel(*mask_, x, y, 0u);
        doc_.byId<xuiImage>("minigame_test")->setTexture(picture_.get());
        // All the image infos share one mask texture, which the board keeps alive in mask_.
        for (int i = 0; i < pieces; ++i)
            kelJigSawImageInfo::cast(doc_.byId("s" + std::to_string(i)))->setMask(mask_.get());
        // The game and the score both report to the same host, and the host hands the score back
        // through scoreKeeper.
        game->setHost(&host);
        score.setHost(&host);
        xmlConfigParser values;
        values.load(folder_.write("scoring.xml", "<xui><kJigsawPieceInPlace>" + std::to_string(kPointsPerPiece)
                                                     + "</kJigsawPieceInPlace><kJigsawSpeedBonus>0</kJigsawSpeedBonus></xui>"));
        score.loadValues(values);
        host.score = &score;
    }
    // Releases the nodes that the game retired during the test before the document goes away.
    ~JigsawBoard() { releaseRetiredNodes(); }

    // Dealt with the generator seeded, and the doors open at once.
    void deal(uint32_t seed = 11)
    {
        // Seeding before start makes the deal, and so the tray order and each piece's turn, the
        // same on every run.
        crtSrand(seed);
        game->takeContent(doc_.byId("puzzle"));
        kelPuzzleSettings settings;
        settings.name = "puzzles/test.jsw";
        game->start(settings);
        frame();
    }

    kelJigSawGamePiece* piece(const std::string& id) const { return kelJigSawGamePiece::cast(doc_.byId(id)); }

    bool send(int32_t type, int32_t x, int32_t y, uint8_t button)
    {
        xuiEventTraversal walk(mouseEvent(type, x, y, button));
        walk.traverse(doc_.document());
        // Reports whether any node consumed the event; the give-up test relies on this to see that
        // a press is ignored.
        return walk.consumed();
    }
    bool press(xuiPoint at) { return send(XUI_EVENT_MOUSEBUTTONDOWN, at.x, at.y, 1); }
    void move(xuiPoint at) { send(XUI_EVENT_MOUSEMOTION, at.x, at.y, 0); }
    void click(xuiPoint at)
    {
        // Moving first puts the pointer at the target before the press, as a real pointer would.
        move(at);
        press(at);
        send(XUI_EVENT_MOUSEBUTTONUP, at.x, at.y, 1);
    }
    void wheel(xuiPoint at)
    {
        move(at);
        // A wheel step is a button-down with button 4 and no button-up.
        send(XUI_EVENT_MOUSEBUTTONDOWN, at.x, at.y, 4);
    }
    void frame(float dt = 1.0f / 30.0f) { xuiUpdateTraversal(dt).traverse(doc_.document()); }
    void run(float seconds)
    {
        // Steps of 1/30 s until t reaches the given time; float rounding decides whether the last
        // step runs.
        for (float t = 0.0f; t < seconds; t += 1.0f / 30.0f)
            frame();
    }

    // Picks the piece up, stands it upright with the wheel over the board and drops it at `at`.
    void carry(kelJigSawGamePiece& carried, xuiPoint at, bool turnUpright = true)
    {
        // Clicking the grab point picks the piece up, and the 0.3 s run lets the pick-up play out
        // before any turning.
        click(game->grabPoint(carried));
        run(0.3f);
        // Each wheel turn is given 0.3 s to finish, since a press made mid-turn is ignored; with
        // turnUpright false the piece is dropped in whatever turn it was dealt.
        for (int32_t step = jigsaw::stepsToUpright(carried.turn()); turnUpright && step > 0; --step) {
            wheel(at);
            run(0.3f);
        }
        click(at);
    }
    void carryHome(kelJigSawGamePiece& carried) { carry(carried, game->homePoint(carried)); }

    // Members are built in the order they are declared, so the screen exists before the document
    // is parsed, and the host outlives the score that reports to it.
    Screen screen;
    JigsawHost host;
    kelScore score;
    kelJigSawGame* game = nullptr;
    kelJigSawGameScrollBox* tray = nullptr;

private:
    ScratchFolder folder_;
    GameDocument doc_;
    std::unique_ptr<xuiTexture> picture_;
    std::unique_ptr<xuiTexture> mask_;
};

TEST(JigSawGame, aSeededBoardIsSolvedByCarryingEachPieceHome)
{
    JigsawBoard board;
    board.deal();
    ASSERT_EQ(board.game->state(), kelJigSawGame::STATE_PLAYING);
    ASSERT_EQ(board.game->pieces().size(), 4u);
    EXPECT_EQ(board.tray->pieceCount(), 4);
    // Four pieces in a tray with three slots, so one piece starts out of view.
    EXPECT_EQ(board.tray->visible().size(), 3u);
    while (!board.tray->visible().empty()) {
        kelJigSawGamePiece& next = *board.tray->visible().front();
        board.carryHome(next);
        EXPECT_EQ(next.state(), kelJigSawGamePiece::STATE_PLACED) << next.id();
        EXPECT_EQ(next.storedRect().x, kBoard.x + next.boardPlace().x);
        EXPECT_EQ(next.storedRect().y, kBoard.y + next.boardPlace().y);
    }
    EXPECT_EQ(board.game->piecesLeft(), 0);
    // Four pieces at 50 points each make 200.
    EXPECT_EQ(board.score.score(), 4 * kPointsPerPiece);
    EXPECT_EQ(board.host.count("scored"), 4);
    EXPECT_EQ(board.game->state(), kelJigSawGame::STATE_SOLVED);
    EXPECT_EQ(board.host.calls.back(), "hud 000");
    // After 0.6 s the picture has faded to its solved alpha, but the finished call has not come
    // yet; it comes only after one more second.
    board.run(0.6f);
    EXPECT_FLOAT_EQ(board.game->picture()->alpha(), kelJigSawGame::kSolvedPictureAlpha);
    EXPECT_EQ(board.host.count("finished"), 0);
    board.run(1.0f);
    EXPECT_EQ(board.host.count("finished"), 1);
    EXPECT_FLOAT_EQ(board.piece("p0")->alpha(), 0.0f);
}

TEST(JigSawGame, aMissedOrTurnedDropSendsThePieceBackToItsTrayPlace)
{
    JigsawBoard board;
    board.deal();
    kelJigSawGamePiece& second = *board.tray->visible()[1];
    board.click(board.game->grabPoint(second));
    board.run(0.3f);
    EXPECT_EQ(second.state(), kelJigSawGamePiece::STATE_HELD);
    EXPECT_EQ(board.host.calls.back(), "hud 001");
    // A held piece leaves the tray, so the count drops from 4 to 3.
    EXPECT_EQ(board.tray->pieceCount(), 3);
    // Far from home: back into the tray at its place.
    board.click({800, 550});
    EXPECT_TRUE(second.inTray());
    EXPECT_EQ(board.tray->indexOf(second), 1);
    EXPECT_EQ(board.host.calls.back(), "hud 100");
    // At home but turned: back too.
    board.carry(second, board.game->homePoint(second), false);
    // The outcome depends on the dealt turn: a turned piece is refused at home and goes back to
    // its old slot, while an upright one is placed.
    if (second.turn() != 0) {
        EXPECT_TRUE(second.inTray());
        EXPECT_EQ(board.tray->indexOf(second), 1);
    } else {
        EXPECT_EQ(second.state(), kelJigSawGamePiece::STATE_PLACED);
    }
    EXPECT_EQ(board.score.score(), second.state() == kelJigSawGamePiece::STATE_PLACED ? kPointsPerPiece : 0);
}

TEST(JigSawGame, aTurnedPieceLandsOnlyOnceTheWheelHasStoodItUpright)
{
    // Seeds until one deals a turned piece first in view.
    for (uint32_t seed = 1; seed < 40; ++seed) {
        JigsawBoard board;
        board.deal(seed);
        kelJigSawGamePiece& first = *board.tray->visible().front();
        if (first.turn() == 0)
            continue;
        board.carry(first, board.game->homePoint(first), false);
        EXPECT_TRUE(first.inTray());
        board.carryHome(first);
        EXPECT_EQ(first.state(), kelJigSawGamePiece::STATE_PLACED);
        EXPECT_EQ(first.turn(), 0);
        return;
    }
    FAIL() << "no seed dealt a turned piece";
}

TEST(JigSawGame, aDragDropsThePieceWhereItIsLetGoAndAQuickDragStillLands)
{
    JigsawBoard board;
    board.deal();
    // A drag let go of far from home: back to the tray.
    kelJigSawGamePiece& first = *board.tray->visible().front();
    const xuiPoint grab = board.game->grabPoint(first);
    board.press(grab);
    board.move({700, 500});
    // Press, move and release make a drag; letting go far from home sends the piece back and
    // leaves nothing held.
    board.send(XUI_EVENT_MOUSEBUTTONUP, 700, 500, 1);
    EXPECT_TRUE(first.inTray());
    EXPECT_EQ(board.game->heldPiece(), nullptr);
    // Turned upright mid-drag, let go at home before the next frame.
    const xuiPoint home = board.game->homePoint(first);
    board.press(board.game->grabPoint(first));
    board.move(home);
    board.run(0.3f);
    // The button stays down while the wheel stands the piece upright, so the drop happens at the
    // release.
    for (int32_t step = jigsaw::stepsToUpright(first.turn()); step > 0; --step) {
        board.wheel(home);
        board.run(0.3f);
    }
    board.send(XUI_EVENT_MOUSEBUTTONUP, home.x, home.y, 1);
    EXPECT_EQ(first.state(), kelJigSawGamePiece::STATE_PLACED);
    // An upright piece dragged home at once, while it still grows out of the tray.
    for (kelJigSawGamePiece* piece : board.tray->pieces()) {
        if (piece->turn() != 0 || !piece->hasFlags(XUI_FLAGS_SHOWN))
            continue;
        const xuiPoint target = board.game->homePoint(*piece);
        board.press(board.game->grabPoint(*piece));
        board.move(target);
        // No frame runs between the press and the release, so the piece is dropped while it is
        // still growing out of the tray.
        board.send(XUI_EVENT_MOUSEBUTTONUP, target.x, target.y, 1);
        EXPECT_EQ(piece->state(), kelJigSawGamePiece::STATE_PLACED) << piece->id();
        break;
    }
}

TEST(JigSawGame, theHeldPieceIsNotDroppedOverTheTrayNorMidTurn)
{
    JigsawBoard board;
    board.deal();
    kelJigSawGamePiece& first = *board.tray->visible().front();
    board.click(board.game->grabPoint(first));
    board.run(0.3f);
    // Left of the play area's edge the press is not a drop.
    board.move({600, 300});
    // x 205 lies between the tray (10 to 150) and the board, and a press there is neither a drop
    // nor a return.
    board.click({205, 300});
    EXPECT_EQ(first.state(), kelJigSawGamePiece::STATE_HELD);
    // While it turns a press does nothing.
    board.wheel({600, 300});
    EXPECT_EQ(first.state(), kelJigSawGamePiece::STATE_TURNING);
    board.press(board.game->homePoint(first));
    EXPECT_EQ(first.state(), kelJigSawGamePiece::STATE_TURNING);
    board.run(0.3f);
    EXPECT_EQ(first.state(), kelJigSawGamePiece::STATE_HELD);
    // A press over the tray puts it back.
    board.click({80, 300});
    EXPECT_TRUE(first.inTray());
}

TEST(JigSawGame, theTrayScrollsBetweenItsEndsAndClosesTheGapWhenAPieceIsTaken)
{
    JigsawBoard board;
    board.deal();
    xuiButton* up = xuiButton::cast(board.tray->upButton());
    xuiButton* down = xuiButton::cast(board.tray->downButton());
    ASSERT_TRUE(up && down);
    // At the top of the view, up is disabled and down is enabled.
    EXPECT_EQ(up->state(), xuiButton::STATE_DISABLED);
    EXPECT_EQ(down->state(), xuiButton::STATE_NORMAL);
    board.game->scrollDown();
    // One step down shows slots 1 to 3 of four, which is the end, so down becomes disabled and a
    // second scroll stays at 1.
    EXPECT_EQ(board.tray->view().first, 1);
    EXPECT_EQ(up->state(), xuiButton::STATE_NORMAL);
    EXPECT_EQ(down->state(), xuiButton::STATE_DISABLED);
    board.game->scrollDown();
    EXPECT_EQ(board.tray->view().first, 1);
    // Taking the last piece in view: the view slides back and stays full.
    kelJigSawGamePiece& last = *board.tray->visible().back();
    board.click(board.game->grabPoint(last));
    // With three pieces left, a view starting at 1 would show only two, so the view slides back to
    // 0.
    EXPECT_EQ(board.tray->view().first, 0);
    EXPECT_EQ(board.tray->visible().size(), 3u);
    EXPECT_EQ(down->state(), xuiButton::STATE_DISABLED);
}

TEST(JigSawGame, aPieceReturnedPastTheEndOfAShrunkTrayGoesToItsEnd)
{
    JigsawBoard board;
    board.deal();
    kelJigSawGamePiece& last = *board.tray->pieces().back();
    board.game->scrollDown();
    board.click(board.game->grabPoint(last));
    board.run(0.3f);
    // Meanwhile the tray lost pieces (a final jigsaw lays pieces out on the table).
    for (kelJigSawGamePiece* other : board.tray->pieces())
        board.tray->takeOut(*other);
    board.click({800, 550});
    EXPECT_TRUE(last.inTray());
    EXPECT_EQ(board.tray->pieceCount(), 1);
    EXPECT_EQ(board.tray->visible().size(), 1u);
}

TEST(JigSawGame, aPieceWithoutAShapeIsLeftOutAndThePuzzleStaysSolvable)
{
    JigsawBoard board(2, "nosuchshape");
    board.deal();
    // The stray's imageinfo names no shape, so it is hidden and counted neither among the pieces
    // nor in the tray.
    EXPECT_FALSE(board.piece("stray")->hasFlags(XUI_FLAGS_SHOWN));
    EXPECT_EQ(board.game->pieces().size(), 2u);
    EXPECT_EQ(board.tray->pieceCount(), 2);
    while (!board.tray->visible().empty())
        board.carryHome(*board.tray->visible().front());
    board.run(1.2f);
    EXPECT_EQ(board.host.count("finished"), 1);
}

TEST(JigSawGame, takingTheLastPieceEmptiesTheTrayAndPlacingItSolvesThePuzzle)
{
    JigsawBoard board(1);
    board.deal();
    kelJigSawGamePiece& only = *board.tray->visible().front();
    board.click(board.game->grabPoint(only));
    // Taking the only piece leaves the tray empty right away, before any frame runs.
    EXPECT_EQ(board.tray->pieceCount(), 0);
    EXPECT_TRUE(board.tray->visible().empty());
    board.run(0.3f);
    const xuiPoint home = board.game->homePoint(only);
    for (int32_t step = jigsaw::stepsToUpright(only.turn()); step > 0; --step) {
        board.wheel(home);
        board.run(0.3f);
    }
    board.click(home);
    EXPECT_EQ(only.state(), kelJigSawGamePiece::STATE_PLACED);
    board.run(1.2f);
    EXPECT_EQ(board.host.count("finished"), 1);
}

TEST(JigSawGame, givingUpPutsTheHeldPieceBackAndReleasingRestoresTheBoard)
{
    JigsawBoard board;
    board.deal();
    kelJigSawGamePiece& first = *board.tray->visible().front();
    board.carryHome(first);
    kelJigSawGamePiece& second = *board.tray->visible().front();
    board.click(board.game->grabPoint(second));
    board.game->giveUp();
    EXPECT_EQ(board.game->state(), kelJigSawGame::STATE_IDLE);
    EXPECT_TRUE(second.inTray());
    // Once the game has been given up, the event walk no longer consumes a press on a piece.
    EXPECT_FALSE(board.press(board.game->grabPoint(second)));
    board.game->releaseLevel();
    EXPECT_EQ(board.tray->pieceCount(), 0);
    // Releasing the level returns every piece, placed or not, to the "pieces" container.
    for (const char* id : {"p0", "p1", "p2", "p3"})
        EXPECT_EQ(board.piece(id)->parent()->id(), "pieces") << id;
}

} // namespace
} // namespace kel::test
