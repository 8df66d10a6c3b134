/*
 * Mixes decoded sounds for an output device. Sources hold shared decoded audio and are reached by
 * handle or by channel. Every public call and render take mutex_, while slide notifications are
 * queued under it and run outside it under audioLock_. A volume slide advances frame by frame in
 * mixSource. Its notification is run by deliverCompletions, or early by completeSlide, which
 * settles a channel's pending slide before that channel is reused or slid again.
 */
#include "AudioMixer.h"

#include "AudioDecoder.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kel {

struct AudioMixer::Source {
    AudioHandle handle = 0;
    AudioHandle channel = 0; // a sample's voice gets a new one at every sampleChannel
    std::shared_ptr<const AudioPcm> pcm;
    bool loop = false;
    int group = kAudioGroupSamples;
    AudioChannelState state = kAudioStopped;
    std::size_t position = 0; // frames
    float volume = 100.0f;
    bool sliding = false;
    Slide slide;
};

namespace {

constexpr int kMixBlock = 512;

int clampVolume(int volume)
{
    return std::clamp(volume, 0, 100);
}

// Milliseconds become frames at kRate in 64 bits, so long slides cannot overflow the product.
uint32_t framesOf(uint32_t milliseconds)
{
    return static_cast<uint32_t>(uint64_t(milliseconds) * AudioMixer::kRate / 1000);
}

int16_t clip(float value)
{
    // Clamps and then rounds to the nearest integer, so loud overlapping sources saturate instead
    // of wrapping.
    return static_cast<int16_t>(std::lrint(std::clamp(value, -32768.0f, 32767.0f)));
}

} // namespace

AudioMixer::AudioMixer()
{
    // Room for 64 queued notifications before the vector must grow; endSlide may push to it from
    // render on the audio thread.
    completions_.reserve(64);
    mix_.resize(kMixBlock * kChannels);
}

AudioMixer::~AudioMixer() = default;

AudioHandle AudioMixer::loadSample(const uint8_t* data, std::size_t length, bool loop, const std::string& name)
{
    // A sound that fails to decode yields handle 0, which every lookup treats as no sound.
    auto pcm = std::make_shared<AudioPcm>();
    if (!decodeAudio(data, length, name, *pcm))
        return 0;
    return addSource(std::move(pcm), loop, kAudioGroupSamples);
}

AudioHandle AudioMixer::createStream(const uint8_t* data, std::size_t length, const std::string& name)
{
    auto pcm = std::make_shared<AudioPcm>();
    if (!decodeAudio(data, length, name, *pcm))
        return 0;
    return addSource(std::move(pcm), true, kAudioGroupStreams);
}

AudioHandle AudioMixer::addSource(std::shared_ptr<const AudioPcm> pcm, bool loop, int group)
{
    auto source = std::make_unique<Source>();
    source->pcm = std::move(pcm);
    source->loop = loop;
    source->group = group;
    std::lock_guard lock(mutex_);
    source->handle = newHandle();
    // A stream is its own channel; a sample has none until sampleChannel.
    source->channel = group == kAudioGroupStreams ? source->handle : 0;
    sources_.push_back(std::move(source));
    return sources_.back()->handle;
}

AudioHandle AudioMixer::newHandle()
{
    // Handle 0 means none, so the counter skips it when it wraps.
    if (++lastHandle_ == 0)
        ++lastHandle_;
    return lastHandle_;
}

AudioMixer::Source* AudioMixer::findSource(AudioHandle handle) const
{
    for (const auto& source : sources_) {
        if (handle != 0 && source->handle == handle)
            return source.get();
    }
    return nullptr;
}

AudioMixer::Source* AudioMixer::findChannel(AudioHandle channel) const
{
    // Channel 0 never matches, so a sample that was never given a channel is out of reach of
    // channel calls.
    for (const auto& source : sources_) {
        if (channel != 0 && source->channel == channel)
            return source.get();
    }
    return nullptr;
}

AudioHandle AudioMixer::sampleChannel(AudioHandle sample)
{
    AudioHandle old = 0;
    {
        std::lock_guard lock(mutex_);
        const Source* source = findSource(sample);
        if (source == nullptr || source->group != kAudioGroupSamples)
            return 0;
        // The old channel is read under the lock, but its notifications run outside it, since they
        // call back into their owner.
        old = source->channel;
    }
    // The voice is taken over; whatever its old channel was waiting for is settled first.
    completeSlide(old);
    std::lock_guard lock(mutex_);
    // Looked up again because a notification may have freed the sample meanwhile. The new handle
    // leaves the old channel finding nothing, so calls still using it do nothing.
    Source* source = findSource(sample);
    if (source == nullptr)
        return 0;
    source->channel = newHandle();
    source->state = kAudioStopped;
    source->position = 0;
    source->volume = 100.0f;
    return source->channel;
}

void AudioMixer::stopSample(AudioHandle sample)
{
    std::lock_guard lock(mutex_);
    // Stops by sample handle, not by channel; a stream cannot be stopped here.
    if (Source* source = findSource(sample); source != nullptr && source->group == kAudioGroupSamples)
        source->state = kAudioStopped;
}

void AudioMixer::freeSample(AudioHandle sample)
{
    freeSource(sample);
}

void AudioMixer::freeStream(AudioHandle stream)
{
    freeSource(stream);
}

void AudioMixer::freeSource(AudioHandle handle)
{
    std::lock_guard lock(mutex_);
    const auto found = std::find_if(sources_.begin(), sources_.end(),
                                    [handle](const auto& source) { return handle != 0 && source->handle == handle; });
    if (found == sources_.end())
        return;
    const AudioHandle channel = (*found)->channel;
    // Queued notifications would reach an owner that is going away with the sound.
    std::erase_if(completions_, [channel](const Completion& completion) { return completion.channel == channel; });
    sources_.erase(found);
}

bool AudioMixer::play(AudioHandle channel, bool restart)
{
    std::lock_guard lock(mutex_);
    Source* source = findChannel(channel);
    if (source == nullptr)
        return false;
    // A sound that ran off its end is rewound even without restart.
    if (restart || source->position >= source->pcm->frames())
        source->position = 0;
    source->state = kAudioPlaying;
    return true;
}

void AudioMixer::pause(AudioHandle channel)
{
    std::lock_guard lock(mutex_);
    // Only a playing channel pauses; play resumes it from its position.
    if (Source* source = findChannel(channel); source != nullptr && source->state == kAudioPlaying)
        source->state = kAudioPaused;
}

AudioChannelState AudioMixer::state(AudioHandle channel) const
{
    std::lock_guard lock(mutex_);
    const Source* source = findChannel(channel);
    return source != nullptr ? source->state : kAudioStopped;
}

std::size_t AudioMixer::position(AudioHandle channel) const
{
    std::lock_guard lock(mutex_);
    const Source* source = findChannel(channel);
    return source != nullptr ? source->position : 0;
}

void AudioMixer::setVolume(AudioHandle channel, int volume)
{
    std::lock_guard lock(mutex_);
    // While a slide runs, mixSource overwrites this value on the next frame.
    if (Source* source = findChannel(channel))
        source->volume = static_cast<float>(clampVolume(volume));
}

int AudioMixer::volume(AudioHandle channel) const
{
    std::lock_guard lock(mutex_);
    const Source* source = findChannel(channel);
    // Truncated: during a slide, a volume of 49.9 reads as 49.
    return source != nullptr ? static_cast<int>(source->volume) : 0;
}

bool AudioMixer::isSliding(AudioHandle channel) const
{
    std::lock_guard lock(mutex_);
    const Source* source = findChannel(channel);
    return source != nullptr && source->sliding;
}

void AudioMixer::slideVolume(AudioHandle channel, int target, uint32_t milliseconds, AudioSlideDone done, void* user)
{
    // The previous slide's notification runs before this slide replaces it.
    completeSlide(channel);
    std::lock_guard lock(mutex_);
    Source* source = findChannel(channel);
    if (source == nullptr)
        return;
    Slide& slide = source->slide;
    slide = Slide{};
    slide.from = source->volume;
    slide.stopAtEnd = target == kAudioSlideToStop;
    slide.to = slide.stopAtEnd ? 0.0f : static_cast<float>(clampVolume(target));
    // At the mixer's 44100 Hz, 500 ms is 22050 frames.
    slide.length = framesOf(milliseconds);
    slide.done = done;
    slide.user = user;
    source->sliding = true;
    // A zero length ends at once, so mixSource never divides by it; the notification still waits
    // in the queue.
    if (slide.length == 0)
        endSlide(*source);
}

// Under mutex_: final volume, the stop of a fade to silence, and the notification queued.
void AudioMixer::endSlide(Source& source)
{
    source.sliding = false;
    source.volume = source.slide.to;
    if (source.slide.stopAtEnd)
        source.state = kAudioStopped;
    if (source.slide.done != nullptr)
        completions_.push_back({source.channel, source.slide.done, source.slide.user});
    source.slide = Slide{};
}

bool AudioMixer::takeOldestCompletion(AudioHandle channel, Completion& completion)
{
    std::lock_guard lock(mutex_);
    const auto queued = std::find_if(completions_.begin(), completions_.end(),
                                     [channel](const Completion& c) { return c.channel == channel; });
    if (queued != completions_.end()) {
        completion = *queued;
        completions_.erase(queued);
        return true;
    }
    Source* source = findChannel(channel);
    if (source == nullptr || !source->sliding)
        return false;
    endSlide(*source);
    // endSlide queued the notification (if any) last; take it back out to run it now.
    if (completions_.empty() || completions_.back().channel != channel) {
        // No callback was set. Returning true with a null done still tells completeSlide the slide
        // is over, and the next call finds nothing.
        completion = {channel, nullptr, nullptr};
        return true;
    }
    completion = completions_.back();
    completions_.pop_back();
    return true;
}

void AudioMixer::completeSlide(AudioHandle channel)
{
    if (channel == 0)
        return;
    Completion completion{};
    // Each notification may start another slide on the same channel; that one is settled too.
    while (takeOldestCompletion(channel, completion))
        runCompletion(completion);
}

void AudioMixer::runCompletion(const Completion& completion)
{
    if (completion.done == nullptr)
        return;
    // Notifications run under audioLock_, never under mutex_, so they may call back into the
    // mixer.
    std::lock_guard lock(audioLock_);
    completion.done(completion.user, completion.channel);
}

void AudioMixer::deliverCompletions()
{
    // Counted first, so notifications queued while these run wait for a later call.
    std::size_t due = queuedCompletions();
    // One at a time, so a notification that frees a sound also cancels that sound's own.
    while (due-- > 0) {
        Completion completion{};
        {
            std::lock_guard lock(mutex_);
            if (completions_.empty())
                return;
            completion = completions_.front();
            // Oldest first: each is taken out under the lock, then run without it.
            completions_.erase(completions_.begin());
        }
        runCompletion(completion);
    }
}

std::size_t AudioMixer::queuedCompletions() const
{
    std::lock_guard lock(mutex_);
    return completions_.size();
}

void AudioMixer::setGlobalVolume(int group, int volume)
{
    std::lock_guard lock(mutex_);
    // Any other group is ignored here and reads as 0 from globalVolume.
    if (group == kAudioGroupSamples)
        sampleVolume_ = clampVolume(volume);
    else if (group == kAudioGroupStreams)
        streamVolume_ = clampVolume(volume);
}

int AudioMixer::globalVolume(int group) const
{
    std::lock_guard lock(mutex_);
    if (group == kAudioGroupSamples)
        return sampleVolume_;
    return group == kAudioGroupStreams ? streamVolume_ : 0;
}

void AudioMixer::render(int16_t* out, int frames) noexcept
{
    // The lock is held for the whole render, so calls from other threads wait until the mix is
    // done.
    std::lock_guard lock(mutex_);
    while (frames > 0) {
        // Mixed in floats in blocks of at most 512 frames, then clipped: 1300 frames go as 512,
        // 512 and 276.
        const int block = std::min(frames, kMixBlock);
        std::fill_n(mix_.begin(), block * kChannels, 0.0f);
        for (const auto& source : sources_)
            mixSource(*source, mix_.data(), block);
        for (int i = 0; i < block * kChannels; ++i)
            out[i] = clip(mix_[i]);
        out += block * kChannels;
        frames -= block;
    }
}

// Slides advance by the frame whatever the channel's state, so a paused or stopped channel's
// fade still ends and notifies on time.
void AudioMixer::mixSource(Source& source, float* mix, int frames)
{
    const float global = static_cast<float>(source.group == kAudioGroupSamples ? sampleVolume_ : streamVolume_);
    const int16_t* samples = source.pcm->samples.data();
    const std::size_t length = source.pcm->frames();
    for (int i = 0; i < frames; ++i) {
        // Neither sliding nor playing: nothing is left to do for this block.
        if (!source.sliding && source.state != kAudioPlaying)
            return;
        if (source.sliding) {
            const Slide& slide = source.slide;
            // Linear: from 100 to 0 over 22050 frames, an elapsed count of 11025 gives 50.
            source.volume = slide.from + (slide.to - slide.from) * float(slide.elapsed) / float(slide.length);
        }
        if (source.state == kAudioPlaying) {
            // Both volumes run from 0 to 100: 50 and 80 give a gain of 0.4, which turns sample
            // 1000 into 400.
            const float gain = source.volume * global / 10000.0f;
            mix[2 * i] += samples[2 * source.position] * gain;
            mix[2 * i + 1] += samples[2 * source.position + 1] * gain;
            // At the end the position rewinds, and a sound that does not loop also stops.
            if (++source.position >= length) {
                source.position = 0;
                if (!source.loop)
                    source.state = kAudioStopped;
            }
        }
        if (source.sliding && ++source.slide.elapsed >= source.slide.length)
            endSlide(source);
    }
}

AudioMixer& audioMixer()
{
    // Constructed on first use; C++ makes that initialisation thread-safe.
    static AudioMixer mixer;
    return mixer;
}

} // namespace kel
