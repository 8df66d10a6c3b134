// The base of resources (textures, fonts, sounds): nodes that are kept in a document for others
// to refer to, and are never updated, drawn or given events.
#pragma once

#include "xui/xuiControl.h"

namespace kel {

class xuiResource : public xuiControl {
public:
    explicit xuiResource(int32_t typeId = XUI_TYPE_RESOURCE);
};

} // namespace kel
