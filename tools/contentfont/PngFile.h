// Encodes an RGBA picture as an 8-bit RGBA PNG with no time or text chunks and a fixed
// compression level, so the same pixels always give the same bytes.
#pragma once

#include "RgbaImage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kel {

// name is the picture's file, for the message when encoding fails.
std::vector<uint8_t> encodePng(const RgbaImage& image, const std::string& name);

} // namespace kel
