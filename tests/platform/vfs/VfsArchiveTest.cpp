/*
 * Tests reading the VFS archive format through VfsArchive. An archive is a member count, then one
 * directory record per member padded to four bytes, then the member data, stored raw or as LZMA
 * alone streams. handArchive from the support header builds archives byte by byte, so malformed
 * layouts can be forged. open throws IOException naming the file when the directory is broken.
 * mount instead logs to stderr, or stays silent if the file is missing, and gives an empty
 * archive. read throws with the member's name when that member fails to decode.
 */
#include "vfsTestSupport.h"

#include "platform/Exception.h"
#include "platform/vfs/VfsArchive.h"
#include "platform/vfs/VfsArchiveFormat.h"

#include <lzma.h>

#include <atomic>
#include <thread>

namespace kel::test {
namespace {

// An LZMA "alone" stream as other tools write it: unknown length in the header, end marker.
Bytes aloneStream(const Bytes& data)
{
    // Preset 6 sets the options; lzma_alone_encoder writes an unknown length in the header and
    // ends the data with an end marker.
    lzma_options_lzma options{};
    lzma_lzma_preset(&options, 6);
    lzma_stream stream = LZMA_STREAM_INIT;
    EXPECT_EQ(lzma_alone_encoder(&stream, &options), LZMA_OK);
    // 1024 bytes of headroom let one LZMA_FINISH call hold even incompressible input, so no loop
    // is needed.
    Bytes out(data.size() + 1024);
    stream.next_in = data.data();
    stream.avail_in = data.size();
    stream.next_out = out.data();
    stream.avail_out = out.size();
    EXPECT_EQ(lzma_code(&stream, LZMA_FINISH), LZMA_STREAM_END);
    // Trims the buffer to what the encoder actually wrote.
    out.resize(stream.total_out);
    lzma_end(&stream);
    return out;
}

Bytes contents(const VfsBlock& block)
{
    // Copies the block's length bytes so they can be compared with ==.
    return Bytes(block.bytes.get(), block.bytes.get() + block.length);
}

class VfsArchiveTest : public VfsFixture {
protected:
    std::unique_ptr<VfsArchive> openBytes(const Bytes& archive)
    {
        // Every call overwrites the same test.z, so each archive is opened before the next one is
        // written.
        writeFile(path("test.z"), archive);
        return VfsArchive::open(path("test.z"));
    }
};

TEST_F(VfsArchiveTest, RecordsAreMultiplesOfFourBytes)
{
    // A record is 16 bytes plus two per UTF-16 name unit, rounded up to four. One unit gives 18,
    // rounded to 20; three units give 22 and four give 24, and both occupy 24.
    EXPECT_EQ(vfsRecordSize(0), 16u);
    EXPECT_EQ(vfsRecordSize(1), 20u);
    EXPECT_EQ(vfsRecordSize(3), 24u);
    EXPECT_EQ(vfsRecordSize(4), 24u);

    // Data start: 4 + 24 + 24; a wrong one would shift both members.
    const auto archive = openBytes(handArchive({{0, 3, 3, u"abc"}, {3, 4, 4, u"abcd"}}, bytesOf("xyz1234")));
    EXPECT_EQ(contents(archive->read("abc")), bytesOf("xyz"));
    EXPECT_EQ(contents(archive->read("abcd")), bytesOf("1234"));
}

TEST_F(VfsArchiveTest, ReadsAnArchiveWrittenByTheFormatAlone)
{
    const Bytes music = prose(20000);
    const Bytes packed = aloneStream(music);
    const auto archive = openBytes(handArchive(
        {
            {0, 5, 5, u"Read Me.TXT"},                                              // odd: padded
            {5, uint32_t(music.size()), uint32_t(packed.size()), u"Snd\\\U0001F3B5.ogg"}, // even, surrogate pair
            {uint32_t(5 + packed.size()), 0, 0, u"EMPTY"},
        },
        [&] {
            Bytes data = bytesOf("hello");
            data.insert(data.end(), packed.begin(), packed.end());
            return data;
        }()));

    std::vector<std::string> names;
    for (const auto& entry : archive->entries())
        names.push_back(entry.first);
    // Names are listed in sorted order, with A-Z lower-cased and backslashes turned into slashes.
    EXPECT_EQ(names, (std::vector<std::string>{"empty", "read me.txt", "snd/\U0001F3B5.ogg"}));
    EXPECT_EQ(contents(archive->read("READ ME.txt")), bytesOf("hello"));
    EXPECT_EQ(contents(archive->read("snd/\U0001F3B5.ogg")), music);
    EXPECT_EQ(archive->read("empty").length, 0u);
}

TEST_F(VfsArchiveTest, FirstOfTwoEqualNamesWins)
{
    // Both names fold to a.txt; the first record is kept and the second is dropped, so the data
    // read is "1".
    const auto archive = openBytes(handArchive({{0, 1, 1, u"A.txt"}, {1, 1, 1, u"a.TXT"}}, bytesOf("12")));
    EXPECT_EQ(archive->entries().size(), 1u);
    EXPECT_EQ(contents(archive->read("a.txt")), bytesOf("1"));
}

Bytes truncated(Bytes bytes, std::size_t length)
{
    bytes.resize(length);
    return bytes;
}

Bytes withCount(uint32_t count, std::size_t padding)
{
    Bytes out;
    putLe32(out, count);
    out.resize(out.size() + padding);
    return out;
}

TEST_F(VfsArchiveTest, BrokenDirectoriesAreRefusedAndMountEmpty)
{
    // The cut keeps the count, the fixed 16 bytes and 6 of the 12 name bytes, so the name runs
    // past the end.
    const Bytes cutName = truncated(handArchive({{0, 1, 1, u"abcdef"}}, bytesOf("x")), 4 + 16 + 6);
    Bytes hugeName = withCount(1, 0);
    // Count 1 followed by four fields. The last, 0xFFFFFFFF, is the name length that the fault
    // reports in units.
    for (uint32_t field : {0u, 1u, 1u, 0xFFFFFFFFu})
        putLe32(hugeName, field);
    hugeName.resize(hugeName.size() + 64);

    struct Case {
        const char* name;
        Bytes archive;
        const char* fault;
    };
    const Case cases[] = {
        {"empty file", {}, "too short"},
        {"three bytes", {1, 0, 0}, "too short"},
        {"count of 2^31", withCount(0x80000000u, 64), "member count of 2147483648"},
        {"count one too many", withCount(2, 16 + 8), "member count of 2"},
        {"truncated directory", cutName, "runs past the end"},
        {"huge name length", hugeName, "4294967295 units"},
        {"name past the end", truncated(handArchive({{0, 0, 0, std::u16string(300, u'n')}}, {}), 100), "runs past the end"},
        {"member past the end", handArchive({{0, 100, 100, u"big"}}, bytesOf("only ten b")), "'big' lies past"},
        {"offset past the end", handArchive({{0xFFFFFFF0u, 32, 32, u"far"}}, bytesOf("0123456789")), "'far' lies past"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(path("broken.z"), c.archive);
        try {
            VfsArchive::open(path("broken.z"));
            ADD_FAILURE() << "accepted";
        } catch (const IOException& error) {
            // The message must begin with the archive's path followed by ": ".
            EXPECT_EQ(error.message().rfind(path("broken.z").string() + ": ", 0), 0u) << error.message();
            EXPECT_NE(error.message().find(c.fault), std::string::npos) << error.message();
        }
        // mount swallows the same error and reports it on stderr under the file's name.
        testing::internal::CaptureStderr();
        EXPECT_TRUE(VfsArchive::mount(path("broken.z"))->entries().empty());
        EXPECT_NE(testing::internal::GetCapturedStderr().find("broken.z"), std::string::npos);
    }
}

TEST_F(VfsArchiveTest, BrokenMembersRaiseIOExceptionWithTheirPath)
{
    const Bytes text = prose(5000);
    const Bytes good = aloneStream(text);
    Bytes badStart = good;
    badStart[kVfsLzmaHeaderSize] = 0xFF; // the range coder's first byte is always 0
    const Bytes cut(good.begin(), good.begin() + good.size() / 2);
    Bytes wrongHeader = good;
    // The header claims 7 more bytes than the data holds, while the directory keeps the true
    // length.
    writeLe64(wrongHeader.data() + kVfsLzmaPropertiesSize, text.size() + 7);
    Bytes badProperties = good;
    badProperties[0] = 225; // lc, lp and pb out of range

    struct Case {
        const char* name;
        Bytes stored;
        uint32_t unpackedLength;
    };
    const uint32_t length = uint32_t(text.size());
    const Case cases[] = {
        {"shorter than the header", bytesOf("short"), 100},
        {"header only", Bytes(good.begin(), good.begin() + kVfsLzmaHeaderSize), length},
        {"corrupt data", badStart, length},
        {"cut short", cut, length},
        {"longer in the directory", good, length + 1},
        {"shorter in the directory", good, length - 1},
        {"header disagrees with the directory", wrongHeader, length},
        {"bad properties", badProperties, length},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto archive = openBytes(handArchive({{0, c.unpackedLength, uint32_t(c.stored.size()), u"m.bin"}}, c.stored));
        try {
            archive->read("M.bin");
            ADD_FAILURE() << "decoded";
        } catch (const IOException& error) {
            // The message is the name exactly as passed to read, with its case kept, not the
            // folded stored name.
            EXPECT_EQ(error.message(), "M.bin");
        }
    }
}

TEST_F(VfsArchiveTest, AbsurdLengthRaisesOutOfMemory)
{
    // 0x40000000 bytes to be unpacked from 20 stored bytes should fail on allocation before any
    // decoding.
    const auto archive = openBytes(handArchive({{0, 0x40000000u, 20, u"huge"}}, Bytes(20)));
    EXPECT_THROW(archive->read("huge"), OutOfMemoryException);
}

TEST_F(VfsArchiveTest, MissingFileIsReportedByOpenAndQuietOnMount)
{
    EXPECT_THROW(VfsArchive::open(path("absent.z")), IOException);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(VfsArchive::mount(path("absent.z"))->entries().empty());
    // A missing file is normal for mount, so it prints nothing.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(VfsArchiveTest, ThreadsShareTheHandle)
{
    const Bytes a = noise(40000, 1), b = prose(40000);
    const Bytes packed = aloneStream(b);
    Bytes data = a;
    data.insert(data.end(), packed.begin(), packed.end());
    const auto archive = openBytes(handArchive(
        {{0, uint32_t(a.size()), uint32_t(a.size()), u"a"}, {uint32_t(a.size()), uint32_t(b.size()), uint32_t(packed.size()), u"b"}},
        data));

    std::vector<std::thread> threads;
    std::atomic<int> mismatches = 0;
    // Four threads each read 20 times from one archive, alternating a raw member and a compressed
    // one.
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 20; ++i) {
                // Adding t offsets the threads, so at any moment different threads read different
                // members.
                const bool first = (i + t) % 2 == 0;
                if (contents(archive->read(first ? "a" : "b")) != (first ? a : b))
                    ++mismatches;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(mismatches, 0);
}

} // namespace
} // namespace kel::test
