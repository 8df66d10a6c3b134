// One headless frame of the engine (update walk, invalidate walk, and the rendering walk when the
// region is dirty) over a tree of 500 nodes, in three cases: nothing dirty, a 32 x 32 cursor
// area moving every frame, and the whole screen invalidated. The reference in the same run is one
// opaque full-screen copy of a 1024 x 768 texture through the library, the least a full redraw
// can cost.
#include "tests/support/InProcessGraphics.h"
#include "xui/xuiContainer.h"
#include "xui/xuiDocument.h"
#include "xui/xuiInvalidateTraversal.h"
#include "xui/xuiRenderContext.h"
#include "xui/xuiRenderingTraversal.h"
#include "xui/xuiTexture.h"
#include "xui/xuiUpdateTraversal.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

using namespace kel;

constexpr int kPanels = 20;
constexpr int kControlsPerPanel = 24; // 1 screen + 20 panels + 480 controls: about 500 nodes

class Tile : public xuiControl {
public:
    explicit Tile(uint32_t rgb) : rgb_(rgb) {}
    void update(float dt) override { elapsed_ += dt; }
    void render(xuiRenderContext& context) override
    {
        context.setFillColor(rgb_ >> 16 & 0xFF, rgb_ >> 8 & 0xFF, rgb_ & 0xFF);
        context.fillRect(getRect(false));
    }

private:
    uint32_t rgb_;
    float elapsed_ = 0;
};

GfTexture* makeTexture()
{
    return kel::gfSDLCreateTexture(1024, 768, 32, kGfFormatARGB8888.rmask, kGfFormatARGB8888.gmask,
                              kGfFormatARGB8888.bmask, kGfFormatARGB8888.amask);
}

// The screen, its context and a document of panels in a grid, each holding a grid of tiles.
struct Scene {
    test::InProcessGraphics graphics;
    std::unique_ptr<xuiTexture> screen = std::make_unique<xuiTexture>(makeTexture());
    xuiRenderContext context{*screen};
    xuiDocument document;

    Scene()
    {
        auto* root = new xuiContainer;
        document.addChild(root);
        for (int p = 0; p < kPanels; ++p) {
            auto* panel = new xuiContainer;
            panel->setRect((p % 5) * 204, (p / 5) * 192, 200, 188, true);
            for (int i = 0; i < 4; ++i) {
                panel->setAutoLayout(i, 0);
            }
            root->addChild(panel);
            for (int c = 0; c < kControlsPerPanel; ++c) {
                auto* tile = new Tile(0x102030u * static_cast<uint32_t>(p + c + 1));
                tile->setRect((c % 6) * 33, (c / 6) * 46, 32, 44, true);
                panel->addChild(tile);
            }
        }
        document.invalidateAll();
        frame();
    }

    void frame()
    {
        xuiUpdateTraversal(0.033f).traverse(&document);
        xuiInvalidateTraversal().traverse(&document);
        if (document.isDirty()) {
            xuiRenderingTraversal(context).traverse(&document);
        }
    }
};

void BM_FrameNothingDirty(benchmark::State& state)
{
    Scene scene;
    for (auto _ : state) {
        scene.frame();
    }
}
BENCHMARK(BM_FrameNothingDirty);

void BM_FrameMovingCursor(benchmark::State& state)
{
    Scene scene;
    int step = 0;
    for (auto _ : state) {
        const int x = (step * 7) % (1024 - 32);
        const int y = (step * 5) % (768 - 32);
        ++step;
        scene.document.invalidate({x, y, 32, 32});
        scene.frame();
    }
}
BENCHMARK(BM_FrameMovingCursor);

void BM_FrameFullyInvalidated(benchmark::State& state)
{
    Scene scene;
    for (auto _ : state) {
        scene.document.invalidateAll();
        scene.frame();
    }
}
BENCHMARK(BM_FrameFullyInvalidated);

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
