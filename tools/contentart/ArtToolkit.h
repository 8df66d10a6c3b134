// The painting toolkit of the picture generator: a canvas, gradients lit from the upper left,
// seeded soft noise, blurred shadows and glows, the materials the demo is made of (brass, wood,
// parchment, the framed parchment panel), text through cairo's toy text API, sprite sheets and
// the tones of a button's states, the relighting of a finished picture, and the light and shade a
// picture laid over a room takes from it. The pictures themselves live in one file per family.
//
// Sections: owners and canvas | colours and gradients | shapes | randomness and noise |
//           light and shadow | materials | text | sprite sheets | button states | relighting |
//           pictures laid over a room
#pragma once

#include "ArtTypes.h"

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kel::art {

// ---- Owners and canvas -------------------------------------------------------------------------

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct PatternDeleter {
    void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
};
struct ContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Pattern = std::unique_ptr<cairo_pattern_t, PatternDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

// A picture being painted: a transparent ARGB32 image (premultiplied, as cairo keeps it) and a
// context on it with text hinting off, so that glyph outlines keep their designed shape.
class Canvas {
public:
    Canvas(int width, int height);

    cairo_t* cr() const { return cr_.get(); }
    cairo_surface_t* surface() const { return surface_.get(); }
    int width() const { return width_; }
    int height() const { return height_; }
    Rect bounds() const { return {0, 0, double(width_), double(height_)}; }

    // Why cairo stopped drawing, or empty when all went well.
    std::string failure() const;

private:
    int width_;
    int height_;
    Surface surface_;
    Context cr_;
};

// Builds a path on the context it is given; lets one shape be filled, clipped and shadowed alike.
using PathFn = std::function<void(cairo_t*)>;

// ---- Colours and gradients ---------------------------------------------------------------------

void setColour(cairo_t* cr, const Rgba& colour);
Pattern linearGradient(double x0, double y0, double x1, double y1, const std::vector<Stop>& stops);
Pattern radialGradient(double cx, double cy, double radius, const std::vector<Stop>& stops);
Pattern ellipticGradient(double cx, double cy, double rx, double ry, const std::vector<Stop>& stops);
// Lighter towards the top-left corner of the box and darker towards the bottom-right: the one
// light every picture of the demo shares.
Pattern litGradient(const Rect& box, const Rgba& base, double contrast);
// Polished metal of any colour along the same light: a bright glint near the lit corner, a dark
// band past the middle and a little light thrown back at the far edge.
Pattern metalGradient(const Rect& box, const Rgba& base);
// Fills the current path and clears it.
void fill(cairo_t* cr, const Rgba& colour);
void fill(cairo_t* cr, const Pattern& pattern);
// Strokes the current path and clears it.
void stroke(cairo_t* cr, double width, const Rgba& colour);
void line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, const Rgba& colour);

// ---- Shapes ------------------------------------------------------------------------------------

void roundedRect(cairo_t* cr, const Rect& box, double radius);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A closed polygon through the given points (x0, y0, x1, y1, ...).
void polygon(cairo_t* cr, const std::vector<double>& xy);
// A gear wheel's rim: teeth standing from a root circle out to the outer radius.
void gearTeeth(cairo_t* cr, double cx, double cy, double outer, double root, int teeth);

// ---- Randomness and noise ----------------------------------------------------------------------

// The generator's own seeded random sequence, so the pictures come out the same on every machine.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}
    uint64_t next();
    double uniform();                      // 0 .. 1
    double range(double low, double high); // low .. high
    int below(int count);                  // 0 .. count - 1

private:
    uint64_t state_;
};

// Smooth value noise on a unit lattice, -1 .. 1. With a period (in lattice cells) it repeats
// along x, so a band of mist can scroll and wrap without a seam.
class SoftNoise {
public:
    explicit SoftNoise(uint64_t seed, int periodX = 0) : seed_(seed), periodX_(periodX) {}
    double value(double x, double y) const;
    double fractal(double x, double y, int octaves) const;

private:
    double lattice(int64_t ix, int64_t iy, int64_t period) const;
    double valueWithPeriod(double x, double y, int64_t period) const;

    uint64_t seed_;
    int periodX_;
};

// An image computed pixel by pixel from straight colours. Meant for small images that are then
// stretched smoothly over a large area, which keeps per-pixel work small.
Surface fieldImage(int width, int height, const std::function<Rgba(int x, int y)>& colourAt);
// Paints an image stretched over dest with bilinear filtering, within the current clip.
void paintStretched(cairo_t* cr, cairo_surface_t* image, const Rect& dest, cairo_extend_t extend = CAIRO_EXTEND_PAD);
// Soft light and dark blotches over an area (features about `feature` pixels across); the dark
// ones in the given shade, so that paper can age brown rather than grey.
void mottle(cairo_t* cr, const Rect& area, uint64_t seed, double feature, double strength, const Rgba& shade = {0, 0, 0, 1});
// Drifting vapour (mist, fog, thin cloud): soft fractal noise stretched along x, shaped into a
// band that fades out at its top and bottom and never exceeds maxAlpha. With `wraps` the band
// repeats seamlessly across its width, so it can scroll.
void vapour(cairo_t* cr, const Rect& area, uint64_t seed, const Rgba& colour, double maxAlpha, bool wraps);
// Short horizontal strokes of light and shade on water, longer and thicker towards the viewer;
// scale shrinks them for water seen small, through a window.
void ripples(cairo_t* cr, const Rect& water, uint64_t seed, int count, const Rgba& light, const Rgba& dark, double scale = 1);

// ---- Light and shadow --------------------------------------------------------------------------

// Blurs an A8 or ARGB32 image in place, close to a Gaussian of the given radius (about two sigma).
void blur(cairo_surface_t* image, double radius);
// The shape's blurred silhouette, moved by (dx, dy), in the given colour.
void softShadow(cairo_t* cr, const PathFn& shape, double dx, double dy, double radius, const Rgba& colour);
// A small drawn thing's dark edge (the current path stroked in ink), which keeps it a shape at its
// size; and a shape filled with paint and edged so.
void inkRim(cairo_t* cr, const Rgba& ink, double width, double alpha);
void inkedShape(cairo_t* cr, const PathFn& shape, const Pattern& paint, const Rgba& ink, double rimWidth, double rimAlpha);
// The shadow a shape's rim casts into its inside, as on an inset field.
void innerShadow(cairo_t* cr, const PathFn& shape, double dx, double dy, double radius, const Rgba& colour);
// A soft elliptic light that fades to nothing at its rim.
void glow(cairo_t* cr, double cx, double cy, double rx, double ry, const Rgba& colour);
// A four-pointed sparkle of white light.
void sparkle(cairo_t* cr, double cx, double cy, double size, double alpha);
// Darkens the corners of a picture, drawing the eye to its middle.
void vignette(cairo_t* cr, const Rect& picture, double strength);
// A rim of light on the upper-left and shade on the lower-right inside the shape.
void bevel(cairo_t* cr, const PathFn& shape, const Rect& box, double width, double strength);

// ---- Materials ---------------------------------------------------------------------------------

Pattern brassGradient(const Rect& box);
// Brass filling the shape, bevelled, with a soft shadow under it.
void brassPiece(cairo_t* cr, const PathFn& shape, const Rect& box);
void woodPlank(cairo_t* cr, const PathFn& shape, const Rect& box, uint64_t seed, const Rgba& base);
void parchment(cairo_t* cr, const PathFn& shape, const Rect& box, uint64_t seed);
// A thin brass line that fades out at both ends, with a small diamond at its centre.
void brassRule(cairo_t* cr, double cx, double y, double halfWidth);
// A small domed brass rivet or screw head.
void rivet(cairo_t* cr, double cx, double cy, double radius);
// A blob of sealing wax: round, with a soft and uneven rim.
void sealPath(cairo_t* cr, double cx, double cy, double radius);
// The blob of wax, lit and with its shadow, before anything is stamped into it.
void waxDisc(cairo_t* cr, double cx, double cy, double radius);
// The town's seal: the blob of wax with a ring and a Q pressed into it.
void waxSeal(cairo_t* cr, double cx, double cy, double radius);
// A parchment sheet in a brass frame of nine pieces (four corner bosses, four bars, the sheet),
// rounded, with its drop shadow; `outer` is the frame's outer edge.
void framedPanel(cairo_t* cr, const Rect& outer, uint64_t seed);

// ---- Text --------------------------------------------------------------------------------------

inline constexpr const char* kSerif = "DejaVu Serif";
inline constexpr const char* kSans = "DejaVu Sans";

struct Font {
    const char* family = kSerif;
    double size = 20;
    bool bold = true;
};

struct TextLook {
    std::vector<Stop> fill;          // top to bottom over the letters' ink
    Rgba outline{0, 0, 0, 0};
    double outlineWidth = 0;
    Rgba shadow{0, 0, 0, 0};
    double shadowDx = 0, shadowDy = 0, shadowBlur = 0;
};

// Gold letters with a dark brown rim and a deep shadow: the look of the game's title.
TextLook goldLook(double outlineWidth, double shadowOffset);
// The font grown or shrunk so that the text's ink just fits the box.
Font fitted(cairo_t* cr, const Font& font, const std::string& text, double maxWidth, double maxHeight);
// The ink box of the text as set at the origin.
Rect textInk(cairo_t* cr, const Font& font, const std::string& text);
// The text's outline as a path, its ink box centred on (cx, cy).
void textPath(cairo_t* cr, const Font& font, const std::string& text, double cx, double cy);
void drawText(cairo_t* cr, const Font& font, const std::string& text, double cx, double cy, const TextLook& look);

// ---- Sprite sheets -----------------------------------------------------------------------------

// Paints `frames` equal frames side by side; each call sees its frame at the origin, clipped to it.
void spriteSheet(Canvas& canvas, int frames, const std::function<void(cairo_t* cr, int frame)>& paintFrame);

// ---- Button states -----------------------------------------------------------------------------

enum class ButtonState { Normal, Hover, Pushed, Disabled };

struct Tone {
    double brightness = 1;
    double warmth = 0;
    double saturation = 1;
    double opacity = 1;
};

// Adjusts every pixel of an ARGB32 image.
void retone(cairo_surface_t* image, const Tone& tone);
// Paints the art on a layer, retoned, dy pixels lower.
void paintToned(Canvas& canvas, const Tone& tone, double dy, const std::function<void(cairo_t* cr)>& art);
// Paints the art in the look of the state: hover warmer and brighter, pushed darker and one pixel
// lower, disabled greyed.
void paintInState(Canvas& canvas, ButtonState state, const std::function<void(cairo_t* cr)>& art);

// ---- Relighting --------------------------------------------------------------------------------

// Where a lamp, a fire or a lit window throws its light: an ellipse that fades out to its rim.
struct LightPool {
    double x = 0, y = 0, rx = 0, ry = 0;
    double strength = 1;
};

// Lays a finished picture under another light, so that one painting serves several hours of the
// day: everywhere in the ambient tone, and within the pools in the lamps' tone. Overlapping pools
// add up.
void relight(Canvas& canvas, const Tone& ambient, const Tone& lamp, const std::vector<LightPool>& pools);

// ---- Pictures laid over a room -----------------------------------------------------------------

// Lays the soft shadow of everything painted on the canvas under it, moved down and to the right:
// the contact shadow of a thing resting on a surface.
void castShadow(Canvas& canvas, double dx, double dy, double radius, double strength);
// Makes pixels fainter than `threshold` (0 .. 255) fully transparent, so that a picture's outline
// ends where its ink and its shadow can be seen.
void clearFaint(cairo_surface_t* image, int threshold);
// A picture that lies at (x, y) in a room takes the room's vignette (see vignette()) ...
void vignetteAt(cairo_surface_t* image, double x, double y, const Rect& room, double strength);
// (which leaves a box in the room's clear middle as it is) ...
bool clearOfVignette(const Rect& box, const Rect& room);
// ... and the room's evening light (see relight()); both keep the picture's outline as it is.
void relightAt(cairo_surface_t* image, double x, double y, const Tone& ambient, const Tone& lamp, const std::vector<LightPool>& pools);

} // namespace kel::art
