// One headless frame of match three (update walk, invalidate walk, and the rendering walk when the
// region is dirty) over the demo's 8 x 8 board with a well ("puzzles/p2_04.mtg", its pictures
// from the packed data) while a cascade runs: two bombs blast a row and a column, their beams
// play, pieces shrink, fall and drop in. When the board comes to rest the next cascade is laid
// out outside the timing. The reference in the same run is one opaque full-screen copy of a
// 1024 x 768 texture through the library, the least a full redraw can cost.
#include "tests/support/InProcessGraphics.h"

#include "app/kelStartup.h"
#include "game/kelXMLExtension.h"
#include "game/minigames/matchthree/kelMatchThreeGame.h"
#include "game/minigames/matchthree/kelMatchThreeGameBoard.h"
#include "game/minigames/matchthree/kelMatchThreeGameItem.h"
#include "game/minigames/matchthree/kelMatchThreeGameTile.h"
#include "platform/crtRand.h"
#include "platform/vfs/gfvfs.h"
#include "xui/xuiDocument.h"
#include "xui/xuiInvalidateTraversal.h"
#include "xui/xuiNodeSearch.h"
#include "xui/xuiRenderContext.h"
#include "xui/xuiRenderingTraversal.h"
#include "xui/xuiTexture.h"
#include "xui/xuiUpdateTraversal.h"
#include "xui/xuiXMLParser.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using namespace kel;
using matchthree::Cell;
using matchthree::PowerUp;

constexpr float kFrameSeconds = 0.033f;

GfTexture* makeTexture()
{
    return kel::gfSDLCreateTexture(1024, 768, 32, kGfFormatARGB8888.rmask, kGfFormatARGB8888.gmask,
                                   kGfFormatARGB8888.bmask, kGfFormatARGB8888.amask);
}

// The screen, the demo board inside a game made in code, and the level's document that owns the
// board's pictures.
struct Board {
    test::InProcessGraphics graphics;
    std::unique_ptr<xuiTexture> screen = std::make_unique<xuiTexture>(makeTexture());
    xuiRenderContext context{*screen};
    xuiXMLParser parser;
    std::unique_ptr<xuiDocument> level;
    xuiDocument document;
    kelMatchThreeGame* game = new kelMatchThreeGame;
    kelMatchThreeGameBoard* board = nullptr;

    Board()
    {
        vfsMountArchive(std::string(QUILLMOOR_BINARY_DIR) + "/data/Vantorbay.z", "bench");
        vfsSelect("bench");
        handFileAccessToLibrary();
        registerGameExtensions(parser);
        level = parser.loadDocument("puzzles/p2_04.mtg");
        board = kelMatchThreeGameBoard::cast(findNode(level.get(), KEL_TYPE_MATCHTHREEGAMEBOARD));
        document.addChild(game);
        game->addChild(new xuiContainer);
        if (!board)
            return;
        board->detach();
        game->addChild(board);
        game->setCellSize(56, 56);
        crtSrand(1);
        game->takeContent(board);
        game->start(std::string("p2_04"));
        for (int i = 0; i < 300 && !board->idle(); ++i)
            frame();
    }
    ~Board()
    {
        if (board) {
            board->detach();
            level->addChild(board);
        }
        releaseRetiredNodes();
    }

    // A board without runs but for two: row 1 across the left and column 6 down the top, each
    // through a bomb.
    void layOutCascade()
    {
        matchthree::Grid kinds(board->rows(), board->cols());
        for (int32_t r = 0; r < kinds.rows(); ++r)
            for (int32_t c = 0; c < kinds.cols(); ++c)
                kinds.set({r, c}, (2 * r + c) % 5 + 1);
        for (const Cell cell : {Cell{1, 0}, Cell{1, 1}, Cell{1, 2}, Cell{0, 6}, Cell{2, 6}})
            kinds.set(cell, 6);
        kinds.set({1, 6}, 6);
        board->layOut(kinds);
        for (const auto& [cell, powerUp] : {std::pair{Cell{1, 1}, PowerUp::Horizontal}, std::pair{Cell{1, 6}, PowerUp::Vertical}}) {
            kelMatchThreeGameTile* tile = board->tileAt(cell);
            tile->setPowerUp(powerUp);
            tile->piece()->setBomb(true);
        }
        board->resolve();
    }

    void frame()
    {
        xuiUpdateTraversal(kFrameSeconds).traverse(&document);
        xuiInvalidateTraversal().traverse(&document);
        if (document.isDirty())
            xuiRenderingTraversal(context).traverse(&document);
        releaseRetiredNodes();
    }
};

void BM_MatchThreeCascadeFrame(benchmark::State& state)
{
    Board scene;
    if (!scene.board) {
        state.SkipWithError("the demo board could not be read");
        return;
    }
    scene.document.invalidateAll();
    int64_t cascades = 0;
    for (auto _ : state) {
        if (scene.board->idle()) {
            state.PauseTiming();
            scene.layOutCascade();
            ++cascades;
            state.ResumeTiming();
        }
        scene.frame();
    }
    state.counters["cascades"] = static_cast<double>(cascades);
}
BENCHMARK(BM_MatchThreeCascadeFrame);

void BM_ReferenceFullScreenCopy(benchmark::State& state)
{
    test::InProcessGraphics graphics;
    GfTexture* screen = makeTexture();
    GfTexture* picture = makeTexture();
    auto* pixels = static_cast<uint32_t*>(kel::gfSDLLockTexture(picture));
    std::fill(pixels, pixels + 1024 * 768, 0xFF336699u);
    kel::gfSDLUnlockTexture(picture);
    GfGeometry copy;
    copy.corner[0].extra = 255;
    copy.corner[1] = {1023, 767, {}, 1023, 767, 0};
    GfTexture* previous = kel::gfSDLSetRenderTarget(screen);
    kel::gfSDLBindTexture(picture);
    for (auto _ : state) {
        kel::gfSDLDrawGeometry(&copy);
        benchmark::ClobberMemory();
    }
    kel::gfSDLBindTexture(nullptr);
    kel::gfSDLSetRenderTarget(previous);
    kel::gfSDLFreeTexture(picture);
    kel::gfSDLFreeTexture(screen);
}
BENCHMARK(BM_ReferenceFullScreenCopy);

} // namespace

BENCHMARK_MAIN();
