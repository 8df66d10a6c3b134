/*
 * Drives the AudioMixer offline: tests build WAV bytes in code, load them as samples or streams,
 * call render() for a frame count and read back the interleaved 16-bit stereo output. Volume
 * slides only queue their completion notifications, which run when deliverCompletions is called or
 * when a new slide replaces one. The note callback records each notified channel and thread in a
 * Notes object and checks from another thread whether the mixer's audio lock is held. The fixture
 * points notes.mixer at its own mixer, so note must only be passed with &notes from this fixture.
 */
#include "audioTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>

namespace kel::test {
namespace {

// Record of notifications; lockHeld starts true and is only ever ANDed, so one notification that
// found the lock free leaves it false for the rest of the test.
struct Notes {
    std::vector<AudioHandle> channels;
    std::vector<std::thread::id> threads;
    bool lockHeld = true;
    AudioMixer* mixer = nullptr;
};

// Notification callback: user must point to a Notes whose mixer is set, since the lock probe goes
// through it.
void note(void* user, AudioHandle channel)
{
    auto* notes = static_cast<Notes*>(user);
    notes->channels.push_back(channel);
    notes->threads.push_back(std::this_thread::get_id());
    // The audio lock is recursive: another thread must not get it while a notification runs.
    bool free = false;
    // The lambda captures free by reference, so the thread is joined before free is read; a
    // successful try_lock is released at once so the mixer is not left locked.
    std::thread([&] {
        free = notes->mixer->audioLock().try_lock();
        if (free)
            notes->mixer->audioLock().unlock();
    }).join();
    notes->lockHeld = notes->lockHeld && !free;
}

class AudioMixerTest : public ::testing::Test {
protected:
    // note reaches the mixer only through notes.mixer, so it is set here, before any test body
    // runs.
    AudioMixerTest() { notes.mixer = &mixer; }

    // Fails the test non-fatally on a zero handle but still returns it; the stream is not started.
    AudioHandle stream(const Bytes& wav)
    {
        const AudioHandle handle = mixer.createStream(wav.data(), wav.size(), "test.wav");
        EXPECT_NE(handle, 0u);
        return handle;
    }
    // Returns the channel handle, not the sample handle, with the channel already playing.
    AudioHandle playingSample(const Bytes& wav, bool loop)
    {
        const AudioHandle sample = mixer.loadSample(wav.data(), wav.size(), loop, "test.wav");
        const AudioHandle channel = mixer.sampleChannel(sample);
        EXPECT_TRUE(mixer.play(channel, true));
        return channel;
    }

    AudioMixer mixer;
    Notes notes;
};

TEST_F(AudioMixerTest, SamplePlaysItsFramesOnceThenStops)
{
    // wavRamp(100) gives left = i + 1 and right = -(i + 1). 150 frames are 300 values: indices 0
    // to 199 carry the ramp unchanged, and 200 to 299 are silent because a non-looping sample
    // stops at its end.
    const AudioHandle channel = playingSample(wavRamp(100), false);
    const std::vector<int16_t> out = render(mixer, 150);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(out[2 * i], i + 1);
        ASSERT_EQ(out[2 * i + 1], -(i + 1));
    }
    for (int i = 200; i < 300; ++i)
        ASSERT_EQ(out[i], 0);
    EXPECT_EQ(mixer.state(channel), kAudioStopped);
}

TEST_F(AudioMixerTest, LoopingSampleWrapsAround)
{
    const AudioHandle channel = playingSample(wavRamp(10), true);
    const std::vector<int16_t> out = render(mixer, 25);
    // Frame 24 of a 10-frame loop reads 24 % 10 + 1 = 5; the channel is still playing afterwards.
    for (int i = 0; i < 25; ++i)
        ASSERT_EQ(out[2 * i], i % 10 + 1);
    EXPECT_EQ(mixer.state(channel), kAudioPlaying);
}

TEST_F(AudioMixerTest, NewChannelRestartsTheOneVoiceAndRetiresTheOldHandle)
{
    const Bytes wav = wavRamp(50);
    const AudioHandle sample = mixer.loadSample(wav.data(), wav.size(), false, "test.wav");
    const AudioHandle first = mixer.sampleChannel(sample);
    mixer.play(first, true);
    render(mixer, 20);
    // After 20 rendered frames, a new channel on the same sample restarts the voice at frame 0, so
    // the next frame's left value is 1, and the first handle reads as stopped.
    const AudioHandle second = mixer.sampleChannel(sample);
    mixer.play(second, true);
    EXPECT_NE(first, second);
    EXPECT_EQ(mixer.state(first), kAudioStopped);
    EXPECT_EQ(render(mixer, 1)[0], 1);
}

TEST_F(AudioMixerTest, SlideFollowsALineAndNotifiesOnceOnDelivery)
{
    const AudioHandle channel = stream(wavConstant(100, 10000));
    mixer.play(channel, true);
    mixer.slideVolume(channel, 0, 10, note, &notes);
    const int length = framesOf(10);
    const std::vector<int16_t> out = render(mixer, length + 10);
    for (int i = 0; i < length; ++i) {
        // The channel starts at volume 100 and falls linearly toward 0 over length frames. volume
        // * 100 / 10000 is volume / 100, so at i = length / 2 the volume is 50 and the expected
        // left sample is 5000.
        const float volume = 100.0f - 100.0f * float(i) / float(length);
        ASSERT_EQ(out[2 * i], int16_t(std::lrint(10000.0f * (volume * 100.0f / 10000.0f)))) << i;
    }
    EXPECT_EQ(out[2 * length], 0);
    // The slide has already ended here, yet its notification is still queued; the second delivery
    // below must not repeat it.
    EXPECT_TRUE(notes.channels.empty()) << "notifications wait for the main thread";
    mixer.deliverCompletions();
    render(mixer, 1000);
    mixer.deliverCompletions();
    EXPECT_EQ(notes.channels, std::vector<AudioHandle>{channel});
    EXPECT_EQ(mixer.state(channel), kAudioPlaying);
    EXPECT_EQ(mixer.volume(channel), 0);
}

TEST_F(AudioMixerTest, SlideToStopEndsSilentAndStopped)
{
    const AudioHandle channel = stream(wavConstant(100, 1000));
    mixer.play(channel, true);
    mixer.slideVolume(channel, kAudioSlideToStop, 250);
    // One frame short of 250 ms the slide is still running; the last frame ends it and applies the
    // stop.
    render(mixer, framesOf(250) - 1);
    EXPECT_TRUE(mixer.isSliding(channel));
    render(mixer, 1);
    EXPECT_FALSE(mixer.isSliding(channel));
    EXPECT_EQ(mixer.state(channel), kAudioStopped);
}

TEST_F(AudioMixerTest, ZeroLengthSlideEndsAtOnceAndNotifiesAtTheNextDelivery)
{
    const AudioHandle channel = stream(wavConstant(100, 1000));
    mixer.play(channel, true);
    mixer.slideVolume(channel, kAudioSlideToStop, 0, note, &notes);
    // A zero-length slide takes effect inside slideVolume, but its notification still waits for
    // the next delivery.
    EXPECT_EQ(mixer.state(channel), kAudioStopped);
    EXPECT_TRUE(notes.channels.empty());
    mixer.deliverCompletions();
    EXPECT_EQ(notes.channels.size(), 1u);
}

TEST_F(AudioMixerTest, SlideRunsOnAPausedChannel)
{
    const AudioHandle channel = stream(wavConstant(100, 1000));
    mixer.play(channel, true);
    mixer.pause(channel);
    mixer.slideVolume(channel, 40, 20, note, &notes);
    // A paused channel outputs silence, yet its slide still advances to 40 and notifies, and the
    // channel stays paused.
    const std::vector<int16_t> out = render(mixer, framesOf(20));
    EXPECT_EQ(out[0], 0);
    mixer.deliverCompletions();
    EXPECT_EQ(notes.channels.size(), 1u);
    EXPECT_EQ(mixer.state(channel), kAudioPaused);
    EXPECT_EQ(mixer.volume(channel), 40);
}

TEST_F(AudioMixerTest, NewSlideFirstCompletesTheRunningOne)
{
    const AudioHandle channel = stream(wavConstant(100, 1000));
    mixer.play(channel, true);
    mixer.slideVolume(channel, kAudioSlideToStop, 1000, note, &notes);
    render(mixer, 100);
    // After 100 frames the 1000 ms slide is unfinished. Starting another slide completes it inside
    // this call: its notification runs and its stop applies. The new slide then raises the stopped
    // channel to 50 and, having no callback, adds no notification.
    mixer.slideVolume(channel, 50, 10);
    EXPECT_EQ(notes.channels.size(), 1u) << "the old notification runs before the new slide starts";
    EXPECT_EQ(mixer.state(channel), kAudioStopped) << "and its end action applied";
    EXPECT_EQ(mixer.volume(channel), 0);
    render(mixer, framesOf(10));
    mixer.deliverCompletions();
    EXPECT_EQ(notes.channels.size(), 1u);
    EXPECT_EQ(mixer.volume(channel), 50);
}

TEST_F(AudioMixerTest, NewSlideDeliversAnEndedButUndeliveredOneFirst)
{
    const AudioHandle channel = stream(wavConstant(100, 1000));
    mixer.play(channel, true);
    mixer.slideVolume(channel, 20, 1, note, &notes);
    render(mixer, 100);
    EXPECT_EQ(mixer.queuedCompletions(), 1u);
    // The 1 ms slide has ended and is queued; the new slide delivers it within the call, which
    // empties the queue.
    mixer.slideVolume(channel, 60, 1);
    EXPECT_EQ(notes.channels.size(), 1u);
    EXPECT_EQ(mixer.queuedCompletions(), 0u);
}

TEST_F(AudioMixerTest, NotificationsRunOnTheDeliveringThreadUnderTheAudioLock)
{
    const AudioHandle channel = stream(wavConstant(100, 1000));
    mixer.slideVolume(channel, 10, 5, note, &notes);
    // Renders on another thread, joined before delivery, so the notification can only have run on
    // the test thread inside deliverCompletions.
    std::thread([&] { render(mixer, 1000); }).join();
    mixer.deliverCompletions();
    ASSERT_EQ(notes.threads.size(), 1u);
    EXPECT_EQ(notes.threads[0], std::this_thread::get_id());
    EXPECT_TRUE(notes.lockHeld);
}

TEST_F(AudioMixerTest, FreeingAStreamDropsItsQueuedNotifications)
{
    const AudioHandle channel = stream(wavConstant(100, 1000));
    // A zero-length slide queues a completion at once; freeing the stream discards it, the freed
    // handle reads as stopped and play on it fails.
    mixer.slideVolume(channel, 10, 0, note, &notes);
    mixer.freeStream(channel);
    mixer.deliverCompletions();
    EXPECT_TRUE(notes.channels.empty());
    EXPECT_EQ(mixer.state(channel), kAudioStopped);
    EXPECT_FALSE(mixer.play(channel, true));
}

// Group volumes to set, and the expected left output of the sample voice (1000) and the stream
// voice (2000) each rendered alone.
struct GlobalCase {
    int samples;
    int streams;
    int16_t sampleOut;
    int16_t streamOut;
};

class AudioMixerGlobalTest : public AudioMixerTest, public ::testing::WithParamInterface<GlobalCase> {};

TEST_P(AudioMixerGlobalTest, GroupsScaleTheirOwnVoicesAndClamp)
{
    const GlobalCase& c = GetParam();
    const AudioHandle sample = playingSample(wavConstant(100, 1000), false);
    const Bytes music = wavConstant(100, 2000);
    const AudioHandle channel = mixer.createStream(music.data(), music.size(), "music.wav");
    mixer.play(channel, true);
    mixer.setGlobalVolume(kAudioGroupSamples, c.samples);
    mixer.setGlobalVolume(kAudioGroupStreams, c.streams);
    EXPECT_EQ(mixer.globalVolume(kAudioGroupSamples), std::clamp(c.samples, 0, 100));
    // Pausing the stream isolates the sample voice; then the stream resumes and the sample's
    // channel is muted to isolate the stream.
    mixer.pause(channel);
    EXPECT_EQ(render(mixer, 1)[0], c.sampleOut);
    mixer.play(channel, false);
    mixer.setVolume(sample, 0);
    EXPECT_EQ(render(mixer, 1)[0], c.streamOut);
}

INSTANTIATE_TEST_SUITE_P(Volumes, AudioMixerGlobalTest,
                         ::testing::Values(GlobalCase{100, 100, 1000, 2000}, GlobalCase{50, 25, 500, 500},
                                           GlobalCase{150, -5, 1000, 0}, GlobalCase{0, 100, 0, 2000}));

TEST_F(AudioMixerTest, LoudVoicesClipTo16Bits)
{
    playingSample(wavConstant(10, 30000), false);
    const AudioHandle channel = stream(wavConstant(10, 30000));
    mixer.play(channel, true);
    // Two voices at 30000 sum to 60000 on the left and -60000 on the right; the output saturates
    // at the 16-bit limits instead of wrapping.
    const std::vector<int16_t> out = render(mixer, 1);
    EXPECT_EQ(out[0], 32767);
    EXPECT_EQ(out[1], -32768);
}

} // namespace
} // namespace kel::test
