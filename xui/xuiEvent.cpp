/*
 * Converts graphics library event records into xuiEvent values by switching on the record type and
 * copying only the fields that kind carries. Every other field keeps its zero default. Key, button
 * and stick button records share one helper each for down and up, with the engine type passed in.
 */
#include "xuiEvent.h"

namespace kel {

namespace {

xuiEvent keyEvent(int32_t type, const GfKeyEvent& key)
{
    xuiEvent event;
    event.type = type;
    event.device = key.which;
    event.state = key.state;
    event.key = key.key;
    event.modifiers = key.modifiers;
    event.character = key.character;
    return event;
}

xuiEvent buttonEvent(int32_t type, const GfButtonEvent& button)
{
    xuiEvent event;
    event.type = type;
    event.device = button.which;
    event.button = button.button;
    event.state = button.state;
    event.x = button.x;
    event.y = button.y;
    return event;
}

xuiEvent motionEvent(const GfMotionEvent& motion)
{
    xuiEvent event;
    event.type = XUI_EVENT_MOUSEMOTION;
    event.device = motion.which;
    // Motion records put the mask of held buttons into button, with bit 0 meaning the left button.
    event.button = motion.buttons;
    event.x = motion.x;
    event.y = motion.y;
    event.xrel = motion.xrel;
    event.yrel = motion.yrel;
    return event;
}

xuiEvent stickButtonEvent(int32_t type, const GfStickButtonEvent& stick)
{
    xuiEvent event;
    event.type = type;
    event.device = stick.which;
    event.button = stick.button;
    event.state = stick.state;
    return event;
}

} // namespace

xuiEvent translateGfEvent(const GfEvent& event)
{
    switch (event.type) {
    case kGfKeyDown:
        return keyEvent(XUI_EVENT_KEYDOWN, event.key);
    case kGfKeyUp:
        return keyEvent(XUI_EVENT_KEYUP, event.key);
    case kGfMouseMotion:
        return motionEvent(event.motion);
    case kGfButtonDown:
        return buttonEvent(XUI_EVENT_MOUSEBUTTONDOWN, event.button);
    case kGfButtonUp:
        return buttonEvent(XUI_EVENT_MOUSEBUTTONUP, event.button);
    // Braces give the local event its own scope inside the case.
    case kGfAxis: {
        xuiEvent axis;
        axis.type = XUI_EVENT_JOYAXIS;
        axis.device = event.axis.which;
        axis.axis = event.axis.axis;
        axis.value = event.axis.value;
        return axis;
    }
    case kGfStickButtonDown:
        return stickButtonEvent(XUI_EVENT_JOYBUTTONDOWN, event.stickButton);
    case kGfStickButtonUp:
        return stickButtonEvent(XUI_EVENT_JOYBUTTONUP, event.stickButton);
    // Any other record becomes XUI_EVENT_NONE, which the event traversal ignores.
    default:
        return {};
    }
}

} // namespace kel
