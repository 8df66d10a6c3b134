// Decoding a 1024 x 768 picture through decodeImage, beside the codec libraries decoding the same
// bytes straight into a plain buffer made once: libpng's own reader for a PNG with alpha, and
// TurboJPEG for a quality-90 JPEG. The difference is what the engine adds: the texture's
// allocation and its opacity pass.
#include "platform/gf/gfRaster.h"

#include <benchmark/benchmark.h>
#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace kel {
namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr std::size_t kPixelBytes = std::size_t{kWidth} * kHeight * 4;

// R, G, B, A bytes: crossing colour gradients, a soft round alpha mask and a little noise, so
// neither codec sees flat colour.
std::vector<uint8_t> picture()
{
    std::vector<uint8_t> rgba(kPixelBytes);
    uint32_t seed = 12345;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int noise = int(seed >> 28) - 8;
            const double dx = (x - kWidth / 2) / double(kWidth / 2);
            const double dy = (y - kHeight / 2) / double(kHeight / 2);
            const double distance = std::sqrt(dx * dx + dy * dy);
            uint8_t* pixel = &rgba[(std::size_t(y) * kWidth + x) * 4];
            pixel[0] = uint8_t(std::clamp(x * 255 / kWidth + noise, 0, 255));
            pixel[1] = uint8_t(std::clamp(y * 255 / kHeight + noise, 0, 255));
            pixel[2] = uint8_t(std::clamp((x + y) * 255 / (kWidth + kHeight) + noise, 0, 255));
            pixel[3] = uint8_t(std::clamp(int(255.0 * (1.2 - distance)), 0, 255));
        }
    }
    return rgba;
}

std::vector<uint8_t> encodePng(const std::vector<uint8_t>& rgba)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = kWidth;
    image.height = kHeight;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    std::vector<uint8_t> out;
    if (png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) {
        out.resize(size);
        if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr))
            out.clear();
        out.resize(size);
    }
    png_image_free(&image);
    return out;
}

std::vector<uint8_t> encodeJpeg(const std::vector<uint8_t>& rgba)
{
    std::unique_ptr<void, decltype(&tjDestroy)> encoder(tjInitCompress(), tjDestroy);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    std::vector<uint8_t> out;
    if (encoder
        && tjCompress2(encoder.get(), rgba.data(), kWidth, kWidth * 4, kHeight, TJPF_RGBA, &bytes, &size, TJSAMP_420,
               90, 0)
            == 0)
        out.assign(bytes, bytes + size);
    tjFree(bytes);
    return out;
}

// Both files, encoded once for the whole run.
struct Pictures {
    std::vector<uint8_t> png;
    std::vector<uint8_t> jpeg;

    Pictures()
    {
        const std::vector<uint8_t> rgba = picture();
        png = encodePng(rgba);
        jpeg = encodeJpeg(rgba);
    }
};

const Pictures& pictures()
{
    static const Pictures files;
    return files;
}

void decodeThroughEngine(benchmark::State& state, const std::vector<uint8_t>& file)
{
    for (auto _ : state) {
        GfTexture* texture = gf::decodeImage(file.data(), file.size());
        if (!texture || texture->width != kWidth || texture->height != kHeight) {
            state.SkipWithError("decodeImage failed");
            gf::freeTexture(texture);
            break;
        }
        benchmark::DoNotOptimize(texture->pixels);
        gf::freeTexture(texture);
    }
    state.SetBytesProcessed(state.iterations() * int64_t(kPixelBytes));
    state.counters["file_bytes"] = double(file.size());
}

void BM_DecodeImagePng(benchmark::State& state)
{
    decodeThroughEngine(state, pictures().png);
}
BENCHMARK(BM_DecodeImagePng)->Unit(benchmark::kMillisecond);

// The reference: libpng's reader, asked for the same B, G, R, A bytes.
void BM_LibpngDecode(benchmark::State& state)
{
    const std::vector<uint8_t>& file = pictures().png;
    std::vector<uint8_t> out(kPixelBytes);
    for (auto _ : state) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        bool decoded = png_image_begin_read_from_memory(&image, file.data(), file.size()) != 0;
        image.format = PNG_FORMAT_BGRA;
        decoded = decoded && PNG_IMAGE_SIZE(image) == out.size()
            && png_image_finish_read(&image, nullptr, out.data(), 0, nullptr) != 0;
        png_image_free(&image);
        if (!decoded) {
            state.SkipWithError("libpng failed");
            break;
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(kPixelBytes));
}
BENCHMARK(BM_LibpngDecode)->Unit(benchmark::kMillisecond);

void BM_DecodeImageJpeg(benchmark::State& state)
{
    decodeThroughEngine(state, pictures().jpeg);
}
BENCHMARK(BM_DecodeImageJpeg)->Unit(benchmark::kMillisecond);

// The reference: TurboJPEG into the same byte order, with a decoder of its own per picture as
// decodeImage has.
void BM_TurbojpegDecode(benchmark::State& state)
{
    const std::vector<uint8_t>& file = pictures().jpeg;
    std::vector<uint8_t> out(kPixelBytes);
    for (auto _ : state) {
        std::unique_ptr<void, decltype(&tjDestroy)> decoder(tjInitDecompress(), tjDestroy);
        if (!decoder
            || tjDecompress2(decoder.get(), file.data(), file.size(), out.data(), kWidth, kWidth * 4, kHeight,
                   TJPF_BGRA, 0)
                != 0) {
            state.SkipWithError("TurboJPEG failed");
            break;
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(kPixelBytes));
}
BENCHMARK(BM_TurbojpegDecode)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kel

BENCHMARK_MAIN();
