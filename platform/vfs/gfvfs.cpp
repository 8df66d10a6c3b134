/*
 * Keeps a process-wide table of named file systems and turns vfsOpen paths into heap-allocated
 * streams. A folder file system opens a disk file through the C runtime, while an archive file
 * system reads the whole member into a memory block. Each stream function then branches on the
 * stream's kind, forwarding disk files to stdio and serving memory blocks from block and position.
 * The current file system is stored by name and resolved on every open, so unmounting or
 * remounting takes effect at once.
 */
#include "gfvfs.h"

#include "VfsArchiveFormat.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <optional>

namespace kel {

namespace {

enum VfsFileSystemKind : int32_t {
    kVfsFolder = 1,
    kVfsArchive = 2
};

struct VfsFileSystem {
    int32_t kind = kVfsFolder;
    // Null for folder file systems. For archive ones VfsArchive::mount sets it, possibly to an
    // empty archive.
    std::unique_ptr<VfsArchive> archive;
};

struct MountTable {
    std::map<std::string, VfsFileSystem> fileSystems;
    // Kept by name, so remounting the current name keeps it current.
    std::optional<std::string> current;
};

MountTable& mountTable()
{
    // A function-local static, so the table is built on first use.
    static MountTable table;
    return table;
}

void mount(const std::string& name, VfsFileSystem fileSystem)
{
    // insert_or_assign destroys any file system already under name, together with its archive.
    mountTable().fileSystems.insert_or_assign(name, std::move(fileSystem));
}

VfsFileSystem* findFileSystem(const std::string& name)
{
    auto& fileSystems = mountTable().fileSystems;
    const auto found = fileSystems.find(name);
    return found == fileSystems.end() ? nullptr : &found->second;
}

VfsFileSystem* currentFileSystem()
{
    const auto& current = mountTable().current;
    return current ? findFileSystem(*current) : nullptr;
}

bool readable(const VfsStream* stream)
{
    // A stream is readable when it exists and is either a memory block or a disk file with a
    // handle. The handle-less stream of a missing folder file fails here.
    return stream && (stream->kind != kVfsDiskFile || stream->file);
}

// A missing file still gives a stream, without a handle.
VfsStream* openFolderFile(const std::string& path, const std::string& mode)
{
    std::string diskPath = path;
    std::replace(diskPath.begin(), diskPath.end(), '\\', '/');
    std::FILE* file = std::fopen(diskPath.c_str(), mode.c_str());
    // The data files are lower-case, while names in documents may not be, and the disk is
    // case-sensitive.
    if (!file && errno == ENOENT) {
        // The retry folds the whole path, directories included, so 'Img/A.PNG' also tries
        // 'img/a.png'. It runs only when the first open found no file and folding changed
        // something.
        const std::string folded = foldVfsName(diskPath);
        if (folded != diskPath)
            file = std::fopen(folded.c_str(), mode.c_str());
    }
    auto* stream = new VfsStream;
    stream->kind = kVfsDiskFile;
    stream->file = file;
    return stream;
}

} // namespace

void vfsMountFolder(const std::string& name)
{
    mount(name, VfsFileSystem{kVfsFolder, nullptr});
}

void vfsMountArchive(const std::string& path, const std::string& name)
{
    mount(name, VfsFileSystem{kVfsArchive, VfsArchive::mount(path)});
}

void vfsSelect(const std::string& name)
{
    if (findFileSystem(name))
        mountTable().current = name;
}

void vfsUnmount(const std::string& name)
{
    auto& table = mountTable();
    // Comparing the optional with a string gives false when nothing is current.
    if (table.current == name)
        table.current.reset();
    table.fileSystems.erase(name);
}

VfsStream* vfsOpen(const std::string& path, const std::string& mode)
{
    // Only the first colon splits, so 'data:a:b' looks for 'a:b' in 'data'. When name is not
    // mounted the prefix is still dropped, so 'x:a.png' with no 'x' opens 'a.png' in the current
    // file system.
    const std::size_t colon = path.find(':');
    const std::string name = colon == std::string::npos ? std::string() : path.substr(0, colon);
    const std::string rest = colon == std::string::npos ? path : path.substr(colon + 1);
    if (rest.empty())
        return nullptr;
    VfsFileSystem* fileSystem = colon == std::string::npos ? nullptr : findFileSystem(name);
    if (!fileSystem)
        fileSystem = currentFileSystem();
    if (!fileSystem)
        return nullptr;
    if (fileSystem->kind == kVfsFolder)
        return openFolderFile(rest, mode);

    auto stream = std::make_unique<VfsStream>();
    stream->kind = kVfsMemoryBlock;
    // If read throws for a missing member, the unique_ptr frees the stream, so nothing leaks.
    stream->block = fileSystem->archive->read(rest);
    return stream.release();
}

std::size_t vfsRead(void* buffer, std::size_t size, std::size_t count, VfsStream* stream)
{
    if (!readable(stream) || !buffer || size == 0 || count == 0)
        return 0;
    if (stream->kind == kVfsDiskFile)
        return std::fread(buffer, size, count, stream->file);

    // min keeps remaining from wrapping if position were past the length. Only whole items are
    // copied: with length 10, position 7, size 4 and count 2, remaining is 3 and nothing is read.
    const std::size_t remaining = stream->block.length - std::min(stream->position, stream->block.length);
    const std::size_t items = std::min(count, remaining / size);
    if (items == 0)
        return 0;
    std::memcpy(buffer, stream->block.bytes.get() + stream->position, items * size);
    stream->position += uint32_t(items * size);
    return items;
}

std::size_t vfsWrite(const void* buffer, std::size_t size, std::size_t count, VfsStream* stream)
{
    // Memory blocks and handle-less streams take no writes.
    if (!stream || stream->kind != kVfsDiskFile || !stream->file || !buffer)
        return 0;
    return std::fwrite(buffer, size, count, stream->file);
}

int vfsSeek(VfsStream* stream, long offset, int whence)
{
    if (!readable(stream))
        return 1;
    if (stream->kind == kVfsDiskFile)
        return std::fseek(stream->file, offset, whence) == 0 ? 0 : 1;

    // For example, with length 10 and SEEK_CUR from position 4, offset -6 clamps to 0, offset 3
    // gives 7, and offset 20 clamps to 10.
    const int64_t length = stream->block.length;
    int64_t base = 0;
    switch (whence) {
    case SEEK_SET: base = 0; break;
    case SEEK_CUR: base = stream->position; break;
    case SEEK_END: base = length; break;
    default: return 1;
    }
    if (length == 0)
        return 1;
    // Compared, not added, so that no offset can overflow.
    if (offset <= -base)
        stream->position = 0;
    else if (offset >= length - base)
        stream->position = uint32_t(length);
    else
        stream->position = uint32_t(base + offset);
    return 0;
}

long vfsTell(VfsStream* stream)
{
    if (!readable(stream))
        return -1;
    return stream->kind == kVfsDiskFile ? std::ftell(stream->file) : long(stream->position);
}

bool vfsEof(VfsStream* stream)
{
    if (!readable(stream))
        return true;
    if (stream->kind == kVfsDiskFile)
        return std::feof(stream->file) != 0;
    // A block without bytes counts as at the end.
    return !stream->block.bytes || stream->position >= stream->block.length;
}

int vfsClose(VfsStream* stream)
{
    if (!stream)
        return 0;
    // The handle-less stream of a missing folder file closes with 0.
    const int result = stream->kind == kVfsDiskFile && stream->file ? std::fclose(stream->file) : 0;
    delete stream;
    return result;
}

uint32_t vfsBlockLength(const VfsStream* stream)
{
    return stream && stream->kind == kVfsMemoryBlock ? stream->block.length : 0;
}

const uint8_t* vfsBlockData(const VfsStream* stream)
{
    return stream && stream->kind == kVfsMemoryBlock ? stream->block.bytes.get() : nullptr;
}

} // namespace kel
