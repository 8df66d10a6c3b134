/*
 * Builds the multi-step item types. The shared base reads whether a use shows or hides the item.
 * The end item carries out that choice when a start item is used on it.
 */
#include "kelInteractiveItem.h"

#include "kelNodeFlags.h"

#include "xui/xuiValueSyntax.h"

namespace kel {

namespace {

// Length of the end item's fade when it appears or vanishes on a use.
constexpr float kTargetFadeSeconds = 0.1f;

} // namespace

kelInteractiveItem::kelInteractiveItem() : kelInteractiveItem(KEL_TYPE_INTERACTIVEITEM)
{
}

kelInteractiveItem::kelInteractiveItem(int32_t typeId) : kelEyeSpyImage(typeId)
{
}

kelInteractiveItem* kelInteractiveItem::cast(xuiNode* node)
{
    if (node == nullptr)
        return nullptr;
    const int32_t id = node->typeId();
    // Compares exact type ids, so only these three kinds pass, and the bare base id is among them.
    const bool multiStep =
        id == KEL_TYPE_INTERACTIVEITEM || id == KEL_TYPE_INTERACTIVESTARTITEM || id == KEL_TYPE_INTERACTIVEENDITEM;
    return multiStep ? static_cast<kelInteractiveItem*>(node) : nullptr;
}

void kelInteractiveItem::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache&)
{
    // true is passed as the value to use when the attribute is absent.
    showOnUse_ = booleanAttribute(attributes, "onactivedisplayon", true);
}

kelInteractiveEndItem::kelInteractiveEndItem() : kelInteractiveItem(KEL_TYPE_INTERACTIVEENDITEM)
{
}

kelInteractiveEndItem* kelInteractiveEndItem::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_INTERACTIVEENDITEM) ? static_cast<kelInteractiveEndItem*>(node)
                                                                           : nullptr;
}

void kelInteractiveEndItem::onUsed()
{
    if (showOnUse()) {
        // Drawn first at alpha 0, so that the fade to 1 starts from fully transparent and the
        // target appears over 0.1 s.
        setDrawn(this, true);
        setAlpha(0.0f);
        fadeTo(1.0f, kTargetFadeSeconds, 0.0f);
    } else {
        // Hidden at once; the fade waits for a show that never comes.
        setDrawn(this, false);
        // The alpha is set to 1 so that the fade starts from fully opaque.
        setAlpha(1.0f);
        fadeTo(0.0f, kTargetFadeSeconds, 0.0f);
    }
}

} // namespace kel
