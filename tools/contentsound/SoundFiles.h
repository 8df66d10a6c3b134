// Writing the generated sounds: effects as 16-bit mono PCM WAV, music as Ogg Vorbis. Both throw
// std::runtime_error naming the file on any failure.
#pragma once

#include "Synth.h"

#include <filesystem>
#include <string>

namespace kel {

void writeWav(const std::filesystem::path& path, const Samples& samples);

// Variable bit rate at quality (-0.1 .. 1). The stream serial is fixed, so the same music gives
// the same bytes on every run.
void writeOggVorbis(const std::filesystem::path& path, const StereoSamples& music, float quality,
                    const std::string& title);

} // namespace kel
