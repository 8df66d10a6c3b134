/*
 * Tests kelOptions, which keeps the six option choices, writes them as an XML file of label
 * elements and reads them back. Each test works in a folder named after the process id and writes
 * or reads the options file there. It then compares either the exact file text or choices().
 * Loading is checked for hand-written, partial, out-of-range, missing and broken files, and saving
 * for exact output and a failed write. applyChoices and restoreVolumes are checked for their
 * effects on the display callback and the audio mixer.
 */
#include "app/kelOptions.h"
#include "game/kelXMLExtension.h"
#include "platform/Exception.h"
#include "platform/audio/AudioMixer.h"
#include "xui/xuiDocument.h"
#include "xui/xuiNodeSearch.h"
#include "xui/xuiXMLParser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace kel {
namespace {

namespace fs = std::filesystem;

class kelOptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() / ("quillmoor-options-" + std::to_string(::getpid()));
        // Clearing first removes anything left by an earlier run that had the same process id.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        path_ = (folder_ / kelOptions::kFileName).string();
    }
    void TearDown() override { fs::remove_all(folder_); }

    static void write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    static std::string contents(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Loads into default-constructed options, so any value the file lacks shows its default.
    kelOptions read(const std::string& text)
    {
        write(path_, text);
        kelOptions options;
        options.loadOptions(path_);
        return options;
    }

    fs::path folder_;
    std::string path_;
};

TEST_F(kelOptionsTest, EveryOptionSurvivesARoundTrip)
{
    kelOptions written;
    written.setProductVersion("V1.2.3.4");
    written.optionsPath = path_;
    written.musicVolume = 0;
    written.soundVolume = 100;
    written.relaxedMode = true;
    written.unlimitedHints = true;
    written.fullScreen = true;
    written.hardwareAcceleration = false;
    written.saveOptions();
    // The exact text is a declaration, a comment holding the product version and CRLF line ends.
    // The music volume is under id soundmusic and the sound volume under soundvolume, and booleans
    // are written as true or false.
    EXPECT_EQ(contents(path_), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<!-- V1.2.3.4 -->\r\n<xui>\r\n"
                               "<label id=\"soundmusic\" caption=\"0\"/>\r\n<label id=\"soundvolume\" caption=\"100\"/>\r\n"
                               "<label id=\"relaxedmode\" caption=\"true\"/>\r\n<label id=\"unlimitedhints\" caption=\"true\"/>\r\n"
                               "<label id=\"fullscreen\" caption=\"true\"/>\r\n"
                               "<label id=\"hardwareacceleration\" caption=\"false\"/>\r\n</xui>\r\n");
    kelOptions back;
    EXPECT_TRUE(back.loadOptions(path_));
    // loadOptions records the path it read, so a later save goes back to the same file.
    EXPECT_EQ(back.optionsPath, path_);
    EXPECT_EQ(back.choices(), written.choices());
}

TEST_F(kelOptionsTest, AFileWrittenByHandIsReadInAnyOrderAndDepth)
{
    // Leading bytes, LF line ends, any label order and a label nested in a container are all
    // accepted. Traced: 80abc gives 80 from its leading digits, while yes and True both give
    // false, because only the exact text true counts.
    const kelOptions options = read("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- V1.0.0.0 -->\n<xui>\n"
                                    "<label id=\"hardwareacceleration\" caption=\"false\"/>\n"
                                    "<container id=\"c\"><label id=\"soundvolume\" caption=\"60\"/></container>\n"
                                    "<label id=\"soundmusic\" caption=\"80abc\"/>\n"
                                    "<label id=\"relaxedmode\" caption=\"true\"/>\n"
                                    "<label id=\"unlimitedhints\" caption=\"yes\"/>\n"
                                    "<label id=\"fullscreen\" caption=\"True\"/>\n</xui>\n");
    EXPECT_EQ(options.choices(), (kelOptionChoices{80, 60, true, false, false, false}));
}

TEST_F(kelOptionsTest, MissingLabelsKeepTheirValues)
{
    const kelOptions options = read("<xui><label id=\"soundmusic\" caption=\"40\"/></xui>");
    // Only music is in the file; 75 for sound, false for the three flags and true for acceleration
    // are the defaults.
    EXPECT_EQ(options.choices(), (kelOptionChoices{40, 75, false, false, false, true}));
}

TEST_F(kelOptionsTest, VolumesAreBroughtIntoRange)
{
    // 250 is cut to the maximum of 100 and -3 is raised to the minimum of 0.
    const kelOptions options =
        read("<xui><label id=\"soundmusic\" caption=\"250\"/><label id=\"soundvolume\" caption=\"-3\"/></xui>");
    EXPECT_EQ(options.musicVolume, 100);
    EXPECT_EQ(options.soundVolume, 0);
}

TEST_F(kelOptionsTest, AMissingFileChangesNothingAndIsCreatedByTheNextSave)
{
    kelOptions options;
    options.musicVolume = 12;
    options.loadOptions(path_);
    EXPECT_EQ(options.musicVolume, 12);
    EXPECT_FALSE(fs::exists(path_));
    // The failed load still recorded path_ as the options path, which is where saveOptions writes.
    options.saveOptions();
    EXPECT_EQ(contents(path_), options.fileText());
}

TEST_F(kelOptionsTest, BrokenAndTruncatedFilesAreKeptAsideAndChangeNothing)
{
    kelOptions good;
    const std::string full = good.fileText();
    // First a valid file missing its last 12 characters, then a label that is never closed.
    for (const std::string& text : {full.substr(0, full.size() - 12), std::string("<xui><label id=\"soundmusic\" caption=\"5\">")}) {
        ::testing::internal::CaptureStderr();
        const kelOptions options = read(text);
        // The message names the file, the choices stay at their defaults and the file is renamed
        // with .bad; the second pass replaces the first pass's .bad file.
        EXPECT_NE(::testing::internal::GetCapturedStderr().find(path_), std::string::npos);
        EXPECT_EQ(options.choices(), good.choices());
        EXPECT_EQ(contents(path_ + ".bad"), text);
        EXPECT_FALSE(fs::exists(path_));
    }
}

TEST_F(kelOptionsTest, AWriteThatFailsIsReportedAndLeavesTheOldFileWhole)
{
    kelOptions options;
    options.optionsPath = path_;
    options.saveOptions();
    const std::string old = contents(path_);
    // A directory with the temporary file's name, the path plus .tmp plus the process id, makes
    // the write fail before the options file is replaced.
    fs::create_directories(path_ + ".tmp" + std::to_string(::getpid()));
    options.musicVolume = 3;
    EXPECT_THROW(options.saveOptions(), Win32Exception);
    EXPECT_EQ(contents(path_), old);
}

TEST_F(kelOptionsTest, ApplyingChoicesSwitchesTheDisplayOnlyOnAChangeAndSaves)
{
    kelOptions options;
    options.optionsPath = path_;
    std::vector<bool> switches;
    const auto setFullScreen = [&](bool full) { switches.push_back(full); };
    // Full screen stays false here, so the callback is not called. The next call turns it on and
    // calls it once with true, and sound 200 is stored as 100.
    options.applyChoices({10, 20, true, true, false, false}, setFullScreen);
    EXPECT_TRUE(switches.empty());
    options.applyChoices({10, 200, true, true, true, false}, setFullScreen);
    EXPECT_EQ(switches, std::vector<bool>{true});
    EXPECT_EQ(options.choices(), (kelOptionChoices{10, 100, true, true, true, false}));
    kelOptions back;
    // applyChoices also saved to optionsPath, so a fresh load gives the same choices.
    back.loadOptions(path_);
    EXPECT_EQ(back.choices(), options.choices());
}

TEST(kelOptionsVolumeTest, RestoringPutsTheStoredVolumesBackInTheMixer)
{
    AudioMixer mixer;
    kelOptions options;
    options.musicVolume = 30;
    options.soundVolume = 40;
    mixer.setGlobalVolume(kAudioGroupStreams, 90); // the sliders moved
    mixer.setGlobalVolume(kAudioGroupSamples, 5);
    // Music goes to the streams group and sound to the samples group, replacing whatever the mixer
    // held.
    options.restoreVolumes(mixer);
    EXPECT_EQ(mixer.globalVolume(kAudioGroupStreams), 30);
    EXPECT_EQ(mixer.globalVolume(kAudioGroupSamples), 40);
}

} // namespace
} // namespace kel
