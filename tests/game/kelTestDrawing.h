// Records the pictures drawn through the graphics table (which texture, where, with which alpha)
// while the rest of the table stays inert and the pointer stands where the test places it.
#pragma once

#include "kelTestPointer.h"

#include "platform/gf/gfTypes.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace kel::test {

struct DrawnPicture {
    GfTexture* texture = nullptr;
    int32_t x = 0;
    int32_t y = 0;
    uint32_t alpha = 0;
};

struct RecordedDrawing {
    static inline GfTexture* bound = nullptr;
    static inline std::vector<DrawnPicture> drawn;

    static void bind(GfTexture* texture) { bound = texture; }
    static void draw(const GfGeometry* geometry)
    {
        if (bound && geometry)
            drawn.push_back({bound, geometry->corner[0].x, geometry->corner[0].y, geometry->corner[0].extra});
    }
};

inline void* resolveRecording(const char* name, void* user)
{
    if (std::strcmp(name, "gfSDLBindTexture") == 0)
        return reinterpret_cast<void*>(&RecordedDrawing::bind);
    if (std::strcmp(name, "gfSDLDrawGeometry") == 0)
        return reinterpret_cast<void*>(&RecordedDrawing::draw);
    return resolveInert(name, user);
}

// Bound for one test's lifetime, with the pointer of TestPointer.
struct TestDrawing : TestPointer {
    TestDrawing()
    {
        RecordedDrawing::bound = nullptr;
        RecordedDrawing::drawn.clear();
        unloadGraphicsLibrary();
        bindGraphicsLibrary(resolveRecording, nullptr);
    }
};

// A picture of the given size whose pixels are never read by the inert table.
struct TestPicture {
    explicit TestPicture(int32_t width, int32_t height) : pixels(static_cast<std::size_t>(width * height))
    {
        handle.width = width;
        handle.height = height;
        handle.pitch = width * 4;
        handle.pixels = pixels.data();
    }

    std::vector<uint32_t> pixels;
    GfTexture handle;
};

} // namespace kel::test
