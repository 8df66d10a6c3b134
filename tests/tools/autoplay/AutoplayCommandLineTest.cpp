// The automatic player's command line and the game's command line made from it.
#include "AutoplayCommandLine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace kel::autoplay {
namespace {

// Puts a program name in front as argv[0], so each test lists only the options.
AutoplayOptions parse(std::vector<const char*> arguments)
{
    arguments.insert(arguments.begin(), "autoplay");
    return parseAutoplayCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(AutoplayCommandLineTest, WithoutArgumentsTheWholeAdventureWithTheGamesOwnDefaults)
{
    const AutoplayOptions options = parse({});
    EXPECT_FALSE(options.play.lastLevel);
    EXPECT_FALSE(options.play.skipPuzzles);
    EXPECT_EQ(options.play.variant, PlayVariant::Adventure);
    // Even with no options the game is started headless with tracing, and nothing else is passed
    // on.
    EXPECT_EQ(gameArguments(options), (std::vector<std::string>{"--headless", "--trace"}));
}

TEST(AutoplayCommandLineTest, EveryOptionIsTaken)
{
    // The user folder "u w" holds a space to show it stays one argument.
    const AutoplayOptions options = parse({"--data", "d", "--seed", "7", "--user-dir", "u w", "--to", "3",
                                           "--skip-puzzles", "--endless", "--game", "./quillmoor"});
    EXPECT_EQ(options.play.lastLevel, 3);
    EXPECT_TRUE(options.play.skipPuzzles);
    EXPECT_EQ(options.play.variant, PlayVariant::Endless);
    EXPECT_EQ(options.gameProgram, "./quillmoor");
    // Only --data, --user-dir and --seed reach the game, in this fixed order whatever order they
    // were given in; --to, --skip-puzzles, --endless and --game stay with the player.
    EXPECT_EQ(gameArguments(options), (std::vector<std::string>{"--headless", "--trace", "--data", "d", "--user-dir",
                                                                "u w", "--seed", "7"}));
    // --bonus alone picks the bonus variant.
    EXPECT_EQ(parse({"--bonus"}).play.variant, PlayVariant::Bonus);
    EXPECT_TRUE(parse({"--help"}).showHelp);
}

struct BadCase {
    std::vector<const char*> arguments;
    const char* message;
};

TEST(AutoplayCommandLineTest, ABadCommandLineIsRefusedWithAReason)
{
    // Each message is compared exactly with the what() of the invalid_argument thrown; "2x" shows
    // a trailing non-digit refuses the number instead of reading 2.
    const BadCase cases[] = {
        {{"--to"}, "--to needs a value"},
        {{"--to", "0"}, "--to needs a level number from 1 on, not '0'"},
        {{"--to", "2x"}, "--to needs a level number from 1 on, not '2x'"},
        {{"--endless", "--bonus"}, "--endless and --bonus exclude each other"},
        {{"--fast"}, "unknown option '--fast'"},
        {{"--data"}, "--data needs a value"},
    };
    for (const BadCase& bad : cases) {
        try {
            parse(bad.arguments);
            // Reaching this line means the parser accepted a bad command line.
            ADD_FAILURE() << bad.message << ": taken";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), bad.message);
        }
    }
}

} // namespace
} // namespace kel::autoplay
