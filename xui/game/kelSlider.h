// The options dialogs' volume slider: while it is dragged it sets one of the mixer's two global
// volumes, the music's ("typevalue" 1) or the sound effects' (any other value, which becomes 2 at
// the first change). Only while an owner is set, that is while the options dialog is open, so
// setting the slider's initial value changes no volume.
#pragma once

#include "xui/xuiSlider.h"

#include <cstdint>

namespace kel {

class kelOwner;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class kelSlider : public xuiSlider {
public:
    static constexpr int32_t kMusic = 1;
    static constexpr int32_t kSoundEffects = 2;

    kelSlider();

    bool isKindOf(int32_t typeId) const override;
    void onValueChanged() override;

    // "typevalue"; the engine's slider attributes are read before it.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    void setOwner(kelOwner* owner) { owner_ = owner; }
    void setPurpose(int32_t purpose) { purpose_ = purpose; }

    kelOwner* owner() const { return owner_; }
    int32_t purpose() const { return purpose_; }

private:
    kelOwner* owner_ = nullptr;
    int32_t purpose_ = 0;
};

} // namespace kel
