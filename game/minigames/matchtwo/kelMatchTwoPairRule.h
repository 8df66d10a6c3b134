// What makes two tiles of match two a pair, and the keywords a level names its kind and its
// tiles' groups with. The rule is the same whatever the level's kind: the kind only chooses the
// instruction the player reads.
#pragma once

#include <cstdint>
#include <string_view>

namespace kel {

// The level's kind, in the order of the board's instruction labels.
enum kelMatchTwoKind : int32_t {
    MATCHTWO_IDENTICAL = 0,
    MATCHTWO_SAME_COLOUR = 1,
    MATCHTWO_SAME_TYPE = 2,
    MATCHTWO_USED_TOGETHER = 3,
};

// What a tile shows the rule: its pair value and its group (0 none, 1 first, 2 second, 3 third).
struct kelMatchTwoFace {
    int32_t value = 0;
    int32_t group = 0;
};

// "identical", "samecolor", "sametype", "usedtogether"; anything else is identical.
kelMatchTwoKind matchTwoKindNamed(std::string_view keyword);
// "first", "second", "third"; anything else is no group.
int32_t matchTwoGroupNamed(std::string_view keyword);

// Equal values, and either both without a group or of different groups: two tiles of the same
// group never pair, and a tile without a group pairs with any group.
bool formsPair(const kelMatchTwoFace& a, const kelMatchTwoFace& b);

} // namespace kel
