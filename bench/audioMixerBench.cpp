// The mixer's cost for one second of output with 16 voices playing (half of them in a volume
// slide), measured against copying the same 16 seconds of samples with memcpy.
#include "platform/audio/AudioMixer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using kel::AudioMixer;

// One second of frames at the mixer's rate, for each of the sixteen voices.
constexpr int kVoices = 16;
constexpr int kFrames = AudioMixer::kRate;
constexpr int kBlock = 512; // frames per device callback

// Builds a 16-bit stereo PCM RIFF WAVE in memory at the mixer's rate; put writes each field
// little-endian.
std::vector<uint8_t> toneWav(int frames, int seed)
{
    std::vector<uint8_t> out;
    auto put = [&out](uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            out.push_back(uint8_t(value >> (8 * i)));
    };
    // Four bytes per frame: two channels of two bytes.
    const uint32_t dataBytes = uint32_t(frames) * 4;
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size counts what follows its first eight bytes: 36 bytes of header plus the data.
    put(36 + dataBytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(16, 4);
    put(1, 2);
    put(2, 2);
    put(AudioMixer::kRate, 4);
    put(AudioMixer::kRate * 4, 4);
    put(4, 2);
    put(16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put(dataBytes, 4);
    for (int i = 0; i < frames * 2; ++i)
        put(uint16_t(((i * 37 + seed * 101) % 4000) - 2000), 2);
    return out;
}

void BM_MixSixteenVoices(benchmark::State& state)
{
    AudioMixer mixer;
    for (int v = 0; v < kVoices; ++v) {
        const std::vector<uint8_t> wav = toneWav(kFrames, v);
        const kel::AudioHandle stream = mixer.createStream(wav.data(), wav.size(), "bench.wav");
        mixer.play(stream, true);
        if (v % 2 == 1)
            mixer.slideVolume(stream, 10, 60 * 60 * 1000);
    }
    std::vector<int16_t> out(kBlock * 2);
    for (auto _ : state) {
        // Whole blocks are rendered until kFrames is reached, so up to kBlock - 1 frames beyond
        // one second may be mixed.
        for (int done = 0; done < kFrames; done += kBlock)
            mixer.render(out.data(), kBlock);
        benchmark::DoNotOptimize(out.data());
    }
    // An item is one frame of one voice, matching the copy reference.
    state.SetItemsProcessed(state.iterations() * kFrames * kVoices);
}
BENCHMARK(BM_MixSixteenVoices)->Unit(benchmark::kMillisecond);

// The reference: the same 16 seconds of samples, only copied.
void BM_CopySixteenVoices(benchmark::State& state)
{
    // The same sample pattern that toneWav writes.
    std::vector<std::vector<int16_t>> voices(kVoices, std::vector<int16_t>(std::size_t(kFrames) * 2));
    for (int v = 0; v < kVoices; ++v) {
        for (std::size_t i = 0; i < voices[v].size(); ++i)
            voices[v][i] = int16_t(((int(i) * 37 + v * 101) % 4000) - 2000);
    }
    std::vector<int16_t> out(kBlock * 2);
    for (auto _ : state) {
        for (int done = 0; done < kFrames; done += kBlock) {
            // The last block is cut to the frames that remain.
            const int frames = std::min(kBlock, kFrames - done);
            for (const auto& voice : voices)
                std::memcpy(out.data(), voice.data() + std::size_t(done) * 2, std::size_t(frames) * 4);
            // Keeps the copies from being dropped as unread.
            benchmark::ClobberMemory();
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * kFrames * kVoices);
}
BENCHMARK(BM_CopySixteenVoices)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
