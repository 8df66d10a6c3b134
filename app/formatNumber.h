#pragma once

#include <cstdint>
#include <string>

namespace kel {

// The decimal text of value with separator between groups of three digits counted from the
// right; a minus sign restarts the count.
std::string formatNumber(int32_t value, const std::string& separator);

} // namespace kel
