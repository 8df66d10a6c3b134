/*
 * Tests the path helpers. directoryOf keeps everything up to and including the last slash or
 * backslash. extensionOf takes what follows the last dot, even across a backslash. combine inserts
 * a forward slash only when the base does not already end in one. isHostPath accepts absolute
 * paths and drive letters but not prefixes such as "std:". The UserFolderTest fixture points
 * XDG_DATA_HOME and HOME at a per-process temporary folder and restores both afterwards.
 */
#include "platform/Exception.h"
#include "platform/sglPath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace kel {
namespace {

TEST(sglPathTest, DirectoryExtensionAndCombine)
{
    EXPECT_EQ(directoryOf("C:\\Games\\a/b.txt"), "C:\\Games\\a/");
    EXPECT_EQ(directoryOf("b.txt"), "");
    EXPECT_EQ(directoryOf("/usr/games/quillmoor"), "/usr/games/");
    EXPECT_EQ(extensionOf("scene.level.msl"), "msl");
    EXPECT_EQ(extensionOf("README"), "");
    // A backslash after the last dot does not end the extension, so the whole remainder is
    // returned.
    EXPECT_EQ(extensionOf("dir.d\\name"), "d\\name");
    EXPECT_EQ(combine("C:\\data", "x.xml"), "C:\\data/x.xml");
    EXPECT_EQ(combine("C:\\data/", "x.xml"), "C:\\data/x.xml");
    // Repeated slashes are kept as they are, and an empty base returns the name unchanged.
    EXPECT_EQ(combine("/a//", "b"), "/a//b");
    EXPECT_EQ(combine("", "b"), "b");
}

TEST(sglPathTest, HostPathsAreAbsoluteOrCarryADriveLetter)
{
    EXPECT_TRUE(isHostPath("/home/player/save1.mse"));
    EXPECT_TRUE(isHostPath("C:\\Users\\p\\options.mso"));
    EXPECT_TRUE(isHostPath("d:/x"));
    // A prefix longer than one letter before the colon is not a drive, so the path is not a host
    // path.
    EXPECT_FALSE(isHostPath("std:options.mso"));
    EXPECT_FALSE(isHostPath("envs.mse"));
    EXPECT_FALSE(isHostPath(""));
}

TEST(sglPathTest, WorkingDirectoryThatCannotBeEnteredThrowsIOException)
{
    EXPECT_THROW(setWorkingDirectory("/no/such/folder/anywhere"), IOException);
}

TEST(sglPathTest, ProgramPathIsTheRunningTestProgram)
{
    // programPath is the executable's own path, which contains the test binary's name.
    EXPECT_NE(programPath().find("tests_platform"), std::string::npos);
}

class UserFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps parallel test runs apart, and removing the folder first clears
        // leftovers from an earlier run.
        root_ = std::filesystem::temp_directory_path() / ("quillmoor-user-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        const char* dataHome = std::getenv("XDG_DATA_HOME");
        savedDataHome_ = dataHome ? dataHome : "";
        // hadDataHome_ tells "unset" apart from "set to empty", so TearDown restores exactly what
        // was there.
        hadDataHome_ = dataHome != nullptr;
    }
    void TearDown() override
    {
        if (hadDataHome_)
            ::setenv("XDG_DATA_HOME", savedDataHome_.c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
        std::filesystem::remove_all(root_);
    }

    std::filesystem::path root_;
    std::string savedDataHome_;
    bool hadDataHome_ = false;
};

TEST_F(UserFolderTest, CreatesTheDataHomeWithItsParentsThenDistributorAndTitle)
{
    const std::filesystem::path dataHome = root_ / "deep" / "share";
    ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    const std::string folder = makeUserFolder("Example Games", "Quillmoor");
    // The missing parents deep/share are created too, and the returned folder ends with a slash.
    EXPECT_EQ(folder, (dataHome / "Example Games" / "Quillmoor").string() + "/");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // A second time finds everything in place.
    EXPECT_EQ(makeUserFolder("Example Games", "Quillmoor"), folder);
}

TEST_F(UserFolderTest, FallsBackToTheHomeFolder)
{
    ::unsetenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    const std::string saved = home;
    ::setenv("HOME", root_.c_str(), 1);
    const std::string folder = makeUserFolder("Kelworks Games", "Quillmoor");
    ::setenv("HOME", saved.c_str(), 1);
    EXPECT_EQ(folder, (root_ / ".local/share/Kelworks Games/Quillmoor").string() + "/");
}

TEST_F(UserFolderTest, ABaseThatCannotBeMadeIsReported)
{
    std::filesystem::create_directories(root_);
    // A regular file where a folder must go makes every directory beneath it impossible to create.
    std::ofstream(root_ / "file") << "not a folder";
    ::setenv("XDG_DATA_HOME", (root_ / "file" / "share").c_str(), 1);
    try {
        makeUserFolder("Kelworks Games", "Quillmoor");
        FAIL() << "expected an exception";
    } catch (const Exception& error) {
        EXPECT_EQ(error.message(), "unable to create default folder");
    }
}

} // namespace
} // namespace kel
