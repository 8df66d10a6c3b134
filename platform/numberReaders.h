// Number readers with the C runtime's contract on 32-bit Windows, for every number read from a
// document, a configuration or a saved game: leading blanks and a sign are allowed, reading stops
// at the first character that does not fit, nothing readable gives 0. Integers saturate at the
// 32-bit range; decimals are always read with "." whatever the locale.
#pragma once

#include <cstdint>
#include <string_view>

namespace kel {

int32_t readInteger(std::string_view text);
double readDecimal(std::string_view text);

} // namespace kel
