/*
 * An image node of its own kind that hides itself and sets finished when its animation ends, and
 * that can copy itself. The area plays a template by cloning it. The copies list retires a copy
 * once finished() turns true.
 */
#include "kelEyeSpyAnimation.h"

#include "xui/game/kelKinds.h"

namespace kel {

kelEyeSpyAnimation::kelEyeSpyAnimation() : xuiImage(KEL_TYPE_EYESPYANIMATION)
{
}

kelEyeSpyAnimation* kelEyeSpyAnimation::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_EYESPYANIMATION) ? static_cast<kelEyeSpyAnimation*>(node)
                                                                        : nullptr;
}

bool kelEyeSpyAnimation::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL, XUI_TYPE_IMAGE});
}

void kelEyeSpyAnimation::onAnimationEnd()
{
    hide();
    finished_ = true;
}

std::unique_ptr<kelEyeSpyAnimation> kelEyeSpyAnimation::clone() const
{
    auto copy = std::make_unique<kelEyeSpyAnimation>();
    copy->setId(id());
    copy->setFlags(flags());
    copy->setClip(clip());
    const xuiRect& r = storedRect();
    copy->setRect(r.x, r.y, r.w, r.h, false);
    copy->setTexture(texture());
    copy->setInset(insetX(), insetY());
    copy->setFrameSize(frameWidth(), frameHeight());
    copy->setFrameDuration(frameDuration());
    copy->setPlayType(playType());
    copy->setPlayCount(playCount());
    copy->setFrame(frame());
    copy->setScale(scaleX(), scaleY());
    copy->setAngle(angle());
    copy->setAlpha(alpha());
    // The flag is copied too, which is why playAt clears it on the template before cloning.
    copy->finished_ = finished_;
    return copy;
}

} // namespace kel
