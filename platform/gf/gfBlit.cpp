// Drawing rectangles into a render target: textured copies and blends (1:1 or nearest-scaled)
// and colour fills, clipped on both sides.
//
// Sections: choosing the row loop · mapping destination to source · textured draws · fills · entry point.
#include "platform/gf/gfRaster.h"

#include "platform/gf/gfBlendRow.h"
#include "platform/gf/gfPixel.h"
#include "platform/gf/gfTextureRecord.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace kel::gf {

namespace {

// ---- Choosing the row loop ---------------------------------------------------------------------------

// Picks the cheapest loop that gives the same pixels as blendPixel: an opaque source at full
// vertex alpha is a copy, and over an opaque target blendPixel always takes the opaque branch.
RowMode rowModeFor(bool sourceOpaque, uint32_t vertexAlpha, bool targetOpaque)
{
    if (sourceOpaque && vertexAlpha == 255)
        return RowMode::Copy;
    return targetOpaque ? RowMode::BlendOverOpaque : RowMode::Blend;
}

// Records a drawn area. An opaque copy over the whole target makes it opaque, which lets later
// draws into snapshot textures take the fast loops.
void markDrawn(TextureRecord& target, RowMode mode, GfRect area)
{
    if (mode == RowMode::Copy && area.x == 0 && area.y == 0 && area.w == target.width && area.h == target.height)
        target.opaque = true;
    target.changed.add(area);
}

// ---- Mapping destination to source ------------------------------------------------------------------

// Inclusive span of pixels along one axis, in 64 bits so that no caller's coordinates overflow.
struct Span {
    int64_t first = 0;
    int64_t last = -1;

    int64_t length() const { return last - first + 1; }
    bool empty() const { return last < first; }
};

// The destination pixels of one axis that are inside the clip and whose source texel lies inside
// the texture, and those texels: consecutive when the sizes match, otherwise the nearest texel to
// each destination pixel's centre.
struct AxisMap {
    Span destination;
    int64_t sourceFirst = 0;     // 1:1: texel of destination.first
    std::vector<int32_t> texels; // scaled: texel of each destination pixel
    bool scaled = false;
};

int64_t nearestTexel(int64_t offset, const Span& destination, const Span& source)
{
    const __int128 numerator = static_cast<__int128>(2 * offset + 1) * source.length();
    return source.first + static_cast<int64_t>(numerator / (2 * static_cast<__int128>(destination.length())));
}

AxisMap mapAxis(const Span& destination, const Span& source, const Span& clip, int32_t textureSize)
{
    AxisMap map;
    Span visible{std::max(destination.first, clip.first), std::min(destination.last, clip.last)};
    if (visible.empty())
        return map;
    if (destination.length() == source.length()) {
        const int64_t shift = source.first - destination.first;
        visible.first = std::max(visible.first, -shift);
        visible.last = std::min(visible.last, textureSize - 1 - shift);
        map.destination = visible;
        map.sourceFirst = visible.first + shift;
        return map;
    }
    // The mapping never decreases, so texels outside the texture can only trim both ends.
    map.scaled = true;
    map.destination = Span{visible.last + 1, visible.last};
    for (int64_t d = visible.first; d <= visible.last; ++d) {
        const int64_t texel = nearestTexel(d - destination.first, destination, source);
        if (texel < 0 || texel >= textureSize)
            continue;
        if (map.texels.empty())
            map.destination.first = d;
        map.destination.last = d;
        map.texels.push_back(static_cast<int32_t>(texel));
    }
    return map;
}

Span clipSpan(int32_t origin, int32_t size)
{
    return {origin, int64_t{origin} + size - 1};
}

// ---- Textured draws -------------------------------------------------------------------------------

// The source pixels a draw reads: the texture itself, or a copy of the rows and columns it needs
// when it draws onto itself.
struct SourceView {
    const uint32_t* base = nullptr;
    int64_t stride = 0;
    int64_t originX = 0;
    int64_t originY = 0;
    std::vector<uint32_t> copy;

    const uint32_t* at(int64_t x, int64_t y) const { return base + (y - originY) * stride + (x - originX); }
};

int64_t texelAt(const AxisMap& map, std::size_t i)
{
    return map.scaled ? map.texels[i] : map.sourceFirst + static_cast<int64_t>(i);
}

void viewSource(
    SourceView& view, const TextureRecord& texture, bool drawsOntoItself, const AxisMap& columns, const AxisMap& rows)
{
    if (!drawsOntoItself) {
        view.base = texture.pixels;
        view.stride = texture.width;
        return;
    }
    const std::size_t lastColumn = static_cast<std::size_t>(columns.destination.length() - 1);
    const std::size_t lastRow = static_cast<std::size_t>(rows.destination.length() - 1);
    // Nearest mapping never decreases, so the first and last texels bound the ones in between.
    view.originX = texelAt(columns, 0);
    view.originY = texelAt(rows, 0);
    view.stride = texelAt(columns, lastColumn) - view.originX + 1;
    const int64_t height = texelAt(rows, lastRow) - view.originY + 1;
    view.copy.resize(static_cast<std::size_t>(view.stride * height));
    for (int64_t y = 0; y < height; ++y) {
        const uint32_t* from = texture.row(static_cast<int32_t>(view.originY + y)) + view.originX;
        std::memcpy(view.copy.data() + y * view.stride, from, static_cast<std::size_t>(view.stride) * 4);
    }
    view.base = view.copy.data();
}

void drawTextured(TextureRecord& target, const TextureRecord& texture, const GfGeometry& geometry, const Span& clipX,
    const Span& clipY)
{
    const GfVertex& a = geometry.corner[0];
    const GfVertex& b = geometry.corner[1];
    const Span sourceX{a.u, b.u};
    const Span sourceY{a.v, b.v};
    const uint32_t vertexAlpha = std::min<uint32_t>(a.extra, 255);
    if (sourceX.empty() || sourceY.empty() || vertexAlpha == 0)
        return;
    const AxisMap columns = mapAxis({a.x, b.x}, sourceX, clipX, texture.width);
    const AxisMap rows = mapAxis({a.y, b.y}, sourceY, clipY, texture.height);
    if (columns.destination.empty() || rows.destination.empty())
        return;
    SourceView source;
    viewSource(source, texture, &texture == &target, columns, rows);

    const RowMode mode = rowModeFor(texture.opaque, vertexAlpha, target.opaque);
    const bool swap = isAbgr(texture.format) != isAbgr(target.format);
    const auto count = static_cast<int32_t>(columns.destination.length());
    std::vector<uint32_t> gathered(columns.scaled ? static_cast<std::size_t>(count) : 0);
    for (int64_t i = 0; i < rows.destination.length(); ++i) {
        const int64_t texelY = texelAt(rows, static_cast<std::size_t>(i));
        const uint32_t* from = source.at(columns.scaled ? source.originX : columns.sourceFirst, texelY);
        if (columns.scaled) {
            for (int32_t x = 0; x < count; ++x) {
                gathered[static_cast<std::size_t>(x)]
                    = from[columns.texels[static_cast<std::size_t>(x)] - source.originX];
            }
            from = gathered.data();
        }
        uint32_t* to = target.row(static_cast<int32_t>(rows.destination.first + i)) + columns.destination.first;
        drawRow(mode, swap, to, from, count, vertexAlpha);
    }
    markDrawn(target, mode,
        {static_cast<int32_t>(columns.destination.first), static_cast<int32_t>(rows.destination.first), count,
            static_cast<int32_t>(rows.destination.length())});
}

// ---- Fills ------------------------------------------------------------------------------------------

void drawFill(TextureRecord& target, const GfGeometry& geometry, const Span& clipX, const Span& clipY)
{
    const GfVertex& a = geometry.corner[0];
    const GfVertex& b = geometry.corner[1];
    const Span columns{std::max<int64_t>(a.x, clipX.first), std::min<int64_t>(b.x, clipX.last)};
    const Span rows{std::max<int64_t>(a.y, clipY.first), std::min<int64_t>(b.y, clipY.last)};
    const uint32_t colour = pixelFromRgba(a.extra, isAbgr(target.format));
    if (columns.empty() || rows.empty() || alphaOf(colour) == 0)
        return;
    const auto count = static_cast<int32_t>(columns.length());
    const std::vector<uint32_t> source(static_cast<std::size_t>(count), colour);
    const RowMode mode = rowModeFor(alphaOf(colour) == 255, 255, target.opaque);
    for (int64_t y = rows.first; y <= rows.last; ++y)
        drawRow(mode, false, target.row(static_cast<int32_t>(y)) + columns.first, source.data(), count, 255);
    markDrawn(target, mode,
        {static_cast<int32_t>(columns.first), static_cast<int32_t>(rows.first), count,
            static_cast<int32_t>(rows.length())});
}

} // namespace

// ---- Entry point --------------------------------------------------------------------------------------

void drawGeometry(GfTexture* target, const GfTexture* bound, const GfGeometry& geometry)
{
    if (!target || geometry.kind != kGfGeometryRectangle)
        return;
    TextureRecord& destination = recordOf(target);
    const Span clipX = clipSpan(destination.clip.x, destination.clip.w);
    const Span clipY = clipSpan(destination.clip.y, destination.clip.h);
    if (clipX.empty() || clipY.empty())
        return;
    if (bound)
        drawTextured(destination, recordOf(bound), geometry, clipX, clipY);
    else
        drawFill(destination, geometry, clipX, clipY);
}

} // namespace kel::gf
