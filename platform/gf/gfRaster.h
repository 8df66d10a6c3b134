// The graphics library's software rasteriser: texture lifetime, render-target state, drawing,
// transforms and image codecs. Pure pixel code over 32-bit straight-alpha textures (ARGB8888 and
// ABGR8888); the back ends and the exported functions call it, nothing here knows SDL.
//
// Every texture handed out by these functions is a library record derived from GfTexture and
// must be released with freeTexture (never delete it directly). Pixels are 32-bit words in the
// texture's format, rows are width * 4 bytes apart. Straight alpha everywhere.
#pragma once

#include "platform/gf/gfTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kel::gf {

// Largest side of a texture, and largest number of pixels (256 MiB of storage).
inline constexpr int32_t kMaxTextureSide = 16384;
inline constexpr int64_t kMaxTexturePixels = int64_t{1} << 26;

bool isSupportedFormat(const GfPixelFormat& format); // ARGB8888 or ABGR8888
bool isAbgr(const GfPixelFormat& format);

// ---- Texture lifetime -------------------------------------------------------------------------

// A new texture of transparent pixels (all words 0), alpha byte 255, reference count 0, clip the
// whole texture. Null for an unsupported format, a side <= 0, or a size above the caps.
GfTexture* createTexture(int width, int height, GfPixelFormat format);
// A deep copy (pixels, format, alpha byte); reference count 0. Null for null.
GfTexture* copyTexture(const GfTexture* texture);
// Frees the texture when its reference count is 0 or less; never decrements. Null is ignored.
void freeTexture(GfTexture* texture);
// The pixels for direct access. unlockTexture re-examines whether every pixel is opaque (the
// fast copy path depends on it) and marks the whole texture changed.
void* lockTexture(GfTexture* texture);
void unlockTexture(GfTexture* texture);

// ---- Render-target state ------------------------------------------------------------------------

// The clip rectangle of a texture used as a render target, clamped to the texture. A clip with
// no area draws nothing. New textures clip to themselves.
void setClip(GfTexture* target, GfRect clip);
GfRect getClip(const GfTexture* target);

// The areas drawn into since the previous call (empty when nothing was drawn). The list is short:
// overlapping areas are merged, and beyond a few areas they collapse into their bounding box.
std::vector<GfRect> takeChangedAreas(GfTexture* target);
// Marks the whole texture changed (mode switches, direct pixel access).
void markAllChanged(GfTexture* target);

// ---- Drawing ------------------------------------------------------------------------------------

// Draws a kind-4 rectangle into target (other kinds are ignored). Corners are inclusive; a
// rectangle whose second corner lies left of or above the first is empty.
// With a bound texture: the texels (u0, v0)..(u1, v1) go to the screen rectangle (x0, y0)..(x1, y1),
// 1:1 when the sizes match, else by nearest sampling; corner[0].extra is the vertex alpha
// (0..255; larger values count as 255). The texture's own alpha byte is not applied here: the
// caller passes it as the vertex alpha. Without a bound texture: a fill with corner[0].extra as
// 0xRRGGBBAA. The destination is clipped to the target's clip, and the source to the bound
// texture; bound may be the target itself.
void drawGeometry(GfTexture* target, const GfTexture* bound, const GfGeometry& geometry);

// Sets every pixel of the texture (ignoring its clip) to the colour 0xRRGGBBAA.
void clearTexture(GfTexture* texture, uint32_t rgba);

// ---- Transforms -----------------------------------------------------------------------------------
// Each returns a new texture (reference count 0, alpha byte copied, same format) or null for a
// null source, a non-finite argument or a result that would be empty or above the caps.

// Rotates by degrees; a positive angle turns the picture counter-clockwise as seen on screen.
// Multiples of 90 (including 0, 360 and negative ones) are exact pixel permutations, with width and
// height swapped for odd quarter turns. Other angles sample bilinearly; the result is the rotated
// bounding box with transparent corners.
GfTexture* rotateTexture(const GfTexture* texture, float degrees);
// Scales to round(width * |sx|) x round(height * |sy|) with bilinear sampling; a negative factor
// also mirrors along that axis.
GfTexture* scaleTexture(const GfTexture* texture, float sx, float sy);
// Scales, then rotates.
GfTexture* transformTexture(const GfTexture* texture, float degrees, float sx, float sy);

// ---- Image codecs -------------------------------------------------------------------------------

// Decodes a PNG (any colour type, alpha kept) or a JPEG (opaque) chosen by the data's signature,
// into an ARGB8888 texture with reference count 0. Null for unknown, corrupt or truncated data or
// absurd dimensions; the reason goes to *error when given (the caller names the file).
GfTexture* decodeImage(const uint8_t* data, std::size_t size, std::string* error = nullptr);
// Encodes the texture as an 8-bit RGBA PNG (either format). False on failure.
bool encodePng(const GfTexture* texture, std::vector<uint8_t>& out);
// Writes the texture as a PNG file; the file is replaced only when it was written completely.
bool savePng(const GfTexture* texture, const char* path);

} // namespace kel::gf
