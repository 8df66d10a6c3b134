// A node with a rectangle, relative to its nearest container ancestor (groups and documents do
// not move their children). Every visible change of a control puts the affected screen area into
// its document's dirty region at once.
#pragma once

#include "xuiNode.h"
#include "xuiRect.h"
#include "xuiRectList.h"

namespace kel {

class xuiDocument;
class xuiRenderContext;
struct xuiEvent;

class xuiControl : public xuiNode {
public:
    explicit xuiControl(int32_t typeId = XUI_TYPE_CONTROL);

    // The node as a control when it counts as one (or as a container), else null.
    static xuiControl* cast(xuiNode* node);

    // Invalidates the whole rectangle: showing, hiding and freezing repaint the control's area.
    void onFlagsChanged(int32_t newFlags) override;

    // The stored rectangle, or with absolute set the same moved by every container ancestor.
    virtual xuiRect getRect(bool absolute);
    // Invalidates the old and the new area; notify tells the parent container and the control.
    virtual void setRect(int32_t x, int32_t y, int32_t w, int32_t h, bool notify);
    virtual void update(float dt);
    virtual void render(xuiRenderContext& context);
    // True when the event was consumed.
    virtual bool handleEvent(const xuiEvent& event);
    virtual void onRectChanged(int32_t x, int32_t y, int32_t w, int32_t h);

    void setPosition(int32_t x, int32_t y);
    void setSize(int32_t w, int32_t h);
    const xuiRect& storedRect() const { return rect_; }
    // The result of the last getRect(true).
    const xuiRect& lastAbsoluteRect() const { return absoluteRect_; }
    // Where this control's coordinate space (its parent container's) lies on the screen.
    xuiPoint parentOrigin();

    void invalidate();
    // r in the coordinates of the control's rectangle; only the part inside the control counts.
    void invalidateRect(const xuiRect& r);
    // The document at the top of the tree, or null when the tree has none.
    xuiDocument* findDocument();

    // Adds the parts of list (parent-container coordinates) that lie inside the control.
    void addPaintRects(const xuiRectList& list);
    xuiRectList& paintRects() { return paintRects_; }

    bool clip() const { return clip_; }
    void setClip(bool clip) { clip_ = clip; }
    bool tracksChanges() const { return tracksChanges_; }
    void setTracksChanges(bool tracks) { tracksChanges_ = tracks; }

protected:
    void storeRect(const xuiRect& r) { rect_ = r; }
    // Tells the parent (when it counts as a container), then the control itself.
    void notifyRectChanged();

private:
    void changeRect(const xuiRect& r, bool notify);

    xuiRect rect_;
    xuiRect absoluteRect_;
    xuiRectList paintRects_;
    bool clip_ = true;
    bool tracksChanges_ = true;
};

} // namespace kel
