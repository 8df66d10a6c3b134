// The painters of the puzzles' pictures: the desk every puzzle screen lies on and the doors over
// it, the frames of the spot-the-difference pictures, the clues of the keeper's trail and the
// small diagrams of the how-to-play dialogs. Each paints one picture onto a canvas of the size the
// catalogue gives it.
#pragma once

#include "ArtPictures.h"

namespace kel::art {

// The games a how-to-play diagram explains, and the skip button every puzzle has.
enum class HowTo {
    SpotDifference,
    TileSwap,
    TileRotate,
    Jigsaw,
    MatchTwo,
    MatchThree,
    WordSearch,
    SimonSays,
    BlockPuzzle,
    Place,
    Skip,
};

// The puzzle screens (ArtPuzzleScreens.cpp)
void paintPuzzleBackdrop(Canvas& canvas);
void paintPuzzleDoor(Canvas& canvas, Side side);
void paintDoorShadow(Canvas& canvas);
void paintSpotMount(Canvas& canvas);
void paintSpotFrame(Canvas& canvas);
void paintCrosshair(Canvas& canvas);

// The trail's clues, 1 to kClueCount in the order they are found (ArtClues.cpp)
inline constexpr int kClueCount = 25;
void paintClue(Canvas& canvas, int number);

// The how-to-play diagrams (ArtHowToPlay.cpp)
void paintHowToPlay(Canvas& canvas, HowTo game);

} // namespace kel::art
