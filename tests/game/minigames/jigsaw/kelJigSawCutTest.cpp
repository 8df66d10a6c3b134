// Cutting a piece pixel by pixel on the headless back end: the picture's colour under the mask's
// alpha, and transparency wherever the piece lies outside the picture or outside the mask.
#include "game/minigames/jigsaw/kelJigSawCut.h"

#include "platform/gfLibrary.h"
#include "xui/game/kelGameTestSupport.h"
#include "xui/xuiTexture.h"

#include <gtest/gtest.h>

#include <memory>

namespace kel::test {
namespace {

uint32_t pixelOf(const GfTexture& texture, int x, int y)
{
    return texture.pixels[y * (texture.pitch / 4) + x];
}

// Every pixel of the 8 x 8 picture has its own colour: red = x, green = y.
std::unique_ptr<xuiTexture> numberedPicture()
{
    auto picture = solidTexture(8, 8, 0xFF000000u);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            setPixel(*picture, x, y, 0xFF000000u | (uint32_t(x * 16) << 16) | (uint32_t(y * 16) << 8));
    return picture;
}

uint32_t colourAt(int x, int y, uint32_t alpha)
{
    return (alpha << 24) | (uint32_t(x * 16) << 16) | (uint32_t(y * 16) << 8);
}

struct CutFixture {
    Screen screen;
    std::unique_ptr<xuiTexture> picture = numberedPicture();
    std::unique_ptr<xuiTexture> mask = solidTexture(4, 4, 0xFFFFFFFFu);
};

TEST(JigSawCut, aPieceTakesThePictureUnderItsMaskWithTheMasksAlpha)
{
    CutFixture f;
    setPixel(*f.mask, 0, 0, 0x00FFFFFFu); // a blank corner
    setPixel(*f.mask, 1, 0, 0x80FFFFFFu); // a soft edge
    GfTexture* piece = jigsaw::cutPiece(*f.picture->handle(), *f.mask->handle(), nullptr, {{2, 3, 4, 4}, {0, 0}});
    ASSERT_NE(piece, nullptr);
    const xuiTexture owner(piece);
    EXPECT_EQ(pixelOf(*piece, 0, 0), 0u);
    EXPECT_EQ(pixelOf(*piece, 1, 0), colourAt(3, 3, 0x80));
    EXPECT_EQ(pixelOf(*piece, 3, 3), colourAt(5, 6, 0xFF));
}

TEST(JigSawCut, whateverLiesOutsideThePictureOrTheMaskIsTransparent)
{
    const struct {
        xuiRect rect;
        xuiPoint maskOffset;
        xuiPoint pixel;
        bool fromPicture;
        xuiPoint source;
    } cases[] = {
        {{-2, 0, 4, 4}, {0, 0}, {0, 0}, false, {}},     // left of the picture
        {{-2, 0, 4, 4}, {0, 0}, {2, 1}, true, {0, 1}},
        {{6, 6, 4, 4}, {0, 0}, {2, 2}, false, {}},      // past its right and bottom edges
        {{6, 6, 4, 4}, {0, 0}, {1, 1}, true, {7, 7}},
        {{0, 0, 6, 6}, {0, 0}, {5, 5}, false, {}},      // past the mask's end
        {{0, 0, 6, 6}, {2, 2}, {1, 1}, false, {}},      // before the mask's start
        {{0, 0, 6, 6}, {2, 2}, {2, 3}, true, {2, 3}},
    };
    CutFixture f;
    for (const auto& c : cases) {
        GfTexture* piece = jigsaw::cutPiece(*f.picture->handle(), *f.mask->handle(), nullptr, {c.rect, c.maskOffset});
        ASSERT_NE(piece, nullptr);
        const xuiTexture owner(piece);
        const uint32_t expected = c.fromPicture ? colourAt(c.source.x, c.source.y, 0xFF) : 0u;
        EXPECT_EQ(pixelOf(*piece, c.pixel.x, c.pixel.y), expected)
            << "rect " << c.rect.x << "," << c.rect.y << " pixel " << c.pixel.x << "," << c.pixel.y;
    }
    EXPECT_EQ(jigsaw::cutPiece(*f.picture->handle(), *f.mask->handle(), nullptr, {{0, 0, 0, 4}, {0, 0}}), nullptr);
}

TEST(JigSawCut, theReliefIsLaidOverThePictureByItsOwnAlpha)
{
    CutFixture f;
    auto relief = solidTexture(4, 4, 0x00000000u);
    setPixel(*relief, 1, 1, 0xFFFFFFFFu);
    setPixel(*relief, 2, 2, 0x80000000u);
    GfTexture* piece = jigsaw::cutPiece(*f.picture->handle(), *f.mask->handle(), relief->handle(), {{0, 0, 4, 4}, {0, 0}});
    ASSERT_NE(piece, nullptr);
    const xuiTexture owner(piece);
    EXPECT_EQ(pixelOf(*piece, 0, 0), colourAt(0, 0, 0xFF));
    EXPECT_EQ(pixelOf(*piece, 1, 1), 0xFFFFFFFFu);
    EXPECT_EQ(pixelOf(*piece, 2, 2), 0xFF000000u | (uint32_t(16) << 16) | (uint32_t(16) << 8));
}

} // namespace
} // namespace kel::test
