// A match-three piece (element "matchthreegameitem", made at run time): an image of its kind
// standing on a cell, which drops in, falls, bounces, moves in a swap, shows its hover look under
// the pointer or a hint, and shrinks away when matched. Falls speed up per 60th of a second by
// the board's current acceleration.
#pragma once

#include "xui/game/kelTypeIds.h"
#include "xui/xuiImage.h"

#include <cstdint>

namespace kel {

class kelMatchThreeGameItemType;
class kelMatchThreeGameTile;

class kelMatchThreeGameItem : public xuiImage {
public:
    enum State : int32_t {
        STATE_REST,
        STATE_HIGHLIGHTED,
        STATE_FALLING,
        STATE_BOUNCE_UP,
        STATE_BOUNCE_DOWN,
        STATE_MOVING,
        STATE_VANISHING,
        STATE_GONE,
    };
    static constexpr float kSwapSeconds = 0.25f;
    static constexpr float kHighlightSeconds = 10.0f;
    // The hover square at the piece's top-left corner.
    static constexpr int32_t kHoverSize = 55;
    static constexpr float kBouncePixels = 2.0f;
    // Falls are tuned per frame of this rate.
    static constexpr float kFramesPerSecond = 60.0f;

    kelMatchThreeGameItem();
    ~kelMatchThreeGameItem() override;

    static kelMatchThreeGameItem* cast(xuiNode* node);
    bool isKindOf(int32_t kind) const override;
    void update(float dt) override;

    // Takes the type's looks and kind.
    void makeOf(const kelMatchThreeGameItemType& type);
    int32_t kind() const { return kind_; }
    int32_t offsetX() const { return offsetX_; }
    int32_t offsetY() const { return offsetY_; }
    kelMatchThreeGameTile* cell() const { return cell_; }
    void setCell(kelMatchThreeGameTile* cell) { cell_ = cell; }
    bool bomb() const { return bomb_; }
    void setBomb(bool bomb);

    // ---- Motion, in the parent's coordinates ----
    void placeAt(float x, float y);
    // Falls from where it is to (x, y) starting at speed (pixels per frame), growing by the
    // acceleration that `acceleration` points at.
    void fallTo(float x, float y, float speed, const float* acceleration);
    // Moves in a straight line to (x, y) over kSwapSeconds.
    void swapTo(float x, float y);
    void vanish(float step, float stepGrowth);
    void highlight(bool on);

    State state() const { return state_; }
    bool atRest() const { return state_ == STATE_REST || state_ == STATE_HIGHLIGHTED; }
    bool vanishing() const { return state_ == STATE_VANISHING || state_ == STATE_GONE; }
    bool gone() const { return state_ == STATE_GONE; }
    float targetX() const { return targetX_; }
    float targetY() const { return targetY_; }
    float scale() const { return scale_; }

private:
    void updateFall(float frames);
    void updateSwap(float dt);
    void updateVanish(float frames);
    void updateHover(float dt);
    void showLook(xuiTexture* look);
    void moveImage();

    xuiTexture* normal_ = nullptr;
    xuiTexture* hover_ = nullptr;
    xuiTexture* bombLook_ = nullptr;
    kelMatchThreeGameTile* cell_ = nullptr;
    const float* acceleration_ = nullptr;
    State state_ = STATE_REST;
    int32_t kind_ = 0;
    int32_t offsetX_ = 0;
    int32_t offsetY_ = 0;
    bool bomb_ = false;
    bool pointerPassed_ = false;
    float x_ = 0.0f;
    float y_ = 0.0f;
    float targetX_ = 0.0f;
    float targetY_ = 0.0f;
    float startX_ = 0.0f;
    float startY_ = 0.0f;
    float velocity_ = 0.0f;
    float elapsed_ = 0.0f;
    float scale_ = 1.0f;
    float shrinkStep_ = 0.0f;
    float shrinkGrowth_ = 0.0f;
};

} // namespace kel
