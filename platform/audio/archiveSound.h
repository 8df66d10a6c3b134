// Sounds are played only from archive members: the whole member is in memory, so the decoders
// read it in one piece. A file found only in a folder plays nothing, by design of the data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace kel {

// Calls use with the member's bytes while it is open; false (use not called) for a missing
// member, a folder file or an empty member. Never throws.
bool withArchiveSound(const std::string& path, const std::function<void(const uint8_t*, std::size_t)>& use);

} // namespace kel
