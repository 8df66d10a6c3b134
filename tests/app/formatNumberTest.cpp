/*
 * Table-driven checks of formatNumber's digit grouping with several separators, and of
 * kelFrameClock::advance, which turns millisecond tick counts into a frame time in seconds.
 */
#include "app/formatNumber.h"
#include "app/kelFrameClock.h"

#include <gtest/gtest.h>

#include <climits>

namespace kel {
namespace {

TEST(formatNumberTest, GroupsDigitsInThreesFromTheRight)
{
    struct Case {
        int32_t value;
        const char* separator;
        const char* expected;
    };
    // INT_MIN is the one value whose magnitude does not fit in int32_t. The empty and
    // multi-character separators show that the separator is inserted as given.
    const Case cases[] = {
        {1234567, ",", "1,234,567"}, {999, ",", "999"},      {-1000, ",", "-1,000"},
        {0, ",", "0"},               {1000, "", "1000"},     {INT_MIN, ",", "-2,147,483,648"},
        {123456, " . ", "123 . 456"}, {-12, ",", "-12"},      {100000, ".", "100.000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatNumber(c.value, c.separator), c.expected) << c.value;
}

TEST(kelFrameClockTest, FrameTimeIsClampedBetweenZeroAndATenth)
{
    kelFrameClock clock;
    // The first call has no earlier tick and gives 0. The next gives (1033 − 1000) ms = 0.033 s.
    EXPECT_FLOAT_EQ(clock.advance(1000), 0.0f);
    EXPECT_FLOAT_EQ(clock.advance(1033), 0.033f);
    EXPECT_FLOAT_EQ(clock.advance(6033), 0.1f);   // a stall of five seconds
    EXPECT_FLOAT_EQ(clock.advance(6000), 0.0f);   // the tick count went backwards
    EXPECT_FLOAT_EQ(clock.advance(6050), 0.05f);
}

} // namespace
} // namespace kel
