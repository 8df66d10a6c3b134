// The demo adventure as a new player meets it: the game started over the data the build packed,
// from the first splash screen to the main menu.
#include "ProgramRun.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace kel {
namespace {

using test::ProgramRun;
using test::TemporaryFolder;

int distinctColours(const test::Picture& picture)
{
    std::set<uint32_t> colours;
    for (int i = 0; i < picture->width * picture->height; ++i)
        colours.insert(picture->pixels[i] & 0x00FFFFFF);
    return static_cast<int>(colours.size());
}

class demoAdventureTest : public ::testing::Test {
protected:
    ProgramRun play(const std::string& script, const std::string& extraArguments = {})
    {
        return test::runProgram("quillmoor",
                                "--headless --seed 7 --trace --user-dir '" + (folder_.path() / "user").string() +
                                    "' " + extraArguments,
                                script, folder_.path());
    }

    TemporaryFolder folder_{"demo-adventure-e2e"};
};

TEST_F(demoAdventureTest, ThirtySecondsLeadFromTheSplashScreensToTheMainMenu)
{
    const std::filesystem::path shot = folder_.path() / "menu.png";
    const std::filesystem::path wav = folder_.path() / "run.wav";
    const ProgramRun run =
        play("wait 30000\nstate\nfind adventureBtn\nfind mmcreateplayer\nfind mmselectplayer\nshot " + shot.string() +
                 "\nquit\n",
             "--wav '" + wav.string() + "'");
    ASSERT_EQ(run.status, 0) << run.err;

    EXPECT_EQ(test::tracedScreens(run.out), (std::vector<int>{1, 2, 3, 4, 5, 6})) << run.out;
    EXPECT_NE(run.out.find("mode=1 screen=6 dialog= paused=0 fading=0 player=\n"), std::string::npos) << run.out;
    // A new player meets the menu with a create-player button and no select-player button.
    EXPECT_NE(run.out.find("node id=adventureBtn kind=101 x=96 y=200 w=300 h=56 flags=15"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("node id=mmcreateplayer kind=101 x=96 y=392 w=300 h=56 flags=15"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("node id=mmselectplayer kind=101 x=96 y=392 w=300 h=56 flags=1\n"), std::string::npos)
        << run.out;

    const test::Picture menu = test::readPicture(shot);
    ASSERT_TRUE(menu);
    EXPECT_GT(distinctColours(menu), 5000) << "a painted picture, not a flat fill";

    // The splash screens are silent; the main menu's theme starts when the maker splash has gone.
    const std::string sound = test::readText(wav);
    EXPECT_EQ(test::peakBetween(sound, 0.0, 5.0), 0);
    EXPECT_GT(test::peakBetween(sound, 20.0, 29.0), 1000);
}

TEST_F(demoAdventureTest, TheMenuLooksTheSameOnEveryRunWithTheSameSeed)
{
#ifdef QUILLMOOR_SANITIZED
    GTEST_SKIP() << "a property of the normal build; the sanitizers see the same road in the other runs";
#endif
    const std::filesystem::path first = folder_.path() / "first.png";
    const std::filesystem::path second = folder_.path() / "second.png";
    ASSERT_EQ(play("wait 25000\nshot " + first.string() + "\nquit\n").status, 0);
    ASSERT_EQ(play("wait 25000\nshot " + second.string() + "\nquit\n").status, 0);
    EXPECT_EQ(test::readText(first), test::readText(second));
}

} // namespace
} // namespace kel
