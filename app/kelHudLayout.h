// Which parts of the HUD each kind of screen shows: its buttons, its counters, the note on the
// parchment and whether the clock runs there. The application switches the HUD to the layout of
// the mode it enters; the endless search has layouts of its own on the map and in the scene.
#pragma once

#include "app/kelScreenTable.h"
#include "game/kelPda.h"

#include <cstdint>
#include <initializer_list>

namespace kel {

struct kelHudLayout {
    int32_t mode;
    bool unlimited;
    std::initializer_list<int> buttons;  // kelPda::Button, shown and enabled
    std::initializer_list<int> counters; // kelPda::Counter, shown and refreshed
    int32_t note;                        // the text panel's number, or kNoNote
    bool clock;                          // the clock shows and runs (unless relaxed)
    std::initializer_list<const char*> pieces = {}; // nodes of the HUD shown only here, by id
};

inline constexpr int32_t kNoNote = -1;

// The note panels by number.
enum kelHudNote : int32_t {
    kNoteMap = 0,
    kNoteMapSolve = 1,
    kNoteMapUnlimited = 2,
    kNoteEyeSpy = 9,
    kNoteEyeSpyUnlimited = 10,
};

// The puzzle games share one layout unless a game has its own: the menu, skipping and pausing,
// the level and the clock.
inline constexpr int32_t kAnyPuzzleMode = -2;

namespace hud {
using P = kelPda;
inline constexpr const char* kNotebook = "hud_notebook";
inline constexpr const char* kSpotDifferenceNote = "note_spotdiff";
inline constexpr const char* kPuzzleNote = "note_puzzle";
inline const kelHudLayout kLayouts[] = {
    {kModeMap, false, {P::BUTTON_MENU, P::BUTTON_PAUSE}, {P::COUNTER_LEVEL}, kNoteMap, false},
    {kModeMap, true, {P::BUTTON_MENU, P::BUTTON_PAUSE}, {P::COUNTER_UNLIMITED_LEVEL, P::COUNTER_TOTAL_ITEMS},
     kNoteMapUnlimited, false},
    // In the scene the list's notebook takes the note's place.
    {kModeScene, false, {P::BUTTON_HINT, P::BUTTON_MENU, P::BUTTON_MAP, P::BUTTON_PAUSE},
     {P::COUNTER_LEVEL, P::COUNTER_SCENE_ITEMS}, kNoNote, true, {kNotebook}},
    {kModeScene, true, {P::BUTTON_HINT, P::BUTTON_MENU, P::BUTTON_MAP, P::BUTTON_PAUSE},
     {P::COUNTER_UNLIMITED_LEVEL, P::COUNTER_TOTAL_ITEMS}, kNoNote, true, {kNotebook}},
    // Spot the difference has the hint button too.
    {kModeSpotDifference, false, {P::BUTTON_HINT, P::BUTTON_MENU, P::BUTTON_SKIP, P::BUTTON_PAUSE}, {P::COUNTER_LEVEL},
     kNoNote, true, {kSpotDifferenceNote}},
    // The jigsaw has the hint button too.
    {kModeJigsaw, false, {P::BUTTON_HINT, P::BUTTON_MENU, P::BUTTON_SKIP, P::BUTTON_PAUSE}, {P::COUNTER_LEVEL}, kNoNote,
     true, {kPuzzleNote}},
    // The tile swap has the hint button too.
    {kModeTileSwap, false, {P::BUTTON_HINT, P::BUTTON_MENU, P::BUTTON_SKIP, P::BUTTON_PAUSE}, {P::COUNTER_LEVEL},
     kNoNote, true, {kPuzzleNote}},
    // Match three has the hint and the shuffle buttons, in the story and in the bonus game.
    {kModeMatchThree, false, {P::BUTTON_HINT, P::BUTTON_MENU, P::BUTTON_SHUFFLE, P::BUTTON_SKIP, P::BUTTON_PAUSE},
     {P::COUNTER_LEVEL}, kNoNote, true, {kPuzzleNote}},
    {kModeMatchThree, true, {P::BUTTON_HINT, P::BUTTON_MENU, P::BUTTON_SHUFFLE, P::BUTTON_SKIP, P::BUTTON_PAUSE},
     {P::COUNTER_BONUS_GAME}, kNoNote, true, {kPuzzleNote}},
    {kAnyPuzzleMode, false, {P::BUTTON_MENU, P::BUTTON_SKIP, P::BUTTON_PAUSE}, {P::COUNTER_LEVEL}, kNoNote, true,
     {kPuzzleNote}},
};
} // namespace hud

// The layout of a mode; null where the HUD is not shown (the title, the menus, the summary).
inline const kelHudLayout* findHudLayout(int32_t mode, bool unlimited)
{
    const bool puzzle = mode >= kModeSpotDifference && mode <= kModeFinalPuzzle;
    for (const kelHudLayout& layout : hud::kLayouts) {
        const bool modeMatches = layout.mode == mode || (puzzle && layout.mode == kAnyPuzzleMode);
        if (modeMatches && (layout.unlimited == unlimited || layout.mode == kAnyPuzzleMode))
            return &layout;
    }
    return nullptr;
}

} // namespace kel
