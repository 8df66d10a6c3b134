/*
 * Drives the exported C-style gfSDL* entry points against the headless back end. Files are served
 * from an in-memory map through the file callbacks the library accepts, and PNG bytes are made
 * with gf::encodePng. Each fixture test enables headless mode, initialises, installs the
 * callbacks, and TearDown terminates and clears the display callbacks and the map. Texture
 * lifetime is checked through refCount: creators hand out 0, loads hand out 1, and
 * gfSDLFreeTexture releases only at 0.
 */
#include "platform/gf/gfExports.h"
#include "platform/gf/gfRaster.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace kel {
namespace {

// ---- Files served from memory through the library's file callbacks ----------------------------

struct MemoryFile {
    // Points into a vector owned by memoryFiles(), so entries must not be erased while a file is
    // open; position is the next byte to read.
    const std::vector<uint8_t>* data;
    std::size_t position = 0;
};

// A function-local static, so every callback and test sees the same map; TearDown clears it
// between tests.
std::map<std::string, std::vector<uint8_t>>& memoryFiles()
{
    static std::map<std::string, std::vector<uint8_t>> files;
    return files;
}

void* memoryOpen(const char* path, const char*)
{
    auto found = memoryFiles().find(path);
    // The open mode is ignored and any unknown path gives null. Each successful open allocates a
    // MemoryFile that memoryClose deletes.
    return found == memoryFiles().end() ? nullptr : new MemoryFile{&found->second};
}

int memorySeek(void*, long, int)
{
    // Seeking always fails. The loads in these tests still succeed, so the loader has to read the
    // file front to back.
    return -1;
}

std::size_t memoryRead(void* buffer, std::size_t size, std::size_t count, void* stream)
{
    auto* file = static_cast<MemoryFile*>(stream);
    // Only whole items are read. For example, with 10 bytes, position 4, size 4 and count 3: (10 -
    // 4) / 4 = 1 item, so 4 bytes are copied and position becomes 8.
    std::size_t items = std::min(count, (file->data->size() - file->position) / size);
    if (items > 0)
        std::memcpy(buffer, file->data->data() + file->position, items * size);
    file->position += items * size;
    return items;
}

std::size_t memoryWrite(const void*, std::size_t, std::size_t, void*)
{
    // Writes report zero items, so nothing is ever written through these callbacks.
    return 0;
}

int memoryClose(void* stream)
{
    delete static_cast<MemoryFile*>(stream);
    return 0;
}

// A picture of noise, so that its PNG is larger than one read chunk.
GfTexture* noisePicture(int width, int height)
{
    GfTexture* texture = gf::createTexture(width, height, kGfFormatARGB8888);
    // A fixed seed makes the same size always give the same pixels. Each pixel is the next
    // multiply-add state with alpha forced to 0xFF, which leaves little for PNG to compress.
    uint32_t state = 12345;
    for (int i = 0; i < width * height; ++i) {
        state = state * 1103515245u + 12345u;
        texture->pixels[i] = state | 0xFF000000u;
    }
    return texture;
}

std::vector<uint8_t> pngOf(const GfTexture* texture)
{
    std::vector<uint8_t> png;
    EXPECT_TRUE(gf::encodePng(texture, png));
    return png;
}

GfEvent userEvent(int32_t code)
{
    GfEvent event;
    // Zeroing the whole union first leaves no stray bytes in the fields a user event does not set.
    std::memset(&event, 0, sizeof event);
    event.user.type = kGfUserEvent;
    event.user.code = code;
    return event;
}

// ---- Before initialisation ----------------------------------------------------------------------

TEST(GfExportsBeforeInitialize, EveryExportIsSafeAndAnswersNothing)
{
    // Runs before any SDLInitialize. Every export must accept null or empty arguments and answer 0
    // or null instead of failing.
    GfEvent event = userEvent(0);
    GfGeometry geometry;
    EXPECT_EQ(gfSDLOpenDisplay(0, 0, 32, 0), nullptr);
    EXPECT_EQ(gfSDLGetActiveDisplay(), nullptr);
    gfSDLCloseDisplay(nullptr);
    gfSDLSetActiveDisplay(nullptr);
    EXPECT_EQ(gfSDLShowDisplay(nullptr, 1), 0);
    EXPECT_EQ(gfSDLDisplayMode(nullptr, 1), 0);
    gfSDLFlip(nullptr);
    EXPECT_EQ(gfSDLWINGetDisplayHWND(nullptr), nullptr);
    gfSDLUpdateRect(nullptr, 0, 0, 1, 1);
    gfSDLUpdateRects(nullptr, 3, nullptr);
    EXPECT_EQ(gfSDLGetRenderTarget(), nullptr);
    EXPECT_EQ(gfSDLSetRenderTarget(nullptr), nullptr);
    gfSDLSetClipRect(0, 0, 10, 10);
    gfSDLGetClipRect(nullptr);
    gfSDLBindTexture(nullptr);
    gfSDLDrawGeometry(nullptr);
    gfSDLDrawGeometry(&geometry);
    gfSDLDrawGeometries(nullptr, 4);
    gfSDLClear();
    EXPECT_EQ(gfSDLLoadTexture(nullptr), nullptr);
    EXPECT_EQ(gfSDLCreateTextureFrom(nullptr), nullptr);
    EXPECT_EQ(gfSDLLockTexture(nullptr), nullptr);
    gfSDLUnlockTexture(nullptr);
    EXPECT_EQ(gfSDLRotateTexture(nullptr, 90, 1), nullptr);
    EXPECT_EQ(gfSDLScaleTexture(nullptr, 2, 2, 1), nullptr);
    EXPECT_EQ(gfSDLTransformTexture(nullptr, 90, 2, 2, 1), nullptr);
    gfSDLFreeTexture(nullptr);
    EXPECT_EQ(gfSDLSaveTexture(nullptr, nullptr), 0);
    EXPECT_EQ(gfSDLCreateCursor(nullptr, nullptr, 32, 32, 0, 0), nullptr);
    gfSDLSetCursor(nullptr);
    EXPECT_EQ(gfSDLGetCursor(), nullptr);
    gfSDLFreeCursor(nullptr);
    EXPECT_EQ(gfSDLShowCursor(1), 0);
    EXPECT_EQ(gfSDLIsCursorVisible(), 0);
    EXPECT_EQ(gfSDLGetMouseState(nullptr, nullptr), 0u);
    gfSDLMoveMouse(1, 1);
    EXPECT_EQ(gfSDLWaitEvent(nullptr), 0);
    EXPECT_EQ(gfSDLWaitEvent(&event), 0);
    EXPECT_EQ(gfSDLPollEvents(nullptr, 10, 2, kGfUserEvent), 0);
    EXPECT_EQ(gfSDLPushEvent(nullptr), 0);
    EXPECT_EQ(gfSDLGetModState(), 0);
    EXPECT_EQ(gfSDLGetKeyState(nullptr), nullptr);
    EXPECT_EQ(gfSDLAddEventFilter(nullptr, nullptr), 0);
    EXPECT_EQ(gfSDLRemoveEventFilter(nullptr, nullptr), 0);
    EXPECT_EQ(gfSDLSetTimer(33, [](uint32_t i, void*) { return i; }, nullptr, 2), 0);
    EXPECT_EQ(gfSDLRemoveTimer(1), 0);
    gfSDLSleep(0);
    // An unrecognised mode word is refused with 0.
    EXPECT_EQ(SDLInitialize("NOTAMODE"), 0);
    SDLTerminate();
}

// ---- With the headless back end ------------------------------------------------------------------

class GfExportsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Headless mode is switched on before SDLInitialize, so the back end it selects has no
        // real window system.
        gfHeadlessEnable();
        ASSERT_EQ(SDLInitialize("BESTPERF"), 1);
        // Every gfSDLLoadTexture in these tests reads through the memory callbacks above.
        gfSDLSetCallBacksForRWOps(memoryOpen, memorySeek, memoryRead, memoryWrite, memoryClose);
    }
    void TearDown() override
    {
        SDLTerminate();
        gfSDLWINSetWindowClassCallback(nullptr, nullptr);
        gfSDLWINSetOpenDisplayCallback(nullptr, nullptr);
        memoryFiles().clear();
    }
};

TEST_F(GfExportsTest, InitializeAcceptsTheModeWords)
{
    for (const char* mode : {"", "BESTPERF", "BESTCOMP"}) {
        // SetUp has already initialised, so each mode word is tried after a terminate.
        SDLTerminate();
        EXPECT_EQ(SDLInitialize(mode), 1) << mode;
    }
    // An unknown word is refused while the library is running with BESTCOMP.
    EXPECT_EQ(SDLInitialize("WHATEVER"), 0);
}

TEST_F(GfExportsTest, CreatorsCountZeroLoadCountsOneAndFreeWaitsForZero)
{
    GfTexture* created = gfSDLCreateTexture(16, 8, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000);
    ASSERT_NE(created, nullptr);
    // Textures a program creates start with no owners, and alpha starts at 255.
    EXPECT_EQ(created->refCount, 0);
    EXPECT_EQ(created->alpha, 255);

    GfTexture* copies[] = {gfSDLCreateTextureFrom(created), gfSDLRotateTexture(created, 90, 1),
                           gfSDLScaleTexture(created, 2, 2, 1), gfSDLTransformTexture(created, 45, 0.5f, 0.5f, 1)};
    // Copies, rotations, scales and transforms also start at refCount 0, so one free releases each
    // of them.
    for (GfTexture* copy : copies) {
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->refCount, 0);
        gfSDLFreeTexture(copy);
    }

    GfTexture* picture = noisePicture(3, 2);
    memoryFiles()["pictures/small.png"] = pngOf(picture);
    GfTexture* loaded = gfSDLLoadTexture("pictures/small.png");
    ASSERT_NE(loaded, nullptr);
    // A loaded texture starts with one owner.
    EXPECT_EQ(loaded->refCount, 1);

    // Freeing waits until the owners' releases bring the count to zero.
    gfSDLFreeTexture(loaded);
    EXPECT_EQ(loaded->width, 3); // still there
    // Stands in for the owner's release. The next free sees 0 and releases the texture.
    --loaded->refCount;
    gfSDLFreeTexture(loaded);
    gfSDLFreeTexture(created);
    gf::freeTexture(picture);
}

TEST_F(GfExportsTest, CreateTextureAcceptsOnlyTheTwoFormats)
{
    // Besides ARGB, the ABGR masks are accepted and kept as given in format.
    GfTexture* abgr = gfSDLCreateTexture(4, 4, 32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
    ASSERT_NE(abgr, nullptr);
    EXPECT_EQ(abgr->format.rmask, 0x000000FFu);
    gfSDLFreeTexture(abgr);
    // Refused: 24 bits per pixel, a zero alpha mask, RGBA byte order, and a zero width.
    EXPECT_EQ(gfSDLCreateTexture(4, 4, 24, 0x00FF0000, 0x0000FF00, 0x000000FF, 0), nullptr);
    EXPECT_EQ(gfSDLCreateTexture(4, 4, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0), nullptr);
    EXPECT_EQ(gfSDLCreateTexture(4, 4, 32, 0xFF000000, 0x00FF0000, 0x0000FF00, 0x000000FF), nullptr);
    EXPECT_EQ(gfSDLCreateTexture(0, 4, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000), nullptr);
}

TEST_F(GfExportsTest, LoadTextureReadsAWholeFileThroughTheCallbacks)
{
    GfTexture* picture = noisePicture(200, 150);
    std::vector<uint8_t> png = pngOf(picture);
    // A 200 x 150 noise picture makes a PNG over 64 KiB, so the loader has to call memoryRead more
    // than once.
    ASSERT_GT(png.size(), 64u * 1024u); // more than one read
    memoryFiles()["big.png"] = png;

    GfTexture* loaded = gfSDLLoadTexture("big.png");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->width, 200);
    EXPECT_EQ(loaded->height, 150);
    EXPECT_EQ(loaded->format.rmask, kGfFormatARGB8888.rmask);
    EXPECT_TRUE(std::equal(picture->pixels, picture->pixels + 200 * 150, loaded->pixels));
    // Drops the load's single owner so that the free releases it.
    loaded->refCount = 0;
    gfSDLFreeTexture(loaded);
    gf::freeTexture(picture);
}

TEST_F(GfExportsTest, LoadTextureFailsQuietlyOnBadOrMissingFiles)
{
    // Covers an empty file, a short signature followed by junk, and a PNG cut to half its length.
    // With "missing.png" that makes four paths that must each give null.
    memoryFiles()["empty.png"] = {};
    memoryFiles()["garbage.png"] = {0x89, 'P', 'N', 'G', 1, 2, 3};
    GfTexture* picture = noisePicture(20, 20);
    std::vector<uint8_t> cut = pngOf(picture);
    cut.resize(cut.size() / 2);
    memoryFiles()["cut.png"] = cut;
    gf::freeTexture(picture);

    for (const char* path : {"missing.png", "empty.png", "garbage.png", "cut.png"})
        EXPECT_EQ(gfSDLLoadTexture(path), nullptr) << path;
    // With the file callbacks cleared, a load gives null.
    gfSDLSetCallBacksForRWOps(nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(gfSDLLoadTexture("big.png"), nullptr);
}

struct DisplayCallbacks {
    int windowClassCalls = 0;
    int openDisplayCalls = 0;
};

// Only counts calls and sets an icon resource value; the test checks just the count.
void fillWindowClass(GfWindowClass* windowClass, void* user)
{
    ++static_cast<DisplayCallbacks*>(user)->windowClassCalls;
    windowClass->iconResource = 102;
}

void fillDescription(GfDisplayDescription* description, void* user)
{
    ++static_cast<DisplayCallbacks*>(user)->openDisplayCalls;
    *description = GfDisplayDescription{};
    description->width = 1024;
    description->height = 768;
    description->bitsPerPixel = 32;
    description->mode = kGfDisplayWindow;
    std::strcpy(description->title, "Quillmoor");
}

TEST_F(GfExportsTest, OpenDisplayMakesTheScreenTheRenderTarget)
{
    DisplayCallbacks callbacks;
    gfSDLWINSetWindowClassCallback(fillWindowClass, &callbacks);
    gfSDLWINSetOpenDisplayCallback(fillDescription, &callbacks);
    // The open calls each installed callback once, and the screen then takes its size from the
    // description.
    GfDisplay* display = gfSDLOpenDisplay(0, 0, 32, 0);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(callbacks.windowClassCalls, 1);
    EXPECT_EQ(callbacks.openDisplayCalls, 1);
    EXPECT_EQ(gfSDLGetActiveDisplay(), display);
    // While a display is open, a second open returns the same display.
    EXPECT_EQ(gfSDLOpenDisplay(0, 0, 32, 0), display); // one display at a time
    // Headless displays have no native window handle.
    EXPECT_EQ(gfSDLWINGetDisplayHWND(display), nullptr);

    GfTexture* screen = gfSDLGetRenderTarget();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->width, 1024);
    EXPECT_EQ(screen->height, 768);
    // The display itself is the screen's one owner.
    EXPECT_EQ(screen->refCount, 1);
    EXPECT_EQ(screen->format.amask, 0xFF000000u);

    GfTexture* other = gfSDLCreateTexture(8, 8, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000);
    // Setting a target returns the previous one. A null target restores the screen and returns the
    // texture it replaces.
    EXPECT_EQ(gfSDLSetRenderTarget(other), screen);
    EXPECT_EQ(gfSDLGetRenderTarget(), other);
    EXPECT_EQ(gfSDLSetRenderTarget(nullptr), other);
    EXPECT_EQ(gfSDLGetRenderTarget(), screen);

    EXPECT_EQ(gfSDLShowDisplay(display, 1), 1);
    EXPECT_EQ(gfSDLDisplayMode(display, kGfDisplayFullScreen), 1);
    EXPECT_EQ(gfSDLGetRenderTarget(), screen); // a mode switch keeps the same screen
    // 3 is not an accepted display mode, so the call gives 0.
    EXPECT_EQ(gfSDLDisplayMode(display, 3), 0);
    gfSDLFreeTexture(other);
}

TEST_F(GfExportsTest, DrawingGoesToTheTargetWithinItsClip)
{
    // No description callback is installed here, yet the screen rows are 1024 pixels wide, as the
    // indexes below assume.
    GfDisplay* display = gfSDLOpenDisplay(0, 0, 32, 0);
    ASSERT_NE(display, nullptr);
    GfTexture* screen = gfSDLGetRenderTarget();
    // Clips drawing to the first two pixels of row 0.
    gfSDLSetClipRect(0, 0, 2, 1);
    GfRect clip;
    gfSDLGetClipRect(&clip);
    EXPECT_EQ(clip.w, 2);
    EXPECT_EQ(clip.h, 1);

    GfGeometry square;
    square.corner[1].x = 3;
    square.corner[1].y = 3;
    // Geometry colours are given as RGBA and land on the screen as ARGB: 0xFF0000FF, which is R
    // FF, G 00, B 00, A FF, becomes 0xFFFF0000.
    square.corner[0].extra = 0xFF0000FFu; // opaque red
    // With no bound texture, drawing fills with the corner colour.
    gfSDLBindTexture(nullptr);
    gfSDLDrawGeometry(&square);
    EXPECT_EQ(screen->pixels[0], 0xFFFF0000u);
    EXPECT_EQ(screen->pixels[1], 0xFFFF0000u);
    EXPECT_EQ(screen->pixels[2], 0xFF000000u); // outside the clip: the screen's black
    // Index 1024 is the first pixel of row 1, which the one-row clip excludes.
    EXPECT_EQ(screen->pixels[1024], 0xFF000000u);

    gfSDLSetClipRect(0, 0, 1024, 768);
    // 0x00FF00FF as RGBA is opaque green, which is 0xFF00FF00 in ARGB. The full-screen clip lets
    // the clear reach the last pixel.
    gfSDLClearColor(0x00FF00FFu);
    gfSDLClear();
    EXPECT_EQ(screen->pixels[1024 * 768 - 1], 0xFF00FF00u);
}

TEST_F(GfExportsTest, SettingsReturnTheirPreviousValue)
{
    // Each mode starts at 0, and every set returns the value it replaces.
    EXPECT_EQ(gfSDLBlendMode(3), 0);
    EXPECT_EQ(gfSDLBlendMode(1), 3);
    EXPECT_EQ(gfSDLStretchMode(2), 0);
    EXPECT_EQ(gfSDLStretchMode(0), 2);
    gfSDLEnable(132);
    gfSDLDisable(32);
    // The headless back end reports an empty texture cache.
    EXPECT_EQ(gfSDLTextureCacheSize(), 0);
    gfSDLFlushTextureCache();
}

TEST_F(GfExportsTest, TheScreenOutlivesTheDisplayWhileTheProgramHoldsIt)
{
    gfSDLOpenDisplay(0, 0, 32, 0);
    GfTexture* screen = gfSDLGetRenderTarget();
    // The count goes from 1 to 2.
    ++screen->refCount; // the program's wrapper
    // A free does not lower the count, so with owners left it releases nothing.
    gfSDLFreeTexture(screen);
    EXPECT_EQ(screen->refCount, 2);
    SDLTerminate();
    // Terminating drops only the display's reference, and the pixels stay readable for the
    // remaining owner.
    EXPECT_EQ(screen->refCount, 1);
    EXPECT_EQ(screen->width, 1024);
    --screen->refCount;
    gfSDLFreeTexture(screen);
    // Puts the library back into an initialised state so that TearDown terminates it as after the
    // other tests.
    ASSERT_EQ(SDLInitialize(""), 1);
}

TEST_F(GfExportsTest, FreeingTheTargetOrBoundTextureForgetsIt)
{
    gfSDLOpenDisplay(0, 0, 32, 0);
    GfTexture* screen = gfSDLGetRenderTarget();
    GfTexture* target = gfSDLCreateTexture(8, 8, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000);
    gfSDLSetRenderTarget(target);
    gfSDLBindTexture(target);
    // Freeing the current target and bound texture makes the library drop both: the target returns
    // to the screen, and drawing falls back to a plain fill.
    gfSDLFreeTexture(target);
    EXPECT_EQ(gfSDLGetRenderTarget(), screen);
    GfGeometry square;
    gfSDLDrawGeometry(&square); // a fill now, not a read of freed pixels
}

TEST_F(GfExportsTest, SaveTextureWritesAPng)
{
    GfTexture* picture = noisePicture(5, 4);
    // The process id in the name keeps runs that share the temporary directory from using the same
    // file.
    auto path = std::filesystem::temp_directory_path() / ("gfExportsTest-" + std::to_string(getpid()) + ".png");
    ASSERT_EQ(gfSDLSaveTexture(picture, path.c_str()), 1);
    std::ifstream file(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    GfTexture* back = gf::decodeImage(bytes.data(), bytes.size());
    ASSERT_NE(back, nullptr);
    // 20 is all 5 x 4 pixels, so the whole picture survives a save and decode.
    EXPECT_TRUE(std::equal(picture->pixels, picture->pixels + 20, back->pixels));
    gf::freeTexture(back);
    gf::freeTexture(picture);
    EXPECT_EQ(gfSDLSaveTexture(nullptr, path.c_str()), 0);
}

TEST_F(GfExportsTest, PollEventsAddsPeeksAndGets)
{
    GfEvent events[3] = {userEvent(1), userEvent(2), userEvent(3)};
    // The third argument picks the action: 0 adds the events, 1 peeks, and 2 takes them off the
    // queue. Each call returns how many events it handled, up to the count given.
    EXPECT_EQ(gfSDLPollEvents(events, 3, 0, kGfUserEvent), 3);
    GfEvent seen[10];
    // A peek copies all three and leaves them queued.
    EXPECT_EQ(gfSDLPollEvents(seen, 10, 1, kGfUserEvent), 3);
    // A take of two removes the oldest two, codes 1 and 2, in order.
    EXPECT_EQ(gfSDLPollEvents(seen, 2, 2, kGfUserEvent), 2);
    EXPECT_EQ(seen[1].user.code, 2);
    EXPECT_EQ(gfSDLPollEvents(seen, 10, 2, kGfUserEvent), 1);
    // Action 7 on the now-empty queue gives 0.
    EXPECT_EQ(gfSDLPollEvents(seen, 10, 7, kGfUserEvent), 0);
}

int dropUserEvents(const GfEvent* event, void*)
{
    // Returning 0 drops the event; any other event type is kept.
    return event->type != kGfUserEvent;
}

TEST_F(GfExportsTest, EventFiltersApplyToPushedEvents)
{
    EXPECT_EQ(gfSDLAddEventFilter(dropUserEvents, nullptr), 1);
    GfEvent tick = userEvent(1);
    // A filtered event is not queued, and the push returns 0.
    EXPECT_EQ(gfSDLPushEvent(&tick), 0);
    EXPECT_EQ(gfSDLRemoveEventFilter(dropUserEvents, nullptr), 1);
    EXPECT_EQ(gfSDLPushEvent(&tick), 1);
}

} // namespace
} // namespace kel
