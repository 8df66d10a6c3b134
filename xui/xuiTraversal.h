// The base of the engine's tree walks, and the child iteration they all share.
//
// Handlers, updates and renders may add, remove, retire or reorder nodes while a walk runs. The
// walks therefore never hold an iterator into a child list: they step by index and read the list
// again at every step, so that only nodes still listed are visited. A node taken out during the
// walk is never touched again by it (its remover owns it, or it is retired and stays alive until
// the frame ends); a sibling may be skipped or visited twice when the list is reordered.
#pragma once

#include "xuiContainer.h"
#include "xuiDocument.h"
#include "xuiGroup.h"

#include <algorithm>

namespace kel {

// Calls visit(child) for the children of parent (a container or a group), first to last, until
// visit answers false. False when it was stopped.
template <typename Parent, typename Visit>
bool forEachChild(const Parent& parent, Visit&& visit)
{
    for (int i = 0; xuiNode* child = parent.childAt(i);) {
        if (!visit(child)) {
            return false;
        }
        // A child that left the list lets its next sibling move into its place.
        const bool left = parent.childAt(i) != child && parent.indexOfChild(child) < 0;
        i = left ? i : i + 1;
    }
    return true;
}

// The same from the last child to the first (the topmost first).
template <typename Parent, typename Visit>
bool forEachChildReversed(const Parent& parent, Visit&& visit)
{
    for (int i = parent.childCount() - 1; i >= 0; i = std::min(i, parent.childCount()) - 1) {
        if (xuiNode* child = parent.childAt(i); child != nullptr && !visit(child)) {
            return false;
        }
    }
    return true;
}

class xuiTraversal {
public:
    virtual ~xuiTraversal() = default;
    virtual void traverse(xuiNode*) {}
};

// The update, invalidate and rendering walks: a node is sent to one visit by its kind (container,
// control, document, group, in that order of tests), and the first document met is recorded.
// Update and invalidate share the path bookkeeping: whether every node from the root down to the
// current one lets updates through, and whether every one is visible.
class xuiTreeTraversal : public xuiTraversal {
public:
    xuiDocument* document() const { return document_; }

protected:
    void dispatch(xuiNode& node)
    {
        if (xuiContainer* container = xuiContainer::cast(&node)) {
            visitContainer(*container);
        } else if (node.isKindOf(XUI_TYPE_CONTROL)) {
            visitControl(static_cast<xuiControl&>(node));
        } else if (xuiDocument* document = xuiDocument::cast(&node)) {
            visitDocument(*document);
        } else if (xuiGroup* group = xuiGroup::cast(&node)) {
            visitGroup(*group);
        }
    }

    virtual void visitNode(xuiNode* node)
    {
        const bool updating = updating_;
        const bool visible = visible_;
        updating_ = updating_ && node->hasFlags(XUI_FLAG_UPDATE);
        visible_ = visible_ && node->hasFlags(XUI_FLAG_RENDER);
        if (node->hasFlags(XUI_FLAG_TRAVERSE)) {
            dispatch(*node);
        }
        updating_ = updating;
        visible_ = visible;
    }

    // The container itself comes before its children.
    virtual void visitContainer(xuiContainer& container)
    {
        visitControl(container);
        visitChildren(container);
    }

    virtual void visitControl(xuiControl&) {}

    virtual void visitDocument(xuiDocument& document)
    {
        if (document_ == nullptr) {
            document_ = &document;
        }
        visitGroup(document);
    }

    virtual void visitGroup(xuiGroup& group) { visitChildren(group); }

    template <typename Parent>
    void visitChildren(const Parent& parent)
    {
        forEachChild(parent, [this](xuiNode* child) {
            visitNode(child);
            return true;
        });
    }

    // Starts a walk: nothing recorded, everything on the path passes.
    void begin()
    {
        document_ = nullptr;
        updating_ = true;
        visible_ = true;
    }

    bool updating() const { return updating_; }
    bool visible() const { return visible_; }

private:
    xuiDocument* document_ = nullptr;
    bool updating_ = true;
    bool visible_ = true;
};

} // namespace kel
