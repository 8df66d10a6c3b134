/*
 * Formats a time as hours, minutes and seconds of at least two digits each.
 */
#include "kelClockText.h"

#include "platform/safeFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kel {

std::string clockText(double seconds)
{
    const double whole = std::isfinite(seconds) ? std::clamp(std::trunc(seconds), 0.0, 1.0e15) : 0.0;
    const int64_t s = static_cast<int64_t>(whole);
    // Example: 3725 seconds gives 01:02:05.
    return safeFormat("%.02d:%.02d:%.02d", {s / 3600, s / 60 % 60, s % 60});
}

} // namespace kel
