/*
 * Packs a hand-made content folder (four solid-colour PNGs, a beep and a layout with one button
 * and one slider) into a data folder with vzpack, then runs xuiview headless on scripted pointer
 * commands. The tests check screenshots pixel by pixel and the sound it recorded. SetUp must
 * finish first, because play reads the pack from data_.
 */
#include "ProgramRun.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace kel {
namespace {

using test::pixelAt;
using test::ProgramRun;
using test::readPicture;
using test::TemporaryFolder;

// The four colours differ, so one pixel shows which picture is drawn there; comparisons drop the
// alpha byte because pixelAt masks it off.
constexpr uint32_t kBlue = 0xFF2040C0, kGreen = 0xFF20C040, kGrey = 0xFF808080, kRed = 0xFFE02020;

// A game button and a slider, written by hand, driven through xuiview's automation commands.
class gameControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::filesystem::path content = folder_.path() / "content";
        std::filesystem::create_directories(content);
        std::filesystem::create_directories(data_);
        ASSERT_TRUE(test::writeSolidPng((content / "normal.png").string(), 40, 20, kBlue));
        ASSERT_TRUE(test::writeSolidPng((content / "hover.png").string(), 40, 20, kGreen));
        ASSERT_TRUE(test::writeSolidPng((content / "back.png").string(), 200, 20, kGrey));
        ASSERT_TRUE(test::writeSolidPng((content / "knob.png").string(), 10, 20, kRed));
        std::ofstream(content / "click.wav", std::ios::binary) << test::beepWav();
        std::ofstream(content / "controls.xui") << R"xml(<?xml version="1.0" encoding="UTF-8"?>
<xui>
  <group>
    <texture id="normal" uri="normal.png"/>
    <texture id="hover" uri="hover.png"/>
    <texture id="back" uri="back.png"/>
    <texture id="knob" uri="knob.png"/>
    <sfx id="click" uri="click.wav"/>
  </group>
  <vnr:allbutton id="startBtn" value="startGameBtn" x="100" y="100"
                 texnormal="normal" texhover="hover" texpushed="hover" sfx="click"/>
  <slider id="volume" x="300" y="300" w="200" h="20" type="smooth" min="0" max="100" value="0"
          texback="back" texnob="knob" texnobover="knob" texnobtrack="knob"/>
</xui>
)xml";
        // The pack goes to data_/Vantorbay.z, the folder play passes with --data; a failed pack
        // stops the test before any run.
        const ProgramRun pack = test::runProgram(
            "vzpack", "create '" + (data_ / "Vantorbay.z").string() + "' '" + content.string() + "'", "", folder_.path());
        ASSERT_EQ(pack.status, 0) << pack.err;
    }

    // Commands with "shot NAME" writing into the test's folder.
    ProgramRun play(std::string commands)
    {
        // Every "shot " gets the test folder as prefix, so "shot hover.png" writes to
        // <folder>/hover.png, where the test reads it back.
        commands = std::regex_replace(commands, std::regex("shot "), "shot " + folder_.path().string() + "/");
        return test::runProgram("xuiview",
                                "--data '" + data_.string() + "' controls.xui --headless --trace --wav '" +
                                    (folder_.path() / "out.wav").string() + "'",
                                commands, folder_.path());
    }

    // folder_ is declared before data_, so it is built first and data_ can be made from its path.
    TemporaryFolder folder_{"controls-e2e"};
    std::filesystem::path data_ = folder_.path() / "data";
};

TEST_F(gameControlsTest, AButtonShowsItsHoverPictureAndReportsItsValueWhenClicked)
{
    const ProgramRun run = play("wait 100\nmove 120 110\nwait 66\nshot hover.png\nmove 10 10\nwait 66\n"
                                "shot normal.png\nclick 120 110\nwait 300\nquit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(std::regex_search(run.out, std::regex("trace [0-9]+ button startGameBtn\n"))) << run.out;

    const auto hover = readPicture(folder_.path() / "hover.png");
    const auto normal = readPicture(folder_.path() / "normal.png");
    ASSERT_TRUE(hover && normal);
    // (120,110) lies inside the 40x20 button placed at (100,100): hovered it shows green, and with
    // the pointer moved away it shows blue.
    EXPECT_EQ(pixelAt(hover, 120, 110), kGreen & 0xFFFFFF);
    EXPECT_EQ(pixelAt(normal, 120, 110), kBlue & 0xFFFFFF);

    const std::string wav = test::readText(folder_.path() / "out.wav");
    // The click comes after 100+66+66 ms of waits, about 0.23 s, so the beep (amplitude 8000)
    // falls in the later window and the first 0.2 s stay silent.
    EXPECT_GT(test::peakBetween(wav, 0.2, 0.7), 3000) << "the click sound";
    EXPECT_EQ(test::peakBetween(wav, 0.0, 0.2), 0);
}

TEST_F(gameControlsTest, ASlidersKnobFollowsADrag)
{
    const ProgramRun run = play("wait 100\nshot before.png\ndrag 305 310 450 310\nwait 66\nshot after.png\nquit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto before = readPicture(folder_.path() / "before.png");
    const auto after = readPicture(folder_.path() / "after.png");
    ASSERT_TRUE(before && after);
    // The track spans x 300 to 500, and at value 0 the 10-wide knob covers 300 to 309: red before
    // the drag, grey track after it.
    EXPECT_EQ(pixelAt(before, 304, 310), kRed & 0xFFFFFF) << "the knob starts at the left end";
    EXPECT_EQ(pixelAt(after, 304, 310), kGrey & 0xFFFFFF);
    int knobX = -1;
    // Finds the knob's leftmost red pixel on the track; the drag released at x 450 should leave it
    // between 400 and 460.
    for (int x = 300; x < 500; ++x) {
        if (pixelAt(after, x, 310) == (kRed & 0xFFFFFF)) {
            knobX = x;
            break;
        }
    }
    EXPECT_GT(knobX, 400) << "the knob followed the pointer";
    EXPECT_LT(knobX, 460);
}

} // namespace
} // namespace kel
