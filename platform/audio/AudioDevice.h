// Where the mixer's output goes: the SDL2 audio device, whose thread pulls frames as the sound
// card needs them, or the silent device, which renders on the program's own clock so slides
// still end and notify without a sound card (and headless runs stay in step with their virtual
// clock). Either may pass what it renders to a WAV writer.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace kel {

class AudioMixer;
class WavWriter;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual bool isSilent() const = 0;
    // Called by the application once per frame with its clock (virtual in headless runs): the
    // silent device renders everything due up to then; the SDL device has its own thread.
    virtual void advanceTo(uint64_t milliseconds) = 0;
};

class SilentAudioDevice : public AudioDevice {
public:
    // startMilliseconds is the clock's reading that counts as the first frame. wav may be null.
    SilentAudioDevice(AudioMixer& mixer, uint64_t startMilliseconds = 0, WavWriter* wav = nullptr);

    bool isSilent() const override { return true; }
    void advanceTo(uint64_t milliseconds) override;

    uint64_t framesRendered() const { return frames_; }

private:
    AudioMixer& mixer_;
    uint64_t start_;
    WavWriter* wav_;
    uint64_t frames_ = 0;
    std::vector<int16_t> buffer_;
};

// The SDL2 device when wantSound is set and one opens, else the silent device; never null. The
// mixer and wav must outlive the device.
std::unique_ptr<AudioDevice> openAudioDevice(AudioMixer& mixer, bool wantSound, uint64_t startMilliseconds = 0,
                                             WavWriter* wav = nullptr);

} // namespace kel
