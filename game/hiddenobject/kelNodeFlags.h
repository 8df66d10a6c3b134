// The two flag pairs the scene switches on and off by themselves: "drawn" (update and render),
// which a set turns on and off for its items and its rows without touching their input, and
// "live" (update and events), which freezing and pausing take away while the node stays drawn.
#pragma once

#include "xui/xuiNode.h"

namespace kel {

inline constexpr int32_t kDrawnFlags = XUI_FLAG_UPDATE | XUI_FLAG_RENDER;
inline constexpr int32_t kLiveFlags = XUI_FLAG_UPDATE | XUI_FLAG_EVENTS;

inline void setNodeFlags(xuiNode* node, int32_t bits, bool on)
{
    if (node)
        node->setFlags(on ? node->flags() | bits : node->flags() & ~bits);
}

inline void setDrawn(xuiNode* node, bool drawn)
{
    setNodeFlags(node, kDrawnFlags, drawn);
}

inline void setLive(xuiNode* node, bool live)
{
    setNodeFlags(node, kLiveFlags, live);
}

} // namespace kel
