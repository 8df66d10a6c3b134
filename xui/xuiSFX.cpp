/*
 * Holds one mixer sample per effect. Loading frees the old sample first. play looks up the
 * sample's channel and remembers it, and isPlaying asks the mixer about that remembered channel.
 */
#include "xuiSFX.h"

#include "platform/audio/archiveSound.h"
#include "xui/xuiValueSyntax.h"
#include "xui/xuiXMLAttributes.h"

namespace kel {

xuiSFX::xuiSFX() : xuiResource(XUI_TYPE_SFX)
{
}

xuiSFX::~xuiSFX()
{
    release();
}

void xuiSFX::release()
{
    if (sample_ != 0)
        audioMixer().freeSample(sample_);
    sample_ = 0;
    lastChannel_ = 0;
}

void xuiSFX::load(const std::string& path)
{
    release();
    // The callback sets sample_ only when the path is read as an archive member; otherwise sample_
    // stays 0 from release.
    withArchiveSound(path, [&](const uint8_t* data, std::size_t length) {
        sample_ = audioMixer().loadSample(data, length, loop_, path);
    });
}

void xuiSFX::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache&)
{
    setLoop(booleanAttribute(attributes, "loop"));
    setFlags(flags() & ~XUI_FLAG_EVENTS);
    if (attributes.hasAttribute("uri"))
        load(attributes.getAttribute("uri"));
}

void xuiSFX::play()
{
    if (sample_ == 0)
        return;
    lastChannel_ = audioMixer().sampleChannel(sample_);
    // A zero channel means the mixer gave none, and nothing is played.
    if (lastChannel_ != 0)
        audioMixer().play(lastChannel_, true);
}

void xuiSFX::stop()
{
    if (sample_ != 0)
        audioMixer().stopSample(sample_);
}

bool xuiSFX::isPlaying() const
{
    return sample_ != 0 && audioMixer().state(lastChannel_) == kAudioPlaying;
}

} // namespace kel
