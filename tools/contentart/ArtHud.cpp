// The bar along the bottom of the play screens: carved wood with brass trim, holding the sockets,
// recesses and insets the game's buttons and texts sit in; its buttons; the special items' icons
// and bars; the notebook the scene's list is written in; and the veil over a paused game.
//
// Sections: bar | buttons | special items | notebook | pause veil
#include "ArtPictures.h"

#include "ArtPalette.h"

#include <cmath>
#include <tuple>

namespace kel::art {

namespace {

// ---- Bar ---------------------------------------------------------------------------------------

constexpr double kBarWidth = 1024, kBarHeight = 148;
const Rgba kCarvedWood = Rgba::hex(0x553824);
const Rgba kHollow = Rgba::hex(0x1c120b);

// Where the game puts its pieces on the bar.
constexpr double kHintX = 74, kHintY = 76, kHintSocket = 60;
constexpr double kButtonColumnX = 136, kButtonWidth = 104, kButtonHeight = 38;
constexpr double kButtonRows[] = {26, 66, 106};
const Rect kListInset{252, 18, 476, 120};
constexpr double kItemSocketX = 760, kItemSocketR = 24;
constexpr double kItemSocketRows[] = {44, 104};
const Rect kClockPlate{790, 22, 224, 116};

// The top edge, left to right: raised over the hint socket and the buttons, lower over the list,
// with a carved crest at its middle, and raised again over the items and the clock.
void topEdge(cairo_t* cr)
{
    cairo_move_to(cr, 0, 3);
    cairo_line_to(cr, 232, 3);
    cairo_curve_to(cr, 254, 3, 258, 11, 282, 11);
    cairo_line_to(cr, 452, 11);
    cairo_curve_to(cr, 470, 11, 474, 1, 490, 1);
    cairo_curve_to(cr, 506, 1, 510, 11, 528, 11);
    cairo_line_to(cr, 700, 11);
    cairo_curve_to(cr, 724, 11, 728, 3, 750, 3);
    cairo_line_to(cr, kBarWidth, 3);
}

void barOutline(cairo_t* cr)
{
    topEdge(cr);
    cairo_line_to(cr, kBarWidth, kBarHeight);
    cairo_line_to(cr, 0, kBarHeight);
    cairo_close_path(cr);
}

// A hollow cut into the wood: its upper rim shades the inside and its lower lip catches light.
void recess(cairo_t* cr, const PathFn& shape, const Rgba& ground)
{
    cairo_save(cr);
    cairo_translate(cr, 0, 1.2);
    shape(cr);
    cairo_restore(cr);
    fill(cr, Rgba::hex(0xc79a68, 0.35));
    shape(cr);
    fill(cr, ground);
    innerShadow(cr, shape, 1.5, 3, 6, Rgba{0, 0, 0, 0.75});
}

void hintSocket(cairo_t* cr)
{
    const double ring = 6;
    const Rect box{kHintX - kHintSocket, kHintY - kHintSocket, 2 * kHintSocket, 2 * kHintSocket};
    brassPiece(cr, [&](cairo_t* c) {
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        ellipse(c, kHintX, kHintY, kHintSocket, kHintSocket);
        ellipse(c, kHintX, kHintY, kHintSocket - ring, kHintSocket - ring);
    }, box);
    const auto hollow = [&](cairo_t* c) { ellipse(c, kHintX, kHintY, kHintSocket - ring, kHintSocket - ring); };
    hollow(cr);
    fill(cr, radialGradient(kHintX + 10, kHintY + 14, kHintSocket, {{0, kHollow.lighter(0.08)}, {1, kHollow.darker(0.4)}}));
    innerShadow(cr, hollow, 2, 4, 8, Rgba{0, 0, 0, 0.8});
    // Engraved marks round the ring, like the graduations of a dial.
    cairo_set_line_width(cr, 1.2);
    for (int i = 0; i < 24; ++i) {
        const double a = i * M_PI / 12;
        const double r0 = kHintSocket - ring + 1.5, r1 = kHintSocket - 1.5;
        cairo_move_to(cr, kHintX + r0 * std::cos(a), kHintY + r0 * std::sin(a));
        cairo_line_to(cr, kHintX + r1 * std::cos(a), kHintY + r1 * std::sin(a));
    }
    setColour(cr, palette::brassDark.withAlpha(0.7));
    cairo_stroke(cr);
}

void buttonRecesses(cairo_t* cr)
{
    for (const double cy : kButtonRows) {
        const Rect box{kButtonColumnX, cy - kButtonHeight / 2, kButtonWidth, kButtonHeight};
        recess(cr, [&](cairo_t* c) { roundedRect(c, box, 9); }, kHollow);
    }
}

void listInset(cairo_t* cr)
{
    const Rect rim = kListInset.inset(-5);
    brassPiece(cr, [&](cairo_t* c) { roundedRect(c, rim, 11); }, rim);
    const auto sheet = [&](cairo_t* c) { roundedRect(c, kListInset, 7); };
    roundedRect(cr, kListInset.inset(-1.5), 8);
    fill(cr, palette::brassDark.darker(0.45));
    parchment(cr, sheet, kListInset, 0x4b1d);
    innerShadow(cr, sheet, 2, 3, 7, palette::shadow.withAlpha(0.5));
    for (const auto& [x, y] : {std::pair{rim.x + 5, rim.y + 5}, {rim.right() - 5, rim.y + 5}, {rim.x + 5, rim.bottom() - 5},
                               {rim.right() - 5, rim.bottom() - 5}})
        rivet(cr, x, y, 2.4);
}

void itemSockets(cairo_t* cr)
{
    for (const double cy : kItemSocketRows) {
        const double inner = kItemSocketR - 4.5;
        brassPiece(cr, [&](cairo_t* c) {
            cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
            ellipse(c, kItemSocketX, cy, kItemSocketR, kItemSocketR);
            ellipse(c, kItemSocketX, cy, inner, inner);
        }, {kItemSocketX - kItemSocketR, cy - kItemSocketR, 2 * kItemSocketR, 2 * kItemSocketR});
        const auto hollow = [&](cairo_t* c) { ellipse(c, kItemSocketX, cy, inner, inner); };
        hollow(cr);
        fill(cr, kHollow);
        innerShadow(cr, hollow, 1.5, 3, 5, Rgba{0, 0, 0, 0.8});
    }
}

void clockPlate(cairo_t* cr)
{
    const Rect bezel = kClockPlate.inset(-4);
    brassPiece(cr, [&](cairo_t* c) { roundedRect(c, bezel, 13); }, bezel);
    const auto plate = [&](cairo_t* c) { roundedRect(c, kClockPlate, 9); };
    plate(cr);
    fill(cr, linearGradient(0, kClockPlate.y, 0, kClockPlate.bottom(), {{0, Rgba::hex(0x2a1d14)}, {1, Rgba::hex(0x0e0906)}}));
    cairo_save(cr);
    plate(cr);
    cairo_clip(cr);
    mottle(cr, kClockPlate, 0xc10c, 40, 0.05);
    // A faint sheen across the top, as on lacquer.
    ellipse(cr, kClockPlate.centreX(), kClockPlate.y, kClockPlate.w * 0.6, 26);
    fill(cr, linearGradient(0, kClockPlate.y, 0, kClockPlate.y + 26, {{0, Rgba{1, 0.9, 0.7, 0.1}}, {1, Rgba{1, 0.9, 0.7, 0}}}));
    cairo_restore(cr);
    innerShadow(cr, plate, 2, 3, 7, Rgba{0, 0, 0, 0.85});
    for (const auto& [x, y] : {std::pair{bezel.x + 5, bezel.y + 5}, {bezel.right() - 5, bezel.y + 5}, {bezel.x + 5, bezel.bottom() - 5},
                               {bezel.right() - 5, bezel.bottom() - 5}})
        rivet(cr, x, y, 2.2);
}

// The wood between the pieces: a carved groove along the bottom and a scroll at either end of it.
void carving(cairo_t* cr)
{
    const auto groove = [&](double x0, double x1, double y) {
        cairo_move_to(cr, x0, y);
        cairo_line_to(cr, x1, y);
        cairo_set_line_width(cr, 1.6);
        setColour(cr, Rgba{0, 0, 0, 0.45});
        cairo_stroke(cr);
        cairo_move_to(cr, x0, y + 1.4);
        cairo_line_to(cr, x1, y + 1.4);
        cairo_set_line_width(cr, 1);
        setColour(cr, Rgba::hex(0xe0b080, 0.25));
        cairo_stroke(cr);
    };
    groove(8, kBarWidth - 8, kBarHeight - 5);
    // The crest above the list carries a brass boss.
    rivet(cr, 490, 8.5, 5);
    ellipse(cr, 490, 8.5, 2, 2);
    fill(cr, palette::brassDark.withAlpha(0.6));
}

void barWood(cairo_t* cr)
{
    const Rect box{0, 0, kBarWidth, kBarHeight};
    softShadow(cr, barOutline, 0, -2, 6, Rgba{0, 0, 0, 0.5});
    woodPlank(cr, barOutline, box, 0xba71, kCarvedWood);
    cairo_save(cr);
    barOutline(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, kBarWidth, kBarHeight);
    fill(cr, linearGradient(0, 0, 0, kBarHeight, {{0, Rgba{0, 0, 0, 0}}, {0.6, Rgba{0, 0, 0, 0.15}}, {1, Rgba{0, 0, 0, 0.45}}}));
    cairo_restore(cr);
    bevel(cr, barOutline, box, 3, 0.3);
    // Brass trim along the top edge.
    topEdge(cr);
    cairo_set_line_width(cr, 4.5);
    cairo_set_source(cr, linearGradient(0, 0, 0, 12, {{0, Rgba::hex(0xf6e2a8)}, {0.4, palette::brassLight}, {1, palette::brassDark}}).get());
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, 2.6);
    topEdge(cr);
    cairo_restore(cr);
    cairo_set_line_width(cr, 1);
    setColour(cr, Rgba{0, 0, 0, 0.55});
    cairo_stroke(cr);
}

// ---- Buttons -----------------------------------------------------------------------------------

// A brass plate with a faintly domed face and a rolled rim.
void brassPlate(cairo_t* cr, const Rect& box, double radius)
{
    const auto shape = [&](cairo_t* c) { roundedRect(c, box, radius); };
    brassPiece(cr, shape, box);
    const Rect face = box.inset(3);
    const auto faceShape = [&](cairo_t* c) { roundedRect(c, face, radius - 2.5); };
    faceShape(cr);
    fill(cr, linearGradient(0, face.y, 0, face.bottom(), {{0, palette::brassLight}, {0.55, palette::brass}, {1, palette::brass.darker(0.12)}}));
    cairo_save(cr);
    faceShape(cr);
    cairo_clip(cr);
    ellipse(cr, face.centreX() - face.w * 0.1, face.y, face.w * 0.55, face.h * 0.55);
    fill(cr, linearGradient(0, face.y, 0, face.centreY(), {{0, Rgba{1, 1, 0.9, 0.35}}, {1, Rgba{1, 1, 0.9, 0}}}));
    cairo_restore(cr);
    innerShadow(cr, faceShape, 0.8, 1.5, 2.5, palette::brassDark.darker(0.3).withAlpha(0.6));
    faceShape(cr);
    cairo_set_line_width(cr, 0.8);
    setColour(cr, Rgba::hex(0xf6e2a8, 0.6));
    cairo_stroke(cr);
}

// The magnifying glass on the hint lens, in gold light, kept to the lens's upper part so the word
// written across the lower third stays clear of it.
void magnifierMotif(cairo_t* cr, double cx, double cy)
{
    const double r = 12;
    glow(cr, cx, cy + 2, 30, 26, palette::amber.withAlpha(0.35));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx + r * 0.75, cy + r * 0.75);
    cairo_line_to(cr, cx + r * 1.75, cy + r * 1.75);
    cairo_set_line_width(cr, 6);
    setColour(cr, palette::woodDark.darker(0.35));
    cairo_stroke(cr);
    cairo_move_to(cr, cx + r * 0.8, cy + r * 0.8);
    cairo_line_to(cr, cx + r * 1.7, cy + r * 1.7);
    cairo_set_line_width(cr, 2);
    setColour(cr, palette::amber.withAlpha(0.6));
    cairo_stroke(cr);
    ellipse(cr, cx, cy, r, r);
    fill(cr, radialGradient(cx - 4, cy - 4, r * 1.3, {{0, Rgba{1, 1, 0.95, 0.55}}, {1, Rgba{0.85, 0.95, 1, 0.15}}}));
    ellipse(cr, cx, cy, r, r);
    cairo_set_line_width(cr, 3.2);
    cairo_set_source(cr, brassGradient({cx - r, cy - r, 2 * r, 2 * r}).get());
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r * 0.62, 1.1 * M_PI, 1.5 * M_PI);
    cairo_set_line_width(cr, 1.6);
    setColour(cr, Rgba{1, 1, 1, 0.85});
    cairo_stroke(cr);
}

void hintButton(cairo_t* cr)
{
    constexpr double c = 54, outer = 50, lens = 40;
    const Rect box{c - outer, c - outer, 2 * outer, 2 * outer};
    brassPiece(cr, [&](cairo_t* p) {
        cairo_set_fill_rule(p, CAIRO_FILL_RULE_EVEN_ODD);
        ellipse(p, c, c, outer, outer);
        ellipse(p, c, c, lens, lens);
    }, box);
    // A knurled band round the ring's middle.
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < 60; ++i) {
        const double a = i * M_PI / 30;
        cairo_move_to(cr, c + (outer - 3) * std::cos(a), c + (outer - 3) * std::sin(a));
        cairo_line_to(cr, c + (outer - 6.5) * std::cos(a), c + (outer - 6.5) * std::sin(a));
    }
    setColour(cr, palette::brassDark.withAlpha(0.55));
    cairo_stroke(cr);
    const auto glass = [&](cairo_t* p) { ellipse(p, c, c, lens, lens); };
    glass(cr);
    fill(cr, radialGradient(c - 12, c - 14, lens * 1.6, {{0, palette::seaLight.lighter(0.3)}, {0.45, palette::sea}, {1, palette::seaDeep.darker(0.4)}}));
    cairo_save(cr);
    glass(cr);
    cairo_clip(cr);
    magnifierMotif(cr, c - 4, c - 12);
    // The curved reflection of the glass over everything in it.
    ellipse(cr, c - 6, c - 22, 28, 14);
    fill(cr, linearGradient(0, c - 36, 0, c - 8, {{0, Rgba{1, 1, 1, 0.4}}, {1, Rgba{1, 1, 1, 0}}}));
    cairo_restore(cr);
    innerShadow(cr, glass, 0, 2.5, 6, Rgba{0, 0, 0, 0.65});
    cairo_arc(cr, c, c, lens - 4, 0.15 * M_PI, 0.55 * M_PI);
    cairo_set_line_width(cr, 2);
    setColour(cr, Rgba{0.8, 0.92, 1, 0.35});
    cairo_stroke(cr);
}

void pauseBars(cairo_t* cr)
{
    for (const double x : {12.5, 20.0}) {
        const Rect bar{x, 8.5, 4, 13};
        roundedRect(cr, bar.moved(0.5, 0.8), 1);
        fill(cr, Rgba::hex(0xfff0c0, 0.55));
        roundedRect(cr, bar, 1);
        fill(cr, linearGradient(0, bar.y, 0, bar.bottom(), {{0, Rgba::hex(0x2a1a0c)}, {1, Rgba::hex(0x4a3018)}}));
    }
}

// ---- Special items -----------------------------------------------------------------------------

// A shard of the great lens: a broken-off piece of its rings of cut glass, each ring bright along
// its ridge and sea-blue in its groove, a rainbow where the light splits in it.
void lensShard(cairo_t* cr)
{
    // The rings' centre lies far off the piece, so only a gentle curve of each shows in it.
    constexpr double cx = -36, cy = 80, inner = 50, outer = 110;
    const auto shard = [](cairo_t* c) { polygon(c, {5, 33, 11, 11, 24, 3, 40, 12, 37, 31, 27, 36, 20, 42}); };
    glow(cr, 22, 24, 24, 22, Rgba::hex(0xbfe6ff, 0.5));
    softShadow(cr, shard, 1, 2, 3, Rgba::hex(0x061826, 0.6));
    cairo_save(cr);
    shard(cr);
    cairo_clip(cr);
    constexpr int kRings = 5;
    for (int k = 0; k < kRings; ++k) {
        const double r0 = inner + (outer - inner) * k / kRings, r1 = inner + (outer - inner) * (k + 1) / kRings;
        cairo_save(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        ellipse(cr, cx, cy, r1, r1);
        ellipse(cr, cx, cy, r0, r0);
        fill(cr, radialGradient(cx, cy, r1, {{r0 / r1, Rgba::hex(0x2f6f9c)}, {(r0 + (r1 - r0) * 0.55) / r1, Rgba::hex(0x9fd4f0)},
                                             {(r0 + (r1 - r0) * 0.85) / r1, Rgba::hex(0xf4fcff)}, {1, Rgba::hex(0x5ea8d6)}}));
        cairo_restore(cr);
    }
    // The light split into colours along the middle ridge, and a sheen across the whole piece.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, inner + (outer - inner) * 0.54, -1.2, -0.4);
    cairo_set_line_width(cr, 2);
    cairo_set_source(cr, linearGradient(6, 10, 40, 34, {{0, Rgba::hex(0xff7a7a, 0.8)}, {0.25, Rgba::hex(0xffe07a, 0.8)}, {0.5, Rgba::hex(0x8aff9a, 0.8)},
                                                       {0.75, Rgba::hex(0x7ac8ff, 0.8)}, {1, Rgba::hex(0xc08aff, 0.8)}}).get());
    cairo_stroke(cr);
    cairo_rectangle(cr, 0, 0, 44, 44);
    fill(cr, linearGradient(0, 0, 44, 44, {{0, Rgba{1, 1, 1, 0.35}}, {0.45, Rgba{1, 1, 1, 0}}, {0.55, Rgba{1, 1, 1, 0.15}}, {0.7, Rgba{1, 1, 1, 0}}}));
    cairo_restore(cr);
    shard(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    stroke(cr, 1.2, Rgba::hex(0x153a5a, 0.9));
    sparkle(cr, 14, 9, 6, 0.95);
    sparkle(cr, 39, 27, 4, 0.85);
}

// A page torn from the keeper's journal: lines of ink and a seal of red wax.
void journalPage(cairo_t* cr)
{
    const SoftNoise torn(0x7a9e);
    const auto page = [&](cairo_t* c) {
        cairo_move_to(c, 6, 9);
        cairo_line_to(c, 33, 5);
        for (int i = 0; i <= 12; ++i) {
            const double t = i / 12.0;
            cairo_line_to(c, 33 + 4 * t + torn.value(t * 7, 1) * 2.2, 5 + 33 * t);
        }
        cairo_line_to(c, 10, 40);
        cairo_close_path(c);
    };
    const Rect box{6, 5, 33, 35};
    softShadow(cr, page, 1, 2, 3, Rgba{0, 0, 0, 0.55});
    parchment(cr, page, box, 0x7a9f);
    cairo_save(cr);
    page(cr);
    cairo_clip(cr);
    cairo_set_line_width(cr, 0.9);
    Random random(0x7aa0);
    for (double y = 12; y < 34; y += 4) {
        const double x0 = 10 + (y - 9) * 0.13;
        cairo_move_to(cr, x0, y);
        for (double x = x0; x < x0 + random.range(16, 24); x += 2)
            cairo_line_to(cr, x, y - 0.6 * std::sin(x * 1.3 + y));
        setColour(cr, palette::ink.withAlpha(0.75));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    page(cr);
    cairo_set_line_width(cr, 0.8);
    setColour(cr, Rgba::hex(0x6a4a28, 0.8));
    cairo_stroke(cr);
    waxSeal(cr, 30, 33, 7.5);
}

void barFill(cairo_t* cr, const Rect& box, const std::vector<Stop>& stops, const Rgba& glowColour)
{
    const auto shape = [&](cairo_t* c) { roundedRect(c, box, box.h / 2); };
    shape(cr);
    fill(cr, linearGradient(0, box.y, 0, box.bottom(), stops));
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, box.x + 2, box.y + 1, box.w - 4, box.h * 0.32);
    fill(cr, Rgba{1, 1, 1, 0.45});
    glow(cr, box.centreX(), box.centreY(), box.w * 0.6, box.h, glowColour);
    cairo_restore(cr);
    shape(cr);
    cairo_set_line_width(cr, 0.8);
    setColour(cr, stops.back().colour.darker(0.3));
    cairo_stroke(cr);
}

} // namespace

void paintHudBar(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    barWood(cr);
    carving(cr);
    hintSocket(cr);
    buttonRecesses(cr);
    listInset(cr);
    itemSockets(cr);
    clockPlate(cr);
}

void paintHintButton(Canvas& canvas, ButtonState state)
{
    paintInState(canvas, state, [state](cairo_t* cr) {
        if (state == ButtonState::Hover)
            glow(cr, 54, 54, 54, 54, palette::amber.withAlpha(0.5));
        hintButton(cr);
    });
}

void paintHudButton(Canvas& canvas, ButtonState state)
{
    paintInState(canvas, state, [](cairo_t* cr) { brassPlate(cr, {2, 2, 96, 29}, 7); });
}

void paintPauseButton(Canvas& canvas, ButtonState state)
{
    paintInState(canvas, state, [](cairo_t* cr) {
        brassPlate(cr, {2, 1.5, 32, 27.5}, 6);
        pauseBars(cr);
    });
}

void paintSpecialItem(Canvas& canvas, SpecialItem item, bool dim)
{
    // Dim: already collected in this level, so greyed and sunk back into the socket.
    const Tone tone = dim ? Tone{0.5, 0, 0.1, 0.9} : Tone{};
    paintToned(canvas, tone, 0, item == SpecialItem::LensShard ? lensShard : journalPage);
}

void paintItemBarGroove(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const Rect box{1, 1, canvas.width() - 2.0, canvas.height() - 2.0};
    const auto shape = [&](cairo_t* c) { roundedRect(c, box, box.h / 2); };
    roundedRect(cr, box.moved(0, 0.8), box.h / 2);
    fill(cr, Rgba::hex(0xc79a68, 0.4));
    shape(cr);
    fill(cr, kHollow);
    innerShadow(cr, shape, 0.5, 1.5, 2.5, Rgba{0, 0, 0, 0.9});
}

void paintItemBarFill(Canvas& canvas, SpecialItem item)
{
    const Rect box{1.5, 1.5, canvas.width() - 3.0, canvas.height() - 3.0};
    if (item == SpecialItem::LensShard)
        barFill(canvas.cr(), box, {{0, Rgba::hex(0xe6f8ff)}, {0.5, Rgba::hex(0x8fd0f0)}, {1, Rgba::hex(0x3d86b8)}}, Rgba::hex(0xdff6ff, 0.5));
    else
        barFill(canvas.cr(), box, {{0, Rgba::hex(0xfff0bc)}, {0.5, Rgba::hex(0xe6b65a)}, {1, Rgba::hex(0xa8762a)}}, palette::amberLight.withAlpha(0.5));
}

// ---- Notebook ----------------------------------------------------------------------------------

void paintNotebook(Canvas& canvas)
{
    // The game writes the list's ten rows of 19 pixels from y 6 (the scenes' play lists, drawn
    // with the notebook at y 552), between x 18 and 474: a ruled line runs under each.
    constexpr double kFirstLine = 23, kLineStep = 19;
    constexpr int kLines = 10;
    cairo_t* cr = canvas.cr();
    const Rect board{4, 1, canvas.width() - 10.0, canvas.height() - 6.0};
    const auto boardShape = [&](cairo_t* c) { roundedRect(c, board, 9); };
    softShadow(cr, boardShape, 2, 4, 6, palette::shadow.withAlpha(0.6));
    woodPlank(cr, boardShape, board, 0x40b0, kCarvedWood);
    bevel(cr, boardShape, board, 2.5, 0.35);

    const Rect page{14, 2, canvas.width() - 30.0, canvas.height() - 14.0};
    const auto pageShape = [&](cairo_t* c) { roundedRect(c, page, 4); };
    softShadow(cr, pageShape, 1, 2, 3, palette::shadow.withAlpha(0.5));
    parchment(cr, pageShape, page, 0x40b1);
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < kLines; ++i) {
        const double y = kFirstLine + i * kLineStep + 0.5;
        cairo_move_to(cr, page.x + 3, y);
        cairo_line_to(cr, page.right() - 3, y);
    }
    setColour(cr, Rgba::hex(0x4a6a8a, 0.28));
    cairo_stroke(cr);

    // Brass clips over the page's corners, holding it to the board.
    constexpr double kClip = 20;
    for (const auto& [x, y, sx, sy] : {std::tuple{page.x - 3, page.y - 1, 1.0, 1.0}, {page.right() + 3, page.y - 1, -1.0, 1.0},
                                       {page.x - 3, page.bottom() + 3, 1.0, -1.0}, {page.right() + 3, page.bottom() + 3, -1.0, -1.0}}) {
        const std::vector<double> corner = {x, y, x + sx * kClip, y, x, y + sy * kClip};
        const Rect box{std::min(x, x + sx * kClip), std::min(y, y + sy * kClip), kClip, kClip};
        brassPiece(cr, [&](cairo_t* c) { polygon(c, corner); }, box);
        rivet(cr, x + sx * 6, y + sy * 6, 2);
    }
}

// ---- Pause veil --------------------------------------------------------------------------------

void paintPauseOverlay(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, canvas.width(), canvas.height());
    fill(cr, Rgba{0, 0, 0, 0.6});
    const Rect card{302, 284, 420, 200};
    framedPanel(cr, card, 0x9a05);
    const Font title = fitted(cr, {kSerif, 64}, "Paused", 260, 60);
    drawText(cr, title, "Paused", card.centreX(), card.y + 80, goldLook(2.5, 3));
    brassRule(cr, card.centreX(), card.y + 122, 120);
    TextLook ink;
    ink.fill = {{0, palette::ink}, {1, palette::ink}};
    ink.shadow = palette::cream.withAlpha(0.8);
    ink.shadowDx = 0.6;
    ink.shadowDy = 1;
    ink.shadowBlur = 1;
    const Font line = fitted(cr, {kSerif, 20, false}, "Click anywhere to go on", 300, 20);
    drawText(cr, line, "Click anywhere to go on", card.centreX(), card.y + 152, ink);
}

} // namespace kel::art
