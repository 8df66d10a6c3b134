/*
 * End-to-end checks of audio that the viewer tool renders into a WAV file in headless mode. Each
 * test writes sound files and an XML document into a content folder and packs them with the
 * packing tool into an archive in the data folder. It then runs the viewer over that folder with a
 * command script. Finally it measures sample peaks in windows of the written WAV, given in
 * seconds.
 */
#include "ProgramRun.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace kel {
namespace {

using test::ProgramRun;
using test::TemporaryFolder;
using test::kRate;

TEST(soundTest, ASoundEffectIsHeardInTheWavOutputAndThenStops)
{
    TemporaryFolder folder("sound-e2e");
    const std::filesystem::path content = folder.path() / "content";
    const std::filesystem::path data = folder.path() / "data";
    std::filesystem::create_directories(content);
    std::filesystem::create_directories(data);
    // Binary mode keeps the generated WAV bytes unchanged.
    std::ofstream(content / "beep.wav", std::ios::binary) << test::beepWav();
    std::ofstream(content / "sounds.xui") << "<xui><group><sfx id=\"beep\" uri=\"beep.wav\"/></group></xui>\n";
    const ProgramRun pack = test::runProgram(
        "vzpack", "create '" + (data / "Vantorbay.z").string() + "' '" + content.string() + "'", "", folder.path());
    ASSERT_EQ(pack.status, 0) << pack.err;

    const std::filesystem::path output = folder.path() / "out.wav";
    const ProgramRun run =
        test::runProgram("xuiview", "--data '" + data.string() + "' sounds.xui --headless --wav '" + output.string() + "'",
                         "wait 200\nplay beep\nwait 600\nplay nothing-of-that-name\nquit\n", folder.path());
    ASSERT_EQ(run.status, 0) << run.err;
    // One line per command; the unknown name gives an error line, yet the run still ends with
    // status 0.
    EXPECT_EQ(run.out, "ok\nok\nok\nerror: no sound effect nothing-of-that-name and no music player\nok\n");

    const std::string wav = test::readText(output);
    // 44 bytes of header plus 0.7 seconds at kRate frames of 4 bytes each, so every window
    // measured below lies inside the file.
    ASSERT_GT(wav.size(), 44u + 0.7 * kRate * 4);
    // The windows before 0.19 s and from 0.4 s on must be silent, while the window just after the
    // 0.2 s start must be loud.
    EXPECT_EQ(test::peakBetween(wav, 0.0, 0.19), 0) << "silence before the effect";
    EXPECT_GT(test::peakBetween(wav, 0.2, 0.3), 3000) << "the effect";
    EXPECT_EQ(test::peakBetween(wav, 0.4, 0.75), 0) << "silence after it";
}

TEST(soundTest, TheMusicPlayerSwitchesTracksWithItsFades)
{
    TemporaryFolder folder("music-e2e");
    const std::filesystem::path content = folder.path() / "content";
    const std::filesystem::path data = folder.path() / "data";
    std::filesystem::create_directories(content);
    std::filesystem::create_directories(data);
    // Two beeps that differ only in the amplitude passed in, so their peaks tell the tracks apart.
    std::ofstream(content / "quiet.wav", std::ios::binary) << test::beepWav(3000);
    std::ofstream(content / "loud.wav", std::ios::binary) << test::beepWav(12000);
    std::ofstream(content / "music.xui") << R"xml(<xui><group>
  <audiostream id="quietstream" uri="quiet.wav"/>
  <audiostream id="loudstream" uri="loud.wav"/>
  <musicplayer id="player" fadeininterval="0.3" fadeoutinterval="0.3"/>
  <musictrack name="harbour" audiostream="quietstream"/>
  <musictrack name="lighthouse" audiostream="loudstream"/>
</group></xui>
)xml";
    // Packing must succeed before the viewer can read the archive.
    ASSERT_EQ(test::runProgram("vzpack", "create '" + (data / "Vantorbay.z").string() + "' '" + content.string() + "'",
                               "", folder.path())
                  .status,
              0);

    const std::filesystem::path output = folder.path() / "music.wav";
    const ProgramRun run = test::runProgram(
        "xuiview", "--data '" + data.string() + "' music.xui --headless --wav '" + output.string() + "'",
        "play harbour\nwait 1500\nplay lighthouse\nwait 2000\nquit\n", folder.path());
    ASSERT_EQ(run.status, 0) << run.err;

    const std::string wav = test::readText(output);
    // The first 0.1 s lies inside the 0.3 s fade-in, the harbour window lies well after it, and
    // the lighthouse window starts long after the switch and both 0.3 s fades.
    const int fadingIn = test::peakBetween(wav, 0.0, 0.1);
    const int harbour = test::peakBetween(wav, 0.6, 1.4);
    const int lighthouse = test::peakBetween(wav, 2.8, 3.4);
    EXPECT_LT(fadingIn, harbour) << "the first track fades in";
    EXPECT_GT(harbour, 1500) << "the quiet track loops on";
    // The quiet beep was made with amplitude 3000, so its looping peak is expected between 1500
    // and 3100.
    EXPECT_LT(harbour, 3100);
    EXPECT_GT(lighthouse, 3 * harbour) << "the loud track took over";
}

} // namespace
} // namespace kel
