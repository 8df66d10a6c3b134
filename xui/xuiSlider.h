// A horizontal slider: a back picture with a knob dragged along it. The knob's left edge lies
// P pixels from the slider's left edge, 0..T, where the track length T is the back's width less
// the width of the knob picture in use (the dragged picture while dragging). A smooth slider
// moves the knob with the pointer; a discrete one snaps it to the positions of whole values.
//
// A slider whose range is empty (maximum not above minimum) or whose knob is as wide as its back
// has no track: its knob stays at the left end and drags do not move it.
#pragma once

#include "xuiControl.h"

#include <array>
#include <cstdint>

namespace kel {

class xuiSFX;
class xuiTexture;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class xuiSlider : public xuiControl {
public:
    enum Kind : int32_t { KIND_SMOOTH = 0, KIND_DISCRETE = 1 };
    enum KnobState : int32_t { KNOB_NORMAL = 0, KNOB_HOVER = 1, KNOB_DRAGGED = 2 };
    static constexpr int kKnobStateCount = 3;

    explicit xuiSlider(int32_t typeId = XUI_TYPE_SLIDER);

    // The node as a slider when it counts as one, else null.
    static xuiSlider* cast(xuiNode* node);

    void render(xuiRenderContext& context) override;
    bool handleEvent(const xuiEvent& event) override;
    // Called after every drag step, whether or not the value changed.
    virtual void onValueChanged();

    // The "slider" element, read once every id of the document is known.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    // Clamped to the range; moves the knob to the value's position.
    void setValue(int32_t value);
    void setRange(int32_t minimum, int32_t maximum);
    void setKind(int32_t kind);
    void setBackTexture(xuiTexture* texture);
    // The knob picture of a knob state; indexes outside 0..2 are ignored.
    void setTexture(xuiTexture* texture, int index);
    void setKnobSound(xuiSFX* sound) { knobSound_ = sound; }
    void setKnobOffset(int32_t x, int32_t y);
    void setBackOffset(int32_t x, int32_t y);

    int32_t kind() const { return kind_; }
    int32_t minimum() const { return minimum_; }
    int32_t maximum() const { return maximum_; }
    int32_t value() const { return value_; }
    int32_t knobState() const { return knobState_; }
    int32_t knobPosition() const { return knobPosition_; }
    int32_t grabOffset() const { return grabOffset_; }
    xuiTexture* backTexture() const { return backTexture_; }
    xuiTexture* texture(int index) const;
    xuiSFX* knobSound() const { return knobSound_; }
    // In the parent container's coordinates, sized by the knob picture in use.
    xuiRect knobRect() const;
    // T for the knob picture in use; 0 or less means there is no track.
    int32_t trackLength() const;

    // round(r): the integer part, plus one when the fraction is at least one half (mirrored
    // below 0), saturated to the 32-bit range.
    static int32_t roundHalfAway(double r);

private:
    bool hasTrack() const;
    // The pixels per unit of value, as a float: the rounding of positions depends on it.
    float scale() const;
    int32_t positionOf(int32_t value) const;
    int32_t valueAt(int32_t position) const;
    void setKnobState(int32_t state);
    void dragTo(int64_t wanted);
    bool handleMotion(const xuiEvent& event, bool inside);

    int32_t kind_ = KIND_SMOOTH;
    int32_t minimum_ = 0;
    int32_t maximum_ = 0;
    int32_t value_ = 0;
    xuiTexture* backTexture_ = nullptr;
    std::array<xuiTexture*, kKnobStateCount> knobTextures_{};
    int32_t knobState_ = KNOB_NORMAL;
    int32_t knobPosition_ = 0;
    int32_t grabOffset_ = 0;
    xuiSFX* knobSound_ = nullptr;
    xuiPoint knobOffset_;
    xuiPoint backOffset_;
};

} // namespace kel
