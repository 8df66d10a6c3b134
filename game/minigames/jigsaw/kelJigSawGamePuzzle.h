// The jigsaw's board (element "jswgamepuzzle", the level's content): the offsets that place the
// pieces on the screen and cut them from the picture, and below it the containers "pieces"
// (pieces not yet home) and "completed" (pieces home).
#pragma once

#include "xui/game/kelTypeIds.h"
#include "xui/xuiContainer.h"

#include <cstdint>

namespace kel {

class xuiXMLAttributes;
class xuiXMLNodeCache;

class kelJigSawGamePuzzle : public xuiContainer {
public:
    kelJigSawGamePuzzle();
    ~kelJigSawGamePuzzle() override;

    static kelJigSawGamePuzzle* cast(xuiNode* node);
    bool isKindOf(int32_t kind) const override;

    // "maskxoff", "maskyoff", "xoff", "yoff", "originxoff", "originyoff" (integers, 0 when absent).
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    // Where the mask starts inside each piece's rectangle.
    xuiPoint maskOffset() const { return maskOffset_; }
    // Added to every piece's own position to give its place on the screen.
    xuiPoint boardOffset() const { return boardOffset_; }
    // Taken from every image info's position to give the piece's rectangle in the picture.
    xuiPoint originOffset() const { return originOffset_; }

    void setBoardOffset(xuiPoint offset) { boardOffset_ = offset; }

private:
    xuiPoint maskOffset_;
    xuiPoint boardOffset_;
    xuiPoint originOffset_;
};

} // namespace kel
