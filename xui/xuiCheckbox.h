// A two-state check box with a look for each state under the pointer: off, off under the pointer,
// on under the pointer, on. Input is hit-tested against a hit area that follows the box's size
// unless it was set explicitly, relative to the box's own position.
#pragma once

#include "xuiControl.h"

#include <array>
#include <cstdint>

namespace kel {

class xuiSFX;
class xuiTexture;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class xuiCheckbox : public xuiControl {
public:
    enum State : int32_t {
        STATE_OFF = 0,
        STATE_OFF_HOVER = 1,
        STATE_ON_HOVER = 2,
        STATE_ON = 3,
    };
    static constexpr int kStateCount = 4;

    explicit xuiCheckbox(int32_t typeId = XUI_TYPE_CHECKBOX);

    // The node as a check box when it counts as one, else null.
    static xuiCheckbox* cast(xuiNode* node);

    void render(xuiRenderContext& context) override;
    bool handleEvent(const xuiEvent& event) override;
    // An automatic hit area follows the new size.
    void onRectChanged(int32_t x, int32_t y, int32_t w, int32_t h) override;

    // The "checkbox" element, read once every id of the document is known.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    void setChecked(bool checked);
    bool isChecked() const { return state_ == STATE_ON_HOVER || state_ == STATE_ON; }
    void setState(int32_t state);
    // Indexes outside 0..3 are ignored.
    void setTexture(xuiTexture* texture, int index);
    void setStateOffset(int index, int32_t x, int32_t y);
    // Relative to the box's position; from now on the hit area no longer follows the size.
    void setHitArea(int32_t x, int32_t y, int32_t w, int32_t h);
    void setClickSound(xuiSFX* sound) { clickSound_ = sound; }
    void setSwitchOnSound(xuiSFX* sound) { switchOnSound_ = sound; }

    int32_t state() const { return state_; }
    xuiTexture* texture(int index) const;
    xuiPoint stateOffset(int index) const;
    const xuiRect& hitArea() const { return hitArea_; }
    bool hasExplicitHitArea() const { return explicitHitArea_; }
    xuiSFX* clickSound() const { return clickSound_; }
    xuiSFX* switchOnSound() const { return switchOnSound_; }

private:
    // x and y in the parent container's coordinates.
    bool hits(int32_t x, int32_t y) const;
    bool handleMotion(bool inside);
    void toggle();

    int32_t state_ = STATE_OFF;
    std::array<xuiTexture*, kStateCount> textures_{};
    xuiSFX* clickSound_ = nullptr;
    xuiSFX* switchOnSound_ = nullptr;
    bool explicitHitArea_ = false;
    xuiRect hitArea_;
    std::array<xuiPoint, kStateCount> offsets_{};
};

} // namespace kel
