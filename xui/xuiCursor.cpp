/*
 * Keeps a pointer control under the mouse. The constructor builds one hardware cursor per shape
 * slot, and setHardwareCursor hands one to the library only when the requested name changes. Each
 * update moves the control so that the current software shape's hot spot sits on the mouse, then
 * queues the control's own rectangle as a paint rectangle for render. Shapes are appended by
 * addShape. currentShape_ starts at 0, so the first added shape is the one followed and drawn.
 */
#include "xuiCursor.h"

#include "xuiRenderContext.h"
#include "xuiTexture.h"
#include "xuiXMLAttributes.h"

#include "platform/gfLibrary.h"

namespace kel {

namespace {

xuiHardwareCursor shapeNamed(const std::string& name)
{
    // Any other name, including an empty one, falls back to the arrow.
    if (name == "hand")
        return xuiHardwareCursor::HAND;
    if (name == "ibeam")
        return xuiHardwareCursor::IBEAM;
    return xuiHardwareCursor::ARROW;
}

} // namespace

xuiCursor::xuiCursor(int32_t typeId) : xuiControl(typeId)
{
    // Slot i holds the cursor made for the shape whose value is i, which is what hardwareCursor's
    // indexing relies on.
    for (std::size_t i = 0; i < hardware_.size(); ++i)
        hardware_[i] = createHardwareCursor(static_cast<xuiHardwareCursor>(i));
}

xuiCursor::~xuiCursor()
{
    for (GfCursor* cursor : hardware_) {
        // Slots left null when no cursor was made are skipped.
        if (cursor)
            gfSDLFreeCursor(cursor);
    }
}

xuiCursor* xuiCursor::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(XUI_TYPE_CURSOR) ? static_cast<xuiCursor*>(node) : nullptr;
}

GfCursor* xuiCursor::hardwareCursor(xuiHardwareCursor shape) const
{
    return hardware_[static_cast<std::size_t>(shape)];
}

// Asked every frame by the application: the library is told only when the shape changes.
void xuiCursor::setHardwareCursor(const std::string& name)
{
    if (name == hardwareName_)
        return;
    hardwareName_ = name;
    gfSDLSetCursor(hardwareCursor(shapeNamed(name)));
}

void xuiCursor::addShape(xuiTexture* texture, const std::string& name, int32_t hotX, int32_t hotY)
{
    shapes_.push_back({name, texture, hotX, hotY});
}

const xuiSoftwareCursorShape* xuiCursor::currentShape() const
{
    // A negative or past-the-end index, which includes any index while no shape has been added,
    // gives null.
    if (currentShape_ < 0 || static_cast<std::size_t>(currentShape_) >= shapes_.size())
        return nullptr;
    return &shapes_[currentShape_];
}

xuiPoint xuiCursor::getMousePosition()
{
    int x = 0;
    int y = 0;
    gfSDLGetMouseState(&x, &y);
    return {x, y};
}

void xuiCursor::update(float)
{
    xuiPoint target = getMousePosition();
    xuiRect r = storedRect();
    if (const xuiSoftwareCursorShape* shape = currentShape()) {
        // Subtracted in 64 bits, then saturated. With the mouse at (100, 50) and the hot spot at
        // (4, 2), the rectangle goes to (96, 48).
        target.x = xuiRect::saturate(int64_t{target.x} - shape->hotX);
        target.y = xuiRect::saturate(int64_t{target.y} - shape->hotY);
        // The picture is drawn whole, so the area repainted behind it must be as large: a
        // smaller rectangle would leave pieces of the old picture on screen as it moves.
        if (shape->texture) {
            r.w = shape->texture->width();
            r.h = shape->texture->height();
        }
    }
    // setRect, which invalidates the old and new areas, runs only when the position or size
    // actually changed, so a resting pointer dirties nothing here.
    if (target.x != r.x || target.y != r.y || r != storedRect())
        setRect(target.x, target.y, r.w, r.h, true);
    // The rectangle is queued every frame, moved or not, so the picture is redrawn over whatever
    // painted beneath it.
    xuiRectList own;
    own.add(getRect(false));
    addPaintRects(own);
}

void xuiCursor::render(xuiRenderContext& context)
{
    const xuiSoftwareCursorShape* shape = currentShape();
    if (!shape || !shape->texture)
        return;
    const xuiRect r = getRect(false);
    // The clip is replaced by the whole screen so the picture is never cut down to a smaller dirty
    // rectangle. Push and pop restore the caller's clip.
    context.pushClip();
    context.setClip(kScreenRect);
    context.drawTexture({0, 0, shape->texture->width(), shape->texture->height()}, *shape->texture, r.x, r.y);
    context.popClip();
}

void xuiCursor::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache&)
{
    if (attributes.hasAttribute("shape"))
        setHardwareCursor(attributes.getAttribute("shape"));
}

} // namespace kel
