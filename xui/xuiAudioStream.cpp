#include "xuiAudioStream.h"

#include "platform/audio/archiveSound.h"
#include "xui/xuiXMLAttributes.h"

#include <cmath>

namespace kel {

int mixerVolume(float volume)
{
    const float scaled = std::trunc(volume * 100.0f);
    if (!(scaled > 0.0f))
        return 0;
    return scaled >= 100.0f ? 100 : static_cast<int>(scaled);
}

uint32_t mixerMilliseconds(float seconds)
{
    const double milliseconds = std::trunc(double(seconds) * 1000.0);
    if (!(milliseconds > 0.0))
        return 0;
    return milliseconds >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(milliseconds);
}

xuiAudioStream::xuiAudioStream() : xuiResource(XUI_TYPE_AUDIOSTREAM)
{
}

xuiAudioStream::~xuiAudioStream()
{
    release();
}

// Freeing the stream also drops its queued completions, so none reaches this node afterwards.
void xuiAudioStream::release()
{
    if (handle_ != 0)
        audioMixer().freeStream(handle_);
    handle_ = 0;
    paused_ = false;
    onDone_ = nullptr;
    user_ = nullptr;
}

// The mixer decodes the whole member at once, so the file is not kept open for the stream's life.
void xuiAudioStream::load(const std::string& path)
{
    release();
    withArchiveSound(path, [&](const uint8_t* data, std::size_t length) {
        handle_ = audioMixer().createStream(data, length, path);
    });
}

void xuiAudioStream::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache&)
{
    if (attributes.hasAttribute("uri"))
        load(attributes.getAttribute("uri"));
}

void xuiAudioStream::play()
{
    if (handle_ == 0)
        return;
    const bool restart = !paused_;
    paused_ = false;
    audioMixer().play(handle_, restart);
}

void xuiAudioStream::pause()
{
    if (handle_ == 0)
        return;
    paused_ = true;
    audioMixer().pause(handle_);
}

void xuiAudioStream::setVolume(float volume)
{
    if (handle_ != 0)
        audioMixer().setVolume(handle_, mixerVolume(volume));
}

void xuiAudioStream::fadeOutAndStop(float seconds, xuiStreamDone onDone, void* user)
{
    if (handle_ == 0)
        return;
    audioMixer().completeSlide(handle_);
    paused_ = false;
    slide(kAudioSlideToStop, seconds, onDone, user);
}

void xuiAudioStream::fadeTo(xuiStreamDone onDone, float target, float seconds, void* user)
{
    if (handle_ == 0)
        return;
    audioMixer().completeSlide(handle_);
    slide(mixerVolume(target), seconds, onDone, user);
}

void xuiAudioStream::fadeIn(float from, float to, float seconds, xuiStreamDone onDone, void* user)
{
    if (handle_ == 0)
        return;
    // Settled before the start volume is set, so the old fade's final volume cannot undo it.
    audioMixer().completeSlide(handle_);
    setVolume(from);
    slide(mixerVolume(to), seconds, onDone, user);
    play();
}

// Called with the running fade already completed, so no completion is pending here.
void xuiAudioStream::slide(int target, float seconds, xuiStreamDone onDone, void* user)
{
    onDone_ = onDone;
    user_ = user;
    audioMixer().slideVolume(handle_, target, mixerMilliseconds(seconds), onDone != nullptr ? slideDone : nullptr,
                             this);
}

// Runs on the main thread under the audio lock. The completion is cleared before it runs, as it
// may start the next fade on this same stream.
void xuiAudioStream::slideDone(void* stream, AudioHandle)
{
    auto* self = static_cast<xuiAudioStream*>(stream);
    const xuiStreamDone onDone = self->onDone_;
    void* user = self->user_;
    self->onDone_ = nullptr;
    self->user_ = nullptr;
    if (onDone != nullptr)
        onDone(user, self);
}

} // namespace kel
