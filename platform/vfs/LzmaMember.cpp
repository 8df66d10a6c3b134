/*
 * Reads and writes one archive member stored as raw LZMA1. A member holds a properties block, then
 * a 64-bit length written with writeLe64 at kVfsLzmaPropertiesSize, then the compressed stream
 * with no container. Decoding checks that header against the length from the directory, limits
 * both the dictionary and the coder's memory, and decodes straight into the caller's buffer,
 * requiring exactly that many bytes. Encoding uses preset 6 with the same dictionary limit and
 * writes into at most maxLength bytes; it returns nothing when the member will not fit. LzmaCoder
 * makes lzma_end run on every exit path.
 */
#include "LzmaMember.h"

#include "VfsArchiveFormat.h"
#include "platform/Exception.h"

#include <cstdlib>
#include <lzma.h>

namespace kel {

namespace {

constexpr uint32_t kEncoderPreset = 6;
constexpr uint32_t kMinimumDictionary = 4096;
// This value in the header means the length was not recorded, so the directory's length is used
// alone.
constexpr uint64_t kUnknownLength = UINT64_MAX;
// The largest unpacked member plus 64 MiB of headroom.
constexpr uint64_t kDecoderMemoryLimit = uint64_t(kVfsMaxUnpackedLength) + (64u << 20);

// Owns a coder so that every exit path frees it.
class LzmaCoder {
public:
    LzmaCoder() = default;
    ~LzmaCoder() { lzma_end(&stream_); }
    LzmaCoder(const LzmaCoder&) = delete;
    LzmaCoder& operator=(const LzmaCoder&) = delete;
    lzma_stream* operator->() { return &stream_; }
    lzma_stream* get() { return &stream_; }

    lzma_ret finish()
    {
        lzma_ret result;
        // LZMA_OK means progress; liblzma answers LZMA_BUF_ERROR once no progress is possible.
        do {
            result = lzma_code(&stream_, LZMA_FINISH);
        } while (result == LZMA_OK);
        return result;
    }

private:
    lzma_stream stream_ = LZMA_STREAM_INIT;
};

// Nothing past the member's own length is ever referenced, so a dictionary larger than the member
// would only cost memory; the properties may name up to 4 GiB.
uint32_t dictionaryFor(uint64_t length, uint32_t requested)
{
    // A 100-byte member that requests an 8 MiB dictionary gets 4096 bytes. A 1 MiB member gets 1
    // MiB, unless it requested less.
    const uint64_t needed = length < kMinimumDictionary ? kMinimumDictionary : length;
    return requested < needed ? requested : uint32_t(needed);
}

bool readProperties(const uint8_t* properties, lzma_options_lzma& options)
{
    lzma_filter filter{LZMA_FILTER_LZMA1, nullptr};
    if (lzma_properties_decode(&filter, nullptr, properties, kVfsLzmaPropertiesSize) != LZMA_OK)
        return false;
    // The decoded options are copied out, and the block that lzma_properties_decode allocated is
    // released with free, because no custom allocator was passed.
    options = *static_cast<lzma_options_lzma*>(filter.options);
    free(filter.options);
    return true;
}

} // namespace

void decodeLzmaMember(const uint8_t* member, std::size_t memberLength, uint8_t* out, uint32_t unpackedLength,
                      const std::string& path)
{
    // Too short to hold even the header.
    if (memberLength < kVfsLzmaHeaderSize)
        KEL_THROW(IOException, path);
    const uint64_t headerLength = readLe64(member + kVfsLzmaPropertiesSize);
    if (headerLength != unpackedLength && headerLength != kUnknownLength)
        KEL_THROW(IOException, path);

    lzma_options_lzma options{};
    if (!readProperties(member, options))
        KEL_THROW(IOException, path);
    options.dict_size = dictionaryFor(unpackedLength, options.dict_size);
    // The directory knows the length; an end marker right there is accepted, anywhere else not.
    options.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
    // Records the expected unpacked length in the options, so the decoder knows where the data
    // must end.
    lzma_set_ext_size(options, unpackedLength);
    const lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
    // Refuses settings whose decoder would need more than kDecoderMemoryLimit, before anything is
    // allocated.
    if (lzma_raw_decoder_memusage(filters) > kDecoderMemoryLimit)
        KEL_THROW(IOException, path);

    LzmaCoder coder;
    if (lzma_raw_decoder(coder.get(), filters) != LZMA_OK)
        KEL_THROW(IOException, path);
    coder->next_in = member + kVfsLzmaHeaderSize;
    coder->avail_in = memberLength - kVfsLzmaHeaderSize;
    coder->next_out = out;
    coder->avail_out = unpackedLength;
    // Anything other than a clean end after exactly unpackedLength bytes throws IOException with
    // the path. This includes input that runs out early.
    if (coder.finish() != LZMA_STREAM_END || coder->total_out != unpackedLength)
        KEL_THROW(IOException, path);
}

std::optional<std::vector<uint8_t>> encodeLzmaMember(const uint8_t* data, std::size_t length, std::size_t maxLength)
{
    // No room for the header plus even one byte of stream.
    if (maxLength <= kVfsLzmaHeaderSize)
        return std::nullopt;
    lzma_options_lzma options{};
    // lzma_lzma_preset returns true on failure.
    if (lzma_lzma_preset(&options, kEncoderPreset))
        KEL_THROW(Exception, "the LZMA encoder has no preset 6");
    options.dict_size = dictionaryFor(length, options.dict_size);
    // The header carries the length, so no end marker is written.
    options.ext_flags = 0;
    const lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};

    std::vector<uint8_t> member(maxLength);
    const lzma_filter plain{LZMA_FILTER_LZMA1, &options};
    if (lzma_properties_encode(&plain, member.data()) != LZMA_OK)
        KEL_THROW(Exception, "unable to write LZMA properties");
    // Properties first, then the length right after them: the layout decodeLzmaMember reads back.
    writeLe64(member.data() + kVfsLzmaPropertiesSize, length);

    LzmaCoder coder;
    if (lzma_raw_encoder(coder.get(), filters) != LZMA_OK)
        KEL_THROW(OutOfMemoryException);
    coder->next_in = data;
    coder->avail_in = length;
    coder->next_out = member.data() + kVfsLzmaHeaderSize;
    // Output space is what remains of maxLength after the header. When it runs out, finish ends
    // without LZMA_STREAM_END, and the member is reported as not fitting.
    coder->avail_out = maxLength - kVfsLzmaHeaderSize;
    const lzma_ret result = coder.finish();
    if (result == LZMA_MEM_ERROR)
        KEL_THROW(OutOfMemoryException);
    if (result != LZMA_STREAM_END)
        return std::nullopt;
    // Trimmed to the header plus the compressed bytes actually written.
    member.resize(kVfsLzmaHeaderSize + coder->total_out);
    return member;
}

} // namespace kel
