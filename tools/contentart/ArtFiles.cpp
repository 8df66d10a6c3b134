/*
 * Turns finished cairo image surfaces into files. PNG goes straight through cairo's own writer,
 * while JPEG first repacks the surface's 32-bit pixels into tightly packed RGB bytes and hands
 * them to TurboJPEG. The small deleter structs let unique_ptr release the compressor handle, its
 * output buffer and the open file on every throw. hasHardEdges scans the same pixel layout to tell
 * whether all alpha is 0 or 255. Every failure is reported as std::runtime_error.
 */
#include "ArtFiles.h"

#include <turbojpeg.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kel::art {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

struct CompressorDeleter {
    void operator()(void* handle) const { tjDestroy(handle); }
};

struct JpegBufferDeleter {
    void operator()(unsigned char* buffer) const { tjFree(buffer); }
};


// cairo keeps pixels premultiplied; an opaque picture's colour is the same either way, and a
// stray translucent pixel comes out as if laid over black.
std::vector<unsigned char> rgbOf(cairo_surface_t* image)
{
    // Flush so drawing still pending on the surface reaches its pixel memory before it is read.
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    std::vector<unsigned char> rgb(size_t(width) * height * 3);
    unsigned char* out = rgb.data();
    for (int y = 0; y < height; ++y) {
        // Rows lie stride bytes apart, which may be more than width * 4. Each pixel is one native
        // 32-bit word with alpha in the top byte, then red, green and blue, so the shifts pick out
        // those three bytes.
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            *out++ = static_cast<unsigned char>(row[x] >> 16);
            *out++ = static_cast<unsigned char>(row[x] >> 8);
            *out++ = static_cast<unsigned char>(row[x]);
        }
    }
    return rgb;
}

} // namespace

void writePng(cairo_surface_t* image, const std::filesystem::path& path)
{
    const cairo_status_t status = cairo_surface_write_to_png(image, path.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(cairo_status_to_string(status));
}

void writeJpeg(cairo_surface_t* image, const std::filesystem::path& path, int quality)
{
    // A surface without pixel memory, such as one that is not an image surface, is refused before
    // its size is read.
    if (!cairo_image_surface_get_data(image))
        throw std::runtime_error("no picture to compress");
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const std::vector<unsigned char> rgb = rgbOf(image);

    const std::unique_ptr<void, CompressorDeleter> compressor(tjInitCompress());
    if (!compressor)
        throw std::runtime_error("cannot start the JPEG compressor");
    unsigned char* bytes = nullptr;
    unsigned long length = 0;
    // The pitch of width * 3 matches rgbOf's tight packing. TJSAMP_420 halves the colour
    // resolution in both directions, and quality is passed through unchanged.
    const int result = tjCompress2(compressor.get(), rgb.data(), width, width * 3, height, TJPF_RGB, &bytes, &length,
                                   TJSAMP_420, quality, TJFLAG_ACCURATEDCT);
    // The buffer is wrapped before the result is checked, so whatever tjCompress2 allocated is
    // also freed when compression fails.
    const std::unique_ptr<unsigned char, JpegBufferDeleter> owned(bytes);
    if (result != 0)
        throw std::runtime_error(std::string("JPEG compression failed: ") + tjGetErrorStr2(compressor.get()));

    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    // Flushing here makes a failed write show up as an error instead of being lost inside the
    // stream buffer.
    if (!file || std::fwrite(bytes, 1, length, file.get()) != length || std::fflush(file.get()) != 0)
        throw std::runtime_error(std::strerror(errno));
    // release() gives the file to fclose directly so its result can be checked. FileCloser ignores
    // that result, and it only runs when an earlier throw leaves the file owned.
    if (std::fclose(file.release()) != 0)
        throw std::runtime_error(std::strerror(errno));
}

bool hasHardEdges(cairo_surface_t* image)
{
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            // Alpha is the top byte of each word. The first partly transparent pixel ends the scan
            // with false; an empty picture returns true.
            const uint32_t alpha = row[x] >> 24;
            if (alpha != 0 && alpha != 255)
                return false;
        }
    }
    return true;
}

} // namespace kel::art
