// A node lifted out of the tree while it fades: it waits in a private document (so the fade can
// draw it alone) and goes back to the same parent, at the same index, with the same flags and
// position when the fade ends.
#pragma once

#include "xui/xuiDocument.h"
#include "xui/xuiRect.h"

#include <cstdint>

namespace kel {

class xuiControl;
class xuiTexture;

class kelFadedNode {
public:
    kelFadedNode();
    ~kelFadedNode();
    kelFadedNode(const kelFadedNode&) = delete;
    kelFadedNode& operator=(const kelFadedNode&) = delete;

    // Lifts node out of its parent. A control keeps its place on the screen: it is moved to its
    // absolute position while it waits.
    void take(xuiNode* node);
    // Puts the node back where it was; nothing when none is held.
    void putBack();
    bool holds() const { return node_ != nullptr; }
    xuiNode* node() const { return node_; }

    // Draws the held node alone into target, which is cleared to transparent first.
    void drawInto(xuiTexture& target);

private:
    xuiDocument document_;
    xuiNode* node_ = nullptr;
    xuiNode* parent_ = nullptr;
    int index_ = 0;
    int32_t savedFlags_ = 0;
    xuiRect savedRect_;
};

} // namespace kel
