// What is left of a level's time earns a bonus: each whole second of the level's limit not used
// pays the scoring's amount. A level over its time gives a negative figure, which the results
// count as nothing; relaxed play, where time does not count, earns none.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kel {

inline int32_t levelTimeBonus(float limitSeconds, float levelSeconds, int32_t perSecond, bool relaxed)
{
    if (relaxed)
        return 0;
    const int64_t secondsLeft = static_cast<int64_t>(std::trunc(limitSeconds)) - static_cast<int64_t>(std::trunc(levelSeconds));
    const int64_t bonus = secondsLeft * perSecond;
    return static_cast<int32_t>(std::clamp<int64_t>(bonus, INT32_MIN, INT32_MAX));
}

} // namespace kel
