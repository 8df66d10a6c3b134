/*
 * Decodes by taking the length and payload bits from a lead byte, folding in six bits from each
 * continuation byte, and then checking the range. A failure of any kind emits one U+FFFD and
 * restarts at the next byte, so each stray continuation byte after a bad lead gets its own
 * replacement. Encoding first maps surrogates and values beyond U+10FFFF to U+FFFD, then picks the
 * shortest form for the range, so encodeUtf8 always produces well-formed UTF-8.
 */
#include "utf8.h"

namespace kel {

namespace {

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the sequence a lead byte starts and the bits it carries; 0 for a bad lead byte.
int sequenceLength(unsigned char lead, char32_t& bits)
{
    if (lead < 0x80) {
        bits = lead;
        return 1;
    }
    // C0 and C1 are excluded because they could only encode values below 0x80 in two bytes. Leads
    // F5 and above would exceed U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        bits = lead & 0x1F;
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        bits = lead & 0x0F;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        bits = lead & 0x07;
        return 4;
    }
    return 0;
}

bool isValidCodePoint(char32_t codePoint, int length)
{
    // Indexed by sequence length, this rejects overlong forms. For example, E0 80 80 decodes to 0
    // in three bytes, which is below 0x800.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    return codePoint >= kSmallest[length] && codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

} // namespace

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string codePoints;
    // An upper bound, since each byte yields at most one code point.
    codePoints.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t codePoint = 0;
        const int length = sequenceLength(static_cast<unsigned char>(text[i]), codePoint);
        // A sequence that runs past the end of text is invalid.
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const unsigned char byte = static_cast<unsigned char>(text[i + k]);
            valid = isContinuation(byte);
            // A byte that fails the test is still folded in. The loop then stops and the value is
            // discarded.
            codePoint = (codePoint << 6) | (byte & 0x3F);
        }
        if (valid && isValidCodePoint(codePoint, length)) {
            codePoints.push_back(codePoint);
            i += length;
        } else {
            codePoints.push_back(kReplacementCharacter);
            // Advancing by a single byte means a cut sequence such as E2 82 followed by "A" yields
            // U+FFFD, U+FFFD, "A".
            ++i;
        }
    }
    return codePoints;
}

void appendUtf8(std::string& text, char32_t codePoint)
{
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        codePoint = kReplacementCharacter;
    if (codePoint < 0x80) {
        text.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        // U+00E9, for example, becomes C3 A9.
        text.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        text.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        text.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        text.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        text.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

std::string encodeUtf8(std::u32string_view text)
{
    std::string encoded;
    // One byte per code point, the least the result can need.
    encoded.reserve(text.size());
    for (char32_t codePoint : text)
        appendUtf8(encoded, codePoint);
    return encoded;
}

} // namespace kel
