// The two fades the application runs: a screen fading in from black, crossfading, or darkening
// to black; and a dialog fading in or out over the screen behind it with an optional dim layer.
// Each draws prepared pictures instead of the tree while it runs.
#pragma once

#include "app/kelFadedNode.h"
#include "xui/xuiTexture.h"

#include <cmath>
#include <cstdint>
#include <functional>

namespace kel {

class xuiControl;

// Dim kinds: how a dialog's dim control is drawn while the dialog fades.
enum kelDimKind : int32_t {
    kDimNone = 1,               // no dim control during the fade
    kDimHalfFading = 2,         // alpha x 128
    kDimThreeQuarterFading = 3, // alpha x 191
    kDimHalf = 4,               // 128
    kDimThreeQuarter = 5,       // 191
    kDimOwnAlphaFading = 8,     // alpha x the dim control's own alpha
    kDimOwnAlpha = 9,           // the dim control's own alpha
};

enum kelFadeDirection : int32_t {
    kFadeTowardsVisible = 1,
    kFadeTowardsHidden = 2,
};

// Where a fade stands: alpha runs from `from` to `to` at `rate` per second.
struct kelFadeTiming {
    float from = 0.0f;
    float to = 1.0f;
    float rate = 2.0f;
    float elapsed = 0.0f;
    int32_t direction = kFadeTowardsVisible;

    void start(float fromAlpha, float toAlpha, float seconds, int32_t towards)
    {
        from = fromAlpha;
        to = toAlpha;
        rate = 1.0f / seconds;
        elapsed = 0.0f;
        direction = towards;
    }
    float alpha() const
    {
        const float value = from + rate * elapsed * (to - from);
        return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
    }
    bool reached(float value) const { return std::fabs(value - to) <= 0.002f; }
};

class kelEvent {
public:
    virtual ~kelEvent() = default;
    // Frees the event's pictures.
    virtual void release() = 0;
};

// What both fades share: how far they are, the two pictures they draw, and what runs at the end.
class kelFadeEvent : public kelEvent {
public:
    void release() override;

    bool running = false;
    kelFadeTiming timing;
    xuiTexture picture;    // the faded node drawn alone
    xuiTexture background; // what lies behind it
    std::function<void()> onDone;
};

class kelFadeScreenEvent : public kelFadeEvent {
public:
    bool crossfade = false;
    kelFadedNode container;
};

class kelFadeDialogEvent : public kelFadeEvent {
public:
    int32_t dimKind = 0;
    xuiControl* dimNode = nullptr;
    kelFadedNode overlay;
};

} // namespace kel
