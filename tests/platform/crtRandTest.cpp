/*
 * Pins crtRand to a fixed sequence and range, and checks that UTF-8 encoding round-trips and that
 * malformed input is replaced.
 */
#include "platform/crtRand.h"
#include "platform/utf8.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

TEST(crtRandTest, FollowsTheClassicRuntimeSequence)
{
    // Seeding with 1 must give exactly these first three values; any other seed must keep every
    // draw within 0 to kCrtRandMax.
    crtSrand(1);
    EXPECT_EQ(crtRand(), 41);
    EXPECT_EQ(crtRand(), 18467);
    EXPECT_EQ(crtRand(), 6334);
    crtSrand(12345);
    for (int i = 0; i < 10000; ++i) {
        const int value = crtRand();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, kCrtRandMax);
    }
}

TEST(utf8Test, RoundTripsAndReplacesMalformedBytes)
{
    const std::u32string text = U"Quillmoor \u00e9t\u00e9 \u2603 \U0001F30A";
    EXPECT_EQ(decodeUtf8(encodeUtf8(text)), text);
    // A lone trailing lead byte becomes one replacement character; the two-byte input becomes two,
    // one for each byte; for the last input only the first character is checked.
    EXPECT_EQ(decodeUtf8("a\xC3"), (std::u32string{U'a', kReplacementCharacter}));
    EXPECT_EQ(decodeUtf8("\xC0\xAF"), (std::u32string{kReplacementCharacter, kReplacementCharacter}));
    EXPECT_EQ(decodeUtf8("\xED\xA0\x80").front(), kReplacementCharacter);
}

} // namespace
} // namespace kel
