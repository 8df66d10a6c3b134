// Row loops: plain C++ over blendPixel/blendOverOpaque, and on x86-64 an SSE2 version of the
// opaque-target blend, four pixels at a time in 16-bit lanes. Every intermediate value of
// s * a + d * (255 - a) and of the rounding stays below 65536, so the lanes compute exactly the
// scalar formula.
#include "platform/gf/gfBlendRow.h"

#include "platform/gf/gfBlend.h"
#include "platform/gf/gfPixel.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kel::gf {

namespace {

// Swap is a template argument, so each row loop is compiled once per layout and never tests it per
// pixel.
template <bool Swap> uint32_t loadPixel(const uint32_t* source, int32_t i)
{
    return Swap ? swapRedBlue(source[i]) : source[i];
}

// Used only for RowMode::Copy, where blendPixel would give the source itself, so the destination
// is never read. Without Swap the whole row is one memcpy.
template <bool Swap> void copyRow(uint32_t* __restrict destination, const uint32_t* __restrict source, int32_t count)
{
    if constexpr (Swap)
        for (int32_t i = 0; i < count; ++i)
            destination[i] = swapRedBlue(source[i]);
    else
        std::memcpy(destination, source, static_cast<std::size_t>(count) * sizeof(uint32_t));
}

// The reference loop for opaque targets: the weight is the source alpha scaled by vertex alpha,
// and blendOverOpaque keeps the result opaque. The SSE2 loop's last zero to three pixels also come
// here.
template <bool Swap>
void blendRowOverOpaqueScalar(
    uint32_t* __restrict destination, const uint32_t* __restrict source, int32_t count, uint32_t vertexAlpha)
{
    for (int32_t i = 0; i < count; ++i) {
        const uint32_t s = loadPixel<Swap>(source, i);
        destination[i] = blendOverOpaque(s, destination[i], effectiveAlpha(alphaOf(s), vertexAlpha));
    }
}

#if defined(__SSE2__)

// div255 in eight 16-bit lanes. The largest input, 255 * 255 = 65025, becomes 65153 after adding
// 128 and 65153 + 254 = 65407 before the final shift, so no lane wraps.
__m128i div255Lanes(__m128i x)
{
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Two pixels widened to 16-bit lanes (B, G, R, A, B, G, R, A in ARGB order).
__m128i blendTwo(__m128i s, __m128i d, __m128i vertexAlpha)
{
    // Shuffle mask 0xFF repeats each pixel's alpha lane across its four lanes, giving a weight per
    // lane. The alpha lane's own result is discarded by the caller's OR with opaque.
    const __m128i sourceAlpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    const __m128i a = div255Lanes(_mm_mullo_epi16(sourceAlpha, vertexAlpha));
    const __m128i inverse = _mm_sub_epi16(_mm_set1_epi16(255), a);
    // Each product is at most 255 * 255 and the two weights add to 255, so the sum stays at or
    // below 65025 and the low 16 bits from mullo are exact.
    return div255Lanes(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, inverse)));
}

// Keeps the alpha and green bytes of each 32-bit pixel and exchanges the other two.
__m128i swapLanesRedBlue(__m128i p)
{
    const __m128i kept = _mm_and_si128(p, _mm_set1_epi32(static_cast<int>(0xFF00FF00u)));
    const __m128i low = _mm_and_si128(_mm_srli_epi32(p, 16), _mm_set1_epi32(0xFF));
    const __m128i high = _mm_slli_epi32(_mm_and_si128(p, _mm_set1_epi32(0xFF)), 16);
    return _mm_or_si128(kept, _mm_or_si128(low, high));
}

template <bool Swap>
void blendRowOverOpaque(
    uint32_t* __restrict destination, const uint32_t* __restrict source, int32_t count, uint32_t vertexAlpha)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i alphaLanes = _mm_set1_epi16(static_cast<int16_t>(vertexAlpha));
    int32_t i = 0;
    for (; i + 4 <= count; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        if (Swap)
            s = swapLanesRedBlue(s);
        // Four transparent source pixels leave the destination as it is; four opaque ones at full
        // vertex alpha replace it: both are what the formula gives.
        const int transparent = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, opaque), zero));
        if (transparent == 0xFFFF)
            continue;
        auto* to = reinterpret_cast<__m128i*>(destination + i);
        // At vertex alpha 255 the weight is div255(255 * 255) = 255, so a fully opaque group is
        // stored as it is.
        if (vertexAlpha == 255 && _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, opaque), opaque)) == 0xFFFF) {
            _mm_storeu_si128(to, s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(to);
        // Pixels 0 and 1 go to the low half and pixels 2 and 3 to the high half, each byte widened
        // to a 16-bit lane.
        const __m128i low = blendTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), alphaLanes);
        const __m128i high = blendTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), alphaLanes);
        // Every result is at most 255, so the saturating pack loses nothing. The OR sets each
        // alpha to 255, as blendOverOpaque does.
        _mm_storeu_si128(to, _mm_or_si128(_mm_packus_epi16(low, high), opaque));
    }
    blendRowOverOpaqueScalar<Swap>(destination + i, source + i, count - i, vertexAlpha);
}

#else

template <bool Swap>
void blendRowOverOpaque(
    uint32_t* __restrict destination, const uint32_t* __restrict source, int32_t count, uint32_t vertexAlpha)
{
    blendRowOverOpaqueScalar<Swap>(destination, source, count, vertexAlpha);
}

#endif

// Skipping alpha-0 texels only saves work, because blendPixel returns the destination for them
// anyway.
template <bool Swap>
void blendRow(uint32_t* __restrict destination, const uint32_t* __restrict source, int32_t count, uint32_t vertexAlpha)
{
    for (int32_t i = 0; i < count; ++i) {
        const uint32_t s = loadPixel<Swap>(source, i);
        if (alphaOf(s) != 0)
            destination[i] = blendPixel(s, destination[i], vertexAlpha);
    }
}

template <bool Swap>
void drawRowAs(RowMode mode, uint32_t* destination, const uint32_t* source, int32_t count, uint32_t vertexAlpha)
{
    switch (mode) {
    case RowMode::Copy: copyRow<Swap>(destination, source, count); break;
    case RowMode::BlendOverOpaque: blendRowOverOpaque<Swap>(destination, source, count, vertexAlpha); break;
    case RowMode::Blend: blendRow<Swap>(destination, source, count, vertexAlpha); break;
    }
}

} // namespace

// Turns the run-time swap flag into the template argument once per row.
void drawRow(
    RowMode mode, bool swapRedBlue, uint32_t* destination, const uint32_t* source, int32_t count, uint32_t vertexAlpha)
{
    if (swapRedBlue)
        drawRowAs<true>(mode, destination, source, count, vertexAlpha);
    else
        drawRowAs<false>(mode, destination, source, count, vertexAlpha);
}

} // namespace kel::gf
