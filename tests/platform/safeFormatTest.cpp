// The formatter for data-driven format strings: normal formats print as printf would, and every
// mismatch between a directive and its argument prints nothing instead of misreading memory.
#include "platform/safeFormat.h"

#include <gtest/gtest.h>

#include <string>

namespace kel {
namespace {

TEST(safeFormatTest, PrintsLikePrintfForMatchingArguments)
{
    const std::string name = "Ada";
    struct Case {
        std::string expected;
        std::string actual;
    };
    // %.02d pads through the precision, so 123 keeps all three digits. %u of -1 prints the 32-bit
    // two's complement, 4294967295.
    const Case cases[] = {
        {"Clues collected: 7", safeFormat("Clues collected: %d", {7})},
        {"Rank: Scout (3)", safeFormat("Rank: %s (%d)", {"Scout", 3})},
        {"01:02:05", safeFormat("%.02d:%.02d:%.02d", {1, 2, 5})},
        {"123:00", safeFormat("%.02d:%02d", {123, 0})},
        {"-5 -05", safeFormat("%i %.2d", {-5, -5})},
        {"[   42][42   ][+42][0042]", safeFormat("[%5d][%-5d][%+d][%04d]", {42, 42, 42, 42})},
        {"ff FF 17 0x1f", safeFormat("%x %X %o %#x", {255, 255, 15, 31})},
        {"4294967295", safeFormat("%u", {-1})},
        {"[  Ada][Ad][Ada  ]", safeFormat("[%5s][%.2s][%-5s]", {name, name, name})},
        {"100% x", safeFormat("100%% %c", {'x'})},
        {"9 long", safeFormat("%ld %lls", {9, "long"})},
        {"no directives", safeFormat("no directives")},
        {"", safeFormat("")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST(safeFormatTest, AMismatchOrAMissingArgumentPrintsNothing)
{
    struct Case {
        std::string expected;
        std::string actual;
        const char* why;
    };
    // A mismatched directive prints nothing but still uses up its argument, so later directives
    // stay paired with theirs. In "%d %n%d", %n takes the 2 and the last %d prints 3.
    const Case cases[] = {
        {"a  b", safeFormat("a %s b", {5}), "a number for %s"},
        {"a  b", safeFormat("a %d b", {"five"}), "text for %d"},
        {"x= y=", safeFormat("x=%d y=%d"), "no arguments at all"},
        {"1 ", safeFormat("%d %d", {1}), "one argument short"},
        {"1 3", safeFormat("%d %n%d", {1, 2, 3}), "an unknown conversion uses its argument"},
        {"[] 7", safeFormat("[%*d] %d", {5, 7}), "a starred width is never taken from the arguments"},
        {"[]", safeFormat("[%.*s]", {3, "abcdef"}), "nor a starred precision"},
        {"2.5 ", safeFormat("2.5 %f", {2}), "floating point is not understood"},
        {"cut ", safeFormat("cut %", {1}), "a directive cut off by the end"},
        {"cut ", safeFormat("cut %-0", {1}), "flags cut off by the end"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.why;
}

TEST(safeFormatTest, HugeFieldsAreCapped)
{
    // Widths and precisions above kSafeFormatMaxField are clamped, so even a twelve-digit width
    // yields a field of exactly that cap.
    EXPECT_EQ(safeFormat("%999999999999d", {1}).size(), std::size_t(kSafeFormatMaxField));
    EXPECT_EQ(safeFormat("%.999999999999d", {1}).size(), std::size_t(kSafeFormatMaxField));
    EXPECT_EQ(safeFormat("%99999s", {"x"}).size(), std::size_t(kSafeFormatMaxField));
}

TEST(safeFormatTest, AppendsToWhatIsThere)
{
    std::string out = "Score: ";
    // safeFormatAppend takes its arguments as an array and writes after the existing text instead
    // of replacing it.
    const SafeFormatArg args[] = {1500};
    safeFormatAppend(out, "%d points", args);
    EXPECT_EQ(out, "Score: 1500 points");
}

} // namespace
} // namespace kel
