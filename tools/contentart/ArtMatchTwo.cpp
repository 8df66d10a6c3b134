#include "ArtMatchTwo.h"

#include "ArtPalette.h"
#include "ArtPuzzlePictures.h"

#include <stdexcept>
#include <string>

namespace kel::art {

namespace {

// The card inside its cell: a little in from the left and top, so its shadow falls inside too.
constexpr Rect kCard{5, 4, 84, 108};
constexpr double kCorner = 8;

void cardShape(cairo_t* cr)
{
    roundedRect(cr, kCard, kCorner);
}

void brassEdge(cairo_t* cr)
{
    cairo_new_path(cr);
    roundedRect(cr, {kCard.x + 1.5, kCard.y + 1.5, kCard.w - 3, kCard.h - 3}, kCorner - 1.5);
    cairo_set_line_width(cr, 3);
    cairo_set_source(cr, brassGradient(kCard).get());
    cairo_stroke(cr);
}

void paintBack(cairo_t* cr)
{
    cairo_new_path(cr);
    cardShape(cr);
    fill(cr, litGradient(kCard, palette::sea, 0.35));
    // A fine diamond lattice pressed into the cloth of the back.
    cairo_save(cr);
    cardShape(cr);
    cairo_clip(cr);
    for (double d = -kCard.h; d < kCard.w + kCard.h; d += 12) {
        line(cr, kCard.x + d, kCard.y, kCard.x + d - kCard.h, kCard.y + kCard.h, 1, palette::seaLight.withAlpha(0.35));
        line(cr, kCard.x + d - kCard.h, kCard.y, kCard.x + d, kCard.y + kCard.h, 1, palette::seaDeep.withAlpha(0.45));
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    roundedRect(cr, {kCard.x + 8, kCard.y + 8, kCard.w - 16, kCard.h - 16}, kCorner - 4);
    stroke(cr, 1.5, palette::brassLight.withAlpha(0.8));
    brassEdge(cr);
    waxSeal(cr, kCard.centreX(), kCard.centreY(), 22);
}

} // namespace

void paintCardBack(Canvas& canvas)
{
    paintBack(canvas.cr());
}

void paintCardBackLit(Canvas& canvas)
{
    paintInState(canvas, ButtonState::Hover, paintBack);
    glow(canvas.cr(), kCard.centreX(), kCard.centreY(), kCard.w * 0.6, kCard.h * 0.6, palette::amberLight.withAlpha(0.35));
}

void paintCardShadow(Canvas& canvas)
{
    softShadow(canvas.cr(), cardShape, 2, 4, 5, palette::shadow.withAlpha(0.55));
}

void paintCardFace(Canvas& canvas, int face)
{
    if (face < 1 || face > kCardFaces)
        throw std::out_of_range("no card face " + std::to_string(face));
    cairo_t* cr = canvas.cr();
    parchment(cr, cardShape, kCard, 0x2a0 + static_cast<uint64_t>(face));
    brassEdge(cr);
    // The clue of the trail the face shows, painted on its own and laid in the middle.
    constexpr int kClueSize = 76;
    Canvas clue(kClueSize, kClueSize);
    paintClue(clue, face);
    cairo_set_source_surface(cr, clue.surface(), kCard.centreX() - kClueSize / 2.0, kCard.centreY() - kClueSize / 2.0);
    cairo_paint(cr);
}

} // namespace kel::art
