/*
 * Checks parseCommandLine on accepted and refused arguments, and checks chooseDataFolder and
 * programVersionText. parse puts a program name in front so the options start at index 1, as in
 * argv.
 */
#include "app/kelCommandLine.h"
#include "app/kelStartup.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace kel {
namespace {

kelLaunchOptions parse(std::vector<const char*> arguments)
{
    arguments.insert(arguments.begin(), "quillmoor");
    return parseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(kelCommandLineTest, NoArgumentsStartTheGameAsItIs)
{
    const kelLaunchOptions options = parse({});
    EXPECT_FALSE(options.headless);
    EXPECT_FALSE(options.fullScreen.has_value());
    EXPECT_TRUE(options.dataFolder.empty());
}

TEST(kelCommandLineTest, ReadsEveryOption)
{
    // "u" is relative, so the parser turns it into an absolute path ending in "/u".
    const kelLaunchOptions options = parse({"--data", "/games/q", "--user-dir", "u", "--fullscreen", "--headless",
                                            "--seed", "42", "--script", "/s.txt", "--trace"});
    EXPECT_EQ(options.dataFolder, "/games/q");
    EXPECT_EQ(options.userFolder.front(), '/'); // made absolute
    EXPECT_EQ(options.userFolder.substr(options.userFolder.size() - 2), "/u");
    EXPECT_TRUE(*options.fullScreen);
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(*options.seed, 42u);
    EXPECT_EQ(options.scriptPath, "/s.txt");
    EXPECT_TRUE(options.trace);
    EXPECT_FALSE(*parse({"--window"}).fullScreen);
}

TEST(kelCommandLineTest, RefusesWhatItDoesNotKnow)
{
    EXPECT_THROW(parse({"--bogus"}), std::invalid_argument);
    EXPECT_THROW(parse({"--data"}), std::invalid_argument);
    EXPECT_THROW(parse({"--headless", "--seed", "x1"}), std::invalid_argument);
    // --seed alone is refused; it is accepted only together with --headless.
    EXPECT_THROW(parse({"--seed", "1"}), std::invalid_argument); // only with --headless
}

TEST(kelStartupTest, DataFolderAndVersionText)
{
    // The data folder is the install folder plus "data". An empty install folder gives "data", and
    // an explicit folder replaces both.
    EXPECT_EQ(chooseDataFolder("/opt/quillmoor/", ""), "/opt/quillmoor/data");
    EXPECT_EQ(chooseDataFolder("", ""), "data");
    EXPECT_EQ(chooseDataFolder("/opt/quillmoor/", "/elsewhere"), "/elsewhere");
    const std::string version = programVersionText();
    EXPECT_EQ(version.front(), 'V');
    // The version text starts with 'V' and contains exactly three dots.
    EXPECT_EQ(std::count(version.begin(), version.end(), '.'), 3);
}

} // namespace
} // namespace kel
