// Support for the match-three tests: a host that records what the game tells it, and a board of
// cells 56 pixels wide from (100, 100), written in code, with pieces whose looks have no pixels.
// The tuning makes falls and vanishing quick; the score keeper pays 30 per run step.
#pragma once

#include "../../kelGameDocument.h"
#include "../../kelHudTestSupport.h"

#include "game/kelGameHost.h"
#include "game/kelScore.h"
#include "game/minigames/matchthree/kelMatchThreeGame.h"
#include "game/minigames/matchthree/kelMatchThreeGameBoard.h"
#include "game/minigames/matchthree/kelMatchThreeGameItem.h"
#include "game/minigames/matchthree/kelMatchThreeGameTile.h"
#include "platform/crtRand.h"
#include "platform/gfLibrary.h"
#include "xui/game/kelGameTestSupport.h"
#include "xui/xmlConfigParser.h"
#include "xui/xuiEventTraversal.h"
#include "xui/xuiUpdateTraversal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kel::test {

// Records the game's calls in order: "kept", "nomoves", "buttons 0", "finished".
class MatchThreeHost : public kelGameHost {
public:
    int32_t currentMode() const override { return 14; }
    // The tick count is the now field, which frame() advances by each frame's length in
    // milliseconds.
    uint32_t ticks() const override { return now; }
    // This returns whatever is stored in score. The screen points it at its own keeper in the
    // constructor.
    kelScore* scoreKeeper() const override { return score; }

    void onGameFinished() override { calls.push_back("finished"); }
    void onMatchThreeMoveKept() override { calls.push_back("kept"); }
    void onMatchThreeNoMoreMoves() override { calls.push_back("nomoves"); }
    void setMatchThreeButtonsEnabled(bool enabled) override { calls.push_back("buttons " + std::to_string(enabled)); }

    // Only exact matches are counted. For example, "buttons 1" does not count as "buttons".
    int count(const std::string& call) const
    {
        int n = 0;
        for (const std::string& c : calls)
            n += c == call ? 1 : 0;
        return n;
    }

    uint32_t now = 100000;
    kelScore* score = nullptr;
    std::vector<std::string> calls;
};

// The attributes written in tile() and screenText() hard-code 56. Changing kCell alone would leave
// the document's sizes at 56.
inline constexpr int32_t kCell = 56;
inline constexpr int32_t kFirstCell = 100;
inline constexpr int32_t kPointsPerStep = 30;

struct BoardShape {
    int32_t rows = 6;
    int32_t cols = 6;
    int32_t kinds = 5;
    std::vector<matchthree::Cell> holes;
    // This value goes only into the game's tilew attribute. Each tile element keeps its own w of
    // 56.
    int32_t tileWidth = kCell;
    // Cells placed beyond the grid, by their row and column.
    std::vector<matchthree::Cell> strays;
};

class MatchThreeScreen {
public:
    // The document is built from the shape first. The constructor body then finds the game and
    // board by id, gives the game and the score keeper this screen's host, and loads the scoring
    // values from a scratch file.
    explicit MatchThreeScreen(const BoardShape& shape = {}) : doc_(screenText(shape))
    {
        EXPECT_EQ(SDLInitialize("BESTPERF"), 1); // the pointer lives in the back end
        game = kelMatchThreeGame::cast(doc_.byId("game"));
        board = kelMatchThreeGameBoard::cast(doc_.byId("board"));
        game->setHost(&host);
        score.setHost(&host);
        xmlConfigParser values;
        // The scoring file sets kMatchThree to kPointsPerStep, which is 30, along with a
        // per-cascade value and a cleared-tile value.
        values.load(folder_.write("scoring.xml", "<xui><kMatchThree>" + std::to_string(kPointsPerStep)
                                                     + "</kMatchThree><kMatchThreePerCascade>20</kMatchThreePerCascade>"
                                                       "<kMatchThreeClearTile>50</kMatchThreeClearTile></xui>"));
        score.loadValues(values);
        host.score = &score;
        // This quick tuning raises the fall speeds and the shrink step. A test can still replace
        // it by calling setTuning before start.
        kelMatchThreeTuning quick;
        quick.dropInSpeed = 40.0f;
        quick.dropDownSpeed = 20.0f;
        quick.shrinkStep = 0.25f;
        game->setTuning(quick);
    }
    ~MatchThreeScreen() { releaseRetiredNodes(); }

    // The game and the score keeper hold the address of this screen's host. A copy would leave
    // them pointing at the original's host, so copying is deleted.
    MatchThreeScreen(const MatchThreeScreen&) = delete;
    MatchThreeScreen& operator=(const MatchThreeScreen&) = delete;

    // The level started as the application starts it, the generator seeded, and run until the
    // player may act.
    void start(uint32_t seed = 7)
    {
        // The generator is seeded before the content is taken and the level started, so the
        // initial fill is the same on every run.
        crtSrand(seed);
        game->takeContent(board);
        game->start(std::string("lvl"));
        // The result of settle is ignored here. Tests that depend on it call settle again or check
        // the state themselves.
        settle();
    }
    // Pieces of these kinds in place, the game playing.
    void layOut(const std::vector<std::string>& rows)
    {
        // Only '1' to '9' become kinds; every other character, '#' included, is laid out as empty.
        // The rows must cover the board's full rows and columns.
        matchthree::Grid kinds(board->rows(), board->cols());
        for (int32_t r = 0; r < board->rows(); ++r)
            for (int32_t c = 0; c < board->cols(); ++c) {
                const char ch = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                kinds.set({r, c}, ch >= '1' && ch <= '9' ? ch - '0' : matchthree::kEmpty);
            }
        board->layOut(kinds);
    }
    // Runs until the game takes input again and the board stands still (at most 20 s).
    bool settle()
    {
        // 600 frames of 1/30 s each make up the 20 s limit.
        for (int i = 0; i < 600; ++i) {
            if (game->state() == kelMatchThreeGame::STATE_PLAYING && board->idle())
                return true;
            frame();
        }
        return false;
    }

    void mouse(int32_t type, xuiPoint at)
    {
        // The back end's pointer is moved to the same point before the event is sent through the
        // whole document.
        gfSDLMoveMouse(at.x, at.y);
        xuiEventTraversal walk(mouseEvent(type, at.x, at.y, 1));
        walk.traverse(doc_.document());
    }
    xuiPoint centreOf(matchthree::Cell cell) const
    {
        // For example, a cell at (100,100) that is 56 wide has its centre at (128,128).
        const xuiRect r = board->cellRect(cell);
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    void click(matchthree::Cell cell)
    {
        mouse(XUI_EVENT_MOUSEBUTTONDOWN, centreOf(cell));
        mouse(XUI_EVENT_MOUSEBUTTONUP, centreOf(cell));
    }
    // A click on one cell, then on the other, and the board left to settle.
    bool swap(matchthree::Cell a, matchthree::Cell b)
    {
        click(a);
        click(b);
        return settle();
    }

    // Each frame updates the document, releases retired nodes, and advances the host's ticks.
    // Since dt * 1000 is truncated, a 1/30 s frame adds 33 ms.
    void frame(float dt = 1.0f / 30.0f)
    {
        xuiUpdateTraversal(dt).traverse(doc_.document());
        releaseRetiredNodes();
        host.now += static_cast<uint32_t>(dt * 1000.0f);
    }
    void run(float seconds, float dt = 1.0f / 30.0f)
    {
        // At the default step, six seconds is about 180 frames.
        for (float t = 0.0f; t < seconds; t += dt)
            frame(dt);
    }

    Screen screen;
    MatchThreeHost host;
    kelScore score;
    kelMatchThreeGame* game = nullptr;
    kelMatchThreeGameBoard* board = nullptr;

private:
    static bool isHole(const BoardShape& shape, int32_t row, int32_t col)
    {
        // The holes are searched one by one. The same cell listed twice is still just one hole.
        for (const matchthree::Cell& hole : shape.holes)
            if (hole.row == row && hole.col == col)
                return true;
        return false;
    }
    static std::string tile(int32_t row, int32_t col)
    {
        // The cell at (r,c) is placed at 100 + 56c, 100 + 56r. For example, (1,2) lands at x 212,
        // y 156.
        return "<vnr:matchthreegametile x=\"" + std::to_string(kFirstCell + col * kCell) + "\" y=\""
               + std::to_string(kFirstCell + row * kCell) + "\" w=\"56\" h=\"56\"/>";
    }
    static std::string screenText(const BoardShape& shape)
    {
        std::string types;
        // One item type is written per kind, with ids item0 and upward, and every look uses the
        // same empty texture.
        for (int32_t k = 0; k < shape.kinds; ++k)
            types += "<vnr:matchthreegameitemtype id=\"item" + std::to_string(k)
                     + "\" statictex=\"look\" animatedtex=\"look\" bombtex=\"look\" w=\"56\" h=\"56\"/>";
        std::string tiles;
        for (int32_t r = 0; r < shape.rows; ++r)
            for (int32_t c = 0; c < shape.cols; ++c)
                if (!isHole(shape, r, c))
                    tiles += tile(r, c);
        // Strays are appended after the grid's own tiles, at positions from the same formula. For
        // example, (7,7) lands at 492, 492.
        for (const matchthree::Cell& stray : shape.strays)
            tiles += tile(stray.row, stray.col);
        return R"(<texture id="cell"/><texture id="look"/><texture id="mark"/>
          <vnr:matchthreegame id="game" x="0" y="0" w="1024" h="620" tilew=")"
               + std::to_string(shape.tileWidth) + R"(" tileh="56">
            <container id="pics" x="0" y="0" w="1024" h="620"/>
            <vnr:matchthreegameboard id="board" x="0" y="0" w="1024" h="620" rows=")"
               + std::to_string(shape.rows) + "\" cols=\"" + std::to_string(shape.cols) + R"(" tilex="100" tiley="100"
                normal="cell" cleared="cell" clearedover="cell" powerupv="mark" poweruph="mark" powerupvh="mark"
                powerupsizew="56" powerupsizeh="56">
              <container id="itemtypes">)"
               + types + R"(</container>
              <container id="tiles" x="0" y="0" w="1024" h="620">)"
               + tiles + R"(</container>
              <container id="powerups" x="0" y="0" w="1024" h="620"/>
              <container id="items" x="0" y="0" w="1024" h="620"/>
            </vnr:matchthreegameboard>
            <image id="tile_select1" x="0" y="0" w="60" h="60" flags="traverse"/>
            <image id="tile_select2" x="0" y="0" w="60" h="60" flags="traverse"/>
          </vnr:matchthreegame>)";
    }

    // folder_ and doc_ are declared after host and score. They are therefore built after them and
    // destroyed before them, so the document goes before the host and score it was given.
    ScratchFolder folder_;
    GameDocument doc_;
};

} // namespace kel::test
