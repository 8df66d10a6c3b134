/*
 * Implements the write-then-rename scheme with POSIX calls, removing the temporary file before
 * throwing once it has been opened. Also renames an unreadable file aside.
 */
#include "atomicFile.h"

#include "Exception.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kel {

namespace {

// The message is the system text for the error number and the detail is the target path; an empty
// temporary means there is nothing to remove.
[[noreturn]] void failWriting(const std::string& path, int errorNumber, const std::string& temporary)
{
    if (!temporary.empty())
        ::unlink(temporary.c_str());
    throw Win32Exception(std::strerror(errorNumber), __FILE_NAME__, __LINE__, path);
}

bool writeAll(int descriptor, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        // A write interrupted by a signal is retried, and a short write goes on with the rest.
        // Zero bytes written counts as failure, so the loop cannot spin.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

void writeFileAtomically(const std::string& path, std::string_view content)
{
    // The process id in the name keeps two running copies from writing to the same temporary file.
    const std::string temporary = path + ".tmp" + std::to_string(::getpid());
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0)
        failWriting(path, errno, {});
    if (!writeAll(descriptor, content) || ::fsync(descriptor) != 0) {
        // A zero-byte write fails without setting errno, so EIO is reported then; errno is read
        // before close can change it.
        const int error = errno ? errno : EIO;
        ::close(descriptor);
        failWriting(path, error, temporary);
    }
    if (::close(descriptor) != 0)
        failWriting(path, errno, temporary);
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        failWriting(path, errno, temporary);
}

std::string keepAside(const std::string& path)
{
    struct stat info {};
    // With no file there, there is nothing to keep aside and no message is printed.
    if (::stat(path.c_str(), &info) != 0)
        return {};
    const std::string aside = path + ".bad";
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        std::fprintf(stderr, "%s: cannot be read, and cannot be kept aside: %s\n", path.c_str(), std::strerror(errno));
        return {};
    }
    std::fprintf(stderr, "%s: cannot be read; kept as %s\n", path.c_str(), aside.c_str());
    return aside;
}

} // namespace kel
