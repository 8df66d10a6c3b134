// Opening a 1 MiB archive member through vfsOpen, beside what it cannot beat: liblzma's raw
// decoder on the same compressed bytes, and memcpy for a raw member.
#include "platform/vfs/VfsArchiveFormat.h"
#include "platform/vfs/VfsArchiveWriter.h"
#include "platform/vfs/gfvfs.h"

#include <benchmark/benchmark.h>
#include <lzma.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t kMemberLength = 1 << 20;

// Word salad: compresses about as well as the game's documents.
std::vector<uint8_t> prose(std::size_t length)
{
    static const char* const words[] = {"lantern ", "quill ",  "moor ",  "harbour ", "key ",   "the ",
                                        "of ",      "map ",    "<node ", "id=\"",    "\"/>\n", "x=\"12\" ",
                                        "gull ",    "tide ",   "rope ",  "chest "};
    std::vector<uint8_t> bytes;
    uint32_t seed = 7;
    while (bytes.size() < length) {
        seed = seed * 1664525u + 1013904223u;
        const std::string word = words[(seed >> 24) % 16];
        bytes.insert(bytes.end(), word.begin(), word.end());
    }
    bytes.resize(length);
    return bytes;
}

std::vector<uint8_t> noise(std::size_t length)
{
    std::vector<uint8_t> bytes(length);
    uint32_t seed = 1;
    for (uint8_t& byte : bytes) {
        seed = seed * 1664525u + 1013904223u;
        byte = uint8_t(seed >> 24);
    }
    return bytes;
}

// An archive on disk with one compressed and one raw 1 MiB member, mounted as "bench".
struct BenchArchive {
    std::filesystem::path path;
    std::vector<uint8_t> compressedMember; // header and data, as stored

    BenchArchive()
    {
        path = std::filesystem::temp_directory_path() / ("qm_vfs_bench_" + std::to_string(::getpid()) + ".z");
        kel::VfsArchiveWriter writer;
        writer.add("prose.xml", prose(kMemberLength));
        writer.add("noise.bin", noise(kMemberLength));
        const std::vector<uint8_t> archive = writer.build();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(archive.data()), std::streamsize(archive.size()));
        kel::vfsMountArchive(path.string(), "bench");

        // The directory is sorted, so noise.bin comes first and prose.xml follows it.
        const std::size_t dataStart = 4 + kel::vfsRecordSize(9) + kel::vfsRecordSize(9);
        const uint32_t offset = kel::readLe32(archive.data() + 4 + kel::vfsRecordSize(9));
        const uint32_t stored = kel::readLe32(archive.data() + 4 + kel::vfsRecordSize(9) + 8);
        const uint8_t* member = archive.data() + dataStart + offset;
        compressedMember.assign(member, member + stored);
    }

    ~BenchArchive()
    {
        kel::vfsUnmount("bench");
        std::filesystem::remove(path);
    }
};

BenchArchive& benchArchive()
{
    static BenchArchive archive;
    return archive;
}

void openMember(benchmark::State& state, const char* path)
{
    benchArchive();
    for (auto _ : state) {
        kel::VfsStream* stream = kel::vfsOpen(path, "rb");
        benchmark::DoNotOptimize(kel::vfsBlockData(stream));
        kel::vfsClose(stream);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kMemberLength));
}

void BM_VfsOpenLzmaMember(benchmark::State& state)
{
    openMember(state, "bench:prose.xml");
}

// The reference: liblzma's raw LZMA1 decoder over the same compressed bytes into a buffer made
// once, with no file read and no allocation of the output.
void BM_LiblzmaRawDecoder(benchmark::State& state)
{
    const std::vector<uint8_t>& member = benchArchive().compressedMember;
    lzma_filter filters[2] = {{LZMA_FILTER_LZMA1, nullptr}, {LZMA_VLI_UNKNOWN, nullptr}};
    if (lzma_properties_decode(&filters[0], nullptr, member.data(), kel::kVfsLzmaPropertiesSize) != LZMA_OK) {
        state.SkipWithError("bad properties");
        return;
    }
    std::vector<uint8_t> out(kMemberLength);
    for (auto _ : state) {
        lzma_stream stream = LZMA_STREAM_INIT;
        if (lzma_raw_decoder(&stream, filters) != LZMA_OK)
            state.SkipWithError("no decoder");
        stream.next_in = member.data() + kel::kVfsLzmaHeaderSize;
        stream.avail_in = member.size() - kel::kVfsLzmaHeaderSize;
        stream.next_out = out.data();
        stream.avail_out = out.size();
        // Without an end marker the raw decoder stops when the output is full.
        if (lzma_code(&stream, LZMA_RUN) != LZMA_OK || stream.total_out != kMemberLength)
            state.SkipWithError("short decode");
        lzma_end(&stream);
        benchmark::DoNotOptimize(out.data());
    }
    std::free(filters[0].options);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kMemberLength));
}

void BM_VfsOpenRawMember(benchmark::State& state)
{
    openMember(state, "bench:noise.bin");
}

// The reference for a raw member: copying the bytes from memory that is already there.
void BM_Memcpy(benchmark::State& state)
{
    const std::vector<uint8_t> in = noise(kMemberLength);
    std::vector<uint8_t> out(kMemberLength);
    for (auto _ : state) {
        std::memcpy(out.data(), in.data(), kMemberLength);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kMemberLength));
}

BENCHMARK(BM_VfsOpenLzmaMember)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LiblzmaRawDecoder)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VfsOpenRawMember)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
