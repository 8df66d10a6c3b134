/*
 * Reads a whole file into a byte vector, taking host paths straight from the disk and any other
 * path through the virtual file system. Disk files and stream-backed files share readDiskFile,
 * while a memory-block stream is copied out of its block. The unique_ptr deleters close each FILE
 * or stream on every return, including when OutOfMemoryException is thrown.
 */
#include "wholeFile.h"

#include "VfsArchiveFormat.h"
#include "gfvfs.h"
#include "platform/Exception.h"
#include "platform/sglPath.h"

#include <memory>
#include <sys/stat.h>

namespace kel {

namespace {

struct StreamCloser {
    void operator()(VfsStream* stream) const { vfsClose(stream); }
};

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Gets the size by seeking to the end and reading the position, then seeks back and reads
// everything with one fread. A failed stat, seek or tell, a file that is not a regular file, or a
// short read gives nothing. An empty regular file gives an empty vector, because a zero-byte fread
// returns 0, which matches the size.
std::optional<std::vector<uint8_t>> readDiskFile(std::FILE* file)
{
    // A directory opens too on Linux, and its size is no byte count.
    struct stat info {};
    if (::fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    if (std::fseek(file, 0, SEEK_END) != 0)
        return std::nullopt;
    const long length = std::ftell(file);
    if (length < 0 || std::fseek(file, 0, SEEK_SET) != 0)
        return std::nullopt;
    // Failing before the allocation, as an archive member of that length would.
    if (uint64_t(length) > kVfsMaxUnpackedLength)
        KEL_THROW(OutOfMemoryException);
    std::vector<uint8_t> bytes(static_cast<std::size_t>(length));
    if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size())
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<std::vector<uint8_t>> readWholeFile(const std::string& path)
{
    if (isHostPath(path)) {
        const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
        return file ? readDiskFile(file.get()) : std::nullopt;
    }
    const std::unique_ptr<VfsStream, StreamCloser> stream(vfsOpen(path, "rb"));
    if (!stream)
        return std::nullopt;
    // A memory block is copied directly, with its length from vfsBlockLength, and no FILE is
    // involved.
    if (stream->kind == kVfsMemoryBlock) {
        const uint8_t* bytes = vfsBlockData(stream.get());
        return std::vector<uint8_t>(bytes, bytes + vfsBlockLength(stream.get()));
    }
    // A stream that is neither a memory block nor backed by a FILE yields nothing.
    if (!stream->file)
        return std::nullopt;
    return readDiskFile(stream->file);
}

} // namespace kel
