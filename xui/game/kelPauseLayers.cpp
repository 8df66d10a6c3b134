/*
 * Switches the two pause layers, and either may be null. Pausing freezes the underlay and shows
 * the overlay; resuming adds the live flags back to the underlay's flags and hides the overlay.
 */
#include "kelPauseLayers.h"

#include "xui/xuiNode.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

namespace kel {

void kelPauseLayers::read(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    underlay = cache.lookup(attributes.getAttribute("underlay"));
    overlay = cache.lookup(attributes.getAttribute("overlay"));
}

void kelPauseLayers::pause() const
{
    if (underlay)
        underlay->freeze();
    setShown(overlay, true);
}

void kelPauseLayers::resume() const
{
    if (underlay)
        underlay->setFlags(underlay->flags() | XUI_FLAGS_LIVE);
    setShown(overlay, false);
}

} // namespace kel
