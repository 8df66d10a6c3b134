/*
 * Chooses and drives the mixer's output. One option is an SDL device whose callback thread pulls
 * mixed frames and can copy them to a WAV writer. The other is a silent device that renders on
 * demand up to the application's clock; it is also the fallback when no SDL device opens.
 */
#include "AudioDevice.h"

#include "AudioMixer.h"
#include "WavWriter.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

namespace kel {

namespace {

constexpr int kDeviceFrames = 512;
constexpr int kSilentBlock = 1024;

class SdlAudioDevice : public AudioDevice {
public:
    SdlAudioDevice(AudioMixer& mixer, WavWriter* wav) : mixer_(mixer), wav_(wav) {}
    ~SdlAudioDevice() override { close(); }

    bool open()
    {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        // Stereo 16-bit at the mixer's rate, pulled 512 frames at a time; the callback reaches
        // this object through userdata.
        SDL_AudioSpec wanted{};
        wanted.freq = AudioMixer::kRate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = AudioMixer::kChannels;
        wanted.samples = kDeviceFrames;
        wanted.callback = &SdlAudioDevice::fill;
        wanted.userdata = this;
        // No changes allowed: SDL converts to whatever the card wants.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (device_ == 0) {
            // Undoes the subsystem start above, as close does after a successful open.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        // SDL opens devices paused; this starts the callbacks.
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    bool isSilent() const override { return false; }
    void advanceTo(uint64_t) override {}

private:
    void close()
    {
        if (device_ == 0)
            return;
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        device_ = 0;
    }

    // Runs on SDL's thread: nothing may throw out of here.
    static void SDLCALL fill(void* user, Uint8* stream, int bytes)
    {
        auto* self = static_cast<SdlAudioDevice*>(user);
        // Four bytes per frame, so 512 frames arrive as 2048 bytes.
        const int frames = bytes / int(sizeof(int16_t) * AudioMixer::kChannels);
        auto* out = reinterpret_cast<int16_t*>(stream);
        self->mixer_.render(out, frames);
        if (self->wav_ == nullptr)
            return;
        try {
            self->wav_->write(out, frames);
        } catch (...) {
            self->wav_ = nullptr;
        }
    }

    AudioMixer& mixer_;
    WavWriter* wav_;
    SDL_AudioDeviceID device_ = 0;
};

} // namespace

SilentAudioDevice::SilentAudioDevice(AudioMixer& mixer, uint64_t startMilliseconds, WavWriter* wav)
    : mixer_(mixer), start_(startMilliseconds), wav_(wav), buffer_(kSilentBlock * AudioMixer::kChannels)
{
}

void SilentAudioDevice::advanceTo(uint64_t milliseconds)
{
    if (milliseconds <= start_)
        return;
    // Frames due since the start: 1500 ms after it is 66150 frames at 44100 Hz, rendered as 64
    // blocks of 1024 and one of 614. frames_ carries what is already done, so each call renders
    // only the rest.
    const uint64_t due = (milliseconds - start_) * AudioMixer::kRate / 1000;
    while (frames_ < due) {
        const int block = static_cast<int>(std::min<uint64_t>(due - frames_, kSilentBlock));
        mixer_.render(buffer_.data(), block);
        if (wav_ != nullptr)
            wav_->write(buffer_.data(), block);
        frames_ += uint64_t(block);
    }
}

std::unique_ptr<AudioDevice> openAudioDevice(AudioMixer& mixer, bool wantSound, uint64_t startMilliseconds,
                                             WavWriter* wav)
{
    if (wantSound) {
        auto device = std::make_unique<SdlAudioDevice>(mixer, wav);
        if (device->open())
            return device;
        std::fprintf(stderr, "no sound device (%s); playing silently\n", SDL_GetError());
    }
    return std::make_unique<SilentAudioDevice>(mixer, startMilliseconds, wav);
}

} // namespace kel
