// The room's own things that stand in front of what is hidden: jars and books on the shelves,
// cups and papers on the tables, sacks, crates and baskets on the floor, cloths hung over edges.
// Each is painted with the room kit, so it belongs to the room; positions are in the room's
// pixels, as the room kit takes them.
#pragma once

#include "SceneModel.h"

#include <cstdint>

namespace kel::scenes::covers {

Cover jar(double cx, double y, double w, double h, const Rgba& content, bool label = true);
Cover bottle(double cx, double y, double w, double h, const Rgba& glass);
Cover crock(double cx, double y, double w, double h, const Rgba& glaze);
Cover bookPile(double cx, double y, int count, double width, uint64_t seed);
Cover books(double x, double y, double width, double height, uint64_t seed);
Cover basket(double cx, double y, double w, double h);
Cover crate(double x, double y, double w, double h, double depth, uint64_t seed);
Cover sack(double cx, double y, double w, double h, const Rgba& cloth);
Cover barrel(double cx, double y, double w, double h, uint64_t seed);
Cover cup(double cx, double y, double size, const Rgba& glaze);
Cover teapot(double cx, double y, double size, const Rgba& glaze);
Cover plant(double cx, double y, double size, uint64_t seed);
Cover loaf(double cx, double cy, double w, double h, double angle);
Cover paper(double cx, double cy, double w, double h, double angle, uint64_t seed);
Cover scroll(double cx, double cy, double length, double r, double angle);
Cover rope(double cx, double cy, double rx, double ry);
Cover plate(double cx, double cy, double r, const Rgba& glaze);
Cover drape(double x0, double x1, double y, double drop, const Rgba& cloth, uint64_t seed);
Cover herbs(double x, double top, double length, uint64_t seed);
Cover fish(double cx, double cy, double length, double angle, const Rgba& back);
Cover candle(double cx, double y, double h);
Cover gear(double cx, double cy, double r, int teeth, const Rgba& metal);
Cover mortar(double cx, double y, double size);
Cover inkwell(double cx, double y, double size);
Cover clock(double cx, double cy, double r, double hour, double minute);
Cover chair(double x, double floorY, double scale, bool facingRight);
Cover beam(const Rect& box, bool standing, uint64_t seed);
Cover glassFloat(double cx, double cy, double r, const Rgba& glass);
// One of the things that are hidden elsewhere, standing here as part of the room.
Cover thing(Thing thing, const char* colouring, double size, double x, double y);

} // namespace kel::scenes::covers
