/*
 * Checks readInteger and readDecimal. Both skip leading whitespace and a sign, stop at the first
 * character that cannot continue the number, and give 0 when no digits come first. Integers clamp
 * to the int32 range instead of overflowing, and decimals always use a point.
 */
#include "platform/numberReaders.h"

#include <gtest/gtest.h>

#include <clocale>

namespace kel {
namespace {

TEST(numberReadersTest, IntegersReadLikeTheRuntimeAndSaturate)
{
    struct Case {
        const char* text;
        int32_t value;
    };
    // -2147483647 - 1 spells the int32 minimum without the literal 2147483648, which does not fit
    // in int; the twenty-digit cases show clamping at both ends.
    const Case cases[] = {
        {"42", 42},        {"  -17px", -17},       {"+8", 8},        {"", 0},
        {"abc", 0},        {"12abc", 12},          {"- 5", 0},       {"\t\n 7", 7},
        {"2147483647", 2147483647}, {"2147483648", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"-99999999999999999999", -2147483647 - 1}, {"99999999999999999999999", 2147483647},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readInteger(c.text), c.value) << '"' << c.text << '"';
}

TEST(numberReadersTest, DecimalsReadWithAPointWhateverTheLocale)
{
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"0.5", 0.5}, {" -1.25s", -1.25}, {"+3", 3.0}, {"", 0.0}, {"x1", 0.0}, {"1e2", 100.0}, {".5", 0.5},
        {"7.", 7.0},
    };
    // If the locale is not installed, setlocale fails and the cases still run under "C". The "C"
    // locale is restored afterwards so later tests are unaffected.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); // if present, a comma locale must change nothing
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(readDecimal(c.text), c.value) << '"' << c.text << '"';
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace
} // namespace kel
