/*
 * Paints three PNG pictures of a built scene into a folder: the room as first shown, the room with
 * every task done, and the first state again with each piece outlined in a colour for its role and
 * labelled with its in-view share from a Review. Each picture is composed the same way: the room
 * background, then the pieces in list order, then the front layer over them all.
 */
#include "ScenePreview.h"

#include "ArtFiles.h"

#include <cstdio>

namespace kel::scenes {

namespace {

// Pieces are painted in the scene's order and the front layer last, so later pieces and the front
// hide earlier ones just as the visibility rules in SceneRules assume.
art::Canvas composed(const BuiltScene& built, bool solved)
{
    const Scene& scene = *built.scene;
    art::Canvas canvas(1024, 620);
    if (scene.dusk)
        art::paintSceneAtDusk(canvas, scene.room);
    else
        art::paintScene(canvas, scene.room);
    cairo_t* cr = canvas.cr();
    for (const Piece& piece : built.pieces) {
        // Solved leaves out what is used up, namely any vanishing target and any carried thing,
        // and shows pieces that were hidden at the start, such as a flame that a step lights.
        const bool shown = solved ? !piece.vanishes && piece.role != Role::Carry : !piece.startsHidden;
        if (!shown)
            continue;
        cairo_set_source_surface(cr, piece.image.get(), piece.x, piece.y);
        cairo_paint(cr);
    }
    cairo_set_source_surface(cr, built.front.get(), 0, 0);
    cairo_paint(cr);
    return canvas;
}

// A Find piece that is the clue gets a colour of its own, and any role value not listed falls
// through to opaque white.
Rgba markOf(const Piece& piece)
{
    switch (piece.role) {
    case Role::Find:
        return piece.clue ? Rgba::hex(0xff40ff) : Rgba::hex(0xffe040);
    case Role::Carry:
        return Rgba::hex(0x40ff60);
    case Role::Target:
        return Rgba::hex(0x40c0ff);
    case Role::Collect:
        return Rgba::hex(0xff6040);
    }
    return {1, 1, 1, 1};
}

} // namespace

void writePreviews(const BuiltScene& built, const Review& review, const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    const std::string name = built.scene->name;
    art::writePng(composed(built, false).surface(), folder / (name + ".png"));
    art::writePng(composed(built, true).surface(), folder / (name + "_solved.png"));

    art::Canvas marked = composed(built, false);
    cairo_t* cr = marked.cr();
    // Darkens the band from y 545 to the canvas foot at 620, 75 pixels high, so the marked picture
    // shows where the notebook covers the room.
    cairo_rectangle(cr, 0, kPlayBottom, 1024, 620 - kPlayBottom);
    art::fill(cr, Rgba{0, 0, 0, 0.45});
    for (size_t i = 0; i < built.pieces.size(); ++i) {
        const Piece& piece = built.pieces[i];
        const Rgba mark = markOf(piece);
        // The half-pixel inset with one pixel taken off each size puts the 1-pixel stroke on whole
        // pixels just inside the piece's box.
        cairo_rectangle(cr, piece.x + 0.5, piece.y + 0.5, piece.width() - 1, piece.height() - 1);
        if (piece.startsHidden) {
            const double dash[] = {4, 3};
            cairo_set_dash(cr, dash, 2, 0);
        }
        art::stroke(cr, 1, mark);
        // Clears the dash after every stroke, so the next outline is solid unless that piece also
        // starts hidden.
        cairo_set_dash(cr, nullptr, 0, 0);
        char label[64];
        // This needs review.inView to hold one entry per piece, in piece order. For example, a
        // share of 0.374 reads "id 37%", and a label longer than 63 characters is cut short.
        std::snprintf(label, sizeof label, "%s %.0f%%", piece.id.c_str(), review.inView[i].share * 100);
        cairo_select_font_face(cr, art::kSans, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 10);
        cairo_move_to(cr, piece.x + 1, piece.y - 2);
        cairo_text_path(cr, label);
        cairo_set_line_width(cr, 2.5);
        art::setColour(cr, Rgba{0, 0, 0, 0.8});
        // The dark 2.5-pixel outline is stroked first and kept as the path, so the label stays
        // readable on any background before it is filled in the mark colour.
        cairo_stroke_preserve(cr);
        art::fill(cr, mark);
    }
    art::writePng(marked.surface(), folder / (name + "_marked.png"));
}

} // namespace kel::scenes
