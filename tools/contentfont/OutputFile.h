// Writes a generated file whole: into a neighbour first, which then replaces the file, so a
// failed run never leaves a truncated font behind for the packer.
#pragma once

#include <cstddef>
#include <string>

namespace kel {

void writeWholeFile(const std::string& path, const void* data, std::size_t size);

} // namespace kel
