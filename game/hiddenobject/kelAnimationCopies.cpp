/*
 * Plays copies of a feedback template inside the template's parent and tracks them until they are
 * retired. playAt resets and moves the template before cloning it, so each copy starts unfinished
 * at that spot. playCentred first works the spot out with centredOn. retireFinished and retireAll
 * pass copies to retireNode and drop them from the list.
 */
#include "kelAnimationCopies.h"

#include "kelEyeSpyAnimation.h"
#include "kelNodeFlags.h"

#include "xui/xuiContainer.h"

#include <algorithm>

namespace kel {

kelEyeSpyAnimation* kelAnimationCopies::playAt(kelEyeSpyAnimation* animationTemplate, int32_t left, int32_t top)
{
    xuiContainer* parent = animationTemplate ? xuiContainer::cast(animationTemplate->parent()) : nullptr;
    if (!parent)
        return nullptr;
    animationTemplate->setFinished(false);
    animationTemplate->setPosition(left, top);
    kelEyeSpyAnimation* copy = animationTemplate->clone().release();
    // A copy the parent refuses has no owner, so it is deleted here.
    if (!parent->addChild(copy)) {
        delete copy;
        return nullptr;
    }
    copies_.push_back(copy);
    setDrawn(copy, true);
    return copy;
}

kelEyeSpyAnimation* kelAnimationCopies::playCentred(kelEyeSpyAnimation* animationTemplate, const xuiRect& onScreen)
{
    if (!animationTemplate)
        return nullptr;
    const xuiPoint at = centredOn(*animationTemplate, onScreen);
    return playAt(animationTemplate, at.x, at.y);
}

void kelAnimationCopies::retireFinished()
{
    std::erase_if(copies_, [](kelEyeSpyAnimation* copy) {
        if (!copy->finished())
            return false;
        retireNode(copy);
        return true;
    });
}

void kelAnimationCopies::retireAll()
{
    for (kelEyeSpyAnimation* copy : copies_)
        retireNode(copy);
    copies_.clear();
}

xuiPoint centredOn(xuiControl& node, const xuiRect& onScreen)
{
    const xuiPoint origin = node.parentOrigin();
    const xuiRect& r = node.storedRect();
    // Example: a screen rectangle at x 100 with w 40, a parent origin at x 20 and a node width of
    // 10 give 100 - 20 + 20 - 5 = 95.
    return {onScreen.x - origin.x + onScreen.w / 2 - r.w / 2, onScreen.y - origin.y + onScreen.h / 2 - r.h / 2};
}

} // namespace kel
