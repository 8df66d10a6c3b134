#include "ProgramRun.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace kel {
namespace {

using test::ProgramRun;
using test::TemporaryFolder;

// Fixture for every run against a nearly empty data folder; each test gets fresh data and scratch
// folders.
class HeadlessRunTest : public ::testing::Test {
protected:
    // The least the game starts with: no splash picture, no screen; it stays on the title.
    void SetUp() override
    {
        // These bare files are enough to start the game: it stays on the title, which is why the
        // state line later reads mode=0 screen=0.
        std::ofstream(data_.path() / "splashscreens.xui") << "<xui/>\n";
        std::ofstream(data_.path() / "envs.mse") << "<xui/>\n";
        test::writeEmptyStrings(data_.path());
    }

    ProgramRun play(const std::string& commands, const std::string& extraArguments = "")
    {
        // The paths are wrapped in single quotes because all arguments travel as one string;
        // extraArguments is appended last.
        const std::string arguments = "--headless --data '" + data_.path().string() + "' --user-dir '" +
                                      (scratch_.path() / "user").string() + "' " + extraArguments;
        // The user folder sits inside scratch, which is also the run's working folder, so the game
        // writes nothing outside it.
        return test::runProgram("quillmoor", arguments, commands, scratch_.path());
    }

    TemporaryFolder data_{"quillmoor-e2e-data"};
    TemporaryFolder scratch_{"quillmoor-e2e-scratch"};
};

TEST_F(HeadlessRunTest, RunsVirtualTimeAnswersStateWritesAShotAndQuits)
{
    const std::filesystem::path shot = scratch_.path() / "screen.png";
    // Each of the four commands is answered with "ok"; the state line comes before its own "ok".
    const ProgramRun run = play("wait 10000\nstate\nshot " + shot.string() + "\nquit\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "ok\nmode=0 screen=0 dialog= paused=0 fading=0 player=\nok\nok\nok\n");

    const std::string png = test::readText(shot);
    ASSERT_GE(png.size(), 24u);
    // A PNG file begins with one byte and then "PNG", so bytes 1 to 3 are checked.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // Reads a four-byte big-endian number; PNG stores the IHDR width at offset 16 and the height
    // at 20.
    const auto bigEndian = [&](std::size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    };
    // The shot is 1024 x 768 even though no screen is open.
    EXPECT_EQ(bigEndian(16), 1024);
    EXPECT_EQ(bigEndian(20), 768);
}

TEST_F(HeadlessRunTest, EveryInputCommandIsAnsweredAndTheEndOfInputQuits)
{
    // The comment and the blank line get no answer, and the nine commands get one "ok" each. There
    // is no quit, so the end of input ends the run with status 0.
    const ProgramRun run = play("# a comment, then a blank line\n\nmove 10 20\npress 10 20\nrelease 10 20 1\n"
                                "click 512 384\ndrag 1 2 300 400\nwheel 5 5 -2\nkey 13\nkey 97 a\ntype Hello <&>\n");
    EXPECT_EQ(run.status, 0) << run.err;
    std::string nineAnswers;
    for (int i = 0; i < 9; ++i)
        nineAnswers += "ok\n";
    EXPECT_EQ(run.out, nineAnswers);
}

TEST_F(HeadlessRunTest, BadCommandsAreAnsweredWithErrors)
{
    // Each bad command is answered with an error line and the run goes on, so the final quit still
    // gets "ok" and the status stays 0.
    const ProgramRun run = play("bogus\nclick 1\nwait x\nshot\nquit\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "error: unknown command 'bogus'\nerror: missing argument 2 of click\n"
                       "error: not a number: x\nerror: shot needs a file name\nok\n");
}

TEST_F(HeadlessRunTest, AScriptFileServesAsInput)
{
    std::ofstream(scratch_.path() / "script.txt") << "wait 100\nquit\n";
    // Standard input is empty, so both answers come from the script file.
    const ProgramRun run = play("", "--script '" + (scratch_.path() / "script.txt").string() + "'");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "ok\nok\n");
}

TEST(ProgramRunTest, AMissingDataFolderEndsWithTheIOExceptionText)
{
    TemporaryFolder scratch("quillmoor-e2e-missing");
    const ProgramRun run =
        test::runProgram("quillmoor", "--headless --data /no/such/quillmoor/data", "quit\n", scratch.path());
    EXPECT_EQ(run.status, 1);
    // A data folder that cannot be opened ends with status 1, and the error output carries the
    // platform's text for ENOENT.
    EXPECT_NE(run.err.find(std::string("Exception : '") + std::strerror(ENOENT) + "' in sglPath.cpp line "),
              std::string::npos)
        << run.err;
}

TEST(ProgramRunTest, VersionHelpAndBadArguments)
{
    TemporaryFolder scratch("quillmoor-e2e-args");
    const ProgramRun version = test::runProgram("quillmoor", "--version", "", scratch.path());
    EXPECT_EQ(version.status, 0);
    // "Quillmoor V" is 11 characters, so only the version number after it is left unchecked.
    EXPECT_EQ(version.out.substr(0, 11), "Quillmoor V");
    const ProgramRun help = test::runProgram("quillmoor", "--help", "", scratch.path());
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--headless"), std::string::npos);
    // An unknown option is refused with status 1 and is named in the error output.
    const ProgramRun bad = test::runProgram("quillmoor", "--frobnicate", "", scratch.path());
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("unknown option '--frobnicate'"), std::string::npos);
}

} // namespace
} // namespace kel
