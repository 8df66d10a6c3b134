// The scene's feedback, each a row of square frames played once: the hint's ring of light
// closing in on a thing, the golden burst of a find, the puff of a miss, the glint along a
// finished row of the list and the small glint of a thing picked up.
//
// Sections: shared | hint | find | miss | list row | pick-up
#include "ArtPictures.h"

#include "ArtPalette.h"

#include <cmath>

namespace kel::art {

namespace {

// ---- Shared ------------------------------------------------------------------------------------

// How far through its frames an animation is, 0 at the first frame and 1 at the last.
double progress(int frame, int frames)
{
    return frames > 1 ? double(frame) / (frames - 1) : 1;
}

// A soft ring: a glowing band of light round (cx, cy).
void lightRing(cairo_t* cr, double cx, double cy, double r, double width, const Rgba& colour)
{
    cairo_save(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r + width, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, std::max(0.0, r - width), 2 * M_PI, 0);
    const double inner = std::max(0.0, r - width) / (r + width);
    const double middle = r / (r + width);
    cairo_set_source(cr, radialGradient(cx, cy, r + width, {{inner, colour.withAlpha(0)}, {(inner + middle) / 2, colour.withAlpha(colour.a * 0.5)},
                                                            {middle, colour}, {(middle + 1) / 2, colour.withAlpha(colour.a * 0.4)},
                                                            {1, colour.withAlpha(0)}}).get());
    cairo_fill(cr);
    cairo_restore(cr);
}

// A sparkle with a warm heart: gold light round a white star.
void goldSparkle(cairo_t* cr, double cx, double cy, double size, double alpha)
{
    glow(cr, cx, cy, size * 1.4, size * 1.4, palette::amberLight.withAlpha(alpha * 0.5));
    sparkle(cr, cx, cy, size, alpha);
}

// ---- Hint --------------------------------------------------------------------------------------

void hintFrame(cairo_t* cr, int frame)
{
    constexpr int kFrames = 12;
    const double t = progress(frame, kFrames);
    const double c = 60;
    const double r = 48 - 30 * (1 - std::pow(1 - t, 2));
    const double alpha = std::min(1.0, (frame + 1) / 3.0) * (t > 0.8 ? 1 - (t - 0.8) / 0.2 * 0.6 : 1);
    glow(cr, c, c, r + 10, r + 10, palette::amberLight.withAlpha(0.18 * alpha));
    lightRing(cr, c, c, r, 7, palette::amberLight.withAlpha(0.75 * alpha));
    lightRing(cr, c, c, r, 2.5, Rgba{1, 1, 0.92, 0.9 * alpha});
    // Sparkles ride round the ring as it closes.
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5 + t * 2.4;
        const double twinkle = 0.6 + 0.4 * std::sin(frame * 1.7 + i * 2.1);
        goldSparkle(cr, c + std::cos(a) * r, c + std::sin(a) * r, 7 + 4 * twinkle, alpha * twinkle);
    }
    if (t > 0.6)
        glow(cr, c, c, 22, 22, Rgba{1, 1, 0.9, 0.35 * (t - 0.6) / 0.4 * alpha});
}

// ---- Find --------------------------------------------------------------------------------------

void successFrame(cairo_t* cr, int frame)
{
    constexpr int kFrames = 10;
    const double t = progress(frame, kFrames);
    const double c = 64;
    const double fade = t < 0.15 ? t / 0.15 : 1 - std::pow((t - 0.15) / 0.85, 1.5);
    // The flash at the heart, strongest at first, and a ring of gold light running out from it.
    glow(cr, c, c, 26 + 30 * t, 26 + 30 * t, palette::gold.withAlpha(0.6 * (1 - t)));
    glow(cr, c, c, 16, 16, Rgba{1, 1, 0.95, 0.95 * (1 - t * t)});
    lightRing(cr, c, c, 10 + 44 * std::sqrt(t), 5, palette::amberLight.withAlpha(0.7 * (1 - t)));
    // Rays of light turning slowly as they spread.
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4 + t * 0.5;
        const double len = 16 + 42 * std::sqrt(t);
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_rotate(cr, a);
        polygon(cr, {0, -2.2, len, 0, 0, 2.2});
        cairo_restore(cr);
        fill(cr, linearGradient(c, c, c + std::cos(a) * len, c + std::sin(a) * len,
                                {{0, palette::gold.withAlpha(0.8 * fade)}, {1, palette::gold.withAlpha(0)}}));
    }
    // Sparkles thrown out from the middle, slowing as they go.
    Random random(0x5ccE55);
    for (int i = 0; i < 14; ++i) {
        const double a = random.range(0, 2 * M_PI);
        const double reach = random.range(24, 48);
        const double d = reach * (1 - std::pow(1 - t, 2.2));
        const double size = random.range(4, 8) * (1 - 0.5 * t);
        goldSparkle(cr, c + std::cos(a) * d, c + std::sin(a) * d, size, fade * random.range(0.7, 1));
    }
}

// ---- Miss --------------------------------------------------------------------------------------

void wrongFrame(cairo_t* cr, int frame)
{
    constexpr int kFrames = 8;
    const double t = progress(frame, kFrames);
    const double c = 32;
    const Rgba dust = Rgba::hex(0x8a4a2e);
    const double fade = 1 - t;
    // A puff of dust swelling and thinning, darker at its heart.
    Random random(0x3155);
    glow(cr, c, c, 12 + 8 * t, 12 + 8 * t, dust.darker(0.3).withAlpha(0.5 * fade));
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * M_PI / 7 + random.range(-0.3, 0.3);
        const double d = 9 + 15 * t * random.range(0.7, 1.1);
        const double r = 7 + 5 * t;
        glow(cr, c + std::cos(a) * d, c + std::sin(a) * d, r, r, dust.withAlpha(0.8 * fade));
    }
    // Grit thrown out of the puff.
    for (int i = 0; i < 10; ++i) {
        const double a = random.range(0, 2 * M_PI);
        const double d = 10 + 18 * t * random.range(0.6, 1.2);
        ellipse(cr, c + std::cos(a) * d, c + std::sin(a) * d, 1.4, 1.4);
        fill(cr, dust.darker(0.4).withAlpha(0.8 * fade));
    }
    // The cross, drawn with a dark rim so it reads on any room.
    const double arm = 9 + 3 * t;
    for (const auto& [width, colour] : {std::pair{7.0, Rgba::hex(0x2a1008, 0.7 * fade)}, {4.5, Rgba::hex(0xb8402a, fade)}}) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        line(cr, c - arm, c - arm, c + arm, c + arm, width, colour);
        line(cr, c + arm, c - arm, c - arm, c + arm, width, colour);
    }
}

// ---- List row ----------------------------------------------------------------------------------

void pdaFrame(cairo_t* cr, int frame)
{
    constexpr int kFrames = 8;
    constexpr double kWidth = 200, kHeight = 24;
    const double t = progress(frame, kFrames);
    const double x = 10 + (kWidth - 20) * t;
    const double fade = std::sin(M_PI * (0.1 + 0.8 * t));
    const double y = kHeight / 2;
    // A thread of gold along the row, bright where the glint has passed; deep enough a gold to show
    // on the notebook's pale paper.
    cairo_rectangle(cr, 6, y - 1.5, x - 6, 3);
    fill(cr, linearGradient(6, 0, x, 0, {{0, palette::goldDeep.withAlpha(0)}, {1, palette::goldDeep.withAlpha(0.85 * fade)}}));
    glow(cr, x, y, 50, 11, palette::goldDeep.withAlpha(0.6 * fade));
    glow(cr, x, y, 22, 8, palette::amber.withAlpha(0.9 * fade));
    glow(cr, x, y, 10, 5, Rgba{1, 1, 0.92, fade});
    sparkle(cr, x, y, 9, fade);
}

// ---- Pick-up -----------------------------------------------------------------------------------

void miniSuccessFrame(cairo_t* cr, int frame)
{
    constexpr int kFrames = 8;
    const double t = progress(frame, kFrames);
    const double c = 36;
    const double swell = std::sin(M_PI * std::min(1.0, t * 1.15));
    lightRing(cr, c, c, 8 + 22 * t, 3, Rgba{1, 1, 1, 0.6 * (1 - t)});
    glow(cr, c, c, 14 * swell + 2, 14 * swell + 2, Rgba{1, 1, 1, 0.5 * swell});
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_rotate(cr, t * 0.8);
    sparkle(cr, 0, 0, 4 + 12 * swell, swell);
    cairo_restore(cr);
}

} // namespace

void paintHintSheet(Canvas& canvas)
{
    spriteSheet(canvas, 12, hintFrame);
}

void paintSuccessSheet(Canvas& canvas)
{
    spriteSheet(canvas, 10, successFrame);
}

void paintWrongSheet(Canvas& canvas)
{
    spriteSheet(canvas, 8, wrongFrame);
}

void paintListGlintSheet(Canvas& canvas)
{
    spriteSheet(canvas, 8, pdaFrame);
}

void paintPickupSheet(Canvas& canvas)
{
    spriteSheet(canvas, 8, miniSuccessFrame);
}

} // namespace kel::art
