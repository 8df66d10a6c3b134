// An xuiIO over one stream of the virtual file system.
#pragma once

#include "xuiIO.h"

#include "platform/vfs/gfvfs.h"

namespace kel {

class xuiFS : public xuiIO {
public:
    xuiFS() = default;
    xuiFS(const xuiFS&) = delete;
    xuiFS& operator=(const xuiFS&) = delete;

    // Without an open stream: eof true, seek 1, tell -1, read and write 0.
    bool eof() override;
    int seek(long offset) override;
    int seek(long offset, int whence) override;
    long tell() override;
    std::size_t read(void* buffer, std::size_t size, std::size_t count) override;
    // Folder files only; archive members are read-only.
    std::size_t write(const void* buffer, std::size_t size, std::size_t count) override;
    // vfsOpen, after closing any stream held; false when it gives no stream. Its exceptions
    // (a missing archive member) pass to the caller.
    bool open(const std::string& path, const std::string& mode) override;
    void close() override;
    ~xuiFS() override;

    // For handing a whole member on (vfsBlockData); null when closed.
    VfsStream* stream() const { return stream_; }

private:
    VfsStream* stream_ = nullptr;
};

} // namespace kel
