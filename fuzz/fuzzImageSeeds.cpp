// Writes a few small, valid pictures into the folder named on the command line: the starting
// points from which the image fuzzer mutates. One file per decoder path: PNG in true colour with
// alpha (from the program's own writer), grey, palette and 16-bit; JPEG in colour, grey and
// progressive.
#include "platform/gf/gfRaster.h"

#include <png.h>
#include <turbojpeg.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 16;
constexpr int kHeight = 12;

// R, G, B, A bytes with gradients in every channel, alpha included.
std::vector<uint8_t> picture()
{
    std::vector<uint8_t> rgba;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const uint8_t pixel[4] = {uint8_t(x * 16), uint8_t(y * 20), uint8_t((x + y) * 9), uint8_t(255 - x * y)};
            rgba.insert(rgba.end(), pixel, pixel + 4);
        }
    }
    return rgba;
}

// The program's own writer, from a texture whose bytes are the picture's R, G, B, A (ABGR8888).
std::vector<uint8_t> programPng(const std::vector<uint8_t>& rgba)
{
    std::unique_ptr<kel::GfTexture, decltype(&kel::gf::freeTexture)> texture(
        kel::gf::createTexture(kWidth, kHeight, kel::kGfFormatABGR8888), kel::gf::freeTexture);
    std::vector<uint8_t> png;
    if (!texture)
        return png;
    std::memcpy(texture->pixels, rgba.data(), rgba.size());
    kel::gf::encodePng(texture.get(), png);
    return png;
}

png_image imageHeader(png_uint_32 format)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = kWidth;
    image.height = kHeight;
    image.format = format;
    return image;
}

// Empty when libpng refuses.
std::vector<uint8_t> pngBytes(png_image& image, const std::vector<uint8_t>& pixels, const void* colourMap)
{
    std::vector<uint8_t> out;
    png_alloc_size_t size = 0;
    if (png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, colourMap)) {
        out.resize(size);
        if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, colourMap))
            size = 0;
        out.resize(size);
    }
    png_image_free(&image);
    return out;
}

// The picture in another colour type: libpng's reader does the conversion (and picks the
// palette) when it reads a plain RGBA file back in that layout.
std::vector<uint8_t> libpngFile(const std::vector<uint8_t>& rgba, png_uint_32 format)
{
    png_image plain = imageHeader(PNG_FORMAT_RGBA);
    const std::vector<uint8_t> source = pngBytes(plain, rgba, nullptr);
    png_image converted = imageHeader(format);
    converted.colormap_entries = 256; // room for the largest palette; the reader sets the real count
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(converted));
    std::vector<uint8_t> colourMap(PNG_IMAGE_COLORMAP_SIZE(converted));
    png_image reader{};
    reader.version = PNG_IMAGE_VERSION;
    bool read = !source.empty() && png_image_begin_read_from_memory(&reader, source.data(), source.size());
    reader.format = format;
    read = read && png_image_finish_read(&reader, nullptr, pixels.data(), 0, colourMap.data());
    converted.colormap_entries = reader.colormap_entries;
    png_image_free(&reader);
    if (!read) {
        png_image_free(&converted);
        return {};
    }
    return pngBytes(converted, pixels, (format & PNG_FORMAT_FLAG_COLORMAP) != 0 ? colourMap.data() : nullptr);
}

std::vector<uint8_t> jpegFile(const std::vector<uint8_t>& rgba, bool grey, int flags)
{
    std::vector<uint8_t> source;
    if (grey) {
        for (std::size_t i = 0; i < rgba.size(); i += 4)
            source.push_back(uint8_t((rgba[i] + rgba[i + 1] + rgba[i + 2]) / 3));
    } else {
        source = rgba;
    }
    std::unique_ptr<void, decltype(&tjDestroy)> encoder(tjInitCompress(), tjDestroy);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    std::vector<uint8_t> out;
    const int pitch = kWidth * (grey ? 1 : 4);
    if (encoder
        && tjCompress2(encoder.get(), source.data(), kWidth, pitch, kHeight, grey ? TJPF_GRAY : TJPF_RGBA, &bytes,
               &size, grey ? TJSAMP_GRAY : TJSAMP_420, 90, flags)
            == 0)
        out.assign(bytes, bytes + size);
    tjFree(bytes);
    return out;
}

bool write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    if (bytes.empty()) {
        std::fprintf(stderr, "fuzz_image_seeds: %s: the encoder failed\n", path.c_str());
        return false;
    }
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!file) {
        std::fprintf(stderr, "fuzz_image_seeds: %s: cannot write the file\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_image_seeds FOLDER\n");
        return 1;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure) {
        std::fprintf(stderr, "fuzz_image_seeds: %s: %s\n", folder.c_str(), failure.message().c_str());
        return 1;
    }
    const std::vector<uint8_t> rgba = picture();
    bool written = write(folder / "alpha.png", programPng(rgba));
    written &= write(folder / "grey.png", libpngFile(rgba, PNG_FORMAT_GRAY));
    written &= write(folder / "palette.png", libpngFile(rgba, PNG_FORMAT_RGBA_COLORMAP));
    written &= write(folder / "deep.png", libpngFile(rgba, PNG_FORMAT_LINEAR_RGB_ALPHA));
    written &= write(folder / "colour.jpg", jpegFile(rgba, false, 0));
    written &= write(folder / "grey.jpg", jpegFile(rgba, true, 0));
    written &= write(folder / "progressive.jpg", jpegFile(rgba, false, TJFLAG_PROGRESSIVE));
    return written ? 0 : 1;
}
