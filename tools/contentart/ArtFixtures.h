// The fixtures of the rooms' tasks: a lamp, a candlestick, a lantern and a vase that stand in a
// room waiting for what the player brings, and what then appears in them: oil, a candle, a flame,
// water, flowers. A fixture stands in front of the room, so its glass is thin enough to show what
// appears behind it; it says where its openings are, so that what appears can be painted to fit.
// Sizes are the fixture's height in pixels; (cx, y) is where its foot stands.
#pragma once

#include "ArtToolkit.h"

namespace kel::art::fixtures {

// Where the two things that can appear in a fixture go.
struct Openings {
    Rect first;  // oil in a lamp's font, a candle in its socket, soot on a lantern's glass, water in a vase
    Rect second; // the flame, or the flowers
};

// A brass oil lamp with an empty glass font and a cold chimney.
Openings oilLamp(cairo_t* cr, double cx, double y, double size);
void lampOil(cairo_t* cr, const Rect& font);
// An empty brass candlestick, or one with a candle that has not been lit.
Openings candlestick(cairo_t* cr, double cx, double y, double size, bool withCandle);
void standingCandle(cairo_t* cr, const Rect& box);
// A lantern standing on its foot, its glass clean and no flame in it.
Openings lantern(cairo_t* cr, double cx, double y, double size);
void soot(cairo_t* cr, const Rect& glass);
// A glass vase, empty or with water in it.
Openings vase(cairo_t* cr, double cx, double y, double size, bool withWater);
void vaseWater(cairo_t* cr, const Rect& inside);
void flowers(cairo_t* cr, const Rect& box, const Rgba& petals);
// A flame and its light, filling the box.
void flame(cairo_t* cr, const Rect& box);
// Rope lashed round the front of a box or a chest: two turns and a knot.
void lashing(cairo_t* cr, const Rect& front);

} // namespace kel::art::fixtures
