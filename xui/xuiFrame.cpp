/*
 * Fills the control's rectangle with one colour taken from the frame element's "color" attribute.
 * setColor and setAlpha store the components and invalidate, so the next render repaints with
 * them.
 */
#include "xuiFrame.h"

#include "xuiRenderContext.h"
#include "xuiValueSyntax.h"
#include "xuiXMLAttributes.h"

namespace kel {

xuiFrame::xuiFrame(int32_t typeId) : xuiControl(typeId)
{
}

void xuiFrame::render(xuiRenderContext& context)
{
    context.setFillColor(red_, green_, blue_, alpha_);
    context.fillRect(getRect(false));
}

void xuiFrame::setColor(int32_t red, int32_t green, int32_t blue)
{
    red_ = red;
    green_ = green;
    blue_ = blue;
    invalidate();
}

void xuiFrame::setAlpha(int32_t alpha)
{
    alpha_ = alpha;
    invalidate();
}

void xuiFrame::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache&)
{
    // Cleared before the colour check, so a frame without a colour also takes no input.
    setFlags(flags() & ~XUI_FLAG_EVENTS);
    if (!attributes.hasAttribute("color"))
        return;
    // Components the text does not give are 0, so "rgb(...)" gives a transparent frame.
    xuiColour colour;
    colourAttribute(attributes, "color", colour);
    setColor(colour.r, colour.g, colour.b);
    setAlpha(colour.a);
}

} // namespace kel
