/*
 * Forwards each xuiIO operation to the matching vfs call on the held stream. open replaces any
 * stream held, and close resets the stream to null.
 */
#include "xuiFS.h"

namespace kel {

bool xuiFS::eof()
{
    return vfsEof(stream_);
}

int xuiFS::seek(long offset)
{
    return seek(offset, SEEK_SET);
}

int xuiFS::seek(long offset, int whence)
{
    return vfsSeek(stream_, offset, whence);
}

long xuiFS::tell()
{
    return vfsTell(stream_);
}

std::size_t xuiFS::read(void* buffer, std::size_t size, std::size_t count)
{
    return vfsRead(buffer, size, count, stream_);
}

std::size_t xuiFS::write(const void* buffer, std::size_t size, std::size_t count)
{
    return vfsWrite(buffer, size, count, stream_);
}

bool xuiFS::open(const std::string& path, const std::string& mode)
{
    // Closing first keeps a reopen from leaving the earlier stream open.
    close();
    stream_ = vfsOpen(path, mode);
    return stream_ != nullptr;
}

void xuiFS::close()
{
    vfsClose(stream_);
    // Reset so that later calls and the destructor see the closed state.
    stream_ = nullptr;
}

xuiFS::~xuiFS()
{
    close();
}

} // namespace kel
