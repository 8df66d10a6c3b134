// How one font of the demo looks: the face and size it is rendered from and the colours and
// effects baked into its glyph strip.
#pragma once

#include <string>

namespace kel {

struct FontColour {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;

    static constexpr FontColour hex(unsigned rgb)
    {
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f};
    }
};

// A stroke around the glyph, made by dilating its coverage; width 0 means none.
struct OutlineStyle {
    int width = 0;
    FontColour colour;
};

// A blurred copy of the glyph (with its outline) under it; opacity 0 means none.
struct ShadowStyle {
    int dx = 0;
    int dy = 0;
    float blur = 0.0f; // standard deviation in pixels
    float opacity = 0.0f;
    FontColour colour;
};

struct FontStyle {
    std::string name;
    std::string fontFile;
    int pixelSize = 16;
    // The fill runs from top at the capital height down to bottom at the baseline.
    FontColour fillTop;
    FontColour fillBottom;
    OutlineStyle outline;
    ShadowStyle shadow;
};

} // namespace kel
