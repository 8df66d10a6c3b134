// Fades an image toward one alpha while the pointer is near a hot spot and toward another while
// it is away, and fades a label in on entering and out on leaving (the main menu's glowing
// entries). The image's alpha moves by a fixed step per update, whatever the frame time.
#pragma once

#include "xui/game/kelTypeIds.h"
#include "xui/xuiControl.h"

namespace kel {

class xuiImage;
class xuiLabel;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class kelImageFader : public xuiControl {
public:
    enum Shape : int32_t { SHAPE_RADIAL = 0, SHAPE_RECT = 1 };
    static constexpr float kLabelFadeSeconds = 0.4f;

    kelImageFader();

    // The node as an image fader when it is one, else null.
    static kelImageFader* cast(xuiNode* node);

    bool isKindOf(int32_t kind) const override;
    void update(float dt) override;
    // Watches the pointer's motion; never consumes an event.
    bool handleEvent(const xuiEvent& event) override;

    // "image", "hotspot", "hotspotx", "hotspoty", "hotspotw", "hotspoth", "radius",
    // "hotspotalpha", "outeralpha", "speed" and "label".
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    void setImage(xuiImage* image) { image_ = image; }
    void setLabel(xuiLabel* label) { label_ = label; }
    // The rectangle's corner is also the centre of the radial shape.
    void setHotSpot(int32_t shape, const xuiRect& rect, float radius);
    void setAlphas(float outer, float hotSpot, float speed);
    void setCurrentAlpha(float alpha) { currentAlpha_ = alpha; }

    xuiImage* image() const { return image_; }
    xuiLabel* label() const { return label_; }
    int32_t shape() const { return shape_; }
    const xuiRect& hotSpotRect() const { return hotSpot_; }
    float radius() const { return radius_; }
    float outerAlpha() const { return outerAlpha_; }
    float hotSpotAlpha() const { return hotSpotAlpha_; }
    float speed() const { return speed_; }
    float currentAlpha() const { return currentAlpha_; }
    float targetAlpha() const { return targetAlpha_; }
    bool inside() const { return inside_; }

private:
    // x and y in the parent's coordinates.
    bool hotSpotHolds(int32_t x, int32_t y) const;
    void enter();
    void leave();

    xuiImage* image_ = nullptr;
    int32_t shape_ = SHAPE_RADIAL;
    xuiRect hotSpot_;
    float radius_ = 0.0f;
    float outerAlpha_ = 0.0f;
    float hotSpotAlpha_ = 0.0f;
    float speed_ = 0.0f;
    float currentAlpha_ = 0.0f;
    float targetAlpha_ = 0.0f;
    xuiLabel* label_ = nullptr;
    bool inside_ = false;
    float labelFullAlpha_ = 1.0f;
};

} // namespace kel
