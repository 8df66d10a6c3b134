// The scene's collectibles outside the list: special item 1 (element "specialitem1"), special
// item 2 ("specialitem2") and the hidden item ("hiddenitem"). A click on an opaque pixel of one
// pulses it twice above the scene and flies it into its slot on the HUD while it fades out; the
// host books the click at once and the arrival at the end of the flight.
//
// Each class answers only its own type id (besides control and image): the special item 2 and
// the hidden item are not taken for a special item 1.
#pragma once

#include "kelItemHome.h"
#include "kelItemMotion.h"

#include "xui/game/kelTypeIds.h"
#include "xui/xuiImage.h"

#include <cstdint>

namespace kel {

class kelGameHost;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class kelSpecialItem1 : public xuiImage {
public:
    enum CollectState : int32_t {
        COLLECT_IDLE = 0,
        COLLECT_GROWING = 1,
        COLLECT_SHRINKING = 2,
        COLLECT_FLYING = 4,
        COLLECT_DONE = 6,
    };

    static constexpr float kPulseSeconds = 0.4f;
    static constexpr float kFlightSeconds = 0.85f;
    static constexpr float kPulseScale = 1.25f;
    static constexpr float kFirstScaleStep = 1.0f / 48.0f;
    static constexpr float kScaleStepGrowth = 0.02f;
    // The scale steps of a pulse are worked out for frames of this length.
    static constexpr float kStepSeconds = 0.031f;
    static constexpr float kLargestFlightScale = 5.0f;

    kelSpecialItem1();

    // The node as a collectible of any of the three kinds when it is one, else null.
    static kelSpecialItem1* cast(xuiNode* node);

    bool isKindOf(int32_t kind) const override;
    // A press of button 1 on an opaque pixel of the idle item collects it; true then.
    bool handleEvent(const xuiEvent& event) override;
    // The image's own update, then the collect animation.
    void update(float dt) override;

    // Turns input on (the image reader turned it off); read after the whole document.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    // Set by whoever loads the scene: the HUD slot the item flies into (screen pixels) and the
    // host told about the click and the arrival.
    void setFlyTarget(const xuiRect& target) { flyTarget_ = target; }
    void setHost(kelGameHost* host) { host_ = host; }

    int32_t collectState() const { return state_; }
    bool collected() const { return collected_; }
    int32_t pulses() const { return pulse_.pulses(); }
    float scale() const { return scale_; }
    const xuiRect& flyTarget() const { return flyTarget_; }
    kelGameHost* host() const { return host_; }
    const kelItemHome& home() const { return home_; }

protected:
    explicit kelSpecialItem1(int32_t typeId);

    // The host hears of the click at (x, y), and of the end of the flight.
    virtual void onClicked(int32_t x, int32_t y);
    virtual void onCollected();

private:
    void startCollecting();
    void pulse();
    void fly();

    kelGameHost* host_ = nullptr;
    kelItemHome home_;
    xuiRect flyTarget_;
    bool collected_ = false;
    int32_t state_ = COLLECT_IDLE;
    kelItemPulse pulse_{kPulseScale, kScaleStepGrowth, kStepSeconds};
    float elapsed_ = 0.0f;
    float duration_ = 0.0f;
    float scale_ = 1.0f;
    // The flight scales the item from the scale it had when the pulses ended.
    float scaleStart_ = 1.0f;
    float targetScaleX_ = 1.0f;
    float targetScaleY_ = 1.0f;
    float alphaStart_ = 1.0f;
    float alphaEnd_ = 0.0f;
    // The rectangle the item had when it was clicked (relative to its parent).
    xuiRect start_;
};

class kelSpecialItem2 : public kelSpecialItem1 {
public:
    kelSpecialItem2();

protected:
    void onClicked(int32_t x, int32_t y) override;
    void onCollected() override;
};

class kelHiddenItem : public kelSpecialItem1 {
public:
    kelHiddenItem();

protected:
    void onClicked(int32_t x, int32_t y) override;
    // Only while a player is loaded: the book of hidden items is the player's.
    void onCollected() override;
};

} // namespace kel
