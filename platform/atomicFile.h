// Writing the player's files so that nothing they had is ever lost: a file is written whole to a
// temporary file beside it, flushed to the disk, then renamed over the old one, so a crash or a
// full disk leaves either the old file or the new one, never half of either. A file that cannot
// be read is kept aside before anything replaces it.
#pragma once

#include <string>
#include <string_view>

namespace kel {

// Throws Win32Exception (detail: the path) when the file cannot be written; the old file stays.
void writeFileAtomically(const std::string& path, std::string_view content);

// Renames the file at path to path + ".bad" (replacing an older one) and says so on stderr.
// Nothing happens when there is no such file. Returns the new name, or empty.
std::string keepAside(const std::string& path);

} // namespace kel
