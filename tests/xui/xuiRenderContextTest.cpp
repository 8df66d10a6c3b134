// The render context: origin and clip stacks, the clip the library sees, fills and texture draws.
#include "xuiTraversalTestSupport.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

using test::kBackground;
using test::opaque;

class RenderContextTest : public ::testing::Test {
protected:
    // The clip rectangle the library holds for the screen texture.
    xuiRect libraryClip()
    {
        // The target is switched to the screen texture only to read its clip and is then set back,
        // leaving the library's render target as it was.
        GfTexture* previous = gfSDLSetRenderTarget(screen.texture->handle());
        GfRect clip;
        gfSDLGetClipRect(&clip);
        gfSDLSetRenderTarget(previous);
        return {clip.x, clip.y, clip.w, clip.h};
    }

    void fillRed(const xuiRect& r)
    {
        screen.context.setFillColor(255, 0, 0);
        screen.context.fillRect(r);
    }

    test::Screen screen;
};

TEST_F(RenderContextTest, StartsWithTheWholeTargetAppliedEvenOverAStaleLibraryClip)
{
    // Leaves a 1 by 1 clip on the screen texture before the context exists; the new context must
    // replace it with the whole target.
    GfTexture* previous = gfSDLSetRenderTarget(screen.texture->handle());
    gfSDLSetClipRect(0, 0, 1, 1);
    gfSDLSetRenderTarget(previous);

    xuiRenderContext context(*screen.texture);

    EXPECT_FALSE(context.clipEmpty());
    EXPECT_EQ(context.clip(), kScreenRect);
    EXPECT_EQ(libraryClip(), kScreenRect);
}

TEST_F(RenderContextTest, FillsAtTheOriginWithBothCornersInside)
{
    // Inside the origin, coordinates are relative to (100, 50), so the fill covers x 100 to 109
    // and y 50 to 59, checked on both sides of each edge.
    screen.context.enterOrigin(100, 50);
    fillRed({0, 0, 10, 10});
    screen.context.leaveOrigin();

    EXPECT_EQ(screen.at(100, 50), opaque(0xFF0000));
    EXPECT_EQ(screen.at(109, 59), opaque(0xFF0000));
    EXPECT_EQ(screen.at(110, 59), kBackground);
    EXPECT_EQ(screen.at(109, 60), kBackground);
    EXPECT_EQ(screen.at(99, 50), kBackground);
    EXPECT_EQ(screen.context.offset(), xuiPoint{});
}

TEST_F(RenderContextTest, TheClipCoversTheSamePixelsAcrossOriginChanges)
{
    xuiRenderContext& context = screen.context;
    // The clip is kept in target pixels: after moving the origin by (30, 40) it is reported as
    // (70, 60) relative to that origin, while the library clip stays at (100, 100).
    context.setClip({100, 100, 50, 50});
    context.enterOrigin(30, 40);
    EXPECT_EQ(context.clip(), xuiRect({70, 60, 50, 50}));
    EXPECT_EQ(libraryClip(), xuiRect({100, 100, 50, 50}));
    context.leaveOrigin();
    EXPECT_EQ(context.clip(), xuiRect({100, 100, 50, 50}));

    // The only origin entered was already left, so this pop finds the stack empty.
    context.popOffset();
    EXPECT_EQ(context.offset(), xuiPoint{}) << "popping an empty stack changes nothing";
}

// A pop must reach the library at once, or the next draw is still cut to the clip just left.
TEST_F(RenderContextTest, PopClipRestoresAndAppliesTheClip)
{
    xuiRenderContext& context = screen.context;
    // pushClip saves the whole-screen clip so popClip can bring it back.
    context.pushClip();
    context.intersectClip({0, 0, 2, 2});
    EXPECT_EQ(libraryClip(), xuiRect({0, 0, 2, 2}));
    context.popClip();
    EXPECT_EQ(libraryClip(), kScreenRect);

    fillRed({0, 0, 10, 10});
    EXPECT_EQ(screen.at(9, 9), opaque(0xFF0000));
}

TEST_F(RenderContextTest, ClipEmptyFollowsTheAppliedClipBothWays)
{
    xuiRenderContext& context = screen.context;
    // A zero-width clip counts as empty, and the fill below draws nothing.
    context.setClip({10, 10, 0, 20});
    EXPECT_TRUE(context.clipEmpty());
    fillRed({0, 0, 100, 100});
    EXPECT_EQ(screen.at(15, 15), kBackground);

    context.setClip({10, 10, -5, 20});
    EXPECT_EQ(context.clip().w, 0) << "negative sizes are clamped";

    context.setClip({10, 10, 5, 5});
    EXPECT_FALSE(context.clipEmpty());
    fillRed({0, 0, 100, 100});
    EXPECT_EQ(screen.at(10, 10), opaque(0xFF0000));
    EXPECT_EQ(screen.at(15, 15), kBackground);

    context.intersectClip({0, 0, 0, 0});
    EXPECT_EQ(context.clip(), xuiRect({10, 10, 5, 5})) << "a rectangle without area leaves the clip";
    context.intersectClip({100, 100, 5, 5});
    EXPECT_TRUE(context.clipEmpty());
}

TEST_F(RenderContextTest, PacksTheFillColourAsRgba)
{
    screen.context.setFillColor(0x12, 0x34, 0x56, 0x78);
    EXPECT_EQ(screen.context.fillColor(), 0x12345678u);
    // Channels outside 0 to 255 are clamped, 300 to 0xFF and -4 to 0, and the omitted alpha packs
    // as 0xFF.
    screen.context.setFillColor(300, -4, 0);
    EXPECT_EQ(screen.context.fillColor(), 0xFF0000FFu);
}

TEST_F(RenderContextTest, DrawsTheSourceRectangleWithTheTexturesAlphaAndRestoresTheLibraryState)
{
    std::unique_ptr<xuiTexture> picture = test::Screen::makeTexture(8, 8);
    // Each source pixel is opaque with red equal to its x and green equal to its y, so a screen
    // pixel shows which source pixel landed there.
    auto* pixels = static_cast<uint32_t*>(gfSDLLockTexture(picture->handle()));
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            pixels[y * 8 + x] = 0xFF000000u | static_cast<uint32_t>(x << 16 | y << 8);
        }
    }
    gfSDLUnlockTexture(picture->handle());
    GfTexture* const targetBefore = gfSDLGetRenderTarget();

    screen.context.enterOrigin(200, 100);
    // Source (2, 3, 4, 2) drawn at (10, 20) under origin (200, 100) covers screen x 210 to 213 and
    // y 120 to 121; screen (213, 121) shows source (5, 4), hence 0x050400.
    screen.context.drawTexture({2, 3, 4, 2}, *picture, 10, 20);

    EXPECT_EQ(screen.at(210, 120), opaque(0x020300));
    EXPECT_EQ(screen.at(213, 121), opaque(0x050400));
    EXPECT_EQ(screen.at(214, 121), kBackground);
    EXPECT_EQ(screen.at(213, 122), kBackground);
    EXPECT_EQ(gfSDLGetRenderTarget(), targetBefore);

    picture->setDrawAlpha(0.0f);
    screen.context.drawTexture({0, 0, 8, 8}, *picture, 50, 50);
    EXPECT_EQ(screen.at(250, 150), kBackground) << "a fully transparent draw leaves the target";

    xuiTexture empty;
    // Drawing from a texture with nothing behind it has no expectation; the call only has to
    // return.
    screen.context.drawTexture({0, 0, 8, 8}, empty, 50, 50);
}

} // namespace
} // namespace kel
