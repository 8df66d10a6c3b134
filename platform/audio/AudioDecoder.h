// Sound files into the mixer's format: WAV (through SDL) or Ogg Vorbis (through stb_vorbis),
// chosen by the file's first bytes, converted to 44.1 kHz 16-bit stereo.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kel {

struct AudioPcm {
    std::vector<int16_t> samples; // interleaved left, right

    std::size_t frames() const { return samples.size() / 2; }
};

// False, with one line on stderr naming name, for data that is neither format, is broken, or
// holds no sound.
bool decodeAudio(const uint8_t* data, std::size_t length, const std::string& name, AudioPcm& pcm);

} // namespace kel
