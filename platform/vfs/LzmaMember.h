// Encoding and decoding of one compressed archive member: the LZMA "alone" header (five property
// bytes, the u64 unpacked length) followed by the compressed data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kel {

// Decodes member bytes (header and data) into exactly unpackedLength bytes at out. Throws
// IOException(path) for a member shorter than its header, a header length that contradicts
// unpackedLength, a corrupt stream, or one that does not end exactly at unpackedLength.
void decodeLzmaMember(const uint8_t* member, std::size_t memberLength, uint8_t* out, uint32_t unpackedLength,
                      const std::string& path);

// The compressed member for data (header included), or nothing when it would take more than
// maxLength bytes.
std::optional<std::vector<uint8_t>> encodeLzmaMember(const uint8_t* data, std::size_t length, std::size_t maxLength);

} // namespace kel
