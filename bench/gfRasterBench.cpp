// The rasteriser's draws beside the references they must keep up with: memcpy for an opaque
// copy, SDL2's software blitter (SDL_BlitSurface on surfaces over the same kind of pixels) for
// copies, 50 % blends and alpha sprites.
#include "platform/gf/gfRaster.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

using namespace kel;

// The screen matches the 1024 x 768 target of the game, so each full-screen iteration moves
// 786,432 pixels, or 3,145,728 bytes at 4 bytes a pixel.
constexpr int kScreenW = 1024;
constexpr int kScreenH = 768;
constexpr int kSpriteSide = 64;
// Each sprite iteration draws 1000 sprites of 64 x 64 taken in turn from 8 pictures, and so counts
// 4,096,000 pixels.
constexpr int kSpriteCount = 1000;

// Lets unique_ptr release rasteriser textures through gf::freeTexture, so every early return or
// loop pass frees what it made.
struct TextureDeleter {
    void operator()(GfTexture* t) const { gf::freeTexture(t); }
};
using TexturePtr = std::unique_ptr<GfTexture, TextureDeleter>;

// SDL surfaces here only wrap texture memory, so freeing one leaves the pixels to the texture that
// owns them.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A linear congruential step that advances the seed in place and drops its low 8 bits, the least
// random ones; the 24 bits left fill a pixel's colour channels exactly.
uint32_t nextRandom(uint32_t& seed)
{
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
}

// Opaque noise, or a disc with a soft edge (transparent corners, translucent rim).
TexturePtr makePicture(int w, int h, bool sprite, uint32_t seed)
{
    TexturePtr t(gf::createTexture(w, h, kGfFormatARGB8888));
    auto* pixels = static_cast<uint32_t*>(gf::lockTexture(t.get()));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint32_t alpha = 255;
            if (sprite) {
                // Doubled offsets from the centre keep the arithmetic in integers: for w = 64, x =
                // 0 gives -63 and x = 63 gives 63, so the disc is centred between the middle
                // pixels.
                const int dx = 2 * x - w + 1;
                const int dy = 2 * y - h + 1;
                const int distance = dx * dx + dy * dy;
                const int outer = w * w;
                // With w = 64, outer is 4096 and the ramp divisor 1024: a centre pixel (distance
                // 2) clamps to 255, distance 3584 gives 127, and the corner (distance 7938) gives
                // 0.
                alpha = distance >= outer ? 0 : std::min(255, (outer - distance) * 255 / (outer / 4));
            }
            // Alpha goes in the top byte above 24 random colour bits, matching ARGB8888, so even
            // the opaque pictures are noise that no copy can shortcut.
            pixels[y * w + x] = alpha << 24 | (nextRandom(seed) & 0xFFFFFFu);
        }
    }
    gf::unlockTexture(t.get());
    return t;
}

TexturePtr makeScreen()
{
    TexturePtr screen(gf::createTexture(kScreenW, kScreenH, kGfFormatARGB8888));
    gf::clearTexture(screen.get(), 0x204060FFu);
    return screen;
}

SurfacePtr surfaceOver(GfTexture* t)
{
    // The surface points at the texture's own pixels, pitch and ARGB8888 layout, so SDL blits
    // write the same memory the rasteriser draws on; it must be destroyed before its texture,
    // which the declaration order in each benchmark ensures.
    return SurfacePtr(
        SDL_CreateRGBSurfaceWithFormatFrom(t->pixels, t->width, t->height, 32, t->pitch, SDL_PIXELFORMAT_ARGB8888));
}

GfGeometry rectangle(int x, int y, int w, int h, uint32_t vertexAlpha)
{
    // The first corner holds the top-left on screen, source origin 0,0 and the alpha (255 for
    // copies and sprites, 128 for half blends); the second holds the inclusive bottom-right both
    // on screen and in the picture, so a full screen runs from 0,0 to 1023,767.
    GfGeometry g;
    g.corner[0] = {x, y, {}, 0, 0, vertexAlpha};
    g.corner[1] = {x + w - 1, y + h - 1, {}, w - 1, h - 1, 0};
    return g;
}

void countScreenPixels(benchmark::State& state, int64_t perIteration)
{
    // Items are pixels and bytes are 4 per pixel, so the rasteriser, SDL and memcpy rows report
    // comparable throughputs.
    state.SetItemsProcessed(state.iterations() * perIteration);
    state.SetBytesProcessed(state.iterations() * perIteration * 4);
}

// ---- Full-screen opaque copy -------------------------------------------------------------------------

void BM_CopyRasteriser(benchmark::State& state)
{
    TexturePtr screen = makeScreen();
    TexturePtr picture = makePicture(kScreenW, kScreenH, false, 1);
    const GfGeometry g = rectangle(0, 0, kScreenW, kScreenH, 255);
    for (auto _ : state) {
        gf::drawGeometry(screen.get(), picture.get(), g);
        // Forces the drawn pixels to count as used, so the compiler cannot drop the writes of an
        // unread screen.
        benchmark::ClobberMemory();
    }
    countScreenPixels(state, kScreenW * kScreenH);
}
BENCHMARK(BM_CopyRasteriser);

void BM_CopyMemcpy(benchmark::State& state)
{
    // The floor for an opaque copy: plain buffers, no textures, no per-pixel logic.
    std::vector<uint32_t> from(kScreenW * kScreenH, 0xFF102030u);
    std::vector<uint32_t> to(kScreenW * kScreenH);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(uint32_t));
        benchmark::ClobberMemory();
    }
    countScreenPixels(state, kScreenW * kScreenH);
}
BENCHMARK(BM_CopyMemcpy);

void BM_CopySdl(benchmark::State& state)
{
    TexturePtr screen = makeScreen();
    TexturePtr picture = makePicture(kScreenW, kScreenH, false, 1);
    SurfacePtr to = surfaceOver(screen.get());
    SurfacePtr from = surfaceOver(picture.get());
    // With blending off SDL copies every source pixel as it is, the same work as the rasteriser's
    // opaque copy.
    SDL_SetSurfaceBlendMode(from.get(), SDL_BLENDMODE_NONE);
    for (auto _ : state) {
        SDL_BlitSurface(from.get(), nullptr, to.get(), nullptr);
        benchmark::ClobberMemory();
    }
    countScreenPixels(state, kScreenW * kScreenH);
}
BENCHMARK(BM_CopySdl);

// ---- Full-screen 50 % blend ----------------------------------------------------------------------------

void BM_HalfBlendRasteriser(benchmark::State& state)
{
    TexturePtr screen = makeScreen();
    TexturePtr picture = makePicture(kScreenW, kScreenH, false, 2);
    // A vertex alpha of 128 halves the picture's contribution; the screen keeps the result, so
    // every pass blends onto the previous one.
    const GfGeometry g = rectangle(0, 0, kScreenW, kScreenH, 128);
    for (auto _ : state) {
        gf::drawGeometry(screen.get(), picture.get(), g);
        benchmark::ClobberMemory();
    }
    countScreenPixels(state, kScreenW * kScreenH);
}
BENCHMARK(BM_HalfBlendRasteriser);

void BM_HalfBlendSdl(benchmark::State& state)
{
    TexturePtr screen = makeScreen();
    TexturePtr picture = makePicture(kScreenW, kScreenH, false, 2);
    SurfacePtr to = surfaceOver(screen.get());
    SurfacePtr from = surfaceOver(picture.get());
    SDL_SetSurfaceBlendMode(from.get(), SDL_BLENDMODE_BLEND);
    // The alpha modulator scales each pixel's 255 alpha to about 50 %, matching the rasteriser's
    // vertex alpha of 128.
    SDL_SetSurfaceAlphaMod(from.get(), 128);
    for (auto _ : state) {
        SDL_BlitSurface(from.get(), nullptr, to.get(), nullptr);
        benchmark::ClobberMemory();
    }
    countScreenPixels(state, kScreenW * kScreenH);
}
BENCHMARK(BM_HalfBlendSdl);

// ---- 1000 alpha sprites ---------------------------------------------------------------------------------

struct SpriteScene {
    TexturePtr screen = makeScreen();
    std::vector<TexturePtr> sprites;
    std::vector<SDL_Point> positions;

    SpriteScene()
    {
        for (uint32_t i = 0; i < 8; ++i)
            sprites.push_back(makePicture(kSpriteSide, kSpriteSide, true, 10 + i));
        uint32_t seed = 77;
        for (int i = 0; i < kSpriteCount; ++i) {
            // A margin around the screen so that some sprites are clipped.
            const int x = static_cast<int>(nextRandom(seed) % (kScreenW + kSpriteSide)) - kSpriteSide / 2;
            const int y = static_cast<int>(nextRandom(seed) % (kScreenH + kSpriteSide)) - kSpriteSide / 2;
            positions.push_back({x, y});
        }
    }
};

void BM_SpritesRasteriser(benchmark::State& state)
{
    SpriteScene scene;
    for (auto _ : state) {
        for (int i = 0; i < kSpriteCount; ++i) {
            // Both sprite benchmarks read the same positions and pictures, so they draw the same
            // 1000 sprites in the same order.
            const SDL_Point p = scene.positions[static_cast<std::size_t>(i)];
            gf::drawGeometry(scene.screen.get(), scene.sprites[static_cast<std::size_t>(i % 8)].get(),
                rectangle(p.x, p.y, kSpriteSide, kSpriteSide, 255));
        }
        benchmark::ClobberMemory();
    }
    // The full sprite area is counted even for clipped or off-screen sprites, so both rows share
    // one denominator.
    countScreenPixels(state, int64_t{kSpriteCount} * kSpriteSide * kSpriteSide);
}
BENCHMARK(BM_SpritesRasteriser);

void BM_SpritesSdl(benchmark::State& state)
{
    SpriteScene scene;
    SurfacePtr to = surfaceOver(scene.screen.get());
    std::vector<SurfacePtr> sprites;
    for (const TexturePtr& sprite : scene.sprites) {
        sprites.push_back(surfaceOver(sprite.get()));
        // Blend mode makes SDL use each pixel's alpha, so the transparent corners and translucent
        // rim blend as in the rasteriser.
        SDL_SetSurfaceBlendMode(sprites.back().get(), SDL_BLENDMODE_BLEND);
    }
    for (auto _ : state) {
        for (int i = 0; i < kSpriteCount; ++i) {
            // A new rectangle for each blit, since SDL_BlitSurface overwrites its destination
            // rectangle with the clipped area.
            SDL_Rect where{scene.positions[static_cast<std::size_t>(i)].x,
                scene.positions[static_cast<std::size_t>(i)].y, kSpriteSide, kSpriteSide};
            SDL_BlitSurface(sprites[static_cast<std::size_t>(i % 8)].get(), nullptr, to.get(), &where);
        }
        benchmark::ClobberMemory();
    }
    countScreenPixels(state, int64_t{kSpriteCount} * kSpriteSide * kSpriteSide);
}
BENCHMARK(BM_SpritesSdl);

// ---- Transforms of a 256 x 256 picture --------------------------------------------------------------------
// Scaling against SDL's bilinear stretch; rotations beside a plain copy of the same picture.

constexpr int kPictureSide = 256;
// Used only to count items: 358 x 358 = 128,164 pixels for each scaled picture.
constexpr int kScaledSide = 358; // 256 x 1.4

void BM_ScaleRasteriser(benchmark::State& state)
{
    TexturePtr picture = makePicture(kPictureSide, kPictureSide, true, 3);
    for (auto _ : state) {
        // A new texture is made and freed in every iteration, so allocation counts in the timing.
        TexturePtr scaled(gf::scaleTexture(picture.get(), 1.4f, 1.4f));
        benchmark::DoNotOptimize(scaled.get());
    }
    state.SetItemsProcessed(state.iterations() * kScaledSide * kScaledSide);
}
BENCHMARK(BM_ScaleRasteriser);

void BM_ScaleSdl(benchmark::State& state)
{
    TexturePtr picture = makePicture(kPictureSide, kPictureSide, true, 3);
    SurfacePtr from = surfaceOver(picture.get());
    for (auto _ : state) {
        // A new surface each time, as the rasteriser makes a new texture.
        SurfacePtr to(SDL_CreateRGBSurfaceWithFormat(0, kScaledSide, kScaledSide, 32, SDL_PIXELFORMAT_ARGB8888));
        // SDL's bilinear software stretch, the counterpart to a 1.4 scale.
        SDL_SoftStretchLinear(from.get(), nullptr, to.get(), nullptr);
        benchmark::DoNotOptimize(to.get());
    }
    state.SetItemsProcessed(state.iterations() * kScaledSide * kScaledSide);
}
BENCHMARK(BM_ScaleSdl);

void BM_RotateRasteriser(benchmark::State& state)
{
    TexturePtr picture = makePicture(kPictureSide, kPictureSide, true, 4);
    // Runs at 90 degrees, a right angle, and at 33 degrees, a general angle; both count the 65,536
    // source pixels whatever size the result has.
    const auto degrees = static_cast<float>(state.range(0));
    for (auto _ : state) {
        TexturePtr rotated(gf::rotateTexture(picture.get(), degrees));
        benchmark::DoNotOptimize(rotated.get());
    }
    state.SetItemsProcessed(state.iterations() * kPictureSide * kPictureSide);
}
BENCHMARK(BM_RotateRasteriser)->Arg(90)->Arg(33);

void BM_RotateCopyTexture(benchmark::State& state)
{
    TexturePtr picture = makePicture(kPictureSide, kPictureSide, true, 4);
    for (auto _ : state) {
        // A plain copy of the same picture, allocation included: the floor against which the
        // rotations are read.
        TexturePtr copy(gf::copyTexture(picture.get()));
        benchmark::DoNotOptimize(copy.get());
    }
    state.SetItemsProcessed(state.iterations() * kPictureSide * kPictureSide);
}
BENCHMARK(BM_RotateCopyTexture);

} // namespace

BENCHMARK_MAIN();
