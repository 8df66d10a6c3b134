// The packed archive's on-disk layout, shared by the reader and the writer so the two cannot drift.
// All integers are little-endian:
//   u32 count
//   count x { u32 offset (from the data area), u32 unpacked, u32 stored, u32 name length in UTF-16
//             units, UTF-16LE name, one u16 pad when the name length is odd }
//   data area: the members at their offsets
// A member whose stored length equals its unpacked length is raw; any other is LZMA "alone": five
// property bytes, the u64 unpacked length, then the compressed data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kel {

inline constexpr std::size_t kVfsCountSize = 4;
inline constexpr std::size_t kVfsRecordFixedSize = 16;
// Longer names are refused: no data file needs one, and a garbage length must not make us read
// megabytes of directory.
inline constexpr uint32_t kVfsMaxNameLength = 4096;
inline constexpr std::size_t kVfsLzmaPropertiesSize = 5;
inline constexpr std::size_t kVfsLzmaHeaderSize = 13;
// A larger unpacked length is taken as a broken directory, not as a reason to allocate.
inline constexpr uint32_t kVfsMaxUnpackedLength = 512u << 20;

// Bytes one directory record occupies: the name is padded to an even number of UTF-16 units.
inline constexpr uint64_t vfsRecordSize(uint32_t nameLength)
{
    return kVfsRecordFixedSize + 2 * (uint64_t(nameLength) + (nameLength & 1u));
}

inline uint32_t readLe32(const uint8_t* bytes)
{
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

inline uint64_t readLe64(const uint8_t* bytes)
{
    return uint64_t(readLe32(bytes)) | uint64_t(readLe32(bytes + 4)) << 32;
}

inline void writeLe32(uint8_t* bytes, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = uint8_t(value >> (8 * i));
}

inline void writeLe64(uint8_t* bytes, uint64_t value)
{
    writeLe32(bytes, uint32_t(value));
    writeLe32(bytes + 4, uint32_t(value >> 32));
}

// The form a member name is stored and looked up in: "\" becomes "/" and only A to Z are
// lower-cased, whatever the locale, so other letters must match exactly.
std::string foldVfsName(std::string name);

// UTF-16LE bytes (2 x units) to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string utf16leToUtf8(const uint8_t* bytes, std::size_t units);

// UTF-8 to UTF-16LE bytes; nothing for text that is not valid UTF-8.
std::optional<std::vector<uint8_t>> utf8ToUtf16le(const std::string& text);

} // namespace kel
