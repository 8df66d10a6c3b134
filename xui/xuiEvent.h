// The engine's input event, translated from the graphics library's event record. Mouse positions
// are signed 32-bit: while an event travels down a tree they are made relative to each container,
// and positions left of or above a container stay negative instead of wrapping.
#pragma once

#include "platform/gf/gfTypes.h"

#include <cstdint>

namespace kel {

enum xuiEventType : int32_t {
    XUI_EVENT_NONE = 0,
    XUI_EVENT_KEYDOWN = 1,
    XUI_EVENT_KEYUP = 2,
    XUI_EVENT_MOUSEMOTION = 3,
    XUI_EVENT_MOUSEBUTTONDOWN = 4,
    XUI_EVENT_MOUSEBUTTONUP = 5,
    XUI_EVENT_JOYAXIS = 6,
    XUI_EVENT_JOYBUTTONDOWN = 7,
    XUI_EVENT_JOYBUTTONUP = 8,
};

struct xuiEvent {
    int32_t type = XUI_EVENT_NONE;
    uint8_t device = 0;
    uint8_t state = 0;   // key and button events: 1 pressed
    uint8_t button = 0;  // button events: 1 left, 4 and 5 the wheel; motion: held buttons, bit 0 left
    uint8_t axis = 0;
    uint32_t key = 0;    // key events: the key code (GfKeyCode or the character's code)
    uint32_t modifiers = 0;
    uint8_t character = 0;
    int32_t x = 0, y = 0;
    int32_t xrel = 0, yrel = 0;
    int32_t value = 0;   // axis position

    bool hasPosition() const
    {
        return type == XUI_EVENT_MOUSEMOTION || type == XUI_EVENT_MOUSEBUTTONDOWN || type == XUI_EVENT_MOUSEBUTTONUP;
    }
};

// The engine event for a library event record; type XUI_EVENT_NONE for records that are not input.
xuiEvent translateGfEvent(const GfEvent& event);

} // namespace kel
