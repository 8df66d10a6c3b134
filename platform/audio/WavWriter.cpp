/*
 * Streams rendered stereo frames into a WAV file. The constructor writes a 44-byte header with
 * zero lengths, write appends each sample as 16-bit little-endian bytes and counts the frames, and
 * finish seeks back to rewrite the header with the real data length before closing. A short write
 * only sets failed_, so write errors surface once, as the exception thrown by finish.
 */
#include "WavWriter.h"

#include "AudioMixer.h"
#include "platform/Exception.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace kel {

namespace {

constexpr uint32_t kBytesPerFrame = 2 * AudioMixer::kChannels;
// A RIFF file's lengths are 32-bit; a longer run keeps its first 4 GB of sound.
constexpr uint64_t kMaxDataBytes = 0xFFFFFFFFull - 36;

void putLe(std::vector<uint8_t>& bytes, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void putTag(std::vector<uint8_t>& bytes, const char* tag)
{
    bytes.insert(bytes.end(), tag, tag + 4);
}

} // namespace

WavWriter::WavWriter(std::string path) : path_(std::move(path))
{
    file_ = std::fopen(path_.c_str(), "wb");
    if (file_ == nullptr)
        KEL_THROW(Win32Exception, "Cannot write the sound file " + path_);
    writeHeader(0);
}

WavWriter::~WavWriter()
{
    try {
        finish();
    } catch (const Exception& error) {
        std::fprintf(stderr, "%s\n", error.text().c_str());
    }
}

void WavWriter::writeHeader(uint32_t dataBytes)
{
    std::vector<uint8_t> header;
    putTag(header, "RIFF");
    // The 36 counts the header bytes after this size field; kMaxDataBytes keeps this sum within 32
    // bits.
    putLe(header, 36 + dataBytes, 4);
    putTag(header, "WAVE");
    putTag(header, "fmt ");
    putLe(header, 16, 4);
    putLe(header, 1, 2); // PCM
    putLe(header, AudioMixer::kChannels, 2);
    putLe(header, AudioMixer::kRate, 4);
    // Byte rate: 44100 frames of 4 bytes each gives 176400.
    putLe(header, AudioMixer::kRate * kBytesPerFrame, 4);
    putLe(header, kBytesPerFrame, 2);
    putLe(header, 16, 2);
    putTag(header, "data");
    putLe(header, dataBytes, 4);
    if (std::fwrite(header.data(), 1, header.size(), file_) != header.size())
        failed_ = true;
}

void WavWriter::write(const int16_t* samples, int frames)
{
    if (file_ == nullptr || frames <= 0)
        return;
    // Room left in whole frames; once frames_ reaches the limit, count is 0 and later calls write
    // nothing.
    const uint64_t room = kMaxDataBytes / kBytesPerFrame - frames_;
    const std::size_t count = static_cast<std::size_t>(std::min<uint64_t>(uint64_t(frames), room));
    std::vector<uint8_t> bytes;
    bytes.reserve(count * kBytesPerFrame);
    // Each sample goes out as two little-endian bytes, whatever the host's byte order.
    for (std::size_t i = 0; i < count * AudioMixer::kChannels; ++i)
        putLe(bytes, static_cast<uint16_t>(samples[i]), 2);
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
        failed_ = true;
    // frames_ advances even after a failed fwrite; failed_ then makes finish throw.
    frames_ += count;
}

void WavWriter::finish()
{
    if (file_ == nullptr)
        return;
    if (std::fseek(file_, 0, SEEK_SET) != 0)
        failed_ = true;
    else
        writeHeader(static_cast<uint32_t>(frames_ * kBytesPerFrame));
    // file_ is cleared before any throw, so a second finish, such as the destructor's after an
    // explicit finish threw, returns at once.
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (failed_ || !closed)
        KEL_THROW(Win32Exception, "Cannot write the sound file " + path_);
}

} // namespace kel
