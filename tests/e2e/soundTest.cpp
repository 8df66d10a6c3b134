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
    EXPECT_EQ(run.out, "ok\nok\nok\nerror: no sound effect nothing-of-that-name and no music player\nok\n");

    const std::string wav = test::readText(output);
    ASSERT_GT(wav.size(), 44u + 0.7 * kRate * 4);
    EXPECT_EQ(test::peakBetween(wav, 0.0, 0.19), 0) << "silence before the effect";
    EXPECT_GT(test::peakBetween(wav, 0.2, 0.3), 3000) << "the effect";
    EXPECT_EQ(test::peakBetween(wav, 0.4, 0.75), 0) << "silence after it";
}

} // namespace
} // namespace kel
