// The engine's stream interface: what document, image and sound readers pull bytes through.
// The shapes follow the C runtime's: seek answers 0 on success and 1 on failure.
#pragma once

#include <cstddef>
#include <string>

namespace kel {

class xuiIO {
public:
    virtual bool eof() = 0;
    virtual int seek(long offset) = 0; // from the start
    virtual int seek(long offset, int whence) = 0;
    virtual long tell() = 0;
    virtual std::size_t read(void* buffer, std::size_t size, std::size_t count) = 0;
    virtual std::size_t write(const void* buffer, std::size_t size, std::size_t count) = 0;
    virtual bool open(const std::string& path, const std::string& mode) = 0;
    virtual void close() = 0;
    virtual ~xuiIO() = default;
};

} // namespace kel
