// One headless frame of the jigsaw (the update walk, the invalidate walk and the rendering walk)
// while the player drags a piece over the whole picture: a 600 x 500 picture cut into 30 pieces
// of 124 x 124, the tray showing three, one piece held and moved every frame along a sweep of the
// picture. Cutting the 30 pieces at the start is measured on its own. The reference in the same
// run is one opaque full-screen copy of a 1024 x 768 texture, the least a full redraw can cost.
#include "tests/support/InProcessGraphics.h"

#include "game/minigames/jigsaw/kelJigSawGame.h"
#include "game/minigames/jigsaw/kelJigSawGamePiece.h"
#include "game/minigames/jigsaw/kelJigSawGamePuzzle.h"
#include "game/minigames/jigsaw/kelJigSawGameScrollBox.h"
#include "game/minigames/jigsaw/kelJigSawImageInfo.h"
#include "platform/crtRand.h"
#include "xui/xuiDocument.h"
#include "xui/xuiEvent.h"
#include "xui/xuiEventTraversal.h"
#include "xui/xuiImage.h"
#include "xui/xuiInvalidateTraversal.h"
#include "xui/xuiRenderContext.h"
#include "xui/xuiRenderingTraversal.h"
#include "xui/xuiTexture.h"
#include "xui/xuiUpdateTraversal.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using namespace kel;

constexpr int kColumns = 6;
constexpr int kRows = 5;
constexpr int kCell = 100;
// Pieces are 24 pixels wider than a 100 pixel cell; the 6 x 5 cells make a 600 x 500 picture.
constexpr int kPieceSize = 124;
// The picture's top-left on the 1024 x 768 screen; the puzzle's offset and the picture's rectangle
// both use it, so cell positions and screen positions agree.
constexpr xuiPoint kBoard{297, 86};

GfTexture* makeTexture(int w, int h)
{
    return kel::gfSDLCreateTexture(w, h, 32, kGfFormatARGB8888.rmask, kGfFormatARGB8888.gmask,
                                   kGfFormatARGB8888.bmask, kGfFormatARGB8888.amask);
}

std::unique_ptr<xuiTexture> paintedTexture(int w, int h, uint32_t (*paint)(int x, int y))
{
    auto texture = std::make_unique<xuiTexture>(makeTexture(w, h));
    auto* pixels = static_cast<uint32_t*>(kel::gfSDLLockTexture(texture->handle()));
    // Stride comes from the pitch, so row padding in the texture is skipped rather than painted
    // over.
    const int stride = texture->handle()->pitch / 4;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels[y * stride + x] = paint(x, y);
    kel::gfSDLUnlockTexture(texture->handle());
    return texture;
}

template <typename Node, typename Parent>
Node* keep(Node* node, Parent& parent, xuiRect r, const std::string& id = {})
{
    node->setId(id);
    node->setRect(r.x, r.y, r.w, r.h, false);
    // Containers get all four auto-layout slots set to 0, so the rectangles given here stand as
    // set.
    if constexpr (std::is_base_of_v<xuiContainer, Node>) {
        for (int i = 0; i < 4; ++i)
            node->setAutoLayout(i, 0);
    }
    parent.addChild(node);
    return node;
}

// The jigsaw's screen built in code: the tray, the board with its picture, shapes and pieces.
struct Board {
    // Members are built in declaration order: graphics before any texture, screen before the
    // context that draws on it, and textures before the document whose nodes use them, which is
    // destroyed first.
    test::InProcessGraphics graphics;
    std::unique_ptr<xuiTexture> screen = std::make_unique<xuiTexture>(makeTexture(1024, 768));
    xuiRenderContext context{*screen};
    std::unique_ptr<xuiTexture> picture = paintedTexture(kColumns * kCell, kRows * kCell, [](int x, int y) {
        // Channels follow x, y and x + y modulo 256, so no region of the picture is flat colour.
        return 0xFF000000u | uint32_t(x % 256) << 16 | uint32_t(y % 256) << 8 | uint32_t((x + y) % 256);
    });
    std::unique_ptr<xuiTexture> mask = paintedTexture(kPieceSize, kPieceSize, [](int x, int y) {
        // Transparent only in the top-left triangle where x + y < 12; the rest of the piece is
        // opaque.
        return x + y < 12 ? 0u : 0xFFFFFFFFu;
    });
    xuiDocument document;
    xuiXMLNodeCache cache;
    kelJigSawGame* game = nullptr;
    kelJigSawGamePuzzle* puzzle = nullptr;

    Board()
    {
        game = keep(new kelJigSawGame, document, {0, 0, 1024, 620}, "game");
        keep(new kelJigSawGameScrollBox, *game, {10, 100, 140, 380}, "jswgamescrollbox");
        puzzle = keep(new kelJigSawGamePuzzle, *game, {0, 0, 1024, 620}, "jswgamepuzzle");
        puzzle->setBoardOffset(kBoard);
        keep(new xuiImage, *puzzle, {kBoard.x, kBoard.y, kColumns * kCell, kRows * kCell}, "minigame_bench")
            ->setTexture(picture.get());
        auto* shapes = keep(new xuiContainer, *puzzle, {0, 0, 1024, 620}, "imageinfos");
        keep(new xuiContainer, *puzzle, {0, 0, 1024, 620}, "completed");
        auto* pieces = keep(new xuiContainer, *puzzle, {0, 0, 1024, 620}, "pieces");
        for (int i = 0; i < kColumns * kRows; ++i) {
            const std::string shape = "s" + std::to_string(i);
            // Row-major cells: i = 7 lies at column 1, row 1, giving place 100,100 within the
            // picture.
            const xuiPoint place{i % kColumns * kCell, i / kColumns * kCell};
            auto* info = keep(new kelJigSawImageInfo, *shapes, {}, shape);
            info->setMask(mask.get());
            info->setPlace(place.x, place.y);
            auto* piece = keep(new kelJigSawGamePiece, *pieces, {place.x, place.y, 0, 0}, "p" + std::to_string(i));
            // Each piece names its shape through the imageinfo attribute, as a loaded document
            // would.
            piece->readAttributes(xuiXMLAttributes({{"imageinfo", shape}}, nullptr), cache);
        }
    }
    // Runs before the members are destroyed, so nodes waiting to be released go while the textures
    // they use still exist.
    ~Board() { releaseRetiredNodes(); }

    void deal()
    {
        // A fixed seed before start, so anything start draws from crtRand is the same on every
        // deal.
        crtSrand(5);
        game->start(puzzle, "bench");
        frame();
    }
    void send(int32_t type, xuiPoint at, uint8_t button)
    {
        xuiEvent event;
        event.type = type;
        event.x = at.x;
        event.y = at.y;
        event.button = button;
        // State is 1 only for a press; motion and release send 0.
        event.state = type == XUI_EVENT_MOUSEBUTTONDOWN ? 1 : 0;
        xuiEventTraversal(event).traverse(&document);
    }
    void frame()
    {
        // The step is 0.033 seconds, one frame at about 30 per second; rendering runs only when
        // the invalidate walk leaves the document dirty.
        xuiUpdateTraversal(0.033f).traverse(&document);
        xuiInvalidateTraversal().traverse(&document);
        if (document.isDirty())
            xuiRenderingTraversal(context).traverse(&document);
    }
};

void BM_CutThirtyPieces(benchmark::State& state)
{
    Board board;
    for (auto _ : state) {
        // Releasing the level first means every iteration cuts the 30 pieces onto an empty board.
        board.game->releaseLevel();
        board.deal();
    }
}
BENCHMARK(BM_CutThirtyPieces)->Unit(benchmark::kMillisecond);

void BM_FrameDraggingAPieceOverThePicture(benchmark::State& state)
{
    Board board;
    board.deal();
    kelJigSawGamePiece* piece = board.game->tray()->visible().front();
    const xuiPoint grab = board.game->grabPoint(*piece);
    // Move, press and release at the grab point pick the piece up; the ten frames let that settle
    // before timing starts.
    board.send(XUI_EVENT_MOUSEMOTION, grab, 0);
    board.send(XUI_EVENT_MOUSEBUTTONDOWN, grab, 1);
    board.send(XUI_EVENT_MOUSEBUTTONUP, grab, 1);
    for (int i = 0; i < 10; ++i)
        board.frame();
    int step = 0;
    for (auto _ : state) {
        // Offsets of 62, half a piece, keep the point a piece's centre inside the picture: x runs
        // 359 to 834, y 148 to 523; at step 40, x = 359 + 44 = 403 and y = 148 + 280 = 428.
        const xuiPoint at{kBoard.x + 62 + (step * 13) % (kColumns * kCell - 124),
                          kBoard.y + 62 + (step * 7) % (kRows * kCell - 124)};
        ++step;
        board.send(XUI_EVENT_MOUSEMOTION, at, 0);
        board.frame();
    }
    // 1 when a piece is still held after the run, showing the drag really carried a piece.
    state.counters["held"] = board.game->heldPiece() ? 1 : 0;
}
BENCHMARK(BM_FrameDraggingAPieceOverThePicture);

void BM_ReferenceFullScreenCopy(benchmark::State& state)
{
    test::InProcessGraphics graphics;
    GfTexture* screen = makeTexture(1024, 768);
    GfTexture* picture = makeTexture(1024, 768);
    auto* pixels = static_cast<uint32_t*>(kel::gfSDLLockTexture(picture));
    std::fill(pixels, pixels + 1024 * 768, 0xFF336699u);
    kel::gfSDLUnlockTexture(picture);
    GfGeometry copy;
    copy.corner[0].extra = 255;
    // The same geometry as a full-screen opaque rectangle: alpha 255 and the inclusive corner
    // 1023,767.
    copy.corner[1] = {1023, 767, {}, 1023, 767, 0};
    // The previous render target is saved and restored afterwards, so later benchmarks draw where
    // they expect.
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
