/*
 * Holds the jigsaw's pure rules: where a dropped piece counts as home, where a held or dropped
 * piece may be, how angles step by quarter turns, and how the tray's view window is clamped and
 * moved. They read only their arguments and the rules' constants, so the piece and tray call them
 * with plain numbers.
 */
#include "kelJigSawRules.h"

#include <algorithm>

namespace kel::jigsaw {

bool landsHome(const xuiRect& piece, xuiPoint target, int32_t angle)
{
    // Any angle that is a multiple of 360, including 0 and -360, counts as upright; other angles
    // never land.
    if (angle % 360 != 0)
        return false;
    const int64_t aimX = int64_t{target.x} + kSnapSlack;
    const int64_t aimY = int64_t{target.y} + kSnapSlack;
    const int64_t halfW = piece.w / 2;
    const int64_t halfH = piece.h / 2;
    // Widened to 64 bits so sums near the int32 limits cannot overflow. The test holds when the
    // piece's corner lies strictly within half its size of target plus slack: with w 100, x must
    // be between aimX - 50 and aimX + 50.
    return aimX < piece.x + halfW && aimX + halfW > piece.x && aimY < piece.y + halfH && aimY + halfH > piece.y;
}

bool heldMayMoveTo(int32_t x, int32_t y, int32_t w, int32_t h, const xuiRect& area)
{
    const int64_t left = int64_t{x} - w / 2;
    const int64_t top = int64_t{y} - h / 2;
    // x and y are the centre: the left and top edges are checked against 0 and the top limit, but
    // only the centre against the right and bottom.
    return left >= 0 && top >= kHeldTopEdge && x < area.right() && y < area.bottom();
}

bool droppableAt(int32_t x, int32_t y, int32_t w, int32_t h, const xuiRect& area)
{
    const int64_t left = int64_t{x} - w / 2;
    const int64_t top = int64_t{y} - h / 2;
    // Like heldMayMoveTo, but the left edge is checked against the play area's left limit and the
    // top against the area's own y.
    return left >= kPlayAreaLeft && top >= area.y && x < area.right() && y < area.bottom();
}

int32_t turnedOnce(int32_t angle)
{
    const int32_t upright = ((angle % 360) + 360) % 360;
    // Normalises first, so -90 becomes 270 before the quarter turn is taken off and wrapped again
    // into 0..359.
    return (upright + 360 - kQuarterTurn) % 360;
}

int32_t stepsToUpright(int32_t angle)
{
    const int32_t upright = ((angle % 360) + 360) % 360;
    // Integer division counts whole quarter turns in the normalised angle.
    return upright / kQuarterTurn;
}

int32_t trayReturnIndex(int32_t former, int32_t count)
{
    // A negative count is treated as 0, so the clamp's upper bound never falls below its lower
    // one.
    return std::clamp(former, 0, std::max(count, 0));
}

kelTrayView settleView(int32_t first, int32_t count, int32_t capacity)
{
    kelTrayView view;
    if (count <= 0 || capacity <= 0)
        return view;
    view.shown = std::min(count, capacity);
    // Example: 6 pieces, capacity 4 and first 5 give shown 4 and first 2, the last full window.
    view.first = std::clamp(first, 0, count - view.shown);
    return view;
}

bool canScrollUp(const kelTrayView& view)
{
    return view.first > 0;
}

bool canScrollDown(const kelTrayView& view, int32_t count)
{
    // A tray that shows nothing has no view to move.
    return view.shown > 0 && view.first + view.shown < count;
}

kelTrayView viewShowing(int32_t first, int32_t index, int32_t count, int32_t capacity)
{
    const kelTrayView view = settleView(first, count, capacity);
    if (view.shown == 0)
        return view;
    // Scrolls the least needed: first 0, 6 pieces, capacity 4 and index 5 re-settle at 2, showing
    // 2..5.
    if (index < view.first)
        return settleView(index, count, capacity);
    if (index >= view.first + view.shown)
        return settleView(index - view.shown + 1, count, capacity);
    return view;
}

int32_t slotHeight(int32_t trayHeight, int32_t capacity)
{
    if (capacity <= 0)
        return 0;
    // Two pixels are taken off the tray and each slot, and a result below 0 becomes 0.
    return std::max((trayHeight - 2) / capacity - 2, 0);
}

float fittingScale(float current, int32_t w, int32_t h, int32_t slotWidth, int32_t slotHeight)
{
    // A piece that already fits, or has no size, leaves the scale unchanged.
    if (w <= 0 || h <= 0 || (w <= slotWidth && h <= slotHeight))
        return current;
    const float ratio = std::min(static_cast<float>(slotHeight) / static_cast<float>(h),
                                 static_cast<float>(slotWidth) / static_cast<float>(w));
    // The scale only shrinks toward the smaller of the height and width ratios and never goes
    // below 0.
    return std::max(std::min(current, ratio), 0.0f);
}

} // namespace kel::jigsaw
