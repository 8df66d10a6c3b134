// The graphics library's state behind its exported functions: the back end, the display and its
// screen texture, the drawing state (render target, bound texture, enable bits, clear colour),
// the program's callbacks, cursors and the event queue. One instance per process; everything but
// the event queue belongs to the main thread.
#pragma once

#include "platform/gf/gfBackend.h"
#include "platform/gf/gfEventQueue.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kel {

struct GfDisplay {
    GfTexture* screen = nullptr; // the display holds one reference
    int32_t mode = kGfDisplayWindow;
    bool presentAll = true;          // mode switch or newly shown: the next flip shows everything
    std::vector<GfRect> updatedAreas; // marked by the program since the last flip
};

struct GfCursor {
    uint32_t id = 0;
    void* native = nullptr; // the back end's handle
};

} // namespace kel

namespace kel::gf {

class GfHeadlessBackend;

class GfLibraryState {
public:
    static GfLibraryState& instance();

    // ---- Start and end
    void requestHeadless();
    GfHeadlessBackend* headless() const { return headless_; }
    bool initialize(const char* mode);
    void terminate();
    GfBackend* backend() const { return initialized_ ? backend_.get() : nullptr; }
    GfEventQueue& events() { return events_; }
    uint32_t ticks() const;

    // ---- Display
    void setWindowClassCallback(GfWindowClassCallback callback, void* user);
    void setOpenDisplayCallback(GfOpenDisplayCallback callback, void* user);
    GfDisplay* openDisplay();
    void closeDisplay(GfDisplay* display);
    GfDisplay* display() const { return display_.get(); }
    bool isDisplay(const GfDisplay* display) const { return display && display == display_.get(); }
    bool showDisplay(GfDisplay* display, bool show);
    bool setDisplayMode(GfDisplay* display, int32_t mode);
    void markUpdated(GfDisplay* display, GfRect area);
    void flip(GfDisplay* display);

    // ---- Drawing state
    GfTexture* renderTarget() const; // the screen unless another target is set
    GfTexture* setRenderTarget(GfTexture* target);
    GfTexture* boundTexture() const { return bound_; }
    void bindTexture(GfTexture* texture) { bound_ = texture; }
    // Recorded for the program, which reads them back; drawing does not depend on them.
    struct Settings {
        uint32_t enabled = 0;
        uint32_t clearColor = 0;
        int blendMode = 0;
        int stretchMode = 0;
    };
    Settings settings;

    // ---- Textures
    void setFileCallbacks(const GfFileCallbacks& callbacks) { files_ = callbacks; }
    GfTexture* loadTexture(const char* path);
    void freeTexture(GfTexture* texture);

    // ---- Cursors
    GfCursor* createCursor(const uint8_t* data, const uint8_t* mask, int width, int height, int hotX, int hotY);
    void setCursor(GfCursor* cursor);
    GfCursor* cursor() const { return cursor_; }
    void freeCursor(GfCursor* cursor);

private:
    GfLibraryState() = default;

    GfDisplayDescription describeDisplay() const;
    bool ownsCursor(const GfCursor* cursor) const;
    void freeAllCursors();
    void releaseScreen();

    GfEventQueue events_;
    std::unique_ptr<GfBackend> backend_;
    GfHeadlessBackend* headless_ = nullptr;
    bool headlessRequested_ = false;
    bool initialized_ = false;

    GfWindowClassCallback windowClassCallback_ = nullptr;
    void* windowClassUser_ = nullptr;
    GfOpenDisplayCallback openDisplayCallback_ = nullptr;
    void* openDisplayUser_ = nullptr;
    std::unique_ptr<GfDisplay> display_;

    GfTexture* target_ = nullptr; // null: the screen
    GfTexture* bound_ = nullptr;
    GfFileCallbacks files_{};

    std::vector<std::unique_ptr<GfCursor>> cursors_;
    GfCursor* cursor_ = nullptr;
    uint32_t nextCursorId_ = 1;
};

} // namespace kel::gf
