// The game's picking walk: finds the control under the pointer with pixel accuracy. Pictures,
// check boxes and sliders are hit only on a pixel that is not fully transparent; buttons by
// their rectangle. The floating score texts (and the play list) can never be picked, nor
// anything inside them, so they never steal the cursor from what lies below.
//
// The puzzle pieces each have a rule of their own. Until their classes exist their nodes are
// pictures and buttons, so the walk tests them as such; the game replaces these tests by
// overriding the three puzzle operations.
#pragma once

#include "xui/xuiPickingTraversal.h"

#include <cstdint>

namespace kel {

class xuiButton;
class xuiCheckbox;
class xuiImage;
class xuiSlider;
class xuiTexture;

class kelPickingTraversal : public xuiPickingTraversal {
public:
    // The texture pixel test shared by the per-kind tests: (x, y) inside the picture and on a
    // pixel whose alpha is not 0.
    static bool opaqueAt(const xuiTexture* texture, int64_t x, int64_t y);

protected:
    xuiControl* visitNode(xuiNode* node, int32_t x, int32_t y, int32_t depth) override;

    // Each answers the node when (x, y), in its parent's coordinates, hits it.
    virtual xuiControl* pickButton(xuiButton& button, int32_t x, int32_t y);
    virtual xuiControl* pickCheckbox(xuiCheckbox& checkbox, int32_t x, int32_t y);
    virtual xuiControl* pickImage(xuiImage& image, int32_t x, int32_t y);
    virtual xuiControl* pickSlider(xuiSlider& slider, int32_t x, int32_t y);
    // The rectangle alone; for callers with a control of no other kind.
    virtual xuiControl* pickRect(xuiControl& control, int32_t x, int32_t y);
    virtual xuiControl* pickFinalPuzzleObject(xuiNode& object, int32_t x, int32_t y);
    virtual xuiControl* pickJigsawPiece(xuiNode& piece, int32_t x, int32_t y);
    virtual xuiControl* pickSimonObject(xuiNode& object, int32_t x, int32_t y);

private:
    // True when the node is of a kind with a test of its own; hit is then the test's answer.
    bool pickByKind(xuiNode& node, int32_t x, int32_t y, xuiControl*& hit);
};

// The control under (x, y), as kelPickingTraversal finds it.
xuiControl* pickGameControl(xuiNode* root, int32_t maximumDepth, int32_t x, int32_t y);

} // namespace kel
