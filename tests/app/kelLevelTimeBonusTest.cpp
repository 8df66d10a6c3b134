// The time bonus of a level's results: whole seconds left of the level's limit, each paid.
#include "app/kelLevelTimeBonus.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace kel {
namespace {

TEST(kelLevelTimeBonusTest, EachWholeSecondLeftPaysTheAmount)
{
    const struct {
        float limit;
        float used;
        int32_t perSecond;
        bool relaxed;
        int32_t bonus;
    } cases[] = {
        {900.0f, 300.0f, 2, false, 1200},
        {900.0f, 300.9f, 2, false, 1200},   // seconds count whole: 900 - 300
        {900.9f, 300.0f, 2, false, 1200},   // the limit too
        {900.0f, 900.0f, 2, false, 0},
        {900.0f, 950.0f, 2, false, -100},   // over time: negative, which the results count as 0
        {900.0f, 300.0f, 2, true, 0},       // relaxed play earns none
        {900.0f, 300.0f, 0, false, 0},
        {3.0e9f, 0.0f, 10, false, INT32_MAX}, // never wraps
    };
    for (const auto& c : cases)
        EXPECT_EQ(levelTimeBonus(c.limit, c.used, c.perSecond, c.relaxed), c.bonus)
            << c.limit << " " << c.used << " " << c.perSecond << " " << c.relaxed;
}

} // namespace
} // namespace kel
