// Reads a whole file for the document loader, bytes as they are.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kel {

// A host path (see isHostPath) is read straight from the disk, any other through vfsOpen "rb". Nothing
// when the file is missing, is not a regular file, or gives fewer bytes than its length.
// IOException and OutOfMemoryException from vfsOpen pass through; a disk file beyond any real
// document's length raises OutOfMemoryException too.
std::optional<std::vector<uint8_t>> readWholeFile(const std::string& path);

} // namespace kel
