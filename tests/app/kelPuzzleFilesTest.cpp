// The puzzle file's extension chooses the game's screen; anything else is no puzzle.
#include "app/kelPuzzleFiles.h"

#include "app/kelScreenTable.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

TEST(kelPuzzleFilesTest, TheExtensionChoosesTheScreen)
{
    const struct {
        const char* file;
        int32_t screen;
    } cases[] = {
        {"tiles01.tgl", 10}, {"turn.trg", 11}, {"p/jig.jsw", 13}, {"words.wsg", 14}, {"pairs.m2g", 17},
        {"m.mtg", 18},       {"m.sgl", 20},    {"place.pog", 12}, {"blocks.bpg", 19}, {"simon.ssg", 21},
        {"spot.std", 9},     {"TILES.TGL", kScreenNone},          {"a.tgl.bak", kScreenNone},
        {"noextension", kScreenNone},         {"", kScreenNone},  {"dots.in.path/x.std", 9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(puzzleScreenOf(c.file), c.screen) << c.file;
}

} // namespace
} // namespace kel
