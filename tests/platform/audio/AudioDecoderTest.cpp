/*
 * Checks that decodeAudio turns WAV and Ogg Vorbis bytes into interleaved 16-bit stereo at the
 * mixer rate, and that broken input fails with one line naming the file and leaves no frames. WAV
 * bytes come from the support helpers; Ogg Vorbis files are encoded in the test with libvorbisenc
 * when it is available, and the Ogg test is skipped otherwise.
 */
#include "audioTestSupport.h"

#include "platform/audio/AudioDecoder.h"

#include <gtest/gtest.h>

#include <cmath>

#ifdef QUILLMOOR_HAVE_VORBISENC
#include <vorbis/vorbisenc.h>
#endif

namespace kel::test {
namespace {

// Wraps decodeAudio over a whole byte buffer; the name is the one failure messages must report.
bool decode(const Bytes& bytes, AudioPcm& pcm, const std::string& name = "sound.wav")
{
    return decodeAudio(bytes.data(), bytes.size(), name, pcm);
}

TEST(AudioDecoderTest, MixerFormatWavKeepsEverySample)
{
    AudioPcm pcm;
    // Stereo 16-bit WAV already in the mixer's format passes through sample for sample, extremes
    // included.
    ASSERT_TRUE(decode(wavStereo({1, -1, 32767, -32768, 300, 400}), pcm));
    EXPECT_EQ(pcm.samples, (std::vector<int16_t>{1, -1, 32767, -32768, 300, 400}));
}

TEST(AudioDecoderTest, OtherWavFormatsBecomeStereoAtTheMixerRate)
{
    // Unsigned 8-bit 0xC0 lies 0x40 above the midpoint 0x80, so it becomes 0x40 << 8 = 16384 in 16
    // bits; 0.1 s at the mixer rate should give about 4410 frames, with a few frames' leeway for
    // resampling.
    Bytes data(2205, 0xC0); // 8-bit unsigned mono, 0.1 s at 22.05 kHz, above the midpoint
    AudioPcm pcm;
    ASSERT_TRUE(decode(wavFile(data, 1, 22050, 8), pcm));
    EXPECT_NEAR(double(pcm.frames()), 4410.0, 8.0);
    const std::size_t middle = pcm.frames() / 2;
    // Mono is copied to both channels.
    EXPECT_EQ(pcm.samples[2 * middle], pcm.samples[2 * middle + 1]);
    EXPECT_NEAR(pcm.samples[2 * middle], 0x40 << 8, 256);
}

struct BrokenCase {
    const char* label;
    Bytes bytes;
};

class AudioDecoderBrokenTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(AudioDecoderBrokenTest, FailsWithOneLineNamingTheFile)
{
    AudioPcm pcm;
    ::testing::internal::CaptureStderr();
    // Decoding fails, prints exactly one line naming the file, and leaves the PCM empty.
    EXPECT_FALSE(decode(GetParam().bytes, pcm, "sfx/broken.snd"));
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("sfx/broken.snd"), std::string::npos) << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_EQ(pcm.frames(), 0u);
}

Bytes truncated(Bytes bytes, std::size_t length)
{
    bytes.resize(length);
    return bytes;
}

Bytes withByte(Bytes bytes, std::size_t at, uint8_t value)
{
    bytes[at] = value;
    return bytes;
}

// Byte 22 of a WAV header is the low byte of the channel count in its format chunk, so zeroing it
// declares no channels; the last case opens with the Ogg capture pattern and nothing valid after
// it.
INSTANTIATE_TEST_SUITE_P(
    Files, AudioDecoderBrokenTest,
    ::testing::Values(BrokenCase{"empty", {}}, BrokenCase{"text", Bytes{'h', 'e', 'l', 'l', 'o'}},
                      BrokenCase{"header only", truncated(wavConstant(10, 5), 20)},
                      BrokenCase{"no frames", wavStereo({})},
                      BrokenCase{"zero channels", withByte(wavConstant(10, 5), 22, 0)},
                      BrokenCase{"ogg garbage", Bytes{'O', 'g', 'g', 'S', 0, 2, 9, 9, 9, 9, 9, 9, 9, 9}}),
    [](const auto& info) {
        // Test names may not hold spaces, so each label's spaces become underscores.
        std::string name = info.param.label;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

#ifdef QUILLMOOR_HAVE_VORBISENC
// An Ogg Vorbis file of a 440 Hz tone, encoded in the test with libvorbisenc.
Bytes vorbisTone(int frames, int rate)
{
    vorbis_info info;
    vorbis_info_init(&info);
    // Two channels at the given rate, variable bitrate at quality 0.4.
    vorbis_encode_init_vbr(&info, 2, rate, 0.4f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    Bytes out;
    auto append = [&out](const ogg_page& page) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    ogg_packet header, commentPacket, codebooks;
    // The three header packets are flushed onto pages of their own before any audio.
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebooks);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0)
        append(page);
    // The left channel holds a 440 Hz sine at half amplitude and the right the same sine negated.
    float** buffer = vorbis_analysis_buffer(&dsp, frames);
    for (int i = 0; i < frames; ++i) {
        const float value = 0.5f * std::sin(2.0f * float(M_PI) * 440.0f * float(i) / float(rate));
        buffer[0][i] = value;
        buffer[1][i] = -value;
    }
    vorbis_analysis_wrote(&dsp, frames);
    // Writing zero frames marks the end of the stream so the encoder emits its last blocks.
    vorbis_analysis_wrote(&dsp, 0);
    ogg_packet packet;
    // Each finished block is analysed and its packets moved into the stream, with full pages
    // appended as they fill.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
            ogg_stream_packetin(&stream, &packet);
            while (ogg_stream_pageout(&stream, &page) != 0)
                append(page);
        }
    }
    // A last flush writes out the page still partly filled.
    while (ogg_stream_flush(&stream, &page) != 0)
        append(page);
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

double rms(const AudioPcm& pcm, int channel)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < pcm.frames(); ++i)
        sum += double(pcm.samples[2 * i + channel]) * pcm.samples[2 * i + channel];
    // Root mean square of one channel; a sine of amplitude A gives A / sqrt(2).
    return std::sqrt(sum / double(pcm.frames()));
}

TEST(AudioDecoderTest, OggVorbisDecodesToTheTone)
{
    AudioPcm pcm;
    ASSERT_TRUE(decode(vorbisTone(22050, 44100), pcm, "music/tone.ogg"));
    EXPECT_EQ(pcm.frames(), 22050u);
    // Half of full scale gives 0.5 * 32767 / 1.414, about 11585, allowed 5% either way for the
    // lossy codec.
    const double expected = 0.5 * 32767.0 / std::sqrt(2.0);
    EXPECT_NEAR(rms(pcm, 0), expected, expected * 0.05);
    double product = 0.0;
    for (std::size_t i = 0; i < pcm.frames(); ++i)
        product += double(pcm.samples[2 * i]) * pcm.samples[2 * i + 1];
    EXPECT_LT(product, 0.0) << "the right channel is the left one negated";
}

TEST(AudioDecoderTest, OggVorbisAtAnotherRateIsResampled)
{
    AudioPcm pcm;
    ASSERT_TRUE(decode(vorbisTone(11025, 22050), pcm, "music/tone.ogg"));
    // 11025 frames at 22050 Hz is half a second, which at the mixer rate is about 22050 frames.
    EXPECT_NEAR(double(pcm.frames()), 22050.0, 16.0);
}

TEST(AudioDecoderTest, TruncatedOggVorbisFailsOrDecodesWhatIsThere)
{
    const Bytes whole = vorbisTone(22050, 44100);
    AudioPcm pcm;
    ::testing::internal::CaptureStderr();
    // Half a file may fail or decode only the part that is there, but 60 bytes cannot hold even
    // the headers, so that must fail; the captured messages are discarded.
    const bool ok = decode(truncated(whole, whole.size() / 2), pcm, "music/cut.ogg");
    AudioPcm headerOnly;
    const bool header = decode(truncated(whole, 60), headerOnly, "music/cut.ogg");
    ::testing::internal::GetCapturedStderr();
    if (ok) {
        EXPECT_LT(pcm.frames(), 22050u);
    }
    EXPECT_FALSE(header);
}
#else
// Without the encoder no Ogg file can be made, so the test reports itself skipped.
TEST(AudioDecoderTest, OggVorbisDecodesToTheTone)
{
    GTEST_SKIP() << "libvorbisenc is not installed; no Ogg Vorbis file can be made";
}
#endif

} // namespace
} // namespace kel::test
