// Cutting one jigsaw piece out of the level's picture through the piece's shaped mask. The mask's
// alpha is the piece's alpha: where it is 0 the piece is empty, elsewhere the piece shows the
// picture's colour, lit by the relief overlay when there is one. Whatever of the piece lies
// outside the picture or outside the mask stays transparent, so a piece on the picture's border
// (whose tabs would reach past it) or a mask smaller than the piece never reads out of bounds.
#pragma once

#include "platform/gf/gfTypes.h"
#include "xui/xuiRect.h"

namespace kel::jigsaw {

struct kelCut {
    xuiRect rect;        // the piece's rectangle in the picture's pixels; its size is the piece's
    xuiPoint maskOffset; // where the mask starts inside the piece
};

// A new ARGB texture of the rectangle's size (reference count 0), or null when the rectangle is
// empty or the library cannot make one. relief may be null.
GfTexture* cutPiece(const GfTexture& picture, const GfTexture& mask, const GfTexture* relief, const kelCut& cut);

} // namespace kel::jigsaw
