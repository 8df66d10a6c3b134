/*
 * Exercises xuiFS through its own calls and through the xuiIO interface, against an archive
 * holding a ten-byte member and a 3000-byte text, plus a folder mount "std". With no stream open,
 * eof is true, seeks return 1, tell returns -1 and no bytes move. An open member reads and seeks
 * but refuses writes, while a folder file opened for writing takes bytes and is flushed when the
 * object is destroyed.
 */
#include "vfsTestSupport.h"

#include "platform/Exception.h"
#include "platform/vfs/VfsArchiveWriter.h"
#include "xui/xuiFS.h"

namespace kel::test {
namespace {

class XuiFSTest : public VfsFixture {
protected:
    void SetUp() override
    {
        VfsFixture::SetUp();
        VfsArchiveWriter writer;
        writer.add("ten.bin", bytesOf("0123456789"));
        writer.add("story.txt", prose(3000));
        writeFile(path("data.z"), writer.build());
        vfsMountFolder("std");
        vfsMountArchive("data.z", "archive");
        vfsSelect("archive");
    }
};

TEST_F(XuiFSTest, WithoutAStreamEverythingFailsSafely)
{
    xuiFS file;
    EXPECT_TRUE(file.eof()) << "so that a read-until-end loop ends";
    // seek reports success as 0 and failure as 1, with or without an origin.
    EXPECT_EQ(file.seek(3), 1);
    EXPECT_EQ(file.seek(3, SEEK_CUR), 1);
    EXPECT_EQ(file.tell(), -1);
    char buffer[4];
    EXPECT_EQ(file.read(buffer, 1, 4), 0u);
    EXPECT_EQ(file.write(buffer, 1, 4), 0u);
    file.close();
    EXPECT_EQ(file.stream(), nullptr);
}

TEST_F(XuiFSTest, ReadsAMemberThroughTheInterface)
{
    xuiFS file;
    xuiIO& io = file;
    ASSERT_TRUE(io.open("ten.bin", "rb"));
    char buffer[8] = {};
    EXPECT_EQ(io.seek(6), 0);
    // Asks for 3 items of 2 bytes from offset 6; only 4 bytes remain, so 2 whole items are counted
    // and "6789" lands in the zeroed buffer.
    EXPECT_EQ(io.read(buffer, 2, 3), 2u);
    EXPECT_STREQ(buffer, "6789");
    EXPECT_TRUE(io.eof());
    // Four back from the end of 10 bytes gives offset 6.
    EXPECT_EQ(io.seek(-4, SEEK_END), 0);
    EXPECT_EQ(io.tell(), 6);
    EXPECT_EQ(io.write("x", 1, 1), 0u) << "members are read-only";

    ASSERT_TRUE(io.open("story.txt", "rb")) << "opening again closes the first stream";
    // The stream's length of 3000 shows it is the second member now.
    EXPECT_EQ(vfsBlockLength(file.stream()), 3000u);
    io.close();
    EXPECT_TRUE(io.eof());
}

TEST_F(XuiFSTest, WritesFolderFiles)
{
    {
        xuiFS out;
        // The "std:" prefix routes the write to the folder mount instead of the selected archive.
        ASSERT_TRUE(out.open("std:saved.txt", "wb"));
        EXPECT_EQ(out.write("saved", 1, 5), 5u);
    } // the destructor closes and flushes
    EXPECT_EQ(readFile(path("saved.txt")), bytesOf("saved"));
}

TEST_F(XuiFSTest, MissingMemberRaises)
{
    xuiFS file;
    // A failed open throws and leaves no stream behind.
    EXPECT_THROW(file.open("absent.txt", "rb"), IOException);
    EXPECT_EQ(file.stream(), nullptr);
}

} // namespace
} // namespace kel::test
