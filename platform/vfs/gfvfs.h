// The virtual file system every reader of game data goes through: a table of named file systems
// (a folder on disk, or a packed archive) and the streams opened from them. The stream functions
// have the shapes of the C runtime's, so the graphics library's file callbacks can forward to them.
//
// A path "name:rest" opens rest in the file system mounted as name, or in the current one when
// name is not mounted; a path without a colon opens in the current one.
// The table belongs to the main thread; an open stream may be read on any one thread.
#pragma once

#include "VfsArchive.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace kel {

enum VfsStreamKind : int32_t {
    kVfsDiskFile = 1,   // a file of a folder; its handle is null when the file is missing
    kVfsMemoryBlock = 2 // an archive member, read whole
};

struct VfsStream {
    int32_t kind = kVfsDiskFile;
    std::FILE* file = nullptr;
    VfsBlock block;
    uint32_t position = 0;
};

// Enters a file system under name, replacing one mounted there before. Files of a folder file
// system are named relative to the working directory. An archive that cannot be opened mounts
// empty; a broken one mounts empty and is reported on stderr.
void vfsMountFolder(const std::string& name);
void vfsMountArchive(const std::string& path, const std::string& name);

// Makes a mounted file system current; another name leaves the current one.
void vfsSelect(const std::string& name);

// Destroys the file system mounted as name (none current afterwards if it was); nothing for a
// name that is not mounted.
void vfsUnmount(const std::string& name);

// A stream for path, owned by the caller until vfsClose; null for an empty path or when there is
// no file system to open it in. A missing folder file gives a stream without a handle, on which
// every operation is safe. Throws IOException(path) for a missing or unreadable archive member
// and OutOfMemoryException for one too large to hold. The mode applies to folder files only.
VfsStream* vfsOpen(const std::string& path, const std::string& mode);

// Whole items read or written. Memory blocks are read-only.
std::size_t vfsRead(void* buffer, std::size_t size, std::size_t count, VfsStream* stream);
std::size_t vfsWrite(const void* buffer, std::size_t size, std::size_t count, VfsStream* stream);

// 0 on success, 1 on failure. whence: 0 from the start, 1 from the position, 2 from the end.
// In a memory block the position is clamped to 0 .. length; a block of length 0 fails every seek.
int vfsSeek(VfsStream* stream, long offset, int whence);

// The position; -1 without a stream or handle.
long vfsTell(VfsStream* stream);

// True at the end, and without a stream or handle.
bool vfsEof(VfsStream* stream);

// Frees the stream; the C runtime's close result for a folder file, else 0.
int vfsClose(VfsStream* stream);

// A memory block's length and bytes; 0 and null for folder files.
uint32_t vfsBlockLength(const VfsStream* stream);
const uint8_t* vfsBlockData(const VfsStream* stream);

} // namespace kel
