/*
 * End-to-end checks of the splash screens that lead to the main menu, run in the headless game
 * with tracing on and a fixed seed. Before each run a test rebuilds the data folder with the
 * environment document, empty strings and a solid menu picture. It then adds only the splash
 * pictures it wants and one of two splash documents. play() takes the data folder as an argument,
 * so the same helper also runs the game over a packed archive. Results come from the traced screen
 * numbers, the printed state line and the screenshots taken by the shot command.
 */
#include "ProgramRun.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace kel {
namespace {

using test::pixelAt;
using test::ProgramRun;
using test::readPicture;
using test::TemporaryFolder;

// Opaque ARGB colours; the pixel checks mask off the alpha byte with 0xFFFFFF before comparing.
constexpr uint32_t kRed = 0xFFE02020, kGreen = 0xFF20C040, kBlue = 0xFF2040C0, kGrey = 0xFF808080,
                   kWhite = 0xFFFFFFFF, kMenuColour = 0xFF30A0A0;

// Names a texture for each splash picture file; the cases leave some of those files out to see
// which screens are then skipped.
constexpr const char* kSplashDocument = R"xml(<xui xmlns:vnr="urn:quillmoor">
  <group>
    <texture id="tpublisher" uri="publisher.png"/>
    <texture id="tdistributor" uri="distributor.png"/>
    <texture id="tmaker" uri="maker.png"/>
    <texture id="ttitleback" uri="titleback.png"/>
    <texture id="toverlay" uri="overlay.png"/>
  </group>
  <image id="publisher" tex="tpublisher"/>
  <image id="distributor" tex="tdistributor"/>
  <image id="kelworkssplash" tex="tmaker"/>
  <image id="titleback1" tex="ttitleback"/>
  <container id="titles">
    <container id="title1" x="0" y="0" w="1024" h="768">
      <image id="titleoverlay" tex="toverlay" x="100" y="100"/>
      <vnr:haimage id="titlemove1" tex="toverlay" x="-400" y="250"/>
      <vnr:haimage id="titlemove2" tex="toverlay" x="0" y="250"/>
    </container>
  </container>
</xui>
)xml";

// Only the titles container, with no picture at all.
constexpr const char* kSplashDocumentWithoutPictures = "<xui><container id=\"titles\"/></xui>";

// A main menu covered by one full-screen picture in kMenuColour, so any menu pixel can be checked
// against that colour.
constexpr const char* kEnvironment = R"xml(<xui xmlns:vnr="urn:quillmoor">
  <texture id="tmenu" uri="menu.png"/>
  <vnr:mainmenu id="mainmenu" x="0" y="0" w="1024" h="768">
    <image id="menuback" tex="tmenu" x="0" y="0" w="1024" h="768"/>
  </vnr:mainmenu>
  <container id="missionsummary" x="0" y="0" w="10" h="10"/>
</xui>
)xml";

// The game started headless over a small data folder written by the test.
class screenFlowTest : public ::testing::Test {
protected:
    void SetUp() override { writeEnvironment(); }

    // A fresh data folder holding the environment alone.
    void writeEnvironment()
    {
        // Removing the folder first drops pictures left by an earlier case of the loop, so each
        // case starts from the environment alone.
        std::filesystem::remove_all(data_);
        std::filesystem::create_directories(data_);
        write("envs.mse", kEnvironment);
        test::writeEmptyStrings(data_);
        // ASSERT_TRUE in a void helper returns only from the helper, not from the test that called
        // it.
        ASSERT_TRUE(test::writeSolidPng((data_ / "menu.png").string(), 1024, 768, kMenuColour));
    }

    void write(const std::string& name, const std::string& text) { std::ofstream(data_ / name) << text; }

    // Writes only the pictures whose names are in the set, each one solid colour at its size; the
    // sizes fix where the screenshot checks look, e.g. the 200 x 100 publisher picture centred on
    // 1024 x 768 covers x 412 to 611.
    void writeSplashPictures(const std::set<std::string>& names)
    {
        const struct {
            const char* name;
            int w, h;
            uint32_t colour;
        } pictures[] = {{"publisher", 200, 100, kRed},    {"distributor", 300, 100, kGreen},
                        {"maker", 1024, 768, kBlue},      {"titleback", 1024, 768, kGrey},
                        {"overlay", 100, 50, kWhite}};
        for (const auto& picture : pictures) {
            if (!names.count(picture.name))
                continue;
            const std::string path = (data_ / (std::string(picture.name) + ".png")).string();
            ASSERT_TRUE(test::writeSolidPng(path, picture.w, picture.h, picture.colour));
        }
    }

    // The fixed seed keeps random choices the same on every run; the user folder is always the one
    // inside the temporary folder.
    ProgramRun play(const std::string& commands, const std::filesystem::path& data)
    {
        return test::runProgram("quillmoor",
                                "--headless --trace --seed 1 --data '" + data.string() + "' --user-dir '" +
                                    (folder_.path() / "user").string() + "'",
                                commands, folder_.path());
    }

    TemporaryFolder folder_{"screen-flow-e2e"};
    std::filesystem::path data_ = folder_.path() / "data";
};

TEST_F(screenFlowTest, TheSplashPicturesThatExistLeadToTheMainMenu)
{
    const std::set<std::string> all = {"publisher", "distributor", "maker", "titleback", "overlay"};
    struct Case {
        const char* what;
        std::set<std::string> pictures;
        bool splashDocumentHasPictures;
        std::vector<int> screens;
    };
    // Screens are listed in the order the trace shows them: missing publisher and distributor
    // files start the run at 3, no picture files at all start it at 4, and a document without
    // pictures goes straight to 6, where the state line must end.
    const Case cases[] = {
        {"every picture", all, true, {1, 2, 3, 4, 5, 6}},
        {"no publisher and no distributor picture", {"maker", "titleback", "overlay"}, true, {3, 4, 5, 6}},
        {"no picture files at all", {}, true, {4, 5, 6}},
        {"a splash document without pictures", {}, false, {6}},
    };
    for (const Case& c : cases) {
        writeEnvironment();
        writeSplashPictures(c.pictures);
        write("splashscreens.xui", c.splashDocumentHasPictures ? kSplashDocument : kSplashDocumentWithoutPictures);
        // Twenty-two seconds is long enough for the whole sequence even when every picture is
        // shown.
        const ProgramRun run = play("wait 22000\nstate\nquit\n", data_);
        ASSERT_EQ(run.status, 0) << c.what << "\n" << run.err;
        EXPECT_EQ(test::tracedScreens(run.out), c.screens) << c.what << "\n" << run.out;
        EXPECT_NE(run.out.find(" mode 1\n"), std::string::npos) << c.what << "\n" << run.out;
        // Every case must end in mode 1 on screen 6, with no dialog, no pause and no fade.
        EXPECT_NE(run.out.find("mode=1 screen=6 dialog= paused=0 fading=0"), std::string::npos) << c.what << "\n"
                                                                                             << run.out;
    }
}

TEST_F(screenFlowTest, EachScreenIsSeenAloneAndTheMenuLast)
{
    writeSplashPictures({"publisher", "distributor", "maker", "titleback", "overlay"});
    write("splashscreens.xui", kSplashDocument);
    // The screenshots go to the temporary folder, apart from the data folder the game reads.
    const std::filesystem::path shots = folder_.path();
    // The publisher's picture in the middle of its half second; the distributor's; the title with
    // its overlay; the main menu.
    const ProgramRun run = play("wait 1500\nshot " + (shots / "publisher.png").string() + "\nwait 3000\nshot " +
                                    (shots / "distributor.png").string() + "\nwait 7500\nshot " +
                                    (shots / "title.png").string() + "\nwait 8000\nshot " +
                                    (shots / "menu.png").string() + "\nquit\n",
                                data_);
    ASSERT_EQ(run.status, 0) << run.err;

    const auto publisher = readPicture(shots / "publisher.png");
    ASSERT_TRUE(publisher);
    // The 200 x 100 picture centred on 1024 x 768 starts at x (1024-200)/2 = 412 and y (768-100)/2
    // = 334, so x 411 is black and (412, 334) is its top-left pixel.
    EXPECT_EQ(pixelAt(publisher, 512, 384), kRed & 0xFFFFFF) << "centred";
    EXPECT_EQ(pixelAt(publisher, 411, 384), 0u);
    EXPECT_EQ(pixelAt(publisher, 412, 334), kRed & 0xFFFFFF);

    const auto distributor = readPicture(shots / "distributor.png");
    ASSERT_TRUE(distributor);
    // The 300 pixel wide picture starts at x (1024-300)/2 = 362, so x 370 is inside it and x 361
    // is black.
    EXPECT_EQ(pixelAt(distributor, 370, 384), kGreen & 0xFFFFFF);
    EXPECT_EQ(pixelAt(distributor, 361, 384), 0u) << "the publisher's picture is gone";

    const auto title = readPicture(shots / "title.png");
    ASSERT_TRUE(title);
    // The overlay is 100 x 50 at (100, 100), so (120, 120) is inside it and (700, 600) shows the
    // grey background.
    EXPECT_EQ(pixelAt(title, 120, 120), kWhite & 0xFFFFFF) << "the overlay over the title";
    EXPECT_EQ(pixelAt(title, 700, 600), kGrey & 0xFFFFFF) << "the title's background";

    const auto menu = readPicture(shots / "menu.png");
    ASSERT_TRUE(menu);
    EXPECT_EQ(pixelAt(menu, 120, 120), kMenuColour & 0xFFFFFF);
    // The moving overlays were placed at y 250, 50 pixels high; the menu colour at (700, 260)
    // shows that none is still drawn.
    EXPECT_EQ(pixelAt(menu, 700, 260), kMenuColour & 0xFFFFFF) << "no moving title picture is left";
}

TEST_F(screenFlowTest, AnArchiveWithoutTheSplashDocumentEndsTheRunWithItsMessage)
{
    // The content holds the environment and strings but no splash document, and is packed into the
    // archive that serves as the game's data folder.
    const std::filesystem::path content = folder_.path() / "content";
    std::filesystem::create_directories(content);
    std::ofstream(content / "envs.mse") << kEnvironment;
    test::writeEmptyStrings(content);
    const std::filesystem::path packed = folder_.path() / "packed";
    std::filesystem::create_directories(packed);
    // The packing tool builds the archive from the content folder; the test cannot go on if it
    // fails.
    const ProgramRun pack = test::runProgram(
        "vzpack", "create '" + (packed / "Vantorbay.z").string() + "' '" + content.string() + "'", "", folder_.path());
    ASSERT_EQ(pack.status, 0) << pack.err;

    const ProgramRun run = play("wait 1000\nstate\nquit\n", packed);
    // The game ends with status 1 and its message before it prints any state line.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("missing or bad splash screens file!"), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("mode="), std::string::npos);
}

} // namespace
} // namespace kel
