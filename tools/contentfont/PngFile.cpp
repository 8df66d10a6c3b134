/*
 * Encodes into memory: libpng's output callback appends each block to a byte vector, and the
 * caller writes the result to disk. encode sets up a writer, an 8-bit RGBA header and a fixed
 * compression level, then writes the rows that encodePng gathered. A libpng error jumps back to
 * its setjmp and comes out as false, which encodePng turns into an exception.
 */
#include "PngFile.h"

#include <png.h>

#include <stdexcept>

namespace kel {

namespace {

struct PngWriter {
    png_structp png = nullptr;
    png_infop info = nullptr;

    PngWriter()
    {
        // No error or warning handlers are given, so libpng's defaults report failures and jump to
        // png_jmpbuf.
        png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        if (png)
            info = png_create_info_struct(png);
    }
    ~PngWriter() { png_destroy_write_struct(&png, &info); }
};

void appendBytes(png_structp png, png_bytep data, png_size_t length)
{
    // The io pointer is the output vector that encode passed to png_set_write_fn.
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void noFlush(png_structp)
{
}

// libpng reports failures by a long jump back into this function.
bool encode(const RgbaImage& image, const std::vector<png_bytep>& rows, std::vector<uint8_t>& out)
{
    PngWriter writer;
    // Also false when png itself could not be created, because info is then never made.
    if (!writer.info)
        return false;
    // setjmp returns 0 when first called; a nonzero return means libpng jumped back after an
    // error.
    if (setjmp(png_jmpbuf(writer.png)))
        return false;
    png_set_write_fn(writer.png, &out, appendBytes, noFlush);
    png_set_compression_level(writer.png, 6);
    png_set_IHDR(writer.png, writer.info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height),
                 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(writer.png, writer.info);
    png_write_image(writer.png, const_cast<png_bytepp>(rows.data()));
    png_write_end(writer.png, nullptr);
    return true;
}

} // namespace

std::vector<uint8_t> encodePng(const RgbaImage& image, const std::string& name)
{
    if (image.empty())
        throw std::runtime_error(name + ": nothing to write, the picture is empty");
    std::vector<png_bytep> rows;
    for (int y = 0; y < image.height; ++y)
        rows.push_back(const_cast<png_bytep>(image.at(0, y)));
    std::vector<uint8_t> out;
    if (!encode(image, rows, out))
        throw std::runtime_error(name + ": the picture could not be encoded as PNG");
    return out;
}

} // namespace kel
