// The small diagrams of the how-to-play dialogs: each game shown in ink lines and muted colours on
// transparency, so that it sits on the dialog's parchment like a sketch in the detective's notes.
// What the player does is drawn in red ink: the ring round a find, the arrows of a move.
//
// Sections: shared | the harbour picture | spot the difference | tiles | jigsaw | cards and gems |
//           letters | buttons | blocks | placing | skipping
#include "ArtPuzzlePictures.h"

#include "ArtPalette.h"

#include <cmath>
#include <string>
#include <vector>

namespace kel::art {

namespace {

// ---- Shared ------------------------------------------------------------------------------------

const Rgba kInk = palette::ink;
const Rgba kSea = Rgba::hex(0x6f93ad);
const Rgba kSky = Rgba::hex(0xdfe6e0);
const Rgba kIvy = Rgba::hex(0x7f9a6e);
const Rgba kBrick = Rgba::hex(0xb0604c);
const Rgba kOchre = Rgba::hex(0xd6a750);
const Rgba kViolet = Rgba::hex(0x8a72a8);
const Rgba kPaper = Rgba::hex(0xf3e7cb);
const Rgba kMark = Rgba::hex(0xb8321f);

// Strokes the current path as a pen line: round caps and joins, width 1.5 and ink at 0.9 alpha
// unless given. The cap and join settings stay on cr after the call. Callers that both fill and
// outline a shape build its path again before calling this.
void inked(cairo_t* cr, double width = 1.5, const Rgba& colour = kInk.withAlpha(0.9))
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    stroke(cr, width, colour);
}

// Fills a dart-shaped head whose tip is at (x, y) and which points along angle. The two barbs lie
// size back at 0.45 rad either side, and a notch lies 0.6 size straight back. Example: angle 0 and
// size 10 give the tip at (x, y), barbs near (x - 9.0, y ± 4.35) and the notch at (x - 6, y).
void arrowHead(cairo_t* cr, double x, double y, double angle, double size, const Rgba& colour)
{
    polygon(cr, {x, y, x - std::cos(angle - 0.45) * size, y - std::sin(angle - 0.45) * size, x - std::cos(angle) * size * 0.6,
                 y - std::sin(angle) * size * 0.6, x - std::cos(angle + 0.45) * size, y - std::sin(angle + 0.45) * size});
    fill(cr, colour);
}

// An arrow along a cubic curve, its head at the end (and at the start too when `both`).
void curvedArrow(cairo_t* cr, const std::vector<double>& p, const Rgba& colour, double width, bool both = false, bool dashed = false)
{
    // p holds eight numbers: the start, two control points and the end. The head grows with the
    // line: width 2.2 gives 5 + 4.84 = 9.84.
    const double head = 5 + width * 2.2;
    cairo_move_to(cr, p[0], p[1]);
    cairo_curve_to(cr, p[2], p[3], p[4], p[5], p[6], p[7]);
    // The dash must be set before the stroke; it is cleared straight after so the heads and any
    // later stroke on cr are solid.
    if (dashed) {
        const double dash[] = {width * 2.5, width * 2.2};
        cairo_set_dash(cr, dash, 2, 0);
    }
    inked(cr, width, colour);
    cairo_set_dash(cr, nullptr, 0, 0);
    // The end head points from the second control point to the end, along the curve's last
    // tangent. If that control point equals the end, atan2(0, 0) is 0 and the head points right.
    arrowHead(cr, p[6], p[7], std::atan2(p[7] - p[5], p[6] - p[4]), head, colour);
    // The start head points from the first control point back to the start, so it faces outward
    // too.
    if (both)
        arrowHead(cr, p[0], p[1], std::atan2(p[1] - p[3], p[0] - p[2]), head, colour);
}

// A ring drawn quickly by hand: two loops that do not quite meet.
void handRing(cairo_t* cr, double cx, double cy, double rx, double ry, const Rgba& colour)
{
    // Loop 0 runs from -0.3 rad to just under 2π in 0.05 steps. Loop 1 starts 0.5 rad later, ends
    // 0.3 rad later, and is 2.5 wider and 1.5 taller. new_sub_path keeps the second loop from
    // being joined to the first by a straight line.
    for (int loop = 0; loop < 2; ++loop) {
        const double grow = loop * 2.5;
        cairo_new_sub_path(cr);
        for (double a = -0.3 + loop * 0.5; a < 2 * M_PI + loop * 0.3; a += 0.05) {
            const double x = cx + std::cos(a) * (rx + grow), y = cy + std::sin(a) * (ry + grow * 0.6);
            cairo_line_to(cr, x, y);
        }
    }
    inked(cr, 2, colour.withAlpha(0.9));
}

void tick(cairo_t* cr, double x, double y, double s, const Rgba& colour)
{
    // A check mark from the left point down to the bottom and up to the right. The stroke is 0.35
    // s wide, so s = 7 gives 2.45.
    cairo_move_to(cr, x - s, y);
    cairo_line_to(cr, x - s * 0.3, y + s * 0.7);
    cairo_line_to(cr, x + s, y - s * 0.8);
    inked(cr, s * 0.35, colour);
}

// The short rays round the point a finger taps.
void tapMark(cairo_t* cr, double x, double y)
{
    // Five rays at angles from -0.95π in 0.22π steps up to -0.07π, spanning from radius 6 to 11.
    // With y downward they fan over the upper side, from just above the left round to just above
    // the right.
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI * 0.95 + i * M_PI * 0.22;
        cairo_move_to(cr, x + std::cos(a) * 6, y + std::sin(a) * 6);
        cairo_line_to(cr, x + std::cos(a) * 11, y + std::sin(a) * 11);
    }
    inked(cr, 1.4, kMark);
}

// A little framed card of parchment under a picture.
void mount(cairo_t* cr, const Rect& r, double border)
{
    // The card is r.inset(-border), drawn as shadow, fill and outline. The caller must paint the
    // picture after this, since the fill covers all of r.
    const Rect outer = r.inset(-border);
    softShadow(cr, [&](cairo_t* c) { roundedRect(c, outer, 3); }, 1.5, 2.5, 3, Rgba{0, 0, 0, 0.3});
    roundedRect(cr, outer, 3);
    fill(cr, litGradient(outer, kOchre, 0.3));
    roundedRect(cr, outer, 3);
    inked(cr, 1.2);
}

// ---- The harbour picture -----------------------------------------------------------------------

// The small sketch of the harbour that the picture games cut up: the sky and the sun, the
// headland with its lighthouse, the sea and a sailing boat; with `gull` a gull flies over it.
void harbourPicture(cairo_t* cr, const Rect& r, bool gull = false)
{
    // at() maps fractions of r to points, so (0.76, 0.24) is 76% across and 24% down. Every part
    // of the picture scales with r, and a caller's transform moves the whole of it.
    const auto at = [&](double u, double v) { return std::pair{r.x + u * r.w, r.y + v * r.h}; };
    // The clip keeps the sky, sea and boat inside r. It is restored before the frame is inked, so
    // the frame's stroke is not cut in half.
    cairo_save(cr);
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    cairo_clip(cr);
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    // The sky gradient runs over the top 62%; the sea drawn next starts at 60%, so the two overlap
    // and no gap shows.
    fill(cr, linearGradient(0, r.y, 0, r.y + r.h * 0.62, {{0, kSky.darker(0.06)}, {1, kSky.lighter(0.4)}}));
    const auto [sx, sy] = at(0.76, 0.24);
    // The sun's radius is taken from the width on both axes so it stays round in a picture that is
    // not square.
    ellipse(cr, sx, sy, r.w * 0.09, r.w * 0.09);
    fill(cr, kOchre);
    ellipse(cr, sx, sy, r.w * 0.09, r.w * 0.09);
    inked(cr, 1);
    // The sea.
    cairo_rectangle(cr, r.x, r.y + r.h * 0.6, r.w, r.h * 0.4);
    fill(cr, linearGradient(0, r.y + r.h * 0.6, 0, r.bottom(), {{0, kSea.lighter(0.2)}, {1, kSea.darker(0.15)}}));
    line(cr, r.x, r.y + r.h * 0.6, r.right(), r.y + r.h * 0.6, 1, kInk.withAlpha(0.7));
    for (int i = 0; i < 7; ++i) {
        // The wave marks are staggered. x steps 0.13 plus 0.04 on odd i (0.1, 0.27, 0.36, 0.53 …),
        // and y cycles through 0.7, 0.79 and 0.88 of the height with i % 3.
        const double x = r.x + r.w * (0.1 + 0.13 * i + (i % 2) * 0.04), y = r.y + r.h * (0.7 + (i % 3) * 0.09);
        line(cr, x, y, x + r.w * 0.08, y, 0.9, Rgba{1, 1, 1, 0.7});
    }
    // The headland and the lighthouse on it.
    cairo_move_to(cr, r.x, r.y + r.h * 0.5);
    cairo_curve_to(cr, r.x + r.w * 0.12, r.y + r.h * 0.46, r.x + r.w * 0.3, r.y + r.h * 0.48, r.x + r.w * 0.36, r.y + r.h * 0.58);
    cairo_line_to(cr, r.x + r.w * 0.44, r.y + r.h * 0.72);
    cairo_line_to(cr, r.x, r.y + r.h * 0.76);
    cairo_close_path(cr);
    fill(cr, kIvy);
    // The coastline is built again without the closing edges, so only the land's sea-facing
    // outline is inked and not the picture's left edge.
    cairo_move_to(cr, r.x, r.y + r.h * 0.5);
    cairo_curve_to(cr, r.x + r.w * 0.12, r.y + r.h * 0.46, r.x + r.w * 0.3, r.y + r.h * 0.48, r.x + r.w * 0.36, r.y + r.h * 0.58);
    cairo_line_to(cr, r.x + r.w * 0.44, r.y + r.h * 0.72);
    inked(cr, 1);
    // The tower tapers from half-width wb at its base to wt at its top. For a 100-wide picture
    // these are 5 and 3.5.
    const double tx = r.x + r.w * 0.18, base = r.y + r.h * 0.48, top = r.y + r.h * 0.2;
    const double wb = r.w * 0.05, wt = r.w * 0.035;
    polygon(cr, {tx - wb, base, tx + wb, base, tx + wt, top, tx - wt, top});
    fill(cr, kPaper.lighter(0.3));
    // Each band starts k of the way up and is 16% of the tower tall, its widths taken from the
    // taper at those heights. For k = 0.25 and r.w = 100 that is 4.625 at the bottom and 4.385 at
    // the top.
    for (const double k : {0.25, 0.62}) {
        const double y0 = base - (base - top) * k, y1 = y0 - (base - top) * 0.16;
        const double w0 = wb + (wt - wb) * k, w1 = wb + (wt - wb) * (k + 0.16);
        polygon(cr, {tx - w0, y0, tx + w0, y0, tx + w1, y1, tx - w1, y1});
        fill(cr, kBrick);
    }
    // The tower outline is stroked after the bands so its ink covers their edges.
    polygon(cr, {tx - wb, base, tx + wb, base, tx + wt, top, tx - wt, top});
    inked(cr, 1);
    // The lantern room, 7% of the height tall, then its pointed roof above it.
    cairo_rectangle(cr, tx - wt, top - r.h * 0.07, 2 * wt, r.h * 0.07);
    fill(cr, kOchre.lighter(0.3));
    cairo_rectangle(cr, tx - wt, top - r.h * 0.07, 2 * wt, r.h * 0.07);
    inked(cr, 1);
    polygon(cr, {tx - wt * 1.4, top - r.h * 0.07, tx + wt * 1.4, top - r.h * 0.07, tx, top - r.h * 0.14});
    fill(cr, kBrick);
    polygon(cr, {tx - wt * 1.4, top - r.h * 0.07, tx + wt * 1.4, top - r.h * 0.07, tx, top - r.h * 0.14});
    inked(cr, 1);
    // The boat.
    const auto [bx, by] = at(0.68, 0.74);
    // The boat is drawn in hundredths of the width. On a 108-wide picture s is 1.08 and the deck
    // spans 32 s = 34.56.
    const double s = r.w / 100;
    cairo_move_to(cr, bx - 16 * s, by);
    cairo_line_to(cr, bx + 16 * s, by);
    cairo_line_to(cr, bx + 11 * s, by + 7 * s);
    cairo_line_to(cr, bx - 12 * s, by + 7 * s);
    cairo_close_path(cr);
    fill(cr, Rgba::hex(0x8a5a3a));
    cairo_move_to(cr, bx - 16 * s, by);
    cairo_line_to(cr, bx + 16 * s, by);
    cairo_line_to(cr, bx + 11 * s, by + 7 * s);
    cairo_line_to(cr, bx - 12 * s, by + 7 * s);
    cairo_close_path(cr);
    inked(cr, 1);
    // The mast comes first, then a sail to its right and a small pennant to its left at the
    // masthead.
    line(cr, bx, by, bx, by - 30 * s, 1.2, kInk);
    polygon(cr, {bx + 1.5 * s, by - 28 * s, bx + 1.5 * s, by - 3 * s, bx + 17 * s, by - 3 * s});
    fill(cr, kPaper.lighter(0.4));
    polygon(cr, {bx + 1.5 * s, by - 28 * s, bx + 1.5 * s, by - 3 * s, bx + 17 * s, by - 3 * s});
    inked(cr, 1);
    polygon(cr, {bx, by - 30 * s, bx - 8 * s, by - 27 * s, bx, by - 24 * s});
    fill(cr, kBrick);
    // The gull flies at (0.48, 0.24) of the picture, near the spot that spotDifference rings at
    // (0.48, 0.23).
    if (gull) {
        const auto [gx, gy] = at(0.48, 0.24);
        cairo_move_to(cr, gx - 9 * s, gy - 2 * s);
        cairo_curve_to(cr, gx - 6 * s, gy - 6 * s, gx - 2 * s, gy - 5 * s, gx, gy);
        cairo_curve_to(cr, gx + 2 * s, gy - 5 * s, gx + 6 * s, gy - 6 * s, gx + 9 * s, gy - 2 * s);
        inked(cr, 1.6);
    }
    // The clip is dropped before the frame is stroked so the frame shows at full width.
    cairo_restore(cr);
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    inked(cr, 1.2);
}

// ---- Spot the difference -----------------------------------------------------------------------

void spotDifference(cairo_t* cr)
{
    // Both pictures are 108 x 104; only the right one has the gull, so the gull is the one
    // difference.
    const Rect left{14, 32, 108, 104}, right{138, 32, 108, 104};
    mount(cr, left, 5);
    harbourPicture(cr, left);
    mount(cr, right, 5);
    harbourPicture(cr, right, true);
    // The find, ringed on the picture where it was tapped, and its place on the other.
    handRing(cr, right.x + right.w * 0.48, right.y + right.h * 0.23, 14, 10, kMark);
    // On the left picture, a dashed red ellipse at the same fractions marks where the gull is
    // missing.
    ellipse(cr, left.x + left.w * 0.48, left.y + left.h * 0.23, 14, 10);
    const double dash[] = {3, 3};
    cairo_set_dash(cr, dash, 2, 0);
    inked(cr, 1.2, kMark.withAlpha(0.6));
    cairo_set_dash(cr, nullptr, 0, 0);
    // The finger's tap rays sit 12 down and right of the ring's centre, and a green tick sits
    // above the right picture's corner.
    tapMark(cr, right.x + right.w * 0.48 + 12, right.y + right.h * 0.23 + 12);
    tick(cr, right.right() - 4, right.y - 12, 7, kIvy.darker(0.3));
}

// ---- Tiles -------------------------------------------------------------------------------------

// Where the piece of the picture shown on each tile comes from, and how far it is turned.
struct Tile {
    // source is the row-major index of the cell whose part of the picture this slot shows.
    // quarterTurns turns that part by multiples of π/2, clockwise on screen since y runs down. {5}
    // means piece 5 with no turn.
    int source;
    int quarterTurns = 0;
};

Rect tileRect(const Rect& board, int columns, int rows, int index)
{
    // Slots are row-major: index % columns is the column and index / columns is the row. Index 5
    // on a 3 x 3 board of 120 at (18, 26) is column 2, row 1, giving (98, 66, 40, 40).
    const double w = board.w / columns, h = board.h / rows;
    return {board.x + (index % columns) * w, board.y + (index / columns) * h, w, h};
}

void tileBoard(cairo_t* cr, const Rect& board, int columns, int rows, const std::vector<Tile>& layout)
{
    mount(cr, board, 5);
    // layout has one entry per slot, in row-major order.
    for (size_t i = 0; i < layout.size(); ++i) {
        const Rect to = tileRect(board, columns, rows, int(i));
        const Rect from = tileRect(board, columns, rows, layout[i].source);
        // Each slot is clipped to itself and the whole picture is drawn again. The transforms take
        // effect in reverse order: the source cell's centre goes to the origin, is turned, then
        // moves to the slot's centre, so only the source's part shows through the slot.
        cairo_save(cr);
        cairo_rectangle(cr, to.x, to.y, to.w, to.h);
        cairo_clip(cr);
        cairo_translate(cr, to.centreX(), to.centreY());
        cairo_rotate(cr, layout[i].quarterTurns * M_PI / 2);
        cairo_translate(cr, -from.centreX(), -from.centreY());
        harbourPicture(cr, board);
        cairo_restore(cr);
        // A paper line just inside each slot under a thin ink line makes the gap between tiles.
        cairo_rectangle(cr, to.x + 0.5, to.y + 0.5, to.w - 1, to.h - 1);
        inked(cr, 1.6, kPaper);
        cairo_rectangle(cr, to.x, to.y, to.w, to.h);
        inked(cr, 0.8);
    }
}

void highlightTile(cairo_t* cr, const Rect& tile)
{
    // The highlight is 1.5 larger than the tile, so its red ring covers the tile's own outline.
    roundedRect(cr, tile.inset(-1.5), 2);
    inked(cr, 2.6, kMark);
}

// The solved picture beside a board, reached by an arrow and ticked.
void solvedBeside(cairo_t* cr, const Rect& board)
{
    // The solved picture is 62 square, 50 right of the board and centred on it. The arrow spans
    // the space between, from board.right() + 14 to + 40.
    const Rect solved{board.right() + 50, board.centreY() - 31, 62, 62};
    curvedArrow(cr, {board.right() + 14, board.centreY(), board.right() + 24, board.centreY() - 6, board.right() + 30, board.centreY() - 6,
                     board.right() + 40, board.centreY()}, kInk, 1.6);
    mount(cr, solved, 4);
    harbourPicture(cr, solved);
    tick(cr, solved.right() - 6, solved.bottom() + 16, 7, kIvy.darker(0.3));
}

void tileSwap(cairo_t* cr)
{
    const Rect board{18, 26, 120, 120};
    // Slots 1 and 5 hold each other's pieces, as do slots 7 and 8. The red arrow marks the first
    // pair.
    tileBoard(cr, board, 3, 3, {{0}, {5}, {2}, {3}, {4}, {1}, {6}, {8}, {7}});
    const Rect a = tileRect(board, 3, 3, 1), b = tileRect(board, 3, 3, 5);
    highlightTile(cr, a);
    highlightTile(cr, b);
    // The arrow is double-headed, since a swap moves both tiles.
    curvedArrow(cr, {a.centreX() + 4, a.y + 8, a.centreX() + 40, a.y - 18, b.right() + 22, b.y - 4, b.right() - 10, b.centreY() - 4}, kMark,
                2.2, true);
    solvedBeside(cr, board);
}

void tileRotate(cairo_t* cr)
{
    const Rect board{18, 26, 120, 120};
    // Slots 1, 3 and 7 are turned one, two and three quarters; slot 1 is the one shown being
    // tapped.
    tileBoard(cr, board, 3, 3, {{0}, {1, 1}, {2}, {3, 2}, {4}, {5}, {6}, {7, 3}, {8}});
    const Rect t = tileRect(board, 3, 3, 1);
    highlightTile(cr, t);
    // A turning arrow round the tile.
    const double cx = t.centreX(), cy = t.centreY(), r = t.w * 0.62;
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, -M_PI * 0.95, -M_PI * 0.05);
    inked(cr, 2.2, kMark);
    // At -0.05π the clockwise tangent is π/2 - 0.05π. The extra 0.15 rad tips the head further
    // round the turn.
    arrowHead(cr, cx + std::cos(-M_PI * 0.05) * r, cy + std::sin(-M_PI * 0.05) * r, M_PI / 2 - 0.05 * M_PI + 0.15, 10, kMark);
    tapMark(cr, t.centreX() + 6, t.centreY() + 8);
    solvedBeside(cr, board);
}

// ---- Jigsaw ------------------------------------------------------------------------------------

// One edge of a piece from (x0, y0) to (x1, y1): straight, or with a knob out (+1) or in (-1)
// on its left-hand side as it is walked.
void pieceEdge(cairo_t* cr, double x0, double y0, double x1, double y1, int knob)
{
    // The current point must already be (x0, y0); each edge only adds to the path from there.
    if (knob == 0) {
        cairo_line_to(cr, x1, y1);
        return;
    }
    const double dx = x1 - x0, dy = y1 - y0;
    // The normal is as long as the edge, so k = 0.22 makes the knob 22% of the edge deep, and its
    // crown 1.15 k = 0.253. On a top edge from (0, 0) to (40, 0), n is (0, -40) and knob +1
    // reaches up to y = -10.12.
    const double nx = dy, ny = -dx; // the left-hand side in cairo's downward y
    const double k = knob * 0.22;
    const auto p = [&](double t, double n) { return std::pair{x0 + dx * t + nx * n, y0 + dy * t + ny * n}; };
    // The neck runs from 0.38 to 0.62 along the edge and the bulb is widest between 0.34 and 0.66.
    // The four curves go out, over the crown and back in along the normal.
    const auto [ax, ay] = p(0.38, 0);
    const auto [bx, by] = p(0.34, k);
    const auto [cx, cy] = p(0.5, k * 1.15);
    const auto [ex, ey] = p(0.66, k);
    const auto [fx, fy] = p(0.62, 0);
    cairo_line_to(cr, ax, ay);
    cairo_curve_to(cr, ax + nx * k * 0.4, ay + ny * k * 0.4, bx - dx * 0.04, by - dy * 0.04, bx, by);
    cairo_curve_to(cr, bx + nx * k * 0.2, by + ny * k * 0.2, cx - dx * 0.12, cy - dy * 0.12, cx, cy);
    cairo_curve_to(cr, cx + dx * 0.12, cy + dy * 0.12, ex + nx * k * 0.2, ey + ny * k * 0.2, ex, ey);
    cairo_curve_to(cr, ex + dx * 0.04, ey + dy * 0.04, fx + nx * k * 0.4, fy + ny * k * 0.4, fx, fy);
    cairo_line_to(cr, x1, y1);
}

// The knobs of a 3 x 3 puzzle: what sticks out of one piece goes into its neighbour.
int knobAcross(int row, int column)
{
    // +1 when row + column is odd, -1 when even. The value is the knob on a piece's right and
    // bottom edges, so both those edges turn the same way.
    return (row + column) % 2 ? 1 : -1;
}

void piecePath(cairo_t* cr, const Rect& board, int row, int column)
{
    const double w = board.w / 3, h = board.h / 3;
    const double x = board.x + column * w, y = board.y + row * h;
    // Walked clockwise, the outside lies on each edge's left-hand side.
    const int top = row == 0 ? 0 : -knobAcross(row - 1, column);
    const int right = column == 2 ? 0 : knobAcross(row, column);
    const int bottom = row == 2 ? 0 : knobAcross(row, column);
    const int left = column == 0 ? 0 : -knobAcross(row, column - 1);
    // Right is walked downward and left upward; with the normal (dy, -dx), +1 then points out of
    // the piece on every side.
    cairo_move_to(cr, x, y);
    pieceEdge(cr, x, y, x + w, y, top);
    pieceEdge(cr, x + w, y, x + w, y + h, right);
    pieceEdge(cr, x + w, y + h, x, y + h, bottom);
    pieceEdge(cr, x, y + h, x, y, left);
    cairo_close_path(cr);
}

void piece(cairo_t* cr, const Rect& board, int row, int column)
{
    // The piece shows its part of the picture by clipping to its own outline and painting the
    // whole picture over the board.
    cairo_save(cr);
    piecePath(cr, board, row, column);
    cairo_clip(cr);
    harbourPicture(cr, board);
    cairo_restore(cr);
    piecePath(cr, board, row, column);
    inked(cr, 1.1);
}

// A loose piece lying at (x, y), turned a little.
void loosePiece(cairo_t* cr, const Rect& board, int row, int column, double x, double y, double angle)
{
    // The piece's centre on the board is moved to (x, y) and turned by angle in radians about it.
    // Its shadow is cast inside the same transform so it turns with the piece.
    const double w = board.w / 3, h = board.h / 3;
    const double pcx = board.x + (column + 0.5) * w, pcy = board.y + (row + 0.5) * h;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_translate(cr, -pcx, -pcy);
    softShadow(cr, [&](cairo_t* c) { piecePath(c, board, row, column); }, 2, 3, 3, Rgba{0, 0, 0, 0.35});
    piece(cr, board, row, column);
    cairo_restore(cr);
}

void jigsaw(cairo_t* cr)
{
    // The empty slots and the loose pieces use the same row and column. For example (1, 1) is
    // outlined dashed on the board and drawn loose at (44, 54).
    const Rect board{122, 30, 120, 108};
    // The tray: a shallow box, the picture printed faintly on its floor.
    const Rect tray = board.inset(-7);
    softShadow(cr, [&](cairo_t* c) { roundedRect(c, tray, 4); }, 1.5, 3, 4, Rgba{0, 0, 0, 0.3});
    roundedRect(cr, tray, 4);
    fill(cr, litGradient(tray, Rgba::hex(0xb48a5a), 0.3));
    roundedRect(cr, tray, 4);
    inked(cr, 1.2);
    cairo_save(cr);
    // Painting the picture as one group at 0.3 fades it as a single layer; fading each shape alone
    // would let overlaps show darker. Save and restore undo the source that pop_group_to_source
    // sets.
    cairo_push_group(cr);
    harbourPicture(cr, board);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.3);
    cairo_restore(cr);
    cairo_rectangle(cr, board.x, board.y, board.w, board.h);
    fill(cr, kPaper.withAlpha(0.35));
    innerShadow(cr, [&](cairo_t* c) { cairo_rectangle(c, board.x, board.y, board.w, board.h); }, 1.5, 2, 4, Rgba{0, 0, 0, 0.45});
    // Every piece is drawn in place except the three loose ones, whose slots get only a dashed
    // outline.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const bool loose = (row == 1 && column == 1) || (row == 2 && column == 2) || (row == 0 && column == 2);
            if (!loose) {
                piece(cr, board, row, column);
                continue;
            }
            piecePath(cr, board, row, column);
            const double dash[] = {3, 2.5};
            cairo_set_dash(cr, dash, 2, 0);
            inked(cr, 1, kInk.withAlpha(0.6));
            cairo_set_dash(cr, nullptr, 0, 0);
        }
    }
    // The loose pieces are drawn after the board so they lie over the tray's edge.
    loosePiece(cr, board, 1, 1, 44, 54, -0.28);
    loosePiece(cr, board, 2, 2, 38, 124, 0.35);
    loosePiece(cr, board, 0, 2, 92, 136, -0.12);
    curvedArrow(cr, {62, 42, 96, 14, 140, 30, 156, 58}, kMark, 2.2);
}

// ---- Cards and gems ----------------------------------------------------------------------------

void cardBack(cairo_t* cr, const Rect& card)
{
    softShadow(cr, [&](cairo_t* c) { roundedRect(c, card, 4); }, 1.5, 2.5, 3, Rgba{0, 0, 0, 0.3});
    roundedRect(cr, card, 4);
    fill(cr, litGradient(card, kSea.darker(0.1), 0.3));
    cairo_save(cr);
    roundedRect(cr, card.inset(4), 2);
    cairo_clip(cr);
    // Lines slanting both ways by card.h over card.h height make a 45° lattice 8 apart. d starts
    // at -h and runs to w + h so the lines reach every corner; the clip trims them to the inner
    // border.
    for (double d = -card.h; d < card.w + card.h; d += 8) {
        cairo_move_to(cr, card.x + d, card.y);
        cairo_line_to(cr, card.x + d - card.h, card.bottom());
        cairo_move_to(cr, card.x + d - card.h, card.y);
        cairo_line_to(cr, card.x + d, card.bottom());
    }
    inked(cr, 0.7, kPaper.withAlpha(0.45));
    cairo_restore(cr);
    roundedRect(cr, card.inset(4), 2);
    inked(cr, 1, kPaper.withAlpha(0.8));
    roundedRect(cr, card, 4);
    inked(cr, 1.2);
}

void cardFace(cairo_t* cr, const Rect& card)
{
    softShadow(cr, [&](cairo_t* c) { roundedRect(c, card, 4); }, 1.5, 2.5, 3, Rgba{0, 0, 0, 0.3});
    roundedRect(cr, card, 4);
    fill(cr, litGradient(card, kPaper, 0.15));
    roundedRect(cr, card, 4);
    inked(cr, 1.2);
    // An anchor.
    const double cx = card.centreX(), cy = card.centreY(), s = card.h * 0.55;
    ellipse(cr, cx, cy - s * 0.42, s * 0.09, s * 0.09);
    cairo_move_to(cr, cx, cy - s * 0.33);
    cairo_line_to(cr, cx, cy + s * 0.48);
    cairo_move_to(cr, cx - s * 0.2, cy - s * 0.22);
    cairo_line_to(cr, cx + s * 0.2, cy - s * 0.22);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy + s * 0.1, s * 0.38, M_PI * 0.12, M_PI * 0.88);
    inked(cr, 2.6, kSea.darker(0.35));
}

void matchTwo(cairo_t* cr)
{
    constexpr double kW = 46, kH = 62, kGap = 12, kX = 20, kY = 18;
    // Cards are 46 x 62 with 12 between. Card (1, 3) is at x = 20 + 3 × 58 = 194, y = 18 + 74 =
    // 92.
    const auto card = [&](int row, int column) { return Rect{kX + column * (kW + kGap), kY + row * (kH + kGap), kW, kH}; };
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Only cards (0, 1) and (1, 3) lie face up: the two that make the pair.
            if ((row == 0 && column == 1) || (row == 1 && column == 3))
                cardFace(cr, card(row, column));
            else
                cardBack(cr, card(row, column));
        }
    }
    const Rect a = card(0, 1), b = card(1, 3);
    // The arrow is double-headed and dashed, joining the pair.
    curvedArrow(cr, {a.right() - 4, a.bottom() - 10, a.right() + 40, a.bottom() + 10, b.x - 30, b.y - 8, b.x + 2, b.y + 14}, kMark, 2,
                true, true);
    tapMark(cr, b.centreX() + 8, b.bottom() - 8);
}

void gem(cairo_t* cr, int kind, double cx, double cy, double r)
{
    // kind % 5 picks the shape and the colour together, so each kind differs in both.
    const Rgba colours[] = {kBrick, kSea, kIvy, kOchre, kViolet};
    const Rgba c = colours[kind % 5];
    switch (kind % 5) {
    case 0:
        ellipse(cr, cx, cy, r, r);
        break;
    case 1:
        polygon(cr, {cx, cy - r * 1.1, cx + r * 0.85, cy, cx, cy + r * 1.1, cx - r * 0.85, cy});
        break;
    case 2:
        roundedRect(cr, {cx - r * 0.85, cy - r * 0.85, r * 1.7, r * 1.7}, r * 0.3);
        break;
    case 3:
        polygon(cr, {cx, cy - r, cx + r, cy + r * 0.8, cx - r, cy + r * 0.8});
        break;
    default: {
        std::vector<double> p;
        for (int k = 0; k < 6; ++k)
            p.insert(p.end(), {cx + std::cos(k * M_PI / 3) * r, cy + std::sin(k * M_PI / 3) * r});
        polygon(cr, p);
    }
    }
    // The outline is copied before the fill so it can be appended and stroked over the gradient;
    // the copy is freed afterwards.
    cairo_path_t* path = cairo_copy_path(cr);
    fill(cr, radialGradient(cx - r * 0.35, cy - r * 0.4, r * 1.6, {{0, c.lighter(0.55)}, {0.5, c}, {1, c.darker(0.35)}}));
    cairo_append_path(cr, path);
    inked(cr, 1.1);
    cairo_path_destroy(path);
    // A white highlight sits up and left of the centre, where the gradient's light comes from.
    ellipse(cr, cx - r * 0.35, cy - r * 0.4, r * 0.22, r * 0.14);
    fill(cr, Rgba{1, 1, 1, 0.75});
}

void matchThree(cairo_t* cr)
{
    constexpr int kColumns = 6, kRows = 4;
    constexpr double kCell = 26;
    const Rect board{46, 26, kColumns * kCell, kRows * kCell};
    // Row 2 holds kind 0 in columns 1 to 3: the row of three.
    const int grid[kRows][kColumns] = {{1, 3, 2, 4, 1, 2}, {4, 2, 3, 2, 3, 1}, {3, 0, 0, 0, 1, 4}, {2, 4, 1, 3, 4, 0}};
    mount(cr, board, 5);
    cairo_rectangle(cr, board.x, board.y, board.w, board.h);
    fill(cr, kPaper.darker(0.06));
    for (int i = 1; i < kColumns; ++i)
        line(cr, board.x + i * kCell, board.y, board.x + i * kCell, board.bottom(), 0.6, kInk.withAlpha(0.25));
    for (int i = 1; i < kRows; ++i)
        line(cr, board.x, board.y + i * kCell, board.right(), board.y + i * kCell, 0.6, kInk.withAlpha(0.25));
    // The row of three, lit.
    const Rect row{board.x + kCell + 2, board.y + 2 * kCell + 2, 3 * kCell - 4, kCell - 4};
    // The glow is painted before the gems so it lies under them.
    glow(cr, row.centreX(), row.centreY(), row.w * 0.7, row.h * 1.2, kOchre.lighter(0.3).withAlpha(0.8));
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c)
            gem(cr, grid[r][c], board.x + (c + 0.5) * kCell, board.y + (r + 0.5) * kCell, kCell * 0.32);
    }
    roundedRect(cr, row, 6);
    inked(cr, 2.4, kMark);
    // The swap that made it: the gem now in the row came down from above.
    const double x = board.x + 3.5 * kCell, y0 = board.y + 1.5 * kCell, y1 = board.y + 2.5 * kCell;
    curvedArrow(cr, {x + 9, y0 - 2, x + 24, y0 + 4, x + 24, y1 - 4, x + 9, y1 + 2}, kMark, 2, true);
    tick(cr, board.right() + 26, row.centreY(), 7, kIvy.darker(0.3));
}

// ---- Letters -----------------------------------------------------------------------------------

void wordSearch(cairo_t* cr)
{
    constexpr int kColumns = 7, kRows = 5;
    constexpr double kCell = 20;
    const Rect board{16, 34, kColumns * kCell, kRows * kCell};
    // Row 1, columns 1 to 4 read LAMP, which the found ring covers and the list strikes through.
    const char* letters[kRows] = {"TKROWEA", "SLAMPNU", "BIGESTR", "OFKEYDA", "WHNLTCE"};
    mount(cr, board, 5);
    cairo_rectangle(cr, board.x, board.y, board.w, board.h);
    fill(cr, kPaper.lighter(0.2));
    // The word found, ringed.
    const Rect found{board.x + kCell + 1, board.y + kCell + 2, 4 * kCell - 2, kCell - 4};
    // The highlight is filled before the letters so it lies under them; its red ring is stroked
    // after, on top.
    roundedRect(cr, found, found.h / 2);
    fill(cr, kOchre.withAlpha(0.35));
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            textPath(cr, {kSerif, 12, true}, std::string(1, letters[r][c]), board.x + (c + 0.5) * kCell, board.y + (r + 0.5) * kCell);
            fill(cr, kInk.withAlpha(0.88));
        }
    }
    roundedRect(cr, found.inset(-1), found.h / 2 + 1);
    inked(cr, 2.2, kMark);
    // The list of words to find, the found one struck through.
    const char* words[] = {"LAMP", "KEY", "TIDE", "LENS"};
    for (int i = 0; i < 4; ++i) {
        const double y = 52 + i * 22;
        // Each word's path is built and measured with cairo_fill_extents; the path stays current
        // for the fill that follows. The strike line and tick are then placed from the word's
        // inked extent rather than a guessed width.
        const Rect ink = [&] {
            textPath(cr, {kSans, 12, true}, words[i], 206, y);
            double x1, y1, x2, y2;
            cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
            return Rect{x1, y1, x2 - x1, y2 - y1};
        }();
        fill(cr, kInk.withAlpha(i == 0 ? 0.5 : 0.88));
        if (i == 0) {
            line(cr, ink.x - 3, ink.centreY(), ink.right() + 3, ink.centreY(), 1.8, kMark);
            tick(cr, ink.right() + 14, ink.centreY(), 5, kIvy.darker(0.3));
        }
    }
    // A faint rule at x = 184 parts the grid from the list.
    line(cr, 184, 36, 184, 130, 0.8, kInk.withAlpha(0.4));
}

// ---- Buttons -----------------------------------------------------------------------------------

void simonSays(cairo_t* cr)
{
    const double cx = 82, cy = 86, outer = 66, inner = 24;
    ellipse(cr, cx, cy, outer + 6, outer + 6);
    fill(cr, litGradient({cx - outer, cy - outer, 2 * outer, 2 * outer}, Rgba::hex(0x5a4a3a), 0.3));
    ellipse(cr, cx, cy, outer + 6, outer + 6);
    inked(cr, 1.2);
    const Rgba colours[] = {kBrick, kSea, kOchre, kIvy}; // upper right, lower right, lower left, upper left
    for (int k = 0; k < 4; ++k) {
        // Quarter k spans a0 to a1 in π/2 steps from -π/2. Since y runs down, k = 0 is the upper
        // right. Each quarter shifts 4 outward along its middle angle so gaps open between the
        // buttons.
        const double a0 = -M_PI / 2 + k * M_PI / 2, a1 = a0 + M_PI / 2;
        const double mid = (a0 + a1) / 2;
        const double ox = std::cos(mid) * 4, oy = std::sin(mid) * 4;
        const bool lit = k == 0;
        // Each quarter is an outer arc forward and an inner arc back, closed into a ring segment
        // between radii 63 and 27. It is rebuilt for the fill, the clip and the outline.
        const auto quarter = [&](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_arc(c, cx + ox, cy + oy, outer - 3, a0, a1);
            cairo_arc_negative(c, cx + ox, cy + oy, inner + 3, a1, a0);
            cairo_close_path(c);
        };
        // Only quarter 0 is lit: a lighter colour and a soft glow clipped to its shape.
        const Rgba c = lit ? colours[k].lighter(0.45) : colours[k].darker(0.1);
        quarter(cr);
        fill(cr, radialGradient(cx + ox - 20, cy + oy - 20, outer * 1.6, {{0, c.lighter(0.25)}, {1, c.darker(0.25)}}));
        if (lit) {
            cairo_save(cr);
            quarter(cr);
            cairo_clip(cr);
            glow(cr, cx + std::cos(mid) * 45, cy + std::sin(mid) * 45, 40, 40, Rgba{1, 1, 0.85, 0.8});
            cairo_restore(cr);
        }
        quarter(cr);
        inked(cr, 1.2);
    }
    ellipse(cr, cx, cy, inner, inner);
    fill(cr, litGradient({cx - inner, cy - inner, 2 * inner, 2 * inner}, kPaper, 0.2));
    ellipse(cr, cx, cy, inner, inner);
    inked(cr, 1.2);
    textPath(cr, {kSerif, 16, true}, "1", cx, cy);
    fill(cr, kInk);
    tapMark(cr, cx + 36, cy - 30);
    // The order to repeat: a numbered row of the colours.
    const int order[] = {0, 1, 3, 0};
    for (int i = 0; i < 4; ++i) {
        // The four discs lie in two rows: 1 at (176, 54), 2 at (220, 54), 3 at (176, 108), 4 at
        // (220, 108). The three arrows below lead 1 to 2, 2 down to 3, and 3 to 4.
        const double x = 176 + (i % 2) * 44, y = 54 + (i / 2) * 54;
        ellipse(cr, x, y, 14, 14);
        fill(cr, radialGradient(x - 5, y - 5, 20, {{0, colours[order[i]].lighter(0.35)}, {1, colours[order[i]].darker(0.2)}}));
        ellipse(cr, x, y, 14, 14);
        inked(cr, 1.2, i == 0 ? kMark : kInk.withAlpha(0.9));
        textPath(cr, {kSerif, 13, true}, std::to_string(i + 1), x, y);
        fill(cr, kPaper.lighter(0.3));
    }
    curvedArrow(cr, {192, 54, 196, 50, 200, 50, 204, 54}, kInk, 1.4);
    curvedArrow(cr, {220, 70, 214, 86, 186, 80, 178, 90}, kInk, 1.4);
    curvedArrow(cr, {192, 108, 196, 104, 200, 104, 204, 108}, kInk, 1.4);
}

// ---- Blocks ------------------------------------------------------------------------------------

void block(cairo_t* cr, const Rect& board, double cell, int column, int row, int width, int height, const Rgba& colour)
{
    // Column, row, width and height are in cells, and the box is inset 1.8 so neighbouring blocks
    // show a gap. The shape lambda gives the same outline to the shadow, fill, bevel and ink.
    const Rect box = Rect{board.x + column * cell, board.y + row * cell, width * cell, height * cell}.inset(1.8);
    const auto shape = [&](cairo_t* c) { roundedRect(c, box, 4); };
    softShadow(cr, shape, 1, 2, 2, Rgba{0, 0, 0, 0.35});
    shape(cr);
    fill(cr, litGradient(box, colour, 0.3));
    bevel(cr, shape, box, 1.5, 0.35);
    shape(cr);
    inked(cr, 1.2);
}

void blockPuzzle(cairo_t* cr)
{
    constexpr double kCell = 19;
    // A 6 x 6 board of 19-pixel cells with a frame 9 wide round it.
    const Rect board{52, 28, 6 * kCell, 6 * kCell};
    const Rect frame = board.inset(-9);
    // The frame, with its way out on the right at the key block's row.
    softShadow(cr, [&](cairo_t* c) { roundedRect(c, frame, 5); }, 1.5, 3, 4, Rgba{0, 0, 0, 0.3});
    roundedRect(cr, frame, 5);
    fill(cr, litGradient(frame, Rgba::hex(0x8a6a4a), 0.3));
    cairo_rectangle(cr, board.x, board.y, board.w, board.h);
    fill(cr, kPaper.darker(0.05));
    const double exitY = board.y + 2 * kCell;
    // The exit notch is 11 wide in row 2, starting 1 inside the board so the two paper fills meet
    // with no seam.
    cairo_rectangle(cr, board.right() - 1, exitY, 11, kCell);
    fill(cr, kPaper.darker(0.05));
    // The inner shadow is cast only on the board's square; the notch stays flat.
    innerShadow(cr, [&](cairo_t* c) { cairo_rectangle(c, board.x, board.y, board.w, board.h); }, 1.5, 2, 4, Rgba{0, 0, 0, 0.4});
    roundedRect(cr, frame, 5);
    inked(cr, 1.2);
    for (int i = 1; i < 6; ++i) {
        line(cr, board.x + i * kCell, board.y, board.x + i * kCell, board.bottom(), 0.5, kInk.withAlpha(0.2));
        line(cr, board.x, board.y + i * kCell, board.right(), board.y + i * kCell, 0.5, kInk.withAlpha(0.2));
    }
    const Rgba wood = Rgba::hex(0xc8a46a);
    // The brick block at columns 0 and 1 of row 2 is the key block; the wooden blocks block its
    // way.
    block(cr, board, kCell, 0, 2, 2, 1, kBrick);
    block(cr, board, kCell, 3, 1, 1, 3, wood);
    block(cr, board, kCell, 2, 0, 3, 1, wood.darker(0.1));
    block(cr, board, kCell, 5, 3, 1, 3, wood);
    block(cr, board, kCell, 0, 5, 3, 1, wood.darker(0.1));
    block(cr, board, kCell, 1, 3, 1, 2, wood.darker(0.05));
    block(cr, board, kCell, 4, 4, 1, 2, wood.darker(0.12));
    // The key block's way out, and the block that must slide aside first.
    curvedArrow(cr, {board.x + 2 * kCell + 4, exitY + kCell / 2, board.x + 4 * kCell, exitY + kCell / 2, frame.right() + 20, exitY + kCell / 2,
                     frame.right() + 64, exitY + kCell / 2}, kMark, 2.4, false, true);
    const double bx = board.x + 3.5 * kCell;
    // The ink arrow runs down column 3, from row 3 into row 4, past the tall block there.
    curvedArrow(cr, {bx, board.y + 3 * kCell, bx, board.y + 3 * kCell + 10, bx, board.y + 4 * kCell, bx, board.y + 4 * kCell + 12}, kInk, 1.6);
    tick(cr, frame.right() + 52, exitY + 30, 7, kIvy.darker(0.3));
}

// ---- Placing -----------------------------------------------------------------------------------

// An oil lamp's outline in one closed path: foot, font, collar and chimney.
void lampShape(cairo_t* cr, double cx, double y, double s)
{
    // The outline runs up the right side and back down the left, mirrored about cx. The foot is 32
    // s wide, the font 44 s at its widest, and the chimney top 78 s above y.
    cairo_move_to(cr, cx - 16 * s, y);
    cairo_line_to(cr, cx + 16 * s, y);
    cairo_curve_to(cr, cx + 16 * s, y - 4 * s, cx + 6 * s, y - 5 * s, cx + 5 * s, y - 10 * s);
    cairo_curve_to(cr, cx + 22 * s, y - 14 * s, cx + 22 * s, y - 32 * s, cx + 8 * s, y - 36 * s);
    cairo_line_to(cr, cx + 9 * s, y - 40 * s);
    cairo_curve_to(cr, cx + 16 * s, y - 48 * s, cx + 14 * s, y - 58 * s, cx + 6 * s, y - 64 * s);
    cairo_line_to(cr, cx + 6 * s, y - 78 * s);
    cairo_line_to(cr, cx - 6 * s, y - 78 * s);
    cairo_line_to(cr, cx - 6 * s, y - 64 * s);
    cairo_curve_to(cr, cx - 14 * s, y - 58 * s, cx - 16 * s, y - 48 * s, cx - 9 * s, y - 40 * s);
    cairo_line_to(cr, cx - 8 * s, y - 36 * s);
    cairo_curve_to(cr, cx - 22 * s, y - 32 * s, cx - 22 * s, y - 14 * s, cx - 5 * s, y - 10 * s);
    cairo_curve_to(cr, cx - 6 * s, y - 5 * s, cx - 16 * s, y - 4 * s, cx - 16 * s, y);
    cairo_close_path(cr);
}

void place(cairo_t* cr)
{
    // The shelf where the lamp belongs, its outline dashed on the wall.
    const double shelfY = 128;
    // A shading on the wall above the shelf, clear at the top and darkest at the shelf.
    cairo_rectangle(cr, 144, 40, 100, shelfY - 40);
    fill(cr, linearGradient(0, 40, 0, shelfY, {{0, kPaper.darker(0.04).withAlpha(0)}, {1, kPaper.darker(0.1)}}));
    const Rect board{138, shelfY, 112, 8};
    softShadow(cr, [&](cairo_t* c) { roundedRect(c, board, 2); }, 1, 3, 3, Rgba{0, 0, 0, 0.35});
    roundedRect(cr, board, 2);
    fill(cr, litGradient(board, Rgba::hex(0x9a7048), 0.3));
    roundedRect(cr, board, 2);
    inked(cr, 1.2);
    // Two brackets under the shelf, each a narrow shape whose inner edge reaches 14 below the
    // shelf and whose outer edge reaches 22.
    for (const double x : {154.0, 234.0}) {
        polygon(cr, {x - 3, shelfY + 8, x + 3, shelfY + 8, x + 3, shelfY + 22, x - 3, shelfY + 14});
        fill(cr, Rgba::hex(0x7a5838));
        polygon(cr, {x - 3, shelfY + 8, x + 3, shelfY + 8, x + 3, shelfY + 22, x - 3, shelfY + 14});
        inked(cr, 1);
    }
    // The lamp's place is filled faintly and outlined dashed at the same size as the carried lamp,
    // so the two match.
    lampShape(cr, 194, shelfY, 1.1);
    fill(cr, kOchre.withAlpha(0.15));
    lampShape(cr, 194, shelfY, 1.1);
    const double dash[] = {4, 3};
    cairo_set_dash(cr, dash, 2, 0);
    inked(cr, 1.6, kInk.withAlpha(0.75));
    cairo_set_dash(cr, nullptr, 0, 0);
    // The lamp, picked up and on its way.
    const auto lamp = [](cairo_t* c) { lampShape(c, 56, 146, 1.1); };
    softShadow(cr, lamp, 3, 4, 4, Rgba{0, 0, 0, 0.35});
    lamp(cr);
    // A horizontal brass gradient from 36 to 80 across the lamp's width: with s = 1.1 its font
    // spans about 31.8 to 80.2.
    fill(cr, linearGradient(36, 0, 80, 0, {{0, palette::brassLight}, {0.5, kOchre}, {1, palette::brassDark}}));
    cairo_save(cr);
    lamp(cr);
    cairo_clip(cr);
    // A pale glassy tint over the band from 60 to 88, clipped to the lamp so only its upper part
    // shows it.
    cairo_rectangle(cr, 40, 146 - 86, 40, 28);
    fill(cr, Rgba{0.92, 0.97, 1, 0.55});
    cairo_restore(cr);
    lamp(cr);
    inked(cr, 1.4);
    curvedArrow(cr, {84, 70, 110, 30, 144, 28, 166, 60}, kMark, 2.2, false, true);
    sparkle(cr, 194, 74, 10, 0.9);
}

// ---- Skipping ----------------------------------------------------------------------------------

void skip(cairo_t* cr)
{
    const Rect board{18, 32, 102, 102};
    // Every source 0 to 8 appears once, but none is in place and five are turned.
    tileBoard(cr, board, 3, 3, {{4, 1}, {0}, {7, 2}, {2}, {8, 3}, {1}, {6, 1}, {3}, {5, 2}});
    // The skip button: a brass ring round the forward sign, and the bar that fills until it can be
    // pressed.
    const double cx = 200, cy = 74, r = 34;
    softShadow(cr, [&](cairo_t* c) { ellipse(c, cx, cy, r, r); }, 1.5, 3, 4, Rgba{0, 0, 0, 0.35});
    ellipse(cr, cx, cy, r, r);
    fill(cr, litGradient({cx - r, cy - r, 2 * r, 2 * r}, kOchre, 0.35));
    // A paper disc 6 inside the brass ring, each edge inked.
    ellipse(cr, cx, cy, r - 6, r - 6);
    fill(cr, litGradient({cx - r, cy - r, 2 * r, 2 * r}, kPaper, 0.15));
    ellipse(cr, cx, cy, r, r);
    inked(cr, 1.2);
    ellipse(cr, cx, cy, r - 6, r - 6);
    inked(cr, 1);
    // Two triangles and a bar make the forward-to-end sign.
    polygon(cr, {cx - 16, cy - 12, cx - 2, cy, cx - 16, cy + 12});
    polygon(cr, {cx - 3, cy - 12, cx + 11, cy, cx - 3, cy + 12});
    fill(cr, kInk);
    cairo_rectangle(cr, cx + 11, cy - 12, 4, 24);
    fill(cr, kInk);
    tapMark(cr, cx + 24, cy + 22);
    const Rect bar{cx - 38, cy + r + 14, 76, 9};
    roundedRect(cr, bar, 4.5);
    fill(cr, kPaper.darker(0.1));
    // The bar is 72% filled, not yet full, matching a skip that cannot be pressed yet.
    roundedRect(cr, {bar.x, bar.y, bar.w * 0.72, bar.h}, 4.5);
    fill(cr, linearGradient(0, bar.y, 0, bar.bottom(), {{0, kIvy.lighter(0.3)}, {1, kIvy.darker(0.2)}}));
    roundedRect(cr, bar, 4.5);
    inked(cr, 1.1);
    // The puzzle is passed by: an arrow leaping over it to the button.
    curvedArrow(cr, {board.centreX() - 20, board.y - 6, board.centreX() + 10, board.y - 28, cx - r - 20, cy - r - 10, cx - r - 4, cy - 12},
                kMark, 2.2, false, true);
}

} // namespace

void paintHowToPlay(Canvas& canvas, HowTo game)
{
    cairo_t* cr = canvas.cr();
    // Each diagram is drawn on a card 260 x 170; a picture of another size scales it.
    cairo_save(cr);
    // x and y scale separately, so a canvas that is not 26:17 stretches the drawing. 520 x 340
    // doubles it evenly. The restore keeps the scale from reaching the caller.
    cairo_scale(cr, canvas.width() / 260.0, canvas.height() / 170.0);
    // A value with no case here draws nothing and leaves the canvas as it was.
    switch (game) {
    case HowTo::SpotDifference:
        spotDifference(cr);
        break;
    case HowTo::TileSwap:
        tileSwap(cr);
        break;
    case HowTo::TileRotate:
        tileRotate(cr);
        break;
    case HowTo::Jigsaw:
        jigsaw(cr);
        break;
    case HowTo::MatchTwo:
        matchTwo(cr);
        break;
    case HowTo::MatchThree:
        matchThree(cr);
        break;
    case HowTo::WordSearch:
        wordSearch(cr);
        break;
    case HowTo::SimonSays:
        simonSays(cr);
        break;
    case HowTo::BlockPuzzle:
        blockPuzzle(cr);
        break;
    case HowTo::Place:
        place(cr);
        break;
    case HowTo::Skip:
        skip(cr);
        break;
    }
    cairo_restore(cr);
}

} // namespace kel::art
