// The jigsaw's deciding rules as plain functions: whether a dropped piece lands home, where the
// held piece may go, how a wheel step turns it, where a piece goes back into the tray and how the
// tray scrolls and lays out its slots. The game and the tray call them; tests call them with
// tables.
#pragma once

#include "xui/xuiRect.h"

#include <cstdint>

namespace kel::jigsaw {

// A drop lands home within half a piece of its target, measured from a point kSnapSlack pixels
// inside the target, and only when the piece stands upright.
inline constexpr int32_t kSnapSlack = 5;
// The held piece's top-left may not go above this line nor left of the screen.
inline constexpr int32_t kHeldTopEdge = 41;
// Left of this line (the tray's column) a held piece cannot be dropped.
inline constexpr int32_t kPlayAreaLeft = 160;
inline constexpr int32_t kQuarterTurn = 90;

// piece: where the piece lies (its top-left and its picture's size); angle in degrees.
bool landsHome(const xuiRect& piece, xuiPoint target, int32_t angle);

// Whether a held piece of size w x h centred on the pointer (x, y) may move there: its top-left
// stays on the screen and below the top edge, the pointer inside area's right and bottom.
bool heldMayMoveTo(int32_t x, int32_t y, int32_t w, int32_t h, const xuiRect& area);

// Whether the held piece of size w x h, centred on the pointer (x, y), may be dropped there: right
// of the tray's column, inside area.
bool droppableAt(int32_t x, int32_t y, int32_t w, int32_t h, const xuiRect& area);

// One wheel step: a quarter turn back, 0 -> 270 -> 180 -> 90 -> 0.
int32_t turnedOnce(int32_t angle);
// How many wheel steps bring angle upright.
int32_t stepsToUpright(int32_t angle);

// Where a piece that left the tray at former goes back among count pieces: at its old place, or
// at the end when the tray has shrunk since.
int32_t trayReturnIndex(int32_t former, int32_t count);

// The tray's view: the first piece shown and how many are shown out of count, capacity at most.
struct kelTrayView {
    int32_t first = 0;
    int32_t shown = 0;
};
// The view after the pieces changed or the tray scrolled: first kept where it was as far as the
// pieces allow, so that a full view stays full.
kelTrayView settleView(int32_t first, int32_t count, int32_t capacity);
// One step up or down, and whether each is possible.
bool canScrollUp(const kelTrayView& view);
bool canScrollDown(const kelTrayView& view, int32_t count);
// The view from first moved as little as needed to show the piece at index.
kelTrayView viewShowing(int32_t first, int32_t index, int32_t count, int32_t capacity);

// The height of one slot of a tray height tall holding capacity pieces; 0 when there is no room.
int32_t slotHeight(int32_t trayHeight, int32_t capacity);
// The scale at which a piece of w x h (margins included) fits a slot of slotWidth x slotHeight,
// never above current: the tray never grows its pieces back.
float fittingScale(float current, int32_t w, int32_t h, int32_t slotWidth, int32_t slotHeight);

} // namespace kel::jigsaw
