// A looping music stream ("audiostream" element), faded in, out and to a volume by the music
// player. Each fade may carry a completion, called on the main thread when the fade ends.
//
// A fade started while another runs on the stream first completes the running one: its final
// volume, its stop, and its completion, run before the new fade begins. Without that, a pause
// fade cut short by a resume would later pause the resumed music, and a fade-out started during
// a pause fade would never report its end, leaving the player stuck mid-switch.
#pragma once

#include "platform/audio/AudioMixer.h"
#include "xui/xuiResource.h"

#include <string>

namespace kel {

class xuiXMLAttributes;
class xuiXMLNodeCache;
class xuiAudioStream;

using xuiStreamDone = void (*)(void* user, xuiAudioStream* stream);

// Engine volumes are 0..1: x 100 truncated toward zero, clamped to 0..100.
int mixerVolume(float volume);
// Seconds to milliseconds, truncated toward zero; negative and NaN give 0.
uint32_t mixerMilliseconds(float seconds);

class xuiAudioStream : public xuiResource {
public:
    xuiAudioStream();
    ~xuiAudioStream() override;

    // Only archive members are loaded; anything else leaves the stream without a handle, and
    // every operation below then does nothing.
    void load(const std::string& path);
    // "uri".
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    // Goes on where a pause left it, else starts from the beginning.
    void play();
    void pause();
    void setVolume(float volume);
    // To silence, then stopped.
    void fadeOutAndStop(float seconds, xuiStreamDone onDone = nullptr, void* user = nullptr);
    // Keeps playing (or stays paused) at the new volume.
    void fadeTo(xuiStreamDone onDone, float target, float seconds, void* user);
    // From volume from to volume to, playing (see play).
    void fadeIn(float from, float to, float seconds, xuiStreamDone onDone = nullptr, void* user = nullptr);

    AudioHandle handle() const { return handle_; }
    bool isPaused() const { return paused_; }
    bool hasPendingCompletion() const { return onDone_ != nullptr; }

private:
    void release();
    void slide(int target, float seconds, xuiStreamDone onDone, void* user);
    static void slideDone(void* stream, AudioHandle channel);

    AudioHandle handle_ = 0;
    bool paused_ = false;
    xuiStreamDone onDone_ = nullptr;
    void* user_ = nullptr;
};

} // namespace kel
