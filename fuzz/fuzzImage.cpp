// Decodes any bytes as a picture file. Broken data must end in a null texture and a reason,
// never in a crash, a leak or an endless decode. A picture that does decode must be a sound
// texture, and a small one must come back unchanged through the PNG writer.
#include "platform/gf/gfRaster.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using TexturePointer = std::unique_ptr<kel::GfTexture, decltype(&kel::gf::freeTexture)>;

// Encoding is slow next to decoding; the round trip on small pictures finds the same faults.
constexpr int64_t kRoundTripPixels = 64 * 64;

TexturePointer decode(const uint8_t* data, std::size_t size, std::string& error)
{
    return TexturePointer(kel::gf::decodeImage(data, size, &error), kel::gf::freeTexture);
}

bool isSound(const kel::GfTexture& texture)
{
    return texture.pixels != nullptr && texture.width > 0 && texture.height > 0
        && texture.width <= kel::gf::kMaxTextureSide && texture.height <= kel::gf::kMaxTextureSide
        && int64_t{texture.width} * texture.height <= kel::gf::kMaxTexturePixels && texture.pitch == texture.width * 4
        && texture.refCount == 0;
}

bool samePixels(const kel::GfTexture& a, const kel::GfTexture& b)
{
    return a.width == b.width && a.height == b.height
        && std::memcmp(a.pixels, b.pixels, std::size_t(a.pitch) * std::size_t(a.height)) == 0;
}

void checkRoundTrip(const kel::GfTexture& texture)
{
    std::vector<uint8_t> png;
    if (!kel::gf::encodePng(&texture, png))
        std::abort();
    std::string error;
    const TexturePointer again = decode(png.data(), png.size(), error);
    if (!again || !samePixels(texture, *again))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    std::string error;
    const TexturePointer texture = decode(data, size, error);
    if (!texture) {
        // The caller puts the file's name in front of this; an empty reason would tell nothing.
        if (error.empty())
            std::abort();
        return 0;
    }
    if (!isSound(*texture))
        std::abort();
    if (int64_t{texture->width} * texture->height <= kRoundTripPixels)
        checkRoundTrip(*texture);
    return 0;
}
