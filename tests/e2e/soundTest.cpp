#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace kel {
namespace {

using test::ProgramRun;
using test::TemporaryFolder;

constexpr int kRate = 44100;

void putWord(std::string& bytes, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A tenth of a second of a square wave, 16-bit stereo at 44.1 kHz.
std::string beepWav()
{
    const int frames = kRate / 10;
    std::string samples;
    for (int i = 0; i < frames; ++i) {
        const int16_t value = (i / 50) % 2 ? 8000 : -8000;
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

// The loudest sample of the output between two times.
int peakBetween(const std::string& wav, double fromSeconds, double toSeconds)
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

TEST(soundTest, ASoundEffectIsHeardInTheWavOutputAndThenStops)
{
    TemporaryFolder folder("sound-e2e");
    const std::filesystem::path content = folder.path() / "content";
    const std::filesystem::path data = folder.path() / "data";
    std::filesystem::create_directories(content);
    std::filesystem::create_directories(data);
    std::ofstream(content / "beep.wav", std::ios::binary) << beepWav();
    std::ofstream(content / "sounds.xui") << "<xui><group><sfx id=\"beep\" uri=\"beep.wav\"/></group></xui>\n";
    const ProgramRun pack = test::runProgram(
        "vzpack", "create '" + (data / "Vantorbay.z").string() + "' '" + content.string() + "'", "", folder.path());
    ASSERT_EQ(pack.status, 0) << pack.err;

    const std::filesystem::path output = folder.path() / "out.wav";
    const ProgramRun run =
        test::runProgram("xuiview", "--data '" + data.string() + "' sounds.xui --headless --wav '" + output.string() + "'",
                         "wait 200\nplay beep\nwait 600\nplay nothing-of-that-name\nquit\n", folder.path());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "ok\nok\nok\nerror: no sound effect nothing-of-that-name and no music player\nok\n");

    const std::string wav = test::readText(output);
    ASSERT_GT(wav.size(), 44u + 0.7 * kRate * 4);
    EXPECT_EQ(peakBetween(wav, 0.0, 0.19), 0) << "silence before the effect";
    EXPECT_GT(peakBetween(wav, 0.2, 0.3), 3000) << "the effect";
    EXPECT_EQ(peakBetween(wav, 0.4, 0.75), 0) << "silence after it";
}

} // namespace
} // namespace kel
