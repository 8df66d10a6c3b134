/*
 * Checks the atomic writer, which replaces a file whole, keeps the old contents when a write fails
 * and reports failure as a Win32Exception whose detail is the path; its temporary name is the path
 * plus ".tmp" and the process id. Also checks keepAside, which moves an unreadable file to a
 * ".bad" name.
 */
#include "platform/Exception.h"
#include "platform/atomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace kel {
namespace {

std::string contentOf(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class atomicFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder is named by process id so that concurrent runs do not share it, and it is
        // cleared first in case an earlier run left it behind.
        folder_ = std::filesystem::temp_directory_path() / ("atomic-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path folder_;
};

TEST_F(atomicFileTest, ReplacesTheFileWholeAndLeavesNoTemporaryFile)
{
    const std::string path = (folder_ / "options.mso").string();
    writeFileAtomically(path, "old\r\n");
    writeFileAtomically(path, "new contents\r\n");
    EXPECT_EQ(contentOf(path), "new contents\r\n");
    // Only the target remains in the folder, so no temporary file survives.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1);
}

TEST_F(atomicFileTest, AWriteThatFailsLeavesTheOldFileWhole)
{
    const std::string path = (folder_ / "players.mse").string();
    writeFileAtomically(path, "the player's list");
    // A folder standing where the temporary file would go makes the write fail midway.
    std::filesystem::create_directories(path + ".tmp" + std::to_string(::getpid()));
    try {
        writeFileAtomically(path, "half");
        FAIL() << "expected a Win32Exception";
    } catch (const Win32Exception& error) {
        // The exception's detail names the target path.
        EXPECT_EQ(error.detail(), path);
    }
    EXPECT_EQ(contentOf(path), "the player's list");
    // A target whose folder does not exist fails the same way.
    EXPECT_THROW(writeFileAtomically((folder_ / "missing" / "x").string(), "x"), Win32Exception);
}

TEST_F(atomicFileTest, AnUnreadableFileIsKeptAside)
{
    const std::string path = (folder_ / "save1.mse").string();
    std::ofstream(path) << "<broken";
    // keepAside returns the new name and moves the contents there unchanged.
    EXPECT_EQ(keepAside(path), path + ".bad");
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(contentOf(path + ".bad"), "<broken");
    // With the file already gone there is nothing to move and the result is empty.
    EXPECT_EQ(keepAside(path), "");
}

} // namespace
} // namespace kel
