/*
 * Forwards rectangle queries, updates, events and drawing to the target, each inside a Passage, so
 * a use reached again during its own forwarding does nothing. Container targets get a fresh walk
 * of their own, and other targets a direct call.
 */
#include "xuiUse.h"

#include "xuiEventTraversal.h"
#include "xuiRenderingTraversal.h"
#include "xuiUpdateTraversal.h"
#include "xuiXMLAttributes.h"
#include "xuiXMLNodeCache.h"

namespace kel {

xuiUse::xuiUse(int32_t typeId) : xuiControl(typeId) {}

xuiRect xuiUse::getRect(bool absolute)
{
    Passage passage(*this);
    // The Passage is taken first, so a use reached again through its own target answers an empty
    // rectangle.
    if (!passage.entered() || target_ == nullptr) {
        return {};
    }
    return target_->getRect(absolute);
}

bool xuiUse::setTarget(xuiControl* target)
{
    // Follows the chain through uses. If the target is a use whose target is this use, that last
    // step finds this use and the call is refused.
    for (xuiControl* next = target; next != nullptr;) {
        if (isSelfOrAncestor(next)) {
            return false;
        }
        next = next->isKindOf(XUI_TYPE_USE) ? static_cast<xuiUse*>(next)->target_ : nullptr;
    }
    target_ = target;
    return true;
}

void xuiUse::update(float dt)
{
    Passage passage(*this);
    if (!passage.entered() || target_ == nullptr) {
        return;
    }
    if (xuiContainer* container = xuiContainer::cast(target_)) {
        // The fresh walk starts with updating true, so the target's ancestors do not affect it;
        // only flags from the target down do.
        xuiUpdateTraversal(dt).traverse(container);
    } else {
        target_->update(dt);
    }
}

bool xuiUse::handleEvent(const xuiEvent& event)
{
    Passage passage(*this);
    if (!passage.entered() || target_ == nullptr) {
        return false;
    }
    if (xuiContainer* container = xuiContainer::cast(target_)) {
        xuiEventTraversal(event).traverse(container);
        return false;
    }
    return target_->handleEvent(event);
}

void xuiUse::render(xuiRenderContext& context)
{
    Passage passage(*this);
    if (!passage.entered() || target_ == nullptr) {
        return;
    }
    if (xuiContainer* container = xuiContainer::cast(target_)) {
        renderContainer(*container, context);
        return;
    }
    xuiRectList area;
    area.add(target_->getRect(false));
    target_->addPaintRects(area);
    // The target's whole rectangle is pending, so paint draws it once and empties the list.
    xuiRenderingTraversal(context).paint(*target_);
}

// The walk started at the target has no document, so it draws exactly the paint rectangles given
// here: the target's own area and, in the children's space, the same area for each direct child.
void xuiUse::renderContainer(xuiContainer& target, xuiRenderContext& context)
{
    const xuiRect r = target.getRect(false);
    xuiRectList inner;
    inner.add({0, 0, r.w, r.h});
    for (int i = 0; xuiNode* child = target.childAt(i); ++i) {
        if (xuiControl* control = xuiControl::cast(child)) {
            control->addPaintRects(inner);
        }
    }
    xuiRectList outer;
    outer.add(r);
    target.addPaintRects(outer);
    xuiRenderingTraversal(context).traverse(&target);
}

void xuiUse::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    // A refused target clears any earlier one instead of keeping it.
    if (!setTarget(cache.lookupAs<xuiControl>(attributes.getAttribute("control"), XUI_TYPE_CONTROL)))
        setTarget(nullptr);
}

} // namespace kel
