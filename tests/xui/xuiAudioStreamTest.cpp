// Music streams: the unit conversions, and fades with their completions.
#include "platform/audio/soundDocument.h"
#include "xui/xuiAudioStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kel::test {
namespace {

// Volumes from 0 to 1 become mixer percent by truncation, so 0.999 gives 99, not 100. Values out
// of range clamp, and NaN gives 0.
TEST(xuiAudioStreamUnitsTest, VolumesTruncateThenClamp)
{
    const std::pair<float, int> cases[] = {{0.0f, 0}, {0.999f, 99}, {0.25f, 25}, {1.0f, 100}, {1.5f, 100},
                                           {-0.2f, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& [volume, expected] : cases)
        EXPECT_EQ(mixerVolume(volume), expected) << volume;
}

TEST(xuiAudioStreamUnitsTest, SecondsTruncateToMilliseconds)
{
    // 0.0009 s truncates to 0 ms, negative values and NaN give 0, and 1e12 s saturates at the
    // largest 32-bit value.
    const std::pair<float, uint32_t> cases[] = {{0.25f, 250}, {0.0009f, 0}, {1.9999f, 1999}, {-1.0f, 0},
                                                {std::numeric_limits<float>::quiet_NaN(), 0}, {1e12f, 0xFFFFFFFFu}};
    for (const auto& [seconds, expected] : cases)
        EXPECT_EQ(mixerMilliseconds(seconds), expected) << seconds;
}

class xuiAudioStreamTest : public ::testing::Test {
protected:
    // One sound document holds a single generated WAV. "m" names it with the sndtest: prefix and
    // "none" without it, and only "m" gets a mixer handle.
    xuiAudioStreamTest() : sounds({{"m.wav", wavConstant(1000, 1000)}})
    {
        sounds.load("<audiostream id=\"m\" uri=\"sndtest:m.wav\"/><audiostream id=\"none\" uri=\"m.wav\"/>");
        stream = sounds.find<xuiAudioStream>("m", XUI_TYPE_AUDIOSTREAM);
    }

    // The completion callback: the user pointer is the test's vector, and each call appends the id
    // of the finished stream.
    static void record(void* user, xuiAudioStream* stream)
    {
        static_cast<std::vector<std::string>*>(user)->push_back(stream->id());
    }

    SoundDocument sounds;
    xuiAudioStream* stream = nullptr;
    std::vector<std::string> done;
};

TEST_F(xuiAudioStreamTest, StreamsLoopAndContinueAfterAPause)
{
    stream->play();
    advance(50);
    stream->pause();
    // The mixer position is taken at the pause. After another 50 ms of pause, play must resume
    // from the same place.
    const std::size_t at = audioMixer().position(stream->handle());
    advance(50);
    stream->play();
    EXPECT_EQ(audioMixer().position(stream->handle()), at);
    advance(1000);
    EXPECT_EQ(audioMixer().state(stream->handle()), kAudioPlaying);
}

TEST_F(xuiAudioStreamTest, FadeOutStopsAndReportsOnce)
{
    stream->play();
    stream->fadeOutAndStop(0.1f, record, &done);
    // A 0.1 s fade lasts 100 ms of mixer time, so after 99 ms no completion has fired. The further
    // advances let it fire once and stop the stream.
    advance(99);
    EXPECT_TRUE(done.empty());
    advance(1);
    advance(100);
    EXPECT_EQ(done, std::vector<std::string>{"m"});
    EXPECT_EQ(audioMixer().state(stream->handle()), kAudioStopped);
}

TEST_F(xuiAudioStreamTest, ANewFadeReportsTheOldOneFirst)
{
    stream->fadeTo(record, 0.0f, 1.0f, &done);
    // Starting a new fade reports the pending completion of the replaced fade at once. The new
    // fade has no callback, so nothing more is added when it ends at full volume.
    stream->fadeIn(0.0f, 1.0f, 0.1f);
    EXPECT_EQ(done, std::vector<std::string>{"m"});
    EXPECT_FALSE(stream->hasPendingCompletion());
    advance(100);
    EXPECT_EQ(audioMixer().volume(stream->handle()), 100);
    EXPECT_EQ(done.size(), 1u);
}

TEST_F(xuiAudioStreamTest, AStreamWithoutHandleIgnoresEverything)
{
    xuiAudioStream* none = sounds.find<xuiAudioStream>("none", XUI_TYPE_AUDIOSTREAM);
    ASSERT_NE(none, nullptr);
    // A zero handle turns each call into a no-op: callbacks never fire and pause does not take
    // effect.
    EXPECT_EQ(none->handle(), 0u);
    none->fadeIn(0.0f, 1.0f, 0.0f, record, &done);
    none->fadeOutAndStop(0.0f, record, &done);
    none->pause();
    none->play();
    advance(10);
    EXPECT_TRUE(done.empty());
    EXPECT_FALSE(none->isPaused());
}

TEST_F(xuiAudioStreamTest, DestroyingAStreamDropsItsPendingCompletion)
{
    stream->fadeOutAndStop(0.0f, record, &done);
    // Resetting the document destroys the stream while its fade is pending, and the callback must
    // not fire afterwards.
    sounds.document().reset();
    advance(10);
    EXPECT_TRUE(done.empty());
}

} // namespace
} // namespace kel::test
