// Writing finished pictures: PNG with straight alpha for everything drawn over something else,
// JPEG for opaque full-screen pictures. A failure throws std::runtime_error saying what went
// wrong; the caller knows which picture it was writing and names it.
#pragma once

#include <cairo.h>

#include <filesystem>

namespace kel::art {

void writePng(cairo_surface_t* image, const std::filesystem::path& path);
void writeJpeg(cairo_surface_t* image, const std::filesystem::path& path, int quality);
// True when every pixel is either fully transparent or fully opaque.
bool hasHardEdges(cairo_surface_t* image);

} // namespace kel::art
