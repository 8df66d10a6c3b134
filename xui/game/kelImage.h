// The game's image: besides the plain picture it shows a window into a larger picture, a bar
// that grows toward a target, a fill meter (from the bottom up, or from the left) that can
// animate to a new level, and a move to a new position over time (the title screen's sliding
// pictures). A bar or move animation ends in the plain state; a fill animation stays a fill.
#pragma once

#include "xui/game/kelTypeIds.h"
#include "xui/xuiImage.h"

namespace kel {

class kelImage : public xuiImage {
public:
    enum DisplayState : int32_t {
        DISPLAY_PLAIN = 0,
        DISPLAY_WINDOW = 1,
        DISPLAY_BAR_ANIMATION = 2,
        DISPLAY_FILL_ANIMATION = 3,
        DISPLAY_FILL = 4,
        DISPLAY_MOVE_ANIMATION = 5,
    };
    enum FillMode : int32_t { FILL_BOTTOM_UP = 0, FILL_FROM_LEFT = 3 };

    kelImage();

    // The node as a game image when it is one, else null.
    static kelImage* cast(xuiNode* node);

    bool isKindOf(int32_t kind) const override;
    void update(float dt) override;
    void render(xuiRenderContext& context) override;

    // "ox", "oy" (both, when either is there), "sx", "sy" and "state" ("offset": the window).
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    // fraction is clamped to 0..1.
    void setFill(float fraction, int32_t mode);
    void fillTo(float target, float seconds);
    void barTo(float start, float target, float seconds);
    // At or below 0 seconds the image jumps there; otherwise it is shown and slides.
    void moveTo(int32_t x, int32_t y, float seconds);
    void setWindowOrigin(int32_t x, int32_t y);
    void setFillMargins(int32_t x, int32_t y);
    void setDisplayState(int32_t state);

    int32_t displayState() const { return displayState_; }
    int32_t fillMode() const { return fillMode_; }
    float fillFraction() const { return fillFraction_; }
    float barFraction() const { return barFraction_; }
    float animationDuration() const { return duration_; }
    xuiPoint windowOrigin() const { return windowOrigin_; }
    xuiPoint fillMargins() const { return fillMargins_; }

private:
    void startAnimation(float seconds, int32_t state);
    void stepBar(float share);
    void stepFill(float share);
    void stepMove(float share);
    void renderFill(xuiRenderContext& context, const xuiRect& r);

    int32_t displayState_ = DISPLAY_PLAIN;
    int32_t fillMode_ = FILL_BOTTOM_UP;
    float fillFraction_ = 0.0f;
    float fillStart_ = 0.0f;
    float fillTarget_ = 0.0f;
    float duration_ = 0.0f;
    float elapsed_ = 0.0f;
    float barFraction_ = 1.0f;
    float barTarget_ = 0.0f;
    xuiPoint fillMargins_;  // y: the top rows a bottom-up fill never covers; x is kept only
    xuiPoint windowOrigin_;
    xuiPoint moveStart_;
    xuiPoint moveEnd_;
};

} // namespace kel
