// Small sound and picture files made in code for the whole-program tests.
#pragma once

#include "platform/gf/gfRaster.h"

#include "ProgramRun.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace kel::test {

constexpr int kRate = 44100;

// The strings file every data folder needs, with no texts in it.
inline void writeEmptyStrings(const std::filesystem::path& dataFolder)
{
    std::ofstream(dataFolder / "strings.xml") << "<strings><section name=\"main\"/></strings>\n";
}

inline void putWord(std::string& bytes, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A tenth of a second of a square wave, 16-bit stereo at 44.1 kHz.
inline std::string beepWav(int16_t amplitude = 8000)
{
    const int frames = kRate / 10;
    std::string samples;
    for (int i = 0; i < frames; ++i) {
        const int16_t value = (i / 50) % 2 ? amplitude : static_cast<int16_t>(-amplitude);
        putWord(samples, static_cast<uint16_t>(value), 2);
        putWord(samples, static_cast<uint16_t>(value), 2);
    }
    std::string wav = "RIFF";
    putWord(wav, static_cast<uint32_t>(36 + samples.size()), 4);
    wav += "WAVEfmt ";
    putWord(wav, 16, 4);
    putWord(wav, 1, 2);
    putWord(wav, 2, 2);
    putWord(wav, kRate, 4);
    putWord(wav, kRate * 4, 4);
    putWord(wav, 4, 2);
    putWord(wav, 16, 2);
    wav += "data";
    putWord(wav, static_cast<uint32_t>(samples.size()), 4);
    return wav + samples;
}

// A w x h picture of one colour (0xAARRGGBB), written as a PNG.
inline bool writeSolidPng(const std::string& path, int w, int h, uint32_t argb)
{
    GfTexture* texture = gf::createTexture(w, h, kGfFormatARGB8888);
    if (!texture)
        return false;
    auto* pixels = static_cast<uint32_t*>(gf::lockTexture(texture));
    for (int i = 0; i < w * h; ++i)
        pixels[i] = argb;
    gf::unlockTexture(texture);
    const bool written = gf::savePng(texture, path.c_str());
    gf::freeTexture(texture);
    return written;
}

// The loudest sample of the output between two times.
inline int peakBetween(const std::string& wav, double fromSeconds, double toSeconds)
{
    const std::size_t dataStart = wav.find("data") + 8;
    int peak = 0;
    const std::size_t from = dataStart + static_cast<std::size_t>(fromSeconds * kRate) * 4;
    const std::size_t to = std::min(wav.size(), dataStart + static_cast<std::size_t>(toSeconds * kRate) * 4);
    for (std::size_t at = from; at + 1 < to; at += 2) {
        int16_t sample = 0;
        std::memcpy(&sample, wav.data() + at, 2);
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}


struct TextureDeleter {
    void operator()(GfTexture* texture) const { gf::freeTexture(texture); }
};
using Picture = std::unique_ptr<GfTexture, TextureDeleter>;

inline Picture readPicture(const std::filesystem::path& path)
{
    const std::string bytes = readText(path);
    return Picture(gf::decodeImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

inline uint32_t pixelAt(const Picture& picture, int x, int y)
{
    return picture->pixels[y * picture->width + x] & 0x00FFFFFF;
}

} // namespace kel::test
