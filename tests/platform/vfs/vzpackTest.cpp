/*
 * Runs the built vzpack tool as a child process inside the scratch folder and checks its exit
 * status and printed output. One test builds an archive from a small tree, then lists, extracts
 * and verifies it; the other feeds it cut, damaged or missing archives and malformed requests, and
 * expects status 1 with a matching message on standard error. Each run's output passes through
 * out.txt and err.txt in the working directory, so runs only work after VfsFixture::SetUp has
 * moved into the scratch folder.
 */
#include "vfsTestSupport.h"

#include <sys/wait.h>

namespace kel::test {
namespace {

// Outcome of one tool run; status stays -1 unless the process exited normally.
struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

class VzpackTest : public VfsFixture {
protected:
    void SetUp() override
    {
        VfsFixture::SetUp();
        // TearDown still runs after a skip in SetUp, so the working directory is restored even
        // when the tool is absent.
        if (!std::filesystem::exists(tool_))
            GTEST_SKIP() << tool_ << " is not built";
        // The inputs cover a compressible member in a mixed-case subfolder, an incompressible one
        // and an empty file.
        writeFile(path("in/Screens/Main.xml"), prose(5000));
        writeFile(path("in/sounds/chime.wav"), noise(300));
        writeFile(path("in/empty.txt"), {});
    }

    ToolRun vzpack(const std::string& arguments)
    {
        // The redirections are relative paths, so the files land in the scratch folder; the shell
        // splits the arguments at each space.
        const std::string command = tool_ + " " + arguments + " >out.txt 2>err.txt";
        const int status = std::system(command.c_str());
        ToolRun run;
        // A run ended by a signal becomes -1, which matches neither the expected 0 nor 1.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        const Bytes out = readFile(path("out.txt")), err = readFile(path("err.txt"));
        run.out.assign(out.begin(), out.end());
        run.err.assign(err.begin(), err.end());
        return run;
    }

    const std::string tool_ = QUILLMOOR_BINARY_DIR "/vzpack";
};

TEST_F(VzpackTest, CreatesListsExtractsAndVerifies)
{
    ASSERT_EQ(vzpack("create game.z in").status, 0);

    const ToolRun list = vzpack("list game.z");
    EXPECT_EQ(list.status, 0);
    // The first listed line must be empty.txt, followed directly by the screens entry; the fields
    // are tab-separated: name, unpacked length, stored length, with names folded to lower case.
    EXPECT_EQ(list.out.substr(0, list.out.find("\nscreens")), "empty.txt\t0\t0");
    // The stored length of the prose is left unchecked because it depends on how well it
    // compresses.
    EXPECT_NE(list.out.find("screens/main.xml\t5000\t"), std::string::npos) << list.out;
    // Noise is stored at its full 300 bytes because it does not shrink.
    EXPECT_NE(list.out.find("sounds/chime.wav\t300\t300\n"), std::string::npos) << list.out;

    // The mixed-case request finds the member that the listing shows in lower case; the last
    // argument names the output file.
    EXPECT_EQ(vzpack("extract game.z Screens/Main.xml main.xml").status, 0);
    EXPECT_EQ(readFile(path("main.xml")), prose(5000));
    // Without an output path the member's bytes go to standard output, captured here through
    // out.txt.
    const ToolRun toStdout = vzpack("extract game.z sounds/chime.wav");
    EXPECT_EQ(toStdout.status, 0);
    EXPECT_EQ(Bytes(toStdout.out.begin(), toStdout.out.end()), noise(300));

    EXPECT_EQ(vzpack("verify game.z").status, 0);
}

TEST_F(VzpackTest, ReportsBrokenArchivesAndBadRequests)
{
    ASSERT_EQ(vzpack("create game.z in").status, 0);
    const Bytes archive = readFile(path("game.z"));
    // Thirty bytes keep the count field of 3 members but not their records, so the count is
    // reported as not fitting.
    writeFile(path("cut.z"), Bytes(archive.begin(), archive.begin() + 30));
    // Two records over 21 bytes of 0xFF: fine.txt is 1 byte at offset 0, bad.txt claims 100 bytes
    // unpacked from the 20 stored at offset 1, which cannot decode.
    writeFile(path("damaged.z"), handArchive({{0, 1, 1, u"fine.txt"}, {1, 100, 20, u"bad.txt"}}, Bytes(21, 0xFF)));

    struct Case {
        const char* arguments;
        const char* said;
    };
    // Each expected text is searched for as a substring of standard error, so a bare prefix such
    // as "cut.z:" accepts any detail after it.
    const Case cases[] = {
        {"list cut.z", "cut.z: a member count of 3 does not fit in the file"},
        {"verify cut.z", "cut.z:"},
        {"verify damaged.z", "damaged.z: member 'bad.txt' is damaged"},
        {"extract damaged.z bad.txt", "damaged.z: member 'bad.txt' is damaged"},
        {"list absent.z", "absent.z:"},
        {"extract game.z nothing.txt", "game.z: no member 'nothing.txt'"},
        {"create out.z absent", "absent: not a folder"},
        {"", "usage:"},
        {"list", "usage:"},
        {"unpack game.z", "usage:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ToolRun run = vzpack(c.arguments);
        // Every failure, usage errors included, must exit with status 1.
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    }
}

} // namespace
} // namespace kel::test
