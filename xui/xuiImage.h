// A control that shows a texture, or one frame of a sprite sheet held in it: frames lie left to
// right, then top to bottom, each frame width by frame height pixels from the texture's top-left
// corner. An image may be scaled and rotated (through a transformed copy it owns), faded, and
// animated through its frames. The picture is never stretched to the rectangle: the rectangle only
// decides where repainting and hit tests happen.
#pragma once

#include "xuiControl.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kel {

class xuiTexture;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class xuiImage : public xuiControl {
public:
    enum PlayType : int32_t { PLAY_STOP = 0, PLAY_REPEAT = 1, PLAY_BOUNCE = 2, PLAY_SINGLE_SHOT = 4 };

    explicit xuiImage(int32_t typeId = XUI_TYPE_IMAGE);
    ~xuiImage() override;

    // The node as an image when it counts as one, else null.
    static xuiImage* cast(xuiNode* node);

    void update(float dt) override;
    void render(xuiRenderContext& context) override;
    // Called when a repeat wraps, when a bounce or single shot runs out.
    virtual void onAnimationEnd();
    // Called after every frame step that leaves the animation running.
    virtual void onFrameChanged();

    // The "image" element. Clears the events flag: images take no input unless a game class
    // sets it again.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    void setTexture(xuiTexture* texture);
    void setFrameSize(int32_t width, int32_t height);
    // -1 picks a random frame.
    void setFrame(int32_t frame);
    void setFrameDuration(float seconds) { frameDuration_ = seconds; }
    void setAlpha(float alpha);
    void fadeTo(float target, float duration, float delay);
    void setAngle(float degrees);
    // Takes effect with the next setAngle, which rebuilds the transformed picture.
    void setScale(float scaleX, float scaleY);
    void setInset(int32_t x, int32_t y);
    void setPlayType(int32_t playType) { playType_ = playType; }
    void setPlayCount(int32_t playCount) { playCount_ = playCount; }
    // Repeat or bounce, with even chance.
    void randomizePlayType();

    // x and y in the parent container's coordinates: inside the rectangle and on a pixel of the
    // drawn picture whose alpha is not 0.
    bool hitTest(int32_t x, int32_t y) const { return alphaAt(x, y) != 0; }
    // The alpha (0 to 255) of the drawn picture's pixel at x and y in the parent container's
    // coordinates; 0 outside the rectangle or the picture, or without a picture.
    uint8_t alphaAt(int32_t x, int32_t y) const;
    // The drawn picture's size: the transformed copy's when there is one, else the texture's.
    int32_t pictureWidth() const;
    int32_t pictureHeight() const;

    xuiTexture* texture() const { return texture_; }
    xuiTexture* transformedTexture() const { return transformed_.get(); }
    float alpha() const { return alpha_; }
    float fadeTarget() const { return fadeTarget_; }
    float fadeDuration() const { return fadeDuration_; }
    float frameDuration() const { return frameDuration_; }
    float frameClock() const { return frameClock_; }
    float angle() const { return angle_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    int32_t insetX() const { return insetX_; }
    int32_t insetY() const { return insetY_; }
    int32_t frameWidth() const { return frameWidth_; }
    int32_t frameHeight() const { return frameHeight_; }
    int32_t frameCount() const { return frameCount_; }
    int32_t frame() const { return frame_; }
    int32_t playCount() const { return playCount_; }
    int32_t playType() const { return playType_; }
    bool reverse() const { return reverse_ != 0; }

protected:
    // One frame step of the animation, by the play type.
    void advanceFrame();

private:
    void recountFrames();
    void updateFade(float dt);
    void updateAnimation(float dt);
    // Lowers a finite play count; true when it has run out.
    bool spendPlay();
    void rebuildTransform();
    // Any other name leaves the play type as it is.
    void readPlayType(const std::string& name);
    void takeMissingSizeFromTexture(bool hasWidth, bool hasHeight);
    // The picture hit tests and sizes use: the transformed copy, else the texture (may be null).
    const xuiTexture* picture() const;

    std::unique_ptr<xuiTexture> transformed_;
    xuiTexture* texture_ = nullptr;
    float alpha_ = 1.0f;
    float fadeTarget_ = 1.0f;
    float fadeDuration_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    float fadeDelay_ = 0.0f;
    float frameDuration_ = 0.0f;
    float frameClock_ = 0.0f;
    float angle_ = 0.0f;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    int32_t insetX_ = 0;
    int32_t insetY_ = 0;
    int32_t frameWidth_ = 0;
    int32_t frameHeight_ = 0;
    int32_t frameCount_ = 0;
    int32_t playCount_ = -1;
    int32_t frame_ = 0;
    int32_t reverse_ = 0;
    int32_t playType_ = PLAY_REPEAT;
    bool reportedBadWidth_ = false;
};

} // namespace kel
