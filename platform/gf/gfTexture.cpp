// Texture lifetime, render-target state and whole-texture fills.
#include "platform/gf/gfRaster.h"

#include "platform/gf/gfPixel.h"
#include "platform/gf/gfTextureRecord.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace kel::gf {

namespace {

// Compares only the four channel masks; no other field of the format is consulted.
bool sameFormat(const GfPixelFormat& a, const GfPixelFormat& b)
{
    return a.rmask == b.rmask && a.gmask == b.gmask && a.bmask == b.bmask && a.amask == b.amask;
}

GfRect wholeOf(const GfTexture& texture)
{
    return {0, 0, texture.width, texture.height};
}

} // namespace

bool isSupportedFormat(const GfPixelFormat& format)
{
    return sameFormat(format, kGfFormatARGB8888) || sameFormat(format, kGfFormatABGR8888);
}

bool isAbgr(const GfPixelFormat& format)
{
    return sameFormat(format, kGfFormatABGR8888);
}

// ANDs every pixel into an accumulator that starts as just the top byte, so the result stays
// 0xFF000000 only if each pixel's top byte is 0xFF. A count of 0 gives true.
bool allOpaque(const uint32_t* pixels, std::size_t count)
{
    uint32_t all = 0xFF000000u;
    for (std::size_t i = 0; i < count; ++i)
        all &= pixels[i];
    return all == 0xFF000000u;
}

GfTexture* createTexture(int width, int height, GfPixelFormat format)
{
    // The pixel count is multiplied in 64 bits, so a large width times height cannot overflow
    // before it is compared with kMaxTexturePixels.
    if (!isSupportedFormat(format) || width <= 0 || height <= 0 || width > kMaxTextureSide || height > kMaxTextureSide
        || int64_t{width} * height > kMaxTexturePixels)
        return nullptr;
    auto* texture = new (std::nothrow) TextureRecord;
    if (!texture)
        return nullptr;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The () zero-fills the pixels. If this allocation fails, the record already allocated is
    // deleted, so a failure returns null and leaves nothing allocated.
    texture->storage.reset(new (std::nothrow) uint32_t[count]());
    if (!texture->storage) {
        delete texture;
        return nullptr;
    }
    texture->width = width;
    texture->height = height;
    texture->format = format;
    // Rows are packed with no padding: 4 bytes per pixel.
    texture->pitch = width * 4;
    texture->pixels = texture->storage.get();
    texture->clip = wholeOf(*texture);
    return texture;
}

GfTexture* copyTexture(const GfTexture* texture)
{
    if (!texture)
        return nullptr;
    const TextureRecord& source = recordOf(texture);
    // The copy gets the source's pixels, alpha and opaque flag, but its clip is its own whole
    // rectangle set by createTexture, not the source's clip.
    GfTexture* copy = createTexture(source.width, source.height, source.format);
    if (!copy)
        return nullptr;
    std::memcpy(copy->pixels, source.pixels, source.pixelCount() * sizeof(uint32_t));
    copy->alpha = source.alpha;
    recordOf(copy).opaque = source.opaque;
    return copy;
}

void freeTexture(GfTexture* texture)
{
    // Textures with a positive refCount are left alone. Deletion goes through TextureRecord, so
    // the owned pixel storage is released with the record.
    if (texture && texture->refCount <= 0)
        delete &recordOf(texture);
}

void* lockTexture(GfTexture* texture)
{
    // Returns the pixel buffer itself. unlockTexture must follow any writes, so that the opaque
    // flag is recomputed and the whole texture is marked changed.
    return texture ? texture->pixels : nullptr;
}

void unlockTexture(GfTexture* texture)
{
    if (!texture)
        return;
    TextureRecord& record = recordOf(texture);
    record.opaque = allOpaque(record.pixels, record.pixelCount());
    markAllChanged(texture);
}

void setClip(GfTexture* target, GfRect clip)
{
    if (!target)
        return;
    // Clamp in 64 bits: x + w of a caller's rectangle may not fit in 32.
    const int64_t left = std::max<int64_t>(clip.x, 0);
    const int64_t top = std::max<int64_t>(clip.y, 0);
    const int64_t right = std::min<int64_t>(int64_t{clip.x} + clip.w, target->width);
    const int64_t bottom = std::min<int64_t>(int64_t{clip.y} + clip.h, target->height);
    // Example: clip {-10, 5, 50, 2000} on a 100x100 texture gives left 0, top 5, right 40 and
    // bottom 100, so {0, 5, 40, 95}. Any rectangle with no area inside the texture becomes {0, 0,
    // 0, 0}.
    if (clip.w <= 0 || clip.h <= 0 || right <= left || bottom <= top) {
        recordOf(target).clip = {0, 0, 0, 0};
        return;
    }
    recordOf(target).clip = {static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(right - left),
        static_cast<int32_t>(bottom - top)};
}

GfRect getClip(const GfTexture* target)
{
    return target ? recordOf(target).clip : GfRect{};
}

std::vector<GfRect> takeChangedAreas(GfTexture* target)
{
    return target ? recordOf(target).changed.take() : std::vector<GfRect>{};
}

void markAllChanged(GfTexture* target)
{
    if (target)
        recordOf(target).changed.add(wholeOf(*target));
}

void clearTexture(GfTexture* texture, uint32_t rgba)
{
    if (!texture)
        return;
    TextureRecord& record = recordOf(texture);
    // The RGBA value is reordered to the texture's byte order first. The opaque flag then follows
    // the fill pixel's alpha alone, since every pixel now equals it.
    const uint32_t pixel = pixelFromRgba(rgba, isAbgr(record.format));
    std::fill_n(record.pixels, record.pixelCount(), pixel);
    record.opaque = alphaOf(pixel) == 255;
    markAllChanged(texture);
}

} // namespace kel::gf
