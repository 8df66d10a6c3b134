/*
 * Both readers skip leading blanks and one sign, then read until the first character that cannot
 * continue the number. readInteger accumulates in 64 bits and clamps at one past the 32-bit
 * maximum, so negating the clamp gives exactly INT32_MIN. readDecimal passes the rest to
 * from_chars and applies the sign itself.
 */
#include "numberReaders.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace kel {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view skipBlanks(std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size() && isBlank(text[start]))
        ++start;
    return text.substr(start);
}

} // namespace

int32_t readInteger(std::string_view text)
{
    text = skipBlanks(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    constexpr int64_t kLargest = std::numeric_limits<int32_t>::max();
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        // Clamping at each step keeps value inside int64. For "99999999999", value stops at
        // 2147483648, which gives 2147483647 when positive and -2147483648 when negative.
        value = value * 10 + (c - '0');
        if (value > kLargest + 1)
            value = kLargest + 1; // enough to saturate either way
    }
    if (negative)
        return static_cast<int32_t>(-value);
    return static_cast<int32_t>(value > kLargest ? kLargest : value);
}

double readDecimal(std::string_view text)
{
    text = skipBlanks(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // from_chars reads the longest number at the start and never looks at the locale.
    double value = 0.0;
    // The sign is removed beforehand because from_chars accepts a leading '-' but not '+'. A
    // magnitude too large for a double, such as 1e999, becomes infinity and is negated afterwards
    // for '-'.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // No digits after the sign, as in "-x" or "", gives 0.
    if (result.ec == std::errc::invalid_argument)
        return 0.0;
    if (result.ec == std::errc::result_out_of_range)
        value = std::numeric_limits<double>::infinity() * (value < 0 ? -1 : 1);
    return negative ? -value : value;
}

} // namespace kel
