// The pairs puzzle in the real program over the demo data: a player who left the first case's
// fifth level in its puzzle takes it up again, and the automatic player solves it from the probe
// alone, remembering the faces it has turned.
#include "GameSession.h"
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <string>

namespace kel {
namespace {

using test::readText;
using test::runProgram;

class MatchTwoTest : public test::GameFolderTest {
protected:
    MatchTwoTest() : GameFolderTest("match-two-e2e") {}
};

TEST_F(MatchTwoTest, TheAutomaticPlayerSolvesALevelsPairsFromMemory)
{
    writeAnn("mission=\"1\" level=\"5\" clues=\"4\" isfirsttimemap=\"false\" isminigame=\"true\" "
             "isfirsttimematchtwogame=\"false\" levelscore=\"1200\"");
    const std::string arguments = "--data '" + std::string(QUILLMOOR_BINARY_DIR) + "/data' --user-dir '" + user_.string()
                                  + "' --seed 3 --to 5";
    const test::ProgramRun run = runProgram("autoplay", arguments, "", folder_.path());
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find(" puzzle=matchtwo solved "), std::string::npos) << run.out << run.err;
    const std::string save = readText(user_ / "save0.mse");
    EXPECT_NE(save.find(" level=\"6\""), std::string::npos) << "the level moved on\n" << save;
    EXPECT_NE(save.find("clues=\"5\""), std::string::npos) << save;
}

} // namespace
} // namespace kel
