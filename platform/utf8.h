// UTF-8 text to code points and back. Malformed bytes decode as U+FFFD, one per byte, so a
// broken text never stops a reader.
#pragma once

#include <string>
#include <string_view>

namespace kel {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);
void appendUtf8(std::string& text, char32_t codePoint);

} // namespace kel
