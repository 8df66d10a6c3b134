// Cutting the picture: each tile holds exactly its region, and a mask shapes it only where the
// mask reaches.
#include "kelTileTestSupport.h"

#include "game/minigames/tiles/kelTileCutting.h"

namespace kel {
namespace {

using test::picturePixel;

// The pitch is in bytes and each pixel takes four, so pitch / 4 is the number of pixels in a row;
// y times that plus x indexes the pixel.
uint32_t pixelOf(const xuiTexture& texture, int32_t x, int32_t y)
{
    return texture.handle()->pixels[y * (texture.handle()->pitch / 4) + x];
}

TEST(kelTileCuttingTest, EveryTileHoldsItsRegionOfThePicturePixelForPixel)
{
    test::TileScreen screen("tilegame", {});
    screen.deal();
    ASSERT_EQ(screen.game->tiles().size(), 6u);
    for (const kelTilePiece* tile : screen.game->tiles()) {
        const int32_t column = tile->home() % 3;
        const int32_t row = tile->home() / 3;
        ASSERT_NE(tile->texture(), nullptr);
        ASSERT_EQ(tile->texture()->width(), 20);
        ASSERT_EQ(tile->texture()->height(), 20);
        // Tile 4 (row 1, column 1) must match the picture from (20, 20) onward.
        for (int32_t y = 0; y < 20; ++y)
            for (int32_t x = 0; x < 20; ++x)
                ASSERT_EQ(pixelOf(*tile->texture(), x, y), picturePixel(column * 20 + x, row * 20 + y))
                    << "tile " << tile->home() << " at " << x << "," << y;
    }
}

TEST(kelTileCuttingTest, AMaskGivesAlphaHolesBelowElevenAndHolesBeyondItsEdge)
{
    test::Screen graphics;
    auto picture = test::solidTexture(4, 2, 0xFF123456u);
    // A 3 x 2 mask read from (1, 0): the tile's last column lies beyond it.
    auto mask = test::solidTexture(4, 2, 0);
    // It is indexed [x][y], so each inner pair is one mask column.
    const uint32_t red[4][2] = {{0, 0}, {200, 10}, {11, 255}, {255, 255}};
    for (int32_t x = 0; x < 4; ++x)
        for (int32_t y = 0; y < 2; ++y)
            test::setPixel(*mask, x, y, 0xFF000000u | (red[x][y] << 16));
    // The tile's alpha comes from the mask's red channel, read at tile x + 1. Tile (0,0) reads red
    // 200 and gets alpha 0xC8. Tile (0,1) reads 10, which is below 11, so the whole pixel is 0.
    // Tile (1,0) reads 11 and gets alpha 0x0B. Tile column 3 reads mask x 4, which lies past the
    // mask.
    const auto tile = cutTile(*picture, {0, 0, 4, 2}, mask.get(), {1, 0});
    ASSERT_NE(tile, nullptr);
    const struct {
        int32_t x, y;
        uint32_t pixel;
    } expected[] = {{0, 0, 0xC8123456u}, {0, 1, 0u}, {1, 0, 0x0B123456u}, {1, 1, 0xFF123456u},
                    {2, 0, 0xFF123456u}, {3, 0, 0u}, {3, 1, 0u}};
    for (const auto& e : expected)
        EXPECT_EQ(pixelOf(*tile, e.x, e.y), e.pixel) << e.x << "," << e.y;

    const auto plain = cutTile(*picture, {2, 0, 3, 2}, nullptr, {});
    EXPECT_EQ(pixelOf(*plain, 0, 0), 0xFF123456u) << "without a mask the copy is opaque";
    // The rect starts at x 2, so tile x 2 reads picture x 4, one past the picture's width of 4.
    EXPECT_EQ(pixelOf(*plain, 2, 1), 0u) << "beyond the picture's edge nothing is copied";
}

} // namespace
} // namespace kel
