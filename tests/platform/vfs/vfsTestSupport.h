// Fixtures shared by the file-system tests: a scratch folder that is also the working directory,
// and archives written field by field, as the format describes them, independent of our writer.
#pragma once

#include "platform/vfs/gfvfs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace kel::test {

using Bytes = std::vector<uint8_t>;

inline Bytes bytesOf(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

inline void writeFile(const std::filesystem::path& path, const Bytes& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

inline Bytes readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Bytes that LZMA cannot shrink.
inline Bytes noise(std::size_t length, uint32_t seed = 1)
{
    Bytes bytes(length);
    for (uint8_t& byte : bytes) {
        seed = seed * 1664525u + 1013904223u;
        byte = uint8_t(seed >> 24);
    }
    return bytes;
}

// Text-like bytes that LZMA shrinks well.
inline Bytes prose(std::size_t length)
{
    static const char* const words[] = {"lantern ", "quill ", "moor ", "harbour ", "key ", "the ", "of ", "map "};
    Bytes bytes;
    uint32_t seed = 7;
    while (bytes.size() < length) {
        seed = seed * 1664525u + 1013904223u;
        const std::string word = words[(seed >> 24) % 8];
        bytes.insert(bytes.end(), word.begin(), word.end());
    }
    bytes.resize(length);
    return bytes;
}

// One directory record as it lies on disk; name in UTF-16 units.
struct HandRecord {
    uint32_t offset = 0;
    uint32_t unpackedLength = 0;
    uint32_t storedLength = 0;
    std::u16string name;
};

inline void putLe32(Bytes& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(value >> (8 * i)));
}

inline Bytes handArchive(const std::vector<HandRecord>& records, const Bytes& data)
{
    Bytes out;
    putLe32(out, uint32_t(records.size()));
    for (const HandRecord& record : records) {
        putLe32(out, record.offset);
        putLe32(out, record.unpackedLength);
        putLe32(out, record.storedLength);
        putLe32(out, uint32_t(record.name.size()));
        for (char16_t unit : record.name) {
            out.push_back(uint8_t(unit));
            out.push_back(uint8_t(unit >> 8));
        }
        if (record.name.size() % 2)
            out.insert(out.end(), {0, 0});
    }
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// A scratch folder made the working directory for one test; the file systems the tests mount are
// removed again afterwards.
class VfsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/qm_vfs_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder_ = pattern;
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_);
    }

    void TearDown() override
    {
        for (const char* name : {"std", "archive", "other"})
            vfsUnmount(name);
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }

    std::filesystem::path path(const std::string& name) const { return folder_ / name; }

    std::filesystem::path folder_;
    std::filesystem::path previous_;
};

} // namespace kel::test
