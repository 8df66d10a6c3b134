// The match-three pictures: six pieces (detective's things on coloured tokens) in their normal,
// hover and bomb looks, the cell backgrounds, the power-up mark strips, the blast beams, the
// board's frame, the selection marks and the completion pictures of the boards.
#pragma once

#include "ArtToolkit.h"

namespace kel::art {

inline constexpr int kMatchThreePieceKinds = 6;
inline constexpr int kMatchThreeCell = 56;
inline constexpr int kMatchThreeBoardCells = 8;
// Frames of the power-up marks and of the blast beams.
inline constexpr int kMatchThreeMarkFrames = 8;
inline constexpr int kMatchThreeBeamFrames = 8;

enum class PieceLook { Normal, Hover, Bomb };
enum class CellLook { Normal, Cleared, Overlay };
enum class MarkLook { Vertical, Horizontal, Cross };

void paintMatchThreePiece(Canvas& canvas, int kind, PieceLook look);
void paintMatchThreeCell(Canvas& canvas, CellLook look);
void paintMatchThreeMark(Canvas& canvas, MarkLook look);
void paintMatchThreeBeam(Canvas& canvas, bool vertical);
void paintMatchThreeBoard(Canvas& canvas);
void paintMatchThreeSelection(Canvas& canvas, bool onCleared);
// The picture a cleared board reveals, one per board (1 up).
void paintMatchThreeCompletion(Canvas& canvas, int board);

} // namespace kel::art
