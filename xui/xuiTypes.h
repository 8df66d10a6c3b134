// The engine's node type ids and node flags. Game classes take ids from 101 upward.
#pragma once

#include <cstdint>

namespace kel {

enum xuiTypeId : int32_t {
    XUI_TYPE_CLOCK = 1,
    XUI_TYPE_CONTROL = 2,
    XUI_TYPE_BUTTON = 3,
    XUI_TYPE_CHECKBOX = 4,
    XUI_TYPE_CONTAINER = 5,
    XUI_TYPE_DIALOG = 6,
    XUI_TYPE_FRAME = 7,
    XUI_TYPE_IMAGE = 8,
    XUI_TYPE_LABEL = 9,
    XUI_TYPE_SLIDER = 10,
    XUI_TYPE_USE = 11,
    XUI_TYPE_CURSOR = 12,
    XUI_TYPE_CURSORSHAPE = 13,
    XUI_TYPE_GROUP = 14,
    XUI_TYPE_DOCUMENT = 15,
    XUI_TYPE_KERN = 16,
    XUI_TYPE_CHARINFO = 17,
    XUI_TYPE_RESOURCE = 18,
    XUI_TYPE_AUDIOSTREAM = 19,
    XUI_TYPE_FONT = 20,
    XUI_TYPE_MUSICPLAYER = 21,
    XUI_TYPE_MUSICTRACK = 22,
    XUI_TYPE_SFX = 23,
    XUI_TYPE_TEXTURE = 24,
};

// Which walks visit a node. A cleared bit cuts the node's whole subtree out of that walk.
enum xuiNodeFlag : int32_t {
    XUI_FLAG_TRAVERSE = 1,
    XUI_FLAG_UPDATE = 2,
    XUI_FLAG_RENDER = 4,
    XUI_FLAG_EVENTS = 8,
    XUI_FLAGS_DEFAULT = 15,
    XUI_FLAGS_SHOWN = XUI_FLAG_UPDATE | XUI_FLAG_RENDER | XUI_FLAG_EVENTS, // set by show, cleared by hide
    XUI_FLAGS_LIVE = XUI_FLAG_UPDATE | XUI_FLAG_EVENTS,                  // cleared by freeze
};

} // namespace kel
