/*
 * Tests rotateTexture, scaleTexture and transformTexture, each of which returns a new texture,
 * held here in a TexturePtr, or null for bad input. A 3 x 2 picture with six distinct values makes
 * every turn, mirror and flip produce a different pixel order. Quarter turns must be exact
 * permutations, other angles a bounding box with transparent corners, scaling bilinear, and
 * transformTexture must scale before it rotates.
 */
#include "platform/gf/gfRaster.h"

#include "gfRasterTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kel::gf {
namespace {

using test::makeTexture;
using test::pixelsOf;
using test::TexturePtr;

// a b c
// d e f
constexpr uint32_t kA = 0xFF00000Au, kB = 0xFF00000Bu, kC = 0xFF00000Cu;
constexpr uint32_t kD = 0xFF00000Du, kE = 0xFF00000Eu, kF = 0xFF00000Fu;

// A fresh texture on each call, since tests change its alpha field.
TexturePtr asymmetric()
{
    return makeTexture(3, 2, {kA, kB, kC, kD, kE, kF});
}

TEST(GfTransformRotate, QuarterTurnsArePixelPermutations)
{
    struct Case {
        float degrees;
        int width;
        std::vector<uint32_t> pixels;
    };
    const std::vector<uint32_t> same{kA, kB, kC, kD, kE, kF};
    const std::vector<uint32_t> left{kC, kF, kB, kE, kA, kD}; // counter-clockwise: the right edge goes up
    const std::vector<uint32_t> half{kF, kE, kD, kC, kB, kA};
    const std::vector<uint32_t> right{kD, kA, kE, kB, kF, kC};
    // Angles that differ by whole turns share an expectation; an odd quarter turn makes the result
    // 2 wide, and height is 6 / width.
    const Case cases[] = {
        {0, 3, same},
        {360, 3, same},
        {-720, 3, same},
        {90, 2, left},
        {450, 2, left},
        {-270, 2, left},
        {180, 3, half},
        {-180, 3, half},
        {270, 2, right},
        {-90, 2, right},
    };
    for (const Case& c : cases) {
        TexturePtr source = asymmetric();
        // The alpha field must carry over to the result, whose count starts at zero.
        source->alpha = 99;
        TexturePtr rotated(rotateTexture(source.get(), c.degrees));
        ASSERT_TRUE(rotated) << c.degrees;
        EXPECT_EQ(rotated->width, c.width) << c.degrees;
        EXPECT_EQ(rotated->height, 6 / c.width) << c.degrees;
        EXPECT_EQ(pixelsOf(rotated.get()), c.pixels) << c.degrees;
        EXPECT_EQ(rotated->refCount, 0);
        EXPECT_EQ(rotated->alpha, 99);
    }
}

TEST(GfTransformRotate, OtherAnglesGiveTheBoundingBoxWithTransparentCorners)
{
    TexturePtr source = makeTexture(10, 10, std::vector<uint32_t>(100, 0xFF204080u));
    // A 10 x 10 square at 45 degrees spans about 14.14 pixels each way; the expected box is 15 x
    // 15.
    TexturePtr rotated(rotateTexture(source.get(), 45));
    ASSERT_TRUE(rotated);
    EXPECT_EQ(rotated->width, 15);
    EXPECT_EQ(rotated->height, 15);
    EXPECT_EQ(rotated->pixels[0], 0u);
    EXPECT_EQ(rotated->pixels[7 * 15 + 7], 0xFF204080u);
    // Partly covered edge pixels keep the colour; only alpha fades.
    for (uint32_t p : pixelsOf(rotated.get())) {
        if (p != 0) {
            EXPECT_EQ(p & 0x00FFFFFFu, 0x204080u);
        }
    }
}

TEST(GfTransformRotate, PositiveAnglesTurnCounterClockwiseOnScreen)
{
    // Right third red, the rest blue; after a turn of 80 degrees the red part is at the top.
    std::vector<uint32_t> pixels(9 * 9, 0xFF0000FFu);
    for (int y = 0; y < 9; ++y)
        for (int x = 6; x < 9; ++x)
            pixels[static_cast<std::size_t>(y * 9 + x)] = 0xFFFF0000u;
    TexturePtr source = makeTexture(9, 9, pixels);
    TexturePtr rotated(rotateTexture(source.get(), 80));
    ASSERT_TRUE(rotated);
    const int w = rotated->width;
    const int h = rotated->height;
    // Two rows from the top in the centre column must be red, and two rows above the bottom blue.
    EXPECT_EQ(rotated->pixels[2 * w + w / 2], 0xFFFF0000u);
    EXPECT_EQ(rotated->pixels[(h - 3) * w + w / 2], 0xFF0000FFu);
}

TEST(GfTransformRotate, NonFiniteAnglesGiveNull)
{
    TexturePtr source = asymmetric();
    EXPECT_EQ(rotateTexture(source.get(), std::numeric_limits<float>::quiet_NaN()), nullptr);
    EXPECT_EQ(rotateTexture(source.get(), std::numeric_limits<float>::infinity()), nullptr);
    // A null source also gives null.
    EXPECT_EQ(rotateTexture(nullptr, 90), nullptr);
}

TEST(GfTransformScale, TwoByTwoDoublesBilinearly)
{
    TexturePtr source = makeTexture(2, 2, {0xFF000000u, 0xFF000064u, 0xFF0000C8u, 0xFF000028u});
    // Blue values 0, 100 / 200, 40 doubled: the top row runs 0, 25, 75, 100, e.g. pixel 1 is 0 +
    // 100 / 4, and the edge pixels keep the source values.
    TexturePtr scaled(scaleTexture(source.get(), 2, 2));
    ASSERT_TRUE(scaled);
    ASSERT_EQ(scaled->width, 4);
    ASSERT_EQ(scaled->height, 4);
    const uint32_t expected[16] = {0, 25, 75, 100, 50, 59, 76, 85, 150, 126, 79, 55, 200, 160, 80, 40};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(scaled->pixels[i], 0xFF000000u | expected[i]) << i;
}

TEST(GfTransformScale, UnitScaleCopiesAndNegativeScaleMirrors)
{
    TexturePtr source = asymmetric();
    TexturePtr same(scaleTexture(source.get(), 1, 1));
    ASSERT_TRUE(same);
    EXPECT_EQ(pixelsOf(same.get()), pixelsOf(source.get()));
    // A negative x factor mirrors each row, a negative y factor reverses the rows.
    TexturePtr mirrored(scaleTexture(source.get(), -1, 1));
    ASSERT_TRUE(mirrored);
    EXPECT_EQ(pixelsOf(mirrored.get()), (std::vector<uint32_t>{kC, kB, kA, kF, kE, kD}));
    TexturePtr flipped(scaleTexture(source.get(), 1, -1));
    ASSERT_TRUE(flipped);
    EXPECT_EQ(pixelsOf(flipped.get()), (std::vector<uint32_t>{kD, kE, kF, kA, kB, kC}));
}

TEST(GfTransformScale, DegenerateFactorsGiveNullWithoutAGiantAllocation)
{
    TexturePtr source = asymmetric();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Zero, too small, non-finite and oversized factors all give null, from transformTexture at 30
    // degrees as well.
    const float cases[][2]
        = {{0, 1}, {1, 0}, {0.1f, 1}, {nan, 1}, {1, inf}, {-inf, 1}, {1e9f, 1}, {1, 1e30f}, {6000, 6000}};
    for (const auto& c : cases) {
        EXPECT_EQ(scaleTexture(source.get(), c[0], c[1]), nullptr) << c[0] << " x " << c[1];
        EXPECT_EQ(transformTexture(source.get(), 30, c[0], c[1]), nullptr) << c[0] << " x " << c[1];
    }
    // -1000 by 0.5 gives 3000 x 1: wide but allowed.
    TexturePtr big(scaleTexture(source.get(), -1000, 0.5f));
    ASSERT_TRUE(big);
    EXPECT_EQ(big->width, 3000);
    EXPECT_EQ(big->height, 1);
}

TEST(GfTransformScale, TransformScalesThenRotates)
{
    TexturePtr source = asymmetric();
    // Scaling x by 2 makes 6 x 2, then the quarter turn makes 2 x 6 with the right edge at the
    // top, so pixel 0 is kC and the last pixel kD.
    TexturePtr result(transformTexture(source.get(), 90, 2, 1));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->width, 2);
    EXPECT_EQ(result->height, 6);
    EXPECT_EQ(result->pixels[0], kC); // the right edge, now at the top
    EXPECT_EQ(result->pixels[11], kD);
}

} // namespace
} // namespace kel::gf
