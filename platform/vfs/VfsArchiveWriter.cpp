/*
 * Collects members in memory under folded names in a std::map, so pack emits them in name order.
 * pack works in two passes: the first compresses each member and sizes the directory, and the
 * second lays out the records with running data offsets. The directory and then each stored member
 * go to a sink. build gathers the sink's output into a vector, while write streams it to a
 * temporary file that is synced and renamed over the target only when every step succeeded.
 */
#include "VfsArchiveWriter.h"

#include "LzmaMember.h"
#include "VfsArchiveFormat.h"
#include "platform/Exception.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace kel {

namespace {

// Caps the directory plus data so that every offset written as u32 stays representable.
constexpr uint64_t kMaxArchiveLength = UINT32_MAX;

struct PackedMember {
    std::vector<uint8_t> name;            // UTF-16LE
    // Points into members_, so a PackedMember is valid only while the writer is unchanged.
    const std::vector<uint8_t>* contents; // raw
    std::optional<std::vector<uint8_t>> compressed;

    const std::vector<uint8_t>& stored() const { return compressed ? *compressed : *contents; }
};

std::vector<uint8_t> readFile(const std::filesystem::path& path)
{
    std::error_code error;
    // The size is taken before reading and checked against the readable limit, so a huge file is
    // refused before any allocation. A short read throws.
    const uintmax_t length = std::filesystem::file_size(path, error);
    std::ifstream in(path, std::ios::binary);
    if (error || !in)
        KEL_THROW(IOException, path.string() + ": unable to read");
    if (length > kVfsMaxUnpackedLength)
        KEL_THROW(IOException, path.string() + ": too large for an archive member");
    std::vector<uint8_t> bytes(length);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(length)))
        KEL_THROW(IOException, path.string() + ": unable to read");
    return bytes;
}

int lastError()
{
    // Falls back to EIO when a failed call left errno at 0, so strerror is always given a nonzero
    // error.
    return errno ? errno : EIO;
}

void appendLe32(std::vector<uint8_t>& out, uint32_t value)
{
    uint8_t bytes[4];
    writeLe32(bytes, value);
    out.insert(out.end(), bytes, bytes + 4);
}

} // namespace

void VfsArchiveWriter::add(const std::string& name, std::vector<uint8_t> contents)
{
    // Checks run on the folded name, so the length limit and the duplicate test apply to the
    // stored form. For example, 'A.txt' and 'a.TXT' both fold to 'a.txt', and the second add
    // throws.
    const std::string folded = foldVfsName(name);
    const auto utf16 = utf8ToUtf16le(folded);
    if (folded.empty() || !utf16)
        KEL_THROW(ArgumentException, "'" + name + "' is no member name");
    // The UTF-16LE bytes hold two per unit, so size / 2 is the name length in units that the
    // reader limits.
    if (utf16->size() / 2 > kVfsMaxNameLength)
        KEL_THROW(ArgumentException, "'" + name + "' is too long for a member name");
    if (contents.size() > kVfsMaxUnpackedLength)
        KEL_THROW(ArgumentException, "'" + name + "' is too large for an archive member");
    if (!members_.emplace(folded, std::move(contents)).second)
        KEL_THROW(ArgumentException, "two files are named '" + folded + "' once lower-cased");
}

void VfsArchiveWriter::addFolder(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_directory(folder, error))
        KEL_THROW(IOException, folder + ": not a folder");
    fs::recursive_directory_iterator walk(folder, error);
    // Iteration errors land in error instead of being thrown, and the loop stops at the first one.
    // relative() and generic_string() name folder/img/a.png as 'img/a.png'.
    for (; !error && walk != fs::recursive_directory_iterator(); walk.increment(error)) {
        if (walk->is_regular_file())
            add(fs::relative(walk->path(), folder).generic_string(), readFile(walk->path()));
    }
    if (error)
        KEL_THROW(IOException, folder + ": " + error.message());
}

void VfsArchiveWriter::pack(const Sink& sink) const
{
    std::vector<PackedMember> packed;
    packed.reserve(members_.size());
    uint64_t directoryLength = kVfsCountSize;
    for (const auto& [name, contents] : members_) {
        // Stored compressed only when strictly shorter, so stored == unpacked always means raw.
        std::optional<std::vector<uint8_t>> compressed;
        // Empty contents skip encoding, since size - 1 would wrap. They are stored raw as zero
        // bytes.
        if (!contents.empty())
            compressed = encodeLzmaMember(contents.data(), contents.size(), contents.size() - 1);
        // Every name in members_ passed the conversion check in add, so the optional is engaged
        // here.
        packed.push_back({*utf8ToUtf16le(name), &contents, std::move(compressed)});
        directoryLength += vfsRecordSize(uint32_t(packed.back().name.size() / 2));
    }

    std::vector<uint8_t> directory;
    directory.reserve(directoryLength);
    appendLe32(directory, uint32_t(packed.size()));
    // Offsets advance by stored sizes only. For example, stored sizes 10 and 7 give offsets 0 and
    // 10 and a 17-byte data area.
    uint64_t offset = 0;
    for (const PackedMember& member : packed) {
        const uint32_t nameLength = uint32_t(member.name.size() / 2);
        appendLe32(directory, uint32_t(offset));
        appendLe32(directory, uint32_t(member.contents->size()));
        appendLe32(directory, uint32_t(member.stored().size()));
        appendLe32(directory, nameLength);
        directory.insert(directory.end(), member.name.begin(), member.name.end());
        // Appends one zero unit after an odd-length name, matching vfsRecordSize.
        directory.resize(directory.size() + 2 * (nameLength & 1u));
        offset += member.stored().size();
        // Checked while the records are built, so the throw comes before the sink receives any
        // byte.
        if (directoryLength + offset > kMaxArchiveLength)
            KEL_THROW(ArgumentException, "the archive would pass 4 GiB");
    }

    sink(directory.data(), directory.size());
    for (const PackedMember& member : packed) {
        // Zero-length members add nothing to the data area.
        if (!member.stored().empty())
            sink(member.stored().data(), member.stored().size());
    }
}

std::vector<uint8_t> VfsArchiveWriter::build() const
{
    std::vector<uint8_t> archive;
    pack([&](const uint8_t* bytes, std::size_t length) { archive.insert(archive.end(), bytes, bytes + length); });
    return archive;
}

void VfsArchiveWriter::write(const std::string& path) const
{
    // mkstemp fills in the XXXXXX in place, so temporary names the created file in path's folder,
    // and the final rename stays within one file system.
    std::string temporary = path + ".XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0)
        KEL_THROW(IOException, path + ": " + std::strerror(lastError()));
    // Once fdopen succeeds, fclose also closes the descriptor, so later paths close only file.
    std::FILE* file = ::fdopen(descriptor, "wb");
    if (!file) {
        ::close(descriptor);
        ::unlink(temporary.c_str());
        KEL_THROW(IOException, path + ": " + std::strerror(lastError()));
    }

    int error = 0;
    try {
        // Write failures are recorded, not thrown. The first errno is kept and later writes are
        // skipped, so only that error is reported.
        pack([&](const uint8_t* bytes, std::size_t length) {
            if (!error && std::fwrite(bytes, 1, length, file) != length)
                error = lastError();
        });
    } catch (...) {
        std::fclose(file);
        ::unlink(temporary.c_str());
        throw;
    }
    // fchmod replaces mkstemp's owner-only mode with 0644. fsync runs before the rename so that
    // the renamed file already holds the data.
    if (!error && (std::fflush(file) != 0 || ::fchmod(descriptor, 0644) != 0 || ::fsync(descriptor) != 0))
        error = lastError();
    if (std::fclose(file) != 0 && !error)
        error = lastError();
    // rename replaces path in one step, so readers see either the old archive or the new one.
    if (!error && std::rename(temporary.c_str(), path.c_str()) != 0)
        error = lastError();
    if (error) {
        ::unlink(temporary.c_str());
        KEL_THROW(IOException, path + ": " + std::strerror(error));
    }
}

} // namespace kel
