// Small value types of the picture generator: a colour, a rectangle, a gradient stop.
#pragma once

#include <algorithm>
#include <cstdint>

namespace kel::art {

// A straight (not premultiplied) colour with channels 0 .. 1.
struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;

    // Reads 0xRRGGBB, ignoring any bits above the lowest 24; for example 0xFF8000 gives r 1, g
    // 128/255 (about 0.502), b 0.
    static constexpr Rgba hex(uint32_t rgb, double alpha = 1.0)
    {
        return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
    }

    constexpr Rgba withAlpha(double alpha) const { return {r, g, b, alpha}; }

    // Blends all four channels linearly, alpha included: t 0 gives this colour, t 1 gives other,
    // and t outside 0 .. 1 extrapolates unclamped.
    constexpr Rgba mixed(const Rgba& other, double t) const
    {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
    }

    // The target keeps this colour's alpha, so only r, g and b move.
    constexpr Rgba lighter(double t) const { return mixed({1, 1, 1, a}, t); }
    constexpr Rgba darker(double t) const { return mixed({0, 0, 0, a}, t); }
};

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;

    constexpr double right() const { return x + w; }
    constexpr double bottom() const { return y + h; }
    constexpr double centreX() const { return x + w / 2; }
    constexpr double centreY() const { return y + h / 2; }
    // Shrinks every side by d; a d over half the width or height leaves a negative size.
    constexpr Rect inset(double d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
    constexpr Rect moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
};

struct Stop {
    double offset = 0;
    Rgba colour;
};

constexpr double clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

// Returns 0 at or below edge0 and 1 at or above edge1, easing between; halfway gives t 0.5, so
// 0.5.
constexpr double smoothstep(double edge0, double edge1, double v)
{
    const double t = clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

} // namespace kel::art
