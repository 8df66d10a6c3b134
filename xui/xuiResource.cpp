/*
 * Resources start with update, render and event bits all cleared.
 */
#include "xuiResource.h"

namespace kel {

xuiResource::xuiResource(int32_t typeId) : xuiControl(typeId)
{
    setFlags(flags() & ~XUI_FLAGS_SHOWN);
}

} // namespace kel
