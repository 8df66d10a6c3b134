// Turns SDL2 events into the library's event records. Pure functions: no window, no SDL state,
// so every case can be checked from a hand-made SDL_Event.
#pragma once

#include "platform/gf/gfTypes.h"

#include <SDL2/SDL_events.h>

#include <array>
#include <cstdint>

namespace kel::gf {

// The logical screen that mouse positions are clamped to.
struct GfLogicalScreen {
    int32_t width = 1024;
    int32_t height = 768;
};

struct GfSdlTranslation {
    std::array<GfEvent, 2> events{}; // the wheel gives a press and a release
    int count = 0;
    bool consumedNext = false; // the text input event after a key press supplied its character
    bool redraw = false;       // the window's contents were lost or exposed: present all of it
};

// Translates one SDL event. next is the event queued after it (or null): a key press takes its
// character from a text input event there. mouseX and mouseY are the last logical mouse position,
// where wheel turns are reported.
GfSdlTranslation translateSdlEvent(const SDL_Event& event, const SDL_Event* next, int32_t mouseX, int32_t mouseY,
                                   GfLogicalScreen screen = {});

// The legacy key code of an SDL key: characters keep their code, the rest follow GfKeyCode;
// 0 for keys that have none.
uint32_t legacyKeyCode(SDL_Keycode key);

// The modifier bits of the legacy record (shift, ctrl, alt, meta, num, caps and mode share their
// values with SDL's).
uint32_t legacyModifiers(uint32_t sdlModifiers);

// The first code point of UTF-8 text when it fits 8 bits, else 0.
uint8_t firstLatin1Character(const char* text);

} // namespace kel::gf
