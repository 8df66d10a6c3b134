/*
 * Implements name folding and the UTF-16LE conversions for directory names, using the platform's
 * UTF-8 helpers. The reader turns stored names into UTF-8, and the writer turns UTF-8 names back
 * into UTF-16LE.
 */
#include "VfsArchiveFormat.h"

#include "platform/utf8.h"

namespace kel {

namespace {

bool isHighSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit < 0xDC00;
}

bool isLowSurrogate(char32_t unit)
{
    return unit >= 0xDC00 && unit < 0xE000;
}

char32_t unitAt(const uint8_t* bytes, std::size_t index)
{
    // Builds unit index from its two little-endian bytes, so bytes must hold at least 2 * (index +
    // 1).
    return char32_t(bytes[2 * index]) | char32_t(bytes[2 * index + 1]) << 8;
}

void appendUtf16le(std::vector<uint8_t>& out, char32_t unit)
{
    out.push_back(uint8_t(unit));
    out.push_back(uint8_t(unit >> 8));
}

} // namespace

std::string foldVfsName(std::string name)
{
    // Works byte by byte, so multi-byte UTF-8 sequences pass through unchanged: none of their
    // bytes lie in 'A' to 'Z'.
    for (char& c : name) {
        if (c == '\\')
            c = '/';
        else if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return name;
}

std::string utf16leToUtf8(const uint8_t* bytes, std::size_t units)
{
    std::string out;
    out.reserve(units);
    for (std::size_t i = 0; i < units; ++i) {
        const char32_t unit = unitAt(bytes, i);
        // A pair combines as 0x10000 + (high - 0xD800) * 1024 + (low - 0xDC00), so D83D DE00 gives
        // 0x1F600. A high surrogate that comes last, or is followed by a unit that is not a low
        // surrogate, is taken alone.
        if (isHighSurrogate(unit) && i + 1 < units && isLowSurrogate(unitAt(bytes, i + 1))) {
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (unitAt(bytes, i + 1) - 0xDC00));
            ++i;
        } else {
            appendUtf8(out, unit); // a lone surrogate becomes U+FFFD
        }
    }
    return out;
}

std::optional<std::vector<uint8_t>> utf8ToUtf16le(const std::string& text)
{
    const std::u32string codePoints = decodeUtf8(text);
    // The decoder replaces malformed bytes; a text that does not come back unchanged had some.
    if (encodeUtf8(codePoints) != text)
        return std::nullopt;
    std::vector<uint8_t> out;
    out.reserve(2 * codePoints.size());
    for (char32_t c : codePoints) {
        // Code points from 0x10000 up are split into a high and a low unit, for example 0x1F600
        // into D83D and then DE00.
        if (c >= 0x10000) {
            appendUtf16le(out, 0xD800 + ((c - 0x10000) >> 10));
            appendUtf16le(out, 0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            appendUtf16le(out, c);
        }
    }
    return out;
}

} // namespace kel
