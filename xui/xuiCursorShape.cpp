#include "xuiCursorShape.h"

#include "xuiContainer.h"
#include "xuiCursor.h"
#include "xuiGroup.h"
#include "xuiTexture.h"
#include "xuiValueSyntax.h"
#include "xuiXMLAttributes.h"
#include "xuiXMLNodeCache.h"

#include <vector>

namespace kel {

namespace {

template <typename Parent>
void pushChildrenReversed(const Parent& parent, std::vector<xuiNode*>& toVisit)
{
    for (int i = parent.childCount() - 1; i >= 0; --i)
        toVisit.push_back(parent.childAt(i));
}

} // namespace

xuiCursorShape::xuiCursorShape(int32_t typeId) : xuiNode(typeId)
{
}

xuiCursorShape* xuiCursorShape::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(XUI_TYPE_CURSORSHAPE) ? static_cast<xuiCursorShape*>(node) : nullptr;
}

// The second attribute pass visits a document in this same order, so the answer is the cursor
// read last before this shape in the same load. Iterative: documents may nest deeply.
xuiCursor* xuiCursorShape::findPrecedingCursor()
{
    xuiNode* root = this;
    while (root->parent() != nullptr)
        root = root->parent();
    xuiCursor* found = nullptr;
    std::vector<xuiNode*> toVisit{root};
    while (!toVisit.empty()) {
        xuiNode* node = toVisit.back();
        toVisit.pop_back();
        if (node == this)
            return found;
        if (xuiCursor* cursor = xuiCursor::cast(node))
            found = cursor;
        if (xuiContainer* container = xuiContainer::cast(node))
            pushChildrenReversed(*container, toVisit);
        else if (xuiGroup* group = xuiGroup::cast(node))
            pushChildrenReversed(*group, toVisit);
    }
    // Not listed below its own root (a shape inside a container): it is never registered.
    return nullptr;
}

void xuiCursorShape::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    name_ = attributes.getAttribute("name");
    texture_ = cache.lookupAs<xuiTexture>(attributes.getAttribute("tex"), XUI_TYPE_TEXTURE);
    hotX_ = integerAttribute(attributes, "hotspotx");
    hotY_ = integerAttribute(attributes, "hotspoty");
    if (xuiCursor* cursor = findPrecedingCursor())
        cursor->addShape(texture_, name_, hotX_, hotY_);
}

} // namespace kel
