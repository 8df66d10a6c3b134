// The cards of the pairs puzzle: the back every card shows face down (the deep blue of the
// harbour with the agency's wax crest), the same back lit under the pointer, the shadow a card
// casts on the desk, and the faces: the keeper's clues on parchment. Every picture is one cell
// of the board, kCardWidth by kCardHeight, the card lying inside with room for its shadow.
#pragma once

#include "ArtToolkit.h"

namespace kel::art {

inline constexpr int kCardWidth = 96;
inline constexpr int kCardHeight = 120;
inline constexpr int kCardFaces = 14;

void paintCardBack(Canvas& canvas);
void paintCardBackLit(Canvas& canvas);
void paintCardShadow(Canvas& canvas);
// Face 1 to kCardFaces.
void paintCardFace(Canvas& canvas, int face);

} // namespace kel::art
