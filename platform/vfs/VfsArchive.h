// The reading side of a packed archive: its directory, read once, and its members, read on
// demand through the one handle kept open on the file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace kel {

struct VfsEntry {
    uint32_t offset = 0; // from the start of the data area
    uint32_t unpackedLength = 0;
    uint32_t storedLength = 0;

    bool isRaw() const { return storedLength == unpackedLength; }
};

// A block of bytes owned by whoever holds it; not zero-filled first, since it is always read over.
struct VfsBlock {
    std::unique_ptr<uint8_t[]> bytes;
    uint32_t length = 0;
};

class VfsArchive {
public:
    // An archive with no members.
    VfsArchive() = default;

    // Reads the directory of the archive at path. Throws IOException "path: fault" when the file
    // cannot be opened or its directory does not fit the file.
    static std::unique_ptr<VfsArchive> open(const std::string& path);

    // The program's mount: like open, but a file that cannot be opened gives an empty archive
    // quietly, and a broken one an empty archive and one line on stderr naming file and fault.
    static std::unique_ptr<VfsArchive> mount(const std::string& path);

    // Folded member names (see foldVfsName) in order.
    const std::map<std::string, VfsEntry>& entries() const { return entries_; }

    // The whole contents of the member that path names, looked up folded. Throws
    // IOException(path) when there is no such member or it cannot be read or decoded whole, and
    // OutOfMemoryException when its length is beyond any real member's.
    VfsBlock read(const std::string& path) const;

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    using File = std::unique_ptr<std::FILE, FileCloser>;

    VfsArchive(File file, const std::string& path);
    void readDirectory(uint64_t fileSize);
    [[noreturn]] void fault(const std::string& what) const;
    void readBytes(uint64_t position, uint8_t* out, std::size_t length, const std::string& path) const;

    File file_;
    std::string path_;
    std::map<std::string, VfsEntry> entries_;
    uint64_t dataStart_ = 0;
    // Opens on other threads share the handle: a seek and its read must stay together.
    mutable std::mutex fileMutex_;
};

} // namespace kel
