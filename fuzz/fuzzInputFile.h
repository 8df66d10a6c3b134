// The readers under test take a path: each input goes into a memory file reached through /proc,
// which keeps the disk out of the loop and leaves nothing behind however the run ends.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace kel::fuzz {

inline const std::string& inputPath(const uint8_t* data, std::size_t size)
{
    static const int descriptor = ::memfd_create("fuzz_input", 0);
    static const std::string path = "/proc/self/fd/" + std::to_string(descriptor);
    if (descriptor < 0 || ::ftruncate(descriptor, 0) != 0 || ::pwrite(descriptor, data, size, 0) != ssize_t(size))
        std::abort();
    return path;
}

} // namespace kel::fuzz
