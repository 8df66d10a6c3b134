/*
 * Drawing helpers built on cairo for generating game art: an owned canvas, gradients lit from one
 * fixed direction, path builders, seeded randomness and value noise turned into images, blurred
 * shadow masks, material painters for brass, wood, wax and parchment, gradient-filled text with
 * outline and shadow, sprite strips, per-pixel retoning for button states, and relighting and
 * vignetting of pictures placed over a room. Path builders only add to the current path. The
 * painters that take a PathFn call it several times, so it must rebuild the same path on every
 * call. Pixel routines read and write premultiplied ARGB32 words, with a flush before reading and
 * a dirty mark after writing. Every random or noisy result depends only on its seed, so the same
 * seed redraws the same art.
 */
#include "ArtToolkit.h"

#include "ArtPalette.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace kel::art {

// ---- Owners and canvas -------------------------------------------------------------------------

Canvas::Canvas(int width, int height)
    : width_(width)
    , height_(height)
    , surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height))
    , cr_(cairo_create(surface_.get()))
{
    // With hinting off for outlines and metrics, glyphs are not snapped to the pixel grid, so ink
    // extents grow in proportion to font size, which is what fitted assumes when it rescales a
    // size once. Grey antialiasing keeps text free of subpixel colour fringes.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr_.get(), options);
    // The context keeps its own copy of the options, so the options object can be freed here.
    cairo_font_options_destroy(options);
}

// Returns an empty string when both the surface and the context are fine. The surface is checked
// first because a failed surface also puts the context into an error state, and the surface's
// status names the root cause.
std::string Canvas::failure() const
{
    if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS)
        return cairo_status_to_string(cairo_surface_status(surface_.get()));
    if (cairo_status(cr_.get()) != CAIRO_STATUS_SUCCESS)
        return cairo_status_to_string(cairo_status(cr_.get()));
    return {};
}

// ---- Colours and gradients ---------------------------------------------------------------------

void setColour(cairo_t* cr, const Rgba& colour)
{
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
}

namespace {

// Adds the stops in the order given to a freshly created pattern, then hands ownership of that raw
// pattern to the returned Pattern.
Pattern withStops(cairo_pattern_t* pattern, const std::vector<Stop>& stops)
{
    for (const Stop& stop : stops)
        cairo_pattern_add_color_stop_rgba(pattern, stop.offset, stop.colour.r, stop.colour.g, stop.colour.b, stop.colour.a);
    return Pattern(pattern);
}

// The direction light falls in: from the upper left, steeper than the diagonal, so that wide
// pieces are lit from above rather than from their left end.
constexpr double kLightX = 0.45;
// The pair is close to unit length (0.45² + 0.89² ≈ 0.995), so alongLight can use it directly as a
// direction.
constexpr double kLightY = 0.89;

// A gradient axis through the box along the light, long enough to span its corners.
Pattern alongLight(const Rect& box, const std::vector<Stop>& stops)
{
    // half is the box's half-extent measured along the light. For a 100 by 20 box it is (100·0.45
    // + 20·0.89)/2 = 31.4, so the axis runs 31.4 units each way from the centre and the upper-left
    // and lower-right corners land at about offsets 0 and 1.
    const double half = (box.w * kLightX + box.h * kLightY) / 2;
    return linearGradient(box.centreX() - kLightX * half, box.centreY() - kLightY * half,
                          box.centreX() + kLightX * half, box.centreY() + kLightY * half, stops);
}

} // namespace

Pattern linearGradient(double x0, double y0, double x1, double y1, const std::vector<Stop>& stops)
{
    return withStops(cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}

// Both circles share the centre and the inner one has radius zero, so offset 0 is the centre point
// and offset 1 is the circle at radius.
Pattern radialGradient(double cx, double cy, double radius, const std::vector<Stop>& stops)
{
    return withStops(cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius), stops);
}

Pattern ellipticGradient(double cx, double cy, double rx, double ry, const std::vector<Stop>& stops)
{
    // The gradient is built as a unit circle at the origin. The pattern matrix then maps user
    // space onto it by translating by minus the centre and then scaling by 1/rx and 1/ry. For
    // example, the point (cx + rx, cy) maps to (1, 0) and takes the last stop.
    Pattern pattern = withStops(cairo_pattern_create_radial(0, 0, 0, 0, 0, 1), stops);
    cairo_matrix_t matrix;
    cairo_matrix_init_scale(&matrix, 1 / rx, 1 / ry);
    cairo_matrix_translate(&matrix, -cx, -cy);
    cairo_pattern_set_matrix(pattern.get(), &matrix);
    return pattern;
}

// Lighter by contrast at the lit end, base in the middle and darker at the far end, all along the
// light axis.
Pattern litGradient(const Rect& box, const Rgba& base, double contrast)
{
    return alongLight(box, {{0, base.lighter(contrast)}, {0.5, base}, {1, base.darker(contrast)}});
}

// The stops are uneven, like polished metal: a strong highlight near the lit end, the deepest
// shade (darker by 0.45) at 0.8, and only 0.2 darker at the very end.
Pattern metalGradient(const Rect& box, const Rgba& base)
{
    return alongLight(box, {{0, base.lighter(0.55)}, {0.22, base.lighter(0.25)}, {0.5, base}, {0.8, base.darker(0.45)},
                            {1, base.darker(0.2)}});
}

void fill(cairo_t* cr, const Rgba& colour)
{
    setColour(cr, colour);
    // cairo_fill consumes the current path, so a caller that also wants to stroke the same shape
    // must build it again. brassPiece and inkedShape do exactly that.
    cairo_fill(cr);
}

void fill(cairo_t* cr, const Pattern& pattern)
{
    cairo_set_source(cr, pattern.get());
    cairo_fill(cr);
}

// Sets the width and colour as context state and then consumes the path. The width stays set
// afterwards.
void stroke(cairo_t* cr, double width, const Rgba& colour)
{
    cairo_set_line_width(cr, width);
    setColour(cr, colour);
    cairo_stroke(cr);
}

void line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, const Rgba& colour)
{
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    stroke(cr, width, colour);
}

// ---- Shapes ------------------------------------------------------------------------------------

void roundedRect(cairo_t* cr, const Rect& box, double radius)
{
    // The radius is limited to half the shorter side so the corner arcs never overlap. For a 30 by
    // 10 box with radius 8, r becomes 5 and the short ends become semicircles.
    const double r = std::min({radius, box.w / 2, box.h / 2});
    // A new sub-path keeps the outline from being joined by a line to whatever point the path was
    // at before. The arcs then run clockwise (y points down) from the top-right corner.
    cairo_new_sub_path(cr);
    cairo_arc(cr, box.right() - r, box.y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, box.right() - r, box.bottom() - r, r, 0, M_PI / 2);
    cairo_arc(cr, box.x + r, box.bottom() - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, box.x + r, box.y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// The scale is applied only while the unit circle is added. After restore the path keeps its
// elliptic shape in device space, and a later stroke uses the unscaled line width instead of one
// stretched by rx and ry.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// xy is a flat list x0, y0, x1, y1, and so on. The loop stops at the last whole pair, so an odd
// trailing value is ignored.
void polygon(cairo_t* cr, const std::vector<double>& xy)
{
    for (size_t i = 0; i + 1 < xy.size(); i += 2) {
        if (i == 0)
            cairo_move_to(cr, xy[0], xy[1]);
        else
            cairo_line_to(cr, xy[i], xy[i + 1]);
    }
    cairo_close_path(cr);
}

void gearTeeth(cairo_t* cr, double cx, double cy, double outer, double root, int teeth)
{
    const double pitch = 2 * M_PI / teeth;
    for (int k = 0; k < teeth; ++k) {
        const double a = k * pitch;
        const auto at = [&](double radius, double angle) { return std::pair{cx + radius * std::cos(angle), cy + radius * std::sin(angle)}; };
        const auto [x0, y0] = at(root, a - pitch * 0.28);
        const auto [x1, y1] = at(outer, a - pitch * 0.17);
        const auto [x2, y2] = at(outer, a + pitch * 0.17);
        const auto [x3, y3] = at(root, a + pitch * 0.28);
        if (k == 0)
            cairo_move_to(cr, x0, y0);
        else
            cairo_line_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_line_to(cr, x2, y2);
        cairo_line_to(cr, x3, y3);
        // The arc ends exactly where the next tooth's first point lies, so that tooth's line_to
        // adds no visible segment.
        cairo_arc(cr, cx, cy, root, a + pitch * 0.28, a + pitch * 0.72);
    }
    cairo_close_path(cr);
}

// ---- Randomness and noise ----------------------------------------------------------------------

namespace {

// Each xor-shift step and each multiplication by an odd constant can be undone, so the whole mix
// is a one-to-one map of 64-bit values: distinct inputs always give distinct outputs.
uint64_t mix64(uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// 6t⁵ − 15t⁴ + 10t³ has zero first and second derivatives at t = 0 and t = 1, so the interpolated
// noise shows no creases at cell edges. At t = 0.5 it gives 0.5.
double smootherstep(double t)
{
    return t * t * t * (t * (t * 6 - 15) + 10);
}

} // namespace

uint64_t Random::next()
{
    // The counter steps by a fixed odd amount and wraps modulo 2⁶⁴, so it visits every state
    // before repeating. The mix spreads neighbouring counter values apart.
    state_ += 0x9E3779B97F4A7C15ull;
    return mix64(state_);
}

double Random::uniform()
{
    // Keeps the top 53 bits, the precision of a double, and divides by 2⁵³, so the result lies in
    // [0, 1) and never reaches 1.
    return double(next() >> 11) / double(1ull << 53);
}

double Random::range(double low, double high)
{
    return low + (high - low) * uniform();
}

int Random::below(int count)
{
    // For a positive count the result lies in [0, count). Because each call consumes one value of
    // the stream, adding or reordering calls changes every later draw for the same seed.
    return int(next() % uint64_t(count));
}

double SoftNoise::lattice(int64_t ix, int64_t iy, int64_t period) const
{
    // Only the x index wraps, and the double modulo maps negative indices too. With period 6, ix =
    // −1 becomes ((−1 % 6) + 6) % 6 = 5. A period of zero or below leaves ix unwrapped.
    if (period > 0)
        ix = ((ix % period) + period) % period;
    // The x and y indices are spread by different odd multipliers before mixing, and the seed is
    // mixed in afterwards, so each seed gives its own unrelated lattice.
    const uint64_t h = mix64(seed_ ^ mix64(uint64_t(ix) * 0x9E3779B97F4A7C15ull + uint64_t(iy) * 0xC2B2AE3D27D4EB4Full));
    // The 53 kept bits divided by 2⁵² give [0, 2), so each lattice value lies in [−1, 1).
    return double(h >> 11) / double(1ull << 52) - 1.0;
}

double SoftNoise::valueWithPeriod(double x, double y, int64_t period) const
{
    // Floor rather than truncation keeps negative coordinates in the right cell. x = −0.25 falls
    // in cell −1 with fraction 0.75.
    const double fx = std::floor(x), fy = std::floor(y);
    const auto ix = int64_t(fx), iy = int64_t(fy);
    const double u = smootherstep(x - fx), v = smootherstep(y - fy);
    // The four corner values are blended with smootherstep weights, first along x for the top and
    // bottom edges and then along y. The result stays inside the corner values' range of [−1, 1).
    const double top = lattice(ix, iy, period) + (lattice(ix + 1, iy, period) - lattice(ix, iy, period)) * u;
    const double bottom = lattice(ix, iy + 1, period) + (lattice(ix + 1, iy + 1, period) - lattice(ix, iy + 1, period)) * u;
    return top + (bottom - top) * v;
}

double SoftNoise::value(double x, double y) const
{
    return valueWithPeriod(x, y, periodX_);
}

double SoftNoise::fractal(double x, double y, int octaves) const
{
    double sum = 0, total = 0, amplitude = 1, frequency = 1;
    // Each octave has half the amplitude and twice the frequency of the one before. Dividing by
    // the summed amplitudes keeps the result in [−1, 1). The period grows with the frequency, so a
    // wrapping noise still repeats over the same x distance: with period 6, the third octave wraps
    // every 24 of its own cells.
    for (int i = 0; i < octaves; ++i) {
        // Each octave is offset so that lattice points of different octaves do not line up.
        sum += amplitude * valueWithPeriod(x * frequency + i * 17.31, y * frequency + i * 9.17, int64_t(periodX_ * frequency));
        total += amplitude;
        amplitude *= 0.5;
        frequency *= 2;
    }
    return sum / total;
}

// Converts straight-colour samples into premultiplied pixels. Alpha and channels are clamped to
// [0, 1], multiplied by alpha and rounded. For example, (1, 0.5, 0, 0.5) becomes alpha 128, red
// 128, green 64 and blue 0, with alpha in the top byte of the native 32-bit word as cairo stores
// it.
Surface fieldImage(int width, int height, const std::function<Rgba(int x, int y)>& colourAt)
{
    Surface image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    cairo_surface_flush(image.get());
    unsigned char* data = cairo_image_surface_get_data(image.get());
    const int stride = cairo_image_surface_get_stride(image.get());
    // A surface whose creation failed has no pixel data. The error is raised here rather than
    // returning a blank image.
    if (!data)
        throw std::runtime_error("cannot make a " + std::to_string(width) + "x" + std::to_string(height) + " image");
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            const Rgba c = colourAt(x, y);
            const double a = clamp01(c.a);
            const auto channel = [a](double v) { return uint32_t(std::lround(clamp01(v) * a * 255)); };
            row[x] = (uint32_t(std::lround(a * 255)) << 24) | (channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b);
        }
    }
    cairo_surface_mark_dirty(image.get());
    return image;
}

// Paints the whole image stretched over dest.
void paintStretched(cairo_t* cr, cairo_surface_t* image, const Rect& dest, cairo_extend_t extend)
{
    Pattern pattern(cairo_pattern_create_for_surface(image));
    cairo_matrix_t matrix;
    // The matrix maps user space to image pixels: first subtract dest's origin, then scale by
    // image size over dest size. A 50-pixel-wide image over a 200-unit dest gives 0.25, so dest.x
    // + 100 samples pixel 25.
    cairo_matrix_init_scale(&matrix, cairo_image_surface_get_width(image) / dest.w, cairo_image_surface_get_height(image) / dest.h);
    cairo_matrix_translate(&matrix, -dest.x, -dest.y);
    cairo_pattern_set_matrix(pattern.get(), &matrix);
    // Bilinear filtering smooths the coarse noise images as they are enlarged. The extend mode
    // decides what lies beyond the image's edge.
    cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(pattern.get(), extend);
    cairo_set_source(cr, pattern.get());
    cairo_rectangle(cr, dest.x, dest.y, dest.w, dest.h);
    cairo_fill(cr);
}

void mottle(cairo_t* cr, const Rect& area, uint64_t seed, double feature, double strength, const Rgba& shade)
{
    // Noise is sampled about five times per feature, but never closer than every 2 units. For a
    // 300 by 120 area with feature 36, step is 7.2 and the image is 43 by 18 pixels.
    const double step = std::max(2.0, feature / 5);
    const int width = int(std::ceil(area.w / step)) + 1;
    const int height = int(std::ceil(area.h / step)) + 1;
    const SoftNoise noise(seed);
    const Surface image = fieldImage(width, height, [&](int x, int y) {
        // Scaling by 1.8 before clamping makes every value beyond about ±0.56 reach full strength,
        // which gives clearer patches. Positive values lighten with white and negative ones tint
        // with shade.
        const double v = std::clamp(noise.fractal(x * step / feature, y * step / feature, 3) * 1.8, -1.0, 1.0);
        return v > 0 ? Rgba{1, 1, 1, v * strength} : shade.withAlpha(-v * strength);
    });
    cairo_save(cr);
    cairo_rectangle(cr, area.x, area.y, area.w, area.h);
    cairo_clip(cr);
    // The image covers width·step by height·step (309.6 by 129.6 in the example above), which is
    // at least the area. The clip set just before trims the extra.
    paintStretched(cr, image.get(), {area.x, area.y, width * step, height * step});
    cairo_restore(cr);
}

void vapour(cairo_t* cr, const Rect& area, uint64_t seed, const Rgba& colour, double maxAlpha, bool wraps)
{
    constexpr int kStep = 4;
    // Whole lattice cells across the width, so that a wrapping band meets itself exactly.
    constexpr int kCellsAcross = 6;
    // With a width that is a multiple of kStep, width·kStep equals area.w exactly, so repeated
    // tiles meet without a seam. A width of 248 passes and 250 throws.
    if (wraps && std::fmod(area.w, kStep) != 0)
        throw std::runtime_error("a band of vapour that wraps needs a width that is a multiple of " + std::to_string(kStep));
    // u runs from 0 to kCellsAcross over the band's width, which matches the density noise's
    // period of 6. The drift noise is sampled at u/2, so its period is 3.
    const double featureX = area.w / kCellsAcross;
    const double featureY = area.h / 3;
    const int width = int(std::ceil(area.w / kStep));
    const int height = int(std::ceil(area.h / kStep)) + 1;
    const SoftNoise density(seed, wraps ? kCellsAcross : 0);
    const SoftNoise drift(seed + 7, wraps ? kCellsAcross / 2 : 0);
    const Surface image = fieldImage(width, height, [&](int x, int y) {
        const double u = x * kStep / featureX;
        // There is one more row than the area needs, so t covers 0 to 1 across the rows and the
        // painted image reaches past the bottom edge.
        const double t = double(y) / (height - 1);
        const double centre = 0.5 + drift.value(u / 2, 0.5) * 0.15;
        // The sine term falls to zero at the band's top and bottom. The bell term centres the
        // vapour near mid-height, moved by up to ±0.15 by drift. At t = 0.2 with the centre at
        // 0.5, this gives 0.654 · e⁻¹ ≈ 0.24.
        const double envelope = std::pow(std::sin(M_PI * t), 0.8) * std::exp(-std::pow((t - centre) / 0.3, 2));
        // Thickness stays between 0.3 and 1, so even the thinnest stretch of the band is never
        // fully clear.
        const double thickness = 0.3 + 0.7 * smoothstep(-0.45, 0.5, density.fractal(u, y * kStep / featureY, 4));
        return colour.withAlpha(maxAlpha * envelope * thickness);
    });
    // A wrapping band repeats sideways. Otherwise the edge pixels are padded outward.
    paintStretched(cr, image.get(), {area.x, area.y, double(width * kStep), double(height * kStep)},
                   wraps ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
}

void ripples(cairo_t* cr, const Rect& water, uint64_t seed, int count, const Rgba& light, const Rgba& dark, double scale)
{
    Random random(seed);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        // Raising a uniform value to the power 1.5 favours small depths, so ripples crowd toward
        // the top of the water.
        const double depth = std::pow(random.uniform(), 1.5);
        const double y = water.y + depth * water.h;
        const double x = random.range(water.x, water.right());
        // Deeper ripples are longer and thicker. At depth 0 a ripple is 5·scale long and 0.8·scale
        // wide, and at depth 1 it is up to 75·scale long and 3·scale wide. The round cap set above
        // stays on the context after the call.
        const double length = (5 + depth * random.range(20, 70)) * scale;
        cairo_set_line_width(cr, (0.8 + depth * 2.2) * scale);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + length, y);
        // The light and dark colours are picked about equally often, each with 40 to 100 percent
        // of its own alpha. Every random call here is part of the seeded sequence, so reordering
        // them changes the whole pattern.
        setColour(cr, random.uniform() < 0.5 ? light.withAlpha(light.a * random.range(0.4, 1))
                                             : dark.withAlpha(dark.a * random.range(0.4, 1)));
        cairo_stroke(cr);
    }
}

// ---- Light and shadow --------------------------------------------------------------------------

namespace {

// One pass of a box filter along a line of pixels; outside the image counts as transparent.
void boxLine(unsigned char* first, int count, int pixelStep, int channels, int half, std::vector<int>& line)
{
    // Each channel is copied into line first because the output overwrites the pixels the sliding
    // sum still needs. The window always divides by its full width, with zeros beyond the ends, so
    // edges fade. With half = 1, the row 255, 0, 0 becomes 85, 85, 0.
    const int window = 2 * half + 1;
    for (int c = 0; c < channels; ++c) {
        for (int i = 0; i < count; ++i)
            line[i] = first[i * pixelStep + c];
        // Starts with indices 0 through half, the window centred on the first pixel.
        int sum = 0;
        for (int i = 0; i <= half && i < count; ++i)
            sum += line[i];
        for (int i = 0; i < count; ++i) {
            // Adding window/2 before dividing rounds to nearest instead of down.
            first[i * pixelStep + c] = static_cast<unsigned char>((sum + window / 2) / window);
            // Slides the window one pixel: the value entering on the right is added and the value
            // leaving on the left is removed.
            if (i + half + 1 < count)
                sum += line[i + half + 1];
            if (i - half >= 0)
                sum -= line[i - half];
        }
    }
}

// The blurred silhouette of a shape (or of everything outside it) as an A8 mask, made at a
// reduced scale when the blur is wide: a wide blur hides the lost detail and costs far less.
struct ShadowMask {
    // Owns the A8 surface holding the blurred coverage.
    Surface mask;
    Rect area;    // the user-space area the mask covers
    double scale; // mask pixels per user unit
};

// The mask is measured in the caller's user space. margin leaves room for the blur to fade out
// before the mask's edge.
ShadowMask blurredSilhouette(cairo_t* cr, const PathFn& shape, double radius, double margin, bool outside)
{
    double x1, y1, x2, y2;
    // The shape is built on the caller's context only to measure it. Any path the caller had is
    // discarded, both before and after.
    cairo_new_path(cr);
    shape(cr);
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_new_path(cr);

    ShadowMask result;
    result.area = {x1 - margin, y1 - margin, x2 - x1 + 2 * margin, y2 - y1 + 2 * margin};
    // Wide blurs are drawn smaller. Radius 8 gives scale 0.5, and radius 20 would give 0.2 but is
    // held at 0.25. Blurs of 4 or less stay at full scale.
    result.scale = radius > 4 ? std::max(0.25, 4 / radius) : 1.0;
    const int width = std::max(1, int(std::ceil(result.area.w * result.scale)));
    const int height = std::max(1, int(std::ceil(result.area.h * result.scale)));
    result.mask.reset(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));

    Context mc(cairo_create(result.mask.get()));
    cairo_scale(mc.get(), result.scale, result.scale);
    cairo_translate(mc.get(), -result.area.x, -result.area.y);
    // With the area's rectangle added and the even-odd rule, the fill covers everything in the
    // area except the shape. innerShadow uses that region.
    if (outside) {
        cairo_rectangle(mc.get(), result.area.x, result.area.y, result.area.w, result.area.h);
        cairo_set_fill_rule(mc.get(), CAIRO_FILL_RULE_EVEN_ODD);
    }
    shape(mc.get());
    fill(mc.get(), Rgba{1, 1, 1, 1});
    // Ending the drawing context finishes drawing before blur reads and rewrites the pixels in
    // place.
    mc.reset();
    // The radius is converted to mask pixels: radius 8 at scale 0.5 blurs by 4 pixels.
    blur(result.mask.get(), radius * result.scale);
    return result;
}

void maskWith(cairo_t* cr, const ShadowMask& shadow, double dx, double dy, const Rgba& colour, cairo_extend_t extend)
{
    Pattern pattern(cairo_pattern_create_for_surface(shadow.mask.get()));
    cairo_matrix_t matrix;
    cairo_matrix_init_scale(&matrix, shadow.scale, shadow.scale);
    // Maps a user point to a mask pixel as (point − area origin − offset) · scale, which shifts
    // the mask by dx and dy. With scale 0.5, area.x = 10 and dx = 3, user x = 33 reads mask x =
    // 10.
    cairo_matrix_translate(&matrix, -(shadow.area.x + dx), -(shadow.area.y + dy));
    cairo_pattern_set_matrix(pattern.get(), &matrix);
    cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_BILINEAR);
    // The colour is the source and the mask only gates its alpha, so the mask's own pixel values
    // never tint the result.
    cairo_pattern_set_extend(pattern.get(), extend);
    setColour(cr, colour);
    cairo_mask(cr, pattern.get());
}

} // namespace

void blur(cairo_surface_t* image, double radius)
{
    // Three box passes come close to a Gaussian; sigma is half the radius.
    const double sigma = radius / 2;
    // Three box passes come close to a Gaussian of this sigma. Radius 8 gives sigma 4 and half =
    // round(3.53) = 4, which is a 9-pixel window.
    const int half = int(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2));
    // Any radius below about 1.73 rounds half down to 0, and the image is left unchanged.
    if (half < 1)
        return;
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    // A8 has one byte per pixel. Every other format is treated as four bytes, and each byte is
    // blurred on its own, which works for premultiplied data.
    const int channels = cairo_image_surface_get_format(image) == CAIRO_FORMAT_A8 ? 1 : 4;
    if (!data)
        return;
    std::vector<int> line(std::max(width, height));
    // Each pass blurs every row and then every column. Columns step by stride, and one line buffer
    // large enough for either direction is reused.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y)
            boxLine(data + y * stride, width, channels, channels, half, line);
        for (int x = 0; x < width; ++x)
            boxLine(data + x * channels, height, stride, channels, half, line);
    }
    cairo_surface_mark_dirty(image);
}

void softShadow(cairo_t* cr, const PathFn& shape, double dx, double dy, double radius, const Rgba& colour)
{
    cairo_save(cr);
    // The margin of 1.5 radii plus 2 lets the blur fade out inside the mask. With extend NONE
    // nothing is drawn beyond it, and save/restore keeps the caller's source.
    const ShadowMask shadow = blurredSilhouette(cr, shape, radius, radius * 1.5 + 2, false);
    maskWith(cr, shadow, dx, dy, colour, CAIRO_EXTEND_NONE);
    cairo_restore(cr);
}

void innerShadow(cairo_t* cr, const PathFn& shape, double dx, double dy, double radius, const Rgba& colour)
{
    cairo_save(cr);
    // The offset is added to the margin so the shifted mask still covers the whole shape.
    const ShadowMask shadow = blurredSilhouette(cr, shape, radius, radius * 1.5 + std::abs(dx) + std::abs(dy) + 2, true);
    shape(cr);
    cairo_clip(cr);
    // The mask is the blurred region outside the shape. Once shifted by dx and dy, it darkens the
    // shape's inner edges on the side the offset points away from. With padding, areas beyond the
    // mask keep the full shade from its edge pixels.
    maskWith(cr, shadow, dx, dy, colour, CAIRO_EXTEND_PAD);
    cairo_restore(cr);
}

void glow(cairo_t* cr, double cx, double cy, double rx, double ry, const Rgba& colour)
{
    // Stops along a bell curve, so the light has no visible rim.
    const Pattern light = ellipticGradient(cx, cy, rx, ry,
        {{0, colour}, {0.2, colour.withAlpha(colour.a * 0.8)}, {0.45, colour.withAlpha(colour.a * 0.42)},
         {0.7, colour.withAlpha(colour.a * 0.14)}, {1, colour.withAlpha(0)}});
    // Only the ellipse's bounding box is filled. The corners lie beyond offset 1, where the
    // gradient, padded by cairo's default, gives the transparent last stop.
    cairo_rectangle(cr, cx - rx, cy - ry, 2 * rx, 2 * ry);
    fill(cr, light);
}

void sparkle(cairo_t* cr, double cx, double cy, double size, double alpha)
{
    // A round halo at 60 percent alpha with two thin streaks across it, each 1.6·size long and
    // 0.12·size wide.
    glow(cr, cx, cy, size, size, Rgba{1, 1, 1, alpha * 0.6});
    glow(cr, cx, cy, size * 1.6, size * 0.12, Rgba{1, 1, 1, alpha});
    glow(cr, cx, cy, size * 0.12, size * 1.6, Rgba{1, 1, 1, alpha});
}

namespace {

// The vignette's ellipse reaches this far out, in parts of the picture's size, and leaves the
// middle of it untouched.
constexpr double kVignetteReach = 0.75;
// Gradient offsets, which are also elliptic distances. In an 800 by 600 picture the ellipse's
// radii are 600 by 450. A corner lies at distance hypot(400/600, 300/450) ≈ 0.94 and gets (0.94 −
// 0.55)/0.45 ≈ 0.87 of the strength.
constexpr double kVignetteClear = 0.55;

} // namespace

void vignette(cairo_t* cr, const Rect& picture, double strength)
{
    cairo_rectangle(cr, picture.x, picture.y, picture.w, picture.h);
    // The alpha rises linearly from 0 at kVignetteClear to strength at the ellipse's edge, which
    // is the same curve vignetteAt applies per pixel.
    fill(cr, ellipticGradient(picture.centreX(), picture.centreY(), picture.w * kVignetteReach, picture.h * kVignetteReach,
                              {{0, Rgba{0, 0, 0, 0}}, {kVignetteClear, Rgba{0, 0, 0, 0}}, {1, Rgba{0, 0, 0, strength}}}));
}

void bevel(cairo_t* cr, const PathFn& shape, const Rect& box, double width, double strength)
{
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    // Clipping to the shape and then stroking its outline at twice width leaves only the inner
    // band, width units wide, visible.
    cairo_clip(cr);
    shape(cr);
    cairo_set_line_width(cr, 2 * width);
    // Edges facing the light get white that fades out by 0.45. Edges facing away get black that
    // starts after 0.55, and the middle stays untouched.
    cairo_set_source(cr, alongLight(box, {{0, {1, 1, 1, strength}}, {0.45, {1, 1, 1, 0}}, {0.55, {0, 0, 0, 0}},
                                          {1, {0, 0, 0, strength}}}).get());
    cairo_stroke(cr);
    cairo_restore(cr);
}

// ---- Materials ---------------------------------------------------------------------------------

Pattern brassGradient(const Rect& box)
{
    return alongLight(box, {{0, Rgba::hex(0xf6e2a8)}, {0.22, palette::brassLight}, {0.5, palette::brass},
                            {0.8, palette::brassDark}, {1, palette::brass}});
}

void brassPiece(cairo_t* cr, const PathFn& shape, const Rect& box)
{
    // Layers from bottom to top: cast shadow, metal fill, bevel, then a dark one-unit outline.
    // Each layer calls shape again because every fill, clip and stroke consumes the path.
    softShadow(cr, shape, 1, 2, 4, palette::shadow.withAlpha(0.55));
    cairo_new_path(cr);
    shape(cr);
    fill(cr, brassGradient(box));
    bevel(cr, shape, box, 2, 0.5);
    shape(cr);
    cairo_set_line_width(cr, 1);
    setColour(cr, palette::brassDark.darker(0.3).withAlpha(0.8));
    cairo_stroke(cr);
}

void woodPlank(cairo_t* cr, const PathFn& shape, const Rect& box, uint64_t seed, const Rgba& base)
{
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    // A vertical gradient, lighter at the top and darker at the bottom, regardless of the light
    // axis. The clip confines it and everything after it to the plank's shape.
    fill(cr, linearGradient(0, box.y, 0, box.bottom(), {{0, base.lighter(0.12)}, {0.5, base}, {1, base.darker(0.18)}}));

    // Grain: long wavy strokes, darker and lighter, that run the plank's length.
    Random random(seed);
    const SoftNoise warp(seed + 1);
    // Grain density follows the height: a 40-unit plank gets 18 + 4 = 22 strokes. The y range of
    // −2 to h + 2 lets strokes reach the edges too.
    const int strokes = int(box.h / 2.2) + 4;
    for (int i = 0; i < strokes; ++i) {
        const double y = box.y + random.range(-2, box.h + 2);
        const bool dark = random.uniform() < 0.7;
        const Rgba colour = dark ? base.darker(random.range(0.25, 0.55)) : base.lighter(random.range(0.15, 0.3));
        cairo_set_line_width(cr, random.range(0.6, 1.8));
        for (double x = box.x - 4; x <= box.right() + 8; x += 8) {
            // The wave is the same smooth noise along x for every stroke, but each stroke samples
            // its own row i·1.37. Neighbouring strokes bend alike without being copies, within 12
            // percent of the plank's height.
            const double wave = warp.fractal(x / 110, i * 1.37, 2) * box.h * 0.12;
            // The exact comparison holds on the first step because x starts at exactly this value.
            if (x == box.x - 4)
                cairo_move_to(cr, x, y + wave);
            else
                cairo_line_to(cr, x, y + wave);
        }
        setColour(cr, colour.withAlpha(random.range(0.12, 0.4)));
        cairo_stroke(cr);
    }

    // A knot or two, with the grain's rings around them.
    const int knots = 1 + random.below(2);
    for (int k = 0; k < knots; ++k) {
        const double kx = box.x + random.range(0.15, 0.85) * box.w;
        const double ky = box.y + random.range(0.3, 0.7) * box.h;
        // Rings are drawn from the outermost inward, with alpha from 0.17 for ring 3 up to 0.35
        // for ring 0, so they fade away from the knot.
        for (int ring = 3; ring >= 0; --ring) {
            ellipse(cr, kx, ky, 3 + ring * 3.5, 1.6 + ring * 1.4);
            cairo_set_line_width(cr, 0.8);
            setColour(cr, base.darker(0.45).withAlpha(0.35 - ring * 0.06));
            cairo_stroke(cr);
        }
        ellipse(cr, kx, ky, 2.6, 1.4);
        fill(cr, base.darker(0.55).withAlpha(0.7));
    }
    // Seeds seed, seed + 1 and seed + 2 give the grain, the wave and the mottle separate streams.
    mottle(cr, box, seed + 2, 36, 0.12);
    cairo_restore(cr);
}

void brassRule(cairo_t* cr, double cx, double y, double halfWidth)
{
    cairo_move_to(cr, cx - halfWidth, y);
    cairo_line_to(cr, cx + halfWidth, y);
    cairo_set_line_width(cr, 2);
    // The gradient fades to transparent at both ends of the rule and peaks at its centre.
    cairo_set_source(cr, linearGradient(cx - halfWidth, 0, cx + halfWidth, 0,
                                        {{0, palette::brass.withAlpha(0)}, {0.5, palette::brassLight}, {1, palette::brass.withAlpha(0)}}).get());
    cairo_stroke(cr);
    // The diamond's bounding box, 18 by 12, is passed as the box for brassPiece's light gradient.
    brassPiece(cr, [&](cairo_t* c) { polygon(c, {cx - 9, y, cx, y - 6, cx + 9, y, cx, y + 6}); }, {cx - 9, y - 6, 18, 12});
}

void rivet(cairo_t* cr, double cx, double cy, double radius)
{
    // A slightly larger dark disc offset down and to the right serves as the cast shadow, drawn
    // before the head.
    ellipse(cr, cx + radius * 0.2, cy + radius * 0.35, radius * 1.1, radius * 1.1);
    fill(cr, Rgba{0, 0, 0, 0.35});
    ellipse(cr, cx, cy, radius, radius);
    fill(cr, radialGradient(cx - radius * 0.35, cy - radius * 0.35, radius * 1.3,
                            {{0, palette::gold.lighter(0.5)}, {0.55, palette::brassLight}, {1, palette::brassDark}}));
}

void sealPath(cairo_t* cr, double cx, double cy, double radius)
{
    // The rim's ripples were shaped on a seal forty pixels across; smaller seals keep their look.
    const double k = radius / 40;
    const SoftNoise wobble(0x5ea1);
    // 97 points with the last equal to the first, since sine and cosine repeat at 2π. The noise is
    // sampled on a small circle around (5, 5), so the wobble also closes without a step.
    for (int i = 0; i <= 96; ++i) {
        const double a = i * 2 * M_PI / 96;
        // Nine even ripples plus a noisy wobble, both scaled by k. A 20-unit seal has k = 0.5 and
        // ripples of ±1.1. The fixed seed gives every seal the same wobble, only resized.
        const double r = radius + k * 2.2 * std::sin(a * 9) + k * 2.5 * wobble.value(std::cos(a) * 2 + 5, std::sin(a) * 2 + 5);
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void waxDisc(cairo_t* cr, double cx, double cy, double radius)
{
    const auto blob = [&](cairo_t* c) { sealPath(c, cx, cy, radius); };
    // Every size derives from the radius: at radius 40, the shadow is offset by 2 and 4 with a
    // blur of 6, and the bevel is 4 wide.
    softShadow(cr, blob, radius / 20, radius / 10, radius * 3 / 20, Rgba{0, 0, 0, 0.55});
    blob(cr);
    fill(cr, radialGradient(cx - radius * 11 / 40, cy - radius * 12 / 40, radius * 1.5,
                            {{0, Rgba::hex(0xd8503e)}, {0.5, palette::waxRed}, {1, palette::waxRed.darker(0.55)}}));
    bevel(cr, blob, {cx - radius, cy - radius, 2 * radius, 2 * radius}, radius / 10, 0.45);
}

void waxSeal(cairo_t* cr, double cx, double cy, double radius)
{
    waxDisc(cr, cx, cy, radius);
    // The pressed ring and emblem: shaded on the upper left, lit on the lower right, as a hollow is.
    const double d = radius / 40;
    // The ring and letter are drawn three times: dark shifted up-left, light shifted down-right,
    // then wax colour unshifted on top. Only thin dark and light slivers stay visible, which makes
    // the mark look pressed in.
    for (const auto& [dx, colour] : {std::pair{-d, Rgba{0, 0, 0, 0.35}}, {d, Rgba{1, 0.8, 0.75, 0.35}}, {0.0, palette::waxRed.darker(0.08)}}) {
        ellipse(cr, cx + dx, cy + dx, radius * 7 / 10, radius * 7 / 10);
        cairo_set_line_width(cr, radius * 3 / 40);
        setColour(cr, colour);
        cairo_stroke(cr);
        textPath(cr, {kSerif, radius * 9 / 10, true}, "Q", cx + dx, cy + dx);
        fill(cr, colour);
    }
}

void parchment(cairo_t* cr, const PathFn& shape, const Rect& box, uint64_t seed)
{
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    // The gradient's centre sits up and to the left of the box's centre, so the sheet is palest
    // there.
    fill(cr, ellipticGradient(box.centreX() - box.w * 0.08, box.centreY() - box.h * 0.1, box.w * 0.75, box.h * 0.8,
                              {{0, palette::parchment.lighter(0.3)}, {0.55, palette::parchment},
                               {1, palette::parchmentDark.darker(0.06)}}));
    const Rgba age = Rgba::hex(0x8a5a28);
    // Two layers of mottle in the same ageing tint: broad patches about a fifth of the sheet's
    // longer side, and faint grain 9 units across.
    mottle(cr, box, seed, std::max(box.w, box.h) / 5, 0.14, age);
    mottle(cr, box, seed + 1, 9, 0.05, age);

    // A few faint stains where the sheet has been handled.
    Random random(seed + 2);
    for (int i = 0; i < 3; ++i) {
        const double rx = box.w * random.range(0.08, 0.2);
        glow(cr, box.x + random.range(0.1, 0.9) * box.w, box.y + random.range(0.1, 0.9) * box.h, rx,
             rx * random.range(0.6, 1.0), Rgba::hex(0xa77c45, 0.1));
    }
    cairo_restore(cr);
    // Runs after restore, because the mottle and stains needed the sheet clip and innerShadow sets
    // up its own clip.
    innerShadow(cr, shape, 0, 0, std::min(box.w, box.h) * 0.08, Rgba::hex(0x8a5a28, 0.55));
}

namespace {

// A brass frame's bars, shaped across their width like a moulding: a rounded outer edge, a bright
// crest, a hollow, and a lip against the sheet. A single gradient over a large frame would leave
// whole bars dark; the profile keeps every bar reading as metal, and the light still falls from
// the upper left.
void brassMoulding(cairo_t* cr, const Rect& outer, double radius, double width)
{
    const Rgba profile[] = {palette::brassDark, palette::brass, palette::brassLight, Rgba::hex(0xf6e2a8), palette::brassLight,
                            palette::brass, palette::brassDark, palette::brassDark.darker(0.2), palette::brass,
                            palette::brassLight, palette::brass, palette::brassDark};
    // There are 12 colours, so 11 steps lie between them. The moulding is stroked every half unit
    // inward, and each 0.9-unit stroke overlaps the next so no gaps show.
    constexpr int kSteps = std::size(profile) - 1;
    for (double d = 0; d < width; d += 0.5) {
        const double t = d / width * kSteps;
        // t maps depth into the profile: with width 16, depth 8 gives t = 5.5, half-way between
        // profile[5] and profile[6]. Capping i at kSteps − 1 keeps profile[i + 1] inside the
        // array.
        const int i = std::min(int(t), kSteps - 1);
        roundedRect(cr, outer.inset(d + 0.25), radius - d);
        cairo_set_line_width(cr, 0.9);
        setColour(cr, profile[i].mixed(profile[i + 1], t - i));
        cairo_stroke(cr);
    }
    cairo_save(cr);
    // With the even-odd rule, two nested rounded rectangles fill only the band between them, so
    // the light overlay covers the bars and not the sheet.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    roundedRect(cr, outer, radius);
    roundedRect(cr, outer.inset(width), radius - width);
    cairo_set_source(cr, alongLight(outer, {{0, Rgba{1, 1, 1, 0.3}}, {0.45, Rgba{1, 1, 1, 0}}, {0.55, Rgba{0, 0, 0, 0}},
                                            {1, Rgba{0, 0, 0, 0.3}}}).get());
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace

void framedPanel(cairo_t* cr, const Rect& outer, uint64_t seed)
{
    constexpr double kFrame = 16;
    constexpr double kRadius = 22;
    const auto frameShape = [&](cairo_t* c) { roundedRect(c, outer, kRadius); };
    const Rect sheet = outer.inset(kFrame);
    // The sheet's radius is 22 − 16 + 4 = 10. The groove drawn below it is 1.5 units larger on
    // every side with radius 11.5, so a dark rim shows around the parchment.
    const auto sheetShape = [&](cairo_t* c) { roundedRect(c, sheet, kRadius - kFrame + 4); };

    // The order matters: the frame's cast shadow goes first, then the bars and bevel, then the
    // groove and sheet, then the sheet's inner shadow, and the bosses last so they sit on top of
    // everything.
    softShadow(cr, frameShape, 3, 7, 14, palette::shadow.withAlpha(0.6));
    brassMoulding(cr, outer, kRadius, kFrame);
    bevel(cr, frameShape, outer, 2, 0.35);

    // The sheet sits in a dark groove, under the frame's cast shadow.
    roundedRect(cr, sheet.inset(-1.5), kRadius - kFrame + 5.5);
    fill(cr, palette::brassDark.darker(0.45));
    parchment(cr, sheetShape, sheet, seed);
    innerShadow(cr, sheetShape, 2, 3, 7, palette::shadow.withAlpha(0.45));

    // Corner bosses: a domed plate with a rivet, the pieces that hold the bars together.
    const double inset = kFrame * 0.8;
    // Boss centres sit 12.8 units in from each outer corner, over the bars. Each gets a 24-unit
    // domed plate, an engraved ring of radius 8 and a small gradient dome.
    for (const auto& [cx, cy] : {std::pair{outer.x + inset, outer.y + inset}, {outer.right() - inset, outer.y + inset},
                                 {outer.x + inset, outer.bottom() - inset}, {outer.right() - inset, outer.bottom() - inset}}) {
        const Rect plate{cx - 12, cy - 12, 24, 24};
        brassPiece(cr, [&](cairo_t* c) { ellipse(c, cx, cy, 12, 12); }, plate);
        ellipse(cr, cx, cy, 8, 8);
        cairo_set_line_width(cr, 1.2);
        setColour(cr, palette::brassDark.withAlpha(0.6));
        cairo_stroke(cr);
        ellipse(cr, cx, cy, 3.5, 3.5);
        fill(cr, radialGradient(cx - 1.2, cy - 1.2, 4.5, {{0, palette::gold.lighter(0.5)}, {0.6, palette::brassLight},
                                                          {1, palette::brassDark}}));
    }
}

// ---- Text --------------------------------------------------------------------------------------

namespace {

void selectFont(cairo_t* cr, const Font& font)
{
    cairo_select_font_face(cr, font.family, CAIRO_FONT_SLANT_NORMAL, font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, font.size);
}

} // namespace

Rect textInk(cairo_t* cr, const Font& font, const std::string& text)
{
    // Sets the font on the context as a side effect. textPath relies on this: after measuring, it
    // adds glyphs in the same font.
    selectFont(cr, font);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    // The box is relative to the text's origin on the baseline. y is negative when the ink rises
    // above the baseline.
    return {extents.x_bearing, extents.y_bearing, extents.width, extents.height};
}

TextLook goldLook(double outlineWidth, double shadowOffset)
{
    TextLook look;
    look.fill = {{0, Rgba::hex(0xfff6d2)}, {0.4, palette::gold}, {0.75, palette::goldDeep}, {1, Rgba::hex(0x8f5f1a)}};
    look.outline = Rgba::hex(0x2a1608);
    look.outlineWidth = outlineWidth;
    look.shadow = Rgba{0, 0, 0, 0.8};
    // The shadow's offsets and blur all come from one value. An offset of 4 gives dx 2.4, dy 4 and
    // blur 7.2.
    look.shadowDx = shadowOffset * 0.6;
    look.shadowDy = shadowOffset;
    look.shadowBlur = shadowOffset * 1.8;
    return look;
}

Font fitted(cairo_t* cr, const Font& font, const std::string& text, double maxWidth, double maxHeight)
{
    const Rect ink = textInk(cr, font, text);
    Font result = font;
    // The size is scaled by the tighter of the two ratios. Ink of 200 by 40 at size 50 with limits
    // of 150 by 60 gives ratios 0.75 and 1.5, so the size becomes 37.5. Text with no ink keeps its
    // size.
    if (ink.w > 0 && ink.h > 0)
        result.size = font.size * std::min(maxWidth / ink.w, maxHeight / ink.h);
    return result;
}

void textPath(cairo_t* cr, const Font& font, const std::string& text, double cx, double cy)
{
    const Rect ink = textInk(cr, font, text);
    // The start point is chosen so the ink box's centre, not the baseline origin, lands on (cx,
    // cy). With x bearing 2 and width 100, the text starts at cx − 52.
    cairo_move_to(cr, cx - ink.x - ink.w / 2, cy - ink.y - ink.h / 2);
    cairo_text_path(cr, text.c_str());
}

void drawText(cairo_t* cr, const Font& font, const std::string& text, double cx, double cy, const TextLook& look)
{
    cairo_save(cr);
    const Rect ink = textInk(cr, font, text);
    const auto shape = [&](cairo_t* c) { textPath(c, font, text, cx, cy); };
    // The shadow step is skipped when its alpha is zero, which avoids building and blurring an
    // unused mask.
    if (look.shadow.a > 0)
        softShadow(cr, shape, look.shadowDx, look.shadowDy, look.shadowBlur, look.shadow);
    if (look.outlineWidth > 0) {
        cairo_new_path(cr);
        shape(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // The outline is stroked at twice its width before the fill. The fill then covers the
        // inner half, leaving outlineWidth visible outside the glyphs.
        cairo_set_line_width(cr, 2 * look.outlineWidth);
        setColour(cr, look.outline);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    shape(cr);
    // The fill gradient's stops span the ink's height centred on cy, so offset 0 meets the top of
    // the ink and offset 1 its bottom.
    fill(cr, linearGradient(0, cy - ink.h / 2, 0, cy + ink.h / 2, look.fill));
    cairo_restore(cr);
}

// ---- Sprite sheets -----------------------------------------------------------------------------

void spriteSheet(Canvas& canvas, int frames, const std::function<void(cairo_t* cr, int frame)>& paintFrame)
{
    cairo_t* cr = canvas.cr();
    // Frames sit side by side across the canvas's full height, and their width may be fractional:
    // 100 pixels over 3 frames gives 33.33 each.
    const double frameWidth = double(canvas.width()) / frames;
    for (int frame = 0; frame < frames; ++frame) {
        cairo_save(cr);
        cairo_rectangle(cr, frame * frameWidth, 0, frameWidth, canvas.height());
        cairo_clip(cr);
        // Clip first, then translate, so paintFrame draws from (0, 0) and cannot spill into a
        // neighbour. save/restore keeps each frame's state from leaking into the next.
        cairo_translate(cr, frame * frameWidth, 0);
        paintFrame(cr, frame);
        cairo_restore(cr);
    }
}

// ---- Button states -----------------------------------------------------------------------------

namespace {

void toned(double& r, double& g, double& b, const Tone& tone)
{
    // The grey is a luma-weighted sum. Saturation scales each channel's distance from it: at
    // saturation 0, pure red becomes 0.299 in every channel.
    const double grey = 0.299 * r + 0.587 * g + 0.114 * b;
    // Warmth adds to red, adds 0.4 of itself to green and subtracts from blue. The results may
    // fall outside [0, 1], and callers clamp them.
    r = (grey + (r - grey) * tone.saturation) * tone.brightness + tone.warmth;
    g = (grey + (g - grey) * tone.saturation) * tone.brightness + tone.warmth * 0.4;
    b = (grey + (b - grey) * tone.saturation) * tone.brightness - tone.warmth;
}

} // namespace

void retone(cairo_surface_t* image, const Tone& tone)
{
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    if (!data)
        return;
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t pixel = row[x];
            // Fully transparent pixels are skipped because their colour cannot be recovered by
            // dividing by alpha.
            const double a = (pixel >> 24) / 255.0;
            if (a <= 0)
                continue;
            // Dividing by alpha recovers straight colour. Rounding in the stored bytes can push it
            // slightly above 1 (128/255/0.5 ≈ 1.004), and the clamp below absorbs that.
            double r = ((pixel >> 16) & 0xFF) / 255.0 / a;
            double g = ((pixel >> 8) & 0xFF) / 255.0 / a;
            double b = (pixel & 0xFF) / 255.0 / a;
            toned(r, g, b, tone);
            // Opacity scales the alpha, and the colour is premultiplied again by the new alpha.
            const double alpha = a * tone.opacity;
            const auto channel = [alpha](double v) { return uint32_t(std::lround(clamp01(v) * alpha * 255)); };
            row[x] = (uint32_t(std::lround(alpha * 255)) << 24) | (channel(r) << 16) | (channel(g) << 8) | channel(b);
        }
    }
    cairo_surface_mark_dirty(image);
}

void paintToned(Canvas& canvas, const Tone& tone, double dy, const std::function<void(cairo_t* cr)>& art)
{
    // The art is drawn on its own transparent layer the size of the whole canvas, so the tone
    // changes the art alone and not what lies beneath it.
    Canvas layer(canvas.width(), canvas.height());
    art(layer.cr());
    retone(layer.surface(), tone);
    // dy shifts the toned art down when it is composited over the canvas.
    cairo_set_source_surface(canvas.cr(), layer.surface(), 0, dy);
    cairo_paint(canvas.cr());
}

void paintInState(Canvas& canvas, ButtonState state, const std::function<void(cairo_t* cr)>& art)
{
    // Indexed by the state's integer value, so the enum's order must stay normal, hover, pushed,
    // disabled to match these rows.
    static constexpr Tone kTones[] = {
        {},                       // normal
        {1.12, 0.05, 1.08, 1},    // hover: warmer, brighter
        {0.78, 0, 1, 1},          // pushed: darker
        {0.95, 0, 0.12, 0.85},    // disabled: greyed
    };
    // A pushed button's art also drops by one pixel.
    paintToned(canvas, kTones[int(state)], state == ButtonState::Pushed ? 1 : 0, art);
}

// ---- Relighting --------------------------------------------------------------------------------

void relight(Canvas& canvas, const Tone& ambient, const Tone& lamp, const std::vector<LightPool>& pools)
{
    // The picture is kept twice: a copy toned for lamplight and the canvas itself toned for
    // ambient light.
    Canvas lit(canvas.width(), canvas.height());
    cairo_set_source_surface(lit.cr(), canvas.surface(), 0, 0);
    cairo_paint(lit.cr());
    retone(lit.surface(), lamp);
    retone(canvas.surface(), ambient);

    const Surface reach(cairo_image_surface_create(CAIRO_FORMAT_A8, canvas.width(), canvas.height()));
    {
        const Context mc(cairo_create(reach.get()));
        // Overlapping pools add up, saturating at full coverage, so where they meet the lamp tone
        // wins completely.
        cairo_set_operator(mc.get(), CAIRO_OPERATOR_ADD);
        for (const LightPool& pool : pools)
            glow(mc.get(), pool.x, pool.y, pool.rx, pool.ry, Rgba{1, 1, 1, clamp01(pool.strength)});
    }
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_set_source_surface(cr, lit.surface(), 0, 0);
    // The lamp-lit copy is painted through the coverage mask. Where no pool reaches, the canvas
    // stays in its ambient tone.
    cairo_mask_surface(cr, reach.get(), 0, 0);
    cairo_restore(cr);
}

// ---- Pictures laid over a room -----------------------------------------------------------------

namespace {

// Calls back with each pixel that is not fully transparent, in straight colour, and stores what
// it gives back with the pixel's own alpha.
void eachPixel(cairo_surface_t* image, const std::function<void(int x, int y, double& r, double& g, double& b)>& change)
{
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    if (!data)
        return;
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t pixel = row[x];
            const uint32_t alpha = pixel >> 24;
            if (alpha == 0)
                continue;
            const double a = alpha / 255.0;
            double r = ((pixel >> 16) & 0xFF) / 255.0 / a;
            double g = ((pixel >> 8) & 0xFF) / 255.0 / a;
            double b = (pixel & 0xFF) / 255.0 / a;
            change(x, y, r, g, b);
            const auto channel = [a](double v) { return uint32_t(std::lround(clamp01(v) * a * 255)); };
            // Unlike retone, the pixel keeps its original alpha byte. Only its straight colour
            // changes, and it is premultiplied again by the same alpha.
            row[x] = (alpha << 24) | (channel(r) << 16) | (channel(g) << 8) | channel(b);
        }
    }
    cairo_surface_mark_dirty(image);
}

} // namespace

void castShadow(Canvas& canvas, double dx, double dy, double radius, double strength)
{
    const Surface silhouette(cairo_image_surface_create(CAIRO_FORMAT_A8, canvas.width(), canvas.height()));
    {
        const Context mc(cairo_create(silhouette.get()));
        // Painting colour onto an A8 surface keeps only alpha, so this copies the canvas's
        // coverage as a silhouette.
        cairo_set_source_surface(mc.get(), canvas.surface(), 0, 0);
        cairo_paint(mc.get());
    }
    blur(silhouette.get(), radius);
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    // DEST_OVER puts the shadow behind what is already drawn, so it shows only where the canvas is
    // transparent or partly so, shifted by dx and dy.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OVER);
    setColour(cr, palette::shadow.withAlpha(strength));
    cairo_mask_surface(cr, silhouette.get(), dx, dy);
    cairo_restore(cr);
}

void clearFaint(cairo_surface_t* image, int threshold)
{
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    if (!data)
        return;
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            // Pixels are premultiplied, so clearing the whole word leaves a consistent transparent
            // pixel. A threshold of 8 removes alpha bytes 0 through 7.
            if (int(row[x] >> 24) < threshold)
                row[x] = 0;
        }
    }
    cairo_surface_mark_dirty(image);
}

void vignetteAt(cairo_surface_t* image, double x, double y, const Rect& room, double strength)
{
    const double rx = room.w * kVignetteReach, ry = room.h * kVignetteReach;
    eachPixel(image, [&](int px, int py, double& r, double& g, double& b) {
        // Pixel centres (+0.5) are placed at the picture's position (x, y) in room coordinates, so
        // the picture darkens just as the room's vignette would at that place.
        const double t = std::hypot((x + px + 0.5 - room.centreX()) / rx, (y + py + 0.5 - room.centreY()) / ry);
        // The same linear ramp as vignette's gradient: no change inside kVignetteClear, full
        // strength at the ellipse. Only colour is scaled and alpha is kept.
        const double shade = 1 - strength * clamp01((t - kVignetteClear) / (1 - kVignetteClear));
        r *= shade;
        g *= shade;
        b *= shade;
    });
}

bool clearOfVignette(const Rect& box, const Rect& room)
{
    // The clear middle is an ellipse, so a box whose corners lie in it lies in it whole.
    for (const double x : {box.x, box.right()}) {
        for (const double y : {box.y, box.bottom()}) {
            // The same elliptic distance vignetteAt uses, measured at the box's corners.
            if (std::hypot((x - room.centreX()) / (room.w * kVignetteReach), (y - room.centreY()) / (room.h * kVignetteReach)) > kVignetteClear)
                return false;
        }
    }
    return true;
}

void relightAt(cairo_surface_t* image, double x, double y, const Tone& ambient, const Tone& lamp, const std::vector<LightPool>& pools)
{
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const Surface reach(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
    {
        const Context mc(cairo_create(reach.get()));
        // Translating by the picture's position lets the pool coordinates stay in room space while
        // the mask covers only the picture's own pixels.
        cairo_translate(mc.get(), -x, -y);
        cairo_set_operator(mc.get(), CAIRO_OPERATOR_ADD);
        for (const LightPool& pool : pools)
            glow(mc.get(), pool.x, pool.y, pool.rx, pool.ry, Rgba{1, 1, 1, clamp01(pool.strength)});
    }
    cairo_surface_flush(reach.get());
    const unsigned char* lit = cairo_image_surface_get_data(reach.get());
    const int litStride = cairo_image_surface_get_stride(reach.get());
    eachPixel(image, [&](int px, int py, double& r, double& g, double& b) {
        // A8 pixels are one byte each, so a pixel's coverage sits at row·stride + column.
        const double m = lit[py * litStride + px] / 255.0;
        double r1 = r, g1 = g, b1 = b;
        toned(r1, g1, b1, ambient);
        toned(r, g, b, lamp);
        // Blends the two clamped tones by the coverage. With m = 0.25, an ambient red of 0.4 and a
        // lamp red of 0.8 give 0.5.
        r = clamp01(r1) + (clamp01(r) - clamp01(r1)) * m;
        g = clamp01(g1) + (clamp01(g) - clamp01(g1)) * m;
        b = clamp01(b1) + (clamp01(b) - clamp01(b1)) * m;
    });
}

void inkRim(cairo_t* cr, const Rgba& ink, double width, double alpha)
{
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Round joins keep sharp corners of the outline from spiking.
    stroke(cr, width, ink.withAlpha(alpha));
}

void inkedShape(cairo_t* cr, const PathFn& shape, const Pattern& paint, const Rgba& ink, double rimWidth, double rimAlpha)
{
    cairo_new_path(cr);
    shape(cr);
    fill(cr, paint);
    // The fill consumed the path, so the shape is built again for the rim. The rim is drawn over
    // the fill's edge, with half of it inside.
    shape(cr);
    inkRim(cr, ink, rimWidth, rimAlpha);
}

} // namespace kel::art
