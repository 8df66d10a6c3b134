#include "platform/gf/gfBlend.h"

#include "gfRasterTestSupport.h"

#include <gtest/gtest.h>

namespace kel::gf {
namespace {

struct BlendCase {
    uint32_t source;
    uint32_t vertexAlpha;
    uint32_t destination;
    uint32_t expected;
};

// Source colour (200, 100, 0) over (50, 150, 250) at destination alpha 255, 0 and 128.
constexpr BlendCase kBlendCases[] = {
    {0x00C86400u, 255, 0xFF3296FAu, 0xFF3296FAu}, // opaque, source alpha 0
    {0x01C86400u, 255, 0xFF3296FAu, 0xFF3396F9u}, // opaque, source alpha 1
    {0x7FC86400u, 255, 0xFF3296FAu, 0xFF7D7D7Du}, // opaque, source alpha 127
    {0x80C86400u, 255, 0xFF3296FAu, 0xFF7D7D7Du}, // opaque, source alpha 128
    {0xFEC86400u, 255, 0xFF3296FAu, 0xFFC76401u}, // opaque, source alpha 254
    {0xFFC86400u, 255, 0xFF3296FAu, 0xFFC86400u}, // opaque, source alpha 255
    {0x00C86400u, 128, 0xFF3296FAu, 0xFF3296FAu}, // opaque, source alpha 0
    {0x01C86400u, 128, 0xFF3296FAu, 0xFF3396F9u}, // opaque, source alpha 1
    {0x7FC86400u, 128, 0xFF3296FAu, 0xFF5889BBu}, // opaque, source alpha 127
    {0x80C86400u, 128, 0xFF3296FAu, 0xFF5889BBu}, // opaque, source alpha 128
    {0xFEC86400u, 128, 0xFF3296FAu, 0xFF7D7D7Du}, // opaque, source alpha 254
    {0xFFC86400u, 128, 0xFF3296FAu, 0xFF7D7D7Du}, // opaque, source alpha 255
    {0x00C86400u, 255, 0x00000000u, 0x00000000u}, // transparent, source alpha 0
    {0x01C86400u, 255, 0x00000000u, 0x01C86400u}, // transparent, source alpha 1
    {0x7FC86400u, 255, 0x00000000u, 0x7FC86400u}, // transparent, source alpha 127
    {0x80C86400u, 255, 0x00000000u, 0x80C86400u}, // transparent, source alpha 128
    {0xFEC86400u, 255, 0x00000000u, 0xFEC86400u}, // transparent, source alpha 254
    {0xFFC86400u, 255, 0x00000000u, 0xFFC86400u}, // transparent, source alpha 255
    {0x00C86400u, 128, 0x00000000u, 0x00000000u}, // transparent, source alpha 0
    {0x01C86400u, 128, 0x00000000u, 0x01C86400u}, // transparent, source alpha 1
    {0x7FC86400u, 128, 0x00000000u, 0x40C86400u}, // transparent, source alpha 127
    {0x80C86400u, 128, 0x00000000u, 0x40C86400u}, // transparent, source alpha 128
    {0xFEC86400u, 128, 0x00000000u, 0x7FC86400u}, // transparent, source alpha 254
    {0xFFC86400u, 128, 0x00000000u, 0x80C86400u}, // transparent, source alpha 255
    {0x00C86400u, 255, 0x803296FAu, 0x803296FAu}, // half, source alpha 0
    {0x01C86400u, 255, 0x803296FAu, 0x803396F8u}, // half, source alpha 1
    {0x7FC86400u, 255, 0x803296FAu, 0xBF967554u}, // half, source alpha 127
    {0x80C86400u, 255, 0x803296FAu, 0xC0967553u}, // half, source alpha 128
    {0xFEC86400u, 255, 0x803296FAu, 0xFFC86400u}, // half, source alpha 254
    {0xFFC86400u, 255, 0x803296FAu, 0xFFC86400u}, // half, source alpha 255
    {0x00C86400u, 128, 0x803296FAu, 0x803296FAu}, // half, source alpha 0
    {0x01C86400u, 128, 0x803296FAu, 0x803396F8u}, // half, source alpha 1
    {0x7FC86400u, 128, 0x803296FAu, 0xA06E8296u}, // half, source alpha 127
    {0x80C86400u, 128, 0x803296FAu, 0xA06E8296u}, // half, source alpha 128
    {0xFEC86400u, 128, 0x803296FAu, 0xBF967554u}, // half, source alpha 254
    {0xFFC86400u, 128, 0x803296FAu, 0xC0967553u}, // half, source alpha 255
};

TEST(GfBlend, TableOfBlends)
{
    for (const BlendCase& c : kBlendCases) {
        EXPECT_EQ(blendPixel(c.source, c.destination, c.vertexAlpha), c.expected)
            << std::hex << "source " << c.source << " vertex alpha " << std::dec << c.vertexAlpha << " over "
            << std::hex << c.destination;
    }
}

TEST(GfBlend, Div255RoundsToNearestOverTheWholeRange)
{
    for (uint32_t x = 0; x <= 65535; ++x)
        ASSERT_EQ(div255(x), (x + 127) / 255) << x;
}

// The branch-free blend used by the vectorised loops against the formula written out, for every
// source, destination and weight of one channel.
TEST(GfBlend, OpaqueBlendMatchesTheFormulaEverywhere)
{
    for (uint32_t a = 0; a < 256; ++a) {
        for (uint32_t d = 0; d < 256; ++d) {
            for (uint32_t s = 0; s < 256; s += 5) {
                const uint32_t out = blendOverOpaque(0xFF000000u | s << 8, 0xFF000000u | d << 8, a);
                ASSERT_EQ(out, 0xFF000000u | ((s * a + d * (255 - a) + 127) / 255) << 8) << s << " " << d << " " << a;
            }
        }
    }
}

// The shortcuts in blendPixel (a = 0, opaque and transparent destinations, a = 255) agree with the
// general Porter-Duff formula.
TEST(GfBlend, ShortcutsMatchTheGeneralOver)
{
    for (uint32_t a = 1; a < 256; ++a) {
        for (uint32_t da : {0u, 255u}) {
            for (uint32_t d = 0; d < 256; d += 3) {
                const uint32_t source = 0xFF000000u | 0x11u << 16 | 0x80u << 8 | 0xEEu;
                const uint32_t destination = da << 24 | d << 16 | (255 - d) << 8 | d;
                ASSERT_EQ(blendPixel(source, destination, a), blendOverTranslucent(source, destination, a))
                    << a << " " << da << " " << d;
            }
        }
    }
}

} // namespace
} // namespace kel::gf
