/*
 * Reads a packed archive: open checks that the path is a regular file, and readDirectory parses
 * and checks every record once to fill entries_. read then looks up a folded name, finds the
 * member at dataStart_ plus its offset, and returns it either raw or decoded through
 * decodeLzmaMember. All member reads go through readBytes, which holds fileMutex_ so that a seek
 * and its read on the shared handle are never split by another thread. mount wraps open so that a
 * missing or broken file becomes an empty archive instead of an exception.
 */
#include "VfsArchive.h"

#include "LzmaMember.h"
#include "VfsArchiveFormat.h"
#include "platform/Exception.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace kel {

namespace {

// Uses nothrow new so that a failed allocation becomes OutOfMemoryException. The buffer is left
// uninitialised, and callers fill all length bytes.
VfsBlock allocateBlock(uint32_t length)
{
    VfsBlock block;
    block.bytes.reset(new (std::nothrow) uint8_t[length]);
    if (!block.bytes)
        KEL_THROW(OutOfMemoryException);
    block.length = length;
    return block;
}

} // namespace

VfsArchive::VfsArchive(File file, const std::string& path) : file_(std::move(file)), path_(path)
{
}

std::unique_ptr<VfsArchive> VfsArchive::open(const std::string& path)
{
    // The handle stays at offset 0 until readDirectory, which reads in order without seeking, so
    // it must run before any readBytes call.
    File file(std::fopen(path.c_str(), "rb"));
    if (!file)
        KEL_THROW(IOException, path + ": " + std::strerror(errno));
    struct stat info {};
    // Uses fstat on the open handle rather than on the path, so the size checked is that of the
    // file actually read. Directories and devices are refused.
    if (::fstat(fileno(file.get()), &info) != 0 || !S_ISREG(info.st_mode))
        KEL_THROW(IOException, path + ": not a regular file");
    std::unique_ptr<VfsArchive> archive(new VfsArchive(std::move(file), path));
    archive->readDirectory(uint64_t(info.st_size));
    return archive;
}

std::unique_ptr<VfsArchive> VfsArchive::mount(const std::string& path)
{
    struct stat info {};
    // A path that stat cannot see mounts empty with no message. Only IOException from open is
    // reported and swallowed; other exceptions still propagate.
    if (::stat(path.c_str(), &info) != 0)
        return std::make_unique<VfsArchive>();
    try {
        return open(path);
    } catch (const IOException& error) {
        std::fprintf(stderr, "%s (mounted empty)\n", error.message().c_str());
        return std::make_unique<VfsArchive>();
    }
}

void VfsArchive::readDirectory(uint64_t fileSize)
{
    const char* const truncated = "the directory runs past the end of the file";
    std::FILE* file = file_.get();

    uint8_t fixed[kVfsRecordFixedSize];
    if (fileSize < kVfsCountSize || std::fread(fixed, 1, kVfsCountSize, file) != kVfsCountSize)
        fault("too short to hold a directory");
    const uint32_t count = readLe32(fixed);
    // Each record takes at least 16 bytes, so the count is bounded before reserve. For example, a
    // 100-byte file allows at most (100 - 4) / 16 = 6 members.
    if (count > (fileSize - kVfsCountSize) / kVfsRecordFixedSize)
        fault("a member count of " + std::to_string(count) + " does not fit in the file");

    std::vector<std::pair<std::string, VfsEntry>> records;
    records.reserve(count);
    std::vector<uint8_t> name;
    uint64_t position = kVfsCountSize;
    for (uint32_t i = 0; i < count; ++i) {
        // fileSize - position cannot underflow, because position only grows by record sizes
        // already checked to fit.
        if (fileSize - position < kVfsRecordFixedSize || std::fread(fixed, 1, kVfsRecordFixedSize, file) != kVfsRecordFixedSize)
            fault(truncated);
        const VfsEntry entry{readLe32(fixed), readLe32(fixed + 4), readLe32(fixed + 8)};
        const uint32_t nameLength = readLe32(fixed + 12);
        if (nameLength > kVfsMaxNameLength)
            fault("member " + std::to_string(i) + " has a name of " + std::to_string(nameLength) + " units");
        const uint64_t recordSize = vfsRecordSize(nameLength);
        // The buffer includes the pad unit for odd lengths, so the next fread starts on the next
        // record. For example, nameLength 3 gives recordSize 16 + 2 * 4 = 24 and reads 8 bytes, of
        // which only the first 6 are decoded.
        name.resize(recordSize - kVfsRecordFixedSize);
        if (fileSize - position < recordSize || std::fread(name.data(), 1, name.size(), file) != name.size())
            fault(truncated);
        position += recordSize;
        records.emplace_back(foldVfsName(utf16leToUtf8(name.data(), nameLength)), entry);
    }

    // Member offsets count from the first byte after the directory.
    dataStart_ = position;
    const uint64_t dataLength = fileSize - dataStart_;
    for (const auto& [memberName, entry] : records) {
        // Widened to 64 bits so that offset + storedLength cannot wrap before the comparison.
        if (uint64_t(entry.offset) + entry.storedLength > dataLength)
            fault("member '" + memberName + "' lies past the end of the file");
    }
    // A second record under the same name cannot be reached; the first one wins.
    for (auto& [memberName, entry] : records)
        entries_.emplace(std::move(memberName), entry);
}

void VfsArchive::fault(const std::string& what) const
{
    KEL_THROW(IOException, path_ + ": " + what);
}

void VfsArchive::readBytes(uint64_t position, uint8_t* out, std::size_t length, const std::string& path) const
{
    // Returns before locking or seeking, so an empty member never touches the file.
    if (length == 0)
        return;
    std::lock_guard lock(fileMutex_);
    if (::fseeko(file_.get(), off_t(position), SEEK_SET) != 0 || std::fread(out, 1, length, file_.get()) != length)
        KEL_THROW(IOException, path);
}

VfsBlock VfsArchive::read(const std::string& path) const
{
    const auto found = entries_.find(foldVfsName(path));
    if (found == entries_.end())
        KEL_THROW(IOException, path);
    const VfsEntry& entry = found->second;
    // Refused before allocating, so a corrupt length cannot request a huge buffer.
    if (entry.unpackedLength > kVfsMaxUnpackedLength)
        KEL_THROW(OutOfMemoryException);

    const uint64_t position = dataStart_ + entry.offset;
    VfsBlock block = allocateBlock(entry.unpackedLength);
    // A raw member is read straight into the result. Any other member is read into a temporary
    // stored block, decoded into the result, and that block is freed on return.
    if (entry.isRaw()) {
        readBytes(position, block.bytes.get(), block.length, path);
        return block;
    }
    const VfsBlock stored = allocateBlock(entry.storedLength);
    readBytes(position, stored.bytes.get(), stored.length, path);
    decodeLzmaMember(stored.bytes.get(), stored.length, block.bytes.get(), block.length, path);
    return block;
}

} // namespace kel
