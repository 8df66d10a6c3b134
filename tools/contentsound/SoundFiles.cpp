/*
 * Writes finished audio to disk. writeWav builds a complete 16-bit mono RIFF image in memory and
 * writes it in one go. writeOggVorbis feeds stereo music to libvorbis in blocks and writes each
 * Ogg page as it completes. OutputFile owns the open file and deletes it unless close succeeds, so
 * a thrown error leaves no partial file. VorbisEncoder holds one encode's libvorbis and libogg
 * state; startVorbis must run first to write the three header packets, drain follows each buffer
 * of input, and a final flush ends the stream.
 */
#include "SoundFiles.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kel {

namespace {

// Any fixed number will do; libvorbis's examples draw a random one, which would change the
// bytes on every run.
constexpr int kStreamSerial = 0x51756d31;
// Frames handed to vorbis_analysis_buffer per call; the last chunk may be shorter.
constexpr int kEncodeFrames = 1024;

// Every error becomes an exception whose message starts with the file's path.
[[noreturn]] void fail(const std::filesystem::path& path, const std::string& reason)
{
    throw std::runtime_error(path.string() + ": " + reason);
}

// A file being written; one that is not closed successfully is removed, so a failed run leaves
// no half-written sound behind.
class OutputFile {
public:
    // When fopen fails the constructor throws with errno's text, and the destructor then never
    // runs.
    explicit OutputFile(std::filesystem::path path) : path_(std::move(path)), file_(std::fopen(path_.c_str(), "wb"))
    {
        if (file_ == nullptr)
            fail(path_, std::strerror(errno));
    }
    // file_ is still set here only when close was never reached, for instance while an exception
    // unwinds. The partial file is then closed and deleted, and errors are ignored.
    ~OutputFile()
    {
        if (file_ != nullptr) {
            std::fclose(file_);
            std::error_code ignored;
            std::filesystem::remove(path_, ignored);
        }
    }
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void write(const void* data, std::size_t length)
    {
        // Zero-length writes are skipped; a short fwrite throws.
        if (length > 0 && std::fwrite(data, 1, length, file_) != length)
            fail(path_, std::strerror(errno));
    }
    void close()
    {
        // file_ is cleared before anything can throw, so the destructor neither closes the handle
        // again nor removes the file a second time.
        std::FILE* file = std::exchange(file_, nullptr);
        const bool flushed = std::fflush(file) == 0;
        // fclose may overwrite errno, so the flush error is saved. When the flush failed, its
        // error is the one reported.
        const int flushError = errno;
        const bool closed = std::fclose(file) == 0;
        if (!flushed || !closed) {
            std::error_code ignored;
            std::filesystem::remove(path_, ignored);
            fail(path_, std::strerror(flushed ? errno : flushError));
        }
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::FILE* file_;
};

// Least significant byte first. With bytes = 2 the upper half of value is dropped.
void putLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Copies exactly four characters, without the terminator.
void putTag(std::vector<uint8_t>& out, const char* tag)
{
    out.insert(out.end(), tag, tag + 4);
}

// The libvorbis and libogg states, cleared in the reverse order of their setting up.
struct VorbisEncoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    // Set once startVorbis has initialised dsp, block and stream. Until then only info and comment
    // exist, so only they are cleared.
    bool analysing = false;

    VorbisEncoder()
    {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~VorbisEncoder()
    {
        if (analysing) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;
};

void writePage(OutputFile& file, const ogg_page& page)
{
    file.write(page.header, static_cast<std::size_t>(page.header_len));
    file.write(page.body, static_cast<std::size_t>(page.body_len));
}

// Encodes whatever whole blocks the analysis holds and writes each page as it fills.
void drain(VorbisEncoder& encoder, OutputFile& file)
{
    ogg_packet packet;
    ogg_page page;
    // blockout returns 1 while a whole block is ready. The null packet sends output through the
    // bitrate manager, which flushpacket then reads back.
    while (vorbis_analysis_blockout(&encoder.dsp, &encoder.block) == 1) {
        vorbis_analysis(&encoder.block, nullptr);
        vorbis_bitrate_addblock(&encoder.block);
        while (vorbis_bitrate_flushpacket(&encoder.dsp, &packet) == 1) {
            ogg_stream_packetin(&encoder.stream, &packet);
            // pageout yields a page only once one is full. Data that doesn't fill a page waits for
            // a later drain or the final flush.
            while (ogg_stream_pageout(&encoder.stream, &page) != 0)
                writePage(file, page);
        }
    }
}

void startVorbis(VorbisEncoder& encoder, OutputFile& file, float quality, const std::string& title)
{
    // Two channels at kSampleRate. A refused quality throws before analysing is set, so only info
    // and comment are cleared.
    if (vorbis_encode_init_vbr(&encoder.info, 2, kSampleRate, quality) != 0)
        fail(file.path(), "the Vorbis encoder refuses quality " + std::to_string(quality));
    vorbis_comment_add_tag(&encoder.comment, "TITLE", title.c_str());
    if (vorbis_analysis_init(&encoder.dsp, &encoder.info) != 0)
        fail(file.path(), "the Vorbis encoder cannot start");
    vorbis_block_init(&encoder.dsp, &encoder.block);
    ogg_stream_init(&encoder.stream, kStreamSerial);
    // From here on, the destructor must also clear dsp, block and stream.
    encoder.analysing = true;

    ogg_packet identification;
    ogg_packet comments;
    ogg_packet codebooks;
    vorbis_analysis_headerout(&encoder.dsp, &encoder.comment, &identification, &comments, &codebooks);
    ogg_stream_packetin(&encoder.stream, &identification);
    ogg_stream_packetin(&encoder.stream, &comments);
    ogg_stream_packetin(&encoder.stream, &codebooks);
    // The headers end their own page, as the format asks, so audio starts on a fresh one.
    ogg_page page;
    while (ogg_stream_flush(&encoder.stream, &page) != 0)
        writePage(file, page);
}

} // namespace

void writeWav(const std::filesystem::path& path, const Samples& samples)
{
    constexpr uint32_t kHeaderRest = 36;
    // The RIFF size field holds 36 + 2 × samples in 32 bits; any more samples than this bound
    // would overflow it.
    if (samples.size() > (std::numeric_limits<uint32_t>::max() - kHeaderRest) / 2)
        fail(path, "too long for a WAV file");
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> bytes;
    // The 36 bytes after the RIFF tag and size field, those 8 bytes, then the data.
    bytes.reserve(kHeaderRest + 8 + dataBytes);
    putTag(bytes, "RIFF");
    putLittleEndian(bytes, kHeaderRest + dataBytes, 4);
    putTag(bytes, "WAVE");
    putTag(bytes, "fmt ");
    putLittleEndian(bytes, 16, 4);              // format chunk length
    putLittleEndian(bytes, 1, 2);               // integer PCM
    putLittleEndian(bytes, 1, 2);               // mono
    putLittleEndian(bytes, kSampleRate, 4);
    putLittleEndian(bytes, kSampleRate * 2, 4); // bytes per second
    putLittleEndian(bytes, 2, 2);               // bytes per frame
    putLittleEndian(bytes, 16, 2);              // bits per sample
    putTag(bytes, "data");
    putLittleEndian(bytes, dataBytes, 4);
    for (float sample : samples)
        putLittleEndian(bytes, static_cast<uint16_t>(toPcm16(sample)), 2);

    // The file is opened only after the image is built, so a too-long input throws before any file
    // is created.
    OutputFile file(path);
    file.write(bytes.data(), bytes.size());
    file.close();
}

void writeOggVorbis(const std::filesystem::path& path, const StereoSamples& music, float quality,
                    const std::string& title)
{
    OutputFile file(path);
    VorbisEncoder encoder;
    startVorbis(encoder, file, quality, title);
    // Input goes in 1024 frames at a time, with a drain after each; 2500 frames go in as 1024,
    // 1024 and 452.
    for (std::size_t start = 0; start < music.frames(); start += kEncodeFrames) {
        const int frames = static_cast<int>(std::min<std::size_t>(kEncodeFrames, music.frames() - start));
        float** buffer = vorbis_analysis_buffer(&encoder.dsp, frames);
        // Channel 0 of the analysis buffer takes left and channel 1 takes right.
        std::copy_n(music.left.begin() + static_cast<std::ptrdiff_t>(start), frames, buffer[0]);
        std::copy_n(music.right.begin() + static_cast<std::ptrdiff_t>(start), frames, buffer[1]);
        vorbis_analysis_wrote(&encoder.dsp, frames);
        drain(encoder, file);
    }
    // No more input: the encoder closes the stream, with the exact length in its last page.
    vorbis_analysis_wrote(&encoder.dsp, 0);
    drain(encoder, file);
    ogg_page page;
    // Writes out the last, partly filled page that pageout held back.
    while (ogg_stream_flush(&encoder.stream, &page) != 0)
        writePage(file, page);
    file.close();
}

} // namespace kel
