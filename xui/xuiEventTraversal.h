// Routes one input event down a tree until a node consumes it: the topmost node (last in its
// list) first, a container before its children. Mouse positions reach every handler in the
// coordinate space of its own rectangle (its parent container's), signed, so that points left of
// or above a container arrive negative. A walk object serves one event.
#pragma once

#include "xuiEvent.h"
#include "xuiTraversal.h"

#include <vector>

namespace kel {

class xuiEventTraversal : public xuiTraversal {
public:
    explicit xuiEventTraversal(const xuiEvent& event) : event_(event) {}

    // Events of type none and a null root do nothing.
    void traverse(xuiNode* root) override;
    // Whether a handler consumed the event.
    bool consumed() const { return consumed_; }

protected:
    // Each visit answers true to go on and false once the event was consumed.
    virtual bool visitNode(xuiNode* node);
    virtual bool visitContainer(xuiContainer& container);
    virtual bool visitControl(xuiControl& control);
    virtual bool visitGroup(xuiGroup& group);

private:
    xuiEvent event_;
    xuiPoint offset_;
    std::vector<xuiPoint> offsetStack_;
    bool consumed_ = false;
};

} // namespace kel
