/*
 * Writes the bytes to path plus ".part", flushes and closes that file, and only when all of this
 * succeeds renames it onto path. If the write, flush or close fails, the partial file is removed
 * and the error thrown names it.
 */
#include "OutputFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace kel {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

void writeWholeFile(const std::string& path, const void* data, std::size_t size)
{
    const std::string partial = path + ".part";
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(partial.c_str(), "wb"));
    if (!file)
        throw std::runtime_error(partial + ": " + std::strerror(errno));
    const bool written = std::fwrite(data, 1, size, file.get()) == size && std::fflush(file.get()) == 0;
    // errno is saved before fclose can overwrite it, so a failed write or flush reports its own
    // cause.
    const int writeError = errno;
    // Releasing the pointer first means the file is closed exactly once, here, where the result
    // can be checked.
    const bool closed = std::fclose(file.release()) == 0;
    std::error_code error;
    if (!written || !closed) {
        std::filesystem::remove(partial, error);
        throw std::runtime_error(partial + ": " + std::strerror(written ? errno : writeError));
    }
    // rename replaces any file already at path.
    std::filesystem::rename(partial, path, error);
    if (error)
        throw std::runtime_error(path + ": " + error.message());
}

} // namespace kel
