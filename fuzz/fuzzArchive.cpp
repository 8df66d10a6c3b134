// Mounts any bytes as an archive, then opens, reads and seeks every member it lists. A broken
// archive or member must end in IOException or OutOfMemoryException, never in a crash.
#include "platform/Exception.h"
#include "platform/vfs/VfsArchive.h"
#include "platform/vfs/gfvfs.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// The archive reader takes a path; a memory file behind /proc keeps the disk out of the loop and
// leaves nothing behind however the run ends.
int inputFile()
{
    static const int descriptor = ::memfd_create("fuzz_archive", 0);
    return descriptor;
}

const std::string& inputPath()
{
    static const std::string path = "/proc/self/fd/" + std::to_string(inputFile());
    return path;
}

bool writeInput(const uint8_t* data, std::size_t size)
{
    return inputFile() >= 0 && ::ftruncate(inputFile(), 0) == 0 && ::pwrite(inputFile(), data, size, 0) == ssize_t(size);
}

void exercise(kel::VfsStream* stream)
{
    uint8_t buffer[4096];
    while (kel::vfsRead(buffer, 1, sizeof buffer, stream) > 0) {
    }
    kel::vfsSeek(stream, -7, SEEK_END);
    kel::vfsRead(buffer, 3, 5, stream);
    kel::vfsSeek(stream, 3, SEEK_SET);
    kel::vfsTell(stream);
    kel::vfsEof(stream);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (!writeInput(data, size))
        std::abort();
    std::unique_ptr<kel::VfsArchive> listing;
    try {
        listing = kel::VfsArchive::open(inputPath());
    } catch (const kel::IOException&) {
        return 0; // the program's mount would now say why and mount empty
    }

    kel::vfsMountArchive(inputPath(), "fuzz");
    for (const auto& entry : listing->entries()) {
        try {
            kel::VfsStream* stream = kel::vfsOpen("fuzz:" + entry.first, "rb");
            exercise(stream);
            kel::vfsClose(stream);
        } catch (const kel::IOException&) {
        } catch (const kel::OutOfMemoryException&) {
        }
    }
    kel::vfsUnmount("fuzz");
    return 0;
}
