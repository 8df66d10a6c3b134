/*
 * Paints the match-three sprites onto canvases the caller supplies: the pieces, cell backgrounds,
 * animated power-up marks, blast beams, the board's bed, the selection frame and each board's
 * completion page. A single six-row table pairs each piece kind with a thing, a colouring name and
 * a token colour. Pieces and completion pages both index that table with a 1-based number wrapped
 * by modulo, so board 7 reuses kind 1's look. A piece is built in layers (token, thing, then the
 * bomb ring when asked for), all sized from the canvas's shorter side. The mark and beam strips
 * hand a per-frame painter to spriteSheet, and each painter's timing uses the same frame count
 * from the header.
 */
#include "ArtMatchThree.h"

#include "ArtPalette.h"
#include "ArtThings.h"

#include <array>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace kel::art {

namespace {

// One row of kPieces: the thing drawn on the token, the colouring name that is passed with the
// thing to colouringOf, and the token's own fill colour.
struct PieceKind {
    Thing thing;
    const char* colouring;
    Rgba token;
};

// Each thing stands on a token of its own colour, so that a kind reads at a glance.
const std::array<PieceKind, kMatchThreePieceKinds> kPieces = {{
    {Thing::Magnifier, "brass", Rgba::hex(0x2f6f8f)},
    {Thing::Key, "iron", Rgba::hex(0xb8862e)},
    {Thing::Pipe, "briar", Rgba::hex(0x4f7a3a)},
    {Thing::CapBadge, "brass", Rgba::hex(0x8e3b2e)},
    {Thing::Bottle, "green", Rgba::hex(0x6a4a8a)},
    {Thing::PocketWatch, "silver", Rgba::hex(0xc9b48a)},
}};

// Only adds the disc path; the caller fills or strokes it. The radius is 0.44 of size, so on a 56
// px piece the disc leaves about 3.4 px of margin on each side for the shadow.
void tokenPath(cairo_t* cr, double size)
{
    ellipse(cr, size / 2, size / 2, size * 0.44, size * 0.44);
}

void paintToken(cairo_t* cr, double size, const Rgba& colour, PieceLook look)
{
    // The gradient box runs from 0.06 to 0.94 of size, which is the disc's own bounding square
    // (0.5 ± 0.44).
    const Rect box{size * 0.06, size * 0.06, size * 0.88, size * 0.88};
    const Rgba base = look == PieceLook::Hover ? colour.lighter(0.25) : colour;
    // The shadow is painted first so the disc filled next lies on top of it.
    softShadow(cr, [size](cairo_t* c) { tokenPath(c, size); }, 1.5, 2.0, 2.5, palette::shadow.withAlpha(0.55));
    tokenPath(cr, size);
    fill(cr, litGradient(box, base, 0.35));
    // The disc path is added again before each fill or stroke, because each painting step here
    // starts from a newly built path.
    tokenPath(cr, size);
    stroke(cr, 1.6, palette::ink.withAlpha(0.8));
    // A thinner concentric ring at 0.36 of size, drawn in a lighter tint of the base colour.
    ellipse(cr, size / 2, size / 2, size * 0.36, size * 0.36);
    stroke(cr, 1.0, base.lighter(0.4).withAlpha(0.7));
    // Hover draws a thicker gold ring over the ink outline. Normal and Bomb skip it, and only
    // Hover lightens the base colour.
    if (look == PieceLook::Hover) {
        tokenPath(cr, size);
        stroke(cr, 2.4, palette::gold);
    }
}

// A bomb is the token ringed with a fuse of red wax and a spark at the top.
void paintBombRing(cairo_t* cr, double size)
{
    ellipse(cr, size / 2, size / 2, size * 0.44, size * 0.44);
    stroke(cr, 4.0, palette::waxRed);
    ellipse(cr, size / 2, size / 2, size * 0.44, size * 0.44);
    stroke(cr, 1.0, palette::gold.withAlpha(0.8));
    // The spark sits at the upper right of the token, at (0.78, 0.2) of size.
    sparkle(cr, size * 0.78, size * 0.2, size * 0.16, 1.0);
}

} // namespace

void paintMatchThreePiece(Canvas& canvas, int kind, PieceLook look)
{
    cairo_t* cr = canvas.cr();
    // The shorter side sets the scale. All drawing is anchored at the top left, so on a non-square
    // canvas the spare space is left at the right or the bottom.
    const double size = std::min(canvas.width(), canvas.height());
    // Kind 1 to 6 maps to rows 0 to 5; kind 7 gives (7 - 1) % 6 = 0 and wraps back to the first
    // row.
    const PieceKind& piece = kPieces[static_cast<std::size_t>((kind - 1) % kMatchThreePieceKinds)];
    // A bomb keeps its kind's colour but darkened by 0.35, so the red and gold ring painted later
    // stands out against it.
    paintToken(cr, size, look == PieceLook::Bomb ? piece.token.darker(0.35) : piece.token, look);
    const double inset = size * 0.2;
    // A 20% inset on each side gives the thing the middle 60% of the token: 33.6 px on a 56 px
    // piece.
    paintThing(cr, piece.thing, colouringOf(piece.thing, piece.colouring), {inset, inset, size - 2 * inset, size - 2 * inset});
    // The ring is painted after the thing so that the fuse and spark lie on top of it.
    if (look == PieceLook::Bomb)
        paintBombRing(cr, size);
}

void paintMatchThreeCell(Canvas& canvas, CellLook look)
{
    cairo_t* cr = canvas.cr();
    const Rect box = canvas.bounds();
    // The 1.5 px inset keeps a gap between neighbouring cells.
    const Rect inner = box.inset(1.5);
    const PathFn cell = [inner](cairo_t* c) { roundedRect(c, inner, 5); };
    switch (look) {
    case CellLook::Normal:
        woodPlank(cr, cell, inner, 0x3a11, palette::woodDark.darker(0.2));
        innerShadow(cr, cell, 1.5, 2, 3, palette::shadow.withAlpha(0.6));
        break;
    case CellLook::Cleared:
        parchment(cr, cell, inner, 0x3a12);
        cell(cr);
        stroke(cr, 1.2, palette::brassDark.withAlpha(0.7));
        break;
    case CellLook::Overlay:
        // The darkening over an uncleared cell: it fades away to show the parchment.
        cell(cr);
        // The gradient runs diagonally from the top-left corner to (box.w, box.h), shading from
        // brown to darker.
        fill(cr, linearGradient(0, 0, box.w, box.h, {{0, palette::woodDark.withAlpha(0.55)}, {1, palette::shadow.withAlpha(0.7)}}));
        cell(cr);
        stroke(cr, 1.2, palette::brass.withAlpha(0.5));
        break;
    }
}

// A glowing frame whose brightness pulses over the strip; the line marks show arrows along
// their way, the cross both.
void paintMatchThreeMark(Canvas& canvas, MarkLook look)
{
    spriteSheet(canvas, kMatchThreeMarkFrames, [look](cairo_t* cr, int frame) {
        const double size = kMatchThreeCell;
        // One full sine period over the strip's frames makes the animation loop. With 8 frames,
        // frame 0 gives 0.55, frame 2 gives 1.0 and frame 6 gives 0.1.
        const double pulse = 0.55 + 0.45 * std::sin(frame * 2 * std::numbers::pi / kMatchThreeMarkFrames);
        roundedRect(cr, {3, 3, size - 6, size - 6}, 8);
        stroke(cr, 3.0, palette::gold.withAlpha(pulse));
        const auto arrows = [&](bool vertical) {
            for (int end : {0, 1}) {
                const double d = end == 0 ? -1 : 1;
                // An arrow sits 0.38 of the cell from the centre, toward each end of its line. d
                // is -1 for the top or left end and +1 for the bottom or right end.
                const double cx = vertical ? size / 2 : size / 2 + d * size * 0.38;
                const double cy = vertical ? size / 2 + d * size * 0.38 : size / 2;
                if (vertical)
                    polygon(cr, {cx - 6, cy - d * 4, cx + 6, cy - d * 4, cx, cy + d * 4});
                else
                    polygon(cr, {cx - d * 4, cy - 6, cx - d * 4, cy + 6, cx + d * 4, cy});
                fill(cr, palette::amberLight.withAlpha(pulse));
            }
        };
        // Cross fails both tests, so it gets both pairs of arrows; Vertical and Horizontal each
        // get only their own pair.
        if (look != MarkLook::Horizontal)
            arrows(true);
        if (look != MarkLook::Vertical)
            arrows(false);
    });
}

// A beam of light along a whole line of the board, flaring up and dying away over the strip.
void paintMatchThreeBeam(Canvas& canvas, bool vertical)
{
    spriteSheet(canvas, kMatchThreeBeamFrames, [vertical](cairo_t* cr, int frame) {
        // t runs from 0 at the first frame to 1 at the last (frame 7 of 8). sin(t·π) is therefore
        // 0 at both ends and peaks in the middle.
        const double t = static_cast<double>(frame) / (kMatchThreeBeamFrames - 1);
        const double strength = std::sin(t * std::numbers::pi);
        const double length = kMatchThreeCell * kMatchThreeBoardCells;
        // The width goes from 14 px at the first and last frames up to about 47 px at frame 3 (56
        // × (0.25 + 0.6 × 0.975)).
        const double width = kMatchThreeCell * (0.25 + 0.6 * strength);
        // This centres the beam across one cell. At 14 px wide it starts 21 px in. The beam runs
        // the full 448 px along a row or column.
        const double across = (kMatchThreeCell - width) / 2;
        const Rect beam = vertical ? Rect{across, 0, width, length} : Rect{0, across, length, width};
        const double mid = vertical ? beam.centreX() : beam.centreY();
        const Pattern glowing = vertical ? linearGradient(beam.x, 0, beam.right(), 0,
                                                          {{0, palette::amber.withAlpha(0)}, {0.5, palette::gold.withAlpha(0.9 * strength)}, {1, palette::amber.withAlpha(0)}})
                                         : linearGradient(0, beam.y, 0, beam.bottom(),
                                                          {{0, palette::amber.withAlpha(0)}, {0.5, palette::gold.withAlpha(0.9 * strength)}, {1, palette::amber.withAlpha(0)}});
        cairo_rectangle(cr, beam.x, beam.y, beam.w, beam.h);
        fill(cr, glowing);
        if (vertical)
            line(cr, mid, 0, mid, length, 2, palette::cream.withAlpha(strength));
        else
            line(cr, 0, mid, length, mid, 2, palette::cream.withAlpha(strength));
    });
}

// The frame under the whole 8 x 8 board; holes in a board show its dark bed.
void paintMatchThreeBoard(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    framedPanel(cr, canvas.bounds(), 0x3a13);
    // This centres the 448 px bed horizontally. The same margin is also used for y, so the bed is
    // centred vertically only when the canvas is square.
    const double margin = (canvas.width() - kMatchThreeCell * kMatchThreeBoardCells) / 2.0;
    const Rect bed{margin, margin, kMatchThreeCell * kMatchThreeBoardCells * 1.0, kMatchThreeCell * kMatchThreeBoardCells * 1.0};
    cairo_rectangle(cr, bed.x, bed.y, bed.w, bed.h);
    fill(cr, palette::shadow.withAlpha(0.85));
    mottle(cr, bed, 0x3a14, 30, 0.25, palette::woodDark);
}

void paintMatchThreeSelection(Canvas& canvas, bool onCleared)
{
    cairo_t* cr = canvas.cr();
    const Rect box = canvas.bounds().inset(2);
    // The colour is a light sea tint on a cleared cell and gold on an uncleared one.
    const Rgba colour = onCleared ? palette::seaLight.lighter(0.3) : palette::gold;
    roundedRect(cr, box, 9);
    stroke(cr, 4.0, palette::shadow.withAlpha(0.6));
    roundedRect(cr, box, 9);
    stroke(cr, 2.6, colour);
    // The loops place four rivets, one 3 px in from each corner of the inset frame.
    for (const double cx : {box.x + 3, box.right() - 3})
        for (const double cy : {box.y + 3, box.bottom() - 3})
            rivet(cr, cx, cy, 3.2);
}

// A page of the case file with one of the detective's things drawn large.
void paintMatchThreeCompletion(Canvas& canvas, int board)
{
    cairo_t* cr = canvas.cr();
    const Rect page = canvas.bounds();
    const PathFn sheet = [page](cairo_t* c) { roundedRect(c, page.inset(6), 10); };
    // Adding the board number gives each board's parchment a different seed value.
    parchment(cr, sheet, page.inset(6), 0x3a20 + static_cast<uint64_t>(board));
    // Uses the same modulo wrap as the pieces, so board n shows the thing of piece kind n and
    // reuses it every six boards.
    const PieceKind& piece = kPieces[static_cast<std::size_t>((board - 1) % kMatchThreePieceKinds)];
    glow(cr, page.centreX(), page.centreY(), page.w * 0.36, page.h * 0.36, piece.token.withAlpha(0.35));
    const double inset = page.w * 0.22;
    paintThing(cr, piece.thing, colouringOf(piece.thing, piece.colouring), page.inset(inset));
    brassRule(cr, page.centreX(), page.h * 0.12, page.w * 0.3);
    brassRule(cr, page.centreX(), page.h * 0.88, page.w * 0.3);
    // The sheet outline is stroked last so it lies over the rules and the thing.
    sheet(cr);
    stroke(cr, 3, palette::ink.withAlpha(0.6));
}

} // namespace kel::art
