/*
 * Checks the PNG and JPEG codec: decodeImage turns PNG or JPEG bytes into an ARGB texture with
 * refCount 0, or gives null and fills the error string. encodePng and savePng write PNG. Reference
 * inputs are made with libpng's simplified write API and turbojpeg, independent of the codec under
 * test. Damaged inputs are built by hand from a valid PNG, including a header with a recomputed
 * checksum, so that the decoder's own checks, not the CRC check, must reject it.
 */
#include "platform/gf/gfRaster.h"

#include "gfRasterTestSupport.h"

#include <gtest/gtest.h>
#include <png.h>
#include <turbojpeg.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace kel::gf {
namespace {

using test::makeTexture;
using test::noisePixels;
using test::pixelsOf;
using test::TexturePtr;

std::vector<uint8_t> encoded(const GfTexture* texture)
{
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(encodePng(texture, bytes));
    return bytes;
}

// Wraps the result in TexturePtr so that each decoded texture is released when the test ends.
TexturePtr decoded(const std::vector<uint8_t>& bytes, std::string* error = nullptr)
{
    return TexturePtr(decodeImage(bytes.data(), bytes.size(), error));
}

// A bitwise CRC-32 of the kind PNG chunks carry. Each bit step shifts right and XORs in the
// constant when the low bit is set.
uint32_t crc32(const uint8_t* data, std::size_t size)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putBigEndian(uint8_t* at, uint32_t value)
{
    // Most significant byte first, as PNG stores integers: 100000 is 0x000186A0, written as 00 01
    // 86 A0.
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

std::vector<uint8_t> jpegOf(int width, int height, const std::vector<uint32_t>& argb)
{
    tjhandle encoder = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    // On a little-endian host the bytes of each ARGB word lie in B, G, R, A order, hence
    // TJPF_BGRA. Full-resolution chroma at quality 100 keeps the decoded colours close enough to
    // compare.
    const int status = tjCompress2(encoder, reinterpret_cast<const unsigned char*>(argb.data()), width, width * 4,
        height, TJPF_BGRA, &jpeg, &size, TJSAMP_444, 100, 0);
    std::vector<uint8_t> bytes;
    // Returns an empty vector when compression fails, which the callers check with ASSERT_FALSE.
    if (status == 0)
        bytes.assign(jpeg, jpeg + size);
    tjFree(jpeg);
    tjDestroy(encoder);
    return bytes;
}

TEST(GfImageCodecPng, RoundTripKeepsEveryPixelAndAlpha)
{
    const std::vector<uint32_t> pixels = noisePixels(13 * 7, 5); // includes colour under alpha 0
    for (GfPixelFormat format : {kGfFormatARGB8888, kGfFormatABGR8888}) {
        TexturePtr source = makeTexture(13, 7, pixels, format);
        TexturePtr back = decoded(encoded(source.get()));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->width, 13);
        EXPECT_EQ(back->height, 7);
        EXPECT_EQ(back->refCount, 0);
        // Both source formats decode to ARGB.
        EXPECT_EQ(back->format.rmask, kGfFormatARGB8888.rmask);
        if (format.rmask == kGfFormatARGB8888.rmask) {
            EXPECT_EQ(pixelsOf(back.get()), pixels);
        } else {
            for (std::size_t i = 0; i < pixels.size(); ++i) {
                const uint32_t p = pixels[i];
                // ABGR input comes back with the red and blue bytes swapped. For example,
                // 0x11223344 becomes 0x11443322.
                ASSERT_EQ(back->pixels[i], (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16)) << i;
            }
        }
    }
}

// A two-pixel PNG in the given libpng layout, written by libpng itself.
std::vector<uint8_t> pngOf(
    png_uint_32 format, const void* pixels, const void* colourMap = nullptr, png_uint_32 colours = 0)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 2;
    image.height = 1;
    image.format = format;
    image.colormap_entries = colours;
    png_alloc_size_t size = 0;
    // The first call has a null buffer, so it only reports the size needed; the second call writes
    // into a buffer of that size, and the resize trims it to the bytes actually written.
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, colourMap);
    std::vector<uint8_t> bytes(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, 0, colourMap));
    bytes.resize(size);
    return bytes;
}

TEST(GfImageCodecPng, EveryColourTypeBecomesArgb)
{
    const uint8_t gray[] = {0x10, 0xE0};
    const uint8_t grayAlpha[] = {0x10, 0x80, 0xE0, 0x00};
    const uint8_t rgb[] = {0x10, 0x20, 0x30, 0xFF, 0x00, 0x80};
    const uint16_t deep[] = {0x1010, 0x2020, 0x3030, 0xFFFF, 0x0000, 0x8080};
    const uint8_t indexes[] = {1, 0};
    // Two RGBA palette entries. Index 1 is AA BB CC with alpha 40, so the first pixel decodes to
    // 0x40AABBCC.
    const uint8_t palette[] = {0x11, 0x22, 0x33, 0xFF, 0xAA, 0xBB, 0xCC, 0x40};
    struct Case {
        const char* name;
        std::vector<uint8_t> png;
        uint32_t first, second;
    };
    const Case cases[] = {
        {"gray", pngOf(PNG_FORMAT_GRAY, gray), 0xFF101010u, 0xFFE0E0E0u},
        {"gray and alpha", pngOf(PNG_FORMAT_GA, grayAlpha), 0x80101010u, 0x00E0E0E0u},
        {"rgb", pngOf(PNG_FORMAT_RGB, rgb), 0xFF102030u, 0xFFFF0080u},
        {"16-bit rgb", pngOf(PNG_FORMAT_LINEAR_RGB, deep), 0xFF102030u, 0xFFFF0080u},
        {"palette with alpha", pngOf(PNG_FORMAT_RGBA_COLORMAP, indexes, palette, 2), 0x40AABBCCu, 0xFF112233u},
    };
    for (const Case& c : cases) {
        TexturePtr image = decoded(c.png);
        ASSERT_TRUE(image) << c.name;
        EXPECT_EQ(image->pixels[0], c.first) << c.name;
        EXPECT_EQ(image->pixels[1], c.second) << c.name;
    }
}

TEST(GfImageCodecPng, SaveWritesADecodableFile)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "gfImageCodecTest-save.png";
    TexturePtr source = makeTexture(4, 3, noisePixels(12, 9));
    ASSERT_TRUE(savePng(source.get(), path.c_str()));
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::filesystem::remove(path);
    TexturePtr back = decoded(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(pixelsOf(back.get()), pixelsOf(source.get()));
    // A path in a folder that does not exist makes the save report false.
    EXPECT_FALSE(savePng(source.get(), "/nonexistent-folder/x.png"));
}

TEST(GfImageCodecJpeg, DecodesOpaqueArgb)
{
    std::vector<uint32_t> pixels(16 * 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            pixels[static_cast<std::size_t>(y * 16 + x)] = x < 8 ? 0xFFC81E32u : 0xFF1E32C8u;
    const std::vector<uint8_t> jpeg = jpegOf(16, 8, pixels);
    ASSERT_FALSE(jpeg.empty());
    TexturePtr image = decoded(jpeg);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 16);
    EXPECT_EQ(image->height, 8);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const uint32_t p = image->pixels[i];
        ASSERT_EQ(p >> 24, 0xFFu);
        for (int shift = 0; shift < 24; shift += 8) {
            const int got = static_cast<int>((p >> shift) & 0xFF);
            const int want = static_cast<int>((pixels[i] >> shift) & 0xFF);
            // A tolerance of 12 per channel allows for lossy coding and for ringing at the colour
            // edge between columns 7 and 8.
            ASSERT_NEAR(got, want, 12) << i; // lossy, and the colour edge rings a little
        }
    }
}

TEST(GfImageCodec, DamagedDataGivesNullAndAReason)
{
    TexturePtr source = makeTexture(40, 30, noisePixels(1200, 7));
    const std::vector<uint8_t> png = encoded(source.get());
    const std::vector<uint8_t> jpeg = jpegOf(40, 30, noisePixels(1200, 8));
    ASSERT_FALSE(jpeg.empty());

    std::vector<uint8_t> pngHalf(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    std::vector<uint8_t> pngHeaderOnly(png.begin(), png.begin() + 20);
    std::vector<uint8_t> pngFlipped = png;
    // The middle byte lies in the compressed image data, so the decoder meets a checksum error
    // there.
    pngFlipped[png.size() / 2] ^= 0x5A; // inside the image data: a checksum error
    std::vector<uint8_t> pngHuge = png; // IHDR claims 100000 x 100000, with a valid checksum
    // In a PNG the IHDR width and height sit at bytes 16 and 20. The chunk CRC, at byte 29, covers
    // the 17 bytes of chunk type and data from byte 12, so the file stays well formed and only the
    // size is implausible.
    putBigEndian(&pngHuge[16], 100000);
    putBigEndian(&pngHuge[20], 100000);
    putBigEndian(&pngHuge[29], crc32(&pngHuge[12], 17));
    std::vector<uint8_t> jpegHalf(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(jpeg.size() / 2));
    std::vector<uint8_t> jpegGarbage = jpeg;
    // From byte 20 on, every seventh byte is set to 0xFF, which corrupts the compressed data.
    for (std::size_t i = 20; i < jpegGarbage.size(); i += 7)
        jpegGarbage[i] = 0xFF;
    const std::vector<uint8_t> signatureOnly{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const std::vector<uint8_t> text{'h', 'e', 'l', 'l', 'o'};

    const std::pair<const char*, const std::vector<uint8_t>*> cases[] = {
        {"png half", &pngHalf},
        {"png header only", &pngHeaderOnly},
        {"png flipped", &pngFlipped},
        {"png huge", &pngHuge},
        {"jpeg half", &jpegHalf},
        {"jpeg garbage", &jpegGarbage},
        {"signature only", &signatureOnly},
        {"text", &text},
    };
    for (const auto& [name, bytes] : cases) {
        std::string error;
        // Each case must give null and a non-empty reason.
        EXPECT_EQ(decoded(*bytes, &error), nullptr) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
    // A null buffer with size 0 gives null.
    EXPECT_EQ(decodeImage(nullptr, 0), nullptr);
}

} // namespace
} // namespace kel::gf
