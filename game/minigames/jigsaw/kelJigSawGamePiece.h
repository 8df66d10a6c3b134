// One jigsaw piece (element "jswgamepiece"): an image whose picture is cut from the level's
// picture at the start. Its own "x" and "y" give its place on the board before the board's
// offset; "imageinfo" names its shape. It lies in the tray, loose on the board, held by the
// player, or home. It animates its own turns, its growing out of the tray, its flight home when
// the puzzle is solved for the player and its return when a drop misses.
#pragma once

#include "xui/game/kelTypeIds.h"
#include "xui/xuiImage.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kel {

class kelJigSawImageInfo;
struct GfTexture;
class xuiContainer;
class xuiTexture;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class kelJigSawGamePiece : public xuiImage {
public:
    enum State : int32_t {
        STATE_LOOSE = 0,
        STATE_HELD = 1,
        STATE_TURNING = 2,
        STATE_SHRINKING = 3,
        STATE_GROWING_TO_HELD = 4,
        STATE_GROWING = 5,
        STATE_SNAPPING = 6,
        STATE_RETURNING = 7,
        STATE_PLACED = 8,
    };

    static constexpr float kTurnSeconds = 0.25f;
    static constexpr float kGrowSeconds = 0.2f;
    static constexpr float kSnapSeconds = 0.27f;
    static constexpr float kReturnSeconds = 0.25f;

    kelJigSawGamePiece();
    ~kelJigSawGamePiece() override;

    static kelJigSawGamePiece* cast(xuiNode* node);
    bool isKindOf(int32_t kind) const override;
    // The image's own update, then the piece's animation.
    void update(float dt) override;

    // "imageinfo"; the image's own attributes give "x" and "y".
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    // ---- What the game does with it ----
    // Takes the picture (owned from now on; null leaves it without one) and its shape, and stands
    // it upright on its target, loose.
    void takePicture(GfTexture* picture, const kelJigSawImageInfo* info, xuiPoint target);
    // Its place on the board as the level gave it (its own "x" and "y"), whatever it did since.
    xuiPoint boardPlace();
    // Remembers the container it lies in now and its index there, to go back exactly.
    void rememberHome();
    xuiContainer* homeContainer() const { return homeContainer_; }
    int32_t homeIndex() const { return homeIndex_; }

    // Turned to angle (a multiple of 90) at once.
    void setTurn(int32_t angle);
    // Drawn at scale, its centre kept where it was.
    void setPieceScale(float scale);
    // Its centre at (x, y) in its parent's coordinates.
    void centreOn(int32_t x, int32_t y);
    xuiPoint centre() const;

    void setState(State state) { state_ = state; }
    // A quarter turn back over kTurnSeconds, its centre kept.
    void startTurn();
    // From the tray's scale to full size, then held.
    void startGrowingToHeld(float fromScale);
    // Grown to full size at once (a drag let go of before the growth ended), held.
    void standHeld();
    // To its target and upright, then home (the game puts it into "completed").
    void startSnapping();
    // Back to where it was picked up, then loose.
    void startReturning(xuiPoint from, xuiPoint to);
    // Home at its target, upright, full size.
    void settleHome();

    // ---- What it is ----
    State state() const { return state_; }
    bool inTray() const { return inTray_; }
    void setInTray(bool inTray) { inTray_ = inTray; }
    // Not home, not flying home: the player still has to place it.
    bool awaitingPlayer() const { return state_ != STATE_PLACED && state_ != STATE_SNAPPING; }
    bool held() const { return state_ == STATE_HELD || state_ == STATE_TURNING || state_ == STATE_GROWING_TO_HELD; }
    bool hasPicture() const { return picture_ != nullptr; }
    int32_t turn() const { return turn_; }
    float pieceScale() const { return scale_; }
    xuiPoint target() const { return target_; }
    const std::string& imageInfoId() const { return imageInfoId_; }
    const kelJigSawImageInfo* imageInfo() const { return info_; }
    // The picture's size at full scale and upright.
    int32_t fullWidth() const;
    int32_t fullHeight() const;

private:
    void animate(float dt);
    float progress() const;
    void applyTransform(float angle, float scale);

    std::unique_ptr<xuiTexture> picture_;
    const kelJigSawImageInfo* info_ = nullptr;
    std::string imageInfoId_;
    State state_ = STATE_LOOSE;
    bool inTray_ = false;
    int32_t turn_ = 0;
    float scale_ = 1.0f;
    xuiPoint target_;
    xuiPoint boardPlace_;
    bool boardPlaceKnown_ = false;
    xuiContainer* homeContainer_ = nullptr;
    int32_t homeIndex_ = 0;
    // The running animation.
    float elapsed_ = 0.0f;
    float duration_ = 0.0f;
    float fromAngle_ = 0.0f;
    float toAngle_ = 0.0f;
    float fromScale_ = 1.0f;
    float toScale_ = 1.0f;
    xuiPoint fromCentre_;
    xuiPoint toCentre_;
};

} // namespace kel
