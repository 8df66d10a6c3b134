// Records shared by the graphics library and the program that loads it: textures, the geometry
// record, the event record, the callbacks the program hands in. Plain data, no behaviour.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kel {

struct GfRect {
    int32_t x = 0, y = 0, w = 0, h = 0;
};

// Channel masks of a 32-bit pixel. ARGB8888 is what images load as; ABGR8888 is the other
// accepted layout. Alpha is straight (not premultiplied).
struct GfPixelFormat {
    uint32_t rmask = 0, gmask = 0, bmask = 0, amask = 0;
};

inline constexpr GfPixelFormat kGfFormatARGB8888{0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u};
inline constexpr GfPixelFormat kGfFormatABGR8888{0x000000FFu, 0x0000FF00u, 0x00FF0000u, 0xFF000000u};

// A texture as the program sees it. The library owns the record and its pixels.
// Reference counts: gfSDLLoadTexture returns 1, every other creator 0; an owner that keeps a
// texture adds one and, when done, subtracts one and calls gfSDLFreeTexture, which frees the
// texture only when the count is 0 or less.
struct GfTexture {
    int32_t refCount = 0;
    int32_t width = 0;
    int32_t height = 0;
    uint8_t alpha = 255; // the texture's alpha when drawn; written by the program to fade it
    GfPixelFormat format{};
    int32_t pitch = 0;   // bytes per row
    uint32_t* pixels = nullptr;
};

// Geometry kinds of gfSDLDrawGeometry.
inline constexpr int32_t kGfGeometryRectangle = 4;

// One corner of a rectangle: screen position, four words the library ignores, texel position,
// and one word from the caller (read from the first corner only): for a fill the colour packed
// as 0xRRGGBBAA, for a textured draw the vertex alpha 0..255.
struct GfVertex {
    int32_t x = 0, y = 0;
    int32_t unused[4] = {};
    int32_t u = 0, v = 0;
    uint32_t extra = 0;
};

// Both corners are inclusive: a w x h rectangle at (x, y) spans (x, y) .. (x + w - 1, y + h - 1),
// in screen pixels and in texels alike. A textured rectangle draws the bound texture; with no
// bound texture it is filled.
struct GfGeometry {
    int32_t kind = kGfGeometryRectangle;
    GfVertex corner[2];
};

// Event types of the library's event record.
enum GfEventType : uint32_t {
    kGfKeyDown = 2,
    kGfKeyUp = 3,
    kGfMouseMotion = 4,
    kGfButtonDown = 5,
    kGfButtonUp = 6,
    kGfAxis = 7,
    kGfStickButtonDown = 10,
    kGfStickButtonUp = 11,
    kGfQuit = 12,
    kGfWindowMessage = 13,
    kGfUserEvent = 24, // the frame tick
};

// Key codes that are not the key's character.
enum GfKeyCode : uint32_t {
    kGfKeyBackspace = 8,
    kGfKeyReturn = 13,
    kGfKeyEscape = 27,
    kGfKeyDelete = 127,
    kGfKeyPad0 = 256, // 256..265: keypad digits
    kGfKeyPadEnter = 271,
    kGfKeyArrowUp = 273, // the arrows carry "Arrow": kGfKeyUp and kGfKeyDown name event types
    kGfKeyArrowDown = 274,
    kGfKeyArrowRight = 275,
    kGfKeyArrowLeft = 276,
    kGfKeyHome = 278,
    kGfKeyEnd = 279,
};

// Modifier bits of a key event.
enum GfKeyModifier : uint32_t {
    kGfModLeftShift = 0x001,
    kGfModRightShift = 0x002,
    kGfModLeftCtrl = 0x040,
    kGfModRightCtrl = 0x080,
    kGfModLeftAlt = 0x100,
    kGfModRightAlt = 0x200,
};

// Window messages carried by kGfWindowMessage.
inline constexpr uint32_t kGfMessageActivate = 134;   // parameter 1 gained, 0 lost
inline constexpr uint32_t kGfMessageSysCommand = 274; // parameter 0xF030: maximise
inline constexpr uint32_t kGfSysCommandMaximize = 0xF030;

// Mouse buttons; the wheel arrives as presses of buttons 4 (up) and 5 (down).
inline constexpr uint8_t kGfButtonLeft = 1;
inline constexpr uint8_t kGfButtonMiddle = 2;
inline constexpr uint8_t kGfButtonRight = 3;
inline constexpr uint8_t kGfButtonWheelUp = 4;
inline constexpr uint8_t kGfButtonWheelDown = 5;

struct GfKeyEvent {     // types 2, 3
    uint32_t type;
    uint8_t which;      // 4
    uint8_t state;      // 5: 1 pressed, 0 released
    uint16_t reserved;
    uint32_t key;       // 8
    uint32_t modifiers; // 12
    uint8_t character;  // 16: the character the key typed (0 for none or beyond 255)
};

struct GfMotionEvent {  // type 4
    uint32_t type;
    uint8_t which;      // 4
    uint8_t buttons;    // 5: bit 0 (value 1) left button held
    uint16_t x, y;      // 6, 8
    int16_t xrel, yrel; // 10, 12
};

struct GfButtonEvent {  // types 5, 6
    uint32_t type;
    uint8_t which;      // 4
    uint8_t button;     // 5
    uint8_t state;      // 6
    uint8_t reserved;
    uint16_t x, y;      // 8, 10
};

struct GfAxisEvent {    // type 7
    uint32_t type;
    uint8_t which, axis; // 4, 5
    int16_t value;      // 6
};

struct GfStickButtonEvent { // types 10, 11
    uint32_t type;
    uint8_t which, button, state; // 4, 5, 6
};

struct GfWindowEvent {  // type 13
    uint32_t type;
    uint32_t reserved;
    uint32_t message;   // 8
    uint32_t parameter; // 12
};

struct GfUserEvent {    // type 24
    uint32_t type;
    int32_t code;
    void* data1;
    void* data2;
};

union GfEvent {
    uint32_t type;
    GfKeyEvent key;
    GfMotionEvent motion;
    GfButtonEvent button;
    GfAxisEvent axis;
    GfStickButtonEvent stickButton;
    GfWindowEvent window;
    GfUserEvent user;
    uint8_t raw[32];
};
static_assert(sizeof(GfEvent) == 32);

// File access handed to the library, which reads every image through it.
struct GfFileCallbacks {
    void* (*open)(const char* path, const char* mode);
    int (*seek)(void* stream, long offset, int whence);
    std::size_t (*read)(void* buffer, std::size_t size, std::size_t count, void* stream);
    std::size_t (*write)(const void* buffer, std::size_t size, std::size_t count, void* stream);
    int (*close)(void* stream);
};

// Filled by the program's window-class callback when the display opens.
struct GfWindowClass {
    int32_t iconResource = 0;
    int32_t reserved = 0;
};

// Filled by the program's open-display callback when the display opens.
struct GfDisplayDescription {
    int32_t width = 0;
    int32_t height = 0;
    int32_t bitsPerPixel = 0;
    int32_t mode = 0; // 1 full screen, 2 window
    int32_t reserved[3] = {};
    char title[256] = {};
    int32_t reserved2 = 0;
};

inline constexpr int32_t kGfDisplayFullScreen = 1;
inline constexpr int32_t kGfDisplayWindow = 2;

struct GfDisplay; // opaque
struct GfCursor;  // opaque

using GfWindowClassCallback = void (*)(GfWindowClass* windowClass, void* user);
using GfOpenDisplayCallback = void (*)(GfDisplayDescription* description, void* user);
using GfTimerCallback = uint32_t (*)(uint32_t interval, void* user); // returns the next interval, 0 stops
using GfEventFilter = int (*)(const GfEvent* event, void* user);

// Enable/Disable bits the program sets; the library records them.
inline constexpr uint32_t kGfEnableBlend = 1;

} // namespace kel
