/*
 * Keeps the caption both as UTF-8 and decoded for drawing, and asks for a repaint whenever a
 * setter changes what is drawn. update runs the fade: after its delay it steps the alpha toward
 * the target, and at the end of the duration it lands on the target. render turns the alignments
 * into an anchor point and a text placement for the render context.
 */
#include "xuiLabel.h"

#include "xuiFont.h"
#include "xuiRenderContext.h"
#include "xuiValueSyntax.h"
#include "xuiXMLAttributes.h"
#include "xuiXMLNodeCache.h"

#include "platform/utf8.h"

#include <algorithm>
#include <cmath>

namespace kel {

xuiLabel::xuiLabel(int32_t typeId) : xuiControl(typeId)
{
}

xuiLabel* xuiLabel::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(XUI_TYPE_LABEL) ? static_cast<xuiLabel*>(node) : nullptr;
}

void xuiLabel::setCaption(const std::string& caption)
{
    caption_ = caption;
    characters_ = decodeUtf8(caption);
    invalidate();
}

void xuiLabel::setFont(xuiFont* font)
{
    font_ = font;
    invalidate();
}

void xuiLabel::setHAlign(int32_t align)
{
    hAlign_ = align;
    invalidate();
}

void xuiLabel::setVAlign(int32_t align)
{
    vAlign_ = align;
    invalidate();
}

void xuiLabel::setAlpha(float alpha)
{
    // Clamping comes before the comparison, so 1.5 while the alpha is already 1 causes no repaint.
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (alpha == alpha_)
        return;
    alpha_ = alpha;
    invalidate();
}

void xuiLabel::fadeTo(float target, float duration, float delay)
{
    // A fade to the current alpha is ignored, and any fade already running goes on.
    if (target == alpha_)
        return;
    fadeTarget_ = target;
    fadeDuration_ = duration;
    fadeDelay_ = delay;
    fadeElapsed_ = 0.0f;
    fadeFinished_ = false;
    invalidate();
}

void xuiLabel::update(float dt)
{
    // A duration of 0 means no fade runs: it is 0 before the first fadeTo and again after a fade
    // ends.
    if (fadeDuration_ <= 0.0f)
        return;
    fadeDelay_ -= dt;
    if (fadeDelay_ > 0.0f)
        return;
    fadeDelay_ = 0.0f;
    fadeElapsed_ += dt;
    // Example: alpha 0, target 1, duration 1, steps of 0.25 give 0.333, 0.667 and 1.0, and the
    // fourth step lands here on the target.
    if (fadeDuration_ <= fadeElapsed_) {
        setAlpha(fadeTarget_);
        fadeFinished_ = true;
        fadeTarget_ = alpha_;
        fadeDuration_ = 0.0f;
        fadeElapsed_ = 0.0f;
        return;
    }
    // Moves by the share of the distance that this step is of the time left: a steady rate.
    setAlpha(alpha_ + dt / (fadeDuration_ - fadeElapsed_) * (fadeTarget_ - alpha_));
}

void xuiLabel::render(xuiRenderContext& context)
{
    context.setFont(font_);
    context.setTextAlign(hAlign_);
    const xuiRect r = getRect(false);
    // One pixel left of the exact centre and three inside the right edge, as the layouts expect.
    int32_t x = r.x;
    // Example: r.x 10 and r.w 100 give a centre anchor of floor(50 + 10 - 1) = 59 and a right
    // anchor of 107.
    if (hAlign_ == XUI_HALIGN_CENTER)
        x = static_cast<int32_t>(std::floor(r.w * 0.5f + r.x - 1));
    else if (hAlign_ == XUI_HALIGN_RIGHT)
        x = r.x + r.w - 3;
    // Any other vAlign value leaves y at 0 and the text placement as it was.
    int32_t y = 0;
    switch (vAlign_) {
    case XUI_VALIGN_TOP:
        y = r.y;
        context.setTextPlacement(XUI_PLACE_TOP);
        break;
    case XUI_VALIGN_MIDDLE:
        y = r.y + r.h / 2 - 1;
        context.setTextPlacement(XUI_PLACE_MIDDLE);
        break;
    case XUI_VALIGN_BOTTOM:
        y = r.y + r.h - 1;
        context.setTextPlacement(XUI_PLACE_BOTTOM);
        break;
    default:
        break;
    }
    // floor, not rounding: an alpha of 0.5 gives 127.
    context.setTextAlpha(static_cast<int32_t>(std::floor(alpha_ * 255.0f)));
    context.drawText(characters_, x, y);
}

void xuiLabel::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    setFlags(flags() & ~XUI_FLAG_EVENTS);
    setCaption(attributes.getAttribute("caption"));
    // Labels are read at their start tag: only fonts defined above them are found.
    setFont(cache.lookupAs<xuiFont>(attributes.getAttribute("font"), XUI_TYPE_FONT));
    setHAlign(readHAlign(attributes.getAttribute("halign")));
    setVAlign(readVAlign(attributes.getAttribute("valign")));
    // Example: a textalpha of 0.25 gives an alpha of 0.75, and a missing attribute gives full
    // alpha.
    setAlpha(1.0f - decimalAttribute(attributes, "textalpha", 0.0f));
}

} // namespace kel
