// The "--wav" output: every frame the mixer renders, as a 16-bit stereo 44.1 kHz WAV file. The
// header's lengths are written when the file is finished, so a run that ends early still leaves a
// file whose data can be recovered, and a finished one is exact.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace kel {

class WavWriter {
public:
    // Throws Win32Exception naming path when the file cannot be created.
    explicit WavWriter(std::string path);
    // Finishes the file; an error then goes to stderr.
    ~WavWriter();

    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    // frames of interleaved stereo.
    void write(const int16_t* samples, int frames);
    // Writes the lengths and closes; throws Win32Exception naming the file on a write error.
    void finish();

    uint64_t framesWritten() const { return frames_; }
    const std::string& path() const { return path_; }

private:
    void writeHeader(uint32_t dataBytes);

    std::string path_;
    std::FILE* file_ = nullptr;
    uint64_t frames_ = 0;
    bool failed_ = false;
};

} // namespace kel
