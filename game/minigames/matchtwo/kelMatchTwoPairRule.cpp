/*
 * Maps level keywords to kinds and groups by exact comparison, and decides whether two faces pair.
 */
#include "kelMatchTwoPairRule.h"

#include <array>

namespace kel {

kelMatchTwoKind matchTwoKindNamed(std::string_view keyword)
{
    static constexpr std::array<std::string_view, 4> kNames = {"identical", "samecolor", "sametype", "usedtogether"};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (keyword == kNames[i])
            return static_cast<kelMatchTwoKind>(i);
    }
    // An unknown or empty keyword falls back to identical rather than failing.
    return MATCHTWO_IDENTICAL;
}

int32_t matchTwoGroupNamed(std::string_view keyword)
{
    static constexpr std::array<std::string_view, 3> kNames = {"first", "second", "third"};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (keyword == kNames[i])
            return static_cast<int32_t>(i) + 1;
    }
    // Groups are numbered from 1, leaving 0 for no group.
    return 0;
}

bool formsPair(const kelMatchTwoFace& a, const kelMatchTwoFace& b)
{
    if (a.value != b.value)
        return false;
    // Example with equal values: groups 0 and 0 pair, 1 and 2 pair, 0 and 1 pair, 2 and 2 do not.
    const bool bothWithout = a.group == 0 && b.group == 0;
    return bothWithout || a.group != b.group;
}

} // namespace kel
