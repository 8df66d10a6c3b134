/*
 * Draws a control from a texture sheet cut into equal frames laid out row by row, and animates it
 * by stepping through those frames and by fading its alpha. setTexture, setFrameSize and setInset
 * keep frameCount_ current through recountFrames. setAngle rebuilds a rotated or scaled copy that
 * replaces the texture for drawing, sizes and alpha hit tests. update runs the fade first, then
 * the frame clock.
 */
#include "xuiImage.h"

#include "xuiRenderContext.h"
#include "xuiTexture.h"
#include "xuiValueSyntax.h"
#include "xuiXMLAttributes.h"
#include "xuiXMLNodeCache.h"

#include "platform/crtRand.h"
#include "platform/gfLibrary.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>

namespace kel {

namespace {

// A channel of bits bits widened to 8 by repeating its high bits (a 1-bit 1 is 255, a 4-bit
// 0xA is 0xAA); wider channels keep their top 8 bits.
uint32_t widenTo8Bits(uint32_t value, int bits)
{
    // Wider channels drop their low bits, and narrower ones are tiled: a 3-bit 5 (101) builds
    // 101101101 in 9 bits, and shifting off one bit gives 0xB6.
    if (bits >= 8)
        return value >> (bits - 8);
    uint32_t result = 0;
    int filled = 0;
    while (filled < 8) {
        result = (result << bits) | value;
        filled += bits;
    }
    return result >> (filled - 8);
}

// The alpha of one pixel through the texture's format; a format without an alpha mask is opaque.
uint32_t pixelAlpha(const GfTexture& texture, int32_t x, int32_t y)
{
    const uint32_t mask = texture.format.amask;
    if (mask == 0)
        return 255;
    const uint32_t* row = texture.pixels + static_cast<std::size_t>(y) * (texture.pitch / 4);
    // The mask's lowest set bit gives the shift and its bit count gives the channel width; a mask
    // of 0xFF000000 gives shift 24 and 8 bits, so the value is used as it is.
    const int shift = std::countr_zero(mask);
    return widenTo8Bits((row[x] & mask) >> shift, std::popcount(mask));
}

} // namespace

xuiImage::xuiImage(int32_t typeId) : xuiControl(typeId)
{
}

xuiImage::~xuiImage() = default;

xuiImage* xuiImage::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(XUI_TYPE_IMAGE) ? static_cast<xuiImage*>(node) : nullptr;
}

void xuiImage::onAnimationEnd()
{
}

void xuiImage::onFrameChanged()
{
}

void xuiImage::setTexture(xuiTexture* texture)
{
    texture_ = texture;
    recountFrames();
    invalidate();
}

void xuiImage::setFrameSize(int32_t width, int32_t height)
{
    frameWidth_ = width;
    frameHeight_ = height;
    recountFrames();
    invalidate();
}

void xuiImage::recountFrames()
{
    frameCount_ = 0;
    if (!texture_)
        return;
    // A frame size of zero or less is replaced by the whole texture, which gives one frame when
    // there are no insets.
    if (frameWidth_ <= 0 || frameHeight_ <= 0) {
        frameWidth_ = texture_->width();
        frameHeight_ = texture_->height();
        if (frameWidth_ <= 0 || frameHeight_ <= 0)
            return;
    }
    // Whole frames down times whole frames across after the insets: a 256 by 64 sheet of 64 by 32
    // frames gives 2 rows by 4 columns, 8 frames.
    const int32_t rows = (texture_->height() - insetY_) / frameHeight_;
    const int32_t columns = (texture_->width() - insetX_) / frameWidth_;
    frameCount_ = std::max(rows, 0) * std::max(columns, 0);
}

void xuiImage::setFrame(int32_t frame)
{
    // -1 asks for a random frame, the generator's share of its maximum scaled by the count: with 8
    // frames, a draw at 40% gives frame 3, and with no frames the result is 0. Any other value is
    // stored as given.
    if (frame == -1) {
        // The plain formula reaches the count itself when the generator gives its maximum.
        const int32_t picked = static_cast<int32_t>(crtRand() / static_cast<float>(kCrtRandMax) * frameCount_);
        frame = std::clamp(picked, 0, std::max(frameCount_ - 1, 0));
    }
    frame_ = frame;
    invalidate();
}

void xuiImage::setAlpha(float alpha)
{
    if (alpha != alpha_)
        invalidate();
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
    // The alpha belongs to the texture: every image showing it draws with the last value set.
    if (texture_)
        texture_->setDrawAlpha(alpha_);
    if (transformed_)
        transformed_->setDrawAlpha(alpha_);
}

void xuiImage::fadeTo(float target, float duration, float delay)
{
    fadeTarget_ = target;
    fadeDuration_ = duration;
    fadeElapsed_ = 0.0f;
    fadeDelay_ = delay;
}

// Only stores the factors; the copy is rebuilt on the next setAngle, which is why readAttributes
// calls setAngle(0) right after this.
void xuiImage::setScale(float scaleX, float scaleY)
{
    scaleX_ = scaleX;
    scaleY_ = scaleY;
}

void xuiImage::setAngle(float degrees)
{
    angle_ = degrees;
    rebuildTransform();
    invalidate();
}

void xuiImage::rebuildTransform()
{
    // An image turned back to no transform drops its copy, so hit tests and sizes follow the
    // plain texture that drawing then uses.
    transformed_.reset();
    if (angle_ == 0.0f && scaleX_ == 1.0f && scaleY_ == 1.0f)
        return;
    if (!texture_ || !texture_->handle())
        return;
    GfTexture* handle = texture_->handle();
    GfTexture* result = nullptr;
    if (angle_ != 0.0f) {
        result = (scaleX_ != 1.0f || scaleY_ != 1.0f) ? gfSDLTransformTexture(handle, angle_, scaleX_, scaleY_, 1)
                                                      : gfSDLRotateTexture(handle, angle_, 1);
    } else {
        result = gfSDLScaleTexture(handle, scaleX_, scaleY_, 1);
    }
    // When the library returns no texture, no copy is kept, and render then draws nothing for a
    // transformed image.
    if (result)
        transformed_ = std::make_unique<xuiTexture>(result);
}

void xuiImage::setInset(int32_t x, int32_t y)
{
    insetX_ = x;
    insetY_ = y;
    invalidate();
}

void xuiImage::randomizePlayType()
{
    playType_ = crtRand() < 16383 ? PLAY_REPEAT : PLAY_BOUNCE;
}

const xuiTexture* xuiImage::picture() const
{
    return transformed_ ? transformed_.get() : texture_;
}

int32_t xuiImage::pictureWidth() const
{
    const xuiTexture* shown = picture();
    return shown ? shown->width() : 0;
}

int32_t xuiImage::pictureHeight() const
{
    const xuiTexture* shown = picture();
    return shown ? shown->height() : 0;
}

uint8_t xuiImage::alphaAt(int32_t x, int32_t y) const
{
    const xuiRect& r = storedRect();
    if (x < r.x || y < r.y || x >= r.right() || y >= r.bottom())
        return 0;
    const xuiTexture* shown = picture();
    if (!shown || !shown->hasPixels())
        return 0;
    // Widened to 64 bits so the offset from the rectangle's corner stays exact; the check above
    // keeps it non-negative.
    const int64_t px = int64_t{x} - r.x;
    const int64_t py = int64_t{y} - r.y;
    if (px >= shown->width() || py >= shown->height())
        return 0;
    return static_cast<uint8_t>(pixelAlpha(*shown->handle(), static_cast<int32_t>(px), static_cast<int32_t>(py)));
}

// ---- Update ---------------------------------------------------------------------------------

void xuiImage::update(float dt)
{
    updateFade(dt);
    updateAnimation(dt);
}

void xuiImage::updateFade(float dt)
{
    if (fadeDuration_ <= 0.0f)
        return;
    // The delay is spent first, and the step that uses it up adds its whole dt to the fade's
    // elapsed time.
    fadeDelay_ -= dt;
    if (fadeDelay_ > 0.0f)
        return;
    fadeDelay_ = 0.0f;
    fadeElapsed_ += dt;
    float next;
    // Reaching the duration snaps to the target and ends the fade. For alpha 0, target 1, duration
    // 1 and dt 0.25, the steps give 0.25, 0.625, about 0.906, then exactly 1.
    if (fadeDuration_ <= fadeElapsed_) {
        fadeDuration_ = 0.0f;
        fadeElapsed_ = 0.0f;
        next = fadeTarget_;
    } else {
        // Each step starts from the alpha reached so far: the fade eases in on its target.
        next = alpha_ + (fadeElapsed_ / fadeDuration_) * (fadeTarget_ - alpha_);
    }
    setAlpha(next);
}

void xuiImage::updateAnimation(float dt)
{
    if (frameCount_ <= 0 || frameDuration_ <= 0.0f)
        return;
    frameClock_ += dt;
    // A long dt steps several frames: with frames of 0.1, a dt of 0.35 advances three times and
    // leaves 0.05 on the clock.
    while (frameClock_ >= frameDuration_) {
        frameClock_ -= frameDuration_;
        advanceFrame();
    }
}

bool xuiImage::spendPlay()
{
    // -1 plays forever. A count of 2 lets the first end pass and stops at the second, while 0 or 1
    // stops at the first.
    if (playCount_ == -1)
        return false;
    --playCount_;
    return playCount_ <= 0;
}

void xuiImage::advanceFrame()
{
    if (frameCount_ < 2 || playType_ == PLAY_STOP)
        return;
    frame_ += reverse_ ? -1 : 1;
    switch (playType_) {
    case PLAY_REPEAT:
        // Wraps to the other end in the direction of travel (with 4 frames going forward, 3 goes
        // to 0), and onAnimationEnd fires on every wrap.
        if (frame_ >= frameCount_ || frame_ < 0) {
            onAnimationEnd();
            frame_ = frame_ < 0 ? frameCount_ - 1 : 0;
            if (spendPlay())
                playType_ = PLAY_STOP;
        }
        break;
    case PLAY_BOUNCE:
        if (frame_ >= frameCount_ || frame_ < 0) {
            // The turning frame shows twice; only a spent play count ends the animation.
            reverse_ = frame_ >= frameCount_ ? 1 : 0;
            frame_ = reverse_ ? frameCount_ - 1 : 0;
            if (spendPlay()) {
                onAnimationEnd();
                playType_ = PLAY_STOP;
            }
        }
        break;
    case PLAY_SINGLE_SHOT:
        if (frame_ >= frameCount_ || frame_ < 0) {
            onAnimationEnd();
            // Stops on the last frame reached in the direction of travel.
            frame_ = reverse_ ? 0 : frameCount_ - 1;
            playType_ = PLAY_STOP;
        }
        break;
    default:
        break;
    }
    if (playType_ != PLAY_STOP)
        onFrameChanged();
    invalidate();
}

// ---- Drawing --------------------------------------------------------------------------------

void xuiImage::render(xuiRenderContext& context)
{
    if (!texture_ || frameWidth_ <= 0 || frameHeight_ <= 0)
        return;
    const int32_t columns = texture_->width() / frameWidth_;
    if (columns < 1) {
        // A frame wider than its sheet is a data error; it must not end the game mid-frame.
        if (!reportedBadWidth_) {
            std::fprintf(stderr, "image \"%s\": bad texture width (frame width %d, texture width %d)\n",
                         id().c_str(), frameWidth_, texture_->width());
            reportedBadWidth_ = true;
        }
        return;
    }
    const xuiRect r = getRect(false);
    // Frames run left to right, then top to bottom: with 64 by 32 frames on a 256-wide sheet,
    // frame 6 is read from 128, 32 plus the insets.
    const int32_t sourceX = (frame_ % columns) * frameWidth_ + insetX_;
    const int32_t sourceY = insetY_ + (frame_ / columns) * frameHeight_;
    const int32_t x = r.x + insetX_;
    const int32_t y = r.y + insetY_;
    const bool plain = (angle_ == 0.0f || angle_ == 360.0f) && scaleX_ == 1.0f && scaleY_ == 1.0f;
    if (plain) {
        // A vertical inset crops the frame's top rows only, never reaching into the next row.
        const xuiRect source{sourceX, sourceY, frameWidth_ - insetX_, frameHeight_ - insetY_};
        context.drawTexture(source, *texture_, x, y);
    } else if (transformed_) {
        const xuiRect source{sourceX, sourceY, transformed_->width(), transformed_->height()};
        context.drawTexture(source, *transformed_, x, y);
    }
}

// ---- Reading --------------------------------------------------------------------------------

void xuiImage::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    setFlags(flags() & ~XUI_FLAG_EVENTS);
    // The texture is read first because setFrameSize, sizing from the texture and the transform
    // all depend on it.
    if (attributes.hasAttribute("tex"))
        setTexture(cache.lookupAs<xuiTexture>(attributes.getAttribute("tex"), XUI_TYPE_TEXTURE));
    if (attributes.hasAttribute("framew") && attributes.hasAttribute("frameh"))
        setFrameSize(integerAttribute(attributes, "framew"), integerAttribute(attributes, "frameh"));
    if (attributes.hasAttribute("framedur"))
        setFrameDuration(decimalAttribute(attributes, "framedur"));
    if (attributes.hasAttribute("playcount")) {
        const std::string count = attributes.getAttribute("playcount");
        setPlayCount(count == "infinite" ? -1 : integerAttribute(attributes, "playcount"));
    }
    readPlayType(attributes.getAttribute("playtype"));
    takeMissingSizeFromTexture(attributes.hasAttribute("w"), attributes.hasAttribute("h"));
    // A missing scalex or scaley is still read through decimalAttribute; setAngle(0) then builds
    // the scaled copy.
    if (attributes.hasAttribute("scalex") || attributes.hasAttribute("scaley")) {
        setScale(decimalAttribute(attributes, "scalex"), decimalAttribute(attributes, "scaley"));
        setAngle(0.0f);
    }
    if (attributes.hasAttribute("angle"))
        setAngle(decimalAttribute(attributes, "angle"));
    // The frame follows the frame size so that a random frame (-1) is drawn from the final count.
    if (attributes.hasAttribute("frame"))
        setFrame(integerAttribute(attributes, "frame"));
    // Alpha comes last so it reaches any transformed copy made above as well as the texture.
    if (attributes.hasAttribute("alpha"))
        setAlpha(decimalAttribute(attributes, "alpha"));
}

void xuiImage::readPlayType(const std::string& name)
{
    if (name == "repeat")
        playType_ = PLAY_REPEAT;
    else if (name == "bounce")
        playType_ = PLAY_BOUNCE;
    else if (name == "singleshot")
        playType_ = PLAY_SINGLE_SHOT;
    else if (name == "stop")
        playType_ = PLAY_STOP;
}

void xuiImage::takeMissingSizeFromTexture(bool hasWidth, bool hasHeight)
{
    // Only the missing dimensions come from the texture: with w given as 100 and a 64 by 32
    // texture, the size becomes 100 by 32, and without a texture they are 0.
    if (hasWidth && hasHeight)
        return;
    const xuiRect r = storedRect();
    const int32_t w = hasWidth ? r.w : (texture_ ? texture_->width() : 0);
    const int32_t h = hasHeight ? r.h : (texture_ ? texture_->height() : 0);
    setSize(w, h);
}

} // namespace kel
