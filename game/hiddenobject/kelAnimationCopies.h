// The running copies of the feedback animations (a find, a miss, a hint). A screen holds one
// template of each animation; a copy of a template plays where it is needed, listed in the tree
// beside its template so that it is drawn where the template would be, and is retired once it has
// finished. The tree owns the copies; this list only points at them.
#pragma once

#include "xui/xuiRect.h"

#include <cstdint>
#include <vector>

namespace kel {

class kelEyeSpyAnimation;
class xuiControl;

class kelAnimationCopies {
public:
    // Moves the template's top-left corner to (left, top) of its parent and plays a copy of it
    // there. Null, and nothing plays, without a template or when its parent is no container.
    kelEyeSpyAnimation* playAt(kelEyeSpyAnimation* animationTemplate, int32_t left, int32_t top);
    // The same, the copy centred on a rectangle of the screen.
    kelEyeSpyAnimation* playCentred(kelEyeSpyAnimation* animationTemplate, const xuiRect& onScreen);
    // Retires the copies that have finished (safe during a walk).
    void retireFinished();
    // Retires every copy, finished or not.
    void retireAll();

    bool empty() const { return copies_.empty(); }
    const std::vector<kelEyeSpyAnimation*>& copies() const { return copies_; }

private:
    std::vector<kelEyeSpyAnimation*> copies_;
};

// Where node's top-left corner goes, in its parent's coordinates, for its rectangle to be centred
// on a rectangle of the screen.
xuiPoint centredOn(xuiControl& node, const xuiRect& onScreen);

} // namespace kel
