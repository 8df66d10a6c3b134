// Sound files made in code for the audio tests: WAV written field by field, and the offline
// mixer driven frame by frame.
#pragma once

#include "platform/audio/AudioMixer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kel::test {

using Bytes = std::vector<uint8_t>;

inline void putLe(Bytes& out, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        out.push_back(uint8_t(value >> (8 * i)));
}

inline void putTag(Bytes& out, const char* tag)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(tag[i]));
}

// A PCM WAV file: data holds the raw sample bytes as they lie in the file.
inline Bytes wavFile(const Bytes& data, int channels, int rate, int bits)
{
    Bytes out;
    out.reserve(44 + data.size());
    putTag(out, "RIFF");
    putLe(out, uint32_t(36 + data.size()), 4);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putLe(out, 16, 4);
    putLe(out, 1, 2);
    putLe(out, uint32_t(channels), 2);
    putLe(out, uint32_t(rate), 4);
    putLe(out, uint32_t(rate * channels * bits / 8), 4);
    putLe(out, uint32_t(channels * bits / 8), 2);
    putLe(out, uint32_t(bits), 2);
    putTag(out, "data");
    putLe(out, uint32_t(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// 16-bit stereo at the mixer's rate: decoded without any conversion.
inline Bytes wavStereo(const std::vector<int16_t>& interleaved)
{
    Bytes data;
    for (int16_t sample : interleaved)
        putLe(data, uint16_t(sample), 2);
    return wavFile(data, 2, AudioMixer::kRate, 16);
}

// frames of left = value, right = -value.
inline Bytes wavConstant(int frames, int16_t value)
{
    std::vector<int16_t> samples;
    for (int i = 0; i < frames; ++i) {
        samples.push_back(value);
        samples.push_back(int16_t(-value));
    }
    return wavStereo(samples);
}

// frames whose left sample is its index + 1 and right the negative: the position shows in the output.
inline Bytes wavRamp(int frames)
{
    std::vector<int16_t> samples;
    for (int i = 0; i < frames; ++i) {
        samples.push_back(int16_t(i + 1));
        samples.push_back(int16_t(-(i + 1)));
    }
    return wavStereo(samples);
}

inline std::vector<int16_t> render(AudioMixer& mixer, int frames)
{
    std::vector<int16_t> out(std::size_t(frames) * 2);
    mixer.render(out.data(), frames);
    return out;
}

inline int framesOf(int milliseconds)
{
    return milliseconds * AudioMixer::kRate / 1000;
}

} // namespace kel::test
