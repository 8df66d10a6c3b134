/*
 * Drives the texture rasteriser through its public calls: createTexture, copyTexture and
 * freeTexture for lifetime, drawGeometry for fills (null source) and textured draws, setClip and
 * getClip for clipping, and takeChangedAreas and markAllChanged for changed-area tracking.
 * Textures come from the support helpers, which load pixels through lockTexture and unlockTexture
 * and then drain the changed areas, so each test starts with an empty list. Expected pixels are
 * either literal values or computed with blendPixel, which ties every draw loop to the same
 * per-pixel blend. TexturePtr zeroes refCount before freeing, so tests may set counts freely.
 */
#include "platform/gf/gfRaster.h"

#include "platform/gf/gfBlend.h"
#include "platform/gf/gfPixel.h"
#include "platform/gf/gfTextureRecord.h"

#include "gfRasterTestSupport.h"

#include <gtest/gtest.h>

namespace kel::gf {
namespace {

using test::fillRect;
using test::makeTexture;
using test::noisePixels;
using test::pixelsOf;
using test::scaledRect;
using test::texturedRect;
using test::TexturePtr;

// Opaque black as an ARGB pixel, which is what clearing with the RGBA colour 0x000000FF stores.
constexpr uint32_t kBlack = 0xFF000000u;

// Local equality for GfRect so the tests can compare clips and areas field by field with
// EXPECT_TRUE.
bool operator==(const GfRect& a, const GfRect& b)
{
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// ---- Lifetime ------------------------------------------------------------------------------------

TEST(GfRasterTexture, CreateGivesTransparentPixelsAndRejectsBadRequests)
{
    // A new texture has a reference count of zero, full alpha, transparent pixels and a clip
    // covering the whole texture; pitch 12 is 3 pixels of 4 bytes.
    TexturePtr t(createTexture(3, 2, kGfFormatABGR8888));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->refCount, 0);
    EXPECT_EQ(t->alpha, 255);
    EXPECT_EQ(t->pitch, 12);
    EXPECT_EQ(pixelsOf(t.get()), std::vector<uint32_t>(6, 0));
    EXPECT_TRUE(getClip(t.get()) == (GfRect{0, 0, 3, 2}));

    // A 16-bit 565 layout, a zero or negative side, and a side above kMaxTextureSide all give
    // null.
    const GfPixelFormat rgb565{0xF800, 0x07E0, 0x001F, 0};
    EXPECT_EQ(createTexture(4, 4, rgb565), nullptr);
    EXPECT_EQ(createTexture(0, 4, kGfFormatARGB8888), nullptr);
    EXPECT_EQ(createTexture(4, -1, kGfFormatARGB8888), nullptr);
    EXPECT_EQ(createTexture(kMaxTextureSide + 1, 1, kGfFormatARGB8888), nullptr);
    // Each side here is within the limit, so this rejection comes from the total size alone.
    EXPECT_EQ(createTexture(kMaxTextureSide, kMaxTextureSide, kGfFormatARGB8888), nullptr);
}

TEST(GfRasterTexture, CopyIsDeepAndFreeRespectsTheCount)
{
    TexturePtr t = makeTexture(2, 1, {0xFF102030u, 0x80405060u});
    t->alpha = 77;
    TexturePtr copy(copyTexture(t.get()));
    ASSERT_TRUE(copy);
    // The copy gets its own pixel buffer with equal contents, keeps the alpha field and starts
    // with a count of zero.
    EXPECT_NE(copy->pixels, t->pixels);
    EXPECT_EQ(pixelsOf(copy.get()), pixelsOf(t.get()));
    EXPECT_EQ(copy->alpha, 77);
    EXPECT_EQ(copy->refCount, 0);

    // A held texture survives a free; the count is the owner's to lower.
    copy->refCount = 1;
    // With refCount 1 the free leaves the pixels readable, and freeing null must be a no-op; the
    // deleter later drops the count to 0 and frees for real.
    freeTexture(copy.get());
    EXPECT_EQ(copy->refCount, 1);
    EXPECT_EQ(copy->pixels[0], 0xFF102030u);
    freeTexture(nullptr);
}

// ---- Fills ------------------------------------------------------------------------------------------

TEST(GfRasterFill, CornersAreInclusiveAndColourIsRgba)
{
    TexturePtr t = makeTexture(4, 3);
    clearTexture(t.get(), 0x000000FFu);
    // fillRect puts the colour in corner[0].extra and corner[1] at (x + w - 1, y + h - 1), so (1,
    // 1) to (2, 1) inclusive covers indexes 5 and 6.
    drawGeometry(t.get(), nullptr, fillRect(1, 1, 2, 1, 0x112233FFu));
    const uint32_t c = 0xFF112233u; // 0x112233FF as a pixel
    EXPECT_EQ(pixelsOf(t.get()),
        (std::vector<uint32_t>{kBlack, kBlack, kBlack, kBlack, //
            kBlack, c, c, kBlack,                              //
            kBlack, kBlack, kBlack, kBlack}));
}

TEST(GfRasterFill, AbgrTargetsGetTheSameColour)
{
    // On an ABGR target red lands in the low byte: RGBA 0x102030FF is stored as 0xFF302010.
    TexturePtr t = makeTexture(1, 1, {}, kGfFormatABGR8888);
    drawGeometry(t.get(), nullptr, fillRect(0, 0, 1, 1, 0x102030FFu));
    EXPECT_EQ(t->pixels[0], 0xFF302010u);
}

TEST(GfRasterFill, EmptyRectanglesAndOtherKindsDrawNothing)
{
    TexturePtr t = makeTexture(2, 2);
    // A width of 0 puts corner[1].x at -1, left of corner[0]; a negative height likewise; neither
    // draws.
    drawGeometry(t.get(), nullptr, fillRect(0, 0, 0, 2, 0xFFFFFFFFu));
    drawGeometry(t.get(), nullptr, fillRect(0, 0, 2, -3, 0xFFFFFFFFu));
    GfGeometry other = fillRect(0, 0, 2, 2, 0xFFFFFFFFu);
    // An unknown kind is ignored, and none of the three draws may record a changed area.
    other.kind = 3;
    drawGeometry(t.get(), nullptr, other);
    EXPECT_EQ(pixelsOf(t.get()), std::vector<uint32_t>(4, 0));
    EXPECT_TRUE(takeChangedAreas(t.get()).empty());
}

TEST(GfRasterFill, TranslucentFillBlendsOverTheTarget)
{
    TexturePtr t = makeTexture(2, 1, {0xFF3296FAu, 0x00000000u});
    // Colour 0xC8640080 is the pixel 0x80C86400; over the opaque pixel it must equal blendPixel at
    // vertex alpha 255, while over the fully transparent pixel it is stored as is.
    drawGeometry(t.get(), nullptr, fillRect(0, 0, 2, 1, 0xC8640080u));
    EXPECT_EQ(t->pixels[0], blendPixel(0x80C86400u, 0xFF3296FAu, 255));
    EXPECT_EQ(t->pixels[1], 0x80C86400u);
}

// ---- Clipping ----------------------------------------------------------------------------------------

TEST(GfRasterClip, ClipIsClampedAndAnEmptyClipDrawsNothing)
{
    TexturePtr t = makeTexture(8, 6);
    // The clip is clamped to the 8 x 6 target: x -3 with width 20 becomes 0 to 8.
    setClip(t.get(), {-3, 2, 20, 2});
    EXPECT_TRUE(getClip(t.get()) == (GfRect{0, 2, 8, 2}));
    // x plus width passes the int range here; the expected result is the empty rect, and a draw
    // through it changes nothing.
    setClip(t.get(), {2147483000, 0, 2000, 5});
    EXPECT_TRUE(getClip(t.get()) == (GfRect{0, 0, 0, 0}));
    drawGeometry(t.get(), nullptr, fillRect(0, 0, 8, 6, 0xFFFFFFFFu));
    EXPECT_EQ(pixelsOf(t.get()), std::vector<uint32_t>(48, 0));
    // A zero-width clip draws nothing either.
    setClip(t.get(), {1, 1, 0, 4});
    drawGeometry(t.get(), nullptr, fillRect(0, 0, 8, 6, 0xFFFFFFFFu));
    EXPECT_EQ(pixelsOf(t.get()), std::vector<uint32_t>(48, 0));
}

// Every draw below reaches outside the clip, the target or the texture; only the pixels inside all
// three may change, and nothing outside the texture may be read (the sanitizer build checks that).
TEST(GfRasterClip, DrawsStayInsideClipTargetAndSource)
{
    // Each case gives a clip, a draw, and the target indexes expected to become nonzero.
    struct Case {
        GfRect clip;
        GfGeometry geometry;
        std::vector<int> touched; // indexes into the 6 x 4 target
    };
    // Source: 3 x 2 texels, value = 0xFF000000 | index + 1.
    const std::vector<Case> cases = {
        {{0, 0, 6, 4}, texturedRect(-1, -1, 3, 2, 0, 0), {0, 1}},                  // off the target's top-left
        {{0, 0, 6, 4}, texturedRect(4, 3, 3, 2, 0, 0), {22, 23}},                  // off the bottom-right
        {{1, 1, 2, 2}, texturedRect(0, 0, 3, 2, 0, 0), {7, 8}},                    // partly outside the clip
        {{0, 0, 6, 4}, texturedRect(0, 0, 3, 2, 2, 1), {0}},                       // source beyond the texture
        {{0, 0, 6, 4}, texturedRect(2, 1, 4, 3, -2, -1), {16, 17, 22, 23}},        // source before it
        {{0, 0, 6, 4}, texturedRect(0, 0, 6, 4, 100, 100), {}},                    // frame beyond the sheet
        {{0, 0, 6, 4}, texturedRect(-2147483647, 0, 5, 1, 0, 0), {}},              // far away
        {{0, 0, 6, 4}, scaledRect(0, 0, 5, 3, -3, -2, 5, 3), {8, 9, 14, 15}},      // scaled, source around it
        {{0, 0, 6, 4}, scaledRect(0, 0, 1, 1, -2147483647, 0, 2147483647, 1), {}}, // absurd source size
    };
    // Example, "source before it": pixels x 2..5, y 1..3 show texels u -2..1, v -1..1; only u
    // 0..1, v 0..1 exist, landing on x 4..5, y 2..3, indexes 16, 17, 22 and 23.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        TexturePtr source
            = makeTexture(3, 2, {0xFF000001u, 0xFF000002u, 0xFF000003u, 0xFF000004u, 0xFF000005u, 0xFF000006u});
        TexturePtr target = makeTexture(6, 4);
        setClip(target.get(), c.clip);
        drawGeometry(target.get(), source.get(), c.geometry);
        const std::vector<uint32_t> pixels = pixelsOf(target.get());
        std::vector<int> touched;
        // The target starts all zero and every source texel is opaque and nonzero, so any nonzero
        // pixel was written by the draw.
        for (int p = 0; p < 24; ++p)
            if (pixels[static_cast<std::size_t>(p)] != 0)
                touched.push_back(p);
        EXPECT_EQ(touched, c.touched) << "case " << i;
    }
}

TEST(GfRasterClip, SourceBeyondTheTextureKeepsTheMapping)
{
    TexturePtr source = makeTexture(2, 2, {0xFF000001u, 0xFF000002u, 0xFF000003u, 0xFF000004u});
    TexturePtr target = makeTexture(3, 3);
    // Texel (-1, -1) would land on pixel (0, 0) and is skipped, but the offset holds: pixel (1, 1)
    // shows texel (0, 0) rather than the picture shifting.
    drawGeometry(target.get(), source.get(), texturedRect(0, 0, 3, 3, -1, -1));
    EXPECT_EQ(pixelsOf(target.get()),
        (std::vector<uint32_t>{0, 0, 0, 0, 0xFF000001u, 0xFF000002u, 0, 0xFF000003u, 0xFF000004u}));
}

// ---- Textured draws ----------------------------------------------------------------------------------

TEST(GfRasterDraw, VertexAlphaZeroDrawsNothingAndTheAlphaByteIsNotAppliedAgain)
{
    TexturePtr source = makeTexture(1, 1, {0xFFC86400u});
    source->alpha = 10;
    TexturePtr target = makeTexture(1, 1, {0xFF3296FAu});
    // The last texturedRect argument is the vertex alpha; 0 leaves the target untouched and the
    // texture's own alpha field of 10 plays no part in any of these three draws.
    drawGeometry(target.get(), source.get(), texturedRect(0, 0, 1, 1, 0, 0, 0));
    EXPECT_EQ(target->pixels[0], 0xFF3296FAu);
    drawGeometry(target.get(), source.get(), texturedRect(0, 0, 1, 1, 0, 0, 128));
    EXPECT_EQ(target->pixels[0], blendPixel(0xFFC86400u, 0xFF3296FAu, 128));
    // Values above 255 are treated as 255, giving a plain copy of the opaque texel.
    drawGeometry(target.get(), source.get(), texturedRect(0, 0, 1, 1, 0, 0, 1000)); // counts as 255
    EXPECT_EQ(target->pixels[0], 0xFFC86400u);
}

TEST(GfRasterDraw, AbgrSourceOntoArgbTargetAndBack)
{
    TexturePtr abgr = makeTexture(2, 1, {0xFF302010u, 0x80302010u}, kGfFormatABGR8888);
    TexturePtr argb = makeTexture(2, 1);
    // ABGR 0xFF302010 reads as ARGB 0xFF102030; the half-transparent pixel goes over a transparent
    // target, so it is stored unblended and the round trip back reproduces the source exactly.
    drawGeometry(argb.get(), abgr.get(), texturedRect(0, 0, 2, 1, 0, 0));
    EXPECT_EQ(pixelsOf(argb.get()), (std::vector<uint32_t>{0xFF102030u, 0x80102030u}));

    TexturePtr back = makeTexture(2, 1, {}, kGfFormatABGR8888);
    drawGeometry(back.get(), argb.get(), texturedRect(0, 0, 2, 1, 0, 0));
    EXPECT_EQ(pixelsOf(back.get()), pixelsOf(abgr.get()));
}

TEST(GfRasterDraw, CopyOntoItselfReadsThePictureAsItWas)
{
    // Shift a 4 x 4 picture one pixel right and down over itself, then back.
    std::vector<uint32_t> picture(16);
    for (uint32_t i = 0; i < 16; ++i)
        picture[i] = 0xFF000000u | i;
    TexturePtr t = makeTexture(4, 4, picture);
    // Pixel (x, y) must show the texel that was at (x - 1, y - 1) before the draw, even though
    // each row written is the source of the row below it.
    drawGeometry(t.get(), t.get(), texturedRect(1, 1, 3, 3, 0, 0));
    for (int y = 1; y < 4; ++y)
        for (int x = 1; x < 4; ++x)
            EXPECT_EQ(t->pixels[y * 4 + x], picture[static_cast<std::size_t>((y - 1) * 4 + x - 1)]) << x << "," << y;
    // Scaled up onto itself: later rows read texels that earlier rows have already covered.
    std::vector<uint32_t> five(25);
    for (uint32_t i = 0; i < 25; ++i)
        five[i] = 0xFF000000u | i;
    TexturePtr u = makeTexture(5, 5, five);
    // Four by four pixels from 2 x 2 texels, so each texel fills a 2 x 2 block: pixel (4, 4)
    // expects five[6], the value that sat at (1, 1) before that pixel was overwritten with
    // five[0].
    drawGeometry(u.get(), u.get(), scaledRect(1, 1, 4, 4, 0, 0, 1, 1));
    for (int y = 1; y < 5; ++y) {
        for (int x = 1; x < 5; ++x) {
            EXPECT_EQ(u->pixels[y * 5 + x], five[static_cast<std::size_t>((y - 1) / 2 * 5 + (x - 1) / 2)])
                << x << "," << y;
        }
    }
}

TEST(GfRasterDraw, DifferentSizesSampleTheNearestTexel)
{
    TexturePtr source = makeTexture(2, 2, {0xFF000001u, 0xFF000002u, 0xFF000003u, 0xFF000004u});
    TexturePtr target = makeTexture(4, 4);
    // Nearest sampling of 2 x 2 texels over 4 x 4 pixels repeats each texel in a 2 x 2 block.
    drawGeometry(target.get(), source.get(), scaledRect(0, 0, 3, 3, 0, 0, 1, 1));
    EXPECT_EQ(pixelsOf(target.get()),
        (std::vector<uint32_t>{0xFF000001u, 0xFF000001u, 0xFF000002u, 0xFF000002u, 0xFF000001u, 0xFF000001u,
            0xFF000002u, 0xFF000002u, 0xFF000003u, 0xFF000003u, 0xFF000004u, 0xFF000004u, 0xFF000003u, 0xFF000003u,
            0xFF000004u, 0xFF000004u}));

    TexturePtr small = makeTexture(1, 1);
    // A one-pixel destination with a 2 x 2 texel range expects texel (1, 1).
    drawGeometry(small.get(), source.get(), scaledRect(0, 0, 0, 0, 0, 0, 1, 1));
    EXPECT_EQ(small->pixels[0], 0xFF000004u);
}

// The copy and the opaque-target loops must give exactly what blendPixel gives pixel by pixel.
TEST(GfRasterDraw, FastPathsMatchTheBlendPixelByPixel)
{
    // Width 37 leaves one pixel over after groups of four, so the leftover pixel of each row is
    // checked as well.
    constexpr int kW = 37;
    constexpr int kH = 5;
    const std::vector<uint32_t> sourcePixels = noisePixels(kW * kH, 1);
    std::vector<uint32_t> opaqueSource = sourcePixels;
    for (uint32_t& p : opaqueSource)
        p |= 0xFF000000u;
    std::vector<uint32_t> opaqueTarget = noisePixels(kW * kH, 2);
    for (uint32_t& p : opaqueTarget)
        p |= 0xFF000000u;
    // Runs of transparent and of opaque pixels, which the vector loop skips or copies four at a time.
    std::vector<uint32_t> runs = sourcePixels;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        // The pattern repeats every 15 pixels: five with alpha cleared, five forced opaque, five
        // left as noise; index 7 gives run 1, opaque.
        const std::size_t run = i / 5 % 3;
        runs[i] = run == 0 ? runs[i] & 0x00FFFFFFu : run == 1 ? runs[i] | 0xFF000000u : runs[i];
    }
    const std::vector<uint32_t> translucentTarget = noisePixels(kW * kH, 3);
    // Three sources, two targets, three vertex alphas and two source formats make 36 draws, each
    // checked pixel by pixel.
    for (const auto& sourceCase : {sourcePixels, opaqueSource, runs}) {
        for (const auto& targetCase : {opaqueTarget, translucentTarget}) {
            for (uint32_t vertexAlpha : {255u, 128u, 1u}) {
                for (GfPixelFormat format : {kGfFormatARGB8888, kGfFormatABGR8888}) {
                    TexturePtr source = makeTexture(kW, kH, sourceCase, format);
                    TexturePtr target = makeTexture(kW, kH, targetCase);
                    drawGeometry(target.get(), source.get(), texturedRect(0, 0, kW, kH, 0, 0, vertexAlpha));
                    for (std::size_t i = 0; i < targetCase.size(); ++i) {
                        // An ABGR source is swapped before the reference blend, because
                        // drawGeometry reads it as the swapped ARGB value; the target is always
                        // ARGB.
                        const uint32_t s
                            = format.rmask == kGfFormatABGR8888.rmask ? swapRedBlue(sourceCase[i]) : sourceCase[i];
                        // ASSERT stops at the first mismatch rather than reporting every pixel of
                        // every draw.
                        ASSERT_EQ(target->pixels[i], blendPixel(s, targetCase[i], vertexAlpha)) << i;
                    }
                }
            }
        }
    }
}

// Snapshot textures start transparent; once fully covered by an opaque copy they take the fast loops.
TEST(GfRasterDraw, OpaqueCopyOverTheWholeTargetMakesItOpaque)
{
    TexturePtr picture = makeTexture(2, 2, std::vector<uint32_t>(4, 0xFF102030u));
    TexturePtr snapshot = makeTexture(2, 2);
    // Covering only half the snapshot, or all of it at vertex alpha 128, leaves the record's
    // opaque flag false.
    drawGeometry(snapshot.get(), picture.get(), texturedRect(0, 0, 1, 2, 0, 0));
    EXPECT_FALSE(recordOf(snapshot.get()).opaque);
    drawGeometry(snapshot.get(), picture.get(), texturedRect(0, 0, 2, 2, 0, 0, 128));
    EXPECT_FALSE(recordOf(snapshot.get()).opaque);
    drawGeometry(snapshot.get(), picture.get(), texturedRect(0, 0, 2, 2, 0, 0));
    EXPECT_TRUE(recordOf(snapshot.get()).opaque);
    // A clear with alpha 0x80 drops the flag, and an opaque fill over the whole texture raises it
    // again.
    clearTexture(snapshot.get(), 0x00000080u);
    EXPECT_FALSE(recordOf(snapshot.get()).opaque);
    drawGeometry(snapshot.get(), nullptr, fillRect(0, 0, 2, 2, 0x000000FFu));
    EXPECT_TRUE(recordOf(snapshot.get()).opaque);
}

// ---- Changed areas ---------------------------------------------------------------------------------------

TEST(GfRasterChangedAreas, DrawsAreRecordedMergedAndTakenOnce)
{
    TexturePtr t = makeTexture(100, 100);
    EXPECT_TRUE(takeChangedAreas(t.get()).empty());
    // This fill is clipped to the target, giving the area (0, 0, 5, 5).
    drawGeometry(t.get(), nullptr, fillRect(-5, -5, 10, 10, 0xFFFFFFFFu));
    drawGeometry(t.get(), nullptr, fillRect(50, 50, 10, 10, 0xFFFFFFFFu));
    drawGeometry(t.get(), nullptr, fillRect(55, 58, 10, 10, 0xFFFFFFFFu)); // overlaps the previous one
    drawGeometry(t.get(), nullptr, fillRect(52, 52, 2, 2, 0xFFFFFFFFu));   // inside it
    // A fully transparent fill changes no pixel and records nothing; the two overlapping fills
    // merge into their bounding box, x 50..65 and y 50..68, i.e. 15 x 18.
    drawGeometry(t.get(), nullptr, fillRect(20, 20, 5, 5, 0x00000000u));   // invisible: no change
    const std::vector<GfRect> areas = takeChangedAreas(t.get());
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_TRUE(areas[0] == (GfRect{0, 0, 5, 5}));
    EXPECT_TRUE(areas[1] == (GfRect{50, 50, 15, 18}));
    EXPECT_TRUE(takeChangedAreas(t.get()).empty());
}

TEST(GfRasterChangedAreas, ManyAreasCollapseAndWholeTextureChangesCoverAll)
{
    TexturePtr t = makeTexture(100, 100);
    // Twenty separate 2 x 2 fills; the rightmost starts at x 95, so the taken areas, at most eight
    // of them, must still reach x 97.
    for (int i = 0; i < 20; ++i)
        drawGeometry(t.get(), nullptr, fillRect(i * 5, i * 4, 2, 2, 0xFFFFFFFFu));
    std::vector<GfRect> areas = takeChangedAreas(t.get());
    ASSERT_LE(areas.size(), 8u);
    int right = 0;
    for (const GfRect& r : areas)
        right = std::max(right, r.x + r.w);
    EXPECT_EQ(right, 97);

    // After markAllChanged a later small draw adds no area of its own: the one area taken is the
    // whole texture.
    markAllChanged(t.get());
    drawGeometry(t.get(), nullptr, fillRect(1, 1, 1, 1, 0xFFFFFFFFu));
    areas = takeChangedAreas(t.get());
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_TRUE(areas[0] == (GfRect{0, 0, 100, 100}));

    // Locking and unlocking records a change too, again as a single area.
    lockTexture(t.get());
    unlockTexture(t.get());
    EXPECT_EQ(takeChangedAreas(t.get()).size(), 1u);
}

} // namespace
} // namespace kel::gf
