/*
 * Checks readWholeFile against a folder mount "std" and an archive mount "archive" that is
 * selected as the default, with doc.xml holding different contents in each. Host paths and "std:"
 * names read the disk copy, while bare names read the archive member. Missing disk files and
 * folders give no value, whereas a missing archive member throws IOException.
 */
#include "vfsTestSupport.h"

#include "platform/Exception.h"
#include "platform/vfs/VfsArchiveWriter.h"
#include "platform/vfs/wholeFile.h"

namespace kel::test {
namespace {

class WholeFileTest : public VfsFixture {
protected:
    void SetUp() override
    {
        VfsFixture::SetUp();
        VfsArchiveWriter writer;
        // The byte order mark is kept so the test can show the member's bytes come back unchanged.
        writer.add("doc.xml", bytesOf("\xEF\xBB\xBF<from archive/>"));
        writer.add("empty.xml", {});
        writeFile(path("data.z"), writer.build());
        vfsMountFolder("std");
        vfsMountArchive("data.z", "archive");
        vfsSelect("archive");
        // The disk copy differs from the member, so each read shows which of the two it reached.
        writeFile(path("doc.xml"), bytesOf("<from disk/>"));
    }
};

TEST_F(WholeFileTest, HostPathsBypassTheArchive)
{
    EXPECT_EQ(readWholeFile(path("doc.xml").string()), bytesOf("<from disk/>"));
    // A bare name goes to the selected archive, not to the file of the same name in the working
    // directory.
    EXPECT_EQ(readWholeFile("doc.xml"), bytesOf("\xEF\xBB\xBF<from archive/>")) << "bytes as they are";
    EXPECT_EQ(readWholeFile("std:doc.xml"), bytesOf("<from disk/>"));
}

TEST_F(WholeFileTest, EmptyMemberIsAnEmptyFile)
{
    const auto bytes = readWholeFile("empty.xml");
    ASSERT_TRUE(bytes.has_value());
    EXPECT_TRUE(bytes->empty());
}

TEST_F(WholeFileTest, MissingFilesGiveNothingAndMissingMembersRaise)
{
    EXPECT_EQ(readWholeFile(path("absent.xml").string()), std::nullopt);
    EXPECT_EQ(readWholeFile("std:absent.xml"), std::nullopt);
    // Opening a folder yields no value rather than its contents or an exception.
    EXPECT_EQ(readWholeFile(folder_.string()), std::nullopt) << "a folder is no file";
    EXPECT_THROW(readWholeFile("absent.xml"), IOException);
}

TEST_F(WholeFileTest, ShortReadGivesNothing)
{
    // Kernel attribute files claim a page and hold a line.
    const char* claimsMore = "/sys/kernel/mm/transparent_hugepage/enabled";
    std::error_code error;
    // Skips when the size cannot be read or the file reads at least as long as its reported size,
    // because only a file that reads shorter exercises the short-read path.
    if (std::filesystem::file_size(claimsMore, error) <= readFile(claimsMore).size() || error)
        GTEST_SKIP() << "no file here reads shorter than its size";
    EXPECT_EQ(readWholeFile(claimsMore), std::nullopt);
}

} // namespace
} // namespace kel::test
