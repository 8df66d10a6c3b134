// The screens and modes of the game as data: which mode each screen enters and how it arrives.
// A screen is a node the application found once (a splash picture, a title, the main menu, a
// game); the mode says which kind of play is active, whatever the screen shows.
#pragma once

#include <cstdint>

namespace kel {

// Which kind of play is active. Modes 12 and 16 have no screen of their own; there is no 11.
enum kelMode : int32_t {
    kModeTitle = 0,
    kModeMainMenu = 1,
    kModeMap = 2,
    kModeMissionSummary = 3,
    kModeScene = 4,
    kModeSpotDifference = 5,
    kModeTileSwap = 6,
    kModeTileRotation = 7,
    kModePlaceGame = 8,
    kModeJigsaw = 9,
    kModeWordSearch = 10,
    kModeMatchTwo = 13,
    kModeMatchThree = 14,
    kModeBlockPuzzle = 15,
    kModeSimonSays = 17,
    kModeFinalJigsaw = 18,
    kModeFinalSilhouette = 19,
    kModeFinalPuzzle = 20,
};

enum kelScreenId : int32_t {
    kScreenNone = 0,
    kScreenPublisher = 1,
    kScreenDistributor = 2,
    kScreenMaker = 3,
    kScreenTitleBackground = 4,
    kScreenTitle = 5,
    kScreenMainMenu = 6,
    kScreenMap = 7,
    kScreenScene = 8,
    kScreenSpotDifference = 9,
    kScreenPlaceGame = 12,
    kScreenNothing = 15,
    kScreenMatchThree = 18,
    kScreenFinalJigsaw = 22,
    kScreenMissionSummary = 23,
    kScreenFinalSilhouette = 24,
    kScreenFinalPuzzle = 25,
    kLastScreen = 25,
};

enum class kelArrival : int32_t {
    FromBlack,   // fades in from black
    Crossfade,   // fades in over the screen as it is
    AsRequested, // crossfades when the caller asks for it
    Unseen,      // no container: only the mode changes
    Nothing,     // asking for it changes nothing
};

struct kelScreenEntry {
    int32_t screen;
    int32_t mode; // entered on arrival; -1: none
    float seconds;
    kelArrival arrival;
};

// The main menu's arrival here is the usual one; coming back from the scene it crossfades in
// 1.0 s instead. The scene's mode is entered by the map's continuation, not on arrival.
inline constexpr kelScreenEntry kScreenTable[] = {
    {1, -1, 1.25f, kelArrival::FromBlack},
    {2, -1, 1.25f, kelArrival::FromBlack},
    {3, -1, 1.25f, kelArrival::FromBlack},
    {4, -1, 1.25f, kelArrival::FromBlack},
    {5, -1, 0.25f, kelArrival::Crossfade},
    {6, kModeMainMenu, 0.2f, kelArrival::FromBlack},
    {7, kModeMap, 1.0f, kelArrival::AsRequested},
    {8, kModeScene, 0.5f, kelArrival::FromBlack},
    {9, kModeSpotDifference, 1.0f, kelArrival::Crossfade},
    {10, kModeTileSwap, 1.0f, kelArrival::Crossfade},
    {11, kModeTileRotation, 1.0f, kelArrival::Crossfade},
    {12, kModePlaceGame, 1.0f, kelArrival::Crossfade},
    {13, kModeJigsaw, 1.0f, kelArrival::Crossfade},
    {14, kModeWordSearch, 1.0f, kelArrival::Crossfade},
    {15, -1, 0.0f, kelArrival::Nothing},
    {16, 12, 0.0f, kelArrival::Unseen},
    {17, kModeMatchTwo, 1.0f, kelArrival::Crossfade},
    {18, kModeMatchThree, 1.0f, kelArrival::Crossfade},
    {19, kModeBlockPuzzle, 1.0f, kelArrival::Crossfade},
    {20, 16, 0.0f, kelArrival::Unseen},
    {21, kModeSimonSays, 1.0f, kelArrival::Crossfade},
    {22, kModeFinalJigsaw, 1.0f, kelArrival::AsRequested},
    {23, kModeMissionSummary, 1.0f, kelArrival::Crossfade},
    {24, kModeFinalSilhouette, 1.0f, kelArrival::Crossfade},
    {25, kModeFinalPuzzle, 1.0f, kelArrival::Crossfade},
};

// Null for an id that names no screen.
constexpr const kelScreenEntry* findScreenEntry(int32_t screen)
{
    for (const kelScreenEntry& entry : kScreenTable) {
        if (entry.screen == screen)
            return &entry;
    }
    return nullptr;
}

// The screen whose arrival enters mode; kScreenNone for the title and the modes without one.
constexpr int32_t screenOfMode(int32_t mode)
{
    for (const kelScreenEntry& entry : kScreenTable) {
        if (entry.mode == mode && entry.arrival != kelArrival::Unseen)
            return entry.screen;
    }
    return kScreenNone;
}

constexpr bool isSplashScreen(int32_t screen)
{
    return screen >= kScreenPublisher && screen <= kScreenMaker;
}

} // namespace kel
