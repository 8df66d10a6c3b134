// The program's own mixer, standing in for the audio library the engine was written against:
// samples and looping streams decoded from memory blocks, voices with play, pause, volume and
// volume slides, a one-shot notification at the end of a slide, and two global volumes (sound
// effects and music). Output is 44.1 kHz 16-bit stereo, rendered by whoever drives the mixer:
// the SDL device's thread, the silent device on the program's clock, or a test.
//
// Threads: every call but render belongs to the main thread. render runs on the device's thread
// and only queues slide completions; deliverCompletions, called by the application once per
// frame, runs them on the main thread under the audio lock, so a notification never races the
// main thread's use of the same nodes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace kel {

struct AudioPcm;

// 0 is never a valid handle.
using AudioHandle = uint32_t;
// Called on the main thread, once, when a slide ends, is replaced by a new one or is completed.
using AudioSlideDone = void (*)(void* user, AudioHandle channel);

// The ids of the two global volumes, as the start-up code and the volume sliders name them.
enum AudioGroup : int32_t {
    kAudioGroupSamples = 4, // sound effects
    kAudioGroupStreams = 5, // music
};

enum AudioChannelState : int32_t {
    kAudioStopped = 0,
    kAudioPlaying = 1,
    kAudioPaused = 3,
};

// A slide target that fades to silence and then stops the channel.
constexpr int kAudioSlideToStop = -2;

class AudioMixer {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    AudioMixer();
    ~AudioMixer();

    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Decoded whole now; the caller may free data afterwards. A sample has one voice, restarted
    // by every sampleChannel. 0 when the data cannot be decoded (reported on stderr with name).
    AudioHandle loadSample(const uint8_t* data, std::size_t length, bool loop, const std::string& name);
    // A new channel handle for the sample's voice, rewound and stopped; the handle given out
    // before no longer answers (it counts as stopped).
    AudioHandle sampleChannel(AudioHandle sample);
    void stopSample(AudioHandle sample);
    void freeSample(AudioHandle sample);

    // A looping music stream; the stream handle is its channel. 0 when it cannot be decoded.
    AudioHandle createStream(const uint8_t* data, std::size_t length, const std::string& name);
    // Drops the stream with its slide and every completion still queued for it, undelivered.
    void freeStream(AudioHandle stream);

    // restart plays from the beginning; otherwise a paused or stopped channel goes on where it
    // stood. False for an unknown channel.
    bool play(AudioHandle channel, bool restart);
    void pause(AudioHandle channel);
    AudioChannelState state(AudioHandle channel) const;
    // The next frame the channel plays; 0 for an unknown channel.
    std::size_t position(AudioHandle channel) const;

    // Volumes are 0..100 (clamped).
    void setVolume(AudioHandle channel, int volume);
    int volume(AudioHandle channel) const;
    // Moves the volume linearly to target (0..100, or kAudioSlideToStop) over milliseconds of
    // output, whether the channel plays, is paused or stopped. A slide already running on the
    // channel is completed first (completeSlide). A zero-length slide ends at once and notifies
    // at the next delivery. done (may be null) is called once when the slide ends.
    void slideVolume(AudioHandle channel, int target, uint32_t milliseconds, AudioSlideDone done = nullptr,
                     void* user = nullptr);
    // Ends the channel's slide now (final volume, stop for kAudioSlideToStop) and runs, here and
    // under the audio lock, every notification of the channel not yet delivered, oldest first.
    void completeSlide(AudioHandle channel);
    bool isSliding(AudioHandle channel) const;

    // Clamped to 0..100; an unknown group is ignored.
    void setGlobalVolume(int group, int volume);
    int globalVolume(int group) const;

    // Mixes the next frames (stereo, interleaved) into out, clipped to 16 bits. Never throws.
    void render(int16_t* out, int frames) noexcept;
    // Runs the notifications queued before this call, each under the audio lock.
    void deliverCompletions();
    std::size_t queuedCompletions() const;

    // The process-wide lock that every notification runs under; main-thread code that shares
    // state with notifications may take it too (it is recursive).
    std::recursive_mutex& audioLock() { return audioLock_; }

private:
    struct Completion {
        AudioHandle channel;
        AudioSlideDone done;
        void* user;
    };
    struct Slide {
        float from = 0.0f;
        float to = 0.0f;
        bool stopAtEnd = false;
        uint32_t length = 0; // frames
        uint32_t elapsed = 0;
        AudioSlideDone done = nullptr;
        void* user = nullptr;
    };
    struct Source;

    AudioHandle addSource(std::shared_ptr<const AudioPcm> pcm, bool loop, int group);
    Source* findSource(AudioHandle handle) const;
    Source* findChannel(AudioHandle channel) const;
    void freeSource(AudioHandle handle);
    AudioHandle newHandle();
    void endSlide(Source& source);
    bool takeOldestCompletion(AudioHandle channel, Completion& completion);
    void runCompletion(const Completion& completion);
    void mixSource(Source& source, float* mix, int frames);

    mutable std::mutex mutex_; // the mixer's state, shared with render
    std::recursive_mutex audioLock_;
    std::vector<std::unique_ptr<Source>> sources_;
    std::vector<Completion> completions_;
    std::vector<float> mix_;
    AudioHandle lastHandle_ = 0;
    int sampleVolume_ = 100;
    int streamVolume_ = 100;
};

// The mixer every sound node plays through.
AudioMixer& audioMixer();

} // namespace kel
