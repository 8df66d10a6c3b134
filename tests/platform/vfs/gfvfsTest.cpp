/*
 * Tests the C-style stream layer over mounted file systems. vfsMountFolder and vfsMountArchive
 * register file systems under names, vfsSelect picks the current one, and vfsOpen uses a name:
 * prefix if it is mounted or otherwise the current system. Archive members come back as memory
 * block streams and folder files as disk file streams. Stream owns each stream through vfsClose. A
 * missing archive member throws IOException with its path, while a missing folder file yields a
 * stream with a null file on which reads, writes and seeks report failure.
 */
#include "vfsTestSupport.h"

#include "platform/Exception.h"
#include "platform/vfs/VfsArchiveWriter.h"
#include "platform/vfs/gfvfs.h"

#include <algorithm>
#include <climits>
#include <memory>

namespace kel::test {
namespace {

struct StreamCloser {
    // vfsClose accepts null, so a Stream that holds no stream may still be destroyed.
    void operator()(VfsStream* stream) const { vfsClose(stream); }
};
using Stream = std::unique_ptr<VfsStream, StreamCloser>;

Stream open(const std::string& path, const std::string& mode = "rb")
{
    return Stream(vfsOpen(path, mode));
}

Bytes contents(VfsStream* stream)
{
    const uint8_t* data = vfsBlockData(stream);
    return Bytes(data, data + vfsBlockLength(stream));
}

class GfvfsTest : public VfsFixture {
protected:
    // "archive" (current) holds the given members; "std" is the working directory.
    void mountBoth(const std::vector<std::pair<std::string, Bytes>>& members)
    {
        VfsArchiveWriter writer;
        for (const auto& [name, bytes] : members)
            writer.add(name, bytes);
        writeFile(path("data.z"), writer.build());
        // The archive file is written before mounting so the mount can read it; selecting last
        // makes the archive current.
        vfsMountFolder("std");
        vfsMountArchive("data.z", "archive");
        vfsSelect("archive");
    }
};

TEST_F(GfvfsTest, NamesMatchWhenOnlyLettersAToZDifferInCase)
{
    mountBoth({{"Images/Logo.PNG", bytesOf("logo")}, {"caf\u00e9/\u00c9t\u00e9.txt", bytesOf("summer")}});
    struct Case {
        const char* path;
        bool found;
    };
    const Case cases[] = {
        {"images/logo.png", true},
        {"IMAGES/LOGO.png", true},
        {"Images\\Logo.PNG", true},
        {"CAF\u00e9/\u00c9T\u00e9.TXT", true},  // only the A-Z letters change case
        {"caf\u00c9/\u00c9t\u00e9.txt", false}, // an accented capital is another letter
        {"caf\u00e9/\u00e9t\u00e9.txt", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        if (c.found)
            EXPECT_NE(open(c.path), nullptr);
        else
            EXPECT_THROW(open(c.path), IOException);
    }
}

TEST_F(GfvfsTest, PrefixNamesTheFileSystemAndAnUnknownPrefixIsDropped)
{
    mountBoth({{"note.txt", bytesOf("from the archive")}});
    writeFile(path("note.txt"), bytesOf("from the folder"));

    const Stream fromFolder = open("std:note.txt");
    ASSERT_NE(fromFolder, nullptr);
    EXPECT_EQ(fromFolder->kind, kVfsDiskFile);
    char text[32] = {};
    // Read stops at the 15 bytes of the file; the zeroed buffer lets the text be compared as a C
    // string.
    EXPECT_EQ(vfsRead(text, 1, sizeof text, fromFolder.get()), 15u);
    EXPECT_STREQ(text, "from the folder");

    // An unmounted prefix such as elsewhere: is dropped, and the current archive answers.
    for (const char* path : {"note.txt", "archive:note.txt", "elsewhere:note.txt"}) {
        SCOPED_TRACE(path);
        const Stream stream = open(path);
        ASSERT_NE(stream, nullptr);
        EXPECT_EQ(stream->kind, kVfsMemoryBlock);
        EXPECT_EQ(contents(stream.get()), bytesOf("from the archive"));
    }
}

TEST_F(GfvfsTest, MissingMemberRaisesIOExceptionWithThePath)
{
    mountBoth({{"a.txt", bytesOf("a")}});
    try {
        open("archive:sounds/none.ogg");
        FAIL() << "no exception";
    } catch (const IOException& error) {
        EXPECT_EQ(error.message(), "sounds/none.ogg");
    }
}

TEST_F(GfvfsTest, NoStreamWithoutAPathOrAFileSystem)
{
    EXPECT_EQ(open("note.txt"), nullptr); // nothing mounted
    vfsMountFolder("std");
    EXPECT_EQ(open("note.txt"), nullptr) << "mounted, but none current";
    EXPECT_EQ(open("other:note.txt"), nullptr);
    EXPECT_NE(open("std:note.txt"), nullptr);
    vfsSelect("std");
    // An empty name, with or without a prefix, gives no stream.
    EXPECT_EQ(open(""), nullptr);
    EXPECT_EQ(open("std:"), nullptr);
    vfsSelect("nothing-of-that-name");
    EXPECT_NE(open("note.txt"), nullptr) << "a name that is not mounted leaves the current one";
    vfsUnmount("std");
    EXPECT_EQ(open("note.txt"), nullptr);
    vfsUnmount("std"); // a second time does nothing
}

TEST_F(GfvfsTest, RawMemberIsReturnedByteForByte)
{
    const Bytes raw = noise(3000);
    mountBoth({{"raw.bin", raw}});
    const Stream stream = open("raw.bin");
    EXPECT_EQ(contents(stream.get()), raw);
    // A memory block starts at position 0 and refuses writes.
    EXPECT_EQ(vfsTell(stream.get()), 0);
    EXPECT_EQ(vfsWrite("x", 1, 1, stream.get()), 0u);
}

TEST_F(GfvfsTest, EmptyMemberFailsEverySeekAndIsAtTheEnd)
{
    mountBoth({{"empty.txt", {}}});
    const Stream stream = open("empty.txt");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(vfsBlockLength(stream.get()), 0u);
    for (int whence : {SEEK_SET, SEEK_CUR, SEEK_END})
        EXPECT_EQ(vfsSeek(stream.get(), 0, whence), 1);
    EXPECT_TRUE(vfsEof(stream.get()));
    char byte;
    EXPECT_EQ(vfsRead(&byte, 1, 1, stream.get()), 0u);
}

TEST_F(GfvfsTest, ReadGivesWholeItemsOnly)
{
    mountBoth({{"ten.bin", bytesOf("0123456789")}});
    const Stream stream = open("ten.bin");
    char buffer[12] = {};
    // Four-byte items from ten bytes: two whole items, position 8. The 2 bytes left cannot make
    // another item, so the next read returns 0 and leaves the position and end flag unchanged.
    EXPECT_EQ(vfsRead(buffer, 4, 3, stream.get()), 2u);
    EXPECT_EQ(vfsTell(stream.get()), 8);
    EXPECT_EQ(std::string(buffer, 8), "01234567");
    EXPECT_EQ(vfsRead(buffer, 4, 1, stream.get()), 0u);
    EXPECT_EQ(vfsTell(stream.get()), 8);
    EXPECT_FALSE(vfsEof(stream.get()));
    EXPECT_EQ(vfsRead(buffer, 1, 5, stream.get()), 2u);
    EXPECT_TRUE(vfsEof(stream.get()));
    // A null buffer reads nothing.
    EXPECT_EQ(vfsRead(nullptr, 1, 1, stream.get()), 0u);
}

TEST_F(GfvfsTest, SeeksAreClampedToTheBlock)
{
    mountBoth({{"ten.bin", bytesOf("0123456789")}});
    const Stream stream = open("ten.bin");
    struct Case {
        long offset;
        int whence;
        int result;
        long position;
    };
    // Positions carry over from case to case: 7 plus 2 gives 9, then 4 minus 1 gives 3. LONG_MAX
    // and LONG_MIN clamp to 10 and 0 without overflowing. A whence of 3 or -1 fails and leaves the
    // position at 0.
    const Case cases[] = {
        {-5, SEEK_SET, 0, 0},  {100, SEEK_END, 0, 10}, {-3, SEEK_END, 0, 7},      {2, SEEK_CUR, 0, 9},
        {4, SEEK_SET, 0, 4},   {-1, SEEK_CUR, 0, 3},   {LONG_MAX, SEEK_CUR, 0, 10}, {LONG_MIN, SEEK_CUR, 0, 0},
        {5, 3, 1, 0},          {5, -1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset << " from " << c.whence);
        EXPECT_EQ(vfsSeek(stream.get(), c.offset, c.whence), c.result);
        EXPECT_EQ(vfsTell(stream.get()), c.position);
    }
}

TEST_F(GfvfsTest, MissingFolderFileGivesAStreamOnWhichEverythingIsSafe)
{
    vfsMountFolder("std");
    vfsSelect("std");
    VfsStream* stream = vfsOpen("no/such/file.txt", "rb");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->kind, kVfsDiskFile);
    EXPECT_EQ(stream->file, nullptr);
    char buffer[4];
    EXPECT_EQ(vfsRead(buffer, 1, 4, stream), 0u);
    EXPECT_EQ(vfsWrite(buffer, 1, 4, stream), 0u);
    EXPECT_EQ(vfsSeek(stream, 0, SEEK_SET), 1);
    EXPECT_EQ(vfsTell(stream), -1);
    EXPECT_TRUE(vfsEof(stream));
    EXPECT_EQ(vfsBlockLength(stream), 0u);
    EXPECT_EQ(vfsBlockData(stream), nullptr);
    // This stream is not wrapped in Stream, so it is closed by hand; closing one with no file
    // returns 0.
    EXPECT_EQ(vfsClose(stream), 0);

    // A null stream answers like a stream with no file.
    EXPECT_EQ(vfsRead(buffer, 1, 4, nullptr), 0u);
    EXPECT_EQ(vfsSeek(nullptr, 0, SEEK_SET), 1);
    EXPECT_EQ(vfsTell(nullptr), -1);
    EXPECT_TRUE(vfsEof(nullptr));
    EXPECT_EQ(vfsClose(nullptr), 0);
}

TEST_F(GfvfsTest, FolderFilesAreWrittenAndReadWithTheGivenMode)
{
    vfsMountFolder("std");
    vfsSelect("std");
    {
        const Stream out = open("saved.bin", "wb");
        ASSERT_NE(out->file, nullptr);
        // Three items of two bytes write all six bytes; the count returned is in items.
        EXPECT_EQ(vfsWrite("abcdef", 2, 3, out.get()), 3u);
    }
    const Stream in = open("saved.bin", "rb");
    char buffer[8] = {};
    EXPECT_EQ(vfsSeek(in.get(), 2, SEEK_SET), 0);
    EXPECT_EQ(vfsRead(buffer, 1, 8, in.get()), 4u);
    EXPECT_STREQ(buffer, "cdef");
    EXPECT_EQ(vfsTell(in.get()), 6);
    EXPECT_TRUE(vfsEof(in.get()));
    // Only memory blocks have a block length; disk files report 0.
    EXPECT_EQ(vfsBlockLength(in.get()), 0u);
}

TEST_F(GfvfsTest, FolderFallsBackToTheLowerCasedName)
{
    writeFile(path("sounds/chime.ogg"), bytesOf("ogg"));
    vfsMountFolder("std");
    vfsSelect("std");
    // Only the lower-case file exists, so the mixed-case names are found through the lower-cased
    // retry.
    for (const char* name : {"sounds/chime.ogg", "Sounds\\Chime.OGG", "SOUNDS/CHIME.OGG"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(open(name)->file, nullptr);
    }
    // Even a missing file gives a stream, so its file pointer is what shows the failure.
    EXPECT_EQ(open("sounds/chimes.ogg")->file, nullptr);
}

TEST_F(GfvfsTest, MissingArchiveMountsEmptyWithoutAWord)
{
    testing::internal::CaptureStderr();
    vfsMountArchive("absent.z", "archive");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    vfsSelect("archive");
    EXPECT_THROW(open("anything.txt"), IOException);
}

TEST_F(GfvfsTest, BrokenArchiveMountsEmptyAndSaysWhy)
{
    // The file is far too short for the member count in its first four bytes.
    writeFile(path("broken.z"), {0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3});
    testing::internal::CaptureStderr();
    vfsMountArchive("broken.z", "archive");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("broken.z"), std::string::npos) << said;
    EXPECT_NE(said.find("member count"), std::string::npos) << said;
    // The failure is reported on exactly one line.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
    vfsSelect("archive");
    EXPECT_THROW(open("anything.txt"), IOException);
}

TEST_F(GfvfsTest, RemountingReplacesTheFileSystem)
{
    mountBoth({{"a.txt", bytesOf("a")}});
    // Mounting a folder under the name archive replaces the archive, and the name stays current.
    vfsMountFolder("archive");
    writeFile(path("a.txt"), bytesOf("disk"));
    EXPECT_EQ(open("a.txt")->kind, kVfsDiskFile) << "still current under the same name";
}

} // namespace
} // namespace kel::test
