// A control that owns an ordered list of child controls: index 0 is drawn first, the last child
// is drawn last and gets input first. Children's rectangles are relative to the container.
// Without explicit coordinates (auto-layout switches on) a container sits at its parent's origin
// and reaches the right and bottom edges of its children.
#pragma once

#include "xuiChildList.h"
#include "xuiControl.h"

namespace kel {

class xuiContainer : public xuiControl {
public:
    enum AutoLayout { AUTO_X = 0, AUTO_Y = 1, AUTO_W = 2, AUTO_H = 3 };

    explicit xuiContainer(int32_t typeId = XUI_TYPE_CONTAINER);

    // The node as a container when it counts as one, else null.
    static xuiContainer* cast(xuiNode* node);

    // Runs the auto-layout first.
    xuiRect getRect(bool absolute) override;
    // A move invalidates the new area only; a pure size change invalidates nothing (the
    // children draw themselves).
    void setRect(int32_t x, int32_t y, int32_t w, int32_t h, bool notify) override;

    virtual void onChildRectChanged(xuiControl* child, int32_t x, int32_t y, int32_t w, int32_t h);
    // Drawn after the children, once per dirty rectangle.
    virtual void renderOverlay(xuiRenderContext& context);
    virtual void onChildInserted(xuiNode* child, int index);
    virtual void onChildAdded(xuiNode* child);
    virtual void onChildRemoved(xuiNode* child);
    virtual void onChildrenCleared();

    // The container takes ownership. A node still in another list leaves it first; null, a
    // retired node, the container itself or one of its ancestors is refused (false).
    bool addChild(xuiNode* child);
    // Before index when it is inside the list, else at the end; the hook gets index as given.
    bool insertChild(xuiNode* child, int index);
    // The remove operations only detach: the caller owns the node afterwards.
    void removeChild(xuiNode* child);
    // Unlike removeChild, calls no hook. Null for an index outside the list.
    xuiNode* removeChildAt(int index);
    // Detaches every child; the caller owns the returned nodes.
    std::vector<xuiNode*> removeAllChildren();
    // newChild takes oldChild's place; oldChild is detached and owned by the caller.
    void replaceChild(xuiNode* oldChild, xuiNode* newChild);

    int indexOfChild(const xuiNode* child) const { return children_.indexOf(child); }
    xuiNode* childAt(int index) const { return children_.at(index); }
    int childCount() const { return children_.count(); }

    void bringToFront(const xuiNode* child) { bringToFront(indexOfChild(child)); }
    void bringToFront(int index) { children_.moveToEnd(index); }
    void sendToBack(int index) { children_.moveToStart(index); }
    void swapChildren(int i, int j) { children_.swap(i, j); }

    // Switch 0..3 (x, y, w, h); other indexes are ignored.
    void setAutoLayout(int index, int32_t value);
    int32_t autoLayout(int index) const;
    bool layoutDirty() const { return layoutDirty_; }

private:
    friend class xuiNode;

    xuiNode* detachAt(int index);
    bool anyAutoLayout() const;
    void markLayoutDirty();
    void runLayout();

    xuiChildList children_;
    bool layoutDirty_ = true;
    int32_t autoLayout_[4] = {1, 1, 1, 1};
};

} // namespace kel
