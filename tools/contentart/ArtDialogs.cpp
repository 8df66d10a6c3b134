// The dialogs: framed parchment panels and the controls that sit on them, all in brass with
// sea-blue faces and ink on parchment.
#include "ArtPictures.h"

#include "ArtPalette.h"

#include <cmath>
#include <tuple>

namespace kel::art {

namespace {

// A brass rim round a sea-blue face with a glassy sheen: the dialogs' buttons.
void brassButton(cairo_t* cr, const Rect& outer, double radius)
{
    // The rim lambda is reused for the shadow, the brass fill and the bevel, since each call needs
    // a fresh path.
    const auto rim = [&](cairo_t* c) { roundedRect(c, outer, radius); };
    softShadow(cr, rim, 1, 3, 5, palette::shadow.withAlpha(0.6));
    rim(cr);
    fill(cr, brassGradient(outer));
    bevel(cr, rim, outer, 2, 0.5);

    const Rect face = outer.inset(4);
    // The face is inset by 4, and its corner radius is reduced by 4 so its corners stay concentric
    // with the rim's. The callers' radii of 12 and 17 keep this positive.
    const auto faceShape = [&](cairo_t* c) { roundedRect(c, face, radius - 4); };
    faceShape(cr);
    fill(cr, linearGradient(0, face.y, 0, face.bottom(), {{0, palette::seaLight}, {0.5, palette::sea}, {1, palette::seaDeep}}));
    innerShadow(cr, faceShape, 0, 2, 4, Rgba{0, 0, 0, 0.55});
    cairo_save(cr);
    faceShape(cr);
    cairo_clip(cr);
    // The sheen ellipse is centred on the face's top edge and clipped to the face, so only its
    // lower half shows, fading out by the face's middle.
    ellipse(cr, face.centreX(), face.y, face.w * 0.6, face.h * 0.5);
    fill(cr, linearGradient(0, face.y, 0, face.centreY(), {{0, Rgba{1, 1, 1, 0.3}}, {1, Rgba{1, 1, 1, 0.02}}}));
    cairo_restore(cr);
    faceShape(cr);
    cairo_set_line_width(cr, 1);
    setColour(cr, palette::brassDark.darker(0.5).withAlpha(0.8));
    cairo_stroke(cr);
}

void arrowGlyph(cairo_t* cr, Arrow arrow, double cx, double cy)
{
    // The sign of tip flips the triangle. For Up, the point is at cy − 6 and the base at cy + 3.6;
    // for Down, both are mirrored. The base is 16 wide.
    const double tip = arrow == Arrow::Up ? -6 : 6;
    const auto shape = [&](cairo_t* c) { polygon(c, {cx, cy + tip, cx + 8, cy - tip * 0.6, cx - 8, cy - tip * 0.6}); };
    softShadow(cr, shape, 0, 1.5, 2, Rgba{0, 0, 0, 0.6});
    shape(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 2.5);
    setColour(cr, palette::cream);
    // Stroking before filling, with round joins, softens the corners and grows the triangle by
    // half the 2.5 line width.
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

// A field sunk into the sheet: its upper-left rim casts a shadow inside, its lower lip catches light.
void insetField(cairo_t* cr, const Rect& box, double radius, const Rgba& ground)
{
    const auto shape = [&](cairo_t* c) { roundedRect(c, box, radius); };
    // A cream copy offset half a unit right and one down is painted first, so after the field
    // covers it only a lit lip shows along the lower and right edges.
    roundedRect(cr, box.moved(0.5, 1), radius);
    fill(cr, palette::cream.withAlpha(0.7));
    shape(cr);
    fill(cr, linearGradient(0, box.y, 0, box.bottom(), {{0, ground.darker(0.05)}, {1, ground.lighter(0.2)}}));
    // The last size is capped at 6 and at a quarter of the field's height. This gives 5 for the
    // checkbox's 20-tall field, 4 for the radio and 1.75 for the slider groove.
    innerShadow(cr, shape, 1.5, 2.5, std::min(6.0, box.h / 4), Rgba{0, 0, 0, 0.5});
    shape(cr);
    cairo_set_line_width(cr, 1.2);
    setColour(cr, palette::brassDark.darker(0.2));
    cairo_stroke(cr);
}

void tick(cairo_t* cr)
{
    // The tick uses fixed coordinates that fit inside the checkbox rim at 4 to 32.
    const auto shape = [](cairo_t* c) {
        cairo_move_to(c, 10, 18);
        cairo_line_to(c, 15.5, 24.5);
        cairo_curve_to(c, 19, 17, 23, 11, 30, 6);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 3.6);
    // The save and restore only undo the shadow pass's offset; the cap, join and width set above
    // also apply to the ink stroke.
    cairo_save(cr);
    cairo_translate(cr, 0.8, 1.2);
    shape(cr);
    setColour(cr, Rgba{0, 0, 0, 0.3});
    cairo_stroke(cr);
    cairo_restore(cr);
    shape(cr);
    setColour(cr, palette::ink);
    cairo_stroke(cr);
}

void knobPath(cairo_t* cr)
{
    // Two radius-5 arcs round the top corners. The sides drop to y 24 and meet in a point at (14,
    // 33), inside the {5, 3, 18, 30} box passed to brassPiece.
    cairo_move_to(cr, 10, 3);
    cairo_arc(cr, 18, 8, 5, -M_PI / 2, 0);
    cairo_line_to(cr, 23, 24);
    cairo_line_to(cr, 14, 33);
    cairo_line_to(cr, 5, 24);
    cairo_arc(cr, 10, 8, 5, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void knob(cairo_t* cr)
{
    brassPiece(cr, knobPath, {5, 3, 18, 30});
    // Grip grooves: a dark cut with a lit lower lip.
    cairo_set_line_width(cr, 1);
    // Each groove is a dark 1-wide line with a gold line one unit below it.
    for (const double y : {10.5, 14.5, 18.5}) {
        cairo_move_to(cr, 9, y);
        cairo_line_to(cr, 19, y);
        setColour(cr, palette::brassDark.darker(0.3));
        cairo_stroke(cr);
        cairo_move_to(cr, 9, y + 1);
        cairo_line_to(cr, 19, y + 1);
        setColour(cr, palette::gold.withAlpha(0.7));
        cairo_stroke(cr);
    }
}

// Icons in ink, pressed into the parchment: a lit edge below-right, then the ink. The edge is
// drawn opaque in a group and laid on translucent, so overlapping strokes do not show.
void pressedInk(cairo_t* cr, const std::function<void(cairo_t*, const Rgba&)>& draw)
{
    // The offset is applied inside the group and undone by the restore, so the ink pass is drawn
    // in place. Because draw runs twice, it must build and consume its own path each time.
    cairo_save(cr);
    cairo_push_group(cr);
    cairo_translate(cr, 0.8, 1);
    draw(cr, palette::cream);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.75);
    cairo_restore(cr);
    draw(cr, palette::ink);
}

void inkStroke(cairo_t* cr, const Rgba& colour)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 2.6);
    setColour(cr, colour);
    cairo_stroke(cr);
}

void speakerShape(cairo_t* cr, const Rgba& colour)
{
    // The speaker body is filled and then outlined in the same colour. Then two arcs centred at
    // (22, 20), spanning ±0.9 radians, are stroked as sound waves.
    polygon(cr, {7, 15, 13, 15, 21, 8, 21, 32, 13, 25, 7, 25});
    setColour(cr, colour);
    cairo_fill_preserve(cr);
    inkStroke(cr, colour);
    for (const double r : {6.0, 11.0}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 22, 20, r, -0.9, 0.9);
        inkStroke(cr, colour);
    }
}

void screenShape(cairo_t* cr, const Rgba& colour)
{
    roundedRect(cr, {5, 7, 30, 21}, 2.5);
    inkStroke(cr, colour);
    polygon(cr, {17, 28, 23, 28, 25, 33, 15, 33});
    setColour(cr, colour);
    cairo_fill(cr);
    // Corner marks that open outwards: the sign of filling the screen.
    for (const auto& [x, y, sx, sy] : {std::tuple{11.0, 12.0, 1.0, 1.0}, {29.0, 12.0, -1.0, 1.0}, {11.0, 23.0, 1.0, -1.0}, {29.0, 23.0, -1.0, -1.0}}) {
        cairo_move_to(cr, x, y + sy * 3.5);
        cairo_line_to(cr, x, y);
        cairo_line_to(cr, x + sx * 4.5, y);
    }
    cairo_set_line_width(cr, 2);
    setColour(cr, colour);
    cairo_stroke(cr);
}

} // namespace

void paintDialogPanel(Canvas& canvas)
{
    // The frame leaves 10 at each side, 8 at the top and 16 at the bottom. The seed packs width
    // and height, so a 400 by 300 panel gets seed 400300 and panels of equal size get the same
    // grain.
    const Rect frame{10, 8, canvas.width() - 20.0, canvas.height() - 24.0};
    framedPanel(canvas.cr(), frame, uint64_t(canvas.width()) * 1000 + uint64_t(canvas.height()));
}

void paintDialogButton(Canvas& canvas, ButtonState state)
{
    paintInState(canvas, state, [](cairo_t* cr) { brassButton(cr, {3, 3, 174, 38}, 12); });
}

void paintArrowButton(Canvas& canvas, Arrow arrow, ButtonState state)
{
    paintInState(canvas, state, [arrow](cairo_t* cr) {
        // A radius of 17, half of the 34 side, makes the button round.
        brassButton(cr, {3, 2, 34, 34}, 17);
        arrowGlyph(cr, arrow, 20, 19);
    });
}

void paintCheckbox(Canvas& canvas, bool checked, bool hovered)
{
    // The checkbox and radio only pass Hover or Normal, so neither has a pressed look.
    paintInState(canvas, hovered ? ButtonState::Hover : ButtonState::Normal, [&](cairo_t* cr) {
        const Rect rim{4, 4, 28, 28};
        if (hovered)
            glow(cr, 18, 18, 18, 18, palette::amber.withAlpha(0.6));
        brassPiece(cr, [&](cairo_t* c) { roundedRect(c, rim, 6); }, rim);
        insetField(cr, rim.inset(4), 3, palette::parchment.lighter(0.3));
        if (checked)
            tick(cr);
    });
}

void paintRadio(Canvas& canvas, bool selected, bool hovered)
{
    paintInState(canvas, hovered ? ButtonState::Hover : ButtonState::Normal, [&](cairo_t* cr) {
        if (hovered)
            glow(cr, 16, 16, 16, 16, palette::amber.withAlpha(0.6));
        brassPiece(cr, [](cairo_t* c) { ellipse(c, 16, 16, 12, 12); }, {4, 4, 24, 24});
        // A 16-wide field with corner radius 8 is a circle, sunk into the brass ring of radius 12.
        insetField(cr, {8, 8, 16, 16}, 8, palette::parchment.lighter(0.3));
        if (selected) {
            ellipse(cr, 16, 16, 5, 5);
            // The gradient's centre at 14.5 sits up and left of the dot's centre at 16, and its
            // radius of 6.5 exceeds the dot's 5, so the dot reads as a lit sphere.
            fill(cr, radialGradient(14.5, 14.5, 6.5, {{0, palette::seaLight.lighter(0.5)}, {0.5, palette::sea}, {1, palette::seaDeep}}));
        }
    });
}

void paintSliderGroove(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const Rect rim{3, 3, 294, 14};
    brassPiece(cr, [&](cairo_t* c) { roundedRect(c, rim, 7); }, rim);
    insetField(cr, rim.inset(3.5), 3.5, Rgba::hex(0x3a2a1c));
}

void paintSliderKnob(Canvas& canvas, KnobState state)
{
    // Hover lifts the knob's brass a little; held, it glows warm.
    static constexpr Tone kTones[] = {{}, {1.12, 0.05, 1.08, 1}, {1.25, 0.12, 1.15, 1}};
    paintToned(canvas, kTones[int(state)], 0, knob);
}

void paintInsetField(Canvas& canvas)
{
    // The bottom margin is 3 against 2 at the top, leaving room for insetField's lip, which is
    // offset one unit down.
    const Rect box{2, 2, canvas.width() - 4.0, canvas.height() - 5.0};
    insetField(canvas.cr(), box, 6, palette::parchment.lighter(0.35));
}

// The chosen row of a list: a soft band of lantern light behind the name.
void paintListHighlight(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const Rect band{1, 1, canvas.width() - 2.0, canvas.height() - 2.0};
    // A corner radius of half the height gives the band fully round ends.
    roundedRect(cr, band, band.h / 2);
    fill(cr, linearGradient(0, band.y, 0, band.y + band.h,
                            {{0.0, palette::amberLight.withAlpha(0.55)}, {1.0, palette::amber.withAlpha(0.45)}}));
    // The outline is inset by half a unit so its 1-wide stroke lies wholly inside the band.
    roundedRect(cr, band.inset(0.5), band.h / 2);
    setColour(cr, palette::amber.darker(0.3).withAlpha(0.7));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

// The text cursor of the name field: a slim bar of ink.
void paintTextCaret(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    // The caret fills the whole canvas, so the canvas size sets the bar's size.
    roundedRect(cr, Rect{0, 0, double(canvas.width()), double(canvas.height())}, 1);
    fill(cr, palette::ink);
}

void paintSpeakerIcon(Canvas& canvas)
{
    pressedInk(canvas.cr(), speakerShape);
}

void paintScreenIcon(Canvas& canvas)
{
    pressedInk(canvas.cr(), screenShape);
}

} // namespace kel::art
