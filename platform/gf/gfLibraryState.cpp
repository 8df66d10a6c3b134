/*
 * Holds the process-wide graphics state and routes the library's calls to the chosen back end, the
 * software rasteriser and the program's callbacks. initialize installs either the headless or the
 * SDL back end and starts it. Display and cursor calls ignore handles they did not hand out. The
 * display holds one reference to the screen texture. flip gathers the rasteriser's changed areas
 * and the program's marked areas and hands them to the back end. terminate closes the display,
 * frees the cursors and shuts the back end down, then resets the drawing state and the event
 * queue, so initialize can run again.
 */
#include "gfLibraryState.h"

#include "platform/gf/gfHeadlessBackend.h"
#include "platform/gf/gfRaster.h"
#include "platform/gf/gfSdlBackend.h"

#include <SDL2/SDL_timer.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace kel::gf {

namespace {

constexpr int32_t kDefaultScreenWidth = 1024;
constexpr int32_t kDefaultScreenHeight = 768;
constexpr int32_t kMaxScreenSide = 4096;
constexpr int kMaxCursorSide = 256;

// Images are read whole; anything this large is not an image the program ships.
constexpr std::size_t kMaxImageFileSize = std::size_t{256} << 20;
constexpr std::size_t kReadChunk = 64 * 1024;

bool knownMode(const char* mode)
{
    // Null, empty, "BESTPERF" and "BESTCOMP" are accepted; initialize refuses any other mode
    // before it touches a back end.
    return !mode || !*mode || std::strcmp(mode, "BESTPERF") == 0 || std::strcmp(mode, "BESTCOMP") == 0;
}

// Reads a whole file through the program's callbacks. False when it cannot be opened, is empty or
// is too large.
bool readWholeFile(const GfFileCallbacks& files, const char* path, std::vector<uint8_t>& data, std::string& error)
{
    if (!files.open || !files.read || !files.close) {
        error = "no file access was handed to the graphics library";
        return false;
    }
    void* stream = files.open(path, "rb");
    if (!stream) {
        error = "cannot open the file";
        return false;
    }
    std::size_t got = 0;
    // Reads in 64 KiB chunks, growing the buffer before each read and shrinking it to what
    // arrived. A short read ends the loop: a 100 KiB file gives 65536 bytes, then 36864, and stops
    // with 102400.
    do {
        // Once the buffer has reached the cap and the last read was full, reading stops with an
        // error; the stream is still closed below.
        if (data.size() >= kMaxImageFileSize) {
            error = "the file is too large";
            break;
        }
        std::size_t start = data.size();
        data.resize(start + kReadChunk);
        got = files.read(data.data() + start, 1, kReadChunk, stream);
        // min keeps the size within what was allocated even if the callback reports more than it
        // was asked for.
        data.resize(start + std::min(got, kReadChunk));
    } while (got == kReadChunk);
    files.close(stream);
    // An empty file with no other error is a failure, so decodeImage is never handed zero bytes.
    if (error.empty() && data.empty())
        error = "the file is missing or empty";
    return error.empty();
}

} // namespace

GfLibraryState& GfLibraryState::instance()
{
    // Never destroyed: a timer thread may still push while the process exits.
    static auto* state = new GfLibraryState;
    return *state;
}

// ---- Start and end ------------------------------------------------------------------------------

void GfLibraryState::requestHeadless()
{
    // Once a non-headless back end is running the request is ignored; before initialize it only
    // installs the headless back end, which initialize then starts.
    if (initialized_ && !headless_)
        return;
    headlessRequested_ = true;
    // A back end already installed by an earlier request is kept, so repeated requests do not
    // replace it.
    if (!backend_) {
        auto backend = std::make_unique<GfHeadlessBackend>(events_);
        headless_ = backend.get();
        backend_ = std::move(backend);
    }
}

bool GfLibraryState::initialize(const char* mode)
{
    if (!knownMode(mode))
        return false;
    // A repeated initialize succeeds without change, though an unknown mode still fails first.
    if (initialized_)
        return true;
    // headlessRequested_ survives terminate, so a later initialize builds a fresh headless back
    // end through requestHeadless.
    if (headlessRequested_)
        requestHeadless();
    else
        backend_ = std::make_unique<GfSdlBackend>(events_);
    // On failure the back end is dropped, so backend() stays null and initialize may be tried
    // again; headless_ is cleared with it so headless() never points at a freed object.
    if (!backend_->initialize()) {
        backend_.reset();
        headless_ = nullptr;
        return false;
    }
    initialized_ = true;
    return true;
}

void GfLibraryState::terminate()
{
    // The display goes first, while the back end can still close its window; cursors are freed
    // through the back end before it shuts down.
    if (display_)
        closeDisplay(display_.get());
    if (backend_) {
        freeAllCursors();
        backend_->shutdown();
    }
    backend_.reset();
    headless_ = nullptr;
    initialized_ = false;
    target_ = nullptr;
    bound_ = nullptr;
    // The program's callbacks and the headless request are kept across terminate; only drawing
    // state, settings and queued events are reset.
    settings = {};
    events_.clear();
    events_.clearFilters();
}

uint32_t GfLibraryState::ticks() const
{
    if (backend_)
        return backend_->ticks();
    // With no back end, SDL's own millisecond counter is read directly.
    return SDL_GetTicks();
}

// ---- Display ------------------------------------------------------------------------------------

void GfLibraryState::setWindowClassCallback(GfWindowClassCallback callback, void* user)
{
    windowClassCallback_ = callback;
    windowClassUser_ = user;
}

void GfLibraryState::setOpenDisplayCallback(GfOpenDisplayCallback callback, void* user)
{
    openDisplayCallback_ = callback;
    openDisplayUser_ = user;
}

GfDisplayDescription GfLibraryState::describeDisplay() const
{
    // Windows have no icon resources here; the window class is asked for the program's sake.
    GfWindowClass windowClass;
    if (windowClassCallback_)
        windowClassCallback_(&windowClass, windowClassUser_);
    GfDisplayDescription description;
    // Defaults are 1024x768, 32 bits, windowed; the open-display callback may overwrite any of
    // them.
    description.width = kDefaultScreenWidth;
    description.height = kDefaultScreenHeight;
    description.bitsPerPixel = 32;
    description.mode = kGfDisplayWindow;
    if (openDisplayCallback_)
        openDisplayCallback_(&description, openDisplayUser_);
    // Terminates the title even if the callback filled the whole array.
    description.title[sizeof description.title - 1] = '\0';
    // A side outside 1..4096 resets both sides: 5000x600 becomes 1024x768.
    if (description.width <= 0 || description.width > kMaxScreenSide || description.height <= 0 ||
        description.height > kMaxScreenSide) {
        description.width = kDefaultScreenWidth;
        description.height = kDefaultScreenHeight;
    }
    // Any mode value other than full screen becomes windowed.
    if (description.mode != kGfDisplayFullScreen)
        description.mode = kGfDisplayWindow;
    return description;
}

GfDisplay* GfLibraryState::openDisplay()
{
    if (!backend())
        return nullptr;
    // A second open returns the existing display unchanged.
    if (display_)
        return display_.get();
    GfDisplayDescription description = describeDisplay();
    // The screen texture is made before the window, so a failed allocation leaves no window open;
    // if the window fails, the texture (count 0) is freed.
    GfTexture* screen = createTexture(description.width, description.height, kGfFormatARGB8888);
    if (!screen)
        return nullptr;
    if (!backend_->openWindow(description)) {
        gf::freeTexture(screen);
        return nullptr;
    }
    // The screen starts black and opaque, as a window does.
    clearTexture(screen, 0x000000FFu);
    // The display's one reference; releaseScreen gives it back.
    screen->refCount = 1;
    display_ = std::make_unique<GfDisplay>();
    display_->screen = screen;
    display_->mode = description.mode;
    // Drawing returns to the screen.
    target_ = nullptr;
    return display_.get();
}

void GfLibraryState::closeDisplay(GfDisplay* display)
{
    if (!isDisplay(display))
        return;
    if (backend_)
        backend_->closeWindow();
    releaseScreen();
    display_.reset();
}

void GfLibraryState::releaseScreen()
{
    GfTexture* screen = display_->screen;
    display_->screen = nullptr;
    if (bound_ == screen)
        bound_ = nullptr;
    // The program may still hold references of its own; the texture outlives the display then.
    --screen->refCount;
    gf::freeTexture(screen);
}

bool GfLibraryState::showDisplay(GfDisplay* display, bool show)
{
    if (!isDisplay(display) || !backend_->showWindow(show))
        return false;
    // After showing or hiding, the next flip sends the whole screen.
    display->presentAll = true;
    return true;
}

bool GfLibraryState::setDisplayMode(GfDisplay* display, int32_t mode)
{
    if (!isDisplay(display) || (mode != kGfDisplayFullScreen && mode != kGfDisplayWindow))
        return false;
    if (!backend_->setDisplayMode(mode))
        return false;
    display->mode = mode;
    display->presentAll = true;
    // The screen's changed areas are also set to all of it, besides presentAll.
    markAllChanged(display->screen);
    return true;
}

void GfLibraryState::markUpdated(GfDisplay* display, GfRect area)
{
    // Empty or negative areas are dropped; kept areas are not clipped here.
    if (!isDisplay(display) || area.w <= 0 || area.h <= 0)
        return;
    display->updatedAreas.push_back(area);
}

void GfLibraryState::flip(GfDisplay* display)
{
    if (!isDisplay(display))
        return;
    // Rasteriser areas come first, then the program's marks. takeRedrawRequest is called before
    // presentAll is read, so the back end's request is consumed each flip; with no areas and no
    // whole redraw nothing is presented.
    std::vector<GfRect> areas = takeChangedAreas(display->screen);
    areas.insert(areas.end(), display->updatedAreas.begin(), display->updatedAreas.end());
    display->updatedAreas.clear();
    bool whole = backend_->takeRedrawRequest() || display->presentAll;
    if (areas.empty() && !whole)
        return;
    backend_->present(*display->screen, areas, whole);
    display->presentAll = false;
}

// ---- Drawing state ------------------------------------------------------------------------------

GfTexture* GfLibraryState::renderTarget() const
{
    if (target_)
        return target_;
    return display_ ? display_->screen : nullptr;
}

GfTexture* GfLibraryState::setRenderTarget(GfTexture* target)
{
    GfTexture* previous = renderTarget();
    // Passing the screen stores null, so target_ never holds the screen and closing the display
    // cannot leave it dangling. The return value is the previous effective target, the screen when
    // none was set.
    target_ = display_ && target == display_->screen ? nullptr : target;
    return previous;
}

// ---- Textures -----------------------------------------------------------------------------------

GfTexture* GfLibraryState::loadTexture(const char* path)
{
    if (!path)
        return nullptr;
    std::vector<uint8_t> data;
    std::string error;
    GfTexture* texture = nullptr;
    if (readWholeFile(files_, path, data, error))
        texture = decodeImage(data.data(), data.size(), &error);
    if (!texture) {
        std::fprintf(stderr, "gf: cannot load the image \"%s\": %s\n", path, error.c_str());
        return nullptr;
    }
    // A loaded texture starts with count 1, unlike createTexture's 0; on failure the reason and
    // path go to stderr.
    texture->refCount = 1;
    return texture;
}

void GfLibraryState::freeTexture(GfTexture* texture)
{
    // Only textures counted down to zero or below are freed.
    if (!texture || texture->refCount > 0)
        return;
    // The display keeps its screen whatever the program's count says.
    if (display_ && texture == display_->screen)
        return;
    // Clearing target and binding keeps later drawing off the freed texture.
    if (target_ == texture)
        target_ = nullptr;
    if (bound_ == texture)
        bound_ = nullptr;
    gf::freeTexture(texture);
}

// ---- Cursors ------------------------------------------------------------------------------------

GfCursor* GfLibraryState::createCursor(const uint8_t* data, const uint8_t* mask, int width, int height, int hotX,
                                       int hotY)
{
    // SDL_CreateCursor takes one bit per pixel, so width must be a multiple of 8; the hotspot must
    // lie inside, e.g. (15,15) passes on a 16x16 cursor, (16,0) fails.
    bool valid = data && mask && width > 0 && height > 0 && width % 8 == 0 && width <= kMaxCursorSide &&
                 height <= kMaxCursorSide && hotX >= 0 && hotX < width && hotY >= 0 && hotY < height;
    if (!valid || !backend())
        return nullptr;
    void* native = backend_->createCursor(data, mask, width, height, hotX, hotY);
    if (!native)
        return nullptr;
    // Ids start at 1 and increase. Each cursor is its own allocation, so the returned pointer
    // stays put while cursors_ grows.
    cursors_.push_back(std::make_unique<GfCursor>(GfCursor{nextCursorId_++, native}));
    return cursors_.back().get();
}

void GfLibraryState::setCursor(GfCursor* cursor)
{
    if (!ownsCursor(cursor))
        return;
    backend_->setCursor(cursor->native);
    cursor_ = cursor;
}

void GfLibraryState::freeCursor(GfCursor* cursor)
{
    if (!ownsCursor(cursor))
        return;
    // The current cursor is forgotten, its native handle freed, then the record erased.
    if (cursor_ == cursor)
        cursor_ = nullptr;
    backend_->freeCursor(cursor->native);
    std::erase_if(cursors_, [cursor](const auto& owned) { return owned.get() == cursor; });
}

bool GfLibraryState::ownsCursor(const GfCursor* cursor) const
{
    // Requires an initialised back end, so after terminate every earlier cursor pointer is
    // refused.
    return cursor && backend() &&
           std::any_of(cursors_.begin(), cursors_.end(), [cursor](const auto& owned) { return owned.get() == cursor; });
}

void GfLibraryState::freeAllCursors()
{
    for (const auto& cursor : cursors_)
        backend_->freeCursor(cursor->native);
    cursors_.clear();
    cursor_ = nullptr;
}

} // namespace kel::gf
