/*
 * Provides one shared host that does nothing, for game nodes that were given no host.
 */
#include "kelDefaultHost.h"

namespace kel {

namespace {

class kelDefaultHost final : public kelGameHost {
};

} // namespace

kelGameHost& hostOrDefault(kelGameHost* host)
{
    // Created on first use and shared by every caller.
    static kelDefaultHost fallback;
    return host ? *host : fallback;
}

} // namespace kel
