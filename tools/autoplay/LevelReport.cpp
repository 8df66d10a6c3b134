/*
 * Builds the report's printed line: scene names joined by commas, else "none", and the virtual
 * span in seconds to one decimal, so 1200 to 4700 milliseconds prints 3.5.
 */
#include "LevelReport.h"

#include <cstdio>

namespace kel::autoplay {

std::string LevelReport::line() const
{
    std::string names;
    for (const std::string& scene : scenes)
        names += (names.empty() ? "" : ",") + scene;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(endMilliseconds - startMilliseconds) / 1000.0);
    return "level " + std::to_string(number) + " scene=" + (names.empty() ? "none" : names) +
           " found=" + std::to_string(found) + " misses=" + std::to_string(misses) + " puzzle=" + puzzle + " " +
           (solved ? "solved" : "skipped") + " score=" + std::to_string(score) + " virtual_s=" + seconds;
}

} // namespace kel::autoplay
