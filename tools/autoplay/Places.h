// Where the game stands, by its mode, as far as the player is concerned.
#pragma once

#include "app/kelScreenTable.h"

namespace kel::autoplay {

enum class Place {
    Elsewhere, // the splash screens and title, loaders: they go on by themselves
    Menu,
    Summary, // between missions: its button goes on
    Map,
    Scene,
    Puzzle,
    Finale,
};

inline Place placeOf(int mode)
{
    switch (mode) {
    case kModeMainMenu:
        return Place::Menu;
    case kModeMap:
        return Place::Map;
    case kModeMissionSummary:
        return Place::Summary;
    case kModeScene:
        return Place::Scene;
    case kModeSpotDifference:
    case kModeTileSwap:
    case kModeTileRotation:
    case kModePlaceGame:
    case kModeJigsaw:
    case kModeWordSearch:
    case kModeMatchTwo:
    case kModeMatchThree:
    case kModeBlockPuzzle:
    case kModeSimonSays:
        return Place::Puzzle;
    case kModeFinalJigsaw:
    case kModeFinalSilhouette:
    case kModeFinalPuzzle:
        return Place::Finale;
    default:
        return Place::Elsewhere;
    }
}

} // namespace kel::autoplay
