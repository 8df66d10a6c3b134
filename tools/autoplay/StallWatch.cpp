/*
 * A new fingerprint restarts the count; an unchanged one stalls once the wait since then exceeds
 * the limit.
 */
#include "StallWatch.h"

namespace kel::autoplay {

bool StallWatch::stalled(const std::string& fingerprint, int64_t waitedMilliseconds)
{
    if (fingerprint != last_) {
        last_ = fingerprint;
        since_ = waitedMilliseconds;
        return false;
    }
    return waitedMilliseconds - since_ > limit_;
}

} // namespace kel::autoplay
