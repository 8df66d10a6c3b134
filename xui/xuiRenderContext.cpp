#include "xuiRenderContext.h"

#include "platform/gfLibrary.h"
#include "xuiTexture.h"

#include <algorithm>

namespace kel {

namespace {

int32_t clampByte(int32_t value)
{
    return std::clamp(value, 0, 255);
}

// Makes target the library's render target for the lifetime of the object and restores the
// previous one afterwards, so that drawing into an off-screen texture leaves no trace.
class TargetScope {
public:
    explicit TargetScope(GfTexture* target) : previous_(gfSDLSetRenderTarget(target)) {}
    ~TargetScope() { gfSDLSetRenderTarget(previous_); }

    TargetScope(const TargetScope&) = delete;
    TargetScope& operator=(const TargetScope&) = delete;

private:
    GfTexture* previous_;
};

} // namespace

xuiRenderContext::xuiRenderContext(xuiTexture& target)
    : target_(target), clip_{0, 0, target.width(), target.height()}
{
    // Applied now: the library's clip of the target may be anything left by an earlier user, and
    // a control that draws without a clip of its own must see the whole target.
    applyClip();
}

// ---- Origin -----------------------------------------------------------------------------------

void xuiRenderContext::pushOffset()
{
    offsetStack_.push_back(offset_);
}

void xuiRenderContext::popOffset()
{
    if (offsetStack_.empty()) {
        return;
    }
    offset_ = offsetStack_.back();
    offsetStack_.pop_back();
}

void xuiRenderContext::enterOrigin(int32_t dx, int32_t dy)
{
    pushOffset();
    offset_ = {xuiRect::saturate(int64_t{offset_.x} + dx), xuiRect::saturate(int64_t{offset_.y} + dy)};
    clip_ = clip_.translated(-int64_t{dx}, -int64_t{dy});
    applyClip();
}

void xuiRenderContext::leaveOrigin()
{
    const xuiRect onTarget = clip_.translated(offset_.x, offset_.y);
    popOffset();
    // The covered pixels are unchanged, so the library's clip needs no update.
    clip_ = onTarget.translated(-int64_t{offset_.x}, -int64_t{offset_.y});
}

// ---- Clip -------------------------------------------------------------------------------------

void xuiRenderContext::applyClip()
{
    clip_.w = std::max(clip_.w, 0);
    clip_.h = std::max(clip_.h, 0);
    clipEmpty_ = clip_.w == 0 || clip_.h == 0 || target_.handle() == nullptr;
    if (target_.handle() == nullptr) {
        return;
    }
    const xuiRect onTarget = clip_.translated(offset_.x, offset_.y);
    TargetScope scope(target_.handle());
    gfSDLSetClipRect(onTarget.x, onTarget.y, onTarget.w, onTarget.h);
}

void xuiRenderContext::setClip(const xuiRect& rect)
{
    clip_ = rect;
    applyClip();
}

void xuiRenderContext::intersectClip(const xuiRect& rect)
{
    if (rect.isEmpty()) {
        return;
    }
    clip_ = clip_.intersect(rect);
    applyClip();
}

void xuiRenderContext::pushClip()
{
    clipStack_.push_back(clip_);
}

void xuiRenderContext::popClip()
{
    if (clipStack_.empty()) {
        return;
    }
    clip_ = clipStack_.back();
    clipStack_.pop_back();
    // Applied at once: otherwise the next draw would still be cut to the clip just left, and a
    // control drawn without a clip of its own after a clipped sibling would lose pixels.
    applyClip();
}

// ---- Drawing ----------------------------------------------------------------------------------

void xuiRenderContext::setFillColor(int32_t red, int32_t green, int32_t blue, int32_t alpha)
{
    fillRed_ = red;
    fillGreen_ = green;
    fillBlue_ = blue;
    fillAlpha_ = alpha;
}

uint32_t xuiRenderContext::fillColor() const
{
    return static_cast<uint32_t>(clampByte(fillRed_)) << 24 | static_cast<uint32_t>(clampByte(fillGreen_)) << 16
           | static_cast<uint32_t>(clampByte(fillBlue_)) << 8 | static_cast<uint32_t>(clampByte(fillAlpha_));
}

void xuiRenderContext::fillRect(const xuiRect& rect)
{
    if (clipEmpty_ || rect.isEmpty()) {
        return;
    }
    const xuiRect onTarget = rect.translated(offset_.x, offset_.y);
    GfGeometry geometry;
    geometry.corner[0].x = onTarget.x;
    geometry.corner[0].y = onTarget.y;
    geometry.corner[0].extra = fillColor();
    geometry.corner[1].x = xuiRect::saturate(onTarget.right() - 1);
    geometry.corner[1].y = xuiRect::saturate(onTarget.bottom() - 1);
    TargetScope scope(target_.handle());
    // A texture left bound by someone else would turn the fill into a textured draw.
    gfSDLBindTexture(nullptr);
    gfSDLDrawGeometry(&geometry);
}

void xuiRenderContext::drawTexture(const xuiRect& sourceRect, const xuiTexture& texture, int32_t x, int32_t y)
{
    if (clipEmpty_ || !texture.hasPixels() || sourceRect.isEmpty()) {
        return;
    }
    const int64_t left = int64_t{x} + offset_.x;
    const int64_t top = int64_t{y} + offset_.y;
    GfGeometry geometry;
    geometry.corner[0].x = xuiRect::saturate(left);
    geometry.corner[0].y = xuiRect::saturate(top);
    geometry.corner[0].u = sourceRect.x;
    geometry.corner[0].v = sourceRect.y;
    geometry.corner[0].extra = texture.handle()->alpha;
    geometry.corner[1].x = xuiRect::saturate(left + sourceRect.w - 1);
    geometry.corner[1].y = xuiRect::saturate(top + sourceRect.h - 1);
    geometry.corner[1].u = xuiRect::saturate(sourceRect.right() - 1);
    geometry.corner[1].v = xuiRect::saturate(sourceRect.bottom() - 1);

    gfSDLEnable(1);
    gfSDLBindTexture(texture.handle());
    {
        TargetScope scope(target_.handle());
        gfSDLDrawGeometry(&geometry);
    }
    gfSDLBindTexture(nullptr);
}

} // namespace kel
