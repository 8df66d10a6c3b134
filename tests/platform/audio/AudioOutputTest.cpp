/*
 * Tests WavWriter and SilentAudioDevice together with the mixer. The fixture names a temporary
 * file after the process id, reads it back whole as bytes and removes it in its destructor. Each
 * writer lives in an inner scope so that it is destroyed before the file is read. le32 pulls
 * little-endian header fields out of those bytes.
 */
#include "audioTestSupport.h"

#include "platform/Exception.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/WavWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace kel::test {
namespace {

class AudioOutputTest : public ::testing::Test {
protected:
    AudioOutputTest()
        : path_((std::filesystem::temp_directory_path() / ("quillmoor-wav-" + std::to_string(::getpid()) + ".wav"))
                    .string())
    {
    }
    // remove on a path that was never created just returns false, so tests that write nothing are
    // fine.
    ~AudioOutputTest() override { std::filesystem::remove(path_); }

    Bytes written() const
    {
        std::ifstream in(path_, std::ios::binary);
        // An absent file reads back as an empty byte vector.
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Caller must ensure at + 3 is within bytes.
    static uint32_t le32(const Bytes& bytes, std::size_t at)
    {
        return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16
               | uint32_t(bytes[at + 3]) << 24;
    }

    std::string path_;
    AudioMixer mixer;
};

TEST_F(AudioOutputTest, WavWriterWritesAFileTheDecoderReadsBack)
{
    {
        WavWriter wav(path_);
        const int16_t samples[] = {1, -2, 300, -400, 32767, -32768};
        wav.write(samples, 3);
        wav.finish();
    }
    const Bytes bytes = written();
    // Three stereo 16-bit frames are 12 data bytes after the 44-byte header. The RIFF size at
    // offset 4 is 36 + 12, the rate is at 24 and the data size at 40.
    ASSERT_EQ(bytes.size(), 44u + 12u);
    EXPECT_EQ(le32(bytes, 4), 36u + 12u);
    EXPECT_EQ(le32(bytes, 24), uint32_t(AudioMixer::kRate));
    EXPECT_EQ(le32(bytes, 40), 12u);
    // A byte-for-byte match with the test builder's output fixes every header field, not only the
    // three checked above.
    EXPECT_EQ(bytes, wavStereo({1, -2, 300, -400, 32767, -32768}));
}

TEST_F(AudioOutputTest, WavWriterNamesAFileItCannotCreate)
{
    try {
        // The constructor must throw an Exception whose text names the path that failed.
        WavWriter wav("/nonexistent-folder/out.wav");
        FAIL() << "no exception";
    } catch (const Exception& error) {
        EXPECT_NE(error.text().find("/nonexistent-folder/out.wav"), std::string::npos) << error.text();
    }
}

TEST_F(AudioOutputTest, SilentDeviceRendersInStepWithTheClockIntoTheWav)
{
    const Bytes tone = wavConstant(10, 1234);
    const AudioHandle channel = mixer.createStream(tone.data(), tone.size(), "tone.wav");
    mixer.play(channel, true);
    int notified = 0;
    mixer.slideVolume(channel, kAudioSlideToStop, 500, [](void* user, AudioHandle) { ++*static_cast<int*>(user); },
                      &notified);
    {
        WavWriter wav(path_);
        // The device's clock starts at 1000 ms, so advancing to 1000 renders nothing.
        SilentAudioDevice device(mixer, 1000, &wav);
        device.advanceTo(1000);
        EXPECT_EQ(device.framesRendered(), 0u);
        device.advanceTo(1250);
        device.advanceTo(1240); // a clock never goes back; nothing more is due
        EXPECT_EQ(device.framesRendered(), uint64_t(framesOf(250)));
        mixer.deliverCompletions();
        // Only 250 ms of the 500 ms slide has played, so no notification is due yet.
        EXPECT_EQ(notified, 0);
        device.advanceTo(2000);
        mixer.deliverCompletions();
        EXPECT_EQ(notified, 1);
        // From 1000 to 2000 ms is one second, which is exactly kRate frames.
        EXPECT_EQ(wav.framesWritten(), uint64_t(AudioMixer::kRate));
    }
    const Bytes bytes = written();
    // Each frame takes 4 bytes; the first frame keeps full volume (1234 and -1234), and the last
    // sample is silent.
    ASSERT_EQ(bytes.size(), 44u + 4u * AudioMixer::kRate);
    EXPECT_EQ(int16_t(bytes[44] | bytes[45] << 8), 1234);
    EXPECT_EQ(int16_t(bytes[46] | bytes[47] << 8), -1234);
    EXPECT_EQ(bytes.back(), 0);
}

TEST_F(AudioOutputTest, WithoutSoundTheDeviceIsSilentAndItsClockRuns)
{
    // false opens a device without sound, which must report itself silent.
    const auto device = openAudioDevice(mixer, false);
    ASSERT_TRUE(device->isSilent());
    int notified = 0;
    const Bytes tone = wavConstant(10, 1);
    const AudioHandle channel = mixer.createStream(tone.data(), tone.size(), "tone.wav");
    mixer.slideVolume(channel, 0, 100, [](void* user, AudioHandle) { ++*static_cast<int*>(user); }, &notified);
    // Advancing this silent device's clock to 100 ms is enough for the 100 ms slide to end and
    // notify, even though the stream was never played.
    device->advanceTo(100);
    mixer.deliverCompletions();
    EXPECT_EQ(notified, 1);
}

} // namespace
} // namespace kel::test
