#include "ArtJigsaw.h"

#include "ArtPalette.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kel::art {

namespace {

using namespace palette;

constexpr double kCell = kJigsawCell;
// The tab: a neck from the edge and a round head on it, centred on the edge's middle.
constexpr double kNeckHalf = 7;
constexpr double kNeckLength = 8;
constexpr double kHeadRadius = 10.5;
constexpr double kHeadCentre = 13;

// The tab standing out of the edge at `along` pixels from the cell's origin, pointing right
// (across x) or down (across y), from the line at `edge`.
void tabPath(cairo_t* cr, double edge, bool pointsRight)
{
    const double middle = kCell / 2;
    if (pointsRight) {
        cairo_rectangle(cr, edge - 1, middle - kNeckHalf, kNeckLength + 1, 2 * kNeckHalf);
        cairo_new_sub_path(cr);
        cairo_arc(cr, edge + kHeadCentre, middle, kHeadRadius, 0, 2 * M_PI);
    } else {
        cairo_rectangle(cr, middle - kNeckHalf, edge - 1, 2 * kNeckHalf, kNeckLength + 1);
        cairo_new_sub_path(cr);
        cairo_arc(cr, middle, edge + kHeadCentre, kHeadRadius, 0, 2 * M_PI);
    }
}

// The piece's shape in white on transparent: the cell, its tabs, less the neighbours' tabs.
void paintShape(cairo_t* cr, GridEdge column, GridEdge row)
{
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, kCell, kCell);
    if (column != GridEdge::Last)
        tabPath(cr, kCell, true);
    if (row != GridEdge::Last)
        tabPath(cr, kCell, false);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    fill(cr, {1, 1, 1, 1});
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    if (column != GridEdge::First) {
        tabPath(cr, 0, true);
        cairo_fill(cr);
    }
    if (row != GridEdge::First) {
        tabPath(cr, 0, false);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// The alpha of the premultiplied pixel at (x, y), 0 outside.
int alphaAt(const unsigned char* data, int stride, int width, int height, int x, int y)
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return 0;
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    return static_cast<int>(row[x] >> 24);
}

// The region of the room that fills a picture of the canvas's shape, as large as the room allows.
Rect regionFor(const Canvas& canvas)
{
    constexpr double kRoomWidth = 1024;
    constexpr double kRoomHeight = 620;
    const double aspect = static_cast<double>(canvas.width()) / canvas.height();
    double w = kRoomWidth;
    double h = w / aspect;
    if (h > kRoomHeight) {
        h = kRoomHeight;
        w = h * aspect;
    }
    return {(kRoomWidth - w) / 2, (kRoomHeight - h) / 2, w, h};
}

} // namespace

void paintJigsawPicture(Canvas& canvas, JigsawPicture picture)
{
    struct Room {
        Location location;
        bool dusk;
    };
    static constexpr Room kRooms[] = {
        {Location::Galley, false},  {Location::FishMarket, true}, {Location::Bakery, true},
        {Location::Clockmaker, false}, {Location::Customs, true}, {Location::Cottage, false},
    };
    const Room& room = kRooms[static_cast<int>(picture)];
    paintSceneRegion(canvas, room.location, room.dusk, regionFor(canvas), {});
}

void paintJigsawMask(Canvas& canvas, GridEdge column, GridEdge row)
{
    paintShape(canvas.cr(), column, row);
}

// Light on the edges facing the top-left, shade on those facing the bottom-right and a thin dark
// rim all round, read off the shape itself so that they follow every tab and blank.
void paintJigsawRelief(Canvas& canvas, GridEdge column, GridEdge row)
{
    Canvas shape(canvas.width(), canvas.height());
    paintShape(shape.cr(), column, row);
    cairo_surface_flush(shape.surface());
    const unsigned char* source = cairo_image_surface_get_data(shape.surface());
    const int sourceStride = cairo_image_surface_get_stride(shape.surface());
    cairo_surface_t* target = canvas.surface();
    cairo_surface_flush(target);
    unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    const int w = canvas.width();
    const int h = canvas.height();
    constexpr int kReach = 3;
    for (int y = 0; y < h; ++y) {
        auto* out = reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const int inside = alphaAt(source, sourceStride, w, h, x, y);
            if (inside == 0) {
                out[x] = 0;
                continue;
            }
            const int lit = std::max(0, inside - alphaAt(source, sourceStride, w, h, x - kReach, y - kReach));
            const int shaded = std::max(0, inside - alphaAt(source, sourceStride, w, h, x + kReach, y + kReach));
            const int rim = std::max({0, inside - alphaAt(source, sourceStride, w, h, x - 1, y),
                                      inside - alphaAt(source, sourceStride, w, h, x + 1, y),
                                      inside - alphaAt(source, sourceStride, w, h, x, y - 1),
                                      inside - alphaAt(source, sourceStride, w, h, x, y + 1)});
            if (rim > 0) {
                const uint32_t a = static_cast<uint32_t>(std::min(255, rim * 3 / 4 + 40));
                out[x] = (a << 24) | (static_cast<uint32_t>(a * 0.08) << 16) | (static_cast<uint32_t>(a * 0.05) << 8);
            } else if (lit > 0) {
                const uint32_t a = static_cast<uint32_t>(lit * 110 / 255);
                out[x] = (a << 24) | (a << 16) | (a << 8) | a;
            } else if (shaded > 0) {
                const uint32_t a = static_cast<uint32_t>(shaded * 120 / 255);
                out[x] = a << 24;
            } else {
                out[x] = 0;
            }
        }
    }
    cairo_surface_mark_dirty(target);
}

void paintJigsawTray(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const Rect box = canvas.bounds().inset(3);
    roundedRect(cr, box, 14);
    fill(cr, litGradient(box, woodDark, 0.35));
    roundedRect(cr, box.inset(8), 10);
    fill(cr, litGradient(box.inset(8), parchmentDark.darker(0.35), 0.2));
    roundedRect(cr, box.inset(8), 10);
    stroke(cr, 2, brassDark);
    roundedRect(cr, box, 14);
    stroke(cr, 3, brass);
}

} // namespace kel::art
