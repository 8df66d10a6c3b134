/*
 * Maps SDL2 events onto the library's GfEvent records, one SDL event at a time. translateSdlEvent
 * picks a helper by event type; each helper starts from a zero-filled record made by blankEvent
 * and fills in the fields for that kind of event. A key press may take its character from the
 * text-input event that follows it, and reports this through consumedNext. Mouse positions are
 * clamped to the logical screen. Wheel turns become a press and a release at the caller's last
 * mouse position. Window and render-reset events mostly just set the redraw flag.
 */
#include "gfSdlEventTranslation.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace kel::gf {

namespace {

// Pairs an SDL key code with the legacy code that legacyKeyCode returns for it.
struct KeyMapping {
    SDL_Keycode sdl;
    uint32_t legacy;
};

// Keys beyond the character range, with the codes the program's key handling was written for.
constexpr KeyMapping kKeyTable[] = {
    {SDLK_KP_0, kGfKeyPad0}, {SDLK_KP_1, kGfKeyPad0 + 1}, {SDLK_KP_2, kGfKeyPad0 + 2},
    {SDLK_KP_3, kGfKeyPad0 + 3}, {SDLK_KP_4, kGfKeyPad0 + 4}, {SDLK_KP_5, kGfKeyPad0 + 5},
    {SDLK_KP_6, kGfKeyPad0 + 6}, {SDLK_KP_7, kGfKeyPad0 + 7}, {SDLK_KP_8, kGfKeyPad0 + 8},
    {SDLK_KP_9, kGfKeyPad0 + 9}, {SDLK_KP_PERIOD, 266}, {SDLK_KP_DIVIDE, 267},
    {SDLK_KP_MULTIPLY, 268}, {SDLK_KP_MINUS, 269}, {SDLK_KP_PLUS, 270},
    {SDLK_KP_ENTER, kGfKeyPadEnter}, {SDLK_KP_EQUALS, 272}, {SDLK_UP, kGfKeyArrowUp},
    {SDLK_DOWN, kGfKeyArrowDown}, {SDLK_RIGHT, kGfKeyArrowRight}, {SDLK_LEFT, kGfKeyArrowLeft},
    {SDLK_INSERT, 277}, {SDLK_HOME, kGfKeyHome}, {SDLK_END, kGfKeyEnd},
    {SDLK_PAGEUP, 280}, {SDLK_PAGEDOWN, 281}, {SDLK_F1, 282}, {SDLK_F2, 283}, {SDLK_F3, 284},
    {SDLK_F4, 285}, {SDLK_F5, 286}, {SDLK_F6, 287}, {SDLK_F7, 288}, {SDLK_F8, 289},
    {SDLK_F9, 290}, {SDLK_F10, 291}, {SDLK_F11, 292}, {SDLK_F12, 293}, {SDLK_F13, 294},
    {SDLK_F14, 295}, {SDLK_F15, 296}, {SDLK_NUMLOCKCLEAR, 300}, {SDLK_CAPSLOCK, 301},
    {SDLK_SCROLLLOCK, 302}, {SDLK_RSHIFT, 303}, {SDLK_LSHIFT, 304}, {SDLK_RCTRL, 305},
    {SDLK_LCTRL, 306}, {SDLK_RALT, 307}, {SDLK_LALT, 308}, {SDLK_LGUI, 311}, {SDLK_RGUI, 312},
    {SDLK_MODE, 313}, {SDLK_HELP, 315}, {SDLK_PRINTSCREEN, 316}, {SDLK_SYSREQ, 317},
    {SDLK_MENU, 319}, {SDLK_PAUSE, 19}, {SDLK_CLEAR, 12},
};

// SDL numbers the side buttons 4 and 5, which the legacy record gives to the wheel.
constexpr uint8_t kSideButtonOffset = 2;

// Every byte is defined: the program reads some fields through other event kinds' offsets.
GfEvent blankEvent(uint32_t type)
{
    GfEvent event;
    std::memset(&event, 0, sizeof event);
    event.type = type;
    return event;
}

// Pins a position to 0..size-1; a size of 0 or less pins every value to 0. Example: x 1100 on a
// 1024-wide screen becomes 1023, and x -5 becomes 0.
uint16_t clampCoordinate(int32_t value, int32_t size)
{
    return static_cast<uint16_t>(std::clamp(value, 0, std::max(size - 1, 0)));
}

// Saturates a motion delta to the int16 range instead of wrapping: an xrel of 40000 becomes 32767
// and -40000 becomes -32768.
int16_t clampRelative(int32_t value)
{
    return static_cast<int16_t>(
        std::clamp<int32_t>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

// Buttons below X1 keep their numbers. The side buttons move up by kSideButtonOffset, so SDL's 4
// and 5 become 6 and 7.
uint8_t legacyButton(uint8_t sdlButton)
{
    return sdlButton >= SDL_BUTTON_X1 ? static_cast<uint8_t>(sdlButton + kSideButtonOffset) : sdlButton;
}

GfEvent keyEvent(const SDL_KeyboardEvent& key, const SDL_Event* next, GfSdlTranslation& result)
{
    GfEvent event = blankEvent(key.type == SDL_KEYDOWN ? kGfKeyDown : kGfKeyUp);
    event.key.state = key.state == SDL_PRESSED ? 1 : 0;
    event.key.key = legacyKeyCode(key.keysym.sym);
    event.key.modifiers = legacyModifiers(key.keysym.mod);
    // Only a press looks ahead, and only when the next queued event is text input. consumedNext
    // reports to the caller that this next event has already been used.
    if (key.type == SDL_KEYDOWN && next && next->type == SDL_TEXTINPUT) {
        event.key.character = firstLatin1Character(next->text.text);
        result.consumedNext = true;
    }
    return event;
}

GfEvent motionEvent(const SDL_MouseMotionEvent& motion, GfLogicalScreen screen)
{
    GfEvent event = blankEvent(kGfMouseMotion);
    // Keeps only the low 8 bits of SDL's button-state mask.
    event.motion.buttons = static_cast<uint8_t>(motion.state & 0xFF);
    event.motion.x = clampCoordinate(motion.x, screen.width);
    event.motion.y = clampCoordinate(motion.y, screen.height);
    event.motion.xrel = clampRelative(motion.xrel);
    event.motion.yrel = clampRelative(motion.yrel);
    return event;
}

GfEvent buttonEvent(uint32_t type, uint8_t button, int32_t x, int32_t y, GfLogicalScreen screen)
{
    GfEvent event = blankEvent(type);
    event.button.button = button;
    event.button.state = type == kGfButtonDown ? 1 : 0;
    event.button.x = clampCoordinate(x, screen.width);
    event.button.y = clampCoordinate(y, screen.height);
    return event;
}

GfEvent windowMessage(uint32_t message, uint32_t parameter)
{
    GfEvent event = blankEvent(kGfWindowMessage);
    event.window.message = message;
    event.window.parameter = parameter;
    return event;
}

// Focus changes become activate messages with parameter 1 or 0, without a redraw. Maximising sends
// a maximise system command and also sets redraw. Exposing, showing, restoring and resizing only
// set redraw, and any other window event adds nothing.
void translateWindowEvent(const SDL_WindowEvent& window, GfSdlTranslation& result)
{
    switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        result.events[result.count++] = windowMessage(kGfMessageActivate, 1);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        result.events[result.count++] = windowMessage(kGfMessageActivate, 0);
        break;
    case SDL_WINDOWEVENT_MAXIMIZED:
        result.events[result.count++] = windowMessage(kGfMessageSysCommand, kGfSysCommandMaximize);
        result.redraw = true;
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        result.redraw = true;
        break;
    default:
        break;
    }
}

void translateWheel(const SDL_MouseWheelEvent& wheel, int32_t mouseX, int32_t mouseY, GfLogicalScreen screen,
                    GfSdlTranslation& result)
{
    // A flipped wheel reports its direction inverted, so y is negated first. Only the sign
    // matters: a turn of 3 steps yields the same single press and release as a turn of 1, and a
    // purely horizontal turn (y of 0) yields no events.
    int32_t steps = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
    if (steps == 0)
        return;
    uint8_t button = steps > 0 ? kGfButtonWheelUp : kGfButtonWheelDown;
    // Writes both slots directly; result arrives fresh from translateSdlEvent with count 0.
    result.events[0] = buttonEvent(kGfButtonDown, button, mouseX, mouseY, screen);
    result.events[1] = buttonEvent(kGfButtonUp, button, mouseX, mouseY, screen);
    result.count = 2;
}

} // namespace

uint32_t legacyKeyCode(SDL_Keycode key)
{
    // The table is searched first and then the character range. Example: SDLK_F1 gives 282, 'a'
    // (97) is absent from the table and keeps 97, and any other code above 0xFF gives 0.
    for (const KeyMapping& mapping : kKeyTable) {
        if (mapping.sdl == key)
            return mapping.legacy;
    }
    // Characters, including Latin-1 keys of national layouts, keep their code.
    return key >= 0 && key <= 0xFF ? static_cast<uint32_t>(key) : 0;
}

uint32_t legacyModifiers(uint32_t sdlModifiers)
{
    // Clears every bit outside the set the header lists as shared with SDL, so SDL's other
    // modifier bits never reach the legacy record.
    constexpr uint32_t kSharedBits = 0x7FC3;
    return sdlModifiers & kSharedBits;
}

uint8_t firstLatin1Character(const char* text)
{
    // Null text gives 0, and so does an empty string, whose lead byte is the terminator.
    if (!text)
        return 0;
    auto lead = static_cast<uint8_t>(text[0]);
    if (lead < 0x80)
        return lead;
    // Two-byte sequences starting C2 or C3 are exactly the code points 0x80..0xFF.
    auto trail = static_cast<uint8_t>(text[1]);
    // Example: é is C3 A9, and (3 << 6) | 0x29 = 0xE9. Any other lead byte, or a trail byte that
    // is not a continuation byte, yields 0. Reading text[1] stays inside the string because a
    // non-zero lead is followed by at least the terminator.
    if ((lead == 0xC2 || lead == 0xC3) && (trail & 0xC0) == 0x80)
        return static_cast<uint8_t>(((lead & 0x03) << 6) | (trail & 0x3F));
    return 0;
}

GfSdlTranslation translateSdlEvent(const SDL_Event& event, const SDL_Event* next, int32_t mouseX, int32_t mouseY,
                                   GfLogicalScreen screen)
{
    // Starts with no events and both flags false; only the wheel writes a second event.
    GfSdlTranslation result;
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        result.events[result.count++] = keyEvent(event.key, next, result);
        break;
    case SDL_MOUSEMOTION:
        result.events[result.count++] = motionEvent(event.motion, screen);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        result.events[result.count++] =
            buttonEvent(event.type == SDL_MOUSEBUTTONDOWN ? kGfButtonDown : kGfButtonUp,
                        legacyButton(event.button.button), event.button.x, event.button.y, screen);
        break;
    case SDL_MOUSEWHEEL:
        translateWheel(event.wheel, mouseX, mouseY, screen, result);
        break;
    case SDL_WINDOWEVENT:
        translateWindowEvent(event.window, result);
        break;
    // A lost render target or device produces no event, only a redraw request.
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        result.redraw = true;
        break;
    case SDL_QUIT:
        result.events[result.count++] = blankEvent(kGfQuit);
        break;
    default:
        break;
    }
    return result;
}

} // namespace kel::gf
