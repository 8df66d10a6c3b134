/*
 * Table-driven tests for translateSdlEvent, which turns one SDL event, sometimes together with the
 * next queued one, into zero or more GfEvent records plus consumedNext and redraw flags. Every
 * builder zeroes the whole struct with memset before setting fields, so actual and expected events
 * can be compared byte for byte over their raw storage. The table covers keys, text, mouse motion,
 * buttons, wheel, window and quit events; separate tests check clamping to a given logical screen
 * and firstLatin1Character.
 */
#include "platform/gf/gfSdlEventTranslation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace kel::gf {
namespace {

SDL_Event sdlEvent(uint32_t type)
{
    SDL_Event event;
    // Zeroing first keeps unused union bytes and padding equal in every event built here.
    std::memset(&event, 0, sizeof event);
    event.type = type;
    return event;
}

SDL_Event key(uint32_t type, SDL_Keycode sym, uint16_t mod = KMOD_NONE)
{
    SDL_Event event = sdlEvent(type);
    // The key state follows from the type, so a case cannot pair a press type with a released
    // state.
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = sym;
    event.key.keysym.mod = mod;
    return event;
}

SDL_Event text(const char* utf8)
{
    SDL_Event event = sdlEvent(SDL_TEXTINPUT);
    // Copying at most size - 1 bytes leaves the last byte zero from the memset, so the text stays
    // terminated however long the input.
    std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
    return event;
}

SDL_Event motion(int32_t x, int32_t y, int32_t xrel, int32_t yrel, uint32_t state)
{
    SDL_Event event = sdlEvent(SDL_MOUSEMOTION);
    event.motion.x = x;
    event.motion.y = y;
    event.motion.xrel = xrel;
    event.motion.yrel = yrel;
    event.motion.state = state;
    return event;
}

SDL_Event button(uint32_t type, uint8_t which, int32_t x, int32_t y)
{
    SDL_Event event = sdlEvent(type);
    event.button.button = which;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event wheel(int32_t y, uint32_t direction = SDL_MOUSEWHEEL_NORMAL)
{
    SDL_Event event = sdlEvent(SDL_MOUSEWHEEL);
    event.wheel.y = y;
    event.wheel.direction = direction;
    return event;
}

SDL_Event window(uint8_t what)
{
    SDL_Event event = sdlEvent(SDL_WINDOWEVENT);
    event.window.event = what;
    return event;
}

GfEvent blank(uint32_t type)
{
    // Expected events are zeroed the same way because they are compared byte for byte with memcmp.
    GfEvent event;
    std::memset(&event, 0, sizeof event);
    event.type = type;
    return event;
}

GfEvent gfKey(uint32_t type, uint32_t code, uint32_t modifiers, uint8_t character)
{
    GfEvent event = blank(type);
    event.key.state = type == kGfKeyDown ? 1 : 0;
    event.key.key = code;
    event.key.modifiers = modifiers;
    event.key.character = character;
    return event;
}

GfEvent gfMotion(uint16_t x, uint16_t y, int16_t xrel, int16_t yrel, uint8_t buttons)
{
    GfEvent event = blank(kGfMouseMotion);
    event.motion.buttons = buttons;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.xrel = xrel;
    event.motion.yrel = yrel;
    return event;
}

GfEvent gfButton(uint32_t type, uint8_t which, uint16_t x, uint16_t y)
{
    GfEvent event = blank(type);
    event.button.button = which;
    event.button.state = type == kGfButtonDown ? 1 : 0;
    event.button.x = x;
    event.button.y = y;
    return event;
}

GfEvent gfMessage(uint32_t message, uint32_t parameter)
{
    GfEvent event = blank(kGfWindowMessage);
    event.window.message = message;
    event.window.parameter = parameter;
    return event;
}

// Aggregate order matters: in the table the first trailing bool is consumedNext and the second is
// redraw.
struct Case {
    std::string name;
    SDL_Event event;
    std::optional<SDL_Event> next;
    std::vector<GfEvent> expected;
    bool consumedNext = false;
    bool redraw = false;
};

// The last logical mouse position handed to the translation: where wheel turns happen.
constexpr int32_t kMouseX = 300;
// The position passed to the translation; wheel turns must report it as the button position.
constexpr int32_t kMouseY = 400;

std::vector<Case> cases()
{
    // A key press followed by a text event takes the character from that text and consumes it; a
    // release or any other next event leaves the character 0 and consumedNext false.
    return {
        {"letter takes its character from text input", key(SDL_KEYDOWN, 'a'), text("a"),
         {gfKey(kGfKeyDown, 'a', 0, 'a')}, true},
        {"shifted letter keeps the key, takes the typed character", key(SDL_KEYDOWN, 'a', KMOD_LSHIFT), text("A"),
         {gfKey(kGfKeyDown, 'a', kGfModLeftShift, 'A')}, true},
        {"Latin-1 character", key(SDL_KEYDOWN, 'e'), text("\xC3\xA9"), {gfKey(kGfKeyDown, 'e', 0, 0xE9)}, true},
        {"character beyond 8 bits", key(SDL_KEYDOWN, 'e'), text("\xE2\x82\xAC"), {gfKey(kGfKeyDown, 'e', 0, 0)}, true},
        {"key press followed by another event", key(SDL_KEYDOWN, '1'), motion(1, 1, 0, 0, 0),
         {gfKey(kGfKeyDown, '1', 0, 0)}},
        {"release never takes text", key(SDL_KEYUP, 'a'), text("a"), {gfKey(kGfKeyUp, 'a', 0, 0)}},
        {"backspace", key(SDL_KEYDOWN, SDLK_BACKSPACE), std::nullopt, {gfKey(kGfKeyDown, kGfKeyBackspace, 0, 0)}},
        {"return", key(SDL_KEYDOWN, SDLK_RETURN), std::nullopt, {gfKey(kGfKeyDown, kGfKeyReturn, 0, 0)}},
        {"escape", key(SDL_KEYDOWN, SDLK_ESCAPE), std::nullopt, {gfKey(kGfKeyDown, kGfKeyEscape, 0, 0)}},
        {"delete", key(SDL_KEYDOWN, SDLK_DELETE), std::nullopt, {gfKey(kGfKeyDown, kGfKeyDelete, 0, 0)}},
        {"keypad 0", key(SDL_KEYDOWN, SDLK_KP_0), std::nullopt, {gfKey(kGfKeyDown, 256, 0, 0)}},
        {"keypad 9", key(SDL_KEYDOWN, SDLK_KP_9), std::nullopt, {gfKey(kGfKeyDown, 265, 0, 0)}},
        {"keypad enter", key(SDL_KEYDOWN, SDLK_KP_ENTER), std::nullopt, {gfKey(kGfKeyDown, 271, 0, 0)}},
        {"up", key(SDL_KEYDOWN, SDLK_UP), std::nullopt, {gfKey(kGfKeyDown, 273, 0, 0)}},
        {"down", key(SDL_KEYDOWN, SDLK_DOWN), std::nullopt, {gfKey(kGfKeyDown, 274, 0, 0)}},
        {"right", key(SDL_KEYDOWN, SDLK_RIGHT), std::nullopt, {gfKey(kGfKeyDown, 275, 0, 0)}},
        {"left", key(SDL_KEYDOWN, SDLK_LEFT), std::nullopt, {gfKey(kGfKeyDown, 276, 0, 0)}},
        {"home", key(SDL_KEYDOWN, SDLK_HOME), std::nullopt, {gfKey(kGfKeyDown, 278, 0, 0)}},
        {"end", key(SDL_KEYDOWN, SDLK_END), std::nullopt, {gfKey(kGfKeyDown, 279, 0, 0)}},
        {"punctuation", key(SDL_KEYUP, SDLK_PERIOD), std::nullopt, {gfKey(kGfKeyUp, '.', 0, 0)}},
        {"key without a legacy code", key(SDL_KEYDOWN, SDLK_AUDIOPLAY), std::nullopt, {gfKey(kGfKeyDown, 0, 0, 0)}},
        {"ctrl and alt pass, scroll lock does not", key(SDL_KEYDOWN, 'x', KMOD_LCTRL | KMOD_RALT | KMOD_SCROLL),
         std::nullopt, {gfKey(kGfKeyDown, 'x', kGfModLeftCtrl | kGfModRightAlt, 0)}},
        {"motion with the left button held", motion(100, 200, 3, -4, SDL_BUTTON_LMASK), std::nullopt,
         {gfMotion(100, 200, 3, -4, 1)}},
        {"motion in the letterbox is clamped", motion(-5, 800, 0, 0, 0), std::nullopt, {gfMotion(0, 767, 0, 0, 0)}},
        {"motion right of the screen is clamped", motion(2000, 10, 40000, 0, 0), std::nullopt,
         {gfMotion(1023, 10, 32767, 0, 0)}},
        {"left press", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), std::nullopt,
         {gfButton(kGfButtonDown, 1, 10, 20)}},
        {"right release", button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 1023, 767), std::nullopt,
         {gfButton(kGfButtonUp, 3, 1023, 767)}},
        {"side button stays clear of the wheel", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 5, 5), std::nullopt,
         {gfButton(kGfButtonDown, 6, 5, 5)}},
        {"wheel up", wheel(1), std::nullopt,
         {gfButton(kGfButtonDown, 4, kMouseX, kMouseY), gfButton(kGfButtonUp, 4, kMouseX, kMouseY)}},
        {"wheel down by two", wheel(-2), std::nullopt,
         {gfButton(kGfButtonDown, 5, kMouseX, kMouseY), gfButton(kGfButtonUp, 5, kMouseX, kMouseY)}},
        {"flipped wheel", wheel(1, SDL_MOUSEWHEEL_FLIPPED), std::nullopt,
         {gfButton(kGfButtonDown, 5, kMouseX, kMouseY), gfButton(kGfButtonUp, 5, kMouseX, kMouseY)}},
        {"sideways wheel", wheel(0), std::nullopt, {}},
        {"focus gained", window(SDL_WINDOWEVENT_FOCUS_GAINED), std::nullopt, {gfMessage(134, 1)}},
        {"focus lost", window(SDL_WINDOWEVENT_FOCUS_LOST), std::nullopt, {gfMessage(134, 0)}},
        {"maximised", window(SDL_WINDOWEVENT_MAXIMIZED), std::nullopt, {gfMessage(274, 0xF030)}, false, true},
        {"exposed", window(SDL_WINDOWEVENT_EXPOSED), std::nullopt, {}, false, true},
        {"render targets lost", sdlEvent(SDL_RENDER_TARGETS_RESET), std::nullopt, {}, false, true},
        {"quit", sdlEvent(SDL_QUIT), std::nullopt, {blank(kGfQuit)}},
        {"stray text input", text("a"), std::nullopt, {}},
        {"joystick", sdlEvent(SDL_JOYAXISMOTION), std::nullopt, {}},
    };
}

TEST(GfSdlEventTranslation, TranslatesEachKindOfEvent)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        // A next event is passed only when the case has one; otherwise the translation gets null.
        GfSdlTranslation result = translateSdlEvent(c.event, c.next ? &*c.next : nullptr, kMouseX, kMouseY);
        // The count is asserted first so the loop never indexes past the expected events.
        ASSERT_EQ(result.count, static_cast<int>(c.expected.size()));
        for (int i = 0; i < result.count; ++i) {
            EXPECT_EQ(result.events[i].type, c.expected[i].type) << "event " << i;
            // The type is compared on its own for a readable failure, then every byte of the
            // event.
            EXPECT_EQ(std::memcmp(result.events[i].raw, c.expected[i].raw, sizeof(GfEvent)), 0) << "event " << i;
        }
        EXPECT_EQ(result.consumedNext, c.consumedNext);
        EXPECT_EQ(result.redraw, c.redraw);
    }
}

TEST(GfSdlEventTranslation, ClampsToTheGivenLogicalScreen)
{
    SDL_Event event = motion(700, 700, 0, 0, 0);
    // The fifth argument replaces the default screen size: 700 clamps to 639 and 479.
    GfSdlTranslation result = translateSdlEvent(event, nullptr, 0, 0, GfLogicalScreen{640, 480});
    ASSERT_EQ(result.count, 1);
    EXPECT_EQ(result.events[0].motion.x, 639);
    EXPECT_EQ(result.events[0].motion.y, 479);
}

TEST(GfSdlEventTranslation, FirstLatin1CharacterRejectsBrokenText)
{
    // Null, empty, a truncated lead byte and a value beyond 8 bits all give 0.
    EXPECT_EQ(firstLatin1Character(nullptr), 0);
    EXPECT_EQ(firstLatin1Character(""), 0);
    EXPECT_EQ(firstLatin1Character("\xC3"), 0); // cut short
    EXPECT_EQ(firstLatin1Character("\xC2\xA0"), 0xA0);
    EXPECT_EQ(firstLatin1Character("\xF0\x9F\x98\x80"), 0);
}

} // namespace
} // namespace kel::gf
