// Image files: PNG (libpng) and JPEG (TurboJPEG) decoding into ARGB8888 textures, PNG encoding.
//
// libpng reports errors by longjmp. The functions that hold its setjmp are plain C-style code
// with no C++ object alive in their frames, so the jump never skips a destructor; everything
// with a destructor lives one frame further out.
#include "platform/gf/gfRaster.h"

#include "platform/gf/gfTextureRecord.h"

#include <png.h>
#include <turbojpeg.h>

#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

// Both formats keep alpha in the top byte of a little-endian word, so in memory an ARGB8888 pixel
// is the bytes B, G, R, A and an ABGR8888 one R, G, B, A.
static_assert(std::endian::native == std::endian::little, "pixel byte order assumes a little-endian machine");

namespace kel::gf {

namespace {

void setError(std::string* error, const std::string& message)
{
    if (error)
        *error = message;
}

bool sizeAcceptable(uint64_t width, uint64_t height)
{
    return width > 0 && height > 0 && width <= kMaxTextureSide && height <= kMaxTextureSide
        && width * height <= static_cast<uint64_t>(kMaxTexturePixels);
}

// ---- PNG decoding ------------------------------------------------------------------------------

constexpr std::size_t kPngSignatureSize = 8;

// Everything the guarded functions touch, owned by the frame that calls them.
struct PngReader {
    png_structp png = nullptr;
    png_infop info = nullptr;
    const uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t position = 0;
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    char message[200] = {};
};

void pngFail(png_structp png, png_const_charp message)
{
    auto* reader = static_cast<PngReader*>(png_get_error_ptr(png));
    std::snprintf(reader->message, sizeof reader->message, "%s", message);
    png_longjmp(png, 1);
}

void pngIgnoreWarning(png_structp, png_const_charp)
{
}

void pngReadFromMemory(png_structp png, png_bytep out, png_size_t count)
{
    auto* reader = static_cast<PngReader*>(png_get_io_ptr(png));
    if (count > reader->size - reader->position)
        png_error(png, "the data ends early");
    std::memcpy(out, reader->data + reader->position, count);
    reader->position += count;
}

// Reads the header and asks libpng for 8-bit B, G, R, A whatever the file holds.
bool pngReadHeader(PngReader* reader)
{
    if (setjmp(png_jmpbuf(reader->png)))
        return false;
    png_structp png = reader->png;
    png_infop info = reader->info;
    png_set_user_limits(png, kMaxTextureSide, kMaxTextureSide);
    png_read_info(png, info);
    reader->width = png_get_image_width(png, info);
    reader->height = png_get_image_height(png, info);
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(reader->width) * 4) {
        std::snprintf(reader->message, sizeof reader->message, "unexpected row layout");
        return false;
    }
    return true;
}

bool pngReadPixels(PngReader* reader, png_bytepp rows)
{
    if (setjmp(png_jmpbuf(reader->png)))
        return false;
    png_read_image(reader->png, rows);
    png_read_end(reader->png, nullptr);
    return true;
}

GfTexture* decodePng(const uint8_t* data, std::size_t size, std::string* error)
{
    PngReader reader;
    reader.data = data;
    reader.size = size;
    reader.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, pngFail, pngIgnoreWarning);
    reader.info = reader.png ? png_create_info_struct(reader.png) : nullptr;
    struct Release {
        PngReader& r;
        ~Release() { png_destroy_read_struct(&r.png, &r.info, nullptr); }
    } release{reader};
    if (!reader.info) {
        setError(error, "PNG: out of memory");
        return nullptr;
    }
    png_set_read_fn(reader.png, &reader, pngReadFromMemory);
    if (!pngReadHeader(&reader)) {
        setError(error, std::string("PNG: ") + reader.message);
        return nullptr;
    }
    if (!sizeAcceptable(reader.width, reader.height)) {
        setError(error,
            "PNG: image size " + std::to_string(reader.width) + " x " + std::to_string(reader.height)
                + " is out of range");
        return nullptr;
    }
    std::unique_ptr<GfTexture, decltype(&freeTexture)> texture(
        createTexture(static_cast<int>(reader.width), static_cast<int>(reader.height), kGfFormatARGB8888), freeTexture);
    if (!texture) {
        setError(error, "PNG: out of memory");
        return nullptr;
    }
    TextureRecord& record = recordOf(texture.get());
    std::vector<png_bytep> rows(reader.height);
    for (png_uint_32 y = 0; y < reader.height; ++y)
        rows[y] = reinterpret_cast<png_bytep>(record.row(static_cast<int32_t>(y)));
    if (!pngReadPixels(&reader, rows.data())) {
        setError(error, std::string("PNG: ") + reader.message);
        return nullptr;
    }
    record.opaque = allOpaque(record.pixels, record.pixelCount());
    return texture.release();
}

// ---- JPEG decoding ------------------------------------------------------------------------------

GfTexture* decodeJpeg(const uint8_t* data, std::size_t size, std::string* error)
{
    std::unique_ptr<void, decltype(&tjDestroy)> decoder(tjInitDecompress(), tjDestroy);
    if (!decoder) {
        setError(error, "JPEG: cannot start the decoder");
        return nullptr;
    }
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colourspace = 0;
    auto* bytes = const_cast<unsigned char*>(data); // the 2.x interface is not const-correct
    const auto length = static_cast<unsigned long>(size);
    if (tjDecompressHeader3(decoder.get(), bytes, length, &width, &height, &subsampling, &colourspace) != 0) {
        setError(error, std::string("JPEG: ") + tjGetErrorStr2(decoder.get()));
        return nullptr;
    }
    if (width <= 0 || height <= 0 || !sizeAcceptable(static_cast<uint64_t>(width), static_cast<uint64_t>(height))) {
        setError(
            error, "JPEG: image size " + std::to_string(width) + " x " + std::to_string(height) + " is out of range");
        return nullptr;
    }
    std::unique_ptr<GfTexture, decltype(&freeTexture)> texture(
        createTexture(width, height, kGfFormatARGB8888), freeTexture);
    if (!texture) {
        setError(error, "JPEG: out of memory");
        return nullptr;
    }
    // A warning means damaged or missing data (a truncated file decodes as grey): refuse it, and
    // refuse progressive files with absurd scan counts, which take forever to decode.
    const int flags = TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS;
    if (tjDecompress2(decoder.get(), bytes, length, reinterpret_cast<unsigned char*>(texture->pixels), width,
            texture->pitch, height, TJPF_BGRA, flags)
        != 0) {
        setError(error, std::string("JPEG: ") + tjGetErrorStr2(decoder.get()));
        return nullptr;
    }
    // TurboJPEG fills the fourth byte of TJPF_BGRA with 0xFF; set it anyway, a JPEG is opaque.
    TextureRecord& record = recordOf(texture.get());
    for (std::size_t i = 0; i < record.pixelCount(); ++i)
        record.pixels[i] |= 0xFF000000u;
    record.opaque = true;
    return texture.release();
}

bool startsWith(const uint8_t* data, std::size_t size, const uint8_t* magic, std::size_t magicSize)
{
    return size >= magicSize && std::memcmp(data, magic, magicSize) == 0;
}

} // namespace

GfTexture* decodeImage(const uint8_t* data, std::size_t size, std::string* error)
{
    static constexpr uint8_t kPng[kPngSignatureSize] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    static constexpr uint8_t kJpeg[3] = {0xFF, 0xD8, 0xFF};
    if (data && startsWith(data, size, kPng, sizeof kPng))
        return decodePng(data, size, error);
    if (data && startsWith(data, size, kJpeg, sizeof kJpeg))
        return decodeJpeg(data, size, error);
    setError(error, "not a PNG or JPEG image");
    return nullptr;
}

// ---- PNG encoding -------------------------------------------------------------------------------

bool encodePng(const GfTexture* texture, std::vector<uint8_t>& out)
{
    if (!texture || !texture->pixels)
        return false;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(texture->width);
    image.height = static_cast<png_uint_32>(texture->height);
    image.format = isAbgr(texture->format) ? PNG_FORMAT_RGBA : PNG_FORMAT_BGRA;
    const auto stride = static_cast<png_int_32>(texture->width * 4);
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, texture->pixels, stride, nullptr)) {
        png_image_free(&image);
        return false;
    }
    out.resize(size);
    const bool written = png_image_write_to_memory(&image, out.data(), &size, 0, texture->pixels, stride, nullptr);
    png_image_free(&image);
    if (!written) {
        out.clear();
        return false;
    }
    out.resize(size);
    return true;
}

bool savePng(const GfTexture* texture, const char* path)
{
    std::vector<uint8_t> bytes;
    if (!path || !encodePng(texture, bytes))
        return false;
    // Write beside the target and rename, so a failed write never leaves a damaged picture.
    const std::string temporary = std::string(path) + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace kel::gf
