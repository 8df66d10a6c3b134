#include "kelSlider.h"

#include "kelKinds.h"
#include "xui/game/kelTypeIds.h"
#include "platform/audio/AudioMixer.h"
#include "xui/xuiValueSyntax.h"
#include "xui/xuiXMLAttributes.h"

namespace kel {

kelSlider::kelSlider() : xuiSlider(KEL_TYPE_SLIDER)
{
}

bool kelSlider::isKindOf(int32_t typeId) const
{
    return countsAs(*this, typeId, {XUI_TYPE_CONTROL, XUI_TYPE_SLIDER});
}

// The mixer clamps the volume to 0..100, so a slider whose range reaches past 100 in the data
// still sets a volume the mixer can play.
void kelSlider::onValueChanged()
{
    if (owner_ == nullptr)
        return;
    if (purpose_ == kMusic) {
        audioMixer().setGlobalVolume(kAudioGroupStreams, value());
        return;
    }
    purpose_ = kSoundEffects;
    audioMixer().setGlobalVolume(kAudioGroupSamples, value());
}

void kelSlider::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache&)
{
    setPurpose(integerAttribute(attributes, "typevalue"));
}

} // namespace kel
