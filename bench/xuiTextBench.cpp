// The cost of the text layout (escapes, line widths, kerning lookups, alignment) over the glyph
// blits it ends in: a 100-character, three-line centred caption drawn through drawText, against
// the same glyph rectangles drawn one by one with drawTexture.
#include "tests/support/InProcessGraphics.h"
#include "xui/xuiFont.h"
#include "xui/xuiRenderContext.h"
#include "xui/xuiTexture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

namespace kel {
namespace {

// Each letter takes a 9-pixel-wide slot in the glyph strip, so 'c' starts at offset 2 * 9 = 18;
// the strip is 26 slots wide.
constexpr int kGlyphWidth = 9;
constexpr int kLineHeight = 20;

std::unique_ptr<xuiTexture> makeFilled(int w, int h, uint32_t colour)
{
    GfTexture* handle = gfSDLCreateTexture(w, h, 32, kGfFormatARGB8888.rmask, kGfFormatARGB8888.gmask,
                                           kGfFormatARGB8888.bmask, kGfFormatARGB8888.amask);
    // The pitch is in bytes, so pitch / 4 is the number of 32-bit pixels in a row, and the fill
    // covers every row in full, padding included.
    std::fill_n(static_cast<uint32_t*>(gfSDLLockTexture(handle)), h * (handle->pitch / 4), colour);
    gfSDLUnlockTexture(handle);
    return std::make_unique<xuiTexture>(handle);
}

struct TextScene {
    TextScene()
    {
        font.setTexture(strip.get());
        font.setSpaceWidth(5);
        for (char32_t c = U'a'; c <= U'z'; ++c)
            font.addCharInfo(c, {static_cast<int32_t>(c - U'a') * kGlyphWidth, kGlyphWidth, 0});
        font.addKern({U'a', U'v', -1.0f});
        // At i = 33 and i = 66 the two characters backslash and n go in where a letter would, and
        // that letter is lost. The caption then holds 33, 32 and 31 letters on its three lines: 96
        // letters plus 4 escape characters, 100 in all.
        for (int i = 0; i < 98; ++i) {
            if (i == 33 || i == 66)
                caption += U"\\n";
            else
                caption += static_cast<char32_t>(U'a' + i % 26);
        }
        context.setFont(&font);
        context.setTextAlign(XUI_ALIGN_CENTER);
        context.setTextPlacement(XUI_PLACE_TOP);
    }

    test::InProcessGraphics graphics;
    std::unique_ptr<xuiTexture> strip = makeFilled(26 * kGlyphWidth, kLineHeight, 0xFFFFFFFFu);
    std::unique_ptr<xuiTexture> screen = makeFilled(1024, 768, 0xFF000000u);
    xuiFont font;
    xuiRenderContext context{*screen};
    std::u32string caption;
};

void BM_DrawText(benchmark::State& state)
{
    TextScene scene;
    for (auto _ : state)
        scene.context.drawText(scene.caption, 512, 100);
    // 96 counts the letters drawn in each call; the escapes are not counted.
    state.SetItemsProcessed(state.iterations() * 96);
}
BENCHMARK(BM_DrawText);

// The reference: the blits alone, no layout.
void BM_GlyphBlitsOnly(benchmark::State& state)
{
    TextScene scene;
    for (auto _ : state) {
        // A fixed left edge stands in for the centring that drawText works out, so this loop does
        // no width measuring.
        int x = 360;
        int y = 100;
        for (std::size_t i = 0; i < scene.caption.size(); ++i) {
            const char32_t c = scene.caption[i];
            if (c == U'\\') {
                x = 360;
                y += 15;
                ++i;
                continue;
            }
            // Only 'a' to 'z' get this far, and each has metrics added in TextScene.
            const xuiGlyphMetrics* glyph = scene.font.metrics(c);
            scene.context.drawTexture({glyph->offset, 0, glyph->width, kLineHeight}, *scene.strip, x, y);
            x += glyph->width;
        }
    }
    state.SetItemsProcessed(state.iterations() * 96);
}
BENCHMARK(BM_GlyphBlitsOnly);

} // namespace
} // namespace kel

BENCHMARK_MAIN();
