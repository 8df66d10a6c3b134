/*
 * End-to-end checks that the headless game reads a hand-written player list, profile and options
 * from its user folder and writes them back on quit, and that unreadable files are moved aside
 * instead of ending the run. Each test first fills the user folder through write(), because the
 * game reads those files at start. play() then builds the smallest data folder the game needs and
 * starts the game binary over both folders with a command script. It returns the exit status and
 * the captured output and error text, which the tests search for the lines they expect.
 */
#include "ProgramRun.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kel {
namespace {

using test::ProgramRun;
using test::TemporaryFolder;

// XML declaration, a comment and the opening root tag, all with CRLF line ends, put in front of
// each hand-written user file; each test closes the root itself.
constexpr const char* kHead = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<!-- V1.0.0.0, V1.0.0.0 -->\r\n<xui>\r\n";

// Files written by hand in the documented formats, read by the game, and written back on quit.
class playersTest : public ::testing::Test {
protected:
    ProgramRun play(const std::string& commands)
    {
        // The data folder is made on every call, so play() works even when no test wrote into the
        // temporary folder first.
        std::filesystem::create_directories(data_);
        // The least the game starts with: no splash picture, so the players load at once.
        std::ofstream(data_ / "splashscreens.xui") << "<xui/>\n";
        // An empty environment document; it and the splash document are rewritten on each call, so
        // a run never sees files left by another.
        std::ofstream(data_ / "envs.mse") << "<xui/>\n";
        test::writeEmptyStrings(data_);
        // The data and user paths are single-quoted inside the argument string, and the temporary
        // folder is the run's working directory.
        return test::runProgram("quillmoor",
                                "--headless --data '" + data_.string() + "' --user-dir '" + user_.string() + "'",
                                commands, folder_.path());
    }
    void write(const std::string& name, const std::string& text)
    {
        std::filesystem::create_directories(user_);
        // Binary mode keeps the CRLF line ends of the given text byte for byte.
        std::ofstream(user_ / name, std::ios::binary) << text;
    }

    // Members initialise in declaration order, so folder_ must come before data_ and user_, which
    // are built from its path.
    TemporaryFolder folder_{"players-e2e"};
    std::filesystem::path data_ = folder_.path() / "data";
    std::filesystem::path user_ = folder_.path() / "user";
};

TEST_F(playersTest, TheDefaultPlayerIsCurrentAndTheirGameIsWrittenBackOnQuit)
{
    // Only the second entry is marked default, so its profile save4.mse is the one loaded; its
    // name mixes XML entities with non-ASCII UTF-8 bytes.
    write("players.mse", std::string(kHead) +
                             "<vnr:playeronlist file=\"save0.mse\" name=\"Ann\" gender=\"female\" default=\"false\"/>\r\n"
                             "<vnr:playeronlist file=\"save4.mse\" name=\"Bo &amp; &lt;Cy&gt; Zo\xC3\xAB\" gender=\"male\" "
                             "default=\"true\"/>\r\n</xui>\r\n");
    write("save4.mse", std::string(kHead) +
                           "<vnr:playerprofile username=\"Bo &amp; &lt;Cy&gt; Zo\xC3\xAB\" filename=\"save4.mse\" "
                           "missions=\"2\" mission=\"2\" levels=\"7\" level=\"7\" score=\"12345\" clues=\"6\" "
                           "time=\"1234.500000\" gemhint=\"3\" bestunlimitedstdscore=\"900\"/>\r\n</xui>\r\n");
    const ProgramRun run = play("wait 200\nstate\nquit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    // The state line shows the name with its entities decoded, which proves the list was parsed
    // and not just copied.
    EXPECT_NE(run.out.find("player=Bo & <Cy> Zo\xC3\xAB\n"), std::string::npos) << run.out;

    const std::string saved = test::readText(user_ / "save4.mse");
    // Each field must survive the round trip, and the name must come back escaped exactly as it
    // was written.
    for (const char* field : {"username=\"Bo &amp; &lt;Cy&gt; Zo\xC3\xAB\"", "missions=\"2\"", "level=\"7\"",
                              "score=\"12345\"", "clues=\"6\"", "time=\"1234.500000\"", "gemhint=\"3\"",
                              "bestunlimitedstdscore=\"900\""})
        EXPECT_NE(saved.find(field), std::string::npos) << field << "\n" << saved;
    // The written profile keeps CRLF line ends.
    EXPECT_NE(saved.find("\r\n"), std::string::npos);
    // No options file was written, yet one exists after quitting.
    EXPECT_NE(test::readText(user_ / "options.mso").find("<xui>"), std::string::npos) << "the options are stored";
}

TEST_F(playersTest, BrokenFilesNeitherCrashTheGameNorLoseTheirBytes)
{
    // Both documents stop in the middle of an attribute, so neither can be parsed.
    const std::string brokenList = std::string(kHead) + "<vnr:playeronlist file=\"save0.mse\" name=\"Ann";
    const std::string brokenOptions = "<xui><label id=\"musicvol\" caption=\"8";
    write("players.mse", brokenList);
    write("options.mso", brokenOptions);
    write("highscore.mse", "\x01\x02 not xml");
    const ProgramRun run = play("wait 100\nstate\nquit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    // With the list unreadable there is no current player, so the state line shows an empty name.
    EXPECT_NE(run.out.find("player=\n"), std::string::npos) << run.out;
    // Each unreadable file is kept byte for byte under its own name plus .bad.
    EXPECT_EQ(test::readText(user_ / "players.mse.bad"), brokenList);
    EXPECT_EQ(test::readText(user_ / "options.mso.bad"), brokenOptions);
    EXPECT_EQ(test::readText(user_ / "highscore.mse.bad"), "\x01\x02 not xml");
    // The error output names the player list it could not read.
    EXPECT_NE(run.err.find("players.mse"), std::string::npos) << run.err;
}

} // namespace
} // namespace kel
